/*
 * Takes the real main window through one story, from a new magazine to a refused close. Two items
 * are added to a gallery through the window's own map editor and land on its undo stack, which is
 * then marked clean. A second map editor drags one row, which leaves the undo stack where it was
 * but must still mark the project as modified. The close event then has to bring up the save
 * question, which the handler set in initTestCase() answers with Cancel.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "model/cbasepath.h"
#include "model/cblock.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "controls/cmapmodeleditor.h"
#include "model/cpage.h"
#include "io/cproject.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>

// The item tables in the real main window: the page view's item editor
// pushes on the window's history, and a row dragged in an item table leaves
// the project modified, so closing asks to save.
class TestWindowTables : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditor *m_editor = nullptr;
    QStringList m_boxes;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QSettings().setValue(QStringLiteral("firstRun"), true);
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        // Stands in for the user at each message box: the text is kept for the test to read, and
        // Cancel is what keeps the window open at the end.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text;
            return QMessageBox::Cancel;
        });
        m_editor = new CEditor;
    }

    void cleanupTestCase()
    {
        // The handler writes into this object, so it is taken off before the window goes.
        CModalSeam::setHandler({});
        delete m_editor;
        TestController::stop();
    }

    void itemEditsRunOnTheWindowsHistory()
    {
        m_editor->newMagazine();
        // The macro runs the event loop while it polls, for at most ten seconds. The page is
        // fetched only after the reset is over.
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
        auto *page = static_cast<CPage *>(CProject::instance()->magazine()->childAt(0));
        QVERIFY(page);
        auto *gallery = new CBlock(page, CBlock::Gallery);
        const QString path = CBasePath::ofBase(gallery).toString();

        auto *byPath = qobject_cast<CMapModelEditor *>(m_editor->property("mapModelEditor").value<QObject *>());
        QVERIFY(byPath);
        QCOMPARE(byPath->rowCount(), 0);
        // Drops what came before, so the count of 2 below belongs to the two added texts alone.
        m_editor->undoStack()->clear();
        // The method is found by name and argument types at run time. A mismatch would not fail to
        // compile but would show in the counts below.
        QMetaObject::invokeMethod(byPath, "addText", Q_ARG(QString, path), Q_ARG(double, 0.5), Q_ARG(double, 0.5),
                                  Q_ARG(QString, QStringLiteral("Information")));
        QMetaObject::invokeMethod(byPath, "addText", Q_ARG(QString, path), Q_ARG(double, 0.2), Q_ARG(double, 0.2),
                                  Q_ARG(QString, QStringLiteral("Second")));
        QCOMPARE(m_editor->undoStack()->count(), 2);
        QCOMPARE(gallery->mapModel()->rowCount(), 2);

        // As if saved: nothing to ask on close.
        m_editor->undoStack()->setClean();
        QVERIFY(!m_editor->isProjectModified());

        // The inspector's table drags the second item above the first.
        CMapModelEditor table(m_editor);
        // This editor is a second one on the same model, set up with the block's path and its map
        // model.
        table.setPath(path);
        table.setMapModel(gallery->mapModel());
        QMimeData *drag = table.mimeData({table.index(1, 0)});
        table.dropMimeData(drag, Qt::MoveAction, 0, 0, QModelIndex());
        delete drag;
        QCOMPARE(gallery->mapModel()->items().first().text, QStringLiteral("Second"));
        // The index is still 2, the position marked clean, so the undo stack alone would report
        // nothing to save. The modified state must come from the drag itself.
        QCOMPARE(m_editor->undoStack()->index(), 2);
        QVERIFY(m_editor->isProjectModified());
        QVERIFY(m_editor->isWindowModified());

        // Boxes shown earlier would spoil the count of one.
        m_boxes.clear();
        QCloseEvent close;
        // sendEvent() returns after the window has handled the event, so the answer can be read at
        // once.
        QCoreApplication::sendEvent(m_editor, &close);
        QVERIFY(!close.isAccepted());
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("save the changes")));
    }
};

QUILLON_TEST_MAIN(TestWindowTables)
#include "tst_windowtables.moc"
