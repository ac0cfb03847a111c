/*
 * Drives the real CEditor through its ways of opening a package and checks what becomes of the
 * project that was open. The handler on the modal seam records each box in m_boxes and answers
 * with m_answer, so a test sets its answer first and counts the questions afterwards. For a
 * failing package, openWork() lays down known unsaved work, the open is tried, waitIdle() lets the
 * editor settle, and verifyWorkKept() compares. One editor serves the whole run and the order of
 * the tests matters: systemOpenAsksFirst() needs the Show.QLP and the two-page project that
 * openedPackageBecomesTheProject() leaves.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "host/capplicationeventfilter.h"
#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "model/cmagazine.h"
#include "io/cpackage.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "cvariables.h"
#include "model/cbasepropertycommand.h"
#include "project/cprojectfiles.h"
#include "project/crecentfiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

// Opening packages the way the command line, the recent files and the system
// do, in the real main window: a package that cannot be read never costs the
// author the project they have open.
class TestOpenMagazine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditor *m_editor = nullptr;
    // Text and informative text of each box, joined by '|', in the order they came up. openWork()
    // empties it last, so a test counts just the boxes of its own action.
    QStringList m_boxes;
    // One answer serves whatever boxes come up until a test sets another.
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;

    CCacheController *cache() const { return CContentController::instance()->cacheController(); }

    void waitIdle()
    {
        // All three have to hold at the same moment. A timeout marks the test as failed but
        // returns from this helper only, so the caller still runs on.
        QTRY_VERIFY_WITH_TIMEOUT(cache()->currentOperation() == CCacheController::Idle && !m_editor->isBusy()
                                     && !m_editor->isResetInProgress(),
                                 10000);
    }

    // A package made of files, written beside the working folder.
    QString writePackage(const QString &name, const QMap<QString, QByteArray> &files)
    {
        const QString folder = m_dir.filePath(name + QStringLiteral(".files"));
        // The rows of badPackageKeepsTheOpenProject() reuse one package name; a file left from the
        // row before would be packed again.
        QDir(folder).removeRecursively();
        for (auto it = files.begin(); it != files.end(); ++it) {
            const QString path = folder + QLatin1Char('/') + it.key();
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            // A short write counts as a failure too. The empty string is the failure sign for the
            // caller, here and after CPackage::write().
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                return QString();
        }
        const QString package = m_dir.filePath(name);
        QFile::remove(package);
        CPackage::AbortFlag abort;
        QString error;
        return CPackage::write(folder, package, {}, &abort, &error) ? package : QString();
    }

    // The project the author has open while a package fails: one page they
    // retitled (an undo step), and a media file of theirs in the working
    // folder.
    void openWork()
    {
        m_answer = QMessageBox::Discard;
        m_editor->projectFiles()->replaceByNewProject();
        waitIdle();
        // The path "0" is the first page. The title is changed by a command and not by the setter,
        // so that the undo stack has a step that verifyWorkKept() can look for and take back.
        auto *command = new CBasePropertyCommand(CProject::instance()->magazine(), QStringList{QStringLiteral("0")});
        command->setProperty(CProject::instance()->magazine()->childAt(0)->propertyIndex(QStringLiteral("title")),
                             QStringLiteral("My work"));
        m_editor->execCommand(command);
        // The name is appended without a separator, so this relies on cachePath() ending in one.
        QFile media(CAppPaths::cachePath() + QStringLiteral("mine.png"));
        QVERIFY(media.open(QIODevice::WriteOnly) && media.write("mine") == 4);
        // Drops whatever was asked while the new project was set up.
        m_boxes.clear();
    }

    // The work of openWork, as it was.
    void verifyWorkKept()
    {
        CMagazine *magazine = CProject::instance()->magazine();
        QCOMPARE(magazine->pagesCount(), 1);
        QCOMPARE(magazine->childAt(0)->title(), QStringLiteral("My work"));
        QVERIFY(m_editor->undoStack()->canUndo());
        QVERIFY(m_editor->isProjectModified());
        QVERIFY(m_editor->isWindowModified());
        QVERIFY(m_editor->windowTitle().startsWith(QLatin1String("Untitled project")));
        QVERIFY(QFile::exists(CAppPaths::cachePath() + QStringLiteral("mine.png")));
        // writePackage() is given theirs.png for the bad packages; finding it here would mean that
        // files of a refused package got into the working folder.
        QVERIFY(!QFile::exists(CAppPaths::cachePath() + QStringLiteral("theirs.png")));
        // The undo comes last because it uses up the step the checks above look for. Getting the
        // new page's own title back shows that the history still acts on this magazine.
        m_editor->undoStack()->undo();
        QCOMPARE(magazine->childAt(0)->title(), QStringLiteral("The New Page"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the controllers come up, so that they work in the temporary folder from the
        // start.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        m_editor = new CEditor;
        // Installed after the editor is built, so a box raised during its construction would not
        // land in m_boxes.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text + QLatin1Char('|') + box.informativeText;
            return m_answer;
        });
    }

    void cleanupTestCase()
    {
        // The handler captures this test object, so it is taken off the seam before the editor and
        // the controllers go.
        CModalSeam::setHandler({});
        delete m_editor;
        TestController::stop();
    }

    // A file that is not there is said before anything is asked, and the
    // open project stays.
    void missingPackageChangesNothing()
    {
        openWork();
        m_answer = QMessageBox::Discard;
        m_editor->openMagazine(m_dir.filePath(QStringLiteral("missing.qlp")));
        // Exactly one box: the work is unsaved, so a question about saving it would have made two.
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().contains(QLatin1String("Unable to open"))
                     && m_boxes.first().contains(QLatin1String("missing.qlp"))
                     && m_boxes.first().contains(QLatin1String("does not exist")),
                 qPrintable(m_boxes.first()));
        waitIdle();
        verifyWorkKept();
    }

    // A recent entry whose file is gone is said to be missing, opens
    // nothing, and Remove takes it off the File menu.
    void missingRecentEntryCanGo()
    {
        openWork();
        const QString gone = m_dir.filePath(QStringLiteral("gone.qlp"));
        m_editor->addRecentFile(gone);
        QAction *entry = nullptr;
        // Takes the first menu of the menu bar for the File menu. A recent entry is known by the
        // path it carries as its data, and it has to be visible to count.
        for (QAction *action : m_editor->menuBar()->actions().first()->menu()->actions()) {
            if (action->data().toString() == gone && action->isVisible())
                entry = action;
        }
        QVERIFY(entry);
        // Yes is the answer that stands for Remove in this box.
        m_answer = QMessageBox::Yes;
        entry->trigger();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().contains(QLatin1String("missing")) && m_boxes.first().contains(QLatin1String("gone.qlp")),
                 qPrintable(m_boxes.first()));
        QVERIFY(!CRecentFiles::files().contains(gone));
        // The action may be hidden or may now show another file; either way the missing path is no
        // longer on offer.
        QVERIFY(!entry->isVisible() || entry->data().toString() != gone);
        waitIdle();
        verifyWorkKept();
    }

    // Saves the model into the working folder, has the cache controller pack that folder, and
    // opens the result over a new project, so the two pages found at the end can only have come
    // from the package.
    void openedPackageBecomesTheProject()
    {
        // Make a package of a project with two pages.
        CProject *project = CProject::instance();
        project->reset();
        project->magazine()->createPage()->setTitle(QStringLiteral("first"));
        project->magazine()->createPage()->setTitle(QStringLiteral("second"));
        project->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
        QVERIFY(project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()));
        CCacheController *cache = CContentController::instance()->cacheController();
        // The spy has to listen before the export starts, or an early signal would be missed.
        QSignalSpy saved(cache, &CCacheController::exportFinished);
        const QString package = m_dir.filePath(QStringLiteral("Show.QLP"));
        cache->saveCacheFile(package);
        QVERIFY(saved.wait(10000));

        m_answer = QMessageBox::Discard;
        m_editor->newMagazine();
        QTRY_VERIFY(cache->currentOperation() == CCacheController::Idle && !m_editor->isBusy());
        m_boxes.clear();
        m_editor->openMagazine(package);
        QTRY_COMPARE(project->magazine()->pagesCount(), 2);
        QTRY_VERIFY(!m_editor->isBusy());
        QCOMPARE(project->magazine()->childAt(1)->title(), QStringLiteral("second"));
        QCOMPARE(m_editor->fileName(), package);
        QVERIFY(m_editor->windowTitle().contains(QLatin1String("Show.QLP")));
        // The new project had no changes, so nothing was asked before it was replaced.
        QVERIFY(m_boxes.isEmpty());
    }

    // A package the system hands over (a double click, a drop on the
    // program) asks before it replaces unsaved work.
    void systemOpenAsksFirst()
    {
        CProject *project = CProject::instance();
        const QString package = m_dir.filePath(QStringLiteral("Show.QLP"));
        CApplicationEventFilter filter;
        qApp->installEventFilter(&filter);
        // The path under test: the event sent to qApp meets the filter, which emits fileEvent, and
        // that calls openMagazine().
        connect(&filter, &CApplicationEventFilter::fileEvent, m_editor, &CEditor::openMagazine);
        m_editor->addPage();
        QCOMPARE(project->magazine()->pagesCount(), 3);
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        QFileOpenEvent cancelled(package);
        // sendEvent() delivers at once, so after Cancel the box and the three pages can be checked
        // without waiting.
        QCoreApplication::sendEvent(qApp, &cancelled);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("save the changes")));
        QCOMPARE(project->magazine()->pagesCount(), 3);
        QVERIFY(m_editor->isProjectModified());

        m_answer = QMessageBox::Discard;
        QFileOpenEvent discarded(package);
        QCoreApplication::sendEvent(qApp, &discarded);
        QTRY_VERIFY(!m_editor->isBusy() && !m_editor->isResetInProgress());
        QCOMPARE(project->magazine()->pagesCount(), 2);
        QVERIFY(!m_editor->isProjectModified());
        qApp->removeEventFilter(&filter);
    }

    // A package that does not read says why, and the project that was open
    // stays as it was: its pages, its history, its name and the files of
    // its working folder. Nothing of the package stays behind.
    void badPackageKeepsTheOpenProject_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("cutTo"); // bytes of the package kept; 0 all, -1 none but some text
        // A piece of text that the last box must contain. The quotes in the "another root" row are
        // written as entities because the box carries them escaped.
        QTest::addColumn<QString>("reason");
        const QByteArray good = "<?xml version=\"1.0\"?><quillon format=\"1\"><magazine/></quillon>";
        QTest::newRow("not xml") << QByteArray("this is not < xml") << QString() << 0 << "Start tag expected";
        QTest::newRow("cut short") << QByteArray("<quillon format=\"1\"><magazine id=\"1\"><page title=\"a\">")
                                   << QString() << 0 << "line";
        QTest::newRow("another root") << QByteArray("<?xml version=\"1.0\"?><other/>") << QString() << 0
                                      << "root element is &quot;other&quot;";
        QTest::newRow("nested 40000 pages deep")
            << QByteArray() << QStringLiteral(QUILLON_TEST_DATA "/package/nested-40000-pages.qlp") << 0
            << "nested deeper than";
        // A zip keeps its directory at the end, so the first 200 bytes alone have lost it.
        QTest::newRow("truncated") << good << QString() << 200 << "truncated or damaged";
        QTest::newRow("not a zip") << good << QString() << -1 << "not a zip archive";
    }

    void badPackageKeepsTheOpenProject()
    {
        QFETCH(QByteArray, model);
        QFETCH(QString, fixture);
        QFETCH(int, cutTo);
        QFETCH(QString, reason);
        QString package;
        if (fixture.isEmpty()) {
            package = writePackage(QStringLiteral("bad.qlp"),
                                   {{CVariables::magazineFilename(), model},
                                    {QStringLiteral("theirs.png"), QByteArray(4096, 'x')}});
            QVERIFY(!package.isEmpty());
        } else {
            package = m_dir.filePath(QStringLiteral("bad.qlp"));
            // QFile::copy() does not overwrite, so the package of an earlier row has to go first.
            QFile::remove(package);
            QVERIFY(QFile::copy(fixture, package));
        }
        if (cutTo > 0) {
            QVERIFY(QFile::resize(package, cutTo));
        } else if (cutTo < 0) {
            QFile file(package);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("no zip at all") == 13);
        }
        openWork();
        // Created after openWork(), so that only this open could add to it.
        QSignalSpy recent(m_editor->projectFiles(), &CProjectFiles::recentFileUsed);
        m_answer = QMessageBox::Discard;
        m_editor->openMagazine(package);
        // First the question about unsaved changes, then the failure. Discard has been answered by
        // then, and still the work must survive, because the package is read only after that
        // answer.
        QTRY_COMPARE(m_boxes.size(), 2);
        QVERIFY(m_boxes.first().contains(QLatin1String("save the changes")));
        QVERIFY2(m_boxes.last().contains(QLatin1String("Unable to open")) && m_boxes.last().contains(reason),
                 qPrintable(m_boxes.last()));
        waitIdle();
        QCOMPARE(recent.count(), 0);
        QVERIFY(m_editor->fileName().isEmpty());
        // Nothing of the package stays beside the working folder.
        const auto left = [this] {
            return QDir(m_dir.path()).entryList({QStringLiteral("work.load-*"), QStringLiteral("work.old-*")},
                                                QDir::AllEntries | QDir::Hidden);
        };
        // The lambda lists the folder anew at each try, since the removal may finish a little
        // after the editor is idle.
        QTRY_COMPARE(left(), QStringList());
        verifyWorkKept();
    }
};

QUILLON_TEST_MAIN(TestOpenMagazine)
#include "tst_openmagazine.moc"
