#include "cengineguard.h"

#include "capppaths.h"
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

QString canonicalOrClean(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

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
        if (m_guard->isAllowed(request.url(), QQmlAbstractUrlInterceptor::UrlString))
            return QNetworkAccessManager::createRequest(op, request, data);
        QNetworkRequest refused(request);
        refused.setUrl(CEngineGuard::refusedUrl());
        return QNetworkAccessManager::createRequest(op, refused, data);
    }

private:
    CEngineGuard *m_guard;
};

} // namespace

CEngineGuard::CEngineGuard(QQmlEngine *engine)
{
    m_folders << canonicalOrClean(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath));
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
    if (withWorkingFolder && isBelow(file, canonicalOrClean(CAppPaths::cachePath())))
        return true;
    QMutexLocker lock(&m_mutex);
    for (const QString &folder : m_folders) {
        if (isBelow(file, folder))
            return true;
    }
    return false;
}

bool CEngineGuard::isAllowed(const QUrl &url, DataType type) const
{
    if (url.isEmpty() || url.isRelative())
        return true;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return true;
    if (url.isLocalFile())
        return isInsideFolders(url.toLocalFile(), true) || (type == UrlString && isBelow(canonicalOrClean(url.toLocalFile()), canonicalOrClean(CAppPaths::resourcesPath())));
    if (type != UrlString)
        return false;
    // "itemgrabber": a picture the scene took of itself.
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("data")
        || scheme == QLatin1String("image") || scheme == QLatin1String("itemgrabber");
}

QUrl CEngineGuard::intercept(const QUrl &url, DataType type)
{
    if (isAllowed(url, type))
        return url;
    report(url);
    return refusedUrl();
}

void CEngineGuard::report(const QUrl &url) const
{
    const QString text = url.toDisplayString(QUrl::RemoveUserInfo);
    {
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
    engine->setNetworkAccessManagerFactory(new CGuardedNetworkFactory(guard));
    return guard;
}

QNetworkAccessManager *CGuardedNetworkFactory::create(QObject *parent)
{
    return new CGuardedNetworkAccessManager(m_guard, parent);
}
