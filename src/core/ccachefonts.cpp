/*
 * Scans font folders on a thread of its own and registers what it finds with the font database.
 * The setters and the scan share the paths and the resulting ids under the object's mutex. A
 * second, process-wide mutex guards the set of existing objects, which stopAll() uses to reach
 * them at shut-down. Paths must be set before start(), because a run takes its copy of them at the
 * beginning.
 */
#include "ccachefonts.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMutexLocker>
#include <QSet>

namespace {

QMutex &runningMutex()
{
    static QMutex mutex;
    return mutex;
}

// Holds each object from its constructor to its destructor, started or not; use it only under
// runningMutex().
QSet<CCacheFonts *> &runningThreads()
{
    static QSet<CCacheFonts *> threads;
    return threads;
}

} // namespace

CCacheFonts::CCacheFonts(bool autoDelete, QObject *parent)
    : QThread(parent)
{
    if (autoDelete)
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    QMutexLocker lock(&runningMutex());
    runningThreads().insert(this);
}

CCacheFonts::~CCacheFonts()
{
    {
        // The lock is released before the wait below, so other objects can enter or leave the set
        // while this scan winds down.
        QMutexLocker lock(&runningMutex());
        runningThreads().remove(this);
    }
    requestInterruption();
    wait();
}

void CCacheFonts::setSystemFontPath(const QStringList &paths)
{
    QMutexLocker lock(&m_mutex);
    m_systemPaths = paths;
}

void CCacheFonts::setResourceFontPath(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_resourcePath = path;
}

void CCacheFonts::setCacheFontPath(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_cachePath = path;
}

QStringList CCacheFonts::folders() const
{
    QMutexLocker lock(&m_mutex);
    QStringList result = m_systemPaths;
    result << m_resourcePath << m_cachePath;
    // Paths that were never set are empty strings, and they go here.
    result.removeAll(QString());
    return result;
}

QList<int> CCacheFonts::fontIds() const
{
    QMutexLocker lock(&m_mutex);
    return m_fontIds;
}

QStringList CCacheFonts::systemFontFolders()
{
    const QString home = QDir::homePath();
    QStringList result;
    const QStringList candidates = {QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts"),
                                    home + QStringLiteral("/.local/share/fonts"), home + QStringLiteral("/.fonts")};
    for (const QString &path : candidates) {
        if (QFileInfo(path).isDir())
            result << path;
    }
    return result;
}

QStringList CCacheFonts::fontFileFilters()
{
    // Directory name filters ignore case.
    return {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc"), QStringLiteral("*.pfb")};
}

void CCacheFonts::stopAll()
{
    QList<CCacheFonts *> threads;
    {
        QMutexLocker lock(&runningMutex());
        threads = runningThreads().values();
    }
    // Ask them all first and wait afterwards, so the scans wind down together instead of one by
    // one.
    for (CCacheFonts *thread : qAsConst(threads))
        thread->requestInterruption();
    for (CCacheFonts *thread : qAsConst(threads))
        thread->wait();
}

void CCacheFonts::run()
{
    // The font database is documented as thread-safe, so the fonts are
    // registered right here, off the GUI thread.
    QSet<QString> seen;
    QList<int> ids;
    for (const QString &folder : folders()) {
        const QFileInfo info(folder);
        if (!info.isDir() || !info.isReadable()) {
            qWarning() << Q_FUNC_INFO << "skipping unreadable font folder" << folder;
            continue;
        }
        QDirIterator it(folder, fontFileFilters(), QDir::Files | QDir::Readable,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            if (isInterruptionRequested())
                break;
            const QString file = it.next();
            // The canonical path resolves links, so a font reached through two folders or a link
            // is registered once. It is empty for a link that leads nowhere.
            const QString canonical = QFileInfo(file).canonicalFilePath();
            if (canonical.isEmpty() || seen.contains(canonical))
                continue;
            seen.insert(canonical);
            const int id = QFontDatabase::addApplicationFont(canonical);
            if (id < 0)
                qWarning() << Q_FUNC_INFO << "not a usable font" << canonical;
            else
                ids << id;
        }
        // The break above leaves only the inner loop; this one ends the run, which still publishes
        // the fonts registered so far.
        if (isInterruptionRequested())
            break;
    }
    {
        // The lock is gone before the signal, so a directly connected slot can call fontIds()
        // without a deadlock.
        QMutexLocker lock(&m_mutex);
        m_fontIds = ids;
    }
    emit fontsLoaded(ids.size());
}
