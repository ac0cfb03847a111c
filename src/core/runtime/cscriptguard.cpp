/*
 * Gives native QML items their sources, and lets canvases load and save, only after a check. An
 * address is resolved against the item's QML context and put to CEngineGuard; it is then written
 * to the property of the C++ class beneath the QML type, or refused and reported. Web media takes
 * one step more, a host check that answers through a callback. Saving goes by folder instead: the
 * target must lie inside the working folder. Drawing contexts are wrapped in a JavaScript proxy
 * that calls back into the same picture check.
 */
#include "cscriptguard.h"

#include "capppaths.h"
#include "cengineguard.h"
#include "net/cnetworkguard.h"

#include <QJSEngine>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The first class of object's that C++ defines: the QML types above it
// stand in for some of its members.
const QMetaObject *nativeClass(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    // The engine names the classes it generates for QML types with a "_QML" part, so the walk up
    // stops at the first name without one.
    while (meta && QByteArray(meta->className()).contains("_QML"))
        meta = meta->superClass();
    return meta;
}

// Looks the property up on the C++ class, so a QML property of the same name declared above it
// does not hide it. An unknown name gives index -1 and with it an invalid property, which callers
// test for.
QMetaProperty nativeProperty(const QObject *object, const char *name)
{
    const QMetaObject *meta = nativeClass(object);
    return meta ? meta->property(meta->indexOfProperty(name)) : QMetaProperty();
}

void setNativeSource(QObject *player, const QUrl &source)
{
    const QMetaProperty property = nativeProperty(player, "source");
    if (!property.isValid() || !property.write(player, source))
        qWarning() << Q_FUNC_INFO << "no source to set on" << player;
}

// The canonical path has its links resolved and is empty when nothing exists at path. The closing
// slash makes a prefix test stop at a folder's name: "/data/work/" does not match
// "/data/workshop/".
QString canonicalFolder(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical + QLatin1Char('/');
}

// Wraps a drawing context: every method is bound to it, and those that
// take a picture by its address ask the guard first.
const char wrapContext[] = R"(
(function(own, guard, canvas) {
    var named = { drawImage: true, createPattern: true, createImageData: true };
    var methods = {};
    return new Proxy(own, {
        get: function(target, name) {
            if (methods[name] !== undefined)
                return methods[name];
            var value = target[name];
            if (typeof value !== "function")
                return value;
            methods[name] = named[name] === true
                ? function(picture) {
                    if ((typeof picture === "string" || picture instanceof String)
                            && !guard.isPictureAllowed(canvas, picture))
                        return null;
                    return value.apply(target, arguments);
                }
                : value.bind(target);
            return methods[name];
        },
        set: function(target, name, value) {
            target[name] = value;
            return true;
        }
    });
})
)";

// What the wrapped contexts of an engine call to check a picture: an
// object of the program's, which QML neither owns nor lets a script
// replace.
class PictureCheck : public QObject
{
    Q_OBJECT

public:
    explicit PictureCheck(CScriptGuard *guard)
        : QObject(guard)
        , m_guard(guard)
    {
        // The guard deletes this object as its parent; the engine's garbage collector must leave
        // it alone.
        QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    }

    Q_INVOKABLE bool isPictureAllowed(QObject *canvas, const QUrl &url) { return m_guard->isPictureAllowed(canvas, url); }

private:
    CScriptGuard *m_guard;
};

} // namespace

CScriptGuard::CScriptGuard(QQmlEngine *engine)
    : m_engine(engine)
    , m_pictureCheck(new PictureCheck(this))
{
}

QUrl CScriptGuard::resolved(QObject *object, const QUrl &url) const
{
    // Not QQmlContext::resolvedUrl: that hands the address to the
    // interceptor, which would turn a refused one into one that passes.
    QQmlContext *context = object ? qmlContext(object) : nullptr;
    // Without a context the address comes back as given, so a relative one stays relative.
    return context ? context->baseUrl().resolved(url) : url;
}

void CScriptGuard::refuse(const QUrl &url) const
{
    if (CEngineGuard *guard = CEngineGuard::of(m_engine))
        guard->report(url);
    else
        qWarning() << Q_FUNC_INFO << "refused" << url.toDisplayString(QUrl::RemoveUserInfo);
}

void CScriptGuard::setMediaSource(QObject *player, const QUrl &source)
{
    if (!player)
        return;
    const QUrl url = resolved(player, source);
    CEngineGuard *guard = CEngineGuard::of(m_engine);
    if (url.isEmpty()) {
        setNativeSource(player, QUrl());
        return;
    }
    // With no guard for the engine nothing can be approved, so that case is refused too. The
    // player is emptied first, so that the media it had before does not go on under a refused
    // source.
    if (!guard || !guard->isAllowed(url, QQmlAbstractUrlInterceptor::UrlString)) {
        setNativeSource(player, QUrl());
        refuse(url);
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        setNativeSource(player, url);
        return;
    }
    // The media framework fetches web media itself: its host is checked
    // here, and the player stays empty until then.
    setNativeSource(player, QUrl());
    // Either object may be gone by the time the host check answers, so the callback holds both
    // weakly.
    QPointer<QObject> target(player);
    QPointer<CScriptGuard> self(this);
    CNetworkGuard::checkHost(url, player, [self, target, source, url](bool allowed) {
        // The property is read through the player's full type, where a QML "source" hides the
        // native one emptied above, and compared with the address as it was passed in. If B was
        // set while A was being checked, A's answer finds B here and is dropped without being set
        // or reported.
        if (!target || target->property("source").toUrl() != source)
            return;
        if (allowed)
            setNativeSource(target, url);
        else if (self)
            self->refuse(url);
    });
}

void CScriptGuard::setPictureSource(QObject *item, const QUrl &source)
{
    if (!item)
        return;
    // Resolving an empty address against a base gives the base itself, so an empty source is
    // caught before that. It then clears the item and counts as no refusal.
    const QUrl url = source.isEmpty() ? QUrl() : resolved(item, source);
    CEngineGuard *guard = CEngineGuard::of(m_engine);
    if (url.isEmpty() || (guard && guard->isAllowed(url, QQmlAbstractUrlInterceptor::UrlString))) {
        setNativeSource(item, url);
        return;
    }
    setNativeSource(item, QUrl());
    refuse(url);
}

void CScriptGuard::refuseSource(QObject *item, const QUrl &source)
{
    if (!source.isEmpty())
        refuse(resolved(item, source));
}

// With the working folder /data/work and a script at /data/work/s/Main.qml, "a.png" gives
// /data/work/s/a.png, while "../../a.png" lands in /data/ and gives an empty string. An absolute
// name ignores the script's folder but must pass the same test.
QString CScriptGuard::workingFolderTarget(const QUrl &base, const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    // A relative name is taken from the script's folder.
    const QString path = fileName.startsWith(QLatin1String("file:")) ? QUrl(fileName).toLocalFile() : fileName;
    const QString folder = base.isLocalFile() ? QFileInfo(base.toLocalFile()).absolutePath() : CAppPaths::cachePath();
    const QFileInfo target(QDir(folder), path);
    // The folder is made canonical, not the file, since a file still to be written has no
    // canonical path. The folder must therefore exist already.
    const QString targetFolder = canonicalFolder(target.absolutePath());
    const QString working = canonicalFolder(CAppPaths::cachePath());
    // A link at the target's own name would carry the write out of the folder just checked, as
    // canonicalFolder resolves only the folders above it.
    if (targetFolder.isEmpty() || working.isEmpty() || !targetFolder.startsWith(working) || target.isSymLink()
        || target.fileName().isEmpty() || target.isDir())
        return QString();
    return targetFolder + target.fileName();
}

bool CScriptGuard::saveCanvas(QObject *canvas, const QString &fileName)
{
    if (!canvas)
        return false;
    QQmlContext *context = qmlContext(canvas);
    const QString target = workingFolderTarget(context ? context->baseUrl() : QUrl(), fileName);
    if (target.isEmpty()) {
        refuse(QUrl::fromUserInput(fileName, CAppPaths::cachePath(), QUrl::AssumeLocalFile));
        return false;
    }
    bool saved = false;
    // The canvas gets the absolute target that was checked, not the name the script gave. If it
    // has no such method the call fails and saved stays false.
    if (!QMetaObject::invokeMethod(canvas, "save", Q_RETURN_ARG(bool, saved), Q_ARG(QString, target)))
        qWarning() << Q_FUNC_INFO << "not a canvas:" << canvas;
    return saved;
}

// A false answer has already been reported, so callers only have to give up the load.
bool CScriptGuard::isPictureAllowed(QObject *canvas, const QUrl &url)
{
    const QUrl full = resolved(canvas, url);
    CEngineGuard *guard = CEngineGuard::of(m_engine);
    if (guard && guard->isAllowed(full, QQmlAbstractUrlInterceptor::UrlString))
        return true;
    refuse(full);
    return false;
}

void CScriptGuard::loadCanvasImage(QObject *canvas, const QUrl &url)
{
    if (canvas && isPictureAllowed(canvas, url))
        QMetaObject::invokeMethod(canvas, "loadImage", Q_ARG(QUrl, url));
}

QJSValue CScriptGuard::guardedContext(const QJSValue &canvas)
{
    QObject *item = canvas.toQObject();
    // The native property is read because the canvas's QML type may declare a "context" of its
    // own.
    const QMetaProperty property = item ? nativeProperty(item, "context") : QMetaProperty();
    const QJSValue own = property.isValid() ? property.read(item).value<QJSValue>() : QJSValue();
    if (!m_engine || !own.isObject())
        return QJSValue(QJSValue::NullValue);
    // The text evaluates to a function, which is called at once. Each call builds a new proxy with
    // its own store of bound methods, so two wrappers of one canvas are not the same object.
    return m_engine->evaluate(QString::fromLatin1(wrapContext))
        .call({own, m_engine->newQObject(m_pictureCheck), canvas});
}

#include "cscriptguard.moc"
