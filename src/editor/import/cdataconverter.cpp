#include "cdataconverter.h"

#include "capppaths.h"
#include "cdatablocktreeitem.h"
#include "cdatacacher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QtConcurrent>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

constexpr int waitSlice = 50;
// How long a program may take to end after it was asked to.
constexpr int terminateGrace = 500;

QMutex &folderMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString cachedPath(const QString &name)
{
    return CAppPaths::cacheDir().absoluteFilePath(name);
}

// ffmpeg reads a "%" of its output pattern as the start of a number; the
// folder part keeps its own ones by doubling them.
QString framePattern(const QString &folder, const QString &name)
{
    return QString(folder).replace(QLatin1Char('%'), QLatin1String("%%")) + QLatin1Char('/') + name;
}

// Input files go to ffmpeg as "file:" paths: no name is read as a protocol.
QString ffmpegInput(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

// The number of a page or frame file, "<hash>.converted.<n>.<suffix>",
// padded with zeros to ten digits.
QString paddedNumber(const QString &name)
{
    const QString number = QFileInfo(QFileInfo(name).completeBaseName()).suffix();
    return number.size() <= 9 ? number.rightJustified(10, QLatin1Char('0')) : number;
}

void removeFiles(const QDir &folder, const QStringList &names)
{
    for (const QString &name : names)
        QFile::remove(folder.absoluteFilePath(name));
}

bool replaceFile(const QString &from, const QString &to)
{
    // One step, so the name never stands empty or half-written.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool writeMarker(const QString &path)
{
    QFile marker(path);
    return marker.open(QIODevice::WriteOnly) && marker.flush();
}

struct PageResult
{
    bool ok = true;
    QString error;
};

// A page image of mudraw. Its own plain pixels (binary PNM, 8 bits, grey or
// colour) are viewed in place in the mapped file, neither decoded nor copied;
// any other image is read as the format its content shows.
class PageImage
{
public:
    bool open(const QString &path, QString *error)
    {
        m_file.setFileName(path);
        if (m_file.open(QIODevice::ReadOnly) && m_file.size() > 0) {
            if (const uchar *bytes = m_file.map(0, m_file.size()))
                m_image = viewPixels(bytes, m_file.size());
        }
        if (!m_image.isNull())
            return true;
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        m_image = reader.read();
        if (m_image.isNull())
            *error = reader.errorString();
        return !m_image.isNull();
    }

    const QImage &image() const { return m_image; }

private:
    static QImage viewPixels(const uchar *bytes, qint64 size)
    {
        if (size < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6'))
            return {};
        const bool grey = bytes[1] == '5';
        qint64 at = 2;
        // The header: width, height and the largest value, each after white
        // space that may hold comments; one white space ends it.
        const auto number = [&]() -> qint64 {
            while (at < size && (std::isspace(bytes[at]) || bytes[at] == '#')) {
                if (bytes[at] == '#') {
                    while (at < size && bytes[at] != '\n')
                        ++at;
                } else {
                    ++at;
                }
            }
            qint64 value = -1;
            while (at < size && std::isdigit(bytes[at]) && value < (1 << 20))
                value = qMax<qint64>(value, 0) * 10 + (bytes[at++] - '0');
            return value;
        };
        const qint64 width = number();
        const qint64 height = number();
        const qint64 largest = number();
        if (width <= 0 || height <= 0 || width >= (1 << 20) || height >= (1 << 20) || largest != 255 || at >= size
            || !std::isspace(bytes[at]))
            return {};
        ++at;
        const qint64 line = width * (grey ? 1 : 3);
        if (size - at < line * height)
            return {};
        return QImage(bytes + at, int(width), int(height), line,
                      grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    }

    QFile m_file;
    QImage m_image;
};

// Turns one page image of mudraw into the page's JPEG and its thumbnail.
PageResult finishPage(const QString &pageName, const QString &hash, int limit)
{
    PageResult result;
    const QDir folder = CAppPaths::cacheDir();
    const QString file = folder.absoluteFilePath(pageName);
    {
        PageImage pageImage;
        if (!pageImage.open(file, &result.error)) {
            result.ok = false;
            result.error = QCoreApplication::translate("CDataConverter", "cannot read page image %1: %2")
                               .arg(pageName, result.error);
            return result;
        }
        const QImage &image = pageImage.image();
        const QString page = folder.absoluteFilePath(hash + QStringLiteral(".converted.") + paddedNumber(pageName)
                                                     + QStringLiteral(".jpeg"));
        const int side = CDataCacher::scaledSide(image.width(), image.height(), limit);
        const QImage scaled =
            side > 0 ? image.scaled(QSize(side, side), Qt::KeepAspectRatio, Qt::SmoothTransformation) : image;
        // The page's files are written straight: the document's marker,
        // written once every page is there, tells a whole conversion, and
        // one without it is done again.
        if (!CDataCacher::saveImage(scaled, page, "jpeg", CDataConverter::pageQuality, &result.error,
                                    CDataCacher::Writing::Straight)) {
            result.ok = false;
            return result;
        }
        QString ignored;
        CDataCacher::saveImage(CDataCacher::thumbnail(image), page + QStringLiteral(".jpg"), nullptr, -1, &ignored,
                               CDataCacher::Writing::Straight);
    }
    QFile::remove(file);
    return result;
}

} // namespace

CDataConverter::CDataConverter(QObject *parent)
    : CDataStage(parent)
{
    m_workers.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

CDataConverter::~CDataConverter()
{
    stop();
}

int CDataConverter::pdfDrawingThreads()
{
    // More threads than this gain little on a page of a few bands, and the
    // workers that turn the pages into JPEGs need processors of their own.
    return qBound(1, QThread::idealThreadCount(), 4);
}

QString CDataConverter::programFolder()
{
    QMutexLocker lock(&folderMutex());
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void CDataConverter::setProgramFolder(const QString &folder)
{
    QMutexLocker lock(&folderMutex());
    folderOverride() = folder;
}

bool CDataConverter::start(CDataBlockTreeItem *blockTree)
{
    if (isRunning())
        return false;
    prepare(blockTree);
    watch(QtConcurrent::run(QThreadPool::globalInstance(), this, &CDataConverter::convertTree, blockTree));
    return true;
}

void CDataConverter::fail(const QString &file, const QString &reason)
{
    emit failed(m_current, file, reason);
}

void CDataConverter::convertTree(CDataBlockTreeItem *item)
{
    if (!item)
        return;
    const bool isRoot = item->type == CDataBlockTreeItem::ItemRoot;
    if (isRoot)
        emit started();
    if (isCanceled()) {
        if (isRoot)
            emit canceled();
        return;
    }
    if (item->type == CDataBlockTreeItem::ItemBlock) {
        m_current = item;
        convertBlock(item);
        m_current = nullptr;
        return;
    }
    const QList<CDataBlockTreeItem *> children = item->children;
    for (CDataBlockTreeItem *child : children)
        convertTree(child);
    if (isRoot) {
        if (isCanceled())
            emit canceled();
        else
            emit finished();
    }
}

void CDataConverter::convertBlock(CDataBlockTreeItem *item)
{
    emit blockConvertCheckingStarted(item);
    if (item->known && item->blockType != CBlock::Pdf && !item->valueConverted.isEmpty()) {
        emit blockConvertCheckingFinished(item);
        return;
    }
    const QStringList files = item->value.split(QLatin1Char('\n'));
    const QList<QByteArray> hashes = item->valueHash.split('\n');
    const bool compatibility = m_videoCompatibility.loadAcquire() != 0;
    // The names a widget shows, file by file: where one file of a gallery
    // becomes pages or one of an animation frames, the others keep their
    // cached copies in their places.
    QStringList names;
    bool derived = false;
    for (int i = 0; i < files.size() && i < hashes.size(); ++i) {
        const QString &file = files.at(i);
        const QString hash = QString::fromLatin1(hashes.at(i));
        const auto keepCached = [&] {
            const QString name = CDataCacher::cacheFileName(hashes.at(i), file, compatibility);
            if (!name.isEmpty() && QFileInfo::exists(cachedPath(name)))
                names.append(name);
        };
        QProcess process;
        switch (item->blockType) {
        case CBlock::Gallery:
        case CBlock::Pdf:
        case CBlock::NoBlock:
            if (!isPdfFile(file)) {
                keepCached();
                break;
            }
            derived = true;
            emit blockConvertStarted(item);
            if (m_pdfConversionDisabled.loadAcquire() == 0)
                names.append(convertPdfToJpegs(file, hash, nullptr, nullptr, &process));
            else if (!keepPdf(file, hash).isEmpty())
                names.append(hash + QStringLiteral(".pdf"));
            emit blockConvertFinished(item);
            break;
        case CBlock::Video: {
            derived = true;
            emit blockConvertStarted(item);
            takeVideoSnapShot(file, hash, nullptr, nullptr, &process);
            const QString name = compatibility ? convertVideo(file, hash, nullptr, nullptr, &process) : QString();
            if (!name.isEmpty())
                names.append(name);
            emit blockConvertFinished(item);
            break;
        }
        case CBlock::Animation:
            if (!isVideoFile(file)) {
                keepCached();
                break;
            }
            derived = true;
            emit blockConvertStarted(item);
            names.append(convertVideoToJpegs(file, hash, nullptr, nullptr, &process));
            emit blockConvertFinished(item);
            break;
        default:
            break;
        }
    }
    // A block that made nothing keeps its cached names alone.
    item->valueConverted = derived ? names.join(QLatin1Char('\n')) : QString();
    emit blockConvertCheckingFinished(item);
}

QString CDataConverter::keepPdf(const QString &file, const QString &hash)
{
    if (!canStart(file, hash, nullptr))
        return QString();
    const QString target = CAppPaths::cachePath() + hash + QStringLiteral(".pdf");
    if (QFileInfo::exists(target))
        return target;
    QString error;
    if (!CDataCacher::copyFile(file, target, m_cancelFlag, &error)) {
        if (!isCanceled())
            fail(file, error);
        return QString();
    }
    return target;
}

bool CDataConverter::runProgram(QProcess *observedProcess, const QString &program, const QStringList &arguments,
                                const QString &workingDirectory, QProcess::ProcessChannelMode mode, QString *error,
                                const std::function<void()> &betweenSlices)
{
    QProcess ownProcess;
    QProcess *process = observedProcess ? observedProcess : &ownProcess;
    process->setProgram(QDir(programFolder()).absoluteFilePath(program));
    process->setArguments(arguments);
    process->setWorkingDirectory(workingDirectory);
    process->setProcessChannelMode(mode);
    process->start(QIODevice::ReadWrite);
    if (!process->waitForStarted(-1)) {
        *error = tr("cannot run %1: %2").arg(program, process->errorString());
        return false;
    }
    process->closeWriteChannel();
    QElapsedTimer stopping;
    while (process->state() != QProcess::NotRunning && !process->waitForFinished(waitSlice)) {
        if (betweenSlices)
            betweenSlices();
        if (!isCanceled())
            continue;
        if (!stopping.isValid())
            stopping.start();
        if (stopping.elapsed() < terminateGrace)
            process->terminate();
        else
            process->kill();
    }
    if (isCanceled())
        return false;
    if (process->exitStatus() != QProcess::NormalExit)
        *error = tr("%1 stopped: %2").arg(program, process->errorString());
    else if (process->exitCode() != 0)
        *error = tr("%1 failed with exit code %2").arg(program).arg(process->exitCode());
    else
        return true;
    // What the program said is kept for a failure only: a run that works
    // would fill the log with its banner.
    const QByteArray said = process->readAllStandardOutput() + process->readAllStandardError();
    qCWarning(lcImport).noquote() << Q_FUNC_INFO << *error << QString::fromLocal8Bit(said).trimmed();
    return false;
}

bool CDataConverter::canStart(const QString &file, const QString &hash, bool *success)
{
    if (isCanceled()) {
        reportFailure(file, QString(), success);
        return false;
    }
    if (hash.isEmpty()) {
        reportFailure(file, tr("not converted: its content could not be read"), success);
        return false;
    }
    return true;
}

void CDataConverter::reportFailure(const QString &file, const QString &reason, bool *success)
{
    // A cancel is no failure of the file.
    if (!reason.isEmpty() && !isCanceled())
        fail(file, reason);
    if (success)
        *success = false;
}

void CDataConverter::succeeded(bool existed, bool *exists, bool *success)
{
    if (success)
        *success = true;
    if (exists)
        *exists = existed;
}

QStringList CDataConverter::convertPdfToJpegs(const QString &pdfFile, const QString &pdfFileHash, bool *exists,
                                             bool *success, QProcess *observedProcess)
{
    if (!canStart(pdfFile, pdfFileHash, success))
        return {};
    const QDir folder = CAppPaths::cacheDir();
    const QStringList earlier =
        folder.entryList({pdfFileHash + QStringLiteral(".converted.*.png"), pdfFileHash + QStringLiteral(".converted.*.pnm"),
                          pdfFileHash + QStringLiteral(".converted.*.jpeg")},
                         QDir::Files, QDir::Name);
    const QString marker = folder.absoluteFilePath(QStringLiteral("success.pdf_to_jpeg.") + pdfFileHash);
    if (QFileInfo::exists(marker)) {
        succeeded(true, exists, success);
        return earlier;
    }
    removeFiles(folder, earlier);

    // mudraw takes the first "%" of its output name for the page number and
    // knows no escape, so it runs in the working folder with a bare name.
    // Its page images are plain pixels (PNM): each is read once, right
    // away, and packing it first would only cost both sides time. Plain
    // pixels come grey unless asked for in colour. A page is drawn in bands
    // on several threads: drawn on one, the whole conversion waits on that
    // thread, page after page (the bands' edges may differ from a page drawn
    // whole by one step of a colour's 255, which no JPEG keeps).
    const QStringList arguments{QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-c"),
                                QStringLiteral("rgb"), QStringLiteral("-T"),
                                QString::number(pdfDrawingThreads()), QStringLiteral("-B"),
                                QString::number(pdfBandHeight), QStringLiteral("-o"),
                                pdfFileHash + QStringLiteral(".converted.%d.pnm"),
                                QFileInfo(pdfFile).absoluteFilePath()};
    // mudraw draws the pages one after the other, numbered from 1, and
    // opens a page's file when it starts on it: a page image is whole once
    // the next one is there, and turns into its JPEG while mudraw draws the
    // next. Between its slices only the next page's name is looked for; the
    // folder is listed once, when mudraw is done.
    const int limit = m_imageSize.loadAcquire();
    QList<QFuture<PageResult>> pages;
    QSet<QString> started;
    const auto pageName = [&](int number) -> QString {
        return pdfFileHash + QStringLiteral(".converted.") + QString::number(number) + QStringLiteral(".pnm");
    };
    const auto startPage = [&](const QString &name) {
        if (started.contains(name))
            return;
        started.insert(name);
        pages.append(QtConcurrent::run(&m_workers, finishPage, name, pdfFileHash, limit));
    };
    int next = 1;
    const auto finishWholePages = [&] {
        while (QFileInfo::exists(folder.absoluteFilePath(pageName(next + 1))))
            startPage(pageName(next++));
    };
    const auto finishAllPages = [&] {
        QStringList names =
            folder.entryList({pdfFileHash + QStringLiteral(".converted.*.pnm")}, QDir::Files, QDir::NoSort);
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return paddedNumber(a) < paddedNumber(b); });
        for (const QString &name : qAsConst(names))
            startPage(name);
    };
    QString error;
    const bool ran = runProgram(observedProcess, QStringLiteral("mudraw"), arguments, folder.absolutePath(),
                                QProcess::MergedChannels, &error, finishWholePages);
    if (ran)
        finishAllPages();
    for (QFuture<PageResult> &page : pages) {
        const PageResult result = page.result();
        if (!result.ok && error.isEmpty())
            error = result.error;
    }
    if (ran && !started.isEmpty() && error.isEmpty() && !writeMarker(marker))
        error = tr("cannot write %1").arg(marker);
    // A document that did not convert whole leaves none of its pages.
    if (!ran || started.isEmpty() || !error.isEmpty()) {
        removeFiles(folder, folder.entryList({pdfFileHash + QStringLiteral(".converted.*")}, QDir::Files));
        reportFailure(pdfFile, ran && error.isEmpty() ? tr("mudraw made no pages") : error, success);
        return {};
    }
    succeeded(false, exists, success);
    return folder.entryList({pdfFileHash + QStringLiteral(".converted.*.jpeg")}, QDir::Files, QDir::Name);
}

QStringList CDataConverter::convertVideoToJpegs(const QString &videoFile, const QString &videoFileHash, bool *exists,
                                               bool *success, QProcess *observedProcess)
{
    if (!canStart(videoFile, videoFileHash, success))
        return {};
    const QDir folder = CAppPaths::cacheDir();
    const QStringList filters{videoFileHash + QStringLiteral(".converted.*")};
    const QStringList earlier = folder.entryList(filters, QDir::Files, QDir::Name);
    const QString marker = folder.absoluteFilePath(QStringLiteral("success.video_to_jpeg.") + videoFileHash);
    if (QFileInfo::exists(marker)) {
        succeeded(true, exists, success);
        return earlier;
    }
    removeFiles(folder, earlier);

    const QStringList arguments{
        QStringLiteral("-i"), ffmpegInput(videoFile), QStringLiteral("-q:v"), QStringLiteral("1"),
        framePattern(folder.absolutePath(), videoFileHash + QStringLiteral(".converted.%d.jpeg"))};
    QString error;
    const bool ran = runProgram(observedProcess, QStringLiteral("ffmpeg"), arguments, programFolder(),
                                QProcess::MergedChannels, &error);
    const QStringList frames = folder.entryList(filters, QDir::Files, QDir::Name);
    if (!ran || frames.isEmpty()) {
        removeFiles(folder, frames);
        reportFailure(videoFile, ran ? tr("ffmpeg made no frames") : error, success);
        return {};
    }
    QStringList names;
    names.reserve(frames.size());
    for (const QString &frame : frames) {
        const QString name = videoFileHash + QStringLiteral(".converted.") + paddedNumber(frame) + QStringLiteral(".jpeg");
        const bool renamed =
            name == frame || QFile::rename(folder.absoluteFilePath(frame), folder.absoluteFilePath(name));
        names.append(renamed ? name : frame);
    }
    std::sort(names.begin(), names.end());
    if (!writeMarker(marker)) {
        reportFailure(videoFile, tr("cannot write %1").arg(marker), success);
        return {};
    }
    succeeded(false, exists, success);
    return names;
}

QString CDataConverter::takeVideoSnapShot(const QString &videoFile, const QString &videoFileHash, bool *exists,
                                          bool *success, QProcess *observedProcess)
{
    if (!canStart(videoFile, videoFileHash, success))
        return {};
    const QString suffix =
        m_videoCompatibility.loadAcquire() != 0 ? QStringLiteral("mp4") : QFileInfo(videoFile).suffix();
    const QString name = videoFileHash + QLatin1Char('.') + suffix + QStringLiteral(".jpeg");
    const QString path = cachedPath(name);
    if (QFileInfo::exists(path)) {
        succeeded(true, exists, success);
        return name;
    }
    // The snapshot takes its name only once ffmpeg has written it whole.
    const QString temporary = path + QStringLiteral(".temp");
    QFile::remove(temporary);
    // The picture two seconds in; a clip that ends before that gives its
    // first one.
    QString error;
    const auto snapshotAt = [&](const QString &time) {
        const QStringList arguments{QStringLiteral("-y"),  QStringLiteral("-i"),      ffmpegInput(videoFile),
                                    QStringLiteral("-an"), QStringLiteral("-ss"),     time,
                                    QStringLiteral("-r"),  QStringLiteral("1"),       QStringLiteral("-vframes"),
                                    QStringLiteral("1"),   QStringLiteral("-f"),      QStringLiteral("mjpeg"),
                                    temporary};
        return runProgram(observedProcess, QStringLiteral("ffmpeg"), arguments, programFolder(),
                          QProcess::MergedChannels, &error);
    };
    bool ran = snapshotAt(QStringLiteral("00:00:02"));
    if (ran && QFileInfo(temporary).size() <= 0 && !isCanceled())
        ran = snapshotAt(QStringLiteral("00:00:00"));
    if (!ran || QFileInfo(temporary).size() <= 0 || !replaceFile(temporary, path)) {
        QFile::remove(temporary);
        reportFailure(videoFile, ran ? tr("ffmpeg made no snapshot") : error, success);
        return {};
    }
    return name;
}

QString CDataConverter::convertVideo(const QString &videoFile, const QString &videoFileHash, bool *exists,
                                     bool *success, QProcess *observedProcess)
{
    if (!canStart(videoFile, videoFileHash, success))
        return {};
    const QString name = videoFileHash + QStringLiteral(".mp4");
    const QString path = cachedPath(name);
    const QString temporary = path + QStringLiteral(".temp");
    if (!QFileInfo::exists(path)) {
        reportFailure(videoFile, tr("not converted: no cached copy"), success);
        return {};
    }
    // A re-encoding left over from a stopped run must not pass for this one.
    QFile::remove(temporary);

    const QStringList arguments{QStringLiteral("-y"),
                                QStringLiteral("-i"),
                                ffmpegInput(path),
                                QStringLiteral("-c:v"),
                                QStringLiteral("libx264"),
                                QStringLiteral("-f"),
                                QStringLiteral("mp4"),
                                QStringLiteral("-profile:v"),
                                QStringLiteral("baseline"),
                                QStringLiteral("-level"),
                                QStringLiteral("3.0"),
                                QStringLiteral("-strict"),
                                QStringLiteral("experimental"),
                                QStringLiteral("-c:a"),
                                QStringLiteral("aac"),
                                QStringLiteral("-b:a"),
                                QStringLiteral("240k"),
                                temporary};
    QString error;
    const bool ran = runProgram(observedProcess, QStringLiteral("ffmpeg"), arguments, programFolder(),
                                QProcess::SeparateChannels, &error);
    if (isCanceled()) {
        QFile::remove(temporary);
        reportFailure(videoFile, QString(), success);
        return {};
    }
    if (!ran || QFileInfo(temporary).size() <= 0 || !replaceFile(temporary, path)) {
        // The cached copy stays as it came; it still plays where it can.
        QFile::remove(temporary);
        reportFailure(videoFile, ran ? tr("ffmpeg made no re-encoding") : error, success);
        return name;
    }
    succeeded(true, exists, success);
    return name;
}
