#include "ccontentcontroller.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "ccachecontroller.h"
#include "ccachefonts.h"
#include "net/cguardedproxy.h"
#include "clogger.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "cpointersmodel.h"
#include "io/cproject.h"
#include "runtime/cframepacer.h"
#include "runtime/cincubationcontroller.h"
#include "runtime/cmemoryrelease.h"
#include "runtime/cpagegeometry.h"
#include "runtime/cruntime.h"
#include "runtime/cscriptruntime.h"
#include "runtime/csoundoutput.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLockFile>
#include <QMetaProperty>
#include <QOpenGLContext>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSettings>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>

#include <utility>

#include <unistd.h>

// Resources of a static library must be pulled in by name; outside any
// namespace, as Q_INIT_RESOURCE requires.
static void initQmlResources()
{
    Q_INIT_RESOURCE(qml);
}

// Qt's setter of the context every window shares with.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

CContentController *CContentController::m_instance = nullptr;

namespace {

const char *const basicRenderLoopKey = "basicRenderLoop";
const char *const renderLoopVariable = "QSG_RENDER_LOOP";

bool softwareBackendRequested()
{
    const QString backend = QQuickWindow::sceneGraphBackend();
    if (backend == QLatin1String("software") || backend == QLatin1String("softwarecontext"))
        return true;
    const QString variable = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (variable == QLatin1String("software") || variable == QLatin1String("softwarecontext"))
        return true;
    return qEnvironmentVariable("QMLSCENE_DEVICE") == QLatin1String("softwarecontext");
}

bool canCreateOpenGLContext()
{
    // The application made the context that every window shares with when
    // it started (the web engine asks for one): that it stands answers the
    // question without loading the driver's context a second time.
    if (QOpenGLContext *shared = QOpenGLContext::globalShareContext())
        return shared->isValid();
    QOpenGLContext context;
    return context.create();
}

// The shared context startSharedContext() makes, and its thread until
// finishSharedContext() takes it up.
struct SharedContextStart
{
    QThread *thread = nullptr;
    QOpenGLContext *context = nullptr;
};

SharedContextStart &sharedContextStart()
{
    static SharedContextStart start;
    return start;
}

// The page that takes over when `dying` (and its child pages) go away: the
// first surviving page from the dying page's position on, else the last one.
CPage *replacementPage(CMagazine *magazine, CPage *dying)
{
    if (!magazine)
        return nullptr;
    CPage *before = nullptr;
    bool passed = false;
    const int count = magazine->pagesCountAbs();
    for (int i = 0; i < count; ++i) {
        CPage *page = magazine->pageAtAbs(i);
        if (!page)
            continue;
        if (CBase::Container<const CBase *>::contains(dying, page)) {
            passed = true;
            continue;
        }
        if (passed)
            return page;
        before = page;
    }
    return before;
}

} // namespace

void CContentController::prepareProcess(SharedContext sharedContext)
{
    CMemoryRelease::prepareProcess();
    // The web engine refuses to run as root with its sandbox on.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Where the pages draw with OpenGL, the web engine's context is shared
    // with every window's, set up before the first window; that is all the
    // engine needs before it is first used: its libraries load with the first
    // web page, not with the program. The software renderer draws web pages
    // without it, and making the shared context would load the OpenGL driver
    // for nothing before the first window.
    if (!softwareBackendRequested() && sharedContext == SharedContext::WithApplication)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Text keeps a copy of its glyph textures in memory and grows a texture
    // by uploading that copy, instead of drawing the old texture into the
    // new one through a program of each font's own. A renderer that draws in
    // software builds its drawing code for each such program: a tenth of a
    // second on the first frame with text, and tens of milliseconds again for
    // each font after it.
    if (!qEnvironmentVariableIsSet("QML_USE_GLYPHCACHE_WORKAROUND"))
        qputenv("QML_USE_GLYPHCACHE_WORKAROUND", "1");
    chooseVideoSinks();
    CSoundOutput::chooseSink();
}

void CContentController::startSharedContext()
{
    SharedContextStart &start = sharedContextStart();
    if (start.thread || softwareBackendRequested() || QOpenGLContext::globalShareContext())
        return;
    // Making the first context starts the OpenGL driver: some 50-100 ms
    // where it draws in software, most of it loading and setting up the
    // driver's code. The program makes its first window meanwhile; nothing
    // before its first Qt Quick window asks for OpenGL.
    QThread *guiThread = QCoreApplication::instance()->thread();
    const QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    start.thread = QThread::create([&start, guiThread, format] {
        // Asked once per process, with a context of its own, when the first
        // Qt Quick window picks its render loop: asked here, that is done
        // off the GUI thread as well.
        QOpenGLContext::supportsThreadedOpenGL();
        auto *context = new QOpenGLContext;
        context->setFormat(format);
        if (!context->create()) {
            delete context;
            return;
        }
        context->moveToThread(guiThread);
        start.context = context;
    });
    start.thread->start();
}

bool CContentController::finishSharedContext()
{
    SharedContextStart &start = sharedContextStart();
    if (!start.thread)
        return true;
    start.thread->wait();
    delete start.thread;
    start.thread = nullptr;
    QOpenGLContext *context = std::exchange(start.context, nullptr);
    if (!context)
        return false;
    // Every Qt Quick window's context and the web engine's take it from
    // here. The attribute that has the application make it serves widgets
    // that draw with OpenGL, which a program that starts it on a thread has
    // none of (set now, it only earns a warning).
    qt_gl_set_global_share_context(context);
    // Gone with the application's other resources, while its platform
    // still stands.
    static QOpenGLContext *owned = nullptr;
    owned = context;
    qAddPostRoutine([] {
        if (QOpenGLContext::globalShareContext() == owned)
            qt_gl_set_global_share_context(nullptr);
        delete owned;
        owned = nullptr;
    });
    return true;
}

void CContentController::chooseVideoSinks()
{
    // Every media player of the GStreamer backend makes a window sink and a
    // widget sink; left to choose, it tries each video sink it knows, and the
    // KMS sink waits seconds for a graphics device where there is none (a
    // virtual machine, a container). Neither sink shows anything here: the
    // pages draw their video through the QML video output's own surface.
    for (const char *variable : {"QT_GSTREAMER_WINDOW_VIDEOSINK", "QT_GSTREAMER_WIDGET_VIDEOSINK"}) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, QByteArrayLiteral("fakesink"));
    }
}

void CContentController::prepare(QCoreApplication *app, AppMode mode)
{
    Q_UNUSED(app)
    QCoreApplication::setOrganizationName(QStringLiteral("Quillon"));
    QCoreApplication::setApplicationName(mode == Player ? QStringLiteral("Quillon Player")
                                                        : QStringLiteral("Quillon Vurozire"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLON_VERSION));
    initQmlResources();

    // The render loop is chosen when the first window is made, so the stored
    // choice is applied here, ahead of every window. An explicit environment
    // setting wins.
    if (QSettings().value(QLatin1String(basicRenderLoopKey), false).toBool() && !qEnvironmentVariableIsSet(renderLoopVariable))
        qputenv(renderLoopVariable, QByteArrayLiteral("basic"));
}

QString CContentController::lockFilePath()
{
    // The lock guards the working folder, so it lies beside it: sessions of
    // one user with runtime folders of their own (another login, a second
    // machine on a shared home) still meet the same lock.
    return QDir::cleanPath(CAppPaths::cachePath()) + QStringLiteral(".lock");
}

QString CContentController::initFailureText(int result, const QString &helpUrl)
{
    switch (result) {
    case InitNoOpenGL:
        return QCoreApplication::translate("QApplication",
                                           "<center>OpenGL acceleration is not available.<br>Upgrade your graphics "
                                           "drivers. ")
               + QStringLiteral("<a style=\"color:#08c;\" href=\"%1\">").arg(helpUrl)
               + QCoreApplication::translate("QApplication", "View instructions") + QStringLiteral("</a></center>");
    case InitAlreadyRunning:
        return QCoreApplication::translate("QApplication", "Application is already running.");
    default:
        return QCoreApplication::translate("QApplication", "Unable to initialize.\nError %1.").arg(result);
    }
}

int CContentController::init(AppMode mode, QCoreApplication *app, QObject *parent)
{
    if (m_instance) {
        qWarning() << Q_FUNC_INFO << "already initialised";
        return InitFailed;
    }
    if (!qobject_cast<QGuiApplication *>(app)) {
        qWarning() << Q_FUNC_INFO << "a GUI application is needed";
        return InitFailed;
    }
    initQmlResources();
    // Ahead of the web engine's first page: all its connections go through
    // the guard's relay.
    CGuardedProxy::applyToWebEngine();

    if (!CAppPaths::ensureFolders() || !QDir().mkpath(CAppPaths::runtimePath())) {
        qWarning() << Q_FUNC_INFO << "cannot create the working folders";
        return InitNoFolders;
    }

    // A shared context under way tells whether OpenGL runs when it is taken
    // up.
    if (!softwareBackendRequested() && !sharedContextStart().thread && !canCreateOpenGLContext()) {
        qWarning() << Q_FUNC_INFO << "no OpenGL context can be created";
        return InitNoOpenGL;
    }

    std::unique_ptr<QLockFile> lock;
    if (mode != Player) {
        lock = std::make_unique<QLockFile>(lockFilePath());
        // Only a lock of a process that no longer runs counts as stale, never
        // an old one: a long editing session keeps its lock.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            const QLockFile::LockError error = lock->error();
            qWarning() << Q_FUNC_INFO << "cannot take the instance lock" << lockFilePath() << error;
            return error == QLockFile::LockFailedError ? InitAlreadyRunning : InitFailed;
        }
    }

    m_instance = new CContentController(mode, parent);
    m_instance->m_lock = std::move(lock);
    return InitOk;
}

CContentController::CContentController(AppMode mode, QObject *parent)
    : QObject(parent)
    , m_appMode(mode)
{
    qRegisterMetaType<CPage *>();
    qRegisterMetaType<CContentController::AppMode>();
    m_basicRenderLoop = QSettings().value(QLatin1String(basicRenderLoopKey), false).toBool();

    m_engine = new QQmlEngine(this);
    m_project = CProject::instance();
    m_cacheController = new CCacheController(this);
    m_pointersModel = new CPointersModel(this);
    // After the engine, so that it goes after it too: the engine's surfaces
    // read the runtime until they are gone.
    m_runtime = new CRuntime(m_project->magazine(), this);
    // A block asked where it stands maximised answers as the page view shows it.
    CBlock::setMaximizedRectSource(&CPageGeometry::maximizedRect);
    setUpEngine(m_engine);
    connect(this, &CContentController::currentPageChanged, m_runtime, &CRuntime::setShownPage);
    m_runtime->scripts()->setNavigator({[this](int index) { return setCurrentPageNumber(index, true); },
                                        [this] { return currentIndex(); }, [this] { return pageCount(); }});
    m_runtime->scripts()->setPlaying(mode != Editing);

    connect(m_project, &CProject::resetInProgressChanged, this, &CContentController::whenResetInProgressChanged);
    if (CMagazine *m = magazine())
        connect(m, &CMagazine::pagesCountAbsChanged, this, &CContentController::whenPagesCountChanged);
    connect(m_cacheController, &CCacheController::cacheImported, this, &CContentController::whenCacheImported);
    connect(m_cacheController, &CCacheController::importFailed, this, &CContentController::whenImportFailed);

    if (!m_project->isResetInProgress() && magazine() && magazine()->pagesCountAbs() > 0)
        showPage(magazine()->pageAtAbs(0), false);
}

CEngineGuard *CContentController::setUpEngine(QQmlEngine *engine)
{
    connect(engine, &QQmlEngine::warnings, CLogger::instance(), [](const QList<QQmlError> &warnings) {
        for (const QQmlError &error : warnings) {
            QString message = error.description();
            if (error.line() > 0)
                message = QStringLiteral("%1:%2: %3").arg(error.line()).arg(qMax(error.column(), 0)).arg(message);
            CLogger::instance()->addMessage(message, error.url().toString());
        }
    });
    engine->rootContext()->setContextProperty(QStringLiteral("cacheUrl"), CAppPaths::cacheUrl());
    return m_runtime->setUpEngine(engine, this);
}

CContentController::~CContentController()
{
    unwatchCurrentPage();
    if (m_instance == this)
        m_instance = nullptr;
}

CMagazine *CContentController::magazine() const
{
    return m_project ? m_project->magazine() : nullptr;
}

QObject *CContentController::pointersModelObject() const
{
    return m_pointersModel;
}

QObject *CContentController::magazineObject() const
{
    return magazine();
}

void CContentController::setView(QQuickView *view)
{
    if (m_view && view && m_view != view)
        qWarning() << Q_FUNC_INFO << "the view is replaced";
    if (view && view != m_view) {
        CFramePacer::install(view, m_engine);
        CIncubationController::setWindow(m_engine, view);
    }
    m_view = view;
    disconnect(m_viewPackage);
    QObject *root = view ? view->rootObject() : nullptr;
    const int property = root ? root->metaObject()->indexOfProperty("packageFile") : -1;
    if (property < 0)
        return;
    const QMetaProperty packageFile = root->metaObject()->property(property);
    if (packageFile.hasNotifySignal())
        m_viewPackage = connect(root, packageFile.notifySignal(), this,
                                metaObject()->method(metaObject()->indexOfSlot("whenViewPackageChanged()")));
}

void CContentController::whenViewPackageChanged()
{
    QObject *root = m_view ? m_view->rootObject() : nullptr;
    const QString path = root ? root->property("packageFile").toString() : QString();
    if (!path.isEmpty())
        openPackage(path);
}

void CContentController::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    CCacheFonts::stopAll();
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
    QDir temp(CAppPaths::tempPath());
    if (temp.exists() && !temp.removeRecursively())
        qWarning() << Q_FUNC_INFO << "cannot remove" << temp.path();
}

QObject *CContentController::currentPageObject() const
{
    return m_currentPage;
}

int CContentController::currentIndex() const
{
    return m_currentPage ? m_currentPage->indexAbs() : -1;
}

int CContentController::pageCount() const
{
    CMagazine *m = magazine();
    return m ? m->pagesCountAbs() : 0;
}

bool CContentController::setCurrentPageNumber(int absoluteIndex, bool animated)
{
    CMagazine *m = magazine();
    CPage *page = m && absoluteIndex >= 0 && absoluteIndex < m->pagesCountAbs() ? m->pageAtAbs(absoluteIndex) : nullptr;
    if (!page) {
        qWarning() << Q_FUNC_INFO << "no page" << absoluteIndex;
        return false;
    }
    if (page == m_currentPage)
        return true;
    beginPageChange();
    showPage(page, animated);
    endPageChange();
    return true;
}

bool CContentController::nextPage()
{
    const int index = currentIndex();
    return index >= 0 && index + 1 < pageCount() && setCurrentPageNumber(index + 1, true);
}

bool CContentController::previousPage()
{
    const int index = currentIndex();
    return index > 0 && setCurrentPageNumber(index - 1, true);
}

void CContentController::beginPageChange()
{
    if (m_pageChanging)
        return;
    m_pageChanging = true;
    emit pageChangingInProgressChanged(true);
}

void CContentController::endPageChange()
{
    if (!m_pageChanging)
        return;
    m_pageChanging = false;
    emit pageChangingInProgressChanged(false);
}

void CContentController::showPage(CPage *page, bool animated)
{
    if (page == m_currentPage)
        return;
    emit currentPageAboutToChange(animated);
    unwatchCurrentPage();
    CPage *previous = m_currentPage;
    m_currentPage = page;
    m_pageChangeAnimated = animated;
    if (page)
        m_lastIndex = qMax(page->indexAbs(), 0);
    watchCurrentPage();
    emit currentPageChanged(page);
    // The page is drawn before what is made into it between frames.
    CIncubationController::awaitFrame(m_engine);
    emit currentIndexChanged(currentIndex());
    m_runtime->scripts()->pageShown(previous, page);
}

void CContentController::unwatchCurrentPage()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_pageConnections))
        disconnect(connection);
    m_pageConnections.clear();
}

void CContentController::watchCurrentPage()
{
    if (m_currentPage)
        m_pageConnections << connect(m_currentPage, &CPage::pageDestroyed, this, &CContentController::whenCurrentPageDestroyed);
}

void CContentController::whenResetInProgressChanged(bool inProgress)
{
    if (inProgress) {
        // The tree is emptied now: nothing may point into it.
        beginPageChange();
        showPage(nullptr, false);
        m_lastIndex = 0;
        return;
    }
    // A loaded project brings its own fonts in the working folder.
    reloadCustomFonts();
    m_runtime->scripts()->projectLoaded();
    beginPageChange();
    CMagazine *m = magazine();
    // The first page, or none: counting every page first is not needed.
    showPage(m ? m->pageAtAbs(0) : nullptr, false);
    emit pageCountChanged(pageCount());
    endPageChange();
}

void CContentController::whenPagesCountChanged(int count)
{
    emit pageCountChanged(count);
    if (m_project->isResetInProgress())
        return;
    if (!m_currentPage) {
        if (count > 0) {
            beginPageChange();
            showPage(magazine()->pageAtAbs(0), false);
            endPageChange();
        }
        return;
    }
    emit currentIndexChanged(currentIndex());
    // The shown page left the tree without being deleted: most often a move
    // that puts it back at once. Look again when the change is over.
    if (m_currentPage->magazine() != magazine() && !m_detachCheckQueued) {
        m_detachCheckQueued = true;
        QTimer::singleShot(0, this, &CContentController::checkDetachedCurrentPage);
    }
}

void CContentController::checkDetachedCurrentPage()
{
    m_detachCheckQueued = false;
    if (!m_currentPage || m_currentPage->magazine() == magazine() || m_project->isResetInProgress())
        return;
    CMagazine *m = magazine();
    const int count = pageCount();
    beginPageChange();
    showPage(count > 0 ? m->pageAtAbs(qBound(0, m_lastIndex, count - 1)) : nullptr, false);
    endPageChange();
}

void CContentController::whenCurrentPageDestroyed(CPage *page)
{
    if (page != m_currentPage)
        return;
    // The page is still in the tree while it is destroyed. Switch at once so
    // no pointer dangles, and end the change once the deletion is over, when
    // the tree is consistent again.
    beginPageChange();
    CPage *next = m_project->isResetInProgress() ? nullptr : replacementPage(magazine(), page);
    showPage(next, false);
    QTimer::singleShot(0, this, &CContentController::endPageChange);
}

void CContentController::setAppMode(AppMode mode)
{
    if (mode == m_appMode)
        return;
    m_appMode = mode;
    m_runtime->scripts()->setPlaying(mode != Editing);
    emit appModeChanged(mode);
    // What play mode made (its controls, the pictures of its page turns)
    // goes back once the surfaces have let go of it.
    m_runtime->collectWhenIdle();
}

void CContentController::setBasicRenderLoop(bool on, bool store)
{
    m_basicRenderLoop = on;
    if (store)
        QSettings().setValue(QLatin1String(basicRenderLoopKey), on);
}

void CContentController::unloadCustomFonts()
{
    for (int id : qAsConst(m_customFontIds)) {
        if (!QFontDatabase::removeApplicationFont(id))
            qWarning() << Q_FUNC_INFO << "cannot remove font" << id;
    }
    m_customFontIds.clear();
}

void CContentController::reloadCustomFonts()
{
    unloadCustomFonts();
    const QString folder = CAppPaths::cachePath() + QStringLiteral("fonts/");
    if (!QFileInfo(folder).isDir())
        return;
    QDirIterator it(folder, CCacheFonts::fontFileFilters(), QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0)
            qWarning() << Q_FUNC_INFO << "not a usable font" << file;
        else
            m_customFontIds << id;
    }
}

bool CContentController::openPackage(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (!QFileInfo(path).isFile()) {
        qWarning() << Q_FUNC_INFO << "no such package" << path;
        emit packageOpenFailed(path, tr("The file %1 does not exist.")
                                         .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))));
        return false;
    }
    if (m_packageLoading || m_cacheController->currentOperation() != CCacheController::Idle) {
        qWarning() << Q_FUNC_INFO << "another package operation runs" << path;
        emit packageOpenFailed(path, tr("Another package operation is running."));
        return false;
    }
    m_packagePath = path;
    const QString trusted = QFileInfo(m_trustedPackage).canonicalFilePath();
    m_runtime->setScriptsTrusted(!trusted.isEmpty() && QFileInfo(path).canonicalFilePath() == trusted);
    setPackageLoading(true);
    m_cacheController->loadCacheFile(path);
    return true;
}

void CContentController::whenCacheImported(const QString &modelFile)
{
    if (!m_packageLoading)
        return;
    const QString path = m_packagePath;
    reloadCustomFonts();
    const bool ok = m_project->loadFromFile(modelFile);
    setPackageLoading(false);
    if (ok) {
        emit packageOpened(path);
    } else {
        qWarning() << Q_FUNC_INFO << "cannot load" << modelFile << m_project->lastError();
        emit packageOpenFailed(path, m_project->lastError());
    }
}

void CContentController::whenImportFailed(const QString &message)
{
    if (!m_packageLoading)
        return;
    qWarning() << Q_FUNC_INFO << m_packagePath << message;
    setPackageLoading(false);
    emit packageOpenFailed(m_packagePath, message);
}

void CContentController::setPackageLoading(bool loading)
{
    if (loading == m_packageLoading)
        return;
    m_packageLoading = loading;
    emit packageLoadingChanged(loading);
}

QUrl CContentController::cacheFileUrl(const QString &relativeName) const
{
    const QString path = CAppPaths::cacheFilePath(relativeName);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QUrl();
    return QUrl::fromLocalFile(path);
}

QUrl CContentController::cacheUrl() const
{
    return CAppPaths::cacheUrl();
}
