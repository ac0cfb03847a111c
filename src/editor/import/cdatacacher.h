#pragma once

#include "cdatastage.h"

#include <QByteArray>
#include <QString>

class CDataBlockTreeItem;
class QImage;

// The third stage of an import: takes known blocks from the import index
// and copies the files of the others into the working folder under their
// content names; images are reduced and get thumbnails.
class CDataCacher : public CDataStage
{
    Q_OBJECT

public:
    static constexpr int bufferSize = 4 * 1024 * 1024;
    static constexpr int thumbnailSize = 128;

    explicit CDataCacher(QObject *parent = nullptr);
    ~CDataCacher() override;

    bool start(CDataBlockTreeItem *root);
    void setVideoCompatibility(bool compatibility) { m_videoCompatibility.storeRelease(compatibility); }
    void setImageSize(int size) { m_imageSize.storeRelease(size); }

    // Copies one file and gives the absolute path of its cache file; empty
    // when the file cannot be copied or the run is cancelled.
    QString copyFileToCache(const QString &source, const QByteArray &hash);

    // The name in the working folder of the copy of source with that hash:
    // the hash, a point and the lower-cased suffix ("mp4" for a video under
    // video compatibility). Empty without a hash.
    static QString cacheFileName(const QByteArray &hash, const QString &source, bool videoCompatibility);
    // Copies source to target through a file that takes target's name only
    // once it is complete; stops when cancel turns non-zero.
    static bool copyFile(const QString &source, const QString &target, const QAtomicInt &cancel, QString *error);
    // The box side that gives an image of w by h pixels its shorter side
    // equal to limit, when its shorter side exceeds limit; 0 otherwise.
    static int scaledSide(int w, int h, int limit);
    // The thumbnail of an image: within thumbnailSize square, its aspect
    // kept, smoothly scaled.
    static QImage thumbnail(const QImage &image);
    // How saveImage writes: Replacing, path takes the new content only once
    // it is complete and on the disk; Straight, into path as it goes, for
    // files whose whole set a marker written after them vouches for.
    enum class Writing { Replacing, Straight };
    // Writes image to path; format empty chooses by the suffix.
    static bool saveImage(const QImage &image, const QString &path, const char *format, int quality,
                          QString *error, Writing writing = Writing::Replacing);

signals:
    void started();
    void canceled();
    void finished();
    void blockCachingStarted(CDataBlockTreeItem *item);
    void blockCachingFinished(CDataBlockTreeItem *item);
    void failed(CDataBlockTreeItem *item, const QString &file, const QString &reason);

private:
    void copyItemToCache(CDataBlockTreeItem *item);
    void prepareImage(const QString &source, const QString &target, bool fresh);
    void fail(const QString &file, const QString &reason);

    QAtomicInt m_videoCompatibility = 0;
    QAtomicInt m_imageSize = 1920;
    // The block in hand, for failure reports; used by the job only.
    CDataBlockTreeItem *m_current = nullptr;
};
