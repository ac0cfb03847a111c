#include "cpackage.h"


#include "cvariables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>
#include <QStorageInfo>
#include <QVector>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>
#include <quazip/unzip.h>

#include <QtConcurrent>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif
#ifdef Q_OS_UNIX
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Size of one read or write while streaming an entry. Big enough that the
// per-call cost vanishes, small enough that an abort is seen at once.
constexpr qint64 chunkSize = 4 * 1024 * 1024;
// The disk is asked to start writing the package out each time it grew by
// this much: not for each of many small files, which would cost a call for
// each and a pass over the whole file's pages for each, and often enough
// that the sync at the end finds little left to write.
constexpr qint64 writeBackStep = 1024 * 1024;
// The model is deflated in pieces of this size, each on a thread of its own.
constexpr int deflatePiece = 1024 * 1024;
// The window of deflate: each piece takes as much of the text before it as
// its dictionary.
constexpr int deflateWindow = 32 * 1024;

// Unix file types in the high 16 bits of an entry's external attributes.
constexpr quint32 unixTypeMask = 0170000;
constexpr quint32 unixTypeLink = 0120000;
// "Made by" host of the entries we write: Unix, so readers honour the modes.
constexpr uint unixOsCode = 3;

QString tr(const char *text)
{
    return QCoreApplication::translate("CPackage", text);
}

QString quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// Entries carry a fixed timestamp, so the same folder always gives the same
// package bytes.
QDateTime entryTimestamp()
{
    // Given in UTC, it is the same date and time of day in the entry as in
    // local time, without a look at the time zone for each entry.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}

// Modes of what we write: 0644 for files, 0755 for folders. What a package
// says is never applied when unpacking.
QFile::Permissions filePermissions()
{
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
           | QFile::ReadOther;
}

QFile::Permissions folderPermissions()
{
    return filePermissions() | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
}

struct Entry
{
    QString name; // relative, with "/" separators; folders end with "/"
    QString path; // absolute path on disk; empty for the model given in memory
    bool folder = false;
};

// An excluded file is left out together with the copy a save of it writes
// beside it ("autosave.xml.Ab12Cd"): the autosave runs on its own thread,
// and its copy can vanish while the package is being written.
bool isExcluded(const QString &fileName, const QStringList &excludedNames)
{
    for (const QString &excluded : excludedNames) {
        if (fileName == excluded || fileName.startsWith(excluded + QLatin1Char('.')))
            return true;
    }
    return false;
}

#ifdef Q_OS_UNIX
// The folder's entries as the folder itself tells their kinds, so that
// many small files cost no look at each of them.
bool collectEntries(const QString &root, const QString &relative, const QStringList &excludedNames,
                    const QString &skippedPath, QVector<Entry> *entries, QString *error)
{
    const QString path = root + relative;
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir) {
        *error = tr("The folder %1 cannot be read.").arg(quoted(path));
        return false;
    }
    const std::unique_ptr<DIR, int (*)(DIR *)> closer(dir, &::closedir);
    while (const dirent *child = ::readdir(dir)) {
        if (!qstrcmp(child->d_name, ".") || !qstrcmp(child->d_name, ".."))
            continue;
        const QString fileName = QFile::decodeName(child->d_name);
        const QString name = relative + fileName;
        const QString childPath = path + fileName;
        if (relative.isEmpty() && isExcluded(fileName, excludedNames))
            continue;
        if (childPath == skippedPath)
            continue;
        unsigned char type = child->d_type;
        if (type == DT_UNKNOWN) {
            struct stat status = {};
            if (::lstat(QFile::encodeName(childPath).constData(), &status) != 0) {
                qWarning() << Q_FUNC_INFO << "skipping what cannot be looked at:" << childPath;
                continue;
            }
            type = S_ISLNK(status.st_mode) ? DT_LNK : S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        // A link could pull files from anywhere on the disk into the package.
        if (type == DT_LNK) {
            qWarning() << Q_FUNC_INFO << "skipping the link" << childPath;
        } else if (type == DT_DIR) {
            entries->append({name + QLatin1Char('/'), childPath, true});
            if (!collectEntries(root, name + QLatin1Char('/'), excludedNames, skippedPath, entries, error))
                return false;
        } else if (type == DT_REG) {
            entries->append({name, childPath, false});
        } else {
            qWarning() << Q_FUNC_INFO << "skipping the special file" << childPath;
        }
    }
    return true;
}
#else
bool collectEntries(const QString &root, const QString &relative, const QStringList &excludedNames,
                    const QString &skippedPath, QVector<Entry> *entries, QString *error)
{
    const QDir dir(root + relative);
    if (!dir.exists()) {
        *error = tr("The folder %1 cannot be read.").arg(quoted(dir.path()));
        return false;
    }
    const QFileInfoList children =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &child : children) {
        const QString name = relative + child.fileName();
        if (relative.isEmpty() && isExcluded(child.fileName(), excludedNames))
            continue;
        if (child.absoluteFilePath() == skippedPath)
            continue;
        // A link could pull files from anywhere on the disk into the package.
        if (child.isSymLink()) {
            qWarning() << Q_FUNC_INFO << "skipping the link" << child.absoluteFilePath();
            continue;
        }
        if (child.isDir()) {
            entries->append({name + QLatin1Char('/'), child.absoluteFilePath(), true});
            if (!collectEntries(root, name + QLatin1Char('/'), excludedNames, skippedPath, entries, error))
                return false;
        } else if (child.isFile()) {
            entries->append({name, child.absoluteFilePath(), false});
        } else {
            qWarning() << Q_FUNC_INFO << "skipping the special file" << child.absoluteFilePath();
        }
    }
    return true;
}
#endif

// Reads a file in chunks of buffer's size and hands each to take, which
// answers false to stop: the reason, or an empty text once it is read.
QString readChunks(const QString &path, QByteArray &buffer, const std::function<bool(const char *, qint64)> &take)
{
#ifdef Q_OS_UNIX
    // Read as far as its size said, without a call to find its end: for
    // many small files that is one call in four.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat status = {};
    if (handle < 0 || ::fstat(handle, &status) != 0) {
        const QString why = qt_error_string(errno);
        if (handle >= 0)
            ::close(handle);
        return why;
    }
    qint64 left = status.st_size;
    QString why;
    while (left > 0) {
        const ssize_t got = ::read(handle, buffer.data(), size_t(std::min<qint64>(left, buffer.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = qt_error_string(errno);
            break;
        }
        if (got == 0 || !take(buffer.constData(), got))
            break;
        left -= got;
    }
    ::close(handle);
    return why;
#else
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return in.errorString();
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            return in.errorString();
        if (got == 0 || !take(buffer.constData(), got))
            return QString();
    }
#endif
}

QString parentStepMessage(const QString &package, const QString &name)
{
    return tr("The package %1 holds an entry with a \"..\" step that leads out of its folder: \"%2\".")
        .arg(quoted(package), name);
}

// Why an entry name must not be unpacked, or an empty text when it is sound.
QString entryNameProblem(const QString &package, const QString &name)
{
    if (name.isEmpty())
        return tr("The package %1 holds an entry without a name.").arg(quoted(package));
    const bool driveLetter = name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter();
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) || driveLetter)
        return tr("The package %1 holds an entry with an absolute path: \"%2\".").arg(quoted(package), name);
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    if (name.split(separators).contains(QStringLiteral("..")))
        return parentStepMessage(package, name);
    return QString();
}

bool isLinkEntry(const QuaZipFileInfo64 &info)
{
    return ((info.externalAttr >> 16) & unixTypeMask) == unixTypeLink;
}

QString damagedMessage(const QString &package)
{
    return tr("The package %1 is truncated or damaged.").arg(quoted(package));
}

bool fail(QString *error, const QString &message)
{
    *error = message;
    return false;
}

QString sizeText(quint64 bytes)
{
    return QLocale().formattedDataSize(qint64(qMin<quint64>(bytes, quint64(std::numeric_limits<qint64>::max()))));
}

// A write into folder failed with the device's own words: a full disk is
// named as such, since the device often only says "Unknown error".
QString writeFailure(const QString &what, const QString &folder, const QString &deviceError)
{
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < chunkSize)
        return tr("%1 cannot be written: the disk holding %2 is full.").arg(what, quoted(storage.rootPath()));
    return tr("%1 cannot be written: %2").arg(what, deviceError);
}

// Where the compressed bytes of an entry lie in the package.
struct Span
{
    quint64 start = 0;
    quint64 size = 0;
    QString name;
};

// The span of the current entry of zip, read from its local header.
bool currentSpan(QuaZip &zip, const QuaZipFileInfo64 &info, Span *span)
{
    unzFile file = zip.getUnzFile();
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(file, &method, &level, 1) != UNZ_OK)
        return false;
    span->start = unzGetCurrentFileZStreamPos64(file);
    span->size = info.compressedSize;
    span->name = info.name;
    return unzCloseCurrentFile(file) == UNZ_OK;
}

// The first two entries whose compressed bytes overlap, or an empty text.
// An archive whose entries share their bytes unpacks to far more than it
// holds; no writer makes one.
QString overlapProblem(const QString &package, QVector<Span> spans, quint64 packageSize)
{
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.start < b.start; });
    for (int i = 0; i < spans.size(); ++i) {
        const Span &span = spans.at(i);
        if (span.start > packageSize || span.size > packageSize - span.start)
            return damagedMessage(package);
        if (i + 1 < spans.size() && span.start + span.size > spans.at(i + 1).start)
            return tr("The package %1 is damaged: its entries \"%2\" and \"%3\" share their data.")
                .arg(quoted(package), span.name, spans.at(i + 1).name);
    }
    return QString();
}

// Starts writing out to the disk what a file holds so far, without
// waiting, once it grew by writeBackStep since the last time: the disk then
// works while the rest of a package is packed, and the flush before the new
// package replaces the old one waits for its tail only, not for the whole
// package.
class WriteBack
{
public:
    void poke(QFileDevice &file)
    {
#ifdef Q_OS_LINUX
        const qint64 written = file.pos();
        if (written - m_started < writeBackStep || !file.flush())
            return;
        ::sync_file_range(file.handle(), m_started, written - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = written;
#else
        Q_UNUSED(file)
#endif
    }

private:
    qint64 m_started = 0;
};

// The package file as the zip writer sees it: what it writes gathers in a
// buffer of a megabyte, where the local header of an entry is also
// filled in once the entry is written (the writer seeks back for that), so
// that a package of many small files costs a few large writes and no seeks
// instead of some six calls each. Large writes at the end go straight
// through.
class PackageDevice : public QIODevice
{
public:
    explicit PackageDevice(QFileDevice *file)
        : m_file(file)
    {
        m_buffer.reserve(int(bufferSize));
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return std::max(m_file->size(), m_start + m_buffer.size()); }
    // Writes out what the buffer holds; false when the file refused it.
    bool flushBuffer()
    {
        if (m_buffer.isEmpty())
            return true;
        if ((m_file->pos() != m_start && !m_file->seek(m_start)) || m_file->write(m_buffer) != m_buffer.size())
            return false;
        m_start += m_buffer.size();
        m_buffer.clear();
        return true;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 at = pos();
        const qint64 end = m_start + m_buffer.size();
        if (at < m_start || at > end) {
            // Before the buffer, or past its end: it is written out first.
            if (!flushBuffer())
                return -1;
            m_start = at;
        } else if (at == end && length >= bufferSize / 4) {
            // A large write at the end: no copy.
            if (!flushBuffer() || (m_file->pos() != at && !m_file->seek(at)) || m_file->write(data, length) != length)
                return -1;
            m_start = at + length;
            return length;
        }
        const int offset = int(at - m_start);
        if (offset + length > m_buffer.size())
            m_buffer.resize(int(offset + length));
        memcpy(m_buffer.data() + offset, data, size_t(length));
        if (m_buffer.size() >= bufferSize && !flushBuffer())
            return -1;
        return length;
    }

private:
    static constexpr qint64 bufferSize = 1024 * 1024;
    QFileDevice *m_file;
    // Where the buffer stands in the file, and what it holds.
    qint64 m_start = 0;
    QByteArray m_buffer;
};

// A raw deflate stream and the CRC-32 of what it holds.
struct Deflated
{
    QByteArray stream;
    quint32 crc = 0;
};

// Deflates data in pieces, each on a thread of the global pool: each piece
// has the window before it as its dictionary and ends on a byte boundary
// (a sync flush), the last one ends the stream, so that the pieces one
// after the other are one deflate stream. Empty when zlib fails.
Deflated deflateInPieces(const QByteArray &data, int level)
{
    const int count = std::max(1, int((qint64(data.size()) + deflatePiece - 1) / deflatePiece));
    QVector<QByteArray> streams(count);
    QVector<uLong> crcs(count);
    QVector<int> pieces(count);
    std::iota(pieces.begin(), pieces.end(), 0);
    std::atomic<bool> failed{false};
    QtConcurrent::blockingMap(pieces, [&](int piece) {
        const int begin = piece * deflatePiece;
        const int size = std::min(deflatePiece, data.size() - begin);
        const auto *in = reinterpret_cast<const Bytef *>(data.constData()) + begin;
        crcs[piece] = crc32(0, in, uInt(size));
        z_stream z = {};
        if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            failed = true;
            return;
        }
        const int window = std::min(begin, deflateWindow);
        if (window > 0)
            deflateSetDictionary(&z, in - window, uInt(window));
        QByteArray &out = streams[piece];
        // Room for the piece and its flush; more is made when it is short.
        out.resize(int(deflateBound(&z, uLong(size))) + 64);
        z.next_in = const_cast<Bytef *>(in);
        z.avail_in = uInt(size);
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        const int flush = piece == count - 1 ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            const int result = deflate(&z, flush);
            if (result == Z_STREAM_ERROR) {
                failed = true;
                break;
            }
            if (flush == Z_FINISH ? result == Z_STREAM_END : z.avail_in == 0 && z.avail_out > 0)
                break;
            if (z.avail_out > 0) {
                failed = true;
                break;
            }
            const int used = int(z.total_out);
            out.resize(out.size() * 2);
            z.next_out = reinterpret_cast<Bytef *>(out.data()) + used;
            z.avail_out = uInt(out.size() - used);
        }
        out.resize(int(z.total_out));
        deflateEnd(&z);
    });
    Deflated deflated;
    if (failed)
        return deflated;
    for (int piece = 0; piece < count; ++piece) {
        deflated.stream += streams.at(piece);
        const int size = std::min(deflatePiece, data.size() - piece * deflatePiece);
        deflated.crc = quint32(piece == 0 ? crcs.at(0) : crc32_combine(deflated.crc, crcs.at(piece), size));
    }
    return deflated;
}

bool writePackage(const QString &folder, const QString &package, const QStringList &excludedNames,
                  CPackage::AbortFlag *abort, QString *error, const QByteArray *model);
bool extractPackage(const QString &package, const QString &target, CPackage::AbortFlag *abort, QString *error);

// One log line per failed operation; an abort is no failure.
void logFailure(const char *function, const QString &message)
{
    if (message == CPackage::abortedMessage())
        qInfo() << function << message;
    else
        qWarning() << function << message;
}

} // namespace

bool CPackage::AbortFlag::requestAbort()
{
    int expected = Running;
    return m_state.compare_exchange_strong(expected, Aborted) || expected == Aborted;
}

bool CPackage::AbortFlag::isAborted() const
{
    return m_state.load() == Aborted;
}

bool CPackage::AbortFlag::commit()
{
    int expected = Running;
    return m_state.compare_exchange_strong(expected, Committed) || expected == Committed;
}

void CPackage::AbortFlag::reset()
{
    m_state.store(Running);
}

QString CPackage::abortedMessage()
{
    return tr("The operation was aborted.");
}

bool CPackage::write(const QString &folder, const QString &package, const QStringList &excludedNames,
                     AbortFlag *abort, QString *error, const QByteArray *model)
{
    QString message;
    if (writePackage(folder, package, excludedNames, abort, &message, model))
        return true;
    logFailure(Q_FUNC_INFO, message);
    if (error)
        *error = message;
    return false;
}

double CPackage::maxExpansionRatio()
{
    const double ratio = QSettings().value(QStringLiteral("packageMaxExpansionRatio")).toDouble();
    return ratio > 0 ? ratio : 100.0;
}

qint64 CPackage::expansionCheckBytes()
{
    const qint64 bytes = QSettings().value(QStringLiteral("packageExpansionCheckBytes")).toLongLong();
    return bytes > 0 ? bytes : 1024LL * 1024 * 1024;
}

bool CPackage::extract(const QString &package, const QString &target, AbortFlag *abort, QString *error)
{
    QString message;
    if (extractPackage(package, target, abort, &message))
        return true;
    logFailure(Q_FUNC_INFO, message);
    if (error)
        *error = message;
    return false;
}

namespace {

bool writePackage(const QString &folder, const QString &package, const QStringList &excludedNames,
                  CPackage::AbortFlag *abort, QString *error, const QByteArray *model)
{
    QString root = QDir::cleanPath(folder);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');

    const QString modelName = CVariables::magazineFilename();
    QVector<Entry> entries;
    QString message;
    QStringList excluded = excludedNames;
    if (model) {
        excluded.append(modelName);
        entries.append({modelName, QString(), false});
    }
    if (!collectEntries(root, QString(), excluded, QFileInfo(package).absoluteFilePath(), &entries, &message))
        return fail(error, message);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });

    const bool hasModel = std::any_of(entries.cbegin(), entries.cend(),
                                      [&](const Entry &entry) { return !entry.folder && entry.name == modelName; });
    // A package without its model could never be opened again; refuse it
    // rather than replace a good package with it.
    if (!hasModel)
        return fail(error, tr("The working folder has no model file \"%1\"; nothing was saved.").arg(modelName));

    const QString packageFolder = QFileInfo(package).absolutePath();
    QSaveFile file(package);
    // Never fall back to writing in place: the old package must stay whole
    // until the new one is complete.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, tr("The package %1 cannot be written: %2").arg(quoted(package), file.errorString()));
    // The mail sender's settings hold its scrambled password, and their file
    // is the owner's alone: so is a package that carries them, from before
    // its first byte.
    const QString mailName = CVariables::mailConfigFilename();
    if (std::any_of(entries.cbegin(), entries.cend(),
                    [&](const Entry &entry) { return !entry.folder && entry.name == mailName; })
        && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return fail(error, tr("The package %1 cannot be made readable by its owner alone: %2")
                               .arg(quoted(package), file.errorString()));
    }

    PackageDevice device(&file);
    device.open(QIODevice::WriteOnly);
    QuaZip zip(&device);
    zip.setZip64Enabled(true);
    zip.setUtf8Enabled(true);
    zip.setDataDescriptorWritingEnabled(false);
    zip.setOsCode(unixOsCode);
    if (!zip.open(QuaZip::mdCreate)) {
        file.cancelWriting();
        return fail(error, tr("The package %1 cannot be written: %2").arg(quoted(package), file.errorString()));
    }

    // Drops the half-written temporary file; the old package stays.
    auto cancel = [&](const QString &why) {
        file.cancelWriting();
        zip.close();
        return fail(error, why);
    };

    const auto writeFailed = [&] {
        return cancel(writeFailure(tr("The package %1").arg(quoted(package)), packageFolder, file.errorString()));
    };
    WriteBack writeBack;
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    QuaZipNewInfo blankInfo{QString()};
    blankInfo.dateTime = entryTimestamp();
    for (const Entry &entry : qAsConst(entries)) {
        if (abort && abort->isAborted())
            return cancel(CPackage::abortedMessage());

        // A copy: a new one would ask for the current local time.
        QuaZipNewInfo info = blankInfo;
        info.name = entry.name;
        info.setPermissions(entry.folder ? folderPermissions() : filePermissions());
        // The model compresses well; it is deflated whole, before the entry
        // is written. Media are compressed already and are stored, which
        // also keeps saving and opening at disk speed.
        if (!entry.folder && entry.name == modelName) {
            QByteArray read;
            if (!model) {
                QFile in(entry.path);
                if (!in.open(QIODevice::ReadOnly))
                    return cancel(tr("The file %1 cannot be read: %2").arg(quoted(entry.path), in.errorString()));
                read = in.readAll();
                if (in.error() != QFileDevice::NoError)
                    return cancel(tr("The file %1 cannot be read: %2").arg(quoted(entry.path), in.errorString()));
            }
            const QByteArray &text = model ? *model : read;
            // Fast deflate: a model of 20 MB goes in 20 pieces at once.
            const Deflated deflated = deflateInPieces(text, Z_BEST_SPEED);
            if (deflated.stream.isEmpty())
                return cancel(tr("The model file cannot be compressed."));
            info.uncompressedSize = quint64(text.size());
            QuaZipFile out(&zip);
            if (!out.open(QIODevice::WriteOnly, info, nullptr, deflated.crc, Z_DEFLATED, Z_BEST_SPEED, true))
                return cancel(tr("The package %1 cannot be written: %2").arg(quoted(package), file.errorString()));
            for (qint64 at = 0; at < deflated.stream.size(); at += chunkSize) {
                const qint64 size = std::min(chunkSize, deflated.stream.size() - at);
                if (out.write(deflated.stream.constData() + at, size) != size)
                    return writeFailed();
                writeBack.poke(file);
                if (abort && abort->isAborted())
                    return cancel(CPackage::abortedMessage());
            }
            out.close();
            if (out.getZipError() != ZIP_OK)
                return writeFailed();
            continue;
        }

        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0))
            return cancel(tr("The package %1 cannot be written: %2").arg(quoted(package), file.errorString()));

        if (!entry.folder) {
            enum { Going, WriteFailed, Aborted } stop = Going;
            const QString why = readChunks(entry.path, buffer, [&](const char *data, qint64 size) {
                if (out.write(data, size) != size) {
                    stop = WriteFailed;
                    return false;
                }
                writeBack.poke(file);
                if (abort && abort->isAborted()) {
                    stop = Aborted;
                    return false;
                }
                return true;
            });
            if (stop == WriteFailed)
                return writeFailed();
            if (stop == Aborted)
                return cancel(CPackage::abortedMessage());
            if (!why.isEmpty())
                return cancel(tr("The file %1 cannot be read: %2").arg(quoted(entry.path), why));
        }
        out.close();
        if (out.getZipError() != ZIP_OK)
            return writeFailed();
    }

    if (abort && !abort->commit())
        return cancel(CPackage::abortedMessage());
    // Writes the central directory, then renames the temporary file over the
    // old package.
    zip.close();
    if (zip.getZipError() != ZIP_OK || !device.flushBuffer() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return fail(error, writeFailure(tr("The package %1").arg(quoted(package)), packageFolder, file.errorString()));
    }
    if (!file.commit())
        return fail(error, writeFailure(tr("The package %1").arg(quoted(package)), packageFolder, file.errorString()));
    return true;
}

bool extractPackage(const QString &package, const QString &target, CPackage::AbortFlag *abort, QString *error)
{
    const QFileInfo packageInfo(package);
    if (!packageInfo.exists())
        return fail(error, tr("The package %1 does not exist.").arg(quoted(package)));

    QFile file(package);
    if (packageInfo.isDir() || !file.open(QIODevice::ReadOnly))
        return fail(error, tr("The package %1 cannot be read: %2").arg(quoted(package), file.errorString()));
    const QByteArray head = file.read(4);
    file.close();

    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdUnzip)) {
        // Zip files begin with "PK"; one that does but has no readable
        // directory at its end was cut short or damaged.
        if (head.startsWith("PK"))
            return fail(error, damagedMessage(package));
        return fail(error, tr("The file %1 is not a project package: it is not a zip archive.").arg(quoted(package)));
    }

    // Check every entry before anything is written.
    const QString modelName = CVariables::magazineFilename();
    bool hasModel = false;
    QuaZipFileInfo64 info;
    QVector<Span> spans;
    quint64 declared = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (!zip.getCurrentFileInfo(&info))
            return fail(error, damagedMessage(package));
        const QString problem = entryNameProblem(package, info.name);
        if (!problem.isEmpty())
            return fail(error, problem);
        if (isLinkEntry(info))
            return fail(error, tr("The package %1 holds a link: \"%2\".").arg(quoted(package), info.name));
        if (info.flags & 1)
            return fail(error, tr("The package %1 holds an encrypted entry: \"%2\".").arg(quoted(package), info.name));
        if (QDir::cleanPath(info.name) == modelName && !info.name.endsWith(QLatin1Char('/')))
            hasModel = true;
        if (info.uncompressedSize > std::numeric_limits<quint64>::max() - declared)
            return fail(error, damagedMessage(package));
        declared += info.uncompressedSize;
        if (info.compressedSize > 0) {
            Span span;
            if (!currentSpan(zip, info, &span))
                return fail(error, damagedMessage(package));
            spans.append(span);
        }
    }
    if (zip.getZipError() != UNZ_OK)
        return fail(error, damagedMessage(package));
    if (!hasModel)
        return fail(error, tr("The package %1 has no model file \"%2\".").arg(quoted(package), modelName));
    const QString overlap = overlapProblem(package, spans, quint64(packageInfo.size()));
    if (!overlap.isEmpty())
        return fail(error, overlap);

    QString root = QDir::cleanPath(target);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    // What the entries say they hold must fit on the disk. The unpacking
    // below never writes more: the zip reader stops at an entry's declared
    // size.
    const QStorageInfo storage(root);
    if (storage.isValid() && declared > quint64(std::max<qint64>(storage.bytesAvailable(), 0)))
        return fail(error, tr("The package %1 needs %2 to open, but the disk holding %3 has only %4 free.")
                               .arg(quoted(package), sizeText(declared), quoted(storage.rootPath()),
                                    sizeText(quint64(std::max<qint64>(storage.bytesAvailable(), 0)))));
    // Deflate gives up to about a thousand times its input: a small package
    // declaring far more is a decompression bomb, or damaged.
    const double ratio = CPackage::maxExpansionRatio();
    const quint64 packageBytes = quint64(std::max<qint64>(packageInfo.size(), 1));
    if (declared > quint64(CPackage::expansionCheckBytes()) && double(declared) > ratio * double(packageBytes))
        return fail(error, tr("The package %1 would unpack to %2 from %3, more than %4 times its size. It is "
                              "damaged or made to fill the disk, and is not opened.")
                               .arg(quoted(package), sizeText(declared), sizeText(packageBytes),
                                    QLocale().toString(ratio, 'g', 6)));
    const QString autosaveName = CVariables::autosaveFilename();
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (abort && abort->isAborted())
            return fail(error, CPackage::abortedMessage());
        if (!zip.getCurrentFileInfo(&info))
            return fail(error, damagedMessage(package));

        const QString name = QDir::cleanPath(info.name);
        // Another run's autosave file would be offered as this project's
        // crash copy; it never belongs in a package.
        if (name.isEmpty() || name == QLatin1String(".") || name == autosaveName)
            continue;
        const QString destination = root + name;
        if (!QDir::cleanPath(destination).startsWith(root))
            return fail(error, parentStepMessage(package, info.name));

        if (info.name.endsWith(QLatin1Char('/')) || info.name.endsWith(QLatin1Char('\\'))) {
            if (!QDir().mkpath(destination))
                return fail(error, tr("The folder %1 cannot be created.").arg(quoted(destination)));
            continue;
        }
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
            return fail(error, tr("The folder %1 cannot be created.").arg(quoted(QFileInfo(destination).absolutePath())));

        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return fail(error, tr("The entry \"%1\" of the package %2 cannot be read: it is damaged or uses an "
                                  "unsupported compression.")
                                   .arg(info.name, quoted(package)));
        QFile out(destination);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(error, writeFailure(tr("The file %1").arg(quoted(destination)), root, out.errorString()));
        quint64 total = 0;
        for (;;) {
            const qint64 read = in.read(buffer.data(), buffer.size());
            if (read < 0)
                return fail(error, damagedMessage(package));
            if (read == 0)
                break;
            total += quint64(read);
            if (out.write(buffer.constData(), read) != read)
                return fail(error, writeFailure(tr("The file %1").arg(quoted(destination)), root, out.errorString()));
            if (abort && abort->isAborted())
                return fail(error, CPackage::abortedMessage());
        }
        // Closing the entry compares the CRC of what was read.
        in.close();
        if (in.getZipError() == UNZ_CRCERROR)
            return fail(error, tr("The package %1 is damaged: the entry \"%2\" fails its CRC check.")
                                   .arg(quoted(package), info.name));
        if (in.getZipError() != UNZ_OK || total != info.uncompressedSize)
            return fail(error, damagedMessage(package));
        out.close();
        if (out.error() != QFileDevice::NoError)
            return fail(error, writeFailure(tr("The file %1").arg(quoted(destination)), root, out.errorString()));
    }
    if (zip.getZipError() != UNZ_OK)
        return fail(error, damagedMessage(package));
    zip.close();
    // The model file itself is checked as the project reads it: once.
    return true;
}

} // namespace

CPackage::EntryResult CPackage::readEntry(const QString &package, const QString &name, qint64 maxSize,
                                          QByteArray *content, QString *error)
{
    content->clear();
    QFile file(package);
    if (QFileInfo(package).isDir() || !file.open(QIODevice::ReadOnly)) {
        *error = tr("The package %1 cannot be read: %2").arg(quoted(package), file.errorString());
        return EntryRefused;
    }
    file.close();
    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdUnzip)) {
        *error = damagedMessage(package);
        return EntryRefused;
    }
    const auto refuse = [&](const char *why) {
        *error = tr("The entry \"%1\" of the package %2 is not read: %3").arg(name, quoted(package), tr(why));
        content->clear();
        return EntryRefused;
    };
    QuaZipFileInfo64 info;
    bool found = false;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (!zip.getCurrentFileInfo(&info)) {
            *error = damagedMessage(package);
            return EntryRefused;
        }
        if (QDir::cleanPath(info.name) != name)
            continue;
        if (found)
            return refuse(QT_TRANSLATE_NOOP("CPackage", "the package holds it twice."));
        found = true;
        if (info.name.endsWith(QLatin1Char('/')) || info.name.endsWith(QLatin1Char('\\')))
            return refuse(QT_TRANSLATE_NOOP("CPackage", "it is a folder."));
        if (isLinkEntry(info))
            return refuse(QT_TRANSLATE_NOOP("CPackage", "it is a link."));
        if (info.flags & 1)
            return refuse(QT_TRANSLATE_NOOP("CPackage", "it is encrypted."));
        if (info.uncompressedSize > quint64(maxSize))
            return refuse(QT_TRANSLATE_NOOP("CPackage", "it is too big."));
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return refuse(QT_TRANSLATE_NOOP("CPackage", "it is damaged or uses an unsupported compression."));
        // The sizes in the headers are not trusted: at most one byte more than
        // allowed is read.
        *content = in.read(maxSize + 1);
        in.close();
        if (content->size() > maxSize)
            return refuse(QT_TRANSLATE_NOOP("CPackage", "it is too big."));
        if (in.getZipError() != UNZ_OK || quint64(content->size()) != info.uncompressedSize)
            return refuse(QT_TRANSLATE_NOOP("CPackage", "it fails its CRC check."));
    }
    if (zip.getZipError() != UNZ_OK) {
        *error = damagedMessage(package);
        content->clear();
        return EntryRefused;
    }
    if (!found) {
        *error = tr("The package %1 has no entry \"%2\".").arg(quoted(package), name);
        return EntryMissing;
    }
    return EntryRead;
}
