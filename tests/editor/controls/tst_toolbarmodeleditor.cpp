/*
 * Puts a CToolBarModelEditor in front of the magazine's toolbar model and compares the two, both
 * where the table hands data through and where it answers with its own. Project, fake editor and
 * table are built anew for each test, and commands the table emits are run by the fake editor.
 * Setters for single cells come out as commands and leave the model alone, while deleting, moving
 * and dropping rows change the model at once and are counted in outsideChanges. The last test
 * swaps the source model and then deletes it under the table.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "capppaths.h"
#include "model/cmagazine.h"
#include "model/cstylebar.h"
#include "controls/ctableview.h"
#include "controls/ctoolbarmodeleditor.h"
#include "model/ctoolbarcommand.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTemporaryDir>

// The magazine's default toolbar buttons in the editor's table model.
class TestToolBarModelEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    FakeEditor *editor = nullptr;
    CToolBarModelEditor *table = nullptr;

    // Looked up on each call, so no pointer to the model is held across the project resets in
    // init() and cleanup().
    static CToolBarModel *buttons() { return CProject::instance()->magazine()->styleBar()->toolBarModel(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // thumbnails() saves tall.png in this folder and then names it without a path, so the
        // cache path has to be the same folder.
        CAppPaths::setCachePathOverride(dir.path());
    }

    void init()
    {
        CProject::instance()->reset();
        // The pixmap cache is shared by the whole process, so a picture cached by one test could
        // otherwise turn up in the next.
        QPixmapCache::clear();
        editor = new FakeEditor;
        table = new CToolBarModelEditor(editor);
        table->setModel(buttons());
        // The table only emits its commands; this connection is what runs them.
        // settersEmitOneCommandEach() takes it off again.
        connect(table, &CToolBarModelEditor::execCommand, this, [this](CUndoCommand *c) { editor->execCommand(c); });
    }

    void cleanup()
    {
        // The table was built with a pointer to the editor, so it goes first.
        delete table;
        delete editor;
        CProject::instance()->reset();
    }

    void passesTheButtonsThrough()
    {
        // The tester stays attached until the function ends, so the reset and the visibility
        // change in the last two lines are also checked for consistent model signals.
        QAbstractItemModelTester tester(table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(table->rowCount(), buttons()->rowCount());
        QCOMPARE(table->columnCount(), buttons()->columnCount());
        // In a table model a cell has no children, so a valid parent must give zero rows.
        QCOMPARE(table->rowCount(table->index(0, 0)), 0);
        QCOMPARE(table->index(1, 0).data(), buttons()->index(1, 0).data());
        QCOMPARE(table->headerData(4, Qt::Horizontal), buttons()->headerData(4, Qt::Horizontal));
        QCOMPARE(table->flags(table->index(1, 0)), buttons()->flags(buttons()->index(1, 0)));
        buttons()->reset();
        buttons()->setItemVisible(0, false);
    }

    void hiddenButtonsAreDark()
    {
        QVERIFY(buttons()->setItemVisible(2, false));
        // The whole row turns dark, not just one cell, while the visible row 1 keeps the source's
        // background.
        for (int column = 0; column < table->columnCount(); ++column) {
            const QBrush brush = table->index(2, column).data(Qt::BackgroundRole).value<QBrush>();
            QCOMPARE(brush.color(), QColor(64, 64, 64));
            QCOMPARE(brush.style(), Qt::SolidPattern);
        }
        QCOMPARE(table->index(1, 0).data(Qt::BackgroundRole), buttons()->index(1, 0).data(Qt::BackgroundRole));
    }

    void thumbnails()
    {
        QImage image(QSize(60, 120), QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(dir.filePath(QStringLiteral("tall.png"))));
        QVERIFY(buttons()->setItemImage(0, QStringLiteral("tall.png")));
        QVERIFY(buttons()->setItemImage(1, QStringLiteral("missing.png")));
        table->setPixmapSize(QSize(30, 30));
        // The picture keeps its proportions: 60 x 120 fits into 30 x 30 at a quarter of its size,
        // the height being the tighter side, which gives 15 x 30.
        QCOMPARE(table->index(0, CToolBarModel::ImageColumn).data(Qt::DecorationRole).value<QPixmap>().size(),
                 QSize(15, 30));
        // With no file to load, the table falls back to the source's own decoration.
        QCOMPARE(table->index(1, CToolBarModel::ImageColumn).data(Qt::DecorationRole),
                 buttons()->index(1, CToolBarModel::ImageColumn).data(Qt::DecorationRole));
    }

    void settersEmitOneCommandEach()
    {
        const QList<CToolBarModel::ToolBarItem> before = buttons()->items();
        // Otherwise the fake editor would run each command as well. Now they stay unexecuted, and
        // this test deletes them itself.
        disconnect(table, &CToolBarModelEditor::execCommand, this, nullptr);
        QList<CUndoCommand *> emitted;
        connect(table, &CToolBarModelEditor::execCommand, this, [&emitted](CUndoCommand *c) { emitted << c; });
        table->setItemVerticalAlignment(2, CToolBarModel::Top);
        table->setItemHorizontalAlignment(2, CToolBarModel::Center);
        table->setItemImage(2, QStringLiteral("x.png"));
        table->setItemVisible(2, false);
        QCOMPARE(emitted.size(), 4);
        QStringList texts;
        for (CUndoCommand *command : emitted) {
            texts << command->text();
            QCOMPARE(static_cast<CToolBarCommand *>(command)->row(), 2);
        }
        QCOMPARE(texts, (QStringList{"Change toolbar item vertical alignment",
                                     "Change toolbar item horisontal alignment", "Change toolbar item image",
                                     "Change toolbar item visibility"}));
        // Emitting a command changes nothing; the model is written only when the command is
        // executed.
        QCOMPARE(buttons()->items(), before);
        qDeleteAll(emitted);
    }

    void rowChangesBypassTheHistory()
    {
        const int count = buttons()->rowCount();
        CTableView view;
        view.setModel(table);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.selectionModel()->select(table->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view.deleteSelectedRows();
        QCOMPARE(buttons()->rowCount(), count - 1);
        // Nothing reaches the undo stack; the change is counted in outsideChanges instead.
        QCOMPARE(editor->stack.count(), 0);
        QCOMPARE(editor->outsideChanges, 1);
        // By Qt's convention the target is counted before the row is taken out: row 0 moved to 3
        // lands between the old rows 2 and 3.
        QVERIFY(table->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
        QCOMPARE(editor->outsideChanges, 2);
        QMimeData *drag = table->mimeData({table->index(0, 0)});
        // The drop only inserts. In a real drag the view removes the source row afterwards, so
        // here the count rises from count - 1 back to count.
        QVERIFY(table->dropMimeData(drag, Qt::MoveAction, 2, 0, QModelIndex()));
        delete drag;
        QCOMPARE(buttons()->rowCount(), count);
        QCOMPARE(editor->outsideChanges, 3);
        // The last valid row is count - 1, and a cell cannot be a parent. Refused calls must not
        // be counted as changes either.
        QVERIFY(!table->removeRows(count, 1));
        QVERIFY(!table->removeRows(0, 1, table->index(0, 0)));
        QCOMPARE(editor->outsideChanges, 3);
    }

    void sourceSwapsAndLoss()
    {
        QSignalSpy resets(table, &QAbstractItemModel::modelReset);
        // Setting the source it already has must not reset the table, as a reset would cost the
        // views their selection; a different source gives exactly one.
        table->setModel(buttons());
        QCOMPARE(resets.count(), 0);
        auto *other = new CToolBarModel;
        table->setModel(other);
        QCOMPARE(resets.count(), 1);
        // The table outlives its source here and has to answer as an empty model from then on.
        delete other;
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 0);
        QVERIFY(!table->index(0, 0).isValid());
        QVERIFY(table->mimeTypes().isEmpty());
        QVERIFY(!table->removeRows(0, 1));
    }
};

QUILLON_TEST_MAIN(TestToolBarModelEditor)
#include "tst_toolbarmodeleditor.moc"
