/*
 * Runs one live CEditor through the ways of starting a save while the target folder is locked,
 * then unlocks it and saves again. Message boxes and file choosers are answered by handlers that
 * read m_answer and m_chosenFile at the moment they are called and log box texts in m_boxes, so a
 * test sets these fields before it triggers anything. Saves finish after the call that starts
 * them, hence the timed waits and waitIdle() between steps. The editor is shared by the tests, so
 * each begins by replacing the project.
 */
#include "testmain.h"
#include "testcontroller.h"
#include "lockedfolder.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "seams/cfiledialogseam.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "seams/cmodalseam.h"
#include "io/cproject.h"
#include "project/cprojectfiles.h"
#include "project/csaveworker.h"
#include "project/crecentfiles.h"
#include "model/cbasepropertycommand.h"
#include "ui_ceditor.h"

#include <QCloseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

// Every road that writes the project, in the real main window, into a folder
// that cannot be written: nothing claims the work is saved. The project keeps
// its name and its modified mark, the recent files stay as they were, and
// closing still asks.
class TestFailedSaves : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditor *m_editor = nullptr;
    // One entry per box shown, as "text|informativeText". Cleared right before the step whose
    // boxes are to be counted.
    QStringList m_boxes;
    // Given to whatever box comes next, so a stale value would steer a later step.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    QString m_chosenFile;

    CCacheController *cache() const { return CContentController::instance()->cacheController(); }
    CMagazine *magazine() const { return CProject::instance()->magazine(); }

    // On timeout the macro records the failure and returns from this helper only; the calling test
    // still runs its next line.
    void waitIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(cache()->currentOperation() == CCacheController::Idle && !m_editor->isBusy()
                                     && !m_editor->isResetInProgress(),
                                 10000);
    }

    // Edits through execCommand() as the editor's own commands do, which is what leaves the
    // project modified for the checks that follow.
    void retitleFirstPage(const QString &title)
    {
        auto *command = new CBasePropertyCommand(magazine(), QStringList{QStringLiteral("0")});
        command->setProperty(magazine()->childAt(0)->propertyIndex(QStringLiteral("title")), title);
        m_editor->execCommand(command);
    }

    // Whether closing the window asks about the changes; the answer Cancel
    // keeps it open.
    bool closingAsks()
    {
        // Starts a fresh count so that exactly one box can be demanded. m_answer is left at
        // Cancel, so the caller has to set it again before the next save.
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        QCloseEvent close;
        QCoreApplication::sendEvent(m_editor, &close);
        return !close.isAccepted() && m_boxes.size() == 1 && m_boxes.first().contains(QLatin1String("save the changes"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        // Clearing comes first, since it would wipe the two flags written after it.
        QSettings().clear();
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text + QLatin1Char('|') + box.informativeText;
            return m_answer;
        });
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) { return QStringList{m_chosenFile}; });
        // Built once both handlers are in place, so that a box or chooser raised from here on is
        // answered by the test and does not block.
        m_editor = new CEditor;
    }

    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        CFileDialogSeam::setHandler({});
        delete m_editor;
        TestController::stop();
    }

    void failedSaveClaimsNothing_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("named"); // saved once under a name before the folder locks
        QTest::addColumn<QString>("said");

        const QString notSaved = QStringLiteral("not saved");
        // Six roads in two states give twelve rows; the autosave row below, which exists only for
        // a named project, makes thirteen.
        for (bool named : {false, true}) {
            const char *state = named ? "named" : "untitled";
            QTest::addRow("save as, %s", state) << "save as" << named << notSaved;
            QTest::addRow("save, %s", state) << "save" << named << notSaved;
            QTest::addRow("save before closing, %s", state) << "close" << named << notSaved;
            QTest::addRow("save before a new project, %s", state) << "new" << named << notSaved;
            QTest::addRow("save before opening, %s", state) << "open" << named << notSaved;
            QTest::addRow("save before an export, %s", state) << "export" << named << notSaved;
        }
        QTest::addRow("autosave") << "autosave" << true << QStringLiteral("not being saved automatically");
    }

    void failedSaveClaimsNothing()
    {
        QFETCH(QString, road);
        QFETCH(bool, named);
        QFETCH(QString, said);

        // Another project, to open.
        const QString other = m_dir.filePath(QStringLiteral("other.qlp"));
        // Made by whichever row runs first and kept in m_dir for the rest, so a single row can
        // also be run alone.
        if (!QFile::exists(other)) {
            m_editor->projectFiles()->replaceByNewProject();
            waitIdle();
            retitleFirstPage(QStringLiteral("Other"));
            m_chosenFile = other;
            QVERIFY(m_editor->saveAsMagazine());
            // A true result from saveAsMagazine() only means the save has begun; the modified mark
            // goes when it is done.
            QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isProjectModified(), 10000);
            waitIdle();
        }

        // The author's work: untitled, or saved once into the folder that
        // then locks.
        const QString shows = m_dir.filePath(QStringLiteral("shows"));
        // An untitled row ends by saving chosen.qlp here, which would break the next row's check
        // that no such file exists.
        QDir(shows).removeRecursively();
        QVERIFY(QDir().mkpath(shows));
        m_answer = QMessageBox::Discard;
        m_editor->projectFiles()->replaceByNewProject();
        waitIdle();
        if (named) {
            retitleFirstPage(QStringLiteral("Saved work"));
            m_chosenFile = shows + QStringLiteral("/work.qlp");
            QVERIFY(m_editor->saveAsMagazine());
            QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isProjectModified(), 10000);
            waitIdle();
        }
        retitleFirstPage(QStringLiteral("Unsaved work"));

        const QString name = m_editor->fileName();
        const QString title = m_editor->windowTitle();
        const QStringList recent = CRecentFiles::files();
        QVERIFY(m_editor->isWindowModified());
        // Locked only after the named project has had its good save. Autosave is tested against
        // the cache folder, the other roads against the folder of the project.
        LockedFolder locked(road == QLatin1String("autosave") ? CAppPaths::cachePath() : shows);
        QVERIFY2(locked.isLocked(), qPrintable(locked.why()));
        m_chosenFile = shows + QStringLiteral("/chosen.qlp");
        // The spies start after the preparing saves, so a count of 0 speaks for the failed attempt
        // alone.
        QSignalSpy saved(m_editor->projectFiles(), &CProjectFiles::projectSaved);
        QSignalSpy bundle(m_editor->projectFiles(), &CProjectFiles::standaloneRequested);
        QSignalSpy closing(m_editor->projectFiles(), &CProjectFiles::closeRequested);
        m_boxes.clear();
        // Answers both the question asked before closing, opening and the like, and the box that
        // reports the failure.
        m_answer = QMessageBox::Save;

        if (road == QLatin1String("save as")) {
            m_editor->form()->actionSaveAs->trigger();
        } else if (road == QLatin1String("save")) {
            m_editor->form()->actionSave->trigger();
        } else if (road == QLatin1String("close")) {
            QCloseEvent close;
            QCoreApplication::sendEvent(m_editor, &close);
            QVERIFY(!close.isAccepted());
        } else if (road == QLatin1String("new")) {
            m_editor->newMagazine();
        } else if (road == QLatin1String("open")) {
            m_editor->openMagazine(other);
        } else if (road == QLatin1String("export")) {
            m_editor->form()->actionExport_to_windows->trigger();
        } else {
            // Nothing is triggered here: one more edit is made and the autosave has to report by
            // itself. The title keeps the "Unsaved work" start that is checked below.
            retitleFirstPage(QStringLiteral("Unsaved work, again"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_boxes.filter(said).isEmpty(), 10000);
        waitIdle();
        // Counted after the editor is idle again, so that a failure reported twice is caught as
        // well.
        QVERIFY2(m_boxes.filter(said).size() == 1, qPrintable(m_boxes.join(QLatin1Char('\n'))));

        QCOMPARE(m_editor->fileName(), name);
        QCOMPARE(m_editor->windowTitle(), title);
        QVERIFY(m_editor->isWindowModified());
        QVERIFY(m_editor->isProjectModified());
        QCOMPARE(CRecentFiles::files(), recent);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(bundle.count(), 0);
        QCOMPARE(closing.count(), 0);
        QVERIFY(magazine()->childAt(0)->title().startsWith(QLatin1String("Unsaved work")));
        // No file may be left under the chosen name, not even a partial one.
        QVERIFY(!QFile::exists(m_chosenFile));
        QVERIFY(closingAsks());

        // Once the folder can be written again, Save keeps the work.
        locked.unlock();
        // Replaces the Cancel that closingAsks() left behind.
        m_answer = QMessageBox::Ok;
        m_boxes.clear();
        QVERIFY(m_editor->saveMagazine());
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isProjectModified(), 10000);
        waitIdle();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('\n'))));
        // A named project goes back to shows/work.qlp without a new name; an untitled one takes
        // shows/chosen.qlp from the chooser.
        const QString kept = named ? name : m_chosenFile;
        QCOMPARE(m_editor->fileName(), kept);
        QVERIFY(QFile::exists(kept));
        // value(0) gives an empty string for an empty list, so the comparison fails where first()
        // would be invalid.
        QCOMPARE(CRecentFiles::files().value(0), kept);
        QVERIFY(!m_editor->isWindowModified());
    }

    // A save whose model snapshot is still being made, between the GUI
    // thread's events, is under way: the editor is busy from the request
    // until the package is on disk, and only then is the work saved.
    void saveIsBusyWhileItsSnapshotIsTaken()
    {
        m_answer = QMessageBox::Discard;
        m_editor->projectFiles()->replaceByNewProject();
        waitIdle();
        retitleFirstPage(QStringLiteral("Sliced"));
        CPage *page = magazine()->pageAt(0);
        for (int i = 0; i < 200; ++i)
            new CBlock(page, CBlock::Text);
        // With 200 blocks to copy and a budget of 0, the snapshot cannot finish inside
        // saveAsMagazine(), which the pending check relies on.
        m_editor->saveWorker()->setSliceBudget(0);
        m_chosenFile = m_dir.filePath(QStringLiteral("sliced.qlp"));
        QFile::remove(m_chosenFile);
        QSignalSpy saved(m_editor->projectFiles(), &CProjectFiles::projectSaved);
        m_boxes.clear();
        QVERIFY(m_editor->saveAsMagazine());
        // No events are processed between the request and these checks, so they see the state
        // right after it.
        QVERIFY(m_editor->saveWorker()->isSnapshotPending());
        QVERIFY(m_editor->isBusy());
        QVERIFY(m_editor->isProjectModified());
        QVERIFY(!QFile::exists(m_chosenFile));
        QVERIFY(saved.wait(10000));
        QVERIFY(QFile::exists(m_chosenFile));
        waitIdle();
        // The worker belongs to the shared editor, so the zero budget must not stay for later
        // saves.
        m_editor->saveWorker()->setSliceBudget(4 * 1000 * 1000);
        QVERIFY(!m_editor->isProjectModified());
        QCOMPARE(m_editor->fileName(), m_chosenFile);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('\n'))));
    }
};

QUILLON_TEST_MAIN(TestFailedSaves)
#include "tst_failedsaves.moc"
