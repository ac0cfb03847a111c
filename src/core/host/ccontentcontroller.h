#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QString>
#include <QUrl>

#include <memory>

class CBase;
class CCacheController;
class CEngineGuard;
class CMagazine;
class CPage;
class CPointersModel;
class CProject;
class CRuntime;
class QCoreApplication;
class QLockFile;
class QQmlEngine;

// The runtime host of both programs: it prepares the application, owns the
// QML engine on which the programs build their view, knows the page the view
// shows and publishes all of it to the QML surfaces as the context property
// "contentController" (and "cacheUrl", the working folder as a URL).
//
// Life: prepare() before anything else, init() once, setView() once the view
// has its source, shutdown() once after the event loop. GUI thread only.
class CContentController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *currentPage READ currentPageObject NOTIFY currentPageChanged)
    Q_PROPERTY(QObject *magazine READ magazineObject CONSTANT)
    Q_PROPERTY(QObject *pointersModel READ pointersModelObject CONSTANT)
    Q_PROPERTY(AppMode appMode READ appMode WRITE setAppMode NOTIFY appModeChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool pageChangeAnimated READ isPageChangeAnimated NOTIFY currentPageChanged)
    Q_PROPERTY(QUrl cacheUrl READ cacheUrl CONSTANT)
    Q_PROPERTY(bool packageLoading READ isPackageLoading NOTIFY packageLoadingChanged)

public:
    enum AppMode { Player = 0, Editing = 1, EditorPlay = 2 };
    Q_ENUM(AppMode)

    // Results of init(). 3 is never returned: the player uses it for a view
    // that did not load.
    enum InitResult {
        InitOk = 0,
        InitFailed = 1,
        InitNoOpenGL = 2,
        InitAlreadyRunning = 4,
        InitNoFolders = 5,
    };
    Q_ENUM(InitResult)

    // Where the pages draw with OpenGL, every window's context is shared
    // with one context that the web engine draws through as well. It is
    // made while the application object is constructed, or, for a program
    // with more to do before its first window, started on a thread of its
    // own once the application stands (startSharedContext()) and taken up
    // before the first Qt Quick window (finishSharedContext()); such a
    // program has no widgets that draw with OpenGL, which only share a
    // context the application made.
    enum class SharedContext { WithApplication, OnThread };
    // Before the application object: what the web pages of the QML
    // runtime need of the process (shared OpenGL contexts; as root, the web
    // engine's sandbox off), the media players' sinks, and an allocator
    // that gives freed memory back (CMemoryRelease).
    static void prepareProcess(SharedContext sharedContext = SharedContext::WithApplication);
    // Starts making the shared context on a thread; nothing under the
    // software renderer or where the application made it. After the
    // application object, before init().
    static void startSharedContext();
    // Waits for the context startSharedContext() makes and shares it with
    // every window made after. False when it could not be made (no OpenGL
    // here); true when none was started. Before the first Qt Quick window
    // and the first web page.
    static bool finishSharedContext();
    // Names the media players' window and widget video sinks, unless the
    // environment does: none that probes for graphics hardware.
    static void chooseVideoSinks();

    // The one controller, once init() made it. The programs' main windows
    // take it from here and hand it to the parts that need it.
    static CContentController *instance() { return m_instance; }

    // Names the application (organisation "Quillon", the program's name and
    // version) and applies the stored render-loop choice. Before init().
    static void prepare(QCoreApplication *app, AppMode mode);
    // Makes the folders, the engine, the project objects and the instance.
    // Returns an InitResult.
    static int init(AppMode mode, QCoreApplication *app, QObject *parent);
    // What the box of a failed start says for an init result (rich text);
    // the OpenGL text links to helpUrl.
    static QString initFailureText(int result, const QString &helpUrl);
    // The lock that keeps a second editor of the same user from starting.
    static QString lockFilePath();

    ~CContentController() override;

    QQmlEngine *engine() const { return m_engine; }
    // What the QML surfaces read of the presentation ("runtime").
    CRuntime *runtime() const { return m_runtime; }
    // Gives another engine what the program's own has: the context
    // properties, the runtime's types, the load guard (returned; the runtime
    // keeps it), warnings to the log.
    CEngineGuard *setUpEngine(QQmlEngine *engine);
    CProject *project() const { return m_project; }
    CCacheController *cacheController() const { return m_cacheController; }
    CPointersModel *pointersModel() const { return m_pointersModel; }
    QObject *pointersModelObject() const;
    CMagazine *magazine() const;
    QObject *magazineObject() const;

    // The view the program shows. A view whose root has the property
    // "packageFile" (the player's surface) names the package to show
    // there: each new name opens that package (openPackage), and the
    // surface shows what comes of it.
    void setView(QQuickView *view);
    QQuickView *view() const { return m_view; }
    // Once, after the event loop: releases the instance lock, stops font
    // loading and removes the temporary folder.
    void shutdown();

    // The page the runtime shows, or null.
    CPage *m_currentPage = nullptr;
    CPage *currentPage() const { return m_currentPage; }
    QObject *currentPageObject() const;
    int currentIndex() const;
    int pageCount() const;
    bool isPageChangeAnimated() const { return m_pageChangeAnimated; }
    bool isPageChanging() const { return m_pageChanging; }

    // Shows the page with that absolute index; animated lets the surface
    // animate the change. False for an index without a page.
    Q_INVOKABLE bool setCurrentPageNumber(int absoluteIndex, bool animated);
    Q_INVOKABLE bool nextPage();
    Q_INVOKABLE bool previousPage();

    AppMode appMode() const { return m_appMode; }
    void setAppMode(AppMode mode);

    // The single-threaded render loop; it takes effect at the next start.
    void setBasicRenderLoop(bool on, bool store);
    bool basicRenderLoop() const { return m_basicRenderLoop; }

    // The fonts of the open project (the working folder's "fonts/").
    void unloadCustomFonts();
    void reloadCustomFonts();
    int customFontsCount() const { return m_customFontIds.size(); }

    // Opens a project package: unpacks it through the cache controller and
    // loads its model file; the first page is shown then. False when it
    // cannot start (empty name, missing file, another package operation).
    // Its scripts run when it is the trusted package, and not otherwise.
    Q_INVOKABLE bool openPackage(const QString &path);
    // The package whose scripts openPackage runs (the player's own bundle).
    void setTrustedPackage(const QString &path) { m_trustedPackage = path; }
    bool isPackageLoading() const { return m_packageLoading; }

    // The URL of a file of the working folder; empty when the name is
    // unsafe or the file is missing.
    Q_INVOKABLE QUrl cacheFileUrl(const QString &relativeName) const;

    QUrl cacheUrl() const;

signals:
    // Before the shown page changes; the view still shows the page left.
    void currentPageAboutToChange(bool animated);
    void currentPageChanged(CPage *page);
    void currentIndexChanged(int index);
    void pageCountChanged(int count);
    void pageChangingInProgressChanged(bool inProgress);
    void appModeChanged(CContentController::AppMode mode);
    void packageLoadingChanged(bool loading);
    void packageOpened(const QString &path);
    void packageOpenFailed(const QString &path, const QString &message);

private:
    CContentController(AppMode mode, QObject *parent);

    static CContentController *m_instance;

    void whenResetInProgressChanged(bool inProgress);
    void whenPagesCountChanged(int count);
    void whenCurrentPageDestroyed(CPage *page);
    void checkDetachedCurrentPage();
    void whenCacheImported(const QString &modelFile);
    void whenImportFailed(const QString &message);
    Q_SLOT void whenViewPackageChanged();

    void beginPageChange();
    void endPageChange();
    // Makes page the shown page and follows its content.
    void showPage(CPage *page, bool animated);
    void watchCurrentPage();
    void unwatchCurrentPage();
    void setPackageLoading(bool loading);

    AppMode m_appMode;
    QQmlEngine *m_engine = nullptr;
    CRuntime *m_runtime = nullptr;
    CProject *m_project = nullptr;
    CCacheController *m_cacheController = nullptr;
    CPointersModel *m_pointersModel = nullptr;
    QPointer<QQuickView> m_view;
    QMetaObject::Connection m_viewPackage;
    std::unique_ptr<QLockFile> m_lock;
    bool m_shutDown = false;

    int m_lastIndex = 0;
    bool m_pageChanging = false;
    bool m_pageChangeAnimated = false;
    bool m_detachCheckQueued = false;
    QList<QMetaObject::Connection> m_pageConnections;

    bool m_basicRenderLoop = false;
    QList<int> m_customFontIds;

    bool m_packageLoading = false;
    QString m_packagePath;
    QString m_trustedPackage;
};
