/*
 * Fakes the leftovers of a crashed session by writing files into the working folder, asks the
 * editor to restore them and checks what becomes of the project, the files and the message boxes.
 * A handler records the text of each box and replies with the current answer, so a test sets the
 * answer and clears the recorded boxes before it acts. Editor, project and folders carry over from
 * one test to the next, in the order of declaration, so the tests wait for idle or clear old
 * leftovers where they depend on it.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "model/cmagazine.h"
#include "seams/cfiledialogseam.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "project/csaveworker.h"
#include "cvariables.h"
#include "dialogs/cformtemplates.h"

#include <QCloseEvent>
#include <QTemporaryDir>

// What the editor does at start with the working folder a crashed session
// left behind.
class TestRestore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditor *m_editor = nullptr;
    QStringList m_boxes;
    QStringList m_informative;
    // Read by the handler at the moment a box comes up, so it has to be set before the call or
    // event that raises the box; it stays in force until the next change.
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;

    // Replaces a file of the same name. The name is appended to the cache path as it is, so that
    // path has to end with a separator. The file is closed when the function returns, so the
    // content is on disk for the editor to read.
    void writeFile(const QString &name, const QByteArray &content)
    {
        QDir().mkpath(CAppPaths::cachePath());
        QFile file(CAppPaths::cachePath() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Gives bare folder names, not paths; callers put the application data path in front.
    QStringList recovered() const
    {
        return QDir(CAppPaths::appDataPath()).entryList({QStringLiteral("recovered-*")}, QDir::Dirs);
    }

    // Run first by tests that expect exactly one recovered folder, since folders set aside by
    // earlier tests or runs would be counted too.
    void removeRecovered()
    {
        for (const QString &old : recovered())
            QDir(CAppPaths::appDataPath() + old).removeRecursively();
    }

    // Saving and emptying the folder can go on after the call that began them. This keeps the
    // event loop running until both the cache controller and the editor are done, for ten seconds
    // at most.
    void waitIdle()
    {
        CCacheController *cache = CContentController::instance()->cacheController();
        QTRY_VERIFY_WITH_TIMEOUT(cache->currentOperation() == CCacheController::Idle && !m_editor->isBusy(), 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text;
            m_informative << box.informativeText;
            return m_answer;
        });
        m_editor = new CEditor;
    }

    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        delete m_editor;
        TestController::stop();
    }

    void restoresTheLastAutosavedState()
    {
        // The crashed session: a project with two pages, autosaved.
        CProject *project = CProject::instance();
        project->reset();
        project->magazine()->createPage()->setTitle(QStringLiteral("kept"));
        project->magazine()->createPage()->setTitle(QStringLiteral("also kept"));
        writeFile(CVariables::autosaveFilename(), project->generateXmlContent());
        writeFile(QStringLiteral("media.png"), "picture");
        // Emptied after the autosave was written, so the two pages found later can only come from
        // the file.
        project->reset();

        m_boxes.clear();
        m_answer = QMessageBox::Yes;
        QVERIFY(m_editor->tryToRestoreSession());
        // True from the call above means that a restore is under way, not that it is finished; the
        // question and the loading need the event loop, which this check keeps running.
        QTRY_COMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("closed unexpectedly")));
        QCOMPARE(project->magazine()->pagesCount(), 2);
        QCOMPARE(project->magazine()->childAt(1)->title(), QStringLiteral("also kept"));
        QVERIFY(m_editor->fileName().isEmpty());
        QVERIFY(QFile::exists(CAppPaths::cachePath() + QStringLiteral("media.png")));

        // Only the working folder holds the restored work: it counts as
        // unsaved, and closing asks before the folder is emptied.
        QVERIFY(m_editor->isProjectModified());
        QVERIFY(m_editor->isWindowModified());
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        // A close event starts out as accepted, so finding it not accepted shows that the editor
        // itself refused to close after Cancel.
        QCloseEvent close;
        QCoreApplication::sendEvent(m_editor, &close);
        QVERIFY(!close.isAccepted());
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("save the changes")));
        QVERIFY(QFile::exists(CAppPaths::cachePath() + QStringLiteral("media.png")));

        // Saved under a name, it is the project's like any other.
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) { return QStringList{m_dir.filePath("restored.qlp")}; });
        // The restored project has no file name, so the path comes from the file dialog handler
        // above. The file is looked for only after the wait, when the save has ended.
        QVERIFY(m_editor->saveMagazine());
        waitIdle();
        CFileDialogSeam::setHandler({});
        QVERIFY(!m_editor->isProjectModified());
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("restored.qlp"))));
    }

    void restoreThatFailsKeepsTheFiles()
    {
        removeRecovered();
        CProject *project = CProject::instance();
        project->reset();
        project->magazine()->createPage()->setTitle(QStringLiteral("lost?"));
        writeFile(CVariables::autosaveFilename(), project->generateXmlContent());
        writeFile(QStringLiteral("only-copy.sqlite"), "data");
        m_boxes.clear();
        m_answer = QMessageBox::Yes;
        QVERIFY(m_editor->tryToRestoreSession());
        // Between the check and the load the file goes bad.
        writeFile(CVariables::autosaveFilename(), "no longer a model");
        // The first box is the question, answered with Yes; the second reports the failed load.
        QTRY_COMPARE(m_boxes.size(), 2);
        QVERIFY(m_boxes.at(1).contains(QLatin1String("could not be restored")));
        const QStringList kept = recovered();
        QCOMPARE(kept.size(), 1);
        QVERIFY(QFile::exists(CAppPaths::appDataPath() + kept.first() + QStringLiteral("/only-copy.sqlite")));
        // The recorded informative texts are not cleared between tests, so the last one is looked
        // at. It has to name the folder where the files were put.
        QVERIFY(m_informative.last().contains(kept.first()));
        // A failed load ends in a new project with its one default page, not in an empty or
        // half-read one.
        QCOMPARE(project->magazine()->pagesCount(), 1);
        QCOMPARE(project->magazine()->childAt(0)->title(), QStringLiteral("The New Page"));
    }

    void unrestorableSessionIsKeptOnNo()
    {
        removeRecovered();
        // Replies to whatever newMagazine may ask about the project the previous test left; the No
        // further down is for the restore question alone.
        m_answer = QMessageBox::Discard;
        m_editor->newMagazine();
        waitIdle();
        writeFile(CVariables::autosaveFilename(), "not a model");
        writeFile(QStringLiteral("database.sqlite"), "the only copy");
        m_boxes.clear();
        m_answer = QMessageBox::No;
        // With an unreadable autosave the answer is false and the box comes up within the call, so
        // it is checked without waiting.
        QVERIFY(!m_editor->tryToRestoreSession());
        QVERIFY(m_boxes.first().contains(QLatin1String("cannot be restored")));
        // The files went to a folder of their own; the new project is empty.
        const QStringList kept = recovered();
        QCOMPARE(kept.size(), 1);
        QVERIFY(m_informative.last().contains(kept.first()));
        QVERIFY(QFile::exists(CAppPaths::appDataPath() + kept.first() + QStringLiteral("/database.sqlite")));
        QVERIFY(!QFile::exists(CAppPaths::cachePath() + QStringLiteral("database.sqlite")));
        QCOMPARE(CProject::instance()->magazine()->pagesCount(), 1);
    }

    void unrestorableSessionIsDiscardedOnYes()
    {
        waitIdle();
        writeFile(CVariables::autosaveFilename(), "not a model");
        writeFile(QStringLiteral("old.png"), "old");
        m_boxes.clear();
        // Yes agrees to lose the files here, while in the test before No kept them. The folder may
        // still be being emptied when the call returns, hence the wait before looking.
        m_answer = QMessageBox::Yes;
        QVERIFY(!m_editor->tryToRestoreSession());
        waitIdle();
        QVERIFY(!QFile::exists(CAppPaths::cachePath() + QStringLiteral("old.png")));
        QCOMPARE(CProject::instance()->magazine()->pagesCount(), 1);
    }

    // New at the question: the crashed session's files go to a folder of
    // their own and the templates wizard asks what comes next; until it is
    // answered the project is left as it is.
    void newAtTheQuestionSetsTheFilesAsideAndAsksTheWizard()
    {
        waitIdle();
        removeRecovered();
        CProject *project = CProject::instance();
        project->reset();
        project->magazine()->createPage()->setTitle(QStringLiteral("crashed"));
        writeFile(CVariables::autosaveFilename(), project->generateXmlContent());
        writeFile(QStringLiteral("only-copy.png"), "picture");
        project->reset();
        // Hidden first, so that finding it visible later proves the restore question brought it
        // up.
        m_editor->templatesWizard()->hide();

        m_boxes.clear();
        m_answer = QMessageBox::No;
        // True although the answer is No: the autosave is readable, so the session counts as
        // restorable, unlike the broken one that gives false.
        QVERIFY(m_editor->tryToRestoreSession());
        QTRY_COMPARE(m_boxes.size(), 1);
        QTRY_VERIFY(m_editor->templatesWizard()->isVisible());
        // Counted again once the wizard is visible, to show that no second box came up on the way
        // to it.
        QCOMPARE(m_boxes.size(), 1);
        const QStringList kept = recovered();
        QCOMPARE(kept.size(), 1);
        QVERIFY(QFile::exists(CAppPaths::appDataPath() + kept.first() + QStringLiteral("/only-copy.png")));
        QVERIFY(!QFile::exists(CAppPaths::cachePath() + QStringLiteral("only-copy.png")));
        // Still the empty project from the reset above: setting the files aside neither loads the
        // crashed page nor creates a first one.
        QCOMPARE(project->magazine()->pagesCount(), 0);

        // The wizard's empty project: a first page, the kept files untouched.
        m_editor->templatesWizard()->hide();
        m_editor->newMagazine();
        waitIdle();
        QCOMPARE(project->magazine()->pagesCount(), 1);
        QVERIFY(QFile::exists(CAppPaths::appDataPath() + kept.first() + QStringLiteral("/only-copy.png")));
        QVERIFY(!m_editor->isProjectModified());
    }

    void cleanFolderStartsAtOnce()
    {
        m_answer = QMessageBox::Discard;
        m_editor->newMagazine();
        waitIdle();
        // Makes sure of the starting point: with a dirty folder, the missing question below would
        // prove nothing.
        QVERIFY(!CCacheController::isDirty());
        m_boxes.clear();
        QVERIFY(!m_editor->tryToRestoreSession());
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(CProject::instance()->magazine()->pagesCount() >= 1);
    }
};

QUILLON_TEST_MAIN(TestRestore)
#include "tst_restore.moc"
