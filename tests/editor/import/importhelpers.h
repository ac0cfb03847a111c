#pragma once

#include "capppaths.h"
#include "model/cdelegatesinfo.h"
#include "import/cdatablocktreeitem.h"
#include "import/cdataconverter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Shared pieces of the import tests: fixtures, a readable form of import
// trees, outside programs and stubs of them.
namespace importtest {

inline QString fixture(const QString &name)
{
    return QStringLiteral(QUILLON_TEST_DATA "/import/") + name;
}

// A tree in one line: blocks as "kind title" (with the number of sources
// when there are several), pages as "page title{...}".
inline QString dump(const CDataBlockTreeItem *item)
{
    QStringList parts;
    for (const CDataBlockTreeItem *child : item->children) {
        if (child->type == CDataBlockTreeItem::ItemPage) {
            parts.append(QStringLiteral("page ") + child->title + QLatin1Char('{') + dump(child) + QLatin1Char('}'));
            continue;
        }
        QString text = CDelegatesInfo::typeToString(child->blockType) + QLatin1Char(' ') + child->title;
        const int sources = child->value.isEmpty() ? 0 : child->value.count(QLatin1Char('\n')) + 1;
        if (sources > 1)
            text += QStringLiteral("(%1)").arg(sources);
        parts.append(text);
    }
    return parts.join(QStringLiteral(", "));
}

inline QByteArray md5Of(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

inline QByteArray md5OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return md5Of(file.readAll());
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool writeImage(const QString &path, int width, int height, QColor color = QColor(40, 120, 200))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path);
}

// A PDF document of pages A4 pages, each with its number on it.
inline bool writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    QFont font = painter.font();
    font.setPointSize(48);
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QRect(0, 0, 400, 400), Qt::AlignCenter, QString::number(page));
        // A band of colour along the foot of the page.
        painter.fillRect(QRect(0, 700, 595, 100), QColor(200, 30, 30));
    }
    return painter.end();
}

// A short test video with sound, made by the real ffmpeg.
inline bool writeVideo(const QString &path, int seconds, int rate = 5)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"),
                 {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=%1:size=96x64:rate=%2").arg(seconds).arg(rate),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=duration=%1").arg(seconds), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                  QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest"), path});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0 && QFileInfo(path).size() > 0;
}

// Puts a shell stub for an outside program into folder. Each stub appends
// its arguments, one a line and then "--", to "<name>.calls" there.
inline bool writeStub(const QString &folder, const QString &name, const QByteArray &body)
{
    const QString path = folder + QLatin1Char('/') + name;
    const QByteArray script = "#!/bin/sh\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \""
                              + QFile::encodeName(folder) + "/" + name.toUtf8() + ".calls\"\n"
                              "echo -- >> \"" + QFile::encodeName(folder) + "/" + name.toUtf8() + ".calls\"\n"
                              + body + "\n";
    return writeFile(path, script)
           && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The argument lists a stub received, one list a call.
inline QList<QStringList> stubCalls(const QString &folder, const QString &name)
{
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".calls"));
    QList<QStringList> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    QStringList current;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line == QLatin1String("--")) {
            calls.append(current);
            current.clear();
        } else if (!line.isEmpty()) {
            current.append(line);
        }
    }
    return calls;
}

// A block as the analysis leaves it for one file.
inline CDataBlockTreeItem *fileBlock(CDataBlockTreeItem *parent, const QString &path, CBlock::DelegateType type,
                                     CDataType::DataTypes kind)
{
    auto *block = new CDataBlockTreeItem(CDataBlockTreeItem::ItemBlock, parent);
    block->path = path;
    block->value = path;
    block->title = QFileInfo(path).completeBaseName();
    block->blockType = type;
    block->dataType = kind;
    return block;
}

} // namespace importtest
