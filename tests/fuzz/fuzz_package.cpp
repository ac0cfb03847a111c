// The package reader: any bytes as a package, unpacked into a fresh folder.

#include "fuzzsupport.h"

#include "io/cpackage.h"
#include "io/cproject.h"
#include "cvariables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Writes the input to a package file, extracts it into an empty folder beside that file, and then
// lists the scratch directory holding both. Whether extraction succeeds does not matter; the run
// fails if the scratch directory holds anything but those two names. The directory is shared
// between runs, so the target is emptied before and after each one.
QTemporaryDir *scratch()
{
    static QTemporaryDir dir;
    return &dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    fuzz::writeSeedsWhenAsked([](const QString &folder) {
        // A working folder as the editor leaves it, packed by the writer.
        QTemporaryDir work;
        fuzz::buildRichProject();
        // A file two folders deep gives the seed an entry with a nested path; the empty folder
        // made further down adds a directory without files.
        QDir().mkpath(work.filePath(QStringLiteral("media/sub")));
        QFile media(work.filePath(QStringLiteral("media/sub/clip.bin")));
        if (!CProject::instance()->saveToFile(work.filePath(CVariables::magazineFilename()))
            || !media.open(QIODevice::WriteOnly) || media.write(QByteArray(300, 'x')) != 300)
            qFatal("cannot make the working folder");
        // Flushes the 300 bytes to disk before the packer reads the file.
        media.close();
        QDir().mkpath(work.filePath(QStringLiteral("empty folder")));
        QString error;
        const QString package = work.filePath(QStringLiteral("seed.qlp"));
        if (!CPackage::write(work.path(), package, {}, nullptr, &error))
            qFatal("cannot pack the seed: %s", qPrintable(error));
        QFile packed(package);
        packed.open(QIODevice::ReadOnly);
        fuzz::writeSeed(folder, QStringLiteral("project.qlp"), packed.readAll());
    });
    if (!scratch()->isValid())
        qFatal("no scratch folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString package = scratch()->filePath(QStringLiteral("input.qlp"));
    const QString target = scratch()->filePath(QStringLiteral("target"));
    QFile file(package);
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    // The data may still be buffered until the close, and extract() opens the file by its path.
    file.close();
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    QString error;
    // The result is ignored on purpose: refusing the bytes and unpacking them are both acceptable.
    CPackage::extract(package, target, nullptr, &error);
    // Nothing is ever written outside the target folder.
    const QStringList names = QDir(scratch()->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // entryList() sorts by name by default, so the fixed order can be compared directly. The test
    // also fails if extraction removes the package or the target folder itself.
    if (names != QStringList({QStringLiteral("input.qlp"), QStringLiteral("target")}))
        std::abort();
    QDir(target).removeRecursively();
    return 0;
}
