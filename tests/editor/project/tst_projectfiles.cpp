/*
 * Drives CProjectFiles through new, save, open, close and export on packages in a temporary
 * folder. Message boxes are answered from m_answer and file dialogs from m_chosenFile, so a test
 * sets both before the call that may ask. Saving and opening go on after the call returns, so
 * results are checked after waitIdle() or a wait for a signal or box. The tests share one project,
 * file name and history and run in the order of declaration: several start from the state or the
 * package that an earlier one left, so moving or removing one can break those after it.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "editor/fakeeditor.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "seams/cfiledialogseam.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "project/cprojectfiles.h"
#include "project/cselection.h"
#include "cvariables.h"
#include "model/cbasepropertycommand.h"
#include "model/ceditorcontentmodel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

// The project files on their own: a user's road through new, edit, save,
// close and reopen, and the question before unsaved changes are replaced,
// with every dialog answered through the seams.
class TestProjectFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Commands reach the content model through the editor interface.
    FakeEditor *m_editorInterface = nullptr;
    // Its clean state tells whether commands have changed the project since the last save; edits
    // made without a command are counted separately.
    QUndoStack *m_stack = nullptr;
    CEditorContentModel *m_model = nullptr;
    CSelection *m_selection = nullptr;
    QWidget *m_window = nullptr;
    CProjectFiles *m_files = nullptr;
    // The texts of the boxes in order of appearance. It is not emptied by itself, so a test clears
    // it before counting.
    QStringList m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    // What the file dialog returns; empty means that the user cancelled it.
    QString m_chosenFile;
    int m_dialogs = 0;

    CCacheController *cache() const { return CContentController::instance()->cacheController(); }
    CMagazine *magazine() const { return CProject::instance()->magazine(); }
    // Gives an empty title when there are no pages, so a comparison fails instead of reaching for
    // a missing child.
    QString firstTitle() const { return magazine()->pagesCount() ? magazine()->childAt(0)->title() : QString(); }

    // Needs three things at once: no cache operation, no reset in progress and no page change. The
    // event loop runs while it waits, which lets the pending work finish. After ten seconds the
    // failure is recorded, but only this helper returns.
    void waitIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(cache()->currentOperation() == CCacheController::Idle
                                     && !m_files->isResetInProgress()
                                     && !CContentController::instance()->isPageChanging(),
                                 10000);
    }

    // The project must have a page. Pushing runs the command at once, so the title has changed and
    // the stack is no longer clean when this returns.
    void retitleFirstPage(const QString &title)
    {
        auto *command = new CBasePropertyCommand(magazine(), QStringList{QStringLiteral("0")});
        command->setProperty(magazine()->childAt(0)->propertyIndex(QStringLiteral("title")), title);
        m_stack->push(command);
    }

    // A saved package with one page of that title.
    QString makePackage(const QString &name, const QString &title)
    {
        // Discard lets the new project replace unsaved changes without a save. The answer and the
        // chosen file stay set afterwards, so callers set their own before going on.
        m_answer = QMessageBox::Discard;
        m_files->newMagazine();
        waitIdle();
        retitleFirstPage(title);
        m_chosenFile = m_dir.filePath(name);
        // False means that no save was started; the empty name tells the caller so.
        if (!m_files->saveAsMagazine())
            return QString();
        waitIdle();
        return m_files->fileName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the controllers start, so that the working cache lies in the temporary folder
        // and not in the user's own.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text;
            return m_answer;
        });
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) {
            ++m_dialogs;
            // An empty list is how the seam reports a cancelled dialog.
            return m_chosenFile.isEmpty() ? QStringList() : QStringList{m_chosenFile};
        });
        m_stack = new QUndoStack;
        m_model = new CEditorContentModel(CProject::instance());
        m_editorInterface = new FakeEditor;
        // Commands find the content model through this interface, so it needs the model before the
        // first push.
        m_editorInterface->setModel(m_model);
        m_selection = new CSelection(m_model, magazine());
        m_window = new QWidget;
        m_files = new CProjectFiles(CProject::instance(), m_stack, m_model, m_selection, m_window);
        m_files->setContentController(CContentController::instance());
        connect(m_model, &QAbstractItemModel::modelReset, m_files, &CProjectFiles::whenProjectReset);
    }

    // The handlers capture this object and go first. Then the user of the stack, selection and
    // window is deleted before they are, and the commands are dropped while the editor interface
    // and the model still stand.
    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        CFileDialogSeam::setHandler({});
        delete m_files;
        delete m_window;
        delete m_selection;
        m_stack->clear();
        delete m_stack;
        delete m_editorInterface;
        delete m_model;
        TestController::stop();
    }

    // Must run first: the working folder is still unused, so there is no session to restore, and a
    // new project with one page is made without a question.
    void newProjectOnACleanFolder()
    {
        QVERIFY(!CCacheController::isDirty());
        QVERIFY(!m_files->tryToRestoreSession());
        QCOMPARE(magazine()->pagesCount(), 1);
        QCOMPARE(firstTitle(), QStringLiteral("The New Page"));
        QVERIFY(m_window->windowTitle().startsWith(QString::fromUtf8("Untitled project[*] \u2013 ")));
        QVERIFY(m_window->isWindowModified()); // untitled always shows the mark
        // The mark in the title and the modified state differ here: an untitled project shows the
        // mark even with nothing to save.
        QVERIFY(!m_files->isProjectModified());
        QVERIFY(m_boxes.isEmpty());
    }

    void saveAsAppendsTheExtension()
    {
        retitleFirstPage(QStringLiteral("Cover"));
        QVERIFY(m_files->isProjectModified());
        // Typed without an extension: "show" has to end up as "show.qlp".
        m_chosenFile = m_dir.filePath(QStringLiteral("show"));
        m_dialogs = 0;
        // The project has no name yet, so a plain save goes through the name dialog, once.
        QVERIFY(m_files->saveMagazine());
        QCOMPARE(m_dialogs, 1);
        waitIdle();
        const QString package = m_chosenFile + QStringLiteral(".qlp");
        QCOMPARE(m_files->fileName(), package);
        QVERIFY(QFile::exists(package));
        // Holds only after waitIdle(), once the package has been written.
        QVERIFY(m_stack->isClean());
        QVERIFY(m_window->windowTitle().startsWith(package + QStringLiteral("[*]")));
        QVERIFY(!m_window->isWindowModified());
    }

    void saveOfACleanProjectWritesNothing()
    {
        const QString package = m_files->fileName();
        const QDateTime before = QFileInfo(package).lastModified();
        // A different value is planted so that the last check shows saveMagazine() setting the
        // format even when it writes no package.
        magazine()->setSavedFormat(QStringLiteral("0.1"));
        QVERIFY(m_files->saveMagazine());
        // Checked without waiting: an operation started by the save would still show here.
        QCOMPARE(cache()->currentOperation(), CCacheController::Idle);
        QCOMPARE(QFileInfo(package).lastModified(), before);
        QCOMPARE(magazine()->savedFormat(), QCoreApplication::applicationVersion());
    }

    void editsOutsideTheHistoryCount()
    {
        QVERIFY(!m_files->isProjectModified());
        // No command is pushed, so the stack alone cannot tell of this change. It counts as
        // modified until a save succeeds.
        m_files->markModifiedOutsideHistory();
        QVERIFY(m_files->isProjectModified());
        QVERIFY(m_window->isWindowModified());
        QVERIFY(m_files->saveMagazine());
        waitIdle();
        QVERIFY(!m_files->isProjectModified());
    }

    void capitalExtensionIsKept()
    {
        retitleFirstPage(QStringLiteral("Cover 2"));
        // The extension is recognised in capitals, so no second one is added. The package, with
        // the title "Cover 2", is opened again by reopenFindsTheSameProject.
        m_chosenFile = m_dir.filePath(QStringLiteral("SHOW2.QLP"));
        QVERIFY(m_files->saveAsMagazine());
        waitIdle();
        QCOMPARE(m_files->fileName(), m_chosenFile);
        QVERIFY(QFile::exists(m_chosenFile));
    }

    void cancelledSaveAsChangesNothing()
    {
        const QString before = m_files->fileName();
        m_chosenFile.clear();
        QVERIFY(!m_files->saveAsMagazine());
        QCOMPARE(m_files->fileName(), before);
    }

    void failedSaveKeepsTheProjectModified()
    {
        retitleFirstPage(QStringLiteral("Cover 3"));
        m_chosenFile = m_dir.filePath(QStringLiteral("no-such-folder/show.qlp"));
        m_boxes.clear();
        m_answer = QMessageBox::Ok;
        // True means only that the save was started. The folder does not exist, so the failure
        // comes later, as a box.
        QVERIFY(m_files->saveAsMagazine());
        // Waits for the box before waiting for idle, since the box is the sign that the write was
        // tried.
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, 10000);
        waitIdle();
        QVERIFY(m_boxes.first().contains(QLatin1String("not saved")));
        // The unsaved title stays behind, and closeQuestion needs it: without changes there would
        // be nothing to ask.
        QVERIFY(m_files->isProjectModified());
        QVERIFY(m_window->isWindowModified());
    }

    void closeQuestion()
    {
        // Cancel keeps the window and the changes.
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        QVERIFY(!m_files->mayClose());
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("save the changes")));
        // No gives them up.
        m_answer = QMessageBox::Discard;
        // The changes are given up only for the closing itself; the project stays loaded, so
        // newMagazine() below asks again and gets the same answer.
        QVERIFY(m_files->mayClose());

        // An untitled project, Yes, then a cancelled name dialog: a
        // cancelled close, not a close without saving.
        m_files->newMagazine();
        waitIdle();
        QVERIFY(m_files->fileName().isEmpty());
        retitleFirstPage(QStringLiteral("unsaved"));
        m_answer = QMessageBox::Save;
        m_chosenFile.clear();
        m_dialogs = 0;
        QSignalSpy closing(m_files, &CProjectFiles::closeRequested);
        QVERIFY(!m_files->mayClose());
        QCOMPARE(m_dialogs, 1);
        QVERIFY(m_files->isProjectModified());
        // No follow-up may remain, or the next ordinary save would close the window.
        QCOMPARE(m_files->saveFollowUp(), int(CProjectFiles::NoSaveFollowUp));

        // Yes with a name: the window closes once the package is written.
        m_chosenFile = m_dir.filePath(QStringLiteral("closing.qlp"));
        // Still false, although the answer is Yes with a name: the window has to wait until the
        // package is written, and closeRequested then says so.
        QVERIFY(!m_files->mayClose());
        // Waits for an emission from the event loop, so the signal must come after mayClose() has
        // returned.
        QVERIFY(closing.wait(10000));
        QVERIFY(QFile::exists(m_chosenFile));
        QVERIFY(!m_files->isProjectModified());
    }

    // New and Open replace the project only once its changes are settled.
    void askFirstBeforeReplacing_data()
    {
        // Each of the five outcomes is tried for New and for Open, ten rows in all. Replaced
        // without saved happens only for No; a Yes whose name dialog is cancelled or whose save
        // fails leaves the project as it was.
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the name chosen when Yes asks for one
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("saved");

        for (bool open : {false, true}) {
            const char *road = open ? "open" : "new";
            QTest::addRow("%s, cancel", road) << open << int(QMessageBox::Cancel) << QString() << false << false;
            QTest::addRow("%s, no", road) << open << int(QMessageBox::Discard) << QString() << true << false;
            QTest::addRow("%s, yes", road) << open << int(QMessageBox::Save) << "kept.qlp" << true << true;
            QTest::addRow("%s, yes, name dialog cancelled", road)
                << open << int(QMessageBox::Save) << QString() << false << false;
            // The folder in this name does not exist, so the save starts but cannot be written.
            QTest::addRow("%s, yes, save fails", road)
                << open << int(QMessageBox::Save) << "no-such-folder/kept.qlp" << false << false;
        }
    }

    void askFirstBeforeReplacing()
    {
        QFETCH(bool, open);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, replaced);
        QFETCH(bool, saved);

        const QString other = makePackage(QStringLiteral("other.qlp"), QStringLiteral("Other"));
        QVERIFY(!other.isEmpty());
        m_answer = QMessageBox::Discard;
        m_files->newMagazine();
        waitIdle();
        retitleFirstPage(QStringLiteral("Unsaved work"));
        const QString kept = saveAs.isEmpty() ? QString() : m_dir.filePath(saveAs);
        // An earlier row may have written the same name; removed here, the file's existence later
        // speaks for this row alone.
        QFile::remove(kept);
        m_chosenFile = kept;
        // Set only now, because the preparation above needed Discard to get past the same
        // question.
        m_answer = QMessageBox::StandardButton(answer);
        m_boxes.clear();

        if (open)
            m_files->openMagazine(other);
        else
            m_files->newMagazine();
        waitIdle();
        // Using value(0) gives an empty text when no box came up, so the check fails with a
        // message instead of reading past the end.
        QVERIFY2(m_boxes.value(0).contains(QLatin1String("save the changes")), qPrintable(m_boxes.join('|')));
        if (replaced) {
            // For Open with Yes the order is question, name dialog, save to kept.qlp, then opening
            // other.qlp: the title becomes "Other", while the package keeps "Unsaved work".
            QCOMPARE(firstTitle(), open ? QStringLiteral("Other") : QStringLiteral("The New Page"));
            QVERIFY(!m_files->isProjectModified());
        } else {
            QCOMPARE(firstTitle(), QStringLiteral("Unsaved work"));
            QVERIFY(m_files->isProjectModified());
            // A follow-up left over from the refused replacement would be carried out by the next
            // successful save.
            QCOMPARE(m_files->saveFollowUp(), int(CProjectFiles::NoSaveFollowUp));
        }
        QCOMPARE(QFile::exists(kept), saved);
        if (saved) {
            // The package holds the work that was replaced.
            m_answer = QMessageBox::Discard;
            // Opened again because existence alone does not show whether the old or the new
            // project was written.
            m_files->openMagazine(kept);
            waitIdle();
            QCOMPARE(firstTitle(), QStringLiteral("Unsaved work"));
        }
    }

    void reopenFindsTheSameProject()
    {
        // Written by capitalExtensionIsKept. The later "Cover 3" never reached this file, so
        // "Cover 2" is expected.
        const QString package = m_dir.filePath(QStringLiteral("SHOW2.QLP"));
        m_boxes.clear();
        m_answer = QMessageBox::Discard;
        m_files->openMagazine(package);
        waitIdle();
        QCOMPARE(m_files->fileName(), package);
        QCOMPARE(firstTitle(), QStringLiteral("Cover 2"));
        QVERIFY(m_stack->isClean());
        QVERIFY(!m_files->isProjectModified());
    }

    // A package that does not read is said, and the project that was open
    // stays: its name, its pages and its history.
    void failedOpenSaysWhatAndKeepsTheProject()
    {
        const QString kept = m_files->fileName();
        QVERIFY(!kept.isEmpty());
        retitleFirstPage(QStringLiteral("still here"));
        // An unchanged count shows that the failed opening did not clear the history.
        const int steps = m_stack->count();
        const QString bad = m_dir.filePath(QStringLiteral("broken.qlp"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a zip at all");
        file.close();
        m_boxes.clear();
        m_answer = QMessageBox::Discard;
        m_files->openMagazine(bad);
        // Two boxes: the question about the unsaved title, answered with No, and then the failure.
        // That No must not cost the changes when nothing replaces them.
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 2, 10000);
        waitIdle();
        QVERIFY(m_boxes.first().contains(QLatin1String("save the changes")));
        QVERIFY(m_boxes.last().contains(QLatin1String("Unable to open")));
        QCOMPARE(m_files->fileName(), kept);
        QCOMPARE(firstTitle(), QStringLiteral("still here"));
        QCOMPARE(m_stack->count(), steps);
        QVERIFY(m_files->isProjectModified());
        QVERIFY(m_window->isWindowModified());
        // Undo has to work on the kept project too: it takes back "still here" and returns to the
        // title read from the package.
        m_stack->undo();
        QCOMPARE(firstTitle(), QStringLiteral("Cover 2"));
    }

    void versionsCompareByGroups_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "1.0.0" << "1.0.0" << 0;
        // A group that is absent counts as 0, so "1.0" equals "1.0.0".
        QTest::newRow("missing group") << "1.0" << "1.0.0" << 0;
        // The second group decides, 2 against 1; the 10 in the third is not looked at any more.
        QTest::newRow("2.2 after 2.1.10") << "2.2" << "2.1.10" << 1;
        // Groups compare as numbers, 3 below 10; compared as text, "3" would come after "10".
        QTest::newRow("2.1.3 before 2.1.10") << "2.1.3" << "2.1.10" << -1;
        QTest::newRow("empty before any") << "" << "0.1" << -1;
        QTest::newRow("newer major") << "10.0" << "9.9.9" << 1;
    }

    void versionsCompareByGroups()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CProjectFiles::compareVersions(a, b), order);
        // Swapping the arguments has to turn the sign, which covers both directions with one row;
        // for equal versions 0 stays 0.
        QCOMPARE(CProjectFiles::compareVersions(b, a), -order);
    }

    // The package for an export: rewritten when saved and named, through
    // Save as when untitled; only the desktop follow-ups ask for a bundle.
    // A new project and the files opened or named are announced.
    void exportRoadAndAnnouncements()
    {
        QSignalSpy standalone(m_files, &CProjectFiles::standaloneRequested);
        QSignalSpy recent(m_files, &CProjectFiles::recentFileUsed);
        QSignalSpy made(m_files, &CProjectFiles::newProjectMade);
        m_answer = QMessageBox::Discard;
        m_files->newMagazine();
        waitIdle();
        QCOMPARE(made.count(), 1);

        // Untitled, the name cancelled: nothing follows.
        retitleFirstPage(QStringLiteral("Export"));
        m_chosenFile.clear();
        m_dialogs = 0;
        m_files->exportMagazine(CProjectFiles::ExportWindowsFollowUp);
        QCOMPARE(m_dialogs, 1);
        // The cancelled export leaves nothing pending, so a later save does not lead to a bundle.
        QCOMPARE(m_files->saveFollowUp(), int(CProjectFiles::NoSaveFollowUp));

        // Untitled: Save as first, then the bundle. The name counts once
        // the package is written.
        m_chosenFile = m_dir.filePath(QStringLiteral("export.qlp"));
        m_files->exportMagazine(CProjectFiles::ExportMacFollowUp);
        // Read right after the call, while the package is still being written: the name is not
        // announced yet.
        QCOMPARE(recent.count(), 0);
        waitIdle();
        QCOMPARE(recent.count(), 1);
        QCOMPARE(recent.first().first().toString(), m_chosenFile);
        QCOMPARE(standalone.count(), 1);
        QVERIFY(!m_files->isProjectModified());

        // Clean and named: the package is written again, no dialog.
        QFile::remove(m_chosenFile);
        m_dialogs = 0;
        m_files->exportMagazine(CProjectFiles::ExportWindowsFollowUp);
        waitIdle();
        QCOMPARE(m_dialogs, 0);
        QVERIFY(QFile::exists(m_chosenFile));
        QCOMPARE(standalone.count(), 2);

        // Mobile: the package only, and that is said. Each export's start is
        // reported under its own name.
        QSignalSpy packageOnly(m_files, &CProjectFiles::packageOnlyExported);
        // An expected message that never comes fails the test, so these two lines check the
        // reports. They have to stand before the export that sends them.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("sendEvent.* Form Export Mobile Start 0$"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("sendAppview.* export mobile  $"));
        m_files->exportMagazine(CProjectFiles::ExportMobileFollowUp);
        waitIdle();
        // Still 2, from the Mac and the Windows export: the mobile one asks for no bundle.
        QCOMPARE(standalone.count(), 2);
        QCOMPARE(packageOnly.count(), 1);
        QCOMPARE(packageOnly.first().first().toString(), m_chosenFile);

        m_files->openMagazine(m_chosenFile);
        waitIdle();
        // One use came from Save as and one from this opening; the two exports of the named
        // project added none. Opening is not a new project, so that count stays at 1.
        QCOMPARE(recent.count(), 2);
        QCOMPARE(made.count(), 1);
    }
};

QUILLON_TEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
