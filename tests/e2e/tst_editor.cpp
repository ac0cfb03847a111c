#include "testmain.h"

#include "programs.h"
#include "xsession.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "host/ccachecontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "cvariables.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QDir>
#include <QSet>

#include <algorithm>

#include <signal.h>

// The real editor program in a real window, on a private X server.
class TestEditorEndToEnd : public QObject
{
    Q_OBJECT

    XSession m_x;

    // How long a page view may take to paint on a busy machine.
    static constexpr int paintTimeoutMs = 30000;
    // The background of the first page of makePackage's projects.
    static constexpr QRgb pageColour = qRgb(0x20, 0x30, 0x40);

    // The screen once the page view shows the first page of a package from
    // makePackage, or the last grab when it did not in time.
    QImage waitForThePage() const
    {
        return m_x.grabScreenUntil(
            [](const QImage &shown) { return XSession::countPixels(shown, pageColour) > 800; }, paintTimeoutMs);
    }

    QTemporaryDir m_dir;

    // A small project: two pages, a text block and a chart.
    QString makePackage(const QString &name = QStringLiteral("small.qlp"),
                        const QString &cover = QStringLiteral("Cover"))
    {
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
        CProject *project = CProject::instance();
        project->reset();
        CPage *page = project->magazine()->createPage();
        page->setTitle(cover);
        page->style()->setProperty(page->style()->propertyIndex(QStringLiteral("pageBackgroundColor")),
                                   QStringLiteral("#203040"));
        auto *text = new CBlock(page, CBlock::Text);
        text->setTitle(QStringLiteral("Welcome"));
        text->setGeometry(0.1, 0.1, 0.5, 0.3);
        text->delegate()->setProperty(text->delegate()->propertyIndex(QStringLiteral("plainText")),
                                      QStringLiteral("Welcome to the show"));
        auto *chart = new CBlock(page, CBlock::Chart);
        chart->setGeometry(0.6, 0.5, 0.3, 0.4);
        project->magazine()->createPage()->setTitle(QStringLiteral("Second"));
        project->magazine()->setSavedFormat(QStringLiteral(QUILLON_VERSION));
        if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()))
            return QString();
        CCacheController cache;
        QSignalSpy done(&cache, &CCacheController::exportFinished);
        const QString package = m_dir.filePath(name);
        cache.saveCacheFile(package);
        return done.wait(10000) ? package : QString();
    }

    // The number of pages of a package, read into the test's own project.
    int pageCount(const QString &package)
    {
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("read")));
        QDir().mkpath(CAppPaths::cachePath());
        CCacheController cache;
        QSignalSpy imported(&cache, &CCacheController::cacheImported);
        cache.loadCacheFile(package);
        if (!imported.wait(10000) || !CProject::instance()->loadFromFile(imported.first().first().toString()))
            return -1;
        return CProject::instance()->magazine()->pagesCount();
    }

    // An editor whose settings and working folder live in root.
    QProcessEnvironment privateEnvironment(const QString &root) const
    {
        QProcessEnvironment environment = m_x.environment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        return environment;
    }

    static QString workingFolder(const QString &root)
    {
        return root + QStringLiteral("/data/Quillon/Quillon Vurozire/workspace/");
    }

    QProcess *startEditor(const QStringList &arguments = QStringList(),
                          const QProcessEnvironment &environment = QProcessEnvironment())
    {
        auto *editor = new QProcess(this);
        editor->setArguments(arguments);
        editor->setProgram(QStringLiteral(QUILLON_BINARY_DIR "/bin/quillon-vurozire"));
        editor->setProcessEnvironment(environment.isEmpty() ? m_x.environment() : environment);
        editor->setProcessChannelMode(QProcess::ForwardedChannels);
        editor->start();
        return editor;
    }

    // The windows of an editor that has settled: its main window and its
    // inspector, which opens on its own after the start, with the windows
    // in gone closed.
    QList<unsigned long> settledWindows(const QList<unsigned long> &gone = {})
    {
        const bool settled = QTest::qWaitFor(
            [&] {
                const QList<unsigned long> shown = m_x.windows();
                return m_x.findWindow(QStringLiteral("Inspector"))
                       && std::none_of(gone.cbegin(), gone.cend(),
                                       [&shown](unsigned long window) { return shown.contains(window); });
            },
            20000);
        if (!settled)
            qWarning("the editor's windows did not settle");
        return m_x.windows();
    }

    // A new box or dialog: a window other than those known and than the
    // inspector, which may open on its own meanwhile.
    unsigned long waitForDialog(QList<unsigned long> known, int timeoutMs = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            const unsigned long window = m_x.waitForOtherWindow(known, timeoutMs - int(timer.elapsed()));
            if (!window)
                return 0;
            if (m_x.windowTitle(window) != QLatin1String("Inspector"))
                return window;
            known << window;
        }
        return 0;
    }

    // Adds a page the way an author does without a mouse: Insert, Add page.
    void addPageFromTheMenu(unsigned long window)
    {
        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("i"), {QStringLiteral("Alt")}));
        // The menu opens as a popup of its own and takes the keyboard.
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.windows(true).isEmpty() && m_x.isKeyboardGrabbed(), 10000);
        QVERIFY(m_x.pressKey(QStringLiteral("a")));
        // Closed, it lets the keyboard go (a tool tip may stay).
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.isKeyboardGrabbed(), 10000);
    }

private slots:
    // An editor that a failed case left running would hold the instance
    // lock, and the next case's editor would only say so.
    void cleanup() { endPrograms(this); }

    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        // A 5:4 screen, so the 16:9 page of a new project shows inside the
        // workspace and not edge to edge.
        QVERIFY(m_x.start(QStringLiteral("1280x1024x24")));
        // A session that an earlier, interrupted run left in the test's home
        // would greet the editor with the restore question.
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        if (!dataHome.isEmpty())
            QDir(dataHome + QStringLiteral("/Quillon/Quillon Vurozire/workspace")).removeRecursively();
    }

    void startsShowsAndCloses()
    {
        QProcess *editor = startEditor();
        QVERIFY(editor->waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("Quillon Vurozire"), 30000);
        QVERIFY2(window, "the main window did not appear");
        // The page of the new project stands out from the workspace around
        // it, once the page view has painted.
        int colourCount = 0;
        const QImage screen = m_x.grabScreenUntil(
            [&colourCount](const QImage &shown) {
                QSet<QRgb> colours;
                for (int y = 0; y < shown.height(); y += 7) {
                    for (int x = 0; x < shown.width(); x += 7)
                        colours.insert(shown.pixel(x, y));
                }
                colourCount = colours.size();
                return colourCount >= 2
                       && shown.pixel(shown.width() / 2, shown.height() / 2) != shown.pixel(shown.width() / 2, 40);
            },
            paintTimeoutMs);
        QVERIFY(!screen.isNull());
        QDir().mkpath(QStringLiteral(QUILLON_BINARY_DIR "/artifacts"));
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/editor-start.png"));
        QVERIFY2(colourCount >= 2, "the screen is blank");
        QVERIFY(screen.pixel(screen.width() / 2, screen.height() / 2) != screen.pixel(screen.width() / 2, 40));

        // A second editor of the same user says so and gives up, also from
        // a session with a runtime folder of its own: both would work in
        // the same working folder.
        QTemporaryDir otherRuntime;
        QVERIFY(otherRuntime.isValid());
        QProcessEnvironment otherSession = m_x.environment();
        otherSession.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
        QProcess *second = startEditor({}, otherSession);
        const unsigned long box = m_x.waitForWindow(QStringLiteral("Unable to init"), 20000);
        QVERIFY2(box, "the second editor showed no box");
        QVERIFY(m_x.closeWindow(box));
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 255); // -1

        QVERIFY(m_x.closeWindow(window));
        QVERIFY(editor->waitForFinished(20000));
        QCOMPARE(editor->exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor->exitCode(), 0);
    }

    // Where no OpenGL context can be made, the editor says so before any
    // window of its own shows, and ends when the box is closed.
    void withoutOpenGLSaysSoBeforeAnyWindow()
    {
        QProcessEnvironment environment = m_x.environment();
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        QProcess *editor = startEditor({}, environment);
        QVERIFY(editor->waitForStarted(10000));
        const unsigned long box = m_x.waitForWindow(QStringLiteral("Unable to init"), 30000);
        QVERIFY2(box, "the editor showed no box");
        QVERIFY2(!m_x.findWindow(QStringLiteral("Quillon Vurozire")), "the main window stands behind the box");
        QVERIFY(m_x.closeWindow(box));
        QVERIFY(editor->waitForFinished(15000));
        QCOMPARE(editor->exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor->exitCode(), 255); // -1
    }

    void opensASmallProject()
    {
        const QString package = makePackage();
        QVERIFY(!package.isEmpty());
        QProcess *editor = startEditor({package});
        QVERIFY(editor->waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("small.qlp"), 30000);
        QVERIFY2(window, "the project did not open");
        // The page's own background colour shows in the page view.
        const QImage screen = waitForThePage();
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/editor-small-project.png"));
        QVERIFY2(XSession::countPixels(screen, pageColour) > 800, "the page view does not show the project's page");
        QVERIFY(m_x.closeWindow(window));
        QVERIFY(editor->waitForFinished(20000));
        QCOMPARE(editor->exitCode(), 0);
    }

    // A change, then Open of another project: Cancel keeps the change, and
    // closing saves it when asked.
    void cancelledOpenKeepsTheChange()
    {
        QTemporaryDir state;
        QVERIFY(state.isValid());
        const QString small = makePackage();
        const QString other = makePackage(QStringLiteral("other.qlp"), QStringLiteral("Other"));
        QVERIFY(!small.isEmpty() && !other.isEmpty());
        QProcess *editor = startEditor({small}, privateEnvironment(state.path()));
        QVERIFY(editor->waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("small.qlp"), 30000);
        QVERIFY2(window, "the project did not open");
        // Loaded: the editor takes input again once the page shows.
        QVERIFY2(XSession::countPixels(waitForThePage(), pageColour) > 800, "the project's page does not show");
        const QList<unsigned long> known = settledWindows();
        QVERIFY(!m_x.windowTitle(window).contains(QLatin1String("small.qlp*")));

        addPageFromTheMenu(window);
        QTRY_VERIFY_WITH_TIMEOUT(m_x.windowTitle(window).contains(QLatin1String("small.qlp*")), 10000);

        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("o"), {QStringLiteral("Control")}));
        const unsigned long dialog = waitForDialog(known);
        QVERIFY2(dialog, "no file dialog");
        QVERIFY(m_x.answerChooser(dialog, other, 10000));
        const unsigned long question = waitForDialog(known);
        QVERIFY2(question && question != dialog, "no question before the project is replaced");
        m_x.grabScreen().save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/editor-open-question.png"));
        QVERIFY(m_x.focus(question));
        QVERIFY(m_x.pressKey(QStringLiteral("Escape")));

        // The change is still there, in the project that was open; had the
        // other one been opened, closing would not ask below.
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.windows().contains(question), 10000);
        QVERIFY2(m_x.windowTitle(window).contains(QLatin1String("small.qlp*")), qPrintable(m_x.windowTitle(window)));
        QVERIFY(!m_x.findWindow(QStringLiteral("other.qlp")));

        // Closing asks again; Yes writes the change into the package.
        QVERIFY(m_x.closeWindow(window));
        const unsigned long closing = waitForDialog(known);
        QVERIFY2(closing, "closing did not ask");
        QVERIFY(m_x.focus(closing));
        QVERIFY(m_x.pressKey(QStringLiteral("Return")));
        QVERIFY(editor->waitForFinished(20000));
        QCOMPARE(editor->exitCode(), 0);
        QCOMPARE(pageCount(small), 3);
    }

    // Killed after an autosave, the editor offers the work at the next start;
    // the restored work is unsaved, so closing asks to save it.
    void killedSessionIsRestoredAndAsksToSave()
    {
        QTemporaryDir state;
        QVERIFY(state.isValid());
        const QProcessEnvironment environment = privateEnvironment(state.path());
        QProcess *editor = startEditor({}, environment);
        QVERIFY(editor->waitForStarted(10000));
        unsigned long window = m_x.waitForWindow(QStringLiteral("Untitled project"), 30000);
        QVERIFY2(window, "the editor did not start");
        settledWindows();
        addPageFromTheMenu(window);

        // Once the autosave holds the new page, the session dies.
        const QString autosave = workingFolder(state.path()) + CVariables::autosaveFilename();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(autosave) && CProject::instance()->loadFromFile(autosave)
                                     && CProject::instance()->magazine()->pagesCount() == 2,
                                 15000);
        ::kill(pid_t(editor->processId()), SIGKILL);
        QVERIFY(editor->waitForFinished(10000));
        QCOMPARE(editor->exitStatus(), QProcess::CrashExit);

        QProcess *again = startEditor({}, environment);
        QVERIFY(again->waitForStarted(10000));
        window = m_x.waitForWindow(QStringLiteral("Untitled project"), 30000);
        QVERIFY(window);
        const unsigned long restore = waitForDialog({window}, 20000);
        QVERIFY2(restore, "no restore question");
        m_x.grabScreen().save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/editor-restore-question.png"));
        QVERIFY(m_x.focus(restore));
        QVERIFY(m_x.pressKey(QStringLiteral("Return"))); // Restore
        const QList<unsigned long> known = settledWindows({restore});
        QVERIFY(!known.contains(restore));
        QTRY_VERIFY_WITH_TIMEOUT(m_x.windowTitle(window).contains(QLatin1String("Untitled project*")), 15000);

        QVERIFY(m_x.closeWindow(window));
        const unsigned long question = waitForDialog(known);
        QVERIFY2(question, "closing the restored work did not ask");
        m_x.grabScreen().save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/editor-restored-close.png"));
        QVERIFY(m_x.focus(question));
        QVERIFY(m_x.pressKey(QStringLiteral("Return"))); // Yes: a name is asked for
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.windows().contains(question), 10000);
        const unsigned long nameDialog = waitForDialog(known);
        QVERIFY2(nameDialog && nameDialog != question, "no name asked for");
        const QString saved = m_dir.filePath(QStringLiteral("restored.qlp"));
        QVERIFY2(m_x.answerChooser(nameDialog, saved, 20000),
                 qPrintable(QStringLiteral("the name was not taken; windows: ") + m_x.windowTitles()));
        QVERIFY(again->waitForFinished(20000));
        QCOMPARE(again->exitCode(), 0);
        QCOMPARE(pageCount(saved), 2);
    }
};

QUILLON_TEST_MAIN(TestEditorEndToEnd)
#include "tst_editor.moc"
