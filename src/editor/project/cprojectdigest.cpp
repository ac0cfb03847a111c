/*
 * Walks a folder, hashes the files it finds and condenses the sorted list of names and hashes into
 * one hex string. The walk gathers names only; contents are read afterwards, and just for files
 * whose stat data no longer matches the entry remembered from the previous call. Those entries are
 * the only shared state, and the mutex guards them for the whole of a digest, reading included.
 */
#include "cprojectdigest.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

// As the package leaves them out (CPackage::write): a name given, and the
// copies a save of it writes beside it.
bool isExcluded(const QString &name, const QStringList &excludedNames)
{
    // With "a.xml" excluded, "a.xml" and "a.xml.tmp" match, but "a.xml2" does not: the dot must
    // follow the full name.
    return std::any_of(excludedNames.cbegin(), excludedNames.cend(), [&name](const QString &excluded) {
        return name == excluded || name.startsWith(excluded + QLatin1Char('.'));
    });
}

// The files below folder, by their names relative to root; false when a
// folder cannot be read.
bool collect(const QString &root, const QString &relative, const QStringList &excludedNames, QStringList *names)
{
    const QDir dir(root + relative);
    if (!dir.exists())
        return false;
    const QFileInfoList children =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &child : children) {
        const QString name = relative + child.fileName();
        // Exclusions hold at the top level only, where relative is empty. Links are dropped before
        // isDir and isFile, which would follow them, so a link to a parent folder cannot make the
        // recursion endless.
        if ((relative.isEmpty() && isExcluded(child.fileName(), excludedNames)) || child.isSymLink())
            continue;
        if (child.isDir()) {
            if (!collect(root, name + QLatin1Char('/'), excludedNames, names))
                return false;
        } else if (child.isFile()) {
            names->append(name);
        }
    }
    return true;
}

} // namespace

QByteArray CProjectDigest::fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return QByteArray();
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    // Zero ends the file, a negative count is an error: a file read halfway yields no hash rather
    // than one of its first part.
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0)
            return QByteArray();
        if (read == 0)
            break;
        if (EVP_DigestUpdate(context.get(), buffer.constData(), size_t(read)) != 1)
            return QByteArray();
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

QString CProjectDigest::of(const QString &folder, const QStringList &excludedNames)
{
    QMutexLocker lock(&m_mutex);
    const QString root = QDir(folder).absolutePath() + QLatin1Char('/');
    QStringList names;
    if (!collect(root, QString(), excludedNames, &names)) {
        qWarning() << Q_FUNC_INFO << "cannot read" << folder;
        return QString();
    }
    // The walk lists folders unsorted, so without this the same files could give different
    // digests.
    names.sort();
    QHash<QString, Known> known;
    QByteArray lines;
    for (const QString &name : qAsConst(names)) {
        const QString path = root + name;
        struct stat status = {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
#ifdef __APPLE__
        const struct timespec &time = status.st_mtimespec;
#else
        const struct timespec &time = status.st_mtim;
#endif
        const qint64 changed = qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
        Known file = m_known.value(path);
        // A path not seen before has size -1, which no file matches. An empty hash is never
        // reused, so an unreadable file is tried again at each digest.
        if (file.size != qint64(status.st_size) || file.changed != changed || file.inode != quint64(status.st_ino)
            || file.hash.isEmpty()) {
            file = Known{qint64(status.st_size), changed, quint64(status.st_ino), fileHash(path)};
        }
        // A file that cannot be read counts by its name alone.
        lines += name.toUtf8() + ' ' + (file.hash.isEmpty() ? QByteArray("unreadable") : file.hash) + '\n';
        known.insert(path, file);
    }
    // Replaced, not merged: entries of deleted files go.
    m_known = known;
    return QString::fromLatin1(QCryptographicHash::hash(lines, QCryptographicHash::Sha256).toHex());
}
