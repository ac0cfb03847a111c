/*
 * Measures what it costs to save a generated project and build its bundle, relative to storing and
 * copying the same folder with command line tools. The benchmark body points the cache path at a
 * temporary folder, fills it with media, and saves it once untimed before the rounds begin. Every
 * sample then passes through timed(), which turns a failed step into -1. The two lists of samples
 * grow in step, one entry each per round, and nothing is reported if either holds a -1.
 */
#include "bench.h"

#include "dialogs/cformexport.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "cvariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Exporting a clean, named project with 500 MB of media (the package written
// again, then the bundle built) beside "zip -0 -r" of its working folder and
// "cp" of that archive, the two in turn, each round after the disk was
// written out.
namespace {

// 50 clips of 10,485,760 bytes make 524,288,000 bytes in all. The clip size must stay a multiple
// of 4, because the buffer is filled in 32-bit words.
constexpr int clips = 50;
constexpr int clipBytes = 10 * 1024 * 1024;

QTextStream &log()
{
    static QTextStream stream(stdout);
    return stream;
}

void flushDisk()
{
#ifdef Q_OS_UNIX
    ::sync();
#endif
}

// The folder must end with a slash, since file names are appended to it directly. Stops at the
// first file that cannot be opened or is written short.
bool writeProject(const QString &folder)
{
    QByteArray model = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quillon version=\"1\">\n";
    QByteArray clip(clipBytes, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, while the generator carries on from clip
    // to clip, so their contents differ. Random data also leaves compression almost nothing to
    // gain.
    QRandomGenerator generator(7);
    QDir().mkpath(folder + QLatin1String("media"));
    for (int i = 0; i < clips; ++i) {
        const QString name = QStringLiteral("media/clip%1.mp4").arg(i);
        model += "  <page title=\"Clip " + QByteArray::number(i) + "\" media=\"" + name.toUtf8() + "\"/>\n";
        // Fills 10,485,760 / 4 = 2,621,440 words, which covers the whole uninitialized buffer.
        generator.fillRange(reinterpret_cast<quint32 *>(clip.data()), clip.size() / 4);
        QFile file(folder + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(clip) != clip.size())
            return false;
    }
    model += "</quillon>\n";
    QFile modelFile(folder + CVariables::magazineFilename());
    return modelFile.open(QIODevice::WriteOnly) && modelFile.write(model) == model.size();
}

// Turns the controller's signals into a plain result by running a local event loop until one of
// them quits it. The result stays false unless exportFinished arrives.
bool savePackage(CCacheController &controller, const QString &package)
{
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&controller, &CCacheController::exportFinished, &loop, [&] {
        ok = true;
        loop.quit();
    });
    QObject::connect(&controller, &CCacheController::exportFailed, &loop, [&](const QString &, const QString &why) {
        log() << "  save failed: " << why << Qt::endl;
        loop.quit();
    });
    controller.saveCacheFile(package);
    loop.exec();
    // The controller outlives this call and is used again in every round, while the lambdas refer
    // to locals of this one.
    QObject::disconnect(&controller, nullptr, &loop, nullptr);
    return ok;
}

// Seconds of one call of work, after prepare and with the disk written out
// (prepare and the flush are not timed); -1 when work fails.
double timed(const std::function<void()> &prepare, const std::function<bool()> &work)
{
    prepare();
    // Flushing after prepare keeps the writes left over from its deletions out of the measured
    // time.
    flushDisk();
    bool ok = false;
    const double time = bench::seconds([&] { ok = work(); });
    return ok ? time : -1;
}

} // namespace

QUILLON_BENCH(export)
{
    QTemporaryDir root;
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    const QString appDir = QCoreApplication::applicationDirPath();
    // A missing tool or script skips the benchmark with a message instead of failing it.
    if (!root.isValid() || zip.isEmpty() || cp.isEmpty() || !QFileInfo::exists(CFormExport::scriptPath(appDir))) {
        log() << "  needs a temporary folder, zip, cp and the build's export script" << Qt::endl;
        return;
    }
    const QString work = root.path() + QLatin1String("/work/");
    CAppPaths::setCachePathOverride(work);
    if (!writeProject(work)) {
        log() << "  cannot write the media files" << Qt::endl;
        return;
    }
    const QString package = root.path() + QLatin1String("/show") + CVariables::cacheFileExtension();
    const QString exports = root.path() + QLatin1String("/exports");
    CCacheController controller;
    // This first save creates the package, so that each timed save replaces an existing one.
    if (!savePackage(controller, package))
        return;

    const auto prepareExport = [&] {
        QDir(exports).removeRecursively();
        QDir().mkpath(exports);
    };
    const auto exportOnce = [&] {
        if (!savePackage(controller, package))
            return false;
        CFormExport form(nullptr, CAppPaths::tempPath(), appDir, package, exports + QLatin1String("/show.app"),
                         QString(), QString());
        const bool ok = form.startExport();
        if (!ok)
            log() << "  export failed: " << form.errorText() << Qt::endl;
        return ok;
    };
    const QString archive = root.path() + QLatin1String("/reference.zip");
    const QString copies = root.path() + QLatin1String("/copies");
    // zip updates an archive that already exists, so the old one has to go for every round to do
    // the full work.
    const auto prepareReference = [&] {
        QFile::remove(archive);
        QDir(copies).removeRecursively();
        QDir().mkpath(copies);
    };
    const auto referenceOnce = [&] {
        // The entry "." is taken relative to the project folder, and -0 stores the files
        // uncompressed. cp runs only if zip succeeded, so a failure of either one fails the
        // sample.
        return bench::runProgram(zip, {QStringLiteral("-0"), QStringLiteral("-r"), QStringLiteral("-q"), archive,
                                       QStringLiteral(".")},
                                 work)
               && bench::runProgram(cp, {QStringLiteral("--"), archive, copies + QLatin1String("/reference.zip")},
                                    work);
    };
    // The export and the reference in turn, the one first in a round second
    // in the next, so that both meet the same load of the machine and the
    // same state of its disk; compared pair by pair.
    QVector<double> exported, reference;
    const int rounds = bench::size(5, 3);
    for (int round = 0; round < rounds; ++round) {
        // Round 0 runs the export first, round 1 the reference first. Either way both lists have
        // gained one entry by the end of the round, so equal indexes belong to the same round.
        if (round % 2)
            reference << timed(prepareReference, referenceOnce);
        exported << timed(prepareExport, exportOnce);
        if (!(round % 2))
            reference << timed(prepareReference, referenceOnce);
        if (exported.last() < 0 || reference.last() < 0)
            break;
    }
    CAppPaths::setCachePathOverride(QString());
    // Comparing exactly with -1 works because timed() returns that very value on failure and not a
    // computed one.
    if (exported.contains(-1) || reference.contains(-1)) {
        bench::fail(QStringLiteral("the export or its reference failed"));
        return;
    }
    bench::report(QStringLiteral("export (package and bundle)"), bench::median(exported), QStringLiteral("s"));
    bench::report(QStringLiteral("zip -0 -r and cp"), bench::median(reference), QStringLiteral("s"));
    bench::ratio(QStringLiteral("export / (zip -0 + cp)"), bench::medianRatio(exported, reference), 1.3);
}
