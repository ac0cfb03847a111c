#include "cdatacacher.h"

#include "capppaths.h"
#include "cdatablocktreeitem.h"
#include "cdatacollection.h"
#include "cdataconverter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

#ifdef Q_OS_LINUX
// What the kernel copies between two looks at the cancel flag: a few
// hundredths of a second of work, in steps large enough to run at its pace.
constexpr size_t kernelChunk = 64 * 1024 * 1024;
#endif

// The image reduced by a whole factor, each pixel the mean of a block of
// factor by factor pixels (fewer at the right and bottom edges), for 8-bit
// pixels of the given number of channels, in the image's own format.
template<int channels>
QImage blockMeans(const QImage &image, int factor)
{
    const int w = image.width();
    const int h = image.height();
    const int rw = (w + factor - 1) / factor;
    const int rh = (h + factor - 1) / factor;
    QImage result(rw, rh, image.format());
    if (result.isNull())
        return result;
    // The rows of a block are added up first, byte by byte, then the
    // columns of each block of the sum.
    const int line = w * channels;
    std::vector<quint32> column(size_t(line), 0);
    for (int ry = 0; ry < rh; ++ry) {
        std::fill(column.begin(), column.end(), 0);
        const int top = ry * factor;
        const int rows = qMin(h, top + factor) - top;
        for (int y = top; y < top + rows; ++y) {
            const uchar *in = image.constScanLine(y);
            quint32 *sum = column.data();
            // Steps of a fixed width, which the compiler turns into vector
            // instructions.
            constexpr int step = 16;
            int i = 0;
            for (; i + step <= line; i += step) {
                // Read before the sums are written, which could otherwise
                // be the same bytes as far as the compiler knows.
                uchar bytes[step];
                std::memcpy(bytes, in + i, step);
                for (int k = 0; k < step; ++k)
                    sum[i + k] += bytes[k];
            }
            for (; i < line; ++i)
                sum[i] += in[i];
        }
        uchar *out = result.scanLine(ry);
        const quint32 *sum = column.data();
        for (int x = 0; x < w;) {
            const int end = qMin(w, x + factor);
            const float share = 1.0f / float((end - x) * rows);
            quint32 totals[channels] = {};
            for (; x < end; ++x, sum += channels) {
                for (int c = 0; c < channels; ++c)
                    totals[c] += sum[c];
            }
            for (int c = 0; c < channels; ++c)
                out[c] = uchar(float(totals[c]) * share + 0.5f);
            out += channels;
        }
    }
    return result;
}

bool isImageFile(const QString &path)
{
    return CDataType::m_imageFileExtensions.contains(lowerCaseSuffix(path));
}

} // namespace

CDataCacher::CDataCacher(QObject *parent)
    : CDataStage(parent)
{
}

CDataCacher::~CDataCacher()
{
    stop();
}

bool CDataCacher::start(CDataBlockTreeItem *root)
{
    if (isRunning()) {
        qCDebug(lcImport) << Q_FUNC_INFO << "CDataCacher: already running";
        return false;
    }
    prepare(root);
    if (total() == 0) {
        qCDebug(lcImport) << Q_FUNC_INFO << "CDnDCache:: no data to cache";
        return false;
    }
    QDir().mkpath(CAppPaths::cachePath());
    watch(QtConcurrent::run(QThreadPool::globalInstance(), this, &CDataCacher::copyItemToCache, root));
    return true;
}

void CDataCacher::fail(const QString &file, const QString &reason)
{
    emit failed(m_current, file, reason);
}

void CDataCacher::copyItemToCache(CDataBlockTreeItem *item)
{
    if (isCanceled())
        return;
    if (item->type == CDataBlockTreeItem::ItemBlock) {
        m_current = item;
        emit blockCachingStarted(item);
        if (CDataCollection::instance()->checkBlock(item)) {
            // Known content: the index gave its names, nothing is copied.
        } else if (item->path.isEmpty()) {
            // A web page or an online video: the address is the content.
            item->valueCached = item->value;
        } else if (item->blockType != CBlock::Pdf) {
            if (!item->value.isEmpty()) {
                const QStringList files = item->value.split(QLatin1Char('\n'));
                const QList<QByteArray> hashes = item->valueHash.split('\n');
                // The conversion stage makes frames of an animation's videos
                // and pages of a gallery's PDF documents, or keeps them.
                const bool pdfsConverted = item->blockType == CBlock::Gallery || item->blockType == CBlock::NoBlock;
                QStringList names;
                for (int i = 0; i < files.size(); ++i) {
                    const QString &file = files.at(i);
                    if (item->blockType == CBlock::Animation && !isImageFile(file))
                        continue;
                    if (pdfsConverted && isPdfFile(file))
                        continue;
                    const QString target = copyFileToCache(file, hashes.value(i));
                    if (!target.isEmpty())
                        names.append(QFileInfo(target).fileName());
                }
                item->valueCached = names.join(QLatin1Char('\n'));
            } else {
                const QString target = copyFileToCache(item->path, item->pathHash);
                if (isCanceled()) {
                    m_current = nullptr;
                    emit canceled();
                    return;
                }
                item->pathCached = target;
                item->valueCached = target.isEmpty() ? QString() : QFileInfo(target).fileName();
            }
        }
        emit blockCachingFinished(item);
        m_current = nullptr;
        return;
    }
    const bool isRoot = item->type == CDataBlockTreeItem::ItemRoot;
    if (isRoot)
        emit started();
    const QList<CDataBlockTreeItem *> children = item->children;
    for (CDataBlockTreeItem *child : children)
        copyItemToCache(child);
    if (isRoot) {
        if (isCanceled())
            emit canceled();
        else
            emit finished();
    }
}

QString CDataCacher::cacheFileName(const QByteArray &hash, const QString &source, bool videoCompatibility)
{
    if (hash.isEmpty())
        return QString();
    const QString suffix = videoCompatibility && isVideoFile(source) ? QStringLiteral("mp4") : lowerCaseSuffix(source);
    const QString name = QString::fromLatin1(hash);
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

QString CDataCacher::copyFileToCache(const QString &source, const QByteArray &hash)
{
    const QString name = cacheFileName(hash, source, m_videoCompatibility.loadAcquire() != 0);
    if (name.isEmpty()) {
        // Without a content name the copy would land beside the working
        // folder; the reason was reported when the file was hashed.
        if (!source.isEmpty())
            fail(source, tr("not copied: its content could not be read"));
        return QString();
    }
    const QString target = CAppPaths::cacheDir().absoluteFilePath(name);
    const bool existed = QFileInfo::exists(target);
    if (!existed) {
        QString error;
        if (!copyFile(source, target, m_cancelFlag, &error)) {
            if (!isCanceled())
                fail(source, error);
            return QString();
        }
    }
    if (isImageFile(source))
        prepareImage(source, target, !existed);
    return target;
}

void CDataCacher::prepareImage(const QString &source, const QString &target, bool fresh)
{
    const QString thumbnail = target + QStringLiteral(".jpg");
    // A copy made earlier was prepared then: it is neither reduced again,
    // which would cost a JPEG quality at each import, nor decoded for
    // nothing.
    if (!fresh && QFileInfo::exists(thumbnail))
        return;
    QImageReader reader(target);
    const QImage image = reader.read();
    if (image.isNull()) {
        fail(source, tr("not a readable image: %1").arg(reader.errorString()));
        return;
    }
    QString error;
    const int limit = m_imageSize.loadAcquire();
    const int side = scaledSide(image.width(), image.height(), limit);
    // Pictures the editor itself put into the temporary folder keep their size.
    if (fresh && side > 0 && !source.contains(CAppPaths::tempPath())) {
        const QImage scaled = image.scaled(QSize(side, side), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!saveImage(scaled, target, nullptr, -1, &error))
            qCWarning(lcImport) << Q_FUNC_INFO << "kept at its own size:" << target << error;
    }
    if (!saveImage(CDataCacher::thumbnail(image), thumbnail, nullptr, -1, &error))
        fail(source, error);
}

QImage CDataCacher::thumbnail(const QImage &image)
{
    if (image.isNull())
        return image;
    // At least a pixel each way, as QImage::scaled gives it.
    const QSize size = image.size().scaled(thumbnailSize, thumbnailSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // A smooth scale turns a large image into 32-bit pixels first, which
    // costs more than the scale itself. The means of whole blocks, down to
    // about three times the thumbnail, drop nothing the thumbnail shows,
    // and the smooth scale then works on an image of a few hundred pixels.
    const int factor = qMin(image.width() / size.width(), image.height() / size.height()) / 3;
    QImage source = image;
    if (factor >= 2 && image.format() == QImage::Format_RGB888)
        source = blockMeans<3>(image, factor);
    else if (factor >= 2 && image.format() == QImage::Format_Grayscale8)
        source = blockMeans<1>(image, factor);
    if (source.isNull())
        source = image;
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int CDataCacher::scaledSide(int w, int h, int limit)
{
    // Reducing never enlarges: a picture whose shorter side is within the
    // limit keeps its own size.
    if (w <= 0 || h <= 0 || limit >= qMin(w, h))
        return 0;
    const int a = int(std::ceil(float(w) * float(limit) / float(h)));
    const int b = int(std::ceil(float(h) * float(limit) / float(w)));
    return qMax(a, b);
}

bool CDataCacher::copyFile(const QString &source, const QString &target, const QAtomicInt &cancel, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = tr("cannot read: %1").arg(in.errorString());
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = tr("cannot write %1: %2").arg(target, out.errorString());
        return false;
    }
#ifdef Q_OS_LINUX
    // The kernel copies without a round trip through this process, as cp
    // does; where the file systems do not allow it, the loop below copies.
    qint64 copied = 0;
    const qint64 size = in.size();
    while (copied < size) {
        if (cancel.loadAcquire() != 0) {
            out.cancelWriting();
            return false;
        }
        const ssize_t sent = ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr, kernelChunk, 0);
        if (sent <= 0)
            break;
        copied += sent;
    }
    if (copied > 0 && !(in.seek(copied) && out.seek(copied))) {
        *error = tr("cannot write %1: %2").arg(target, out.errorString());
        out.cancelWriting();
        return false;
    }
#endif
    QByteArray buffer(bufferSize, Qt::Uninitialized);
    while (!in.atEnd()) {
        if (cancel.loadAcquire() != 0) {
            out.cancelWriting();
            return false;
        }
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0) {
            *error = tr("read error: %1").arg(in.errorString());
            out.cancelWriting();
            return false;
        }
        if (read == 0)
            break;
        if (out.write(buffer.constData(), read) != read) {
            *error = tr("cannot write %1: %2").arg(target, out.errorString());
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *error = tr("cannot write %1: %2").arg(target, out.errorString());
        return false;
    }
    return true;
}

bool CDataCacher::saveImage(const QImage &image, const QString &path, const char *format, int quality,
                            QString *error, Writing writing)
{
    QSaveFile replacing(path);
    QFile straight(path);
    QFileDevice &file = writing == Writing::Replacing ? static_cast<QFileDevice &>(replacing) : straight;
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray type = format ? QByteArray(format) : lowerCaseSuffix(path).toLatin1();
    QImageWriter writer(&file, type);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        *error = tr("cannot write %1: %2").arg(path, writer.errorString());
        if (writing == Writing::Replacing)
            replacing.cancelWriting();
        return false;
    }
    if (writing == Writing::Replacing ? !replacing.commit() : !straight.flush()) {
        *error = tr("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
