/*
 * Works out the program's folders from the standard locations, the program's own folder and three
 * process-wide overrides. The paths are computed afresh on each call, so a changed override takes
 * effect with the next one. The mutex guards the override texts and nothing else. Asking for a
 * path does not create it: ensureFolders does that for four of them.
 */
#include "capppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <mutex>

namespace {

QMutex &pathsMutex()
{
    static QMutex mutex;
    return mutex;
}

// Hands out a reference, so the caller must hold pathsMutex for as long as it reads or writes
// through it.
QString &cacheOverride()
{
    static QString path;
    return path;
}

QString &resourcesOverride()
{
    static QString path;
    return path;
}

QString &runtimeOverride()
{
    static QString path;
    return path;
}

QString withSeparator(QString path)
{
    // cleanPath drops a trailing separator except for the root, hence the test: "/a//b/../c"
    // becomes "/a/c/", and "/" stays as it is.
    path = QDir::cleanPath(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace

QString CAppPaths::cachePath()
{
    {
        // The returned copy is made before the lock is released.
        QMutexLocker lock(&pathsMutex());
        if (!cacheOverride().isEmpty())
            return cacheOverride();
    }
    return withSeparator(dataRoot() + QLatin1String("/workspace"));
}

QDir CAppPaths::cacheDir()
{
    return QDir(cachePath());
}

QUrl CAppPaths::cacheUrl()
{
    return QUrl::fromLocalFile(cachePath());
}

QString CAppPaths::tempPath()
{
    // The folder belongs to this process alone: whatever made it, it goes
    // when the application object does, so no run leaves its files behind.
    static std::once_flag cleanup;
    // Registered once, however often the path is asked for. The routine calls tempPath again, by
    // which time the flag is already set.
    std::call_once(cleanup, [] { qAddPostRoutine([] { QDir(CAppPaths::tempPath()).removeRecursively(); }); });
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                         + QLatin1String("/quillon-") + QString::number(QCoreApplication::applicationPid()));
}

QDir CAppPaths::tempDir()
{
    return QDir(tempPath());
}

QString CAppPaths::resourcesPath()
{
    {
        QMutexLocker lock(&pathsMutex());
        if (!resourcesOverride().isEmpty())
            return resourcesOverride();
    }
    return withSeparator(QCoreApplication::applicationDirPath() + QLatin1String("/../Resources"));
}

QString CAppPaths::fontsPath()
{
    return withSeparator(dataRoot() + QLatin1String("/fonts"));
}

QString CAppPaths::appDataPath()
{
    return withSeparator(dataRoot());
}

QString CAppPaths::sendmailPath()
{
    return withSeparator(dataRoot() + QLatin1String("/sendmail"));
}

QString CAppPaths::currentPath()
{
    return QDir::cleanPath(resourcesPath());
}

QString CAppPaths::runtimePath()
{
    {
        QMutexLocker lock(&pathsMutex());
        if (!runtimeOverride().isEmpty())
            return runtimeOverride();
    }
    QString path = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The system may offer no runtime folder, and an empty path would turn into the root.
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return withSeparator(path);
}

void CAppPaths::setCachePathOverride(const QString &path)
{
    QMutexLocker lock(&pathsMutex());
    // Empty is tested first because withSeparator would turn it into "/", which would count as an
    // override.
    cacheOverride() = path.isEmpty() ? QString() : withSeparator(path);
}

void CAppPaths::setResourcesPathOverride(const QString &path)
{
    QMutexLocker lock(&pathsMutex());
    resourcesOverride() = path.isEmpty() ? QString() : withSeparator(path);
}

void CAppPaths::setRuntimePathOverride(const QString &path)
{
    QMutexLocker lock(&pathsMutex());
    runtimeOverride() = path.isEmpty() ? QString() : withSeparator(path);
}

bool CAppPaths::ensureFolders()
{
    bool ok = true;
    // mkpath stands before ok in the condition, so one failure does not keep the remaining folders
    // from being made.
    for (const QString &path : {cachePath(), tempPath(), fontsPath(), appDataPath()})
        ok = QDir().mkpath(path) && ok;
    return ok;
}

bool CAppPaths::isWorkingFolderName(const QString &name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.startsWith(QLatin1Char('/')))
        return false;
    // Cleaned before the test, so that inner steps count: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused.
    const QString clean = QDir::cleanPath(name);
    return clean != QLatin1String(".") && clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../"));
}

QString CAppPaths::cacheFilePath(const QString &name)
{
    if (!isWorkingFolderName(name))
        return QString();
    return cachePath() + QDir::cleanPath(name);
}
