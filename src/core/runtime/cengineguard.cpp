/*
 * Decides which addresses a QML engine may load and swaps refused ones for an address that loads
 * nothing. install sets a CEngineGuard as the engine's URL interceptor and gives the engine a
 * network factory that shares it; intercept judges what the engine loads, createRequest judges
 * network requests, and both ask isAllowed. Web requests then go through a CGuardedReply, which
 * checks the host before anything is sent. report passes a refused address to the log, once for
 * each address.
 */
#include "cengineguard.h"

#include "capppaths.h"
#include "cdesktopguard.h"
#include "net/cdownloadmanager.h"
#include "net/cguardedproxy.h"
#include "cgrabguard.h"
#include "cguardedreply.h"
#include "cqtobjectguard.h"
#include "cscriptimports.h"
#include "clogger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QThread>

namespace {

// Resolves links and "..", so that a path is judged by where it really leads. canonicalFilePath is
// empty for a file that doesn't exist, and then the cleaned absolute path is used.
QString canonicalOrClean(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

// The slash is added before comparing, so that /a/bc doesn't count as below /a/b; the folder
// itself does count. Without the first test an empty folder would match every absolute path.
bool isBelow(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

class CGuardedNetworkAccessManager : public QNetworkAccessManager
{
public:
    CGuardedNetworkAccessManager(CEngineGuard *guard, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_guard(guard)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        const QUrl url = request.url();
        if (!m_guard->isAllowed(url, QQmlAbstractUrlInterceptor::UrlString)) {
            // The caller needs a reply in any case, so the request is still made, but for the
            // address that loads nothing, and fails through the usual signals.
            QNetworkRequest refused(request);
            refused.setUrl(CEngineGuard::refusedUrl());
            return QNetworkAccessManager::createRequest(op, refused, data);
        }
        const QString scheme = url.scheme().toLower();
        // Only web addresses need the host check; the other allowed schemes are served by Qt's own
        // handling in this manager.
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return QNetworkAccessManager::createRequest(op, request, data);
        if (!m_web) {
            m_web = CDownloadManager::createNetworkAccessManager(this);
            // The connection goes to the address the relay checks itself.
            m_web->setProxy(CGuardedProxy::networkProxy());
        }
        CEngineGuard *guard = m_guard;
        return new CGuardedReply(m_web, op, request, data, [guard](const QUrl &refused) { guard->report(refused); },
                                 this);
    }

private:
    CEngineGuard *m_guard;
    QNetworkAccessManager *m_web = nullptr;
};

} // namespace

CEngineGuard::CEngineGuard(QQmlEngine *engine)
    : m_engine(engine)
    , m_qtFolder(canonicalOrClean(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)))
{
    // The import paths are read once, here: a folder the engine gets later has to be added with
    // allowFolder. Resource paths are left out because isAllowed lets "qrc" through by its scheme.
    m_folders << m_qtFolder;
    for (const QString &path : engine->importPathList()) {
        if (!path.startsWith(QLatin1String("qrc:")) && !path.startsWith(QLatin1Char(':')))
            m_folders << canonicalOrClean(path);
    }
}

QUrl CEngineGuard::refusedUrl()
{
    return QUrl(QStringLiteral("qrc:/refused"));
}

void CEngineGuard::allowFolder(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_folders << canonicalOrClean(path);
}

bool CEngineGuard::isInsideFolders(const QString &path, bool withWorkingFolder) const
{
    const QString file = canonicalOrClean(path);
    // The working folder is the project's, whatever folder holds it.
    if (isBelow(file, canonicalOrClean(CAppPaths::cachePath())))
        return withWorkingFolder;
    QMutexLocker lock(&m_mutex);
    for (const QString &folder : m_folders) {
        if (isBelow(file, folder))
            return true;
    }
    return false;
}

void CEngineGuard::markChecked(const QUrl &url, const QString &name)
{
    QMutexLocker lock(&m_mutex);
    m_checked.insert(url, QUrl(QStringLiteral("script:") + name));
}

CEngineGuard *CEngineGuard::of(QQmlEngine *engine)
{
    // The cast gives null when the engine has no interceptor or one of another class.
    return engine ? dynamic_cast<CEngineGuard *>(engine->urlInterceptor()) : nullptr;
}

bool CEngineGuard::isAllowed(const QUrl &url, DataType type) const
{
    if (url.isEmpty() || url.isRelative())
        return true;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return true;
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        // The type makes the difference in the working folder: a picture there, asked for as
        // UrlString, passes, while a QML file there, asked for as QmlFile, doesn't.
        if (type != UrlString)
            return isInsideFolders(path, false);
        return isInsideFolders(path, true) || isBelow(canonicalOrClean(path), canonicalOrClean(CAppPaths::resourcesPath()));
    }
    if (type != UrlString)
        return false;
    // "itemgrabber": a picture the scene took of itself.
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("data")
        || scheme == QLatin1String("image") || scheme == QLatin1String("itemgrabber");
}

bool CEngineGuard::isAskedByScript() const
{
    // Loads may also come from the engine's other threads, where the question whether a script is
    // calling doesn't arise; the thread is compared first so that it isn't asked there.
    return QThread::currentThread() == m_engine->thread() && CQtObjectGuard::isScriptCalling(m_engine);
}

bool CEngineGuard::mayLoadForScript(const QUrl &url) const
{
    if (url.scheme() == QLatin1String("qrc"))
        return url.path().startsWith(QLatin1String("/qml/guarded/"));
    if (!url.isLocalFile())
        return false;
    // The module of a file is the nearest folder above it with a qmldir,
    // named by its path below Qt's folder, versions left out
    // ("QtQuick/Controls.2/Material" is QtQuick.Controls.Material).
    const QString path = canonicalOrClean(url.toLocalFile());
    if (!isBelow(path, m_qtFolder))
        return false;
    // Climbs from the file's own folder and stops short of Qt's folder, so a file lying directly
    // in that one belongs to no module and is refused.
    for (QString folder = QFileInfo(path).absolutePath(); isBelow(folder, m_qtFolder) && folder != m_qtFolder;
         folder = QFileInfo(folder).absolutePath()) {
        if (!QFileInfo::exists(folder + QStringLiteral("/qmldir")))
            continue;
        // The extra 1 skips the slash: with Qt's folder at /q, the folder /q/QtQuick/Window.2
        // leaves QtQuick/Window.2, which becomes QtQuick.Window once each part is cut at its first
        // dot.
        QStringList parts = folder.mid(m_qtFolder.size() + 1).split(QLatin1Char('/'));
        for (QString &part : parts)
            part = part.section(QLatin1Char('.'), 0, 0);
        return CScriptImports::isAllowedModule(parts.join(QLatin1Char('.')));
    }
    return false;
}

QUrl CEngineGuard::intercept(const QUrl &url, DataType type)
{
    if (type == QmlFile) {
        QMutexLocker lock(&m_mutex);
        const auto checked = m_checked.constFind(url);
        if (checked != m_checked.constEnd() && !isAllowed(url, type))
            return checked.value();
    }
    // Narrower than isAllowed: a file in an import folder would pass there, but a running script
    // gets it only if its module is one that scripts may import. What passes here still has to
    // pass isAllowed below.
    if (type == QmlFile && isAskedByScript() && !mayLoadForScript(url)) {
        report(url);
        return refusedUrl();
    }
    if (isAllowed(url, type))
        return url;
    // The engine looks for a qmldir in every folder it imports from.
    if (type != QmldirFile)
        report(url);
    return refusedUrl();
}

void CEngineGuard::report(const QUrl &url) const
{
    // A user name and password in the address are dropped, so that neither reaches the log.
    const QString text = url.toDisplayString(QUrl::RemoveUserInfo);
    {
        // The lock covers only the test for a repeat and is released before anything is logged.
        QMutexLocker lock(&m_mutex);
        if (m_reported.contains(text))
            return;
        m_reported.insert(text);
    }
    qWarning() << Q_FUNC_INFO << "refused" << text;
    // The log lives on the GUI thread; loads may run on the engine's threads.
    QMetaObject::invokeMethod(CLogger::instance(), [text] {
        CLogger::instance()->addMessage(QCoreApplication::translate("CEngineGuard", "Refused to load %1").arg(text), text);
    }, Qt::QueuedConnection);
}

CEngineGuard *CEngineGuard::install(QQmlEngine *engine)
{
    auto *guard = new CEngineGuard(engine);
    engine->setUrlInterceptor(guard);
    CQtObjectGuard::install(engine);
    CGrabGuard::install();
    CDesktopGuard::install();
    auto *factory = new CGuardedNetworkFactory(guard);
    engine->setNetworkAccessManagerFactory(factory);
    // The engine owns neither; they go once it is gone, as nothing of it
    // asks them any more.
    QObject::connect(engine, &QObject::destroyed, [guard, factory] {
        // destroyed is emitted by QObject's destructor, when the QQmlEngine part of the object has
        // already been torn down.
        delete factory;
        delete guard;
    });
    return guard;
}

// Qt may call this from several threads, so each call makes a manager of its own; what they share
// is the guard.
QNetworkAccessManager *CGuardedNetworkFactory::create(QObject *parent)
{
    return new CGuardedNetworkAccessManager(m_guard, parent);
}
