/*
 * Serves the QML surfaces with what they need of a presentation and owns the helper objects behind
 * it. Setting up an engine publishes the runtime in its root context and notes the engine in a
 * table shared by all runtimes. Value objects and item models are made when first asked for and
 * cached by the object they describe; they go when that object dies, or soon after a page change
 * when they belong to neither the shown nor the held page. A timer polls the network and signals
 * changes. Much of the rest passes questions on to the geometry, URL and path helpers.
 */
#include "cruntime.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "caudiolevels.h"
#include "cchartseries.h"
#include "cengineguard.h"
#include "cincubationcontroller.h"
#include "citemsmodel.h"
#include "model/cmagazine.h"
#include "cmapitemsmodel.h"
#include "model/cpage.h"
#include "net/cnetworkguard.h"
#include "cpagegeometry.h"
#include "cpageoutput.h"
#include "cruntimeurls.h"
#include "cruntimevalues.h"
#include "cscriptguard.h"
#include "cscriptruntime.h"
#include "csensorhub.h"
#include "model/cstylebar.h"
#include "model/cstylemagazine.h"
#include "model/ctoolbarmodel.h"
#include "ctabledata.h"
#include "cuserqmlitem.h"
#include "cvideoframes.h"

#include <QColor>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QNetworkInterface>
#include <QQmlContext>
#include <QQmlEngine>

#include <dlfcn.h>

namespace {

// Shared by all runtimes of the process, so code that walks it has to pick out its own entries.
// The QPointer turns null by itself when a runtime dies.
QHash<QQmlEngine *, QPointer<CRuntime>> &engines()
{
    static QHash<QQmlEngine *, QPointer<CRuntime>> runtimes;
    return runtimes;
}

// True when at least one interface other than loopback is up, running and has an address. This
// says nothing about whether the internet can be reached through it.
bool interfacesUp()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        if (!interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

CRuntime::CRuntime(CMagazine *magazine, QObject *parent)
    : QObject(parent)
    , m_magazine(magazine)
    , m_networkProbe(interfacesUp)
{
    m_scripts = new CScriptRuntime(this);
    // An explicit C++ ownership keeps the QML garbage collector from ever deleting an object that
    // QML code has been handed.
    QQmlEngine::setObjectOwnership(m_scripts, QQmlEngine::CppOwnership);
    m_sensors = new CSensorHub(magazine, this);
    m_output = new CPageOutput(this);
    QQmlEngine::setObjectOwnership(m_output, QQmlEngine::CppOwnership);
    connect(m_scripts, &CScriptRuntime::playingChanged, m_sensors, &CSensorHub::setActive);
    if (magazine) {
        auto geometry = [this](int index) {
            // Of the magazine's own properties just these two indexes announce new geometry; for
            // the style bar connected below, any property does.
            if (index == 5 || index == 6)
                emit pageGeometryChanged();
        };
        connect(magazine, &CGeneratedClass::propertyChanged, this, geometry);
        if (CStyleBar *bar = magazine->styleBar())
            connect(bar, &CGeneratedClass::propertyChanged, this, &CRuntime::pageGeometryChanged);
    }
    // Set directly and without a signal, as nothing can be connected yet. Later changes go through
    // checkNetwork().
    m_networkAvailable = m_networkProbe();
    // Widgets that wait for the network look again when it comes back.
    m_networkTimer.setInterval(5000);
    connect(&m_networkTimer, &QTimer::timeout, this, &CRuntime::checkNetwork);
    m_networkTimer.start();
}

CRuntime::~CRuntime()
{
    // One runtime may serve several engines, so the whole table is walked. Entries whose runtime
    // is already gone are swept out too.
    for (auto it = engines().begin(); it != engines().end();) {
        if (it.value() == this || it.value().isNull())
            it = engines().erase(it);
        else
            ++it;
    }
}

CRuntime *CRuntime::forEngine(QQmlEngine *engine)
{
    return engines().value(engine);
}

void CRuntime::setScriptsTrusted(bool trusted)
{
    if (m_scriptsTrusted == trusted)
        return;
    m_scriptsTrusted = trusted;
    emit scriptsTrustedChanged(trusted);
}

bool CRuntime::areWebPagesGuarded()
{
    // Worked out on the first call and kept for the life of the process, a failure included: a
    // library that turns up later is not noticed.
    static const bool guarded = [] {
        // The library lies beside the core, wherever that was installed.
        Dl_info core = {};
        // dladdr() names the binary that holds the given address, here this very function, and its
        // folder is where the web library is looked for.
        if (!dladdr(reinterpret_cast<void *>(&CRuntime::areWebPagesGuarded), &core) || !core.dli_fname) {
            qWarning() << Q_FUNC_INFO << "the core's own file is not known";
            return false;
        }
        QLibrary library(QFileInfo(QString::fromLocal8Bit(core.dli_fname)).absolutePath()
                         + QStringLiteral("/libquillon_web.so"));
        using Profile = QObject *(*)();
        const auto profile = reinterpret_cast<Profile>(library.resolve("quillonGuardedWebProfile"));
        // Finding the function is not enough: it is also called, and a null profile counts as not
        // guarded. The QLibrary object may go afterwards, since its destructor does not unload the
        // library.
        if (!profile || !profile()) {
            qWarning() << Q_FUNC_INFO << "web pages are not shown:" << library.errorString();
            return false;
        }
        return true;
    }();
    return guarded;
}

void CRuntime::registerTypes()
{
    // QML types are registered for the whole process, while setUpEngine() comes here for each
    // engine.
    static bool done = false;
    if (done)
        return;
    done = true;
    const char *uri = "Quillon.Runtime";
    qmlRegisterType<CUserQmlItem>(uri, 1, 0, "UserQml");
    // The factory runs once for each engine that uses the singleton, so every engine has its own
    // guard object.
    qmlRegisterSingletonType<CScriptGuard>(uri, 1, 0, "ScriptGuard",
                                           [](QQmlEngine *engine, QJSEngine *) -> QObject * {
                                               return new CScriptGuard(engine);
                                           });
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qml/guarded/Media.qml")), uri, 1, 0, "Media");
    // What an author's script gets in place of Qt Quick's own types.
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qml/guarded/Canvas.qml")), "Quillon.Script", 1, 0, "Canvas");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qml/guarded/AnimatedImage.qml")), "Quillon.Script", 1, 0, "AnimatedImage");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qml/guarded/Loader.qml")), "Quillon.Script", 1, 0, "Loader");
    qmlRegisterType<CMapItemsModel>(uri, 1, 0, "MapItems");
    qmlRegisterType<CChartSeries>(uri, 1, 0, "ChartSeries");
    qmlRegisterType<CTableData>(uri, 1, 0, "TableData");
    qmlRegisterType<CAudioLevels>(uri, 1, 0, "AudioLevels");
    qmlRegisterType<CVideoFrames>(uri, 1, 0, "VideoFrames");
    // Registered without a way to create it, so that QML knows the type's name and enums while the
    // objects come from valuesOf().
    qmlRegisterUncreatableType<CRuntimeValues>(uri, 1, 0, "RuntimeValues", QStringLiteral("Made by the runtime"));
    // For the widget kinds by name (Block.Table).
    qmlRegisterUncreatableType<CBlock>(uri, 1, 0, "Block", QStringLiteral("Blocks come from the presentation"));
}

CEngineGuard *CRuntime::setUpEngine(QQmlEngine *engine, QObject *contentController)
{
    registerTypes();
    QQmlContext *context = engine->rootContext();
    // Properties of the root context are visible in all contexts below it, so this has to happen
    // before the engine loads QML that reads them.
    context->setContextProperty(QStringLiteral("runtime"), this);
    if (contentController)
        context->setContextProperty(QStringLiteral("contentController"), contentController);
    CIncubationController::install(engine);
    CEngineGuard *guard = CEngineGuard::install(engine);
    engines().insert(engine, this);
    // With this as the receiver, the connection ends with the runtime. The engine pointer is used
    // as a key and not followed.
    connect(engine, &QObject::destroyed, this, [engine] { engines().remove(engine); });
    return guard;
}

// Gives the same object for the same base until release() drops it or base dies; a later call then
// makes a fresh one. Null gives null.
CRuntimeValues *CRuntime::valuesOf(CBase *base)
{
    if (!base)
        return nullptr;
    if (CRuntimeValues *values = m_values.value(base))
        return values;
    auto *values = new CRuntimeValues(base, this);
    QQmlEngine::setObjectOwnership(values, QQmlEngine::CppOwnership);
    m_values.insert(base, values);
    // The base is half destroyed when this runs, so its address serves for the lookup alone.
    // deleteLater() lets bindings that are still using the values finish first.
    connect(base, &QObject::destroyed, this, [this, base] {
        if (CRuntimeValues *gone = m_values.take(base))
            gone->deleteLater();
    });
    return values;
}

QObject *CRuntime::values(QObject *object)
{
    return valuesOf(qobject_cast<CBase *>(object));
}

QObject *CRuntime::scriptsObject() const
{
    return m_scripts;
}

QObject *CRuntime::outputObject() const
{
    return m_output;
}

void CRuntime::resetPlayValues()
{
    for (CRuntimeValues *values : qAsConst(m_values))
        values->resetPlayValues();
}

QObject *CRuntime::magazineValues()
{
    return valuesOf(m_magazine);
}

QObject *CRuntime::itemsModel(QObject *object)
{
    auto *container = qobject_cast<CBase *>(object);
    // Objects other than pages and groups, and a null one, get no model.
    if (!container || (container->objectType() != CEnums::Page && container->objectType() != CEnums::Group))
        return nullptr;
    if (CItemsModel *model = m_itemsModels.value(container))
        return model;
    auto *model = new CItemsModel(container, this);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    m_itemsModels.insert(container, model);
    // Follows the same pattern as valuesOf(): the model leaves the table at once and is deleted
    // from the event loop.
    connect(container, &QObject::destroyed, this, [this, container] {
        if (CItemsModel *gone = m_itemsModels.take(container))
            gone->deleteLater();
    });
    return model;
}

void CRuntime::setShownPage(CPage *page)
{
    if (page == m_shownPage)
        return;
    // Assigned before the timer is started, because the timer's function reads the member when it
    // runs. After quick changes from A to B to C both pending calls keep C, and nothing made for C
    // is lost.
    m_shownPage = page;
    // The old page's surfaces go first; what they used goes after them.
    QTimer::singleShot(0, this, [this] { release(m_shownPage); });
    // And what its widgets left behind in the engines, once the new page is
    // made and, while the presentation plays, has turned in.
    const CStyleMagazine *style = m_magazine ? m_magazine->styleMagazine() : nullptr;
    // While playing, a page change of 800 ms delays the collection by at least 800 ms; outside
    // play mode, without a style or with a negative duration the delay is 0.
    collectWhenIdle(style && m_scripts->isPlaying() ? qMax(0, style->pageChangingDuration()) : 0);
}

void CRuntime::collectWhenIdle(int afterMs)
{
    // Engines set up by other runtimes stand in the same table and are left alone.
    for (auto it = engines().cbegin(); it != engines().cend(); ++it) {
        if (it.value() == this)
            CIncubationController::collectWhenIdle(it.key(), afterMs);
    }
}

// Anything that is not a page counts as null and ends the hold.
void CRuntime::holdPage(QObject *page)
{
    CPage *held = qobject_cast<CPage *>(page);
    if (held == m_heldPage)
        return;
    m_heldPage = held;
    // Only the end of a hold starts a release. When one held page replaces another, the former
    // one's values stay until the next release.
    if (!held)
        QTimer::singleShot(0, this, [this] { release(m_shownPage); });
}

// Drops the cached values and models of objects that lie neither in keep nor in the held page. The
// magazine's own values always stay. With keep null and no page held, everything else goes.
void CRuntime::release(CBase *keep)
{
    const CBase *held = m_heldPage.data();
    auto outside = [this, keep, held](CBase *base) {
        return base != m_magazine && (!keep || !CBase::Container<const CBase *>::contains(keep, base))
            && (!held || !CBase::Container<const CBase *>::contains(held, base));
    };
    for (auto it = m_values.begin(); it != m_values.end();) {
        if (outside(it.key())) {
            // This cuts every destroyed connection from the object to the runtime, the item
            // model's as well as the values' one. That is right only because the loop below
            // applies the same test and drops the model in the same run. Without the cut, an
            // object shown again would gather one more handler each time.
            disconnect(it.key(), &QObject::destroyed, this, nullptr);
            it.value()->deleteLater();
            it = m_values.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_itemsModels.begin(); it != m_itemsModels.end();) {
        if (outside(it.key())) {
            disconnect(it.key(), &QObject::destroyed, this, nullptr);
            it.value()->deleteLater();
            // erase() returns the next entry, so the iterator moves on by itself here and is
            // advanced by hand only in the other branch.
            it = m_itemsModels.erase(it);
        } else {
            ++it;
        }
    }
}

QRectF CRuntime::pageArea() const
{
    return CPageGeometry::pageArea(m_magazine);
}

QRectF CRuntime::fitRect(int mode, int horizontal, int vertical, double presentationWidth, double presentationHeight,
                         double screenWidth, double screenHeight) const
{
    return CPageGeometry::fitRect(mode, horizontal, vertical, QSizeF(presentationWidth, presentationHeight),
                                  QSizeF(screenWidth, screenHeight));
}

QRectF CRuntime::maximizedRect() const
{
    return CPageGeometry::maximizedRect(m_magazine);
}

bool CRuntime::hasTopBar() const
{
    return CPageGeometry::bars(m_magazine).top;
}

bool CRuntime::hasBottomBar() const
{
    return CPageGeometry::bars(m_magazine).bottom;
}

double CRuntime::barHeight() const
{
    return CPageGeometry::bars(m_magazine).height;
}

QObject *CRuntime::toolbarModel() const
{
    // Null when the magazine is gone or has no style bar.
    return m_magazine && m_magazine->styleBar() ? m_magazine->styleBar()->toolbarModel() : nullptr;
}

QUrl CRuntime::cacheFileUrl(const QString &name) const
{
    return CRuntimeUrls::cacheFileUrl(name);
}

bool CRuntime::isCacheFile(const QString &name) const
{
    return !CRuntimeUrls::cacheFileUrl(name).isEmpty();
}

QUrl CRuntime::webUrl(const QString &text) const
{
    return CRuntimeUrls::webUrl(text);
}

bool CRuntime::isRefusedHost(const QUrl &url) const
{
    // Asked by host alone: the path and port of url play no part in the answer.
    return CNetworkGuard::wasRefused(url.host());
}

bool CRuntime::isAllowedNavigation(const QUrl &url) const
{
    return CRuntimeUrls::isAllowedNavigation(url);
}

QUrl CRuntime::mapEmbedSource(const QString &code) const
{
    return CRuntimeUrls::mapEmbedSource(code);
}

QUrl CRuntime::onlineVideoUrl(const QString &text, bool autoplay, bool loop, bool hd) const
{
    return CRuntimeUrls::onlineVideoUrl(text, autoplay, loop, hd);
}

QString CRuntime::safeRichText(const QString &html) const
{
    return CRuntimeUrls::safeRichText(html);
}

QString CRuntime::color(const QString &text, const QString &fallback) const
{
    // A valid text is returned as written, not normalised, so a colour name stays a name. Empty
    // text gives the fallback.
    return QColor::isValidColor(text) ? text : fallback;
}

QUrl CRuntime::blockIconUrl(int kind) const
{
    const QString type = CBlock::typeString(CBlock::DelegateType(kind));
    if (type.isEmpty())
        return QUrl();
    // QFile reads resources under ":/" while QML wants "qrc:/", so putting "qrc" in front of the
    // same name makes the URL. A kind without a picture gives an empty URL.
    const QString name = QStringLiteral(":/resources/blocks/") + type + QStringLiteral(".png");
    return QFile::exists(name) ? QUrl(QStringLiteral("qrc") + name) : QUrl();
}

QUrl CRuntime::toolbarIconUrl(const QString &image, const QString &color) const
{
    if (image.isEmpty())
        return QUrl();
    // A path outside the resources is an author's file and is shown untinted.
    if (!image.startsWith(QLatin1String(":/")))
        return QUrl::fromLocalFile(image);
    QFile file(image);
    const QColor tint(color);
    // The file is opened last, once the tint is valid and the name ends in ".svg". If any of the
    // three fails, the plain resource is shown.
    if (!tint.isValid() || !image.endsWith(QLatin1String(".svg")) || !file.open(QIODevice::ReadOnly))
        return QUrl(QStringLiteral("qrc") + image);
    // The built-in images draw in white; the tint replaces it.
    QByteArray svg = file.readAll();
    // The match is exact, so a built-in image has to write its white as "#ffffff" in lower case to
    // take the tint.
    svg.replace("#ffffff", tint.name(QColor::HexRgb).toLatin1());
    // HexRgb leaves out the alpha, so it goes onto the root element instead: "#80ff0000" draws in
    // #ff0000 with opacity 0.502, which is 128 / 255.
    if (tint.alpha() < 255)
        svg.replace("<svg ", "<svg opacity=\"" + QByteArray::number(tint.alphaF(), 'f', 3) + "\" ");
    return QUrl(QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64()));
}

namespace {

// Adds each page before the pages below it. If A holds B and C follows A, nested gives A, B, C
// with depths 0, 1, 0; otherwise the list is A, C, and A still reports one child.
void addPageEntries(QVariantList *list, const CPagesContainer *container, int depth, bool nested)
{
    for (int i = 0; i < container->pagesCount(); ++i) {
        CPage *page = container->pageAt(i);
        if (!page)
            continue;
        const QUrl icon = CRuntimeUrls::cacheFileUrl(page->icon());
        list->append(QVariantMap{{QStringLiteral("index"), page->indexAbs()},
                                 {QStringLiteral("title"), page->title()},
                                 {QStringLiteral("icon"), icon},
                                 {QStringLiteral("depth"), depth},
                                 {QStringLiteral("children"), page->pagesCount()}});
        if (nested)
            addPageEntries(list, page, depth + 1, nested);
    }
}

} // namespace

QVariantList CRuntime::pageEntries(int parent, bool nested) const
{
    QVariantList list;
    const CPagesContainer *pages = m_magazine.data();
    // Any negative parent means the presentation itself. An index past the end, such as 7 among 5
    // pages, gives an empty list, as does a magazine that is gone.
    if (pages && parent >= 0)
        pages = parent < m_magazine->pagesCountAbs() ? m_magazine->pageAtAbs(parent) : nullptr;
    if (pages)
        addPageEntries(&list, pages, 0, nested);
    return list;
}

QString CRuntime::basePath(QObject *base) const
{
    return CBasePath::ofBase(qobject_cast<CBase *>(base)).toString();
}

QObject *CRuntime::baseAt(const QString &path) const
{
    bool ok = false;
    const CBasePath parsed = CBasePath::fromString(path, &ok);
    CBase *base = ok && m_magazine ? parsed.resolve(m_magazine) : nullptr;
    // An object without a parent that an invokable returns would otherwise pass to the QML engine,
    // which could delete a part of the presentation.
    if (base)
        QQmlEngine::setObjectOwnership(base, QQmlEngine::CppOwnership);
    return base;
}

QString CRuntime::pathAt(QObject *object, double x, double y, double width, double height,
                         const QStringList &selected) const
{
    auto *container = qobject_cast<CBase *>(object);
    if (!container)
        return QString();
    CBase *hit = CPageGeometry::itemAt(container, QPointF(x, y), QSizeF(width, height), selected);
    // A click that meets no item picks the container, so the path is empty for certain only when
    // object is no CBase at all.
    return CBasePath::ofBase(hit ? hit : container).toString();
}

void CRuntime::setNetworkProbe(std::function<bool()> probe)
{
    // An empty function brings the built-in probe back. The new probe is asked at once rather than
    // at the next tick of the timer.
    m_networkProbe = probe ? std::move(probe) : std::function<bool()>(interfacesUp);
    checkNetwork();
}

void CRuntime::checkNetwork()
{
    // The probe runs in the calling thread, on each tick of the timer too, so it should answer
    // quickly. A signal goes out only when the answer differs from the last one.
    const bool available = m_networkProbe();
    if (available == m_networkAvailable)
        return;
    m_networkAvailable = available;
    emit networkAvailableChanged(available);
}
