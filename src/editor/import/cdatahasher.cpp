/*
 * Computes the MD5 digests for the blocks of a tree in two walks by one job. The first queues a
 * read for each path on m_readers; the second collects the results from m_pending, waiting where
 * one is not ready. Signals and writes to the items happen only in the second walk, so reports
 * keep tree order whatever order the reads end in.
 */
#include "cdatahasher.h"

#include "cdatablocktreeitem.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QtConcurrent>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

} // namespace

CDataHasher::CDataHasher(QObject *parent)
    : CDataStage(parent)
{
    m_readers.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

CDataHasher::~CDataHasher()
{
    // The job uses m_readers and m_pending, which are destroyed before the base destructor runs,
    // so the stop has to come here.
    stop();
}

bool CDataHasher::start(CDataBlockTreeItem *root)
{
    if (isRunning()) {
        qCDebug(lcImport) << Q_FUNC_INFO << "CDataHasher: already running";
        return false;
    }
    prepare(root);
    if (total() == 0) {
        qCDebug(lcImport) << Q_FUNC_INFO << "CDataHasher: no data to hash";
        return false;
    }
    watch(QtConcurrent::run(QThreadPool::globalInstance(), this, &CDataHasher::run, root));
    return true;
}

// An empty path and a cancel both return an empty digest and leave error untouched, which is how
// hashOf() tells them from a real failure. An empty file is no failure: its digest is that of zero
// bytes, 32 characters long.
QByteArray CDataHasher::getFileHash(const QString &path, QString *error) const
{
    if (path.isEmpty())
        return QByteArray();
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = tr("file not found");
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("cannot read: %1").arg(file.errorString());
        return QByteArray();
    }
    QCryptographicHash digest(QCryptographicHash::Md5);
    QByteArray buffer(bufferSize, Qt::Uninitialized);
    while (!file.atEnd()) {
        if (isCanceled())
            return QByteArray();
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0) {
            if (error)
                *error = tr("read error: %1").arg(file.errorString());
            return QByteArray();
        }
        // Ends the loop when a read yields nothing although atEnd() is still false; without it the
        // loop could spin.
        if (read == 0)
            break;
        digest.addData(buffer.constData(), int(read));
    }
    return digest.result().toHex();
}

void CDataHasher::run(CDataBlockTreeItem *root)
{
    // Every file of the run is read once, on as many cores as there are,
    // in the order the walk below will ask for them.
    queueFiles(root);
    hashItem(root);
    // Readers that were not reached yet return at once after a cancel.
    m_readers.waitForDone();
    m_pending.clear();
}

// Picks the same paths as hashItem(); one left out here would still be hashed, only on the walk's
// own thread.
void CDataHasher::queueFiles(CDataBlockTreeItem *item)
{
    if (item->type != CDataBlockTreeItem::ItemBlock) {
        for (CDataBlockTreeItem *child : qAsConst(item->children))
            queueFiles(child);
        return;
    }
    if (item->path.isEmpty())
        return;
    if (!QFileInfo(item->path).isDir())
        queueFile(item->path);
    if (!item->value.isEmpty()) {
        const QStringList files = item->value.split(QLatin1Char('\n'));
        for (const QString &file : files)
            queueFile(file);
    }
}

void CDataHasher::queueFile(const QString &path)
{
    if (path.isEmpty() || m_pending.contains(path))
        return;
    m_pending.insert(path, QtConcurrent::run(&m_readers, [this, path] {
                         FileHash result;
                         result.hash = getFileHash(path, &result.error);
                         return result;
                     }));
}

// Emits failed() itself instead of leaving that to the reader, so the report falls between the
// started and finished signals of its block. A path shared by two blocks is read once but reported
// for both.
QByteArray CDataHasher::hashOf(CDataBlockTreeItem *item, const QString &path)
{
    if (path.isEmpty())
        return QByteArray();
    FileHash result;
    const auto pending = m_pending.constFind(path);
    if (pending != m_pending.constEnd())
        result = pending->result();
    else
        result.hash = getFileHash(path, &result.error);
    if (result.hash.isEmpty() && !result.error.isEmpty())
        emit failed(item, path, result.error);
    return result.hash;
}

void CDataHasher::hashItem(CDataBlockTreeItem *item)
{
    if (isCanceled())
        return;
    if (item->type == CDataBlockTreeItem::ItemRoot)
        emit started();
    if (item->type == CDataBlockTreeItem::ItemBlock) {
        emit blockHashingStarted(item);
        if (!item->path.isEmpty()) {
            const bool folder = QFileInfo(item->path).isDir();
            if (!folder)
                item->pathHash = hashOf(item, item->path);
            if (!item->value.isEmpty()) {
                const QStringList files = item->value.split(QLatin1Char('\n'));
                QList<QByteArray> hashes;
                hashes.reserve(files.size());
                QCryptographicHash digest(QCryptographicHash::Md5);
                for (const QString &file : files) {
                    const QByteArray hash = hashOf(item, file);
                    digest.addData(hash);
                    hashes.append(hash);
                }
                // An unreadable file keeps an empty line, so the digests stay in step with the
                // names in value: with the second of three files unreadable, the first digest is
                // followed by an empty line and the third.
                item->valueHash = hashes.join('\n');
                // A folder has no bytes of its own, so its digest is the MD5 of its files' hex
                // digests in list order; two readable files give 64 characters of input.
                if (folder)
                    item->pathHash = digest.result().toHex();
            }
        }
        emit blockHashingFinished(item);
        return;
    }
    const QList<CDataBlockTreeItem *> children = item->children;
    for (CDataBlockTreeItem *child : children) {
        hashItem(child);
        if (isCanceled()) {
            emit canceled();
            return;
        }
    }
    if (item->type == CDataBlockTreeItem::ItemRoot) {
        if (isCanceled())
            emit canceled();
        else
            emit finished();
    }
}
