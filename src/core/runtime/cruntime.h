#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QUrl>

#include <functional>

class CBase;
class CEngineGuard;
class CItemsModel;
class CMagazine;
class CPage;
class CPageOutput;
class CRuntimeValues;
class CScriptRuntime;
class CSensorHub;
class QQmlEngine;

// What the QML surfaces read of the presentation, published to them as the
// context property "runtime": each object's run-time values, the item
// lists of pages and groups, the checked addresses of files and web pages,
// where the page area and a maximised widget lie, and what the machine
// offers (network). Values and lists are made on first use and kept while
// their page is shown. GUI thread only.
class CRuntime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *magazineValues READ magazineValues CONSTANT)
    Q_PROPERTY(QRectF pageArea READ pageArea NOTIFY pageGeometryChanged)
    Q_PROPERTY(QRectF maximizedRect READ maximizedRect NOTIFY pageGeometryChanged)
    Q_PROPERTY(bool topBar READ hasTopBar NOTIFY pageGeometryChanged)
    Q_PROPERTY(bool bottomBar READ hasBottomBar NOTIFY pageGeometryChanged)
    Q_PROPERTY(double barHeight READ barHeight NOTIFY pageGeometryChanged)
    Q_PROPERTY(bool networkAvailable READ isNetworkAvailable NOTIFY networkAvailableChanged)
    Q_PROPERTY(bool scriptsTrusted READ areScriptsTrusted NOTIFY scriptsTrustedChanged)
    Q_PROPERTY(bool webPagesGuarded READ webPagesGuarded CONSTANT)
    Q_PROPERTY(QObject *toolbarModel READ toolbarModel CONSTANT)
    Q_PROPERTY(QObject *scripts READ scriptsObject CONSTANT)
    Q_PROPERTY(QObject *output READ outputObject CONSTANT)

public:
    CRuntime(CMagazine *magazine, QObject *parent = nullptr);
    ~CRuntime() override;

    // Context properties, the runtime's QML types and the guard of what the
    // engine may load. Once per engine; the guard stays with the runtime.
    CEngineGuard *setUpEngine(QQmlEngine *engine, QObject *contentController);
    static void registerTypes();
    // The runtime an engine was set up for, or null.
    static CRuntime *forEngine(QQmlEngine *engine);

    // Whether the authors' scripts of the presentation run: off until the
    // program decides the project is trusted (the editor asks, the player
    // trusts the bundle it comes with).
    bool areScriptsTrusted() const { return m_scriptsTrusted; }
    void setScriptsTrusted(bool trusted);

    // The values of a page, group, block or the magazine; null for others.
    Q_INVOKABLE QObject *values(QObject *base);
    QObject *magazineValues();
    CRuntimeValues *valuesOf(CBase *base);
    // The items of a page or group as a list model.
    Q_INVOKABLE QObject *itemsModel(QObject *container);

    // The action entries while a presentation plays.
    CScriptRuntime *scripts() const { return m_scripts; }
    // The sensors, running while the presentation plays.
    CSensorHub *sensors() const { return m_sensors; }
    QObject *scriptsObject() const;
    CPageOutput *output() const { return m_output; }
    QObject *outputObject() const;
    // Every value kept is read again from its object, forgetting what
    // actions set.
    void resetPlayValues();

    // Forgets what belongs to pages other than page.
    void setShownPage(CPage *page);
    // Collects what the surfaces left behind in the engines once they have
    // made nothing for a while, not before afterMs, and hands what that
    // freed back to the system: a page left, play mode ended.
    void collectWhenIdle(int afterMs = 0);
    // A view still shows page for a moment (the page turner's picture of
    // the page left): its values stay until it is let go (null).
    Q_INVOKABLE void holdPage(QObject *page);

    QRectF pageArea() const;
    QRectF maximizedRect() const;
    // Where the presentation stands on a screen (CPageGeometry::fitRect).
    Q_INVOKABLE QRectF fitRect(int mode, int horizontal, int vertical, double presentationWidth,
                               double presentationHeight, double screenWidth, double screenHeight) const;
    bool hasTopBar() const;
    bool hasBottomBar() const;
    double barHeight() const;
    QObject *toolbarModel() const;

    Q_INVOKABLE QUrl cacheFileUrl(const QString &name) const;
    Q_INVOKABLE bool isCacheFile(const QString &name) const;
    Q_INVOKABLE QUrl webUrl(const QString &text) const;
    Q_INVOKABLE bool isAllowedNavigation(const QUrl &url) const;
    // Whether connections to url's host were refused where they connect
    // (a name of this computer or its local network).
    Q_INVOKABLE bool isRefusedHost(const QUrl &url) const;
    Q_INVOKABLE QUrl mapEmbedSource(const QString &code) const;
    Q_INVOKABLE QUrl onlineVideoUrl(const QString &text, bool autoplay, bool loop, bool hd) const;
    Q_INVOKABLE QString safeRichText(const QString &html) const;
    // text when it names a colour, else fallback.
    Q_INVOKABLE QString color(const QString &text, const QString &fallback) const;
    Q_INVOKABLE QUrl blockIconUrl(int kind) const;
    // A bar button's image: a built-in one drawn in color (the bar style's
    // buttons colour), an author's file as it is.
    Q_INVOKABLE QUrl toolbarIconUrl(const QString &image, const QString &color) const;
    // The pages below the page of absolute index parent (the presentation
    // when -1) for the contents and circle menus, each a map of index
    // (absolute), title, icon (a URL or empty), depth and children (how
    // many child pages it holds). nested: every page below, in reading
    // order. No page object: the menus outlive the pages they list.
    Q_INVOKABLE QVariantList pageEntries(int parent, bool nested) const;
    Q_INVOKABLE QString basePath(QObject *base) const;
    // The page, group or block at a path, or null.
    Q_INVOKABLE QObject *baseAt(const QString &path) const;
    // The path a click at (x, y) on container picks (pixels of a page of
    // width x height): an item, or the container itself when there is none.
    Q_INVOKABLE QString pathAt(QObject *container, double x, double y, double width, double height,
                               const QStringList &selected) const;

    bool isNetworkAvailable() const { return m_networkAvailable; }
    // Whether the web engine's requests are guarded (CWebRequestGuard, a
    // library beside the core loaded on the first ask): web pages are shown
    // only then. A library that cannot be loaded is said in the log.
    static bool areWebPagesGuarded();
    bool webPagesGuarded() const { return areWebPagesGuarded(); }
    // How the network is looked at; tests put their own here.
    void setNetworkProbe(std::function<bool()> probe);
    Q_INVOKABLE void checkNetwork();

signals:
    void scriptsTrustedChanged(bool trusted);
    void pageGeometryChanged();
    void networkAvailableChanged(bool available);

private:
    void release(CBase *keep);

    QPointer<CMagazine> m_magazine;
    CScriptRuntime *m_scripts = nullptr;
    CSensorHub *m_sensors = nullptr;
    CPageOutput *m_output = nullptr;
    QHash<CBase *, CRuntimeValues *> m_values;
    QHash<CBase *, CItemsModel *> m_itemsModels;
    QPointer<CPage> m_shownPage;
    QPointer<CPage> m_heldPage;
    std::function<bool()> m_networkProbe;
    bool m_networkAvailable = true;
    bool m_scriptsTrusted = false;
    QTimer m_networkTimer;
};
