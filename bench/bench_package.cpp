/*
 * Times how long the cache controller takes to pack a project folder into one package file and to
 * unpack it, against zip and unzip on the same data. The first case saves a folder of large media,
 * then loads the package it has just saved, so its load and unzip parts need a successful save.
 * The second takes turns between saves and zip runs over many small files and compares them pair
 * by pair. The controller answers by signals, which runOperation turns into a blocking call. Both
 * cases point the application's cache path at a temporary folder and clear that override
 * afterwards.
 */
#include "bench.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "cvariables.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Saving and opening a project with 500 MB of media (10 MB in a quick run),
// beside "zip -0 -r" and "unzip" of the same folder.
namespace {

int mediaFiles()
{
    return bench::size(50, 10);
}

// Must stay a multiple of four, as fillFolder fills its buffer in 32-bit words: 10 * 1024 * 1024
// is 10485760 bytes, or 2621440 words.
int mediaFileSize()
{
    return bench::size(10, 1) * 1024 * 1024;
}

int runs()
{
    return bench::size(3, 1);
}

// Puts earlier writes on the disk, so one run does not pay for the last.
void settle()
{
#ifdef Q_OS_UNIX
    ::sync();
#endif
}

// A project of one page per media file, the file as the page's background,
// written by the project's own writer.
bool fillFolder(const QString &folder)
{
    // The project is a shared instance, so it is emptied before the pages are added and again
    // after the save, whether or not that succeeded.
    CProject *project = CProject::instance();
    project->reset();
    for (int i = 0; i < mediaFiles(); ++i) {
        CPage *page = project->magazine()->createPage();
        page->setTitle(QStringLiteral("Page %1").arg(i));
        page->style()->setPageBackgroundMedia(QStringLiteral("media/clip%1.mp4").arg(i));
    }
    // Making the media folder also makes the project folder above it, which the project file
    // needs. Paths are joined by plain appending, so folder must end in a slash.
    const bool saved = QDir().mkpath(folder + QLatin1String("media"))
        && project->saveToFile(folder + CVariables::magazineFilename());
    project->reset();
    if (!saved)
        return false;

    QByteArray bytes(mediaFileSize(), Qt::Uninitialized);
    // Random bytes hardly compress, so a packer gains nothing by trying, and the fixed seed gives
    // the same media each time the bench runs.
    QRandomGenerator generator(42);
    for (int i = 0; i < mediaFiles(); ++i) {
        generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        QFile file(folder + QStringLiteral("media/clip%1.mp4").arg(i));
        // A short write, as on a full disk, counts as a failure just like a file that does not
        // open.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

qint64 folderSize(const QString &folder)
{
    qint64 total = 0;
    // Hidden files are asked for because the iterator would otherwise skip them, and a difference
    // in them would go unnoticed when two folders are compared by size.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// Runs one controller operation and waits for its result signal.
template<typename Signal>
bool runOperation(CCacheController &controller, const std::function<void()> &start, Signal done)
{
    QEventLoop loop;
    bool ok = false;
    // The three signals are connected before start() so that no answer is missed. Only this one
    // sets ok; the failure handlers report the message and leave it false. The answer has to come
    // while the loop runs, since a quit() before exec() has no effect.
    const auto finished = QObject::connect(&controller, done, &loop, [&] {
        ok = true;
        loop.quit();
    });
    const auto exportFailed = QObject::connect(&controller, &CCacheController::exportFailed, &loop,
                                               [&](const QString &, const QString &message) {
                                                   bench::fail(QStringLiteral("save failed: ") + message);
                                                   loop.quit();
                                               });
    const auto importFailed =
        QObject::connect(&controller, &CCacheController::importFailed, &loop, [&](const QString &message) {
            bench::fail(QStringLiteral("load failed: ") + message);
            loop.quit();
        });
    start();
    loop.exec();
    // The controller outlives this call and is used for the next run, while the handlers refer to
    // locals of this one.
    QObject::disconnect(finished);
    QObject::disconnect(exportFailed);
    QObject::disconnect(importFailed);
    return ok;
}

// Gives the shortest of the runs, the one least disturbed by other work: 2.4, 2.1 and 2.3 s give
// 2.1. A negative time from run means failure; it ends the series at once and comes back as -1.
double best(const std::function<double()> &run)
{
    double fastest = -1;
    for (int i = 0; i < runs(); ++i) {
        settle();
        const double time = run();
        if (time < 0)
            return -1;
        // A negative value here means that no run has finished yet, so the first time is taken as
        // it is.
        fastest = fastest < 0 ? time : std::min(fastest, time);
    }
    return fastest;
}

} // namespace

QUILLON_BENCH(package)
{
    QTemporaryDir root;
    if (!root.isValid()) {
        bench::fail(QStringLiteral("no temporary folder"));
        return;
    }
    // The closing slash is needed by fillFolder, which appends file names directly.
    const QString work = root.path() + QLatin1String("/work/");
    const QString package = root.path() + QLatin1String("/project") + CVariables::cacheFileExtension();
    // The override is static and would outlast root, whose folder is deleted at the end of the
    // case, so each return below this line clears it first.
    CAppPaths::setCachePathOverride(work);
    if (!fillFolder(work)) {
        bench::fail(QStringLiteral("cannot write the project"));
        CAppPaths::setCachePathOverride(QString());
        return;
    }
    // This byte count is also the yardstick for the load and for unzip, which must bring back
    // exactly as much.
    const qint64 size = folderSize(work);
    const double megabytes = size / (1024.0 * 1024.0);
    bench::report(QStringLiteral("working folder"), megabytes, QStringLiteral("MiB"));

    CCacheController controller;
    const double save = best([&] {
        // Deleting the old package and flushing the disk happen outside the timed part, so a run
        // pays only for its own save.
        QFile::remove(package);
        settle();
        bool ok = false;
        const double time = bench::seconds([&] {
            ok = runOperation(
                controller, [&] { controller.saveCacheFile(package); }, &CCacheController::exportFinished);
        });
        return ok ? time : -1.0;
    });
    if (save < 0) {
        CAppPaths::setCachePathOverride(QString());
        return;
    }
    bench::report(QStringLiteral("package save"), save, QStringLiteral("s"));
    bench::report(QStringLiteral("package save throughput"), megabytes / save, QStringLiteral("MiB/s"));

    const double load = best([&] {
        // The load begins only after the controller has reported its cache cleaned, and that
        // cleaning is not timed.
        if (!runOperation(controller, [&] { controller.cleanupCache(); }, &CCacheController::cacheCleaned))
            return -1.0;
        settle();
        bool ok = false;
        const double time = bench::seconds([&] {
            ok = runOperation(
                controller, [&] { controller.loadCacheFile(package); }, &CCacheController::cacheImported);
        });
        // A load that reports success but leaves a different number of bytes counts as failed, so
        // a fast but incomplete load cannot win.
        return ok && folderSize(work) == size ? time : -1.0;
    });
    if (load < 0) {
        bench::fail(QStringLiteral("the package does not load into the working folder it was saved from"));
        CAppPaths::setCachePathOverride(QString());
        return;
    }
    bench::report(QStringLiteral("package load"), load, QStringLiteral("s"));
    bench::report(QStringLiteral("package load throughput"), megabytes / load, QStringLiteral("MiB/s"));

    const QString zipProgram = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zipProgram.isEmpty()) {
        bench::fail(QStringLiteral("zip is not installed: no comparison for saving"));
    } else {
        const QString archive = root.path() + QLatin1String("/reference.zip");
        const double zip = best([&] {
            // zip updates an archive that already exists instead of starting afresh, so the old
            // one has to go before each run.
            QFile::remove(archive);
            settle();
            bool ok = false;
            const double time = bench::seconds([&] {
                // Running inside the work folder on "." stores paths relative to the project. The
                // -0 option stores without compressing, and -q keeps printing out of the time.
                ok = bench::runProgram(zipProgram, {QStringLiteral("-0"), QStringLiteral("-r"), QStringLiteral("-q"),
                                             archive, QStringLiteral(".")},
                                work);
            });
            return ok ? time : -1.0;
        });
        if (zip > 0) {
            bench::report(QStringLiteral("zip -0 -r"), zip, QStringLiteral("s"));
            // A ratio of 1.3 means the save took 1.3 times as long as zip, for example 2.6 s
            // against 2.0 s.
            bench::ratio(QStringLiteral("save / zip -0"), save / zip, 1.3);
        }
    }

    const QString unzipProgram = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzipProgram.isEmpty()) {
        bench::fail(QStringLiteral("unzip is not installed: no comparison for loading"));
    } else {
        const QString target = root.path() + QLatin1String("/unzipped");
        const double unzip = best([&] {
            // The target is emptied and made anew each time, as unzip asks before it overwrites
            // existing files.
            QDir(target).removeRecursively();
            QDir().mkpath(target);
            settle();
            bool ok = false;
            const double time = bench::seconds([&] {
                // unzip reads the package left by the last save, which therefore has to be an
                // archive it understands.
                ok = bench::runProgram(unzipProgram, {QStringLiteral("-q"), package, QStringLiteral("-d"), target}, target);
            });
            return ok && folderSize(target) == size ? time : -1.0;
        });
        if (unzip > 0) {
            bench::report(QStringLiteral("unzip"), unzip, QStringLiteral("s"));
            bench::ratio(QStringLiteral("load / unzip"), load / unzip, 1.3);
        }
    }

    CAppPaths::setCachePathOverride(QString());
}

// Saving a project of many small files: 500 and 5,000 pictures of 20 KiB
// (50 and 500 in a quick run), beside "zip -0 -r" of the same folder, in
// turn with it.
QUILLON_BENCH(package_files)
{
    // Checked before any files are written, because the comparison is the whole point of this
    // case.
    const QString zipProgram = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zipProgram.isEmpty()) {
        bench::fail(QStringLiteral("zip is not installed: no comparison for saving"));
        return;
    }
    for (int files : {bench::size(500, 50), bench::size(5000, 500)}) {
        QTemporaryDir root;
        const QString work = root.path() + QLatin1String("/work/");
        const QString package = root.path() + QLatin1String("/project") + CVariables::cacheFileExtension();
        const QString archive = root.path() + QLatin1String("/reference.zip");
        // The project itself stays empty; no page refers to the pictures, which are simply placed
        // in its media folder.
        CProject::instance()->reset();
        if (!QDir().mkpath(work + QLatin1String("media"))
            || !CProject::instance()->saveToFile(work + CVariables::magazineFilename())) {
            bench::fail(QStringLiteral("cannot write the project"));
            return;
        }
        QByteArray bytes(20 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (int i = 0; i < files; ++i) {
            generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            QFile file(work + QStringLiteral("media/picture%1.jpg").arg(i));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                bench::fail(QStringLiteral("cannot write the pictures"));
                return;
            }
        }
        // Set only once the files are written, so the early returns above have no override to
        // clear.
        CAppPaths::setCachePathOverride(work);
        CCacheController controller;
        QVector<double> saves;
        QVector<double> zips;
        bool broken = false;
        // Two more pairs than runs() gives: five in a full run, three in a quick one. A failure on
        // either side ends the series.
        for (int run = 0; run < runs() + 2 && !broken; ++run) {
            QFile::remove(package);
            settle();
            bool ok = false;
            saves << bench::seconds([&] {
                ok = runOperation(
                    controller, [&] { controller.saveCacheFile(package); }, &CCacheController::exportFinished);
            });
            QFile::remove(archive);
            broken = !ok;
            settle();
            // After a failed save the || skips zip, yet a time is still appended, so both lists
            // keep equal length. Those times are never reported, as broken leads to a return
            // below.
            zips << bench::seconds([&] {
                broken = broken
                         || !bench::runProgram(zipProgram,
                                               {QStringLiteral("-0"), QStringLiteral("-r"), QStringLiteral("-q"),
                                                archive, QStringLiteral(".")},
                                               work);
            });
        }
        CAppPaths::setCachePathOverride(QString());
        if (broken)
            return;
        const QString prefix = QStringLiteral("%1 files of 20 KiB: ").arg(files);
        bench::report(prefix + QStringLiteral("package save"), bench::median(saves), QStringLiteral("s"));
        bench::report(prefix + QStringLiteral("zip -0 -r"), bench::median(zips), QStringLiteral("s"));
        // The times are handed over in the order they were taken, so a save and the zip run right
        // after it share an index and a slow spell of the machine tends to touch both.
        bench::ratio(prefix + QStringLiteral("save / zip -0"), bench::medianRatio(saves, zips), 1.0);
    }
}
