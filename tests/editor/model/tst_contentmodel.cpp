/*
 * Checks the editor's content tree model against a small project of two pages: lookup by path,
 * flags, insertion, removal, moves, drag and drop, and undo. The tree is built anew for each test,
 * and the expected rows and paths all refer to that layout. Direct calls such as removeRows() and
 * moveBases() change the tree at once, while setData() and drops emit a command that the fake
 * editor runs on its undo stack. Tests therefore compare the tree before and after, and use the
 * stack size and the count of refused commands to tell what became of a command.
 */
#include "testmain.h"

#include "editor/model/treefakeeditor.h"

#include "model/caddremoveitemcommand.h"
#include "model/cbasepropertycommand.h"
#include "model/ccontenttreemenu.h"
#include "model/ceditorcontentmodel.h"
#include "model/cmoveitemcommand.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QMimeData>
#include <QSignalSpy>

using namespace treetest;

// Fixture: magazine
//   0 page P
//     0 page C         children: x, shadow of m, y
//     1 block a        (hidden)
//     2 block m        (master block)
//     3 block b
//     4 group g
//         0 block g0
//   1 page Q
//     0 q0, 1 q1, 2 q2
class TestContentModel : public QObject
{
    Q_OBJECT

private:
    // The test owns these two: init() creates them and cleanup() deletes them. The pointers below
    // refer to items of the project's tree, and a test that takes an item out of the tree has to
    // delete it itself.
    TreeFakeEditor *editor = nullptr;
    CEditorContentModel *model = nullptr;
    CMagazine *mag = nullptr;
    CPage *p = nullptr, *c = nullptr, *q = nullptr;
    CBlock *a = nullptr, *m = nullptr, *b = nullptr, *x = nullptr, *y = nullptr, *g0 = nullptr;
    CBlockGroup *g = nullptr;

    // Holds only while C still has its starting layout x, shadow, y. After an undo the shadow may
    // stand at row 2, and row 1 is then another block.
    CBlock *shadowOnC() const { return static_cast<CBlock *>(c->childAt(1)); }

    // Every base below the magazine in tree order, indented by depth; a
    // shadow only by its page and master, since the core puts shadows after
    // a page's own items wherever they stood before.
    QStringList tree() const
    {
        QStringList lines, shadows;
        for (CBase::Container<const CBase *>::iterator it(mag, 0), end(mag, -1); it != end; ++it) {
            const auto *item = qobject_cast<const CBlock *>(*it);
            if (item && item->isShadow())
                shadows.append(QStringLiteral("shadow of %1 on %2").arg(item->master()->title(), (*it)->parentBase()->title()));
            else
                lines.append(QString((*it)->depth(), QLatin1Char(' ')) + (*it)->title());
        }
        // With the shadows sorted and listed apart, two trees that differ only in where a shadow
        // stands compare equal: C as x, m, y and C as x, y, m give the same lines.
        shadows.sort();
        return lines + shadows;
    }

    // Writes the drag payload by hand, so that tests can pass spellings and orders of paths that
    // the model's own mimeData() would not produce. The caller owns the result.
    static QMimeData *dragData(const QStringList &paths)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The count goes first, as 16 bits, and then each path as a QString. This must match what
        // readDragPaths() expects.
        stream << qint16(paths.size());
        for (const QString &path : paths)
            stream << path;
        auto *data = new QMimeData;
        data->setData(CEditorContentModel::contentTreeMimeType(), bytes);
        return data;
    }

private slots:
    // Qt Test runs this before each test function and each data row. The order of creation
    // matters, because it decides the row numbers used throughout.
    void init()
    {
        CProject::instance()->reset();
        editor = new TreeFakeEditor;
        mag = CProject::instance()->magazine();
        p = page(mag, QStringLiteral("P"));
        c = page(p, QStringLiteral("C"));
        x = block(c, QStringLiteral("x"));
        a = block(p, QStringLiteral("a"));
        a->setVisible(false);
        m = block(p, QStringLiteral("m"));
        // Turning m into a master while C holds only x puts the shadow at row 1 of C. Since y is
        // created afterwards, C reads x, m, y; creating y earlier would move the shadow and break
        // the tests that count on an item behind it.
        m->setMasterBlock(true);
        y = block(c, QStringLiteral("y"));
        b = block(p, QStringLiteral("b"));
        g = new CBlockGroup(p);
        g->setTitle(QStringLiteral("g"));
        g0 = block(g, QStringLiteral("g0"));
        q = page(mag, QStringLiteral("Q"));
        for (int i = 0; i < 3; ++i)
            block(q, QStringLiteral("q%1").arg(i));
        model = new CEditorContentModel(CProject::instance());
        editor->setModel(model);
        model->reset();
        // The model only emits its commands. Without this connection nothing would run them, and
        // the stack counts in the tests would stay at 0.
        connect(model, &CEditorContentModel::execCommand, model, [this](CUndoCommand *command) {
            editor->execCommand(command);
        });
    }

    void cleanup()
    {
        // The editor's undo stack holds commands made for this model and this tree, so the editor
        // goes before both.
        delete editor;
        delete model;
        CProject::instance()->reset();
    }

    // Guards the fixture itself: a shadow has its master's title, so the title list alone could
    // not tell it from a real block.
    void fixtureHasShadow()
    {
        QCOMPARE(titles(c), (QStringList{"x", "m", "y"}));
        QVERIFY(shadowOnC()->isShadow());
    }

    void indexByPath_data()
    {
        // A null title means that the path must give no index. One bad part spoils the whole path,
        // so "1 x" does not fall back to page 1. The "+1" row is there because QString's number
        // conversion would accept the sign.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("blanks only") << "   " << QString();
        QTest::newRow("block") << "0 1" << "a";
        QTest::newRow("two blanks") << "0  1" << "a";
        QTest::newRow("outer blanks") << " 1 2 " << "q2";
        QTest::newRow("nested") << "0 4 0" << "g0";
        QTest::newRow("letter names nothing") << "1 x" << QString();
        QTest::newRow("sign names nothing") << "+1" << QString();
        QTest::newRow("beyond the children") << "0 9" << QString();
        QTest::newRow("beyond the pages") << "7" << QString();
    }

    void indexByPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        const QModelIndex index = model->indexByPath(path);
        QCOMPARE(index.isValid(), !title.isNull());
        // The invalid index stands for the magazine, so an unusable path leads to the magazine and
        // to a null path, not to a null base.
        if (title.isNull()) {
            QCOMPARE(model->baseByIndex(index), static_cast<CBase *>(mag));
            QCOMPARE(model->pathByIndex(index), QString());
            return;
        }
        QCOMPARE(model->data(index).toString(), title);
        // Paths come back in normal form: " 1 2 " is found and returned as "1 2".
        QCOMPARE(model->pathByIndex(index), path.simplified());
        QCOMPARE(model->pathOfBase(model->baseByIndex(index)), pathByBase(model->baseByIndex(index)));
        QCOMPARE(model->baseByPath(path), model->baseByIndex(index));
    }

    void flagsAndCheckState()
    {
        // Sums of Qt::ItemFlag values. 40 is enabled (32) and drop enabled (8); a page's 47 adds
        // selectable (1), editable (2) and drag enabled (4); a group's 63 adds checkable (16). A
        // block's 183 is 63 without drop enabled, plus never has children (128).
        QCOMPARE(int(model->flags(QModelIndex())), 40);
        QCOMPARE(int(model->flags(model->indexByPath("0"))), 47);
        QCOMPARE(int(model->flags(model->indexByPath("0 4"))), 63);
        QCOMPARE(int(model->flags(model->indexByPath("0 1"))), 183);
        QVERIFY(!model->data(model->indexByPath("0"), Qt::CheckStateRole).isValid());
        // The check box shows visibility: the hidden block a gives 0 (unchecked), the visible
        // group gives 2 (checked). Pages have no check state at all.
        QCOMPARE(model->data(model->indexByPath("0 1"), Qt::CheckStateRole).toInt(), 0);
        QCOMPARE(model->data(model->indexByPath("0 4"), Qt::CheckStateRole).toInt(), 2);
        QVERIFY(!model->data(model->indexByPath("0 1"), Qt::DecorationRole).value<QPixmap>().isNull());
    }

    // Rows that stay (the shadow) are never announced as removed.
    void removeRowsAnnouncesOnlyRemovedRuns()
    {
        QuietTester tester(model);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy structure(CProject::instance(), &CProject::structureChanged);
        const QModelIndex cIndex = model->indexByPath("0 0");
        // Rows 0 to 2 are x, the shadow and y. The shadow stays, which splits the range into two
        // runs.
        QVERIFY(model->removeRows(0, 3, cIndex));
        QCOMPARE(titles(c), QStringList{"m"});
        QCOMPARE(removed.count(), 2);
        // The lower run is announced first: row 2, then row 0. Going upwards keeps the row numbers
        // of the runs still to come valid. Arguments 1 and 2 of the signal are the first and last
        // row.
        QCOMPARE(removed.at(0).at(1).toInt(), 2);
        QCOMPARE(removed.at(0).at(2).toInt(), 2);
        QCOMPARE(removed.at(1).at(1).toInt(), 0);
        QCOMPARE(removed.at(1).at(2).toInt(), 0);
        // Both runs together give a single structure change, for the parent's path.
        QCOMPARE(structure.count(), 1);
        QCOMPARE(structure.at(0).at(0).toString(), QStringLiteral("0 0"));

        removed.clear();
        // Only the shadow is left at row 0, and it cannot be removed on its own, so the call
        // fails, as does a range beyond the end.
        QVERIFY(!model->removeRows(0, 1, cIndex));
        QVERIFY(!model->removeRows(5, 2, cIndex));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(QuietTester::complaints(), QStringList());
    }

    // Deleting a master takes its shadows with it, each announced.
    void removeMasterAnnouncesShadows()
    {
        QuietTester tester(model);
        // Row 2 of P is m. Its shadow sits under another parent, C, and views would keep a stale
        // row there if that removal went unannounced.
        QVERIFY(model->removeRows(2, 1, model->indexByPath("0")));
        QCOMPARE(titles(p), (QStringList{"C", "a", "b", "g"}));
        QCOMPARE(titles(c), (QStringList{"x", "y"}));
        QCOMPARE(model->rowCount(model->indexByPath("0 0")), 2);
        QCOMPARE(QuietTester::complaints(), QStringList());
    }

    void heldStructureChangesReleaseOncePerPath()
    {
        QSignalSpy structure(CProject::instance(), &CProject::structureChanged);
        model->holdStructureChanged(true);
        // Holding is a switch and not a counter: after two holds, one release is enough.
        model->holdStructureChanged(true);
        model->emitStructureChanged("0");
        model->emitStructureChanged("1");
        model->emitStructureChanged("0");
        QCOMPARE(structure.count(), 0);
        model->holdStructureChanged(false);
        // Three changes were held, "0", "1", "0". The repeated path is dropped, and the rest come
        // out in the order in which they were first reported.
        QCOMPARE(structure.count(), 2);
        QCOMPARE(structure.at(0).at(0).toString(), QStringLiteral("0"));
        QCOMPARE(structure.at(1).at(0).toString(), QStringLiteral("1"));
    }

    void resetBrackets()
    {
        QSignalSpy begun(model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy ended(model, &QAbstractItemModel::modelReset);
        QSignalSpy state(model, &CContentModel::resetInProgressChanged);
        // Called by name, so the method must remain known to the meta-object system under this
        // name with one bool argument. The second call finds a reset already under way and must
        // not begin another.
        QMetaObject::invokeMethod(model, "setResetInProgress", Q_ARG(bool, true));
        QMetaObject::invokeMethod(model, "setResetInProgress", Q_ARG(bool, true));
        QCOMPARE(begun.count(), 1);
        QVERIFY(model->isResetInProgress());
        QVERIFY(model->property("isResetInProgress").toBool());
        // With a reset open, reset() only closes it: one begin, one end. The next call, with none
        // open, does both, which makes two of each and four state changes in all.
        model->reset();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(begun.count(), 1);
        model->reset();
        QCOMPARE(begun.count(), 2);
        QCOMPARE(ended.count(), 2);
        QCOMPARE(state.count(), 4);
        QVERIFY(!model->isResetInProgress());
    }

    // Views stay in step through every structural operation and its undo.
    void testerStaysQuiet()
    {
        QuietTester tester(model);
        // Insert a block and a master block into a page with a child page.
        auto *extra = new CBlock(nullptr, CBlock::Text);
        extra->setMasterBlock(true);
        // The new master lands on P, so its child page C gains a second shadow: x, y and two
        // shadows make 4 blocks.
        QVERIFY(model->insertItem(model->indexByPath("0"), extra, 2));
        QCOMPARE(c->blocksCount(), 4);
        QCOMPARE(model->rowCount(model->indexByPath("0 0")), 4);
        // Moves within a page, across pages, of pages, and back.
        QVERIFY(model->moveBases({a->id(), b->id()}, "1", 1));
        // Row -1 means the end. Once m has left P, its shadow on C goes too, and 4 blocks become
        // 3.
        QVERIFY(model->moveBases({m->id()}, "1", -1));
        QCOMPARE(c->blocksCount(), 3);
        QVERIFY(model->moveBases({q->id()}, "", 0));
        // This overload takes the full target path of each base. Q was just moved to the front, so
        // P is now page 1, and "1 2" puts m back into P, which brings its shadow on C back.
        QVERIFY(model->moveBases({m->id()}, QStringList{"1 2"}));
        QCOMPARE(c->blocksCount(), 4);
        QVERIFY(model->moveRows(QModelIndex(), 0, 1, QModelIndex(), -1));
        QCOMPARE(titles(mag), (QStringList{"P", "Q"}));
        // Deletes, a page replacement and a new page.
        QVERIFY(model->removeRows(0, 2, model->indexByPath("1")));
        // The replacement brings the source's sub-page along.
        model->replacePage(q, p);
        QVERIFY(model->attachPage(model->indexByPath("1 0")));
        // The five pages are P and C, the replaced page with the sub-page it received, and the
        // page just attached.
        QCOMPARE(mag->pagesCountAbs(), 5);
        QVERIFY(model->removeRows(0, 3));
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(QuietTester::complaints(), QStringList());
    }

    void refusedInsertChangesNothing()
    {
        // Watches the signal sent before an insertion, so that an insertion begun and then given
        // up would also show.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy structure(CProject::instance(), &CProject::structureChanged);
        auto *loose = new CBlock(nullptr, CBlock::Text);
        QVERIFY(!model->insertItem(QModelIndex(), loose, 0));
        // A block before a page's child pages, and a row beyond the end.
        QVERIFY(!model->insertItem(model->indexByPath("0"), loose, 0));
        QVERIFY(!model->insertItem(model->indexByPath("1"), loose, 9));
        // A base already in the tree.
        QVERIFY(!model->insertItem(model->indexByPath("1"), a, 0));
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(structure.count(), 0);
        // After a refusal the caller still owns the block, hence the delete.
        QVERIFY(!loose->parentBase());
        delete loose;
        QCOMPARE(model->lastInsertedBase(), static_cast<CBase *>(nullptr));
    }

    void takeBasesIsAllOrNothing()
    {
        QSignalSpy removed(model, &QAbstractItemModel::rowsAboutToBeRemoved);
        auto *loose = new CBlock(nullptr, CBlock::Text);
        // Each list has one fault: a block outside the tree, the same base twice, or a base
        // together with its own child. The list is checked before anything is removed, so a stays
        // on its page although it comes first.
        QVERIFY(!model->takeBases({a, loose}));
        QVERIFY(!model->takeBases({a, a}));
        QVERIFY(!model->takeBases({g, g0}));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(a->parentBase(), static_cast<CBase *>(p));
        delete loose;
    }

    void titleWatchingFollowsRemovals()
    {
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QVERIFY(model->takeBases({q}));
        // The renamed block is a child of the page taken out, so the model must stop watching
        // everything below a removed base as well. Otherwise it would report a change for an item
        // that has no index any more.
        static_cast<CBase *>(q->childAt(0))->setTitle("renamed");
        QCOMPARE(changed.count(), 0);
        a->setTitle("renamed");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model->indexByPath("0 1"));
        delete q;
    }

    void setDataMakesCommands()
    {
        const QModelIndex group = model->indexByPath("0 4");
        // The value passed is not what decides: the visible group is hidden by Checked, and the
        // same call then shows it again. Each call toggles and makes one command.
        QVERIFY(model->setData(group, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(editor->stack.count(), 1);
        QVERIFY(!g->isVisible());
        QVERIFY(model->setData(group, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(g->isVisible());
        QCOMPARE(editor->stack.count(), 2);
        QVERIFY(!model->setData(model->indexByPath("0"), Qt::Checked, Qt::CheckStateRole));

        // Setting the title it already has succeeds but makes no command, so the undo stack gets
        // no empty step.
        QVERIFY(model->setData(model->indexByPath("0 1"), "a", Qt::EditRole));
        QCOMPARE(editor->stack.count(), 2);
        QVERIFY(model->setData(model->indexByPath("0 1"), "new", Qt::EditRole));
        QCOMPARE(a->title(), QStringLiteral("new"));
        editor->stack.undo();
        QCOMPARE(a->title(), QStringLiteral("a"));
        QVERIFY(!model->setData(model->indexByPath("0 0 1"), "shadow", Qt::EditRole));
        QVERIFY(!model->setData(model->indexByPath("0 1"), "x", Qt::ToolTipRole));
    }

    void dragWritesOuterPathsOnly()
    {
        // "0 1" lies inside page "0" and travels with it, so only "0" and "1 2" are written.
        // Listing it too would move the block twice.
        QScopedPointer<QMimeData> data(
            model->mimeData({model->indexByPath("0"), model->indexByPath("0 1"), model->indexByPath("1 2")}));
        QVERIFY(data);
        QDataStream stream(data->data(CEditorContentModel::contentTreeMimeType()));
        qint16 count = 0;
        QString first, second;
        stream >> count >> first >> second;
        QCOMPARE(count, qint16(2));
        QCOMPARE(first, QStringLiteral("0"));
        QCOMPARE(second, QStringLiteral("1 2"));
        QCOMPARE(QString::fromLocal8Bit(data->data("text/plain")), QStringLiteral("1 (P) 0\n3 (q2) 1 2\n"));
        QVERIFY(!model->mimeData({}));
    }

    void dropMovesAfterTheBlock()
    {
        QScopedPointer<QMimeData> data(model->mimeData({model->indexByPath("1 0"), model->indexByPath("1 1")}));
        // A drop on block b lands behind it on the same page. The result is false although the
        // move was made: on true, a Qt view would treat the move as accepted and remove the
        // dragged rows itself.
        QVERIFY(!model->dropMimeData(data.data(), Qt::MoveAction, -1, 0, model->indexByPath("0 3")));
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(titles(p), (QStringList{"C", "a", "m", "b", "q0", "q1", "g"}));
        QCOMPARE(titles(q), QStringList{"q2"});
        editor->stack.undo();
        QCOMPARE(titles(q), (QStringList{"q0", "q1", "q2"}));

        // Blocks dropped onto the empty area have nowhere to go.
        QVERIFY(!model->dropMimeData(data.data(), Qt::CopyAction, -1, 0, QModelIndex()));
        QCOMPARE(editor->refusedCommands, 1);
        QCOMPARE(editor->stack.count(), 1);
    }

    // The shadow that stood just above the drop place went away with the
    // move of its master, and the place was read from it afterwards.
    void dropMasterJustBelowItsShadow()
    {
        const QStringList before = tree();
        QuietTester tester(model);
        QScopedPointer<QMimeData> data(model->mimeData({model->indexOfItem(m)}));
        // The place behind the shadow is row 2 of C. Moving m takes the shadow away, so the right
        // row becomes 1, between x and y.
        QVERIFY(!model->dropMimeData(data.data(), Qt::MoveAction, -1, 0, model->indexOfItem(shadowOnC())));
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(titles(c), (QStringList{"x", "m", "y"}));
        QCOMPARE(titles(p), (QStringList{"C", "a", "b", "g"}));
        // The titles are the same before and after the drop, so only the pointer proves that row 1
        // now holds the master and not its shadow.
        QCOMPARE(static_cast<CBase *>(c->childAt(1)), static_cast<CBase *>(m));
        const QStringList after = tree();
        editor->stack.undo();
        QCOMPARE(tree(), before);
        // The shadow came back after C's own items; the redo still puts the
        // master where the drop put it.
        editor->stack.redo();
        QCOMPARE(tree(), after);
        editor->stack.undo();
        QCOMPARE(tree(), before);
        QCOMPARE(QuietTester::complaints(), QStringList());
    }

    // A master moved together with an item that stood after one of its
    // shadows: the item's place was counted with the shadow, which is gone
    // while the undo puts the bases back.
    void undoMovesPastShadowsOfMovedMaster()
    {
        QCOMPARE(titles(c), (QStringList{"x", "m", "y"}));
        const QStringList before = tree();
        // These are m, y and b. y is recorded at row 2 of C, but with m lifted out and its shadow
        // gone it belongs at row 1 during the undo.
        QScopedPointer<QMimeData> data(dragData({"0 2", "0 0 2", "0 3"}));
        QVERIFY(!model->dropMimeData(data.data(), Qt::MoveAction, 1, 0, model->indexOfItem(q)));
        QCOMPARE(editor->stack.count(), 1);
        // The moved items keep the order of the payload: m comes before y, although y stands
        // earlier in the tree.
        QCOMPARE(titles(q), (QStringList{"q0", "m", "y", "b", "q1", "q2"}));
        const QStringList after = tree();
        editor->stack.undo();
        QCOMPARE(titles(c), (QStringList{"x", "y", "m"}));
        QCOMPARE(tree(), before);
        editor->stack.redo();
        QCOMPARE(tree(), after);
        editor->stack.undo();
        QCOMPARE(tree(), before);
    }

    void dropPathsAreReadOnce_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("moved");
        QTest::newRow("plain") << QStringList{"0 3", "0 4"} << true;
        // These read as "0 3" and "0 4": any white space separates the parts, and leading zeros do
        // not count.
        QTest::newRow("blanks, tabs and leading zeros") << QStringList{" 0\t3", "00  04 "} << true;
        // Both spellings name block b. A repeated base refuses the whole drop, as does a part that
        // is not a number.
        QTest::newRow("one base twice") << QStringList{"0 3", "0  3"} << false;
        QTest::newRow("not a path") << QStringList{"0 3", "0 x"} << false;
    }

    // The undo puts back exactly what the drop moved.
    void dropPathsAreReadOnce()
    {
        QFETCH(QStringList, paths);
        QFETCH(bool, moved);
        const QStringList before = tree();
        QScopedPointer<QMimeData> data(dragData(paths));
        QVERIFY(!model->dropMimeData(data.data(), Qt::MoveAction, -1, 0, model->indexOfItem(q)));
        // A refused drop still hands a command to the editor, which counts it as refused and
        // leaves it off the stack.
        QCOMPARE(editor->stack.count(), moved ? 1 : 0);
        QCOMPARE(editor->refusedCommands, moved ? 0 : 1);
        if (!moved) {
            QCOMPARE(tree(), before);
            return;
        }
        QCOMPARE(titles(q), (QStringList{"q0", "q1", "q2", "b", "g"}));
        const QStringList after = tree();
        editor->stack.undo();
        QCOMPARE(tree(), before);
        editor->stack.redo();
        QCOMPARE(tree(), after);
    }

    void dropActions()
    {
        const QStringList before = tree();
        QScopedPointer<QMimeData> data(dragData({"0 3", "0 4"}));
        // Only move and copy do anything. For these three no command is even made, so the refused
        // count stays at 0 too.
        for (const Qt::DropAction action : {Qt::IgnoreAction, Qt::LinkAction, Qt::TargetMoveAction}) {
            QVERIFY(!model->dropMimeData(data.data(), action, -1, 0, model->indexOfItem(q)));
            QCOMPARE(tree(), before);
        }
        QCOMPARE(editor->stack.count(), 0);
        QCOMPARE(editor->refusedCommands, 0);

        // A copy leaves the originals; the copies land after q0.
        QVERIFY(!model->dropMimeData(data.data(), Qt::CopyAction, 1, 0, model->indexOfItem(q)));
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(titles(p), (QStringList{"C", "a", "m", "b", "g"}));
        QCOMPARE(titles(q), (QStringList{"q0", "b", "g", "q1", "q2"}));
        QCOMPARE(titles(q->childAt(2)), QStringList{"g0"});
        // Copies get ids of their own, so an id keeps naming one item.
        QVERIFY(q->childAt(1)->id() != b->id());
        editor->stack.undo();
        QCOMPARE(tree(), before);

        // A copy of a page into its own child page, and of pages to the end.
        QScopedPointer<QMimeData> pages(dragData({"0"}));
        QVERIFY(!model->dropMimeData(pages.data(), Qt::CopyAction, -1, 0, model->indexOfItem(c)));
        // The copy of P goes into C, which is itself part of P. The target ends up with exactly
        // one new page, so the copying does not run into its own result.
        QCOMPARE(c->pagesCount(), 1);
        QCOMPARE(c->childAt(0)->title(), QStringLiteral("P"));
        editor->stack.undo();
        QCOMPARE(tree(), before);
        // Blocks cannot go into the magazine.
        QScopedPointer<QMimeData> blocks(dragData({"0 3"}));
        QVERIFY(!model->dropMimeData(blocks.data(), Qt::CopyAction, -1, 0, QModelIndex()));
        QCOMPARE(editor->refusedCommands, 1);
        QCOMPARE(tree(), before);
    }

    void dropReadsCountUnsigned()
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // As a signed 16-bit number 40000 is stored as -25536. The reader has to take the count as
        // unsigned, or it would find no paths here.
        stream << qint16(40000 & 0xffff);
        for (int i = 0; i < 40000; ++i)
            stream << QStringLiteral("1 %1").arg(i);
        QMimeData data;
        data.setData(CEditorContentModel::contentTreeMimeType(), bytes);
        QStringList paths;
        QVERIFY(CEditorContentModel::readDragPaths(&data, &paths));
        QCOMPARE(paths.size(), 40000);

        // Data cut short gives the paths that are there.
        QMimeData cut;
        // 40 bytes hold the 2-byte count and three whole paths of 10 bytes each (4 for the length,
        // 6 for three UTF-16 characters); the fourth is broken off.
        cut.setData(CEditorContentModel::contentTreeMimeType(), bytes.left(40));
        paths.clear();
        QVERIFY(CEditorContentModel::readDragPaths(&cut, &paths));
        QVERIFY(paths.size() > 0 && paths.size() < 10);
    }

    void menuHidesDeleteForMagazine()
    {
        CContentTreeMenu menu(nullptr);
        // Fixes the number and order of the actions, so adding one to the menu means updating
        // these positions.
        QCOMPARE(menu.actions().size(), 12);
        QCOMPARE(menu.actions().at(5)->text(), QStringLiteral("Copy item"));
        QCOMPARE(menu.actions().at(6), menu.pasteItemIntoAction);
        menu.showMenu(QPoint(10, 10), mag);
        QVERIFY(!menu.deleteItemAction->isVisible());
        menu.hide();
        // Showing the same menu for a page brings the action back, so its visibility has to be set
        // at each showing and not only once.
        menu.showMenu(QPoint(10, 10), p);
        QVERIFY(menu.deleteItemAction->isVisible());
        menu.hide();
    }
};

// The test class declares Q_OBJECT in a source file, so the moc output has to be included here,
// below the class definition.
QUILLON_TEST_MAIN(TestContentModel)
#include "tst_contentmodel.moc"
