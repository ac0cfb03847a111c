#pragma once

#include <QAtomicInt>
#include <QByteArray>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>

class CDataBlockTreeItem;

// The second stage of an import: gives every block the MD5 digests of its
// files. The walk reports blocks in tree order from one job while the files
// are read ahead on all cores, each file once.
class CDataHasher : public QObject
{
    Q_OBJECT

public:
    static constexpr int bufferSize = 4 * 1024 * 1024;

    explicit CDataHasher(QObject *parent = nullptr);
    ~CDataHasher() override;

    bool start(CDataBlockTreeItem *root);
    bool isRunning() const { return m_watcher.isRunning(); }
    void waitForFinished() { m_watcher.waitForFinished(); }
    int total() const { return m_total.loadAcquire(); }

    // The lower-case hexadecimal MD5 of the file at path; empty when it
    // cannot be read whole or the run is cancelled, with the reason in error.
    QByteArray getFileHash(const QString &path, QString *error = nullptr) const;

public slots:
    void cancel();

signals:
    void started();
    void blockHashingStarted(CDataBlockTreeItem *item);
    void blockHashingFinished(CDataBlockTreeItem *item);
    void canceled();
    void finished();
    void failed(CDataBlockTreeItem *item, const QString &file, const QString &reason);

private:
    struct FileHash
    {
        QByteArray hash;
        QString error;
    };

    bool isCanceled() const { return m_cancelFlag.loadAcquire() != 0; }
    void run(CDataBlockTreeItem *root);
    void queueFiles(CDataBlockTreeItem *item);
    void queueFile(const QString &path);
    QByteArray hashOf(CDataBlockTreeItem *item, const QString &path);
    void hashItem(CDataBlockTreeItem *item);

    QFutureWatcher<void> m_watcher;
    QAtomicInt m_total = 0;
    QAtomicInt m_cancelFlag = 0;
    // Readers of the current run, keyed by path; used by the job only.
    QThreadPool m_readers;
    QHash<QString, QFuture<FileHash>> m_pending;
};
