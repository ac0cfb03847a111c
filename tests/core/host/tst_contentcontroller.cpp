/*
 * Takes the application's single content controller through its whole life in one process, from
 * naming the application and taking the workspace lock to shutdown. Qt Test runs the slots in the
 * order they are declared, and this order matters: the dead-lock test creates the controller, the
 * tests after it share that instance, and the last slot shuts it down. Between them init() empties
 * the shared project, so each test builds its own pages and checks which page the controller shows
 * and which signals it sends. Some results arrive through the event loop, so those checks wait
 * with a time limit instead of comparing at once.
 */
#include "queuedwork.h"
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cblockgroup.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "model/cgenericmapmodel.h"
#include "clogger.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "cvariables.h"

#include <QFontDatabase>
#include <QLockFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// In milliseconds. This is only an upper bound, since the waits end as soon as their condition
// holds.
constexpr int signalTimeout = 20000;

CMagazine *magazine()
{
    return CProject::instance()->magazine();
}

// Empties the project and gives it `count` top-level pages.
QList<CPage *> makePages(int count)
{
    // Once the controller exists, this also clears the shown page, so the first page made below
    // becomes the current one.
    CProject::instance()->reset();
    QList<CPage *> pages;
    for (int i = 0; i < count; ++i) {
        // Passing the magazine as parent is what puts the page into the tree. The returned
        // pointers are only borrowed and dangle after the next reset or load.
        pages << new CPage(magazine());
        pages.last()->setTitle(QStringLiteral("page %1").arg(i));
    }
    return pages;
}

// The content of a lock file left by a process that has ended.
QByteArray staleLockContent(const QString &scratchFolder)
{
    // Returns an empty array on any failure, which the caller must check for. The process only
    // serves to obtain an id that was valid a moment ago and no longer belongs to a running
    // process.
    QProcess process;
    process.start(QStringLiteral("/bin/true"), QStringList());
    if (!process.waitForStarted(10000))
        return QByteArray();
    // Read before waiting for the end, because QProcess reports 0 once the process has finished.
    const qint64 deadPid = process.processId();
    if (!process.waitForFinished(10000) || deadPid <= 0)
        return QByteArray();

    // Take the format from a real lock and swap in the ended process's id.
    const QString probe = scratchFolder + QStringLiteral("/probe.lock");
    QByteArray content;
    {
        // The block limits the lock's life: the file has to be read while the lock is held, since
        // releasing the lock removes it.
        QLockFile lock(probe);
        if (!lock.tryLock(0))
            return QByteArray();
        QFile file(probe);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        content = file.readAll();
    }
    QList<QByteArray> lines = content.split('\n');
    // Guards the assumption that the first line holds the owner's process id in decimal. Text that
    // is no number converts to 0, which never matches this process.
    if (lines.isEmpty() || lines.at(0).toLongLong() != QCoreApplication::applicationPid())
        return QByteArray();
    // The remaining lines stay as Qt wrote them, host name included, because QLockFile only judges
    // an owner dead by its id when the lock comes from the same machine.
    lines[0] = QByteArray::number(deadPid);
    return lines.join('\n');
}

} // namespace

class TestContentController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void prepareNamesTheApplication_data();
    void prepareNamesTheApplication();
    void prepareAppliesStoredRenderLoop();
    void videoSinksProbeNoHardwareUnlessNamed();
    void initRefusesWhileAnotherEditorHoldsTheLock();
    void initIgnoresTheLockOfADeadProcess();
    void initTwiceFails();
    // Qt Test calls this by name before each test function, and again for each data row.
    void init();

    void addingTheFirstPageShowsIt();
    void resetAndLoadShowThePageZero();
    void setCurrentPageNumber_data();
    void setCurrentPageNumber();
    void deletingTheShownPageKeepsAValidPage_data();
    void deletingTheShownPageKeepsAValidPage();
    void movedPageStaysShown();
    void detachedPageIsReplaced();
    void cacheFileUrlRefusesUnsafeNames_data();
    void cacheFileUrlRefusesUnsafeNames();
    void appModeAndRenderLoop();
    void customFontsReloadAndUnload();
    void openPackageShowsItsFirstPage();
    void openPackageFailures();
    void loggerForwardsQmlWarnings();
    void shutdownReleasesLockAndTemporaryFolder();

private:
    // Both folders delete themselves with the test object. Packages get a folder of their own,
    // apart from the cache path.
    QTemporaryDir m_cache;
    QTemporaryDir m_packages;
};

void TestContentController::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // The redirections come before the first use of a path, so that the folder created below is
    // already the private one.
    CAppPaths::setCachePathOverride(m_cache.path());
    QVERIFY(TestController::usePrivateRuntimeFolder());
    QVERIFY(QDir().mkpath(CAppPaths::runtimePath()));
}

void TestContentController::prepareNamesTheApplication_data()
{
    // The mode travels as an int, which needs no metatype declaration for the enum, and is cast
    // back in the test.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("player") << int(CContentController::Player) << "Quillon Player";
    QTest::newRow("editor play") << int(CContentController::EditorPlay) << "Quillon Vurozire";
    // Last: the rest of the test runs as the editor.
    QTest::newRow("editing") << int(CContentController::Editing) << "Quillon Vurozire";
}

void TestContentController::prepareNamesTheApplication()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    // Default-constructed QSettings and the AppLocalDataLocation path are derived from these
    // names, so the last row also decides which settings and folders the later tests use.
    CContentController::prepare(qApp, CContentController::AppMode(mode));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quillon"));
    QCOMPARE(QCoreApplication::applicationName(), name);
    // The About box, the update request and the saved files all give it.
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.5.0809.16"));
}

void TestContentController::videoSinksProbeNoHardwareUnlessNamed()
{
    // A sink named in the environment is the user's choice and stays.
    qunsetenv("QT_GSTREAMER_WINDOW_VIDEOSINK");
    // One variable is unset and one is set, so a single call shows both cases: the window sink
    // becomes fakesink while the widget sink keeps xvimagesink. Once the widget variable is
    // cleared too, the second call fills it in.
    qputenv("QT_GSTREAMER_WIDGET_VIDEOSINK", "xvimagesink");
    CContentController::chooseVideoSinks();
    QCOMPARE(qgetenv("QT_GSTREAMER_WINDOW_VIDEOSINK"), QByteArray("fakesink"));
    QCOMPARE(qgetenv("QT_GSTREAMER_WIDGET_VIDEOSINK"), QByteArray("xvimagesink"));
    qunsetenv("QT_GSTREAMER_WIDGET_VIDEOSINK");
    CContentController::chooseVideoSinks();
    QCOMPARE(qgetenv("QT_GSTREAMER_WIDGET_VIDEOSINK"), QByteArray("fakesink"));
}

void TestContentController::prepareAppliesStoredRenderLoop()
{
    // The environment belongs to the whole process, so it is cleared first. A stored false must
    // leave the variable unset, and a stored true must turn into the value "basic".
    qunsetenv("QSG_RENDER_LOOP");
    QSettings().setValue(QStringLiteral("basicRenderLoop"), false);
    CContentController::prepare(qApp, CContentController::Editing);
    QVERIFY(!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"));

    QSettings().setValue(QStringLiteral("basicRenderLoop"), true);
    CContentController::prepare(qApp, CContentController::Editing);
    QCOMPARE(qgetenv("QSG_RENDER_LOOP"), QByteArray("basic"));

    qunsetenv("QSG_RENDER_LOOP");
    // appModeAndRenderLoop() later checks that this key is absent, so it must not be left behind.
    QSettings().remove(QStringLiteral("basicRenderLoop"));
}

void TestContentController::initRefusesWhileAnotherEditorHoldsTheLock()
{
    // A second QLockFile on the same path fails even within one process, so this object can stand
    // in for another running editor.
    QLockFile other(CContentController::lockFilePath());
    QVERIFY(other.tryLock(0));
    QCOMPARE(CContentController::init(CContentController::Editing, qApp, nullptr),
             int(CContentController::InitAlreadyRunning));
    // A refused start must leave no instance, or the next test could not initialise the
    // controller.
    QVERIFY(!CContentController::instance());
    other.unlock();
}

void TestContentController::initIgnoresTheLockOfADeadProcess()
{
    QTemporaryDir scratch;
    const QByteArray content = staleLockContent(scratch.path());
    QVERIFY(!content.isEmpty());
    QFile lock(CContentController::lockFilePath());
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(lock.write(content) == content.size());
    // Closing flushes the buffered bytes, so init() finds the complete content on disk.
    lock.close();

    // An editor that runs meanwhile holds the lock of its own working
    // folder, which is not the test's.
    const QString ownFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QVERIFY(QDir().mkpath(ownFolder));
    QLockFile running(ownFolder + QStringLiteral("/workspace.lock"));
    // Either outcome will do: the test now holds this lock, or an editor that is really running
    // already does. In both cases init() has to succeed while the lock is taken.
    QVERIFY(running.tryLock(0) || running.error() == QLockFile::LockFailedError);

    // The controller created here stays alive for the tests that follow, up to the shutdown test.
    QCOMPARE(CContentController::init(CContentController::Editing, qApp, nullptr), int(CContentController::InitOk));
    CContentController *controller = CContentController::instance();
    QVERIFY(controller);
    QVERIFY(controller->engine());
    QCOMPARE(controller->project(), CProject::instance());
    QVERIFY(controller->cacheController());
    QVERIFY(controller->pointersModel());
    QCOMPARE(controller->magazine(), CProject::instance()->magazine());
    QVERIFY(QFileInfo(CAppPaths::tempPath()).isDir());

    // Now this run holds the lock.
    QLockFile other(CContentController::lockFilePath());
    QVERIFY(!other.tryLock(0));
}

void TestContentController::initTwiceFails()
{
    // Remembered before the second call, so that the comparison at the end would notice a replaced
    // instance.
    CContentController *controller = CContentController::instance();
    const int result = CContentController::init(CContentController::Editing, qApp, nullptr);
    QVERIFY(result != 0 && result != 3);
    QCOMPARE(CContentController::instance(), controller);
}

void TestContentController::init()
{
    // The first tests run before the controller exists.
    if (CContentController::instance())
        CProject::instance()->reset();
}

void TestContentController::addingTheFirstPageShowsIt()
{
    CContentController *c = CContentController::instance();
    QVERIFY(!c->m_currentPage);
    // Created after init() has reset the project, so it counts only the signals caused by the
    // pages added here.
    QSignalSpy changing(c, &CContentController::pageChangingInProgressChanged);
    auto *page = new CPage(magazine());
    // Compared right after the constructor with no event loop in between: the first page must be
    // shown synchronously. The two signals are the start and the end of that change, and the
    // second page causes no switch.
    QCOMPARE(c->m_currentPage, page);
    QCOMPARE(c->currentIndex(), 0);
    QCOMPARE(changing.count(), 2);
    new CPage(magazine());
    QCOMPARE(c->m_currentPage, page);
}

void TestContentController::resetAndLoadShowThePageZero()
{
    CContentController *c = CContentController::instance();
    QList<CPage *> pages = makePages(3);
    const QString file = m_cache.filePath(QStringLiteral("model.xml"));
    QVERIFY(CProject::instance()->saveToFile(file));
    // Starts from the last page, so that ending on page 0 after the load cannot be mistaken for an
    // unchanged position.
    QVERIFY(c->setCurrentPageNumber(2, false));

    // Record what the controller shows when each signal arrives.
    QStringList events;
    // Notes the title at the moment of the signal, for example "start:page 2". This checks the
    // order of signals and state together, which a signal spy alone would not show.
    auto record = [&](const QString &what) {
        events << what + QLatin1Char(':') + (c->m_currentPage ? c->m_currentPage->title() : QStringLiteral("null"));
    };
    QMetaObject::Connection a = connect(c, &CContentController::pageChangingInProgressChanged, this,
                                        [&](bool on) { record(on ? QStringLiteral("start") : QStringLiteral("end")); });
    QMetaObject::Connection b = connect(c, &CContentController::currentPageChanged, this,
                                        [&](CPage *) { record(QStringLiteral("page")); });

    QVERIFY(CProject::instance()->loadFromFile(file));
    // The change is announced while the old page is still shown, the page then goes to null as the
    // old content leaves, and page 0 appears before the end is announced. The reset further down
    // has no new page, so its end is recorded with null.
    QCOMPARE(events, QStringList({"start:page 2", "page:null", "page:page 0", "end:page 0"}));
    QCOMPARE(c->currentIndex(), 0);
    QCOMPARE(c->pageCount(), 3);

    events.clear();
    CProject::instance()->reset();
    QCOMPARE(events, QStringList({"start:page 0", "page:null", "end:null"}));
    QVERIFY(!c->m_currentPage);
    // The lambdas capture local variables by reference, so the connections must not outlive this
    // function.
    disconnect(a);
    disconnect(b);
}

void TestContentController::setCurrentPageNumber_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("shown");
    // The number of pageChangingInProgressChanged signals: 2 for a real change, one at the start
    // and one at the end, and 0 when nothing changes.
    QTest::addColumn<int>("changes");
    QTest::newRow("another page") << 2 << true << 2 << 2;
    QTest::newRow("the shown page") << 0 << true << 0 << 0;
    // Indexes count through the tree depth first. The test builds a page, its child and a second
    // top-level page, which gives 0, 1 and 2, so 1 is the child and 3 is the first invalid index.
    QTest::newRow("nested page") << 1 << true << 1 << 2;
    QTest::newRow("past the end") << 3 << false << 0 << 0;
    QTest::newRow("negative") << -1 << false << 0 << 0;
}

void TestContentController::setCurrentPageNumber()
{
    QFETCH(int, index);
    QFETCH(bool, ok);
    QFETCH(int, shown);
    QFETCH(int, changes);
    CContentController *c = CContentController::instance();
    auto *first = new CPage(magazine());
    new CPage(first);
    new CPage(magazine());
    QCOMPARE(c->currentIndex(), 0);

    // The spies start after the pages exist, because showing the first page sends these signals as
    // well.
    QSignalSpy changing(c, &CContentController::pageChangingInProgressChanged);
    QSignalSpy pageChanged(c, &CContentController::currentPageChanged);
    // An announced message that never arrives fails the test, so this also checks that a refused
    // index is logged.
    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no page")));
    QCOMPARE(c->setCurrentPageNumber(index, true), ok);
    QCOMPARE(c->currentIndex(), shown);
    QCOMPARE(c->m_currentPage, magazine()->pageAtAbs(shown));
    QCOMPARE(changing.count(), changes);
    if (changes) {
        QCOMPARE(changing.at(0).at(0).toBool(), true);
        QCOMPARE(changing.at(1).at(0).toBool(), false);
        QCOMPARE(pageChanged.count(), 1);
        QVERIFY(c->isPageChangeAnimated());
    }
}

void TestContentController::deletingTheShownPageKeepsAValidPage_data()
{
    QTest::addColumn<QString>("tree");     // top-level pages; "a>b" gives a the child page b
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("expected"); // empty: no page is left
    // The page that follows takes the place of the deleted one, and the page before it does so
    // when none follows: deleting b from a,b,c shows c, and deleting c shows b. Children go with
    // their parent, so deleting a from "a>b,c" leaves only c.
    QTest::newRow("middle page") << "a,b,c" << "b" << "b" << "c";
    QTest::newRow("last page") << "a,b,c" << "c" << "c" << "b";
    QTest::newRow("only page") << "a" << "a" << "a" << "";
    QTest::newRow("parent of the shown page") << "a>b,c" << "b" << "a" << "c";
    QTest::newRow("shown parent with children") << "a,b>c" << "b" << "b" << "a";
    QTest::newRow("another page") << "a,b,c" << "b" << "c" << "b";
}

void TestContentController::deletingTheShownPageKeepsAValidPage()
{
    QFETCH(QString, tree);
    QFETCH(QString, shown);
    QFETCH(QString, deleted);
    QFETCH(QString, expected);
    CContentController *c = CContentController::instance();
    QMap<QString, CPage *> pages;
    // For "a>b,c" the outer split gives "a>b" and "c". The inner loop then creates a under the
    // magazine, b under a, and c under the magazine again.
    for (const QString &entry : tree.split(QLatin1Char(','))) {
        CPage *parent = nullptr;
        for (const QString &name : entry.split(QLatin1Char('>'))) {
            CPage *page = parent ? new CPage(parent) : new CPage(magazine());
            page->setTitle(name);
            pages[name] = page;
            parent = page;
        }
    }
    QVERIFY(c->setCurrentPageNumber(pages[shown]->indexAbs(), false));

    QSignalSpy changing(c, &CContentController::pageChangingInProgressChanged);
    // A marker that is compared but never dereferenced. Null would not do as the start value,
    // because null is the expected result when the only page is deleted.
    CPage *seenAtEnd = reinterpret_cast<CPage *>(1);
    QMetaObject::Connection connection = connect(c, &CContentController::pageChangingInProgressChanged, this,
                                                 [&](bool on) {
                                                     if (!on)
                                                         seenAtEnd = c->m_currentPage;
                                                 });
    // Deleting a page deletes its children too, so the map entries of those children dangle and
    // are dropped below.
    delete pages.take(deleted);
    if (deleted == QLatin1String("a") && tree.contains(QLatin1String("a>b")))
        pages.remove(QStringLiteral("b"));
    if (deleted == QLatin1String("b") && tree.contains(QLatin1String("b>c")))
        pages.remove(QStringLiteral("c"));

    CPage *want = expected.isEmpty() ? nullptr : pages.value(expected);
    // Switched at once, never left pointing at a deleted page.
    QCOMPARE(c->m_currentPage, want);
    // True when the shown page was deleted itself or was a direct child of the deleted one. With b
    // shown and a deleted, the text searched for is "a>b".
    if (shown == deleted || tree.contains(deleted + QLatin1Char('>') + shown)) {
        // The current page is already right at this point, but the signals may follow later
        // through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(changing.count(), 2, signalTimeout);
        QCOMPARE(changing.at(0).at(0).toBool(), true);
        QCOMPARE(seenAtEnd, want);
        if (want)
            QCOMPARE(c->currentIndex(), want->indexAbs());
    } else {
        // Lets pending work run first, so that a late signal would be counted before the check for
        // zero.
        QVERIFY(runQueuedWork());
        QCOMPARE(changing.count(), 0);
        QCOMPARE(c->currentIndex(), want->indexAbs());
    }
    disconnect(connection);
}

void TestContentController::movedPageStaysShown()
{
    CContentController *c = CContentController::instance();
    QList<CPage *> pages = makePages(3);
    QVERIFY(c->setCurrentPageNumber(0, false));
    QSignalSpy pageChanged(c, &CContentController::currentPageChanged);
    QSignalSpy indexChanged(c, &CContentController::currentIndexChanged);
    // Taking and inserting happen without returning to the event loop, so by the time queued work
    // runs the page is back in the tree and counts as moved. Two pages remain after the take, so
    // inserting at 2 puts it last.
    CBase *taken = magazine()->takeChild(0);
    QVERIFY(magazine()->insertChild(2, taken));
    QVERIFY(runQueuedWork());
    QCOMPARE(c->m_currentPage, pages.at(0));
    QCOMPARE(pageChanged.count(), 0);
    QCOMPARE(c->currentIndex(), 2);
    QVERIFY(!indexChanged.isEmpty());
    // Only the last signal is compared, which allows for intermediate index values.
    QCOMPARE(indexChanged.last().at(0).toInt(), 2);
}

void TestContentController::detachedPageIsReplaced()
{
    CContentController *c = CContentController::instance();
    QList<CPage *> pages = makePages(3);
    QVERIFY(c->setCurrentPageNumber(1, false));
    // The caller owns a page it has taken out, hence the smart pointer. The page stays alive
    // during the checks, so it is replaced for having left the tree and not for being destroyed.
    std::unique_ptr<CBase> taken(magazine()->takeChild(1));
    QTRY_COMPARE_WITH_TIMEOUT(c->m_currentPage, pages.at(2), signalTimeout);
    // Page 2 has moved up into the gap, so the number stays 1 although the page is another one.
    QCOMPARE(c->currentIndex(), 1);
    QVERIFY(!c->isPageChanging());
}

void TestContentController::cacheFileUrlRefusesUnsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain") << "media/picture.png" << true;
    // Resolves to media/picture.png inside the cache folder, so it must give the same URL as the
    // plain name.
    QTest::newRow("dot segments inside") << "media/../media/picture.png" << true;
    QTest::newRow("missing") << "media/none.png" << false;
    QTest::newRow("parent") << "../outside.png" << false;
    QTest::newRow("parent after descent") << "media/../../outside.png" << false;
    QTest::newRow("absolute") << "/etc/hostname" << false;
    QTest::newRow("url") << "file:///etc/hostname" << false;
    QTest::newRow("empty") << "" << false;
    // The folder exists by the time the test asks for it, but only files count as found.
    QTest::newRow("folder") << "media" << false;
}

void TestContentController::cacheFileUrlRefusesUnsafeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QVERIFY(QDir().mkpath(CAppPaths::cachePath() + QStringLiteral("media")));
    QFile picture(CAppPaths::cachePath() + QStringLiteral("media/picture.png"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    // For a cache path such as /x/cache/ this gives /x/cache/../outside.png, which is
    // /x/outside.png. The file really exists there, so "../outside.png" has to be refused for its
    // location and not because nothing is found.
    QFile outside(QFileInfo(CAppPaths::cachePath()).absolutePath() + QStringLiteral("/../outside.png"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();

    const QUrl url = CContentController::instance()->cacheFileUrl(name);
    QCOMPARE(!url.isEmpty(), found);
    if (found)
        QCOMPARE(url, QUrl::fromLocalFile(CAppPaths::cachePath() + QStringLiteral("media/picture.png")));
    // Lies above the cache folder, so it is removed by hand.
    outside.remove();
}

void TestContentController::appModeAndRenderLoop()
{
    CContentController *c = CContentController::instance();
    QSignalSpy spy(c, &CContentController::appModeChanged);
    c->setAppMode(CContentController::EditorPlay);
    c->setAppMode(CContentController::EditorPlay);
    // Setting the same mode again sends no signal, so the two calls count once.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c->appMode(), CContentController::EditorPlay);
    c->setAppMode(CContentController::Editing);
    QCOMPARE(spy.count(), 2);

    // The second argument decides whether the choice is stored: with false the value applies, yet
    // the settings key stays absent.
    c->setBasicRenderLoop(true, false);
    QVERIFY(c->basicRenderLoop());
    QVERIFY(!QSettings().contains(QStringLiteral("basicRenderLoop")));
    c->setBasicRenderLoop(true, true);
    QCOMPARE(QSettings().value(QStringLiteral("basicRenderLoop")).toBool(), true);
    c->setBasicRenderLoop(false, true);
    QCOMPARE(QSettings().value(QStringLiteral("basicRenderLoop")).toBool(), false);
    QSettings().remove(QStringLiteral("basicRenderLoop"));
}

void TestContentController::customFontsReloadAndUnload()
{
    const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    if (!QFile::exists(source))
        QSKIP("no DejaVu font on this system");
    CContentController *c = CContentController::instance();
    const QString folder = CAppPaths::cachePath() + QStringLiteral("fonts/");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("sub")));
    // The subfolder and the upper-case suffix check that the search goes into subfolders and
    // ignores the case of the suffix.
    QVERIFY(QFile::copy(source, folder + QStringLiteral("sub/Mono.TTF")));
    QFile junk(folder + QStringLiteral("broken.ttf"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a font");
    junk.close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a usable font")));
    c->reloadCustomFonts();
    // The broken file only causes a warning, so of the two files one is counted.
    QCOMPARE(c->customFontsCount(), 1);
    // Reloading does not register the fonts twice.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a usable font")));
    c->reloadCustomFonts();
    QCOMPARE(c->customFontsCount(), 1);
    c->unloadCustomFonts();
    QCOMPARE(c->customFontsCount(), 0);
    // Removed so that later tests do not find these fonts in the shared cache folder.
    QVERIFY(QDir(folder).removeRecursively());
}

void TestContentController::openPackageShowsItsFirstPage()
{
    CContentController *c = CContentController::instance();
    QList<CPage *> pages = makePages(2);
    pages.at(0)->setTitle(QStringLiteral("first"));
    // The model goes into the cache folder under the magazine's file name before the export, which
    // is given nothing but the target path.
    QVERIFY(CProject::instance()->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()));
    const QString package = m_packages.filePath(QStringLiteral("show") + CVariables::cacheFileExtension());
    QSignalSpy exported(c->cacheController(), &CCacheController::exportFinished);
    c->cacheController()->saveCacheFile(package);
    QVERIFY(exported.wait(signalTimeout));
    // Replaces the saved project with one untitled page, so the two pages and the title "first"
    // checked at the end can only come from the package.
    CProject::instance()->reset();
    new CPage(magazine());
    // The finished signal alone does not prove that the cache controller is free again, so the
    // test waits for Idle before it opens the package.
    QTRY_COMPARE_WITH_TIMEOUT(int(c->cacheController()->currentOperation()), int(CCacheController::Idle), signalTimeout);

    QSignalSpy opened(c, &CContentController::packageOpened);
    QVERIFY(c->openPackage(package));
    // openPackage() returns once loading has started. The pages are there only when packageOpened
    // arrives.
    QVERIFY(c->isPackageLoading());
    QVERIFY(opened.wait(signalTimeout));
    QCOMPARE(opened.at(0).at(0).toString(), package);
    QVERIFY(!c->isPackageLoading());
    QCOMPARE(c->pageCount(), 2);
    QVERIFY(c->m_currentPage);
    QCOMPARE(c->m_currentPage->title(), QStringLiteral("first"));
    QFile::remove(package);
}

void TestContentController::openPackageFailures()
{
    CContentController *c = CContentController::instance();
    QSignalSpy failed(c, &CContentController::packageOpenFailed);
    QVERIFY(!c->openPackage(QString()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no such package")));
    QVERIFY(!c->openPackage(m_cache.filePath(QStringLiteral("missing.qlp"))));
    // Two calls have failed but only one signal came: an empty name is refused silently, while a
    // missing file is reported.
    QCOMPARE(failed.count(), 1);

    // Not a package: the failure comes back from the cache controller.
    const QString garbage = m_packages.filePath(QStringLiteral("garbage.qlp"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no package");
    file.close();
    auto *page = new CPage(magazine());
    // The file exists, so the call itself succeeds, and its content is rejected later through the
    // signal.
    QVERIFY(c->openPackage(garbage));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, signalTimeout);
    QCOMPARE(failed.at(1).at(0).toString(), garbage);
    QVERIFY(!c->isPackageLoading());
    // A failed open must leave the page shown before it in place.
    QCOMPARE(c->m_currentPage, page);
    QFile::remove(garbage);
}

void TestContentController::loggerForwardsQmlWarnings()
{
    CContentController *c = CContentController::instance();
    QSignalSpy spy(CLogger::instance(), &CLogger::messageAdded);
    // A name the engine may load: the runtime refuses files outside its folders.
    const QUrl url(QStringLiteral("qrc:/surfaces/broken.qml"));
    QQmlComponent component(c->engine());
    // The source is given inline, and the URL only serves as its name in messages. The unknown
    // object compiles without complaint and fails when onCompleted runs, so the component is ready
    // and the warning appears during create().
    component.setData("import QtQuick 2.15\nItem {\n  Component.onCompleted: missingObject.call()\n}\n", url);
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missingObject")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(object);
    // The message may reach the logger's signal after create() has returned, so this waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), signalTimeout);
    QVERIFY(spy.at(0).at(0).toString().contains(QStringLiteral("missingObject")));
    QCOMPARE(spy.at(0).at(1).toString(), url.toString());
}

void TestContentController::shutdownReleasesLockAndTemporaryFolder()
{
    CContentController *c = CContentController::instance();
    // Leaves a file behind so that the temporary folder is not empty, which shows that shutdown
    // removes the folder with its contents.
    QFile scratch(CAppPaths::tempPath() + QStringLiteral("scratch.txt"));
    QVERIFY(scratch.open(QIODevice::WriteOnly));
    scratch.close();
    c->shutdown();
    QVERIFY(!QFileInfo::exists(CAppPaths::tempPath()));
    QLockFile other(CContentController::lockFilePath());
    // Succeeds only if shutdown has released the lock that initIgnoresTheLockOfADeadProcess()
    // found to be held.
    QVERIFY(other.tryLock(0));
    c->shutdown(); // a second call does nothing
    QVERIFY(other.isLocked());
}

// The moc file has to be included after this because a class with Q_OBJECT is defined in this
// source file and not in a header.
QUILLON_TEST_MAIN(TestContentController)
#include "tst_contentcontroller.moc"
