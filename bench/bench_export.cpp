#include "bench.h"

#include "dialogs/cformexport.h"

#include "capppaths.h"
#include "ccachecontroller.h"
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
// "cp" of that archive.
namespace {

constexpr int clips = 50;
constexpr int clipBytes = 10 * 1024 * 1024;
constexpr int rounds = 3;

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

bool writeProject(const QString &folder)
{
    QByteArray model = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quillon version=\"1\">\n";
    QByteArray clip(clipBytes, Qt::Uninitialized);
    QRandomGenerator generator(7);
    QDir().mkpath(folder + QLatin1String("media"));
    for (int i = 0; i < clips; ++i) {
        const QString name = QStringLiteral("media/clip%1.mp4").arg(i);
        model += "  <page title=\"Clip " + QByteArray::number(i) + "\" media=\"" + name.toUtf8() + "\"/>\n";
        generator.fillRange(reinterpret_cast<quint32 *>(clip.data()), clip.size() / 4);
        QFile file(folder + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(clip) != clip.size())
            return false;
    }
    model += "</quillon>\n";
    QFile modelFile(folder + CVariables::magazineFilename());
    return modelFile.open(QIODevice::WriteOnly) && modelFile.write(model) == model.size();
}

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
    QObject::disconnect(&controller, nullptr, &loop, nullptr);
    return ok;
}

// The fastest of a few rounds; each round's preparation is not timed.
double fastest(const std::function<void()> &prepare, const std::function<bool()> &work)
{
    double best = -1;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        flushDisk();
        bool ok = false;
        const double time = bench::seconds([&] { ok = work(); });
        if (!ok)
            return -1;
        best = best < 0 ? time : std::min(best, time);
    }
    return best;
}

} // namespace

QUILLON_BENCH(export)
{
    QTemporaryDir root;
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    const QString appDir = QCoreApplication::applicationDirPath();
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
    if (!savePackage(controller, package))
        return;

    const double exported = fastest(
        [&] { QDir(exports).removeRecursively(); QDir().mkpath(exports); },
        [&] {
            if (!savePackage(controller, package))
                return false;
            CFormExport form(nullptr, CAppPaths::tempPath(), appDir, package, exports + QLatin1String("/show.app"),
                             QString(), QString());
            const bool ok = form.startExport();
            if (!ok)
                log() << "  export failed: " << form.errorText() << Qt::endl;
            return ok;
        });
    const QString archive = root.path() + QLatin1String("/reference.zip");
    const QString copy = root.path() + QLatin1String("/copies/reference.zip");
    const double reference = fastest(
        [&] {
            QFile::remove(archive);
            QDir(root.path() + QLatin1String("/copies")).removeRecursively();
            QDir().mkpath(root.path() + QLatin1String("/copies"));
        },
        [&] {
            return bench::runProgram(zip, {QStringLiteral("-0"), QStringLiteral("-r"), QStringLiteral("-q"), archive,
                             QStringLiteral(".")},
                       work)
                   && bench::runProgram(cp, {QStringLiteral("--"), archive, copy}, work);
        });
    CAppPaths::setCachePathOverride(QString());
    if (exported < 0 || reference < 0)
        return;
    bench::report(QStringLiteral("export (package and bundle)"), exported, QStringLiteral("s"));
    bench::report(QStringLiteral("zip -0 -r and cp"), reference, QStringLiteral("s"));
    bench::ratio(QStringLiteral("export / (zip -0 + cp)"), exported / reference, 1.3);
}
