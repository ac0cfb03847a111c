/*
 * Drives commands that edit the item list of a map block through an undo stack and compares the
 * list with a known state after execution, undo and redo. The gallery always starts with the same
 * eight items, which serve as the reference for undo. One helper builds a command for a named
 * operation and a second one works out the resulting list by hand, so the two have to agree case
 * by case. Further tests cover the order of row changes, merging, paths with a row suffix, and
 * targets or rows that do not exist.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "model/cblock.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cmapmodelcommand.h"

#include <QRegularExpression>

using Item = CGenericMapModel::MapModelItem;
using Items = QVector<Item>;

// Fixture: page "0" holds the gallery "0 0" with the items A to H, the
// interactive image "0 1" with one item Z and the text widget "0 2".
class TestMapModelCommand : public QObject
{
    Q_OBJECT

public:
    // Test cases, not the actions of the command: three of them call removeItems with different
    // row lists. A new value needs a case in both make() and expected(), and a row in
    // roundTrips_data().
    enum Operation {
        AddText,
        AddImage,
        SetText,
        SetImage,
        Move,
        Remove,
        RemoveWithDuplicates,
        RemoveWithRowOutside,
        SetTextOutside,
    };
    // Makes the enum known to the meta-object system, so that it can serve as a column type and
    // failures can print the value by name.
    Q_ENUM(Operation)

private:
    FakeEditor *editor = nullptr;
    CGenericMapModel *gallery = nullptr;
    // Bystander for the commands on "0 0", and the second block in the merging test.
    CGenericMapModel *image = nullptr;

    // Item i sits at (0.1 * i, 0.05 * i) with the i-th letter and "i.png"; row 2 is (0.2, 0.1),
    // "C", "2.png". No two rows share a value in any field, so a row restored in the wrong place
    // shows up in a comparison.
    static Items letters()
    {
        Items items;
        for (int i = 0; i < 8; ++i)
            items.append(Item{0.1 * i, 0.05 * i, QString(QChar('A' + i)), QStringLiteral("%1.png").arg(i)});
        return items;
    }

    // Works on its own copies of both lists. The rows must be distinct and within the list, since
    // they go straight to QVector::remove; expected() therefore passes cleaned-up rows, not those
    // given to the command.
    static Items without(Items items, QList<int> rows)
    {
        // Highest row first, so that a removal does not shift the rows still to go: for {2, 3, 7}
        // it takes 7, 3, then 2.
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        for (int row : rows)
            items.remove(row);
        return items;
    }

    // Builds the command for the gallery without running it. The row lists are deliberately
    // unsorted, so the command has to order them itself.
    static CMapModelCommand *make(Operation operation)
    {
        auto *command = new CMapModelCommand(CProject::instance()->magazine(), QStringLiteral("0 0"));
        switch (operation) {
        case AddText: command->addText(0.25, 0.75, QStringLiteral("new")); break;
        case AddImage: command->addImage(0.5, 0.5, QStringLiteral("new.png")); break;
        case SetText: command->setItemText(2, QStringLiteral("changed")); break;
        case SetImage: command->setItemImage(7, QStringLiteral("other.png")); break;
        case Move: command->moveItem(0, 0.9, 0.8); break;
        case Remove: command->removeItems({3, 7, 2}); break;
        case RemoveWithDuplicates: command->removeItems({3, 1, 3}); break;
        // The gallery has rows 0 to 7, so only 1 and 0 can be removed; 20, 8 and -1 have to be
        // skipped without stopping the rest.
        case RemoveWithRowOutside: command->removeItems({20, 1, 8, 0, -1}); break;
        // Row 8 is the first one past the end.
        case SetTextOutside: command->setItemText(8, QStringLiteral("nobody")); break;
        }
        return command;
    }

    // Applies the operation to a fresh reference list without using the command, so that the
    // comparison in roundTrips() is independent of it.
    static Items expected(Operation operation)
    {
        Items items = letters();
        switch (operation) {
        // A new item goes to the end, as row 8, and the field that was not given stays empty.
        case AddText: items.append(Item{0.25, 0.75, QStringLiteral("new"), QString()}); break;
        case AddImage: items.append(Item{0.5, 0.5, QString(), QStringLiteral("new.png")}); break;
        case SetText: items[2].text = QStringLiteral("changed"); break;
        case SetImage: items[7].image = QStringLiteral("other.png"); break;
        case Move: items[0].x = 0.9; items[0].y = 0.8; break;
        case Remove: items = without(items, {2, 3, 7}); break;
        // Row 3 was named twice but goes only once; a second removal would have taken its
        // neighbour too.
        case RemoveWithDuplicates: items = without(items, {1, 3}); break;
        case RemoveWithRowOutside: items = without(items, {0, 1}); break;
        case SetTextOutside: break;
        }
        return items;
    }

    // Replaces the whole content. Inserting at the current row count appends, so the model ends up
    // in the order of the list.
    void setItems(CGenericMapModel *model, const Items &items)
    {
        model->clear();
        for (const Item &item : items)
            model->insertItem(model->rowCount(), item);
    }

private slots:
    // The order of creation fixes the paths "0 0", "0 1" and "0 2" used throughout. The text block
    // is not kept in a member because only missingTargets() needs it, by path.
    void init()
    {
        CProject::instance()->reset();
        editor = new FakeEditor;
        auto *page = new CPage(CProject::instance()->magazine());
        gallery = (new CBlock(page, CBlock::Gallery))->mapModel();
        image = (new CBlock(page, CBlock::InteractiveImage))->mapModel();
        new CBlock(page, CBlock::Text);
        setItems(gallery, letters());
        setItems(image, {Item{0.5, 0.5, QStringLiteral("Z"), QString()}});
    }

    void cleanup()
    {
        delete editor;
        CProject::instance()->reset();
    }

    void roundTrips_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("text");
        QTest::newRow("add text") << AddText << "Add text item on delegate";
        QTest::newRow("add image") << AddImage << "Add image item on delegate";
        QTest::newRow("set text") << SetText << "Change item text on delegate";
        QTest::newRow("set image") << SetImage << "Change item image on delegate";
        QTest::newRow("move") << Move << "Move item on delegate";
        QTest::newRow("remove 3, 7, 2") << Remove << "Remove item on delegate";
        QTest::newRow("remove a row twice") << RemoveWithDuplicates << "Remove item on delegate";
        QTest::newRow("remove rows past the end") << RemoveWithRowOutside << "Remove item on delegate";
        // A command that finds no row to change still takes its place on the stack, with its usual
        // label.
        QTest::newRow("text of a row past the end") << SetTextOutside << "Change item text on delegate";
    }

    void roundTrips()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, text);
        // Number of debug messages each redo gives: three for the rows 20, 8 and -1, one for the
        // text of row 8.
        const int skipped = operation == RemoveWithRowOutside ? 3 : operation == SetTextOutside ? 1 : 0;
        // An ignoreMessage call covers one message and must come before it; a message that never
        // arrives fails the test. So this checks that the command reports each row it skips.
        for (int i = 0; i < skipped; ++i)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no item at row (20|8|-1) of .0 0"));
        editor->execCommand(make(operation));
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(editor->stack.text(0), text);
        // Several turns show that redo gives the same list each time and that undo does not wear
        // out the saved data, such as the removed items.
        for (int turn = 0; turn < 3; ++turn) {
            QCOMPARE(gallery->items(), expected(operation));
            editor->stack.undo();
            QCOMPARE(gallery->items(), letters());
            // The redo below reports the skipped rows again, so the messages have to be announced
            // once more on each turn.
            for (int i = 0; i < skipped; ++i)
                QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no item at row (20|8|-1) of .0 0"));
            editor->stack.redo();
        }
        QCOMPARE(image->items().size(), 1);
    }

    void removalOrder()
    {
        auto *command = new CMapModelCommand(CProject::instance()->magazine(), QStringLiteral("0 0"));
        command->removeItems({2, 7, 3, 7});
        // Sorted from high to low with the duplicate 7 dropped, before the command has run.
        QCOMPARE(command->rows(), (QList<int>{7, 3, 2}));
        QStringList removed;
        QList<int> inserted;
        // Connected before the command runs, so that the lists record its first removal. The
        // handlers note rows in the order in which the model announces them.
        connect(gallery, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int first, int last) {
            removed.append(QStringLiteral("%1-%2").arg(first).arg(last));
        });
        connect(gallery, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int first, int) { inserted.append(first); });
        editor->execCommand(command);
        editor->stack.undo();
        // Highest first, neighbours together; back lowest first.
        QCOMPARE(removed, (QStringList{"7-7", "2-3"}));
        // Rising order makes each original row valid again: five items remain, 2 and 3 bring the
        // list to seven, and row 7 is then exactly its end. Three entries also show that rows 2
        // and 3 come back one at a time.
        QCOMPARE(inserted, (QList<int>{2, 3, 7}));
        QCOMPARE(gallery->items(), letters());
    }

    void addUndoRemovesItsOwnRow()
    {
        editor->execCommand(make(AddText));
        editor->stack.undo();
        // Another item arrives meanwhile: the next redo adds at row 9.
        gallery->addData(0, 0, QStringLiteral("other"), QString());
        editor->stack.redo();
        QCOMPARE(gallery->items().size(), 10);
        QCOMPARE(gallery->items().at(9).text, QStringLiteral("new"));
        // The first run added at row 8, where "other" now sits. Undo has to use the row of the
        // latest redo, 9, or it would take away the wrong item.
        editor->stack.undo();
        QCOMPARE(gallery->items().size(), 9);
        QCOMPARE(gallery->items().at(8).text, QStringLiteral("other"));
    }

    void merging_data()
    {
        // The actions travel as int columns, which is why each row casts the command's enum.
        QTest::addColumn<QString>("secondPath");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("steps");
        QTest::newRow("two texts of one row") << "0 0" << int(CMapModelCommand::SetItemText)
                                              << int(CMapModelCommand::SetItemText) << 1;
        QTest::newRow("two moves of one row") << "0 0" << int(CMapModelCommand::MoveItem)
                                              << int(CMapModelCommand::MoveItem) << 1;
        QTest::newRow("two images of one row") << "0 0" << int(CMapModelCommand::SetItemImage)
                                               << int(CMapModelCommand::SetItemImage) << 1;
        // The suffix ":4" does not make it another target: only the block part counts for merging,
        // and both edits go to row 0 through setItemText().
        QTest::newRow("a row-qualified path names the block") << "0 0:4" << int(CMapModelCommand::SetItemText)
                                                              << int(CMapModelCommand::SetItemText) << 1;
        QTest::newRow("texts in two blocks") << "0 1" << int(CMapModelCommand::SetItemText)
                                             << int(CMapModelCommand::SetItemText) << 2;
        QTest::newRow("move, then text") << "0 0" << int(CMapModelCommand::MoveItem)
                                         << int(CMapModelCommand::SetItemText) << 2;
        // The second removal of row 0 takes B, not A, so the two steps concern different items and
        // stay apart.
        QTest::newRow("two removals") << "0 0" << int(CMapModelCommand::RemoveItems)
                                      << int(CMapModelCommand::RemoveItems) << 2;
        QTest::newRow("two adds") << "0 0" << int(CMapModelCommand::AddText) << int(CMapModelCommand::AddText) << 2;
    }

    void merging()
    {
        QFETCH(QString, secondPath);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, steps);
        const Items galleryBefore = gallery->items();
        const Items imageBefore = image->items();
        // Builds a command for row 0, the only row that the image has as well. The length of the
        // value gives the x of a move, so "A" moves to 0.1 and "AB" to 0.2. A removal ignores the
        // value, and anything not listed becomes an added text.
        const auto build = [](const QString &path, int action, const QString &value) {
            auto *command = new CMapModelCommand(CProject::instance()->magazine(), path);
            switch (action) {
            case CMapModelCommand::SetItemText: command->setItemText(0, value); break;
            case CMapModelCommand::SetItemImage: command->setItemImage(0, value); break;
            case CMapModelCommand::MoveItem: command->moveItem(0, value.size() * 0.1, 0.5); break;
            case CMapModelCommand::RemoveItems: command->removeItems({0}); break;
            default: command->addText(0.5, 0.5, value); break;
            }
            return command;
        };
        editor->execCommand(build(QStringLiteral("0 0"), first, QStringLiteral("A")));
        editor->execCommand(build(secondPath, second, QStringLiteral("AB")));
        QCOMPARE(editor->stack.count(), steps);
        // Undoes one or two steps, whichever the merge left. Both maps must then match the start,
        // which fails if a merged command keeps the old value of the second edit instead of the
        // first.
        while (editor->stack.canUndo())
            editor->stack.undo();
        QCOMPARE(gallery->items(), galleryBefore);
        QCOMPARE(image->items(), imageBefore);
    }

    void mergedEditsUndoInOneStep()
    {
        for (const char *text : {"A", "AB", "ABC"}) {
            auto *command = new CMapModelCommand(CProject::instance()->magazine(), QStringLiteral("0 0"));
            command->setItemText(1, QString::fromLatin1(text));
            editor->execCommand(command);
        }
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(gallery->items().at(1).text, QStringLiteral("ABC"));
        editor->stack.undo();
        // Row 1 held "B" before the three edits. Going back to "AB" would mean that only the last
        // edit was undone.
        QCOMPARE(gallery->items().at(1).text, QStringLiteral("B"));
        editor->stack.redo();
        QCOMPARE(gallery->items().at(1).text, QStringLiteral("ABC"));
    }

    void missingTargets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // A page and a path that leads nowhere give the same message; the text widget is a block,
        // but one without a map.
        QTest::newRow("a page") << "0" << "Not a block";
        QTest::newRow("nothing") << "3 4" << "Not a block";
        QTest::newRow("a text widget") << "0 2" << "Not a map";
    }

    void missingTargets()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        auto *command = new CMapModelCommand(CProject::instance()->magazine(), path);
        command->setItemText(0, QStringLiteral("x"));
        // Given a plain string, ignoreMessage needs the whole text to match, signature included,
        // so renaming either method means changing the expected text here.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("virtual void CMapModelCommand::redoImplementation() ")
                                                    + message));
        editor->execCommand(command);
        // The failed command is still on the stack, and its undo looks up the target again and
        // reports the same problem.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("virtual void CMapModelCommand::undoImplementation() ")
                                                    + message));
        editor->stack.undo();
        QCOMPARE(gallery->items(), letters());
    }

    void setOrAddImage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("row");
        // A path without a row adds an item; no row is known before the command runs, hence -1.
        QTest::newRow("block") << "0 0" << true << int(CMapModelCommand::AddImage) << -1;
        QTest::newRow("row 3") << "0 0:3" << true << int(CMapModelCommand::SetItemImage) << 3;
        // Only the part between the first and the second colon is read as the row, so ":9" has no
        // effect.
        QTest::newRow("text after a second colon") << "0 0:3:9" << true << int(CMapModelCommand::SetItemImage) << 3;
        QTest::newRow("not a number") << "0 0:x" << false << int(CMapModelCommand::NoAction) << -1;
        QTest::newRow("no row") << "0 0:" << false << int(CMapModelCommand::NoAction) << -1;
    }

    void setOrAddImage()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QFETCH(int, action);
        QFETCH(int, row);
        auto *command = new CMapModelCommand(CProject::instance()->magazine(), path);
        // Only a refusal prints a message, so announcing it for an accepted path would fail the
        // test.
        if (!accepted)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no item row in"));
        QCOMPARE(command->setOrAddImage(QStringLiteral("picked.png"), 0.5, 0.5), accepted);
        QCOMPARE(command->action(), action);
        QCOMPARE(command->row(), row);
        // A refused command is executed as well: with NoAction it must leave the gallery
        // unchanged, both here and on undo.
        editor->execCommand(command);
        Items items = letters();
        if (action == CMapModelCommand::AddImage)
            items.append(Item{0.5, 0.5, QString(), QStringLiteral("picked.png")});
        else if (action == CMapModelCommand::SetItemImage)
            items[row].image = QStringLiteral("picked.png");
        QCOMPARE(gallery->items(), items);
        editor->stack.undo();
        QCOMPARE(gallery->items(), letters());
    }

    void undoAfterRowsChangedOutside()
    {
        // Redo removes rows 2 and 5 with their own records; meanwhile two
        // rows vanish outside the history, so row 5 lies past the end when
        // undo comes: row 2 comes back, row 5 is skipped.
        auto *command = new CMapModelCommand(CProject::instance()->magazine(), QStringLiteral("0 0"));
        command->removeItems({2, 5});
        editor->execCommand(command);
        // After the redo A, B, D, E, G and H remain; taking the first three leaves E, G and H.
        gallery->removeRows(0, 3);
        QCOMPARE(gallery->rowCount(), 3);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("row 5 lies past the end of .0 0"));
        editor->stack.undo();
        QCOMPARE(gallery->rowCount(), 4);
        // C goes back in at row 2, giving E, G, C, H. With four rows, row 5 is beyond even the
        // append position, so F is not restored.
        QCOMPARE(gallery->items().at(2).text, QStringLiteral("C"));
    }
};

QUILLON_TEST_MAIN(TestMapModelCommand)
#include "tst_mapmodelcommand.moc"
