#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The core tests do not get QuaZip's include folder from the build yet.
#if __has_include(<quazip/quazip.h>)
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#else
#include <QuaZip-Qt5-1.4/quazip/quazip.h>
#include <QuaZip-Qt5-1.4/quazip/quazipfile.h>
#include <QuaZip-Qt5-1.4/quazip/quazipnewinfo.h>
#endif

// Zip archives written entry by entry, with whatever names and file types a
// test needs, including the ones a package must never hold.
namespace testzip {

struct ZipEntry
{
    QString name;
    QByteArray data;
    quint32 unixMode = 0100644;
    int method = 0;
};

inline bool writeZip(const QString &path, const QVector<ZipEntry> &entries)
{
    QuaZip zip(path);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        info.externalAttr = entry.unixMode << 16;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, entry.method, entry.method ? Z_DEFAULT_COMPRESSION : 0))
            return false;
        if (file.write(entry.data) != entry.data.size())
            return false;
        file.close();
        if (file.getZipError() != ZIP_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

} // namespace testzip
