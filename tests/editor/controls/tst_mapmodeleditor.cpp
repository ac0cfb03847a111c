/*
 * Checks that a table model over a gallery's item list turns cell edits and row removals into undo
 * commands, while moves and drops change the list directly and are counted by the editor as
 * changes outside the stack. A command leaves the table through execCommand, reaches the fake
 * editor's stack, alters the core list and so comes back to the table, which lets the tests
 * compare stack, list and table. Further tests cover deletion series, a source that is swapped or
 * destroyed, and thumbnails read from the work folder.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cgenericmapmodel.h"
#include "model/cpage.h"
#include "controls/cmapmodeleditor.h"
#include "controls/ctableview.h"
#include "model/cmapmodelcommand.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>

using Item = CGenericMapModel::MapModelItem;

// Fixture: the gallery "0 0" with five items whose images are "0.png" to
// "4.png", shown by an editor model whose commands go to the fake main
// window's stack.
class TestMapModelEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    FakeEditor *editor = nullptr;
    // Belongs to its block, so it is not deleted on its own here. A test that deletes the block
    // sets this to null, since the list goes with it.
    CGenericMapModel *gallery = nullptr;
    CMapModelEditor *table = nullptr;

    // Builds the list anew on each call, so the same values serve as the input in init() and as
    // the expected state after an undo. Item 2, for example, is x 0.2, y 0.2, "item 2", "2.png".
    QVector<Item> fiveItems() const
    {
        QVector<Item> items;
        for (int i = 0; i < 5; ++i)
            items.append(Item{0.1 * i, 0.2, QStringLiteral("item %1").arg(i), QStringLiteral("%1.png").arg(i)});
        return items;
    }

    // The folder must exist already, because QImage::save() creates none. A failing QVERIFY
    // returns from this helper only; the calling test is marked as failed but runs on.
    static void writeImage(const QString &path, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
    }

private slots:
    // Runs once, before the first test. The cache folder is a subfolder of the temporary one, so
    // that thumbnails() can put a real picture just outside it.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("work")));
        CAppPaths::setCachePathOverride(dir.filePath(QStringLiteral("work")));
    }

    // Gives each test an untouched project. QPixmapCache is shared by the whole process, so it is
    // emptied too, or a picture from an earlier test could still be found.
    void init()
    {
        CProject::instance()->reset();
        QPixmapCache::clear();
        editor = new FakeEditor;
        auto *page = new CPage(CProject::instance()->magazine());
        gallery = (new CBlock(page, CBlock::Gallery))->mapModel();
        for (const Item &item : fiveItems())
            gallery->insertItem(gallery->rowCount(), item);
        table = new CMapModelEditor(editor);
        // The commands find their list by this path and not by the pointer given to setMapModel(),
        // so both have to name the same gallery.
        table->setPath(QStringLiteral("0 0"));
        table->setMapModel(gallery);
        // The table only hands out commands; without this connection an edit would change nothing.
        // The connection ends with the table, so none is left over for the next test.
        connect(table, &CMapModelEditor::execCommand, this, [this](CUndoCommand *command) {
            editor->execCommand(command);
        });
    }

    // The table was built with the editor and shows the gallery, so it goes first; the project,
    // which holds the gallery, is reset last.
    void cleanup()
    {
        delete table;
        delete editor;
        CProject::instance()->reset();
    }

    void cellEdits_data()
    {
        // The edits go to row 2, which starts with x 0.2 and y 0.2. Changing one coordinate must
        // therefore leave the other at 0.2. The y value is passed as a string to show that numeric
        // text is accepted.
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("itemText");
        QTest::newRow("text") << 2 << QVariant("renamed") << "Change item text on delegate" << 0.2 << 0.2
                              << "renamed";
        QTest::newRow("x keeps y") << 0 << QVariant(0.75) << "Move item on delegate" << 0.75 << 0.2 << "item 2";
        QTest::newRow("y keeps x") << 1 << QVariant("0.5") << "Move item on delegate" << 0.2 << 0.5 << "item 2";
    }

    void cellEdits()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, itemText);
        QVERIFY(table->setData(table->index(2, column), value, Qt::EditRole));
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(editor->stack.text(0), text);
        const Item item = gallery->items().at(2);
        QCOMPARE(item.x, x);
        QCOMPARE(item.y, y);
        QCOMPARE(item.text, itemText);
        // The table must show the new value exactly as the core list formats it.
        QCOMPARE(table->index(2, column).data(Qt::DisplayRole), gallery->index(2, column).data(Qt::DisplayRole));
        editor->stack.undo();
        QCOMPARE(gallery->items(), fiveItems());
    }

    void refusedEdits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("role");
        QTest::newRow("image column") << 3 << QVariant("other.png") << int(Qt::EditRole);
        QTest::newRow("display role") << 2 << QVariant("text") << int(Qt::DisplayRole);
        QTest::newRow("x not a number") << 0 << QVariant("left") << int(Qt::EditRole);
        // Infinity and NaN convert to double without an error, so testing the conversion alone
        // would let them through.
        QTest::newRow("x infinite") << 0 << QVariant(qInf()) << int(Qt::EditRole);
        QTest::newRow("y NaN") << 1 << QVariant(qQNaN()) << int(Qt::EditRole);
    }

    // A refusal has to show in three places: setData() answers false, no command reaches the stack
    // and the list keeps its values.
    void refusedEdits()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(int, role);
        QVERIFY(!table->setData(table->index(1, column), value, role));
        QCOMPARE(editor->stack.count(), 0);
        QCOMPARE(gallery->items(), fiveItems());
    }

    void flags()
    {
        for (int column = 0; column < 3; ++column)
            QVERIFY(table->flags(table->index(0, column)) & Qt::ItemIsEditable);
        QVERIFY(!(table->flags(table->index(0, 3)) & Qt::ItemIsEditable));
        QVERIFY(table->flags(table->index(0, 3)) & Qt::ItemIsDragEnabled);
        // Views ask for the flags of the invalid index to decide on drops that fall between or
        // below the rows, so the core list's answer has to be passed on.
        QCOMPARE(table->flags(QModelIndex()), gallery->flags(QModelIndex()));
    }

    // Rows 0, 2 and 3 are two separate runs, yet they must end in a single command. Items 1 and 4
    // remain, so row 1 then shows "item 4", and one undo brings all three rows back.
    void viewDeletionIsOneStep()
    {
        CTableView view;
        view.setModel(table);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int row : {0, 2, 3})
            view.selectionModel()->select(table->index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view.deleteSelectedRows();
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(editor->stack.text(0), QStringLiteral("Remove item on delegate"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->index(1, 2).data().toString(), QStringLiteral("item 4"));
        editor->stack.undo();
        QCOMPARE(gallery->items(), fiveItems());
        editor->stack.redo();
        QCOMPARE(gallery->rowCount(), 2);
    }

    // Removals inside a series are only collected: the stack stays empty until the end, which
    // hands out one command for rows 3, 4 and 0 and leaves 5 - 3 = 2 rows. A series can't be
    // nested, so the second begin is refused. Note that removeRows() answers false even when its
    // rows are removed by a command.
    void deletionSeries()
    {
        QVERIFY(table->beginDeletionSeries());
        QVERIFY(!table->beginDeletionSeries());
        QVERIFY(!table->removeRows(3, 2));
        QVERIFY(!table->removeRows(0, 1));
        QCOMPARE(editor->stack.count(), 0);
        table->endDeletionSeries();
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(gallery->rowCount(), 2);
        // Outside a series every removal is its own command; an end without
        // a beginning gives an empty step.
        QVERIFY(!table->removeRows(0, 1));
        table->endDeletionSeries();
        QCOMPARE(editor->stack.count(), 3);
        QCOMPARE(gallery->rowCount(), 1);
    }

    void removalCountsStayInTheList()
    {
        // The range starts at the smallest int and ends before row 0, so this command removes
        // nothing. In the next call 3 plus the largest int would overflow; the count has to be cut
        // to rows 3 and 4, which leaves three. As the first command changed nothing, undoing the
        // second alone restores the list.
        table->removeItems(QStringLiteral("0 0"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        table->removeItems(QStringLiteral("0 0"), 3, std::numeric_limits<int>::max());
        QCOMPARE(editor->stack.count(), 2);
        QCOMPARE(gallery->rowCount(), 3);
        editor->stack.undo();
        QCOMPARE(gallery->items(), fiveItems());
    }

    // The slots take the path as an argument, so a table with neither path nor source can still
    // issue commands. Two additions and one removal turn five items into six, while the detached
    // table itself stays empty.
    void commandSlotsNeedNoSource()
    {
        CMapModelEditor detached(editor);
        connect(&detached, &CMapModelEditor::execCommand, this, [this](CUndoCommand *c) { editor->execCommand(c); });
        detached.addText(QStringLiteral("0 0"), 0.5, 0.5, QStringLiteral("Information"));
        detached.addImage(QStringLiteral("0 0"), 0.1, 0.1, QStringLiteral("5.png"));
        detached.setItemText(QStringLiteral("0 0"), 0, QStringLiteral("first"));
        detached.setItemImage(QStringLiteral("0 0"), 0, QStringLiteral("first.png"));
        detached.moveItem(QStringLiteral("0 0"), 0, 0.9, 0.9);
        detached.removeItem(QStringLiteral("0 0"), 1);
        QCOMPARE(editor->stack.count(), 6);
        QCOMPARE(gallery->rowCount(), 6);
        QCOMPARE(gallery->items().first(), (Item{0.9, 0.9, QStringLiteral("first"), QStringLiteral("first.png")}));
        QCOMPARE(detached.rowCount(), 0);
        QCOMPARE(detached.flags(detached.index(0, 0)), Qt::NoItemFlags);
        while (editor->stack.canUndo())
            editor->stack.undo();
        QCOMPARE(gallery->items(), fiveItems());
    }

    void followsTheCoreList()
    {
        // The tester watches the signals during all the steps below and fails the test if a change
        // of rows is announced wrongly or not at all.
        QAbstractItemModelTester tester(table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        gallery->addData(0.5, 0.5, QStringLiteral("added"), QString());
        QCOMPARE(table->rowCount(), 6);
        // Rows 0 and 1 go in front of row 5, giving the items 2, 3, 4, 0, 1 and "added". Row 0 is
        // then "item 2", and row 1, changed next, was "item 3".
        gallery->moveRows(QModelIndex(), 0, 2, QModelIndex(), 5);
        QCOMPARE(table->index(0, 2).data().toString(), QStringLiteral("item 2"));
        gallery->setItemText(1, QStringLiteral("changed"));
        QCOMPARE(table->index(1, 2).data().toString(), QStringLiteral("changed"));
        gallery->removeItem(0);
        gallery->clear();
        QCOMPARE(table->rowCount(), 0);
        CGenericMapModel other;
        for (const Item &item : fiveItems())
            other.insertItem(other.rowCount(), item);
        gallery->copyFrom(&other);
        QCOMPARE(table->rowCount(), 5);
        // Emptying the other list must not touch the gallery, which took copies; its five rows are
        // seen again once it is the source.
        other.clear();
        table->setMapModel(&other);
        QCOMPARE(table->rowCount(), 0);
        table->setMapModel(gallery);
        QCOMPARE(table->rowCount(), 5);
        // The core deletes the list with its block: the table empties.
        delete gallery->parent();
        gallery = nullptr;
        QCOMPARE(table->rowCount(), 0);
    }

    // With the source gone the table answers as an empty model that still has its four columns.
    // Anything that would need the list is refused, and no command is issued for it.
    void destroyedSourceAnswersAsNone()
    {
        delete gallery->parent();
        gallery = nullptr;
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->flags(table->index(0, 0)), Qt::NoItemFlags);
        QVERIFY(!table->headerData(0, Qt::Horizontal).isValid());
        QVERIFY(table->mimeTypes().isEmpty());
        QVERIFY(!table->mimeData({}));
        QCOMPARE(table->supportedDropActions(), Qt::DropActions());
        QMimeData data;
        QVERIFY(!table->dropMimeData(&data, Qt::MoveAction, 0, 0, QModelIndex()));
        QVERIFY(!table->moveRows(QModelIndex(), 0, 1, QModelIndex(), 2));
        QVERIFY(!table->setData(table->index(0, 0), 0.5));
        QCOMPARE(editor->stack.count(), 0);
        // The command slots still hand out commands; this one finds no block.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Not a block"));
        table->setItemText(QStringLiteral("0 0"), 0, QStringLiteral("still a command"));
        QCOMPARE(editor->stack.count(), 1);
    }

    // Setting the same source again must not reset the model, because a reset costs attached views
    // their selection. The spy starts after init(), so the first setMapModel() isn't counted.
    void sourceSwaps()
    {
        QSignalSpy resets(table, &QAbstractItemModel::modelReset);
        table->setMapModel(gallery);
        QCOMPARE(resets.count(), 0);
        table->setMapModel(nullptr);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(table->rowCount(), 0);
    }

    // The pictures are 200 x 100, so fitting them into 40 x 40 with their proportions kept gives
    // 40 x 20. An invalid QSize means that no thumbnail is expected.
    void thumbnails_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("picture") << "wide.png" << QSize(40, 20);
        QTest::newRow("in a folder") << "media/wide.png" << QSize(40, 20);
        QTest::newRow("missing") << "missing.png" << QSize();
        QTest::newRow("climbs out") << "../outside.png" << QSize();
        QTest::newRow("absolute") << dir.filePath(QStringLiteral("outside.png")) << QSize();
    }

    void thumbnails()
    {
        QFETCH(QString, image);
        QFETCH(QSize, thumbnail);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("work/media")));
        writeImage(dir.filePath(QStringLiteral("work/wide.png")), QSize(200, 100));
        writeImage(dir.filePath(QStringLiteral("work/media/wide.png")), QSize(200, 100));
        // This file exists and is readable, so "../outside.png" and the absolute path can only be
        // refused for lying outside the work folder, not for being missing.
        writeImage(dir.filePath(QStringLiteral("outside.png")), QSize(200, 100));
        gallery->setItemImage(1, image);
        table->setPixmapSize(QSize(40, 40));
        const QVariant decoration = table->index(1, 3).data(Qt::DecorationRole);
        if (thumbnail.isValid())
            QCOMPARE(decoration.value<QPixmap>().size(), thumbnail);
        else
            QVERIFY(!decoration.isValid());
        QVERIFY(!table->index(1, 2).data(Qt::DecorationRole).isValid());
    }

    void movesAndDropsMarkTheProjectModified()
    {
        // Rows dragged within the table: the core list moves them.
        QMimeData *drag = table->mimeData({table->index(0, 0), table->index(0, 2)});
        QVERIFY(drag);
        // Two cells of one row were dragged, so one row moves. Dropped in front of row 4, item 0
        // ends at row 3, because its old place closes up.
        table->dropMimeData(drag, Qt::MoveAction, 4, 0, QModelIndex());
        delete drag;
        QCOMPARE(gallery->items().at(3).text, QStringLiteral("item 0"));
        QCOMPARE(editor->outsideChanges, 1);
        QVERIFY(table->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
        QCOMPARE(editor->outsideChanges, 2);
        // A drop from elsewhere inserts copies.
        CGenericMapModel foreign;
        // The path climbs out of the work folder. The item is still inserted, at row 0, but it
        // must not get a thumbnail there.
        foreign.addData(0.3, 0.3, QStringLiteral("foreign"), QStringLiteral("../../escape.png"));
        QMimeData *copy = foreign.mimeData({foreign.index(0, 0)});
        QVERIFY(table->dropMimeData(copy, Qt::CopyAction, 0, 0, QModelIndex()));
        delete copy;
        QCOMPARE(editor->outsideChanges, 3);
        QCOMPARE(table->rowCount(), 6);
        QVERIFY(!table->index(0, 3).data(Qt::DecorationRole).isValid());
        // Nothing changed, nothing marked.
        QMimeData empty;
        QVERIFY(!table->dropMimeData(&empty, Qt::MoveAction, 0, 0, QModelIndex()));
        // Moving row 0 in front of itself changes nothing, so it is refused and not counted.
        QVERIFY(!table->moveRows(QModelIndex(), 0, 1, QModelIndex(), 0));
        QCOMPARE(editor->outsideChanges, 3);
        QCOMPARE(editor->stack.count(), 0);
    }
};

QUILLON_TEST_MAIN(TestMapModelEditor)
#include "tst_mapmodeleditor.moc"
