#pragma once

#include "cdatastage.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QString>
#include <QThreadPool>

class CDataBlockTreeItem;

// The second stage of an import: gives every block the MD5 digests of its
// files. The walk reports blocks in tree order from one job while the files
// are read ahead on all cores, each file once.
class CDataHasher : public CDataStage
{
    Q_OBJECT

public:
    static constexpr int bufferSize = 4 * 1024 * 1024;

    explicit CDataHasher(QObject *parent = nullptr);
    ~CDataHasher() override;

    bool start(CDataBlockTreeItem *root);

    // The lower-case hexadecimal MD5 of the file at path; empty when it
    // cannot be read whole or the run is cancelled, with the reason in error.
    QByteArray getFileHash(const QString &path, QString *error = nullptr) const;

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

    void run(CDataBlockTreeItem *root);
    void queueFiles(CDataBlockTreeItem *item);
    void queueFile(const QString &path);
    QByteArray hashOf(CDataBlockTreeItem *item, const QString &path);
    void hashItem(CDataBlockTreeItem *item);

    // Readers of the current run, keyed by path; used by the job only.
    QThreadPool m_readers;
    QHash<QString, QFuture<FileHash>> m_pending;
};
