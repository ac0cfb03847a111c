/*
 * Runs the undoable commands that move, delete, paste, add and group bases of the magazine tree,
 * and compares the tree before and after each step. Init builds the fixture in the shared CProject
 * instance, and a fake editor executes the commands and holds their undo stack. The main tool is
 * snapshot, which turns the tree into text: the list taken before a command must come back after
 * undo, and the one taken after it must come back after redo. Paths are child rows counted from
 * the magazine down, so they shift with structural edits, while ids are expected to survive undo
 * and redo.
 */
#include "testmain.h"

#include "editor/model/treefakeeditor.h"

#include "model/caddremoveitemcommand.h"
#include "model/cblockdelegates.h"
#include "model/cchartmodel.h"
#include "model/ccreateitemcommand.h"
#include "model/ceditorcontentmodel.h"
#include "model/cmoveitemcommand.h"

using namespace treetest;

// Fixture: magazine
//   0 page P: 0 page C, 1 a, 2 b, 3 c, 4 d, 5 group G (0 g0)
//   1 page Q: 0 q0 .. 4 q4
//   2 page R (empty)
// Every block has its own geometry.
class TestStructureCommands : public QObject
{
    Q_OBJECT

private:
    // The page and group pointers below are set once in init and point into the project's tree.
    // Tests use them to follow an object wherever it goes, and use at and idAt to ask what stands
    // at a path now.
    TreeFakeEditor *editor = nullptr;
    CEditorContentModel *model = nullptr;
    CMagazine *mag = nullptr;
    CPage *p = nullptr, *c = nullptr, *q = nullptr, *r = nullptr;
    CBlockGroup *g = nullptr;

    CBase *at(const QString &path) const { return model->baseByPath(path); }
    // Gives 0 when no base is found, so refusedMoves can pass on ids for paths that may lead
    // nowhere without reading through a null pointer.
    unsigned int idAt(const QString &path) const { return at(path) ? at(path)->id() : 0; }

    // Title, id and geometry of every base in tree order, with its path.
    QStringList snapshot() const
    {
        QStringList lines;
        // Begin and end are both built on the magazine, with 0 for the start and -1 for the end.
        for (CBase::Container<const CBase *>::iterator it(mag, 0), end(mag, -1); it != end; ++it) {
            const CBase *base = *it;
            // The three strings go into one arg call, which fills all markers in a single pass.
            // With chained calls, a title holding "%2" would itself be taken for a marker.
            QString line = QStringLiteral("%1|%2|%3").arg(pathByBase(base), base->title(), QString::number(base->id()));
            // The cast to CPageItem is valid only for blocks and groups. Other bases keep just
            // path, title and id on their line.
            if (base->objectType() == CEnums::Block || base->objectType() == CEnums::Group) {
                const auto *item = static_cast<const CPageItem *>(base);
                line += QStringLiteral("|%1,%2,%3,%4").arg(item->x()).arg(item->y()).arg(item->width()).arg(item->height());
            }
            lines.append(line);
        }
        return lines;
    }

private slots:
    void init()
    {
        // The project is shared by all tests in the process, so what an earlier test left there
        // has to go before the tree is built.
        CProject::instance()->reset();
        editor = new TreeFakeEditor;
        mag = CProject::instance()->magazine();
        p = page(mag, "P");
        c = page(p, "C");
        int n = 0;
        for (const char *t : {"a", "b", "c", "d"}) {
            // The two offsets grow with n: a gets 0 and 0, b 0.1 and 0.05, d 0.3 and 0.15. If an
            // undo gave one sibling the geometry of another, snapshot would show it.
            block(p, t, 0.1 * n, 0.05 * n, 0.2, 0.3);
            ++n;
        }
        // Created after page C and the four blocks, so G takes row 5. Paths such as "0 5" and "0 5
        // 0" in the tests depend on this order of creation.
        g = new CBlockGroup(p);
        g->setTitle("G");
        block(g, "g0", 0.5, 0.5, 0.1, 0.1);
        q = page(mag, "Q");
        for (int i = 0; i < 5; ++i)
            block(q, QStringLiteral("q%1").arg(i), 0.02 * i, 0.6, 0.1, 0.1);
        r = page(mag, "R");
        model = new CEditorContentModel(CProject::instance());
        editor->setModel(model);
        // Tests that change the tree directly instead of through a command, such as
        // deleteManyChildrenBackwards, call reset again before they go on.
        model->reset();
    }

    void cleanup()
    {
        // The editor goes first, because it was given the model and its stack holds commands that
        // were made with that model. The tree they all refer to is reset last.
        delete editor;
        delete model;
        CProject::instance()->reset();
    }

    void sortPaths_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("sorted");
        // A path sorts before the paths below it, so "1" precedes "1 2". Rows compare as numbers:
        // as plain text "1 10" would come before "1 2".
        QTest::newRow("containers first, rows as numbers")
            << QStringList{"1 2", "1", "0 5", "1 10"} << QStringList{"0 5", "1", "1 2", "1 10"};
        QTest::newRow("duplicates kept") << QStringList{"2", "1", "2"} << QStringList{"1", "2", "2"};
        QTest::newRow("empty path") << QStringList{""} << QStringList{""};
        QTest::newRow("200 after 199") << QStringList{"0 200", "0 199"} << QStringList{"0 199", "0 200"};
        // 300 is 256 + 44 and 257 is 256 + 1, so a sort key that kept one byte per row would
        // confuse "3 300" with "3 44" and put "3 256" before "3 2".
        QTest::newRow("past 256 children")
            << QStringList{"3 300", "3 2", "3 256", "3 44", "3 257"} << QStringList{"3 2", "3 44", "3 256", "3 257", "3 300"};
        // The result is also rewritten: extra spaces go and "07" becomes "7", so one base has one
        // spelling.
        QTest::newRow("normal form") << QStringList{" 0  07 "} << QStringList{"0 7"};
    }

    void sortPaths()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, sorted);
        QCOMPARE(CAddRemoveItemCommand::sortPaths(paths), sorted);
        const QByteArray key = pathToBinPath("4 1");
        // A sort needs a strict order, in which nothing is less than itself. A comparator that
        // returned true for equal keys would break std::sort, and the duplicate paths above do
        // produce equal keys.
        QVERIFY(!byteArrayComparator(key, key));
        QCOMPARE(binPathToPath(key), QStringLiteral("4 1"));
    }

    // Backward deletion after sorting removes exactly the named objects,
    // also past row 255.
    void deleteManyChildrenBackwards()
    {
        // Page R starts empty, so block rN lands at row N and has the path "2 N".
        for (int i = 0; i < 300; ++i)
            block(r, QStringLiteral("r%1").arg(i));
        model->reset();
        // Given out of order on purpose, with 256 and 257 as neighbours. Deleting forwards would
        // fail here: once row 3 is gone, row 256 holds r257 and the wrong block would be removed.
        const QStringList sorted = CAddRemoveItemCommand::sortPaths({"2 299", "2 3", "2 257", "2 256"});
        auto *macro = new CUndoCommand("Delete items");
        // The delete commands become children of the macro, so the four deletions run together and
        // are taken back by one undo.
        QVERIFY(CAddRemoveItemCommand::remove(model, sorted, macro));
        editor->execCommand(macro);
        QCOMPARE(r->childrenCount(), 296);
        const QStringList left = titles(r);
        for (const char *gone : {"r3", "r256", "r257", "r299"})
            QVERIFY2(!left.contains(gone), gone);
        // These are the direct neighbours of the deleted rows, the first ones to vanish if a row
        // were off by one.
        QVERIFY(left.contains("r255") && left.contains("r258") && left.contains("r298"));
        editor->stack.undo();
        QCOMPARE(r->childAt(257)->title(), QStringLiteral("r257"));
        QCOMPARE(r->childrenCount(), 300);
    }

    // The destination is a path and the row is a drop position there, counted before the moved
    // bases are taken out; -1 means the end. The last three columns are the expected titles in P,
    // Q and the magazine.
    void moveBases_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("pageP");
        QTest::addColumn<QStringList>("pageQ");
        QTest::addColumn<QStringList>("magazine");
        const QStringList p0{"C", "a", "b", "c", "d", "G"};
        const QStringList q0{"q0", "q1", "q2", "q3", "q4"};
        const QStringList m0{"P", "Q", "R"};
        // Row 3 is the gap before q3 while q0 still stands at row 0. Once q0 is taken out, that
        // gap is row 2, so q0 ends up between q2 and q3.
        QTest::newRow("first block down to row 3")
            << QStringList{"1 0"} << "1" << 3 << p0 << QStringList{"q1", "q2", "q0", "q3", "q4"} << m0;
        // The gap at row 3 lies right behind q2, which is itself being moved. As q1 and q2 already
        // stand there in that order, the page stays as it was.
        QTest::newRow("anchor is moved itself")
            << QStringList{"1 1", "1 2"} << "1" << 3 << p0 << q0 << m0;
        // Same gap, but the paths name q2 first. Moved bases keep the order of the list and not
        // their order in the tree, hence q2, q1.
        QTest::newRow("anchor moved, items reorder")
            << QStringList{"1 2", "1 1"} << "1" << 3 << p0 << QStringList{"q0", "q2", "q1", "q3", "q4"} << m0;
        // Child pages of a page stay in front of its blocks. Row 0 is therefore raised to 1 for
        // q0, just behind page C.
        QTest::newRow("block at row 0 goes after child pages")
            << QStringList{"1 0"} << "0" << 0 << QStringList{"C", "q0", "a", "b", "c", "d", "G"}
            << QStringList{"q1", "q2", "q3", "q4"} << m0;
        // The two kinds are placed apart: R, a page, may take row 0, while q4 has to go behind
        // both pages, R and C. The magazine loses R.
        QTest::newRow("page and block at row 0")
            << QStringList{"2", "1 4"} << "0" << 0 << QStringList{"R", "C", "q4", "a", "b", "c", "d", "G"}
            << QStringList{"q0", "q1", "q2", "q3"} << QStringList{"P", "Q"};
        QTest::newRow("page to the end")
            << QStringList{"0"} << "" << -1 << p0 << q0 << QStringList{"Q", "R", "P"};
        QTest::newRow("page to the front")
            << QStringList{"2"} << "" << 0 << p0 << q0 << QStringList{"R", "P", "Q"};
        // G has one child, so row 9 is beyond its end and is accepted as a place at the end.
        QTest::newRow("blocks into a group, row past the end")
            << QStringList{"1 3", "1 1"} << "0 5" << 9 << p0 << QStringList{"q0", "q2", "q4"} << m0;
    }

    // Redo gives the expected order; undo gives back the whole tree: ids,
    // order, parents and geometry.
    void moveBases()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, destination);
        QFETCH(int, row);
        QFETCH(QStringList, pageP);
        QFETCH(QStringList, pageQ);
        QFETCH(QStringList, magazine);
        const QStringList before = snapshot();
        // Set up before the command is made, so that the list of complaints compared at the end
        // spans the first run, the undo and the redo.
        QuietTester tester(model);
        CMoveItemCommand *command = CMoveItemCommand::moveBases(model, paths, destination, row);
        QVERIFY(command);
        QCOMPARE(command->id(), int(CommandMoveItem));
        QCOMPARE(command->text(), paths.size() > 1 ? QStringLiteral("Move items in hierarchy")
                                                   : QStringLiteral("Move item in hierarchy"));
        // Holds for a single path too. A command from the plain constructor, as in
        // singleBaseMoves, is simple and has the id -1 instead.
        QVERIFY(!command->commandIsSimple());
        editor->execCommand(command);
        // Read through the pointers and not by path, so the check still finds P after "page to the
        // end", where its path has changed from "0" to "2".
        QCOMPARE(titles(p), pageP);
        QCOMPARE(titles(q), pageQ);
        QCOMPARE(titles(mag), magazine);
        const QStringList after = snapshot();
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
        editor->stack.redo();
        QCOMPARE(snapshot(), after);
        QCOMPARE(QuietTester::complaints(), QStringList());
    }

    void refusedMoves_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("commandMade");
        QTest::newRow("blocks to the magazine") << QStringList{"0 1"} << "" << false;
        QTest::newRow("pages to a group") << QStringList{"2"} << "0 5" << false;
        // Both strings name q0 and differ only in spacing, so comparing the texts would not find
        // the duplicate.
        QTest::newRow("one base twice") << QStringList{"1 0", "1  0"} << "2" << false;
        // Moving page Q takes q0 along already, so q0 cannot be placed a second time in the same
        // move.
        QTest::newRow("a page and its block") << QStringList{"1", "1 0"} << "2" << false;
        // A base moved below itself would be cut off from the tree together with its new parent.
        // The next row checks the same for a group.
        QTest::newRow("page into its own child page") << QStringList{"0"} << "0 0" << false;
        QTest::newRow("group into itself") << QStringList{"0 5"} << "0 5" << false;
        QTest::newRow("path with a letter") << QStringList{"1 x"} << "2" << false;
        QTest::newRow("magazine") << QStringList{""} << "2" << false;
        // The magazine has rows 0 to 2, so there is no base at 9.
        QTest::newRow("destination missing") << QStringList{"1 0"} << "9" << false;
    }

    // Neither the command nor the model changes anything.
    void refusedMoves()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, destination);
        QFETCH(bool, commandMade);
        const QStringList before = snapshot();
        CMoveItemCommand *command = CMoveItemCommand::moveBases(model, paths, destination, -1);
        QCOMPARE(command != nullptr, commandMade);
        if (command) {
            editor->execCommand(command);
            QCOMPARE(snapshot(), before);
            editor->stack.undo();
        }
        // The same move is tried once more on the model itself, by ids, because the model has to
        // refuse it without relying on the checks made when a command is built.
        QList<unsigned int> ids;
        for (const QString &path : paths)
            ids.append(idAt(path));
        QVERIFY(!model->moveBases(ids, destination, -1));
        QCOMPARE(snapshot(), before);
    }

    // Covers the form of moveBases that takes one target path for each id, which can put scattered
    // bases back where they came from.
    void putBackInPathOrder()
    {
        const QStringList before = snapshot();
        // Ids are collected before the first move, since the paths of these blocks are no longer
        // valid afterwards.
        const QList<unsigned int> ids{idAt("1 4"), idAt("1 0"), idAt("1 2")};
        QVERIFY(model->moveBases(ids, "2", -1));
        QCOMPARE(titles(r), (QStringList{"q4", "q0", "q2"}));
        // The paths describe the finished tree. Q has only q1 and q3 left here, so row 4 does not
        // exist yet when q4 is named first; the rows work out when filled in ascending order: q0
        // at 0, q2 at 2, q4 at 4.
        QVERIFY(model->moveBases(ids, QStringList{"1 4", "1 0", "1 2"}));
        QCOMPARE(snapshot(), before);
        // Refused as a whole: each id needs a path of its own, and one id may not appear twice.
        // The snapshot below shows that nothing was moved halfway.
        QVERIFY(!model->moveBases(ids, QStringList{"1 4"}));
        QVERIFY(!model->moveBases({ids.first(), ids.first()}, QStringList{"1 4", "1 4"}));
        QCOMPARE(snapshot(), before);
    }

    // Moving zero rows counts as success and still reports structureChanged once, with the
    // destination path as its argument.
    void moveRowsCountZero()
    {
        QSignalSpy structure(CProject::instance(), &CProject::structureChanged);
        QVERIFY(model->moveRows(model->indexByPath("1"), 0, 0, model->indexByPath("2"), 0));
        QCOMPARE(structure.count(), 1);
        QCOMPARE(structure.at(0).at(0).toString(), QStringLiteral("2"));
        // Q ends at row 4, so two rows from there would run past the last child.
        QVERIFY(!model->moveRows(model->indexByPath("1"), 4, 2, model->indexByPath("2"), 0));
    }

    // Covers the command made for one path, whose target is set afterwards with moveTo and has to
    // be set before the command is executed.
    void singleBaseMoves()
    {
        const QStringList before = snapshot();
        auto *down = new CMoveItemCommand(model, "0 3");
        QVERIFY(down->commandIsSimple());
        QCOMPARE(down->id(), -1);
        // Row 5 is counted while c is still at row 3, so it means the gap before G. After c is
        // taken out the block stands at row 4.
        down->moveTo("0", 5);
        QCOMPARE(down->text(), QStringLiteral("Move item in hierarchy"));
        editor->execCommand(down);
        QCOMPARE(titles(p), (QStringList{"C", "a", "b", "d", "c", "G"}));
        editor->stack.undo();
        QCOMPARE(snapshot(), before);

        auto *up = new CMoveItemCommand(model, "2");
        // Moving up needs no such shift: nothing in front of row 1 is taken away, so R lands
        // exactly there.
        up->moveTo("", 1);
        editor->execCommand(up);
        QCOMPARE(titles(mag), (QStringList{"P", "R", "Q"}));
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
    }

    void deleteRoundTrip()
    {
        const QStringList before = snapshot();
        // Stands for the blocks a and c, the group G and the page Q, so one macro deletes across
        // two levels of the tree.
        const QStringList sorted = CAddRemoveItemCommand::sortPaths({"0 3", "1", "0 1", "0 5"});
        QCOMPARE(sorted, (QStringList{"0 1", "0 3", "0 5", "1"}));
        auto *macro = new CUndoCommand("Delete items");
        CAddRemoveItemCommand *first = CAddRemoveItemCommand::remove(model, sorted, macro);
        // The children are made from the last path to the first, and the command returned is the
        // one for the first path, which is the last child.
        QCOMPARE(first->path(), QStringLiteral("0 1"));
        QCOMPARE(macro->childCount(), 4);
        // Child 0 deletes page Q and child 3 deletes block a. Child 1 deletes the group G, whose
        // text also reads "Delete page".
        QCOMPARE(macro->child(0)->text(), QStringLiteral("Delete page"));
        QCOMPARE(macro->child(1)->text(), QStringLiteral("Delete page"));
        QCOMPARE(macro->child(3)->text(), QStringLiteral("Delete article block"));
        QCOMPARE(macro->child(0)->id(), int(CommandDeleteItem));
        // Zeroed right before the run, so that the count below comes from this macro alone.
        // Afterwards the lock has to be released again.
        editor->lockCount = 0;
        editor->execCommand(macro);
        QVERIFY(editor->lockCount > 0);
        QVERIFY(!editor->placementLocked);
        QCOMPARE(titles(mag), (QStringList{"P", "R"}));
        QCOMPARE(titles(p), (QStringList{"C", "b", "d"}));
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
        // A second round shows that the redo saved enough for another undo.
        editor->stack.redo();
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
        // P has rows 0 to 5, so nothing is at "0 9". When there is nothing to delete the result is
        // null, not an empty command.
        QVERIFY(!CAddRemoveItemCommand::remove(model, QString("0 9")));
        QVERIFY(!CAddRemoveItemCommand::remove(model, QString("")));
        QVERIFY(!CAddRemoveItemCommand::remove(model, QStringList()));
    }

    // A kept shadow is not inserted again by the undo.
    void deleteShadowUndoAddsNothing()
    {
        // Turning a into a master block gives page C a shadow of it, which is the one child
        // counted below and stands at "0 0 0".
        static_cast<CBlock *>(at("0 1"))->setMasterBlock(true);
        model->reset();
        QCOMPARE(c->childrenCount(), 1);
        const QStringList before = snapshot();
        CAddRemoveItemCommand *command = CAddRemoveItemCommand::remove(model, QString("0 0 0"));
        QVERIFY(command);
        editor->execCommand(command);
        // The command runs, but the shadow stays while its master is there. An undo that blindly
        // inserted what it was asked to delete would leave two.
        QCOMPARE(c->childrenCount(), 1);
        editor->stack.undo();
        QCOMPARE(c->childrenCount(), 1);
        QCOMPARE(snapshot(), before);
    }

    // Pasted copies get new ids once; a redo after an undo keeps them.
    void pasteKeepsIdsAcrossRedo()
    {
        // The clipboard holds bases that still stand in the tree, the page R and the block q1.
        // What is inserted must be copies, or both would share an id with their source.
        QList<CBase *> clipboard{at("2"), at("1 1")};
        CUndoCommand *command = CAddRemoveItemCommand::add(model, clipboard, p);
        QCOMPARE(command->text(), QStringLiteral("Insert"));
        QCOMPARE(command->childCount(), 2);
        // Rows are fixed when the command is built. The page goes right behind C at row 1; the
        // block goes to the end, at row 7 and not 6, because the page inserted before it is
        // already counted.
        QCOMPARE(static_cast<const CAddRemoveItemCommand *>(command->child(0))->row(), 1);
        QCOMPARE(static_cast<const CAddRemoveItemCommand *>(command->child(1))->row(), 7);
        QCOMPARE(command->child(1)->text(), QStringLiteral("Insert article block"));
        QCOMPARE(command->child(1)->id(), int(CommandInsertItem));
        const QStringList before = snapshot();
        editor->execCommand(command);
        QCOMPARE(titles(p), (QStringList{"C", "R", "a", "b", "c", "d", "G", "q1"}));
        QCOMPARE(model->lastInsertedBase(), at("0 7"));
        const unsigned int pageId = idAt("0 1");
        const unsigned int blockId = idAt("0 7");
        QVERIFY(pageId != r->id() && blockId != idAt("1 1"));
        const QStringList pasted = snapshot();
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
        editor->stack.redo();
        QCOMPARE(snapshot(), pasted);

        // A second paste of the same clipboard gets its own ids.
        editor->execCommand(CAddRemoveItemCommand::addToRow(model, {at("1 1")}, q, 2));
        QCOMPARE(titles(q), (QStringList{"q0", "q1", "q1", "q2", "q3", "q4"}));
        // Compared both with the copy from the first paste and with q1 itself, so three different
        // ids are in play.
        QVERIFY(idAt("1 2") != blockId && idAt("1 2") != idAt("1 1"));
        QVERIFY(!CAddRemoveItemCommand::addToRow(model, clipboard, nullptr, 0));
    }

    void addBlock()
    {
        const QStringList before = snapshot();
        // Row 0 is asked for, but the block gets row 1, behind child page C.
        CCreateItemCommand *command = CCreateItemCommand::addBlock(model, p, 0, CBlock::Gallery, {0, 0, 1, 1});
        QVERIFY(command);
        QCOMPARE(command->row(), 1);
        QCOMPARE(command->text(), QStringLiteral("Add gallery block"));
        editor->execCommand(command);
        auto *added = static_cast<CBlock *>(at("0 1"));
        QCOMPARE(added->delegateType(), CBlock::Gallery);
        // The new block takes half the width and height of the given area and is centred in it:
        // for 0, 0, 1, 1 that leaves a margin of 0.25 on each side.
        QCOMPARE(QRectF(added->x(), added->y(), added->width(), added->height()), QRectF(0.25, 0.25, 0.5, 0.5));
        QCOMPARE(added->title(), QStringLiteral("The Gallery"));
        auto *font = static_cast<CGalleryDelegate *>(added->delegate())->labelFont();
        QCOMPARE(font->getProperty(0), QStringLiteral("Roboto"));
        QCOMPARE(font->getProperty(1), QStringLiteral("18"));
        QCOMPARE(font->getProperty(4), QStringLiteral("#ffffff"));
        QCOMPARE(model->lastInsertedBase(), static_cast<CBase *>(added));
        // The id is read before the undo, because the redo has to bring back the same block and
        // not a fresh one.
        const unsigned int id = added->id();
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
        editor->stack.redo();
        QCOMPARE(idAt("0 1"), id);

        // -1 means the end. The gallery block is back after the redo, so P has seven children and
        // the next free row is 7. This command is never executed, so the test deletes it itself.
        CCreateItemCommand *atEnd = CCreateItemCommand::addBlock(model, p, -1, CBlock::Text, {0, 0, 1, 1});
        QCOMPARE(atEnd->row(), 7);
        delete atEnd;
        CBlock text(nullptr, CBlock::Text);
        CCreateItemCommand::setBlockDefaults(&text);
        const int picture = static_cast<CArticleDelegate *>(text.delegate())->picturePlacement();
        // The default is not one fixed value: each of these four passes.
        QVERIFY(QList<int>({1, 32, 2, 64}).contains(picture));
        CBlock chart(nullptr, CBlock::Chart);
        CCreateItemCommand::setBlockDefaults(&chart);
        QVERIFY(chart.chartModel()->rowCount() > 0);

        // Refused: an area of fewer than four values, a block as container.
        QVERIFY(!CCreateItemCommand::addBlock(model, p, 0, CBlock::Text, {0, 0, 1}));
        // The path "0 1" is the gallery block added above, which cannot hold other blocks.
        QVERIFY(!CCreateItemCommand::addBlock(model, at("0 1"), 0, CBlock::Text, {0, 0, 1, 1}));
        QVERIFY(!CCreateItemCommand::addBlock(model, nullptr, 0, CBlock::Text, {0, 0, 1, 1}));
        QVERIFY(!CCreateItemCommand::addPage(model, QString("5 x")));
    }

    // A placement pushed after the block it follows becomes one undo step.
    void addBlockMergesPlacement()
    {
        const QStringList before = snapshot();
        editor->execCommand(CCreateItemCommand::addBlock(model, q, -1, CBlock::Text, {0, 0, 1, 1}));
        // Pushed directly after the block was added to the same page, so it joins that step. One
        // undo then takes back both the new block and the new layout.
        editor->execCommand(CCreateItemCommand::updatePlacement(model, q, CEnums::TableXTo1));
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(q->childrenCount(), 6);
        const auto *last = static_cast<CPageItem *>(q->childAt(5));
        // Six blocks share the width, so the last, at index 5, starts at 5/6, about 0.833. The
        // expected value is worked out in float and then widened, since comparing it with the
        // double 5.0 / 6.0 would fail on the rounding.
        QVERIFY(qFuzzyCompare(last->x(), double(5.0f * (1.0f / 6.0f))));
        const QStringList placed = snapshot();
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
        editor->stack.redo();
        QCOMPARE(snapshot(), placed);

        // Another page's placement is a step of its own.
        editor->execCommand(CCreateItemCommand::addBlock(model, q, -1, CBlock::Text, {0, 0, 1, 1}));
        editor->execCommand(CCreateItemCommand::updatePlacement(model, p, CEnums::TableXTo1));
        // The merged step, the second block and the placement of P, which cannot join a step that
        // belongs to Q.
        QCOMPARE(editor->stack.count(), 3);
        QVERIFY(!CCreateItemCommand::updatePlacement(model, nullptr, CEnums::Random));
    }

    void groupAroundItems()
    {
        const QStringList before = snapshot();
        QList<CPageItem *> items{static_cast<CPageItem *>(at("0 1")), static_cast<CPageItem *>(at("0 4"))};
        CCreateItemCommand *command = CCreateItemCommand::addBlockGroupWithItems(model, p, items);
        // The group is first inserted at row 4, where d stands, which pushes d to row 5; this is
        // why basePaths gives "0 1" and "0 5". When a then leaves row 1, the group slides up to
        // row 3, where the titles show it.
        QCOMPARE(command->row(), 4);
        QCOMPARE(command->text(), QStringLiteral("Create block group"));
        editor->execCommand(command);
        QCOMPARE(titles(p), (QStringList{"C", "b", "c", "The New Group", "G"}));
        QCOMPARE(titles(at("0 3")), (QStringList{"a", "d"}));
        QCOMPARE(command->basePaths(), (QStringList{"0 1", "0 5"}));
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
        editor->stack.redo();
        QCOMPARE(titles(at("0 3")), (QStringList{"a", "d"}));
        editor->stack.undo();

        // A group and its own block: only the group is grouped.
        CCreateItemCommand *outer =
            CCreateItemCommand::addBlockGroupWithItems(model, p, {static_cast<CPageItem *>(at("0 5 0")), g});
        editor->execCommand(outer);
        QCOMPARE(titles(at("0 5")), QStringList{"G"});
        QCOMPARE(titles(at("0 5 0")), QStringList{"g0"});
        QVERIFY(!CCreateItemCommand::addBlockGroupWithItems(model, p, {}));
    }

    void addPageAndReplacePage()
    {
        const QStringList before = snapshot();
        // The given base is block b, not a page. The new page goes into the page that holds b,
        // behind its last child page, which gives row 1.
        CCreateItemCommand *command = CCreateItemCommand::addPage(model, at("0 2"));
        QCOMPARE(command->createdPath(), QStringLiteral("0 1"));
        editor->execCommand(command);
        QCOMPARE(titles(p).at(1), QStringLiteral("The New Page"));
        const unsigned int id = idAt("0 1");
        editor->stack.undo();
        QCOMPARE(snapshot(), before);
        editor->stack.redo();
        QCOMPARE(idAt("0 1"), id);
        editor->stack.undo();

        // R is still the same page object afterwards, so it can be read through the old pointer.
        // Only what it holds is replaced, and the undo empties it again.
        editor->execCommand(CCreateItemCommand::replacePage(model, r, q));
        QCOMPARE(titles(r), (QStringList{"q0", "q1", "q2", "q3", "q4"}));
        editor->stack.undo();
        QCOMPARE(titles(r), QStringList());
        QCOMPARE(r->title(), QStringLiteral("R"));
    }
};

// The moc file has to be included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
QUILLON_TEST_MAIN(TestStructureCommands)
#include "tst_structurecommands.moc"
