/*
 * Drives a single CEditor through creating, saving, closing and reopening project packages in a
 * temporary folder, checking file name, title, undo state and message boxes along the way. The two
 * seam handlers play the user: they record what was asked and answer from m_answer and
 * m_chosenFile, which a test sets before it acts. Saving and loading go on after the call returns,
 * so waitIdle() stands between such an action and its checks. The slots share the editor and the
 * files on disk, and Qt Test runs them in the order declared, so moving one can break those after
 * it.
 */
#include "testmain.h"

#include "capppaths.h"
#include "model/cbasepropertycommand.h"
#include "ccachecontroller.h"
#include "ccontentcontroller.h"
#include "ceditor.h"
#include "cfiledialogseam.h"
#include "cmagazine.h"
#include "cmodalseam.h"
#include "cpage.h"
#include "cproject.h"
#include "csaveworker.h"
#include "cvariables.h"

#include <QCloseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

// A user's road through new, edit, save, close and reopen, with every
// dialog answered through the seams.
class TestProjectFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditor *m_editor = nullptr;
    // Texts of the boxes shown since a test last cleared the list. The handler only appends, so a
    // test that counts boxes has to clear it first.
    QStringList m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    QString m_chosenFile;
    int m_dialogs = 0;

    CCacheController *cache() const { return CContentController::m_instance->cacheController(); }

    // Runs the event loop until the cache controller and the editor are both at rest. On a timeout
    // the macro records the failure and returns from this helper only, so the calling test still
    // runs on.
    void waitIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(cache()->currentOperation() == CCacheController::Idle && !m_editor->isBusy(),
                                 10000);
        // A little more event processing, so that work queued around the change to idle is
        // delivered before the caller looks.
        QTest::qWait(20);
    }

    // Goes through an undo command rather than setting the title on the page, because the tests
    // need the undo stack to become unclean. Path "0" is the magazine's first child and property 1
    // its title.
    void retitleFirstPage(const QString &title)
    {
        auto *command = new CBasePropertyCommand(QStringList{QStringLiteral("0")});
        command->setProperty(1, title);
        m_editor->execCommand(command);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the controller is prepared, so that the session works in a folder of its own
        // and finds nothing left from another run.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(CContentController::init(CContentController::Editing, qApp, nullptr), 0);
        // The lambda reads m_answer when a box appears, not when it is installed, so a test
        // changes the answer by assigning the field.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text;
            return m_answer;
        });
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) {
            ++m_dialogs;
            return m_chosenFile;
        });
        m_editor = new CEditor;
    }

    void cleanupTestCase()
    {
        // Both handlers capture this, so they are taken out before the teardown. The editor then
        // goes before the controller it works with is shut down.
        CModalSeam::setHandler({});
        CFileDialogSeam::setHandler({});
        delete m_editor;
        CContentController::m_instance->shutdown();
    }

    void newProjectOnACleanFolder()
    {
        QVERIFY(!CCacheController::isDirty());
        QVERIFY(!m_editor->tryToRestoreSession());
        QCOMPARE(CProject::instance()->magazine()->pagesCount(), 1);
        QCOMPARE(CProject::instance()->magazine()->childAt(0)->title(), QStringLiteral("The New Page"));
        // windowTitle() returns Qt's [*] placeholder as it was set; whether the mark is shown is
        // asked separately through isWindowModified().
        QVERIFY(m_editor->windowTitle().startsWith(QString::fromUtf8("Untitled project[*] \u2013 ")));
        QVERIFY(m_editor->isWindowModified()); // untitled always shows the mark
        QVERIFY(m_boxes.isEmpty());
    }

    void saveAsAppendsTheExtension()
    {
        retitleFirstPage(QStringLiteral("Cover"));
        QVERIFY(!m_editor->undoStack()->isClean());
        m_chosenFile = m_dir.filePath(QStringLiteral("show"));
        // Counted from zero to show that a plain save of an untitled project asks for a name
        // exactly once.
        m_dialogs = 0;
        QVERIFY(m_editor->saveMagazine());
        QCOMPARE(m_dialogs, 1);
        waitIdle();
        const QString package = m_chosenFile + QStringLiteral(".qlp");
        QCOMPARE(m_editor->fileName(), package);
        QVERIFY(QFile::exists(package));
        QVERIFY(m_editor->undoStack()->isClean());
        QVERIFY(m_editor->windowTitle().startsWith(package + QStringLiteral("[*]")));
        QVERIFY(!m_editor->isWindowModified());
    }

    void saveOfACleanProjectWritesNothing()
    {
        const QString package = m_editor->fileName();
        const QDateTime before = QFileInfo(package).lastModified();
        // A format that differs from the running version, so that the last check can tell an
        // update from a value left alone: the clean save refreshes savedFormat although the file
        // stays untouched.
        CProject::instance()->magazine()->setSavedFormat(QStringLiteral("0.1"));
        QVERIFY(m_editor->saveMagazine());
        // Checked without waitIdle() on purpose: the controller must not have started anything,
        // and waiting would hide an operation that ran and finished.
        QCOMPARE(cache()->currentOperation(), CCacheController::Idle);
        QCOMPARE(QFileInfo(package).lastModified(), before);
        QCOMPARE(CProject::instance()->magazine()->savedFormat(), QCoreApplication::applicationVersion());
    }

    void capitalExtensionIsKept()
    {
        retitleFirstPage(QStringLiteral("Cover 2"));
        // The extension is recognised whatever its case; otherwise the name would end up as
        // SHOW2.QLP.qlp.
        m_chosenFile = m_dir.filePath(QStringLiteral("SHOW2.QLP"));
        QVERIFY(m_editor->saveAsMagazine());
        waitIdle();
        QCOMPARE(m_editor->fileName(), m_chosenFile);
        QVERIFY(QFile::exists(m_chosenFile));
    }

    void cancelledSaveAsChangesNothing()
    {
        const QString before = m_editor->fileName();
        m_chosenFile.clear();
        QVERIFY(!m_editor->saveAsMagazine());
        QCOMPARE(m_editor->fileName(), before);
    }

    void failedSaveKeepsTheProjectModified()
    {
        retitleFirstPage(QStringLiteral("Cover 3"));
        // The folder does not exist, so the package can't be written there.
        m_chosenFile = m_dir.filePath(QStringLiteral("no-such-folder/show.qlp"));
        m_boxes.clear();
        m_answer = QMessageBox::Ok;
        // True here only means that the save was started. The failure arrives later as a message
        // box, which is why the box is awaited before the state is checked.
        QVERIFY(m_editor->saveAsMagazine());
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, 10000);
        waitIdle();
        QVERIFY(m_boxes.first().contains(QLatin1String("not saved")));
        QVERIFY(!m_editor->undoStack()->isClean());
        QVERIFY(m_editor->isWindowModified());
    }

    // The first half needs the unsaved change that the failed save before it left behind; with a
    // clean project there would be no question to cancel.
    void closePrompt()
    {
        // Cancel keeps the window and the changes.
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        QCloseEvent cancel;
        QCoreApplication::sendEvent(m_editor, &cancel);
        QVERIFY(!cancel.isAccepted());
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("save the changes")));

        // An untitled project, Yes, then a cancelled name dialog: a
        // cancelled close, not a close without saving.
        m_answer = QMessageBox::Save;
        m_chosenFile.clear();
        m_editor->newMagazine();
        waitIdle();
        QVERIFY(m_editor->fileName().isEmpty());
        retitleFirstPage(QStringLiteral("unsaved"));
        m_dialogs = 0;
        QCloseEvent close;
        QCoreApplication::sendEvent(m_editor, &close);
        QVERIFY(!close.isAccepted());
        QCOMPARE(m_dialogs, 1);
        QVERIFY(!m_editor->undoStack()->isClean());
    }

    // Reads the package written by capitalExtensionIsKept(), hence "Cover 2": the later title
    // "Cover 3" went only into the failed save. The closing test also leaves an unclean undo
    // stack, so the empty box list shows that openMagazine() itself doesn't ask about unsaved
    // changes.
    void reopenFindsTheSameProject()
    {
        const QString package = m_dir.filePath(QStringLiteral("SHOW2.QLP"));
        m_boxes.clear();
        m_answer = QMessageBox::Ok;
        m_editor->openMagazine(package);
        waitIdle();
        QCOMPARE(m_editor->fileName(), package);
        QCOMPARE(CProject::instance()->magazine()->childAt(0)->title(), QStringLiteral("Cover 2"));
        QVERIFY(m_editor->undoStack()->isClean());
        QVERIFY(m_boxes.isEmpty());
    }

    void failedOpenSaysWhatAndLeavesUntitled()
    {
        const QString bad = m_dir.filePath(QStringLiteral("broken.qlp"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a zip at all");
        file.close();
        m_boxes.clear();
        m_editor->openMagazine(bad);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, 10000);
        waitIdle();
        // A file that is no archive at all must not be reported as one made by a newer version.
        QVERIFY(!m_boxes.first().contains(QLatin1String("newer version")));
        QVERIFY(m_editor->fileName().isEmpty());
        QCOMPARE(CProject::instance()->magazine()->pagesCount(), 1);
    }

    void versionsCompareByGroups_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "1.0.0" << "1.0.0" << 0;
        // A missing group counts as zero, so "1.0" equals "1.0.0".
        QTest::newRow("missing group") << "1.0" << "1.0.0" << 0;
        QTest::newRow("2.2 after 2.1.10") << "2.2" << "2.1.10" << 1;
        // Groups compare as numbers: 3 is less than 10, though as text "2.1.3" would sort after
        // "2.1.10".
        QTest::newRow("2.1.3 before 2.1.10") << "2.1.3" << "2.1.10" << -1;
        QTest::newRow("empty before any") << "" << "0.1" << -1;
        QTest::newRow("newer major") << "10.0" << "9.9.9" << 1;
    }

    void versionsCompareByGroups()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CEditor::compareVersions(a, b), order);
        // Swapping the arguments must flip the sign, so each row covers both directions: the row
        // giving -1 has to give 1 here, and 0 stays 0.
        QCOMPARE(CEditor::compareVersions(b, a), -order);
    }
};

QUILLON_TEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
