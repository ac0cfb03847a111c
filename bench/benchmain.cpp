/*
 * Holds the list of benchmark cases, the timing and reporting helpers they share, and the main
 * function that runs them. registerCase must have filled the list before main checks the wanted
 * names, sorts it and runs the chosen cases one after another in this process. A case speaks to
 * main through one shared flag: fail and ratio set it, main clears it before each case and reads
 * it afterwards. The exit code is 0 when no case failed, 1 when at least one did and 2 when the
 * run could not begin.
 */
#include "bench.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "cvariables.h"
#include "player/showcase.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

struct Entry
{
    // Only the pointer is kept, so the text must live as long as the list, as a string literal
    // does.
    const char *name;
    bench::Case run;
};

QVector<Entry> &cases()
{
    // Made on the first call, so a static initialiser in another source file can register a case
    // whatever the order of initialisation.
    static QVector<Entry> list;
    return list;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool quickRun = false;
bool caseFailed = false;
// The name of the row being measured, or empty.
QString row;

// A figure's name after its row's, padded so that the values stand in one
// column.
QString rowed(const QString &name)
{
    // leftJustified pads but does not cut: a longer name pushes its value out of the column.
    return row.isEmpty() ? name.leftJustified(48) : QString(row + QStringLiteral(": ") + name).leftJustified(72);
}

} // namespace

// The constant result lets a namespace-scope variable be initialised with the call, which
// registers the case before main starts.
bool bench::registerCase(const char *name, Case run)
{
    cases().append({name, std::move(run)});
    return true;
}

bool bench::quick()
{
    return quickRun;
}

int bench::size(int full, int small)
{
    return quickRun ? small : full;
}

// Marks the case and returns, so the caller has to stop by itself if it cannot go on. Unlike a
// ratio over its limit, this counts in a quick run too.
void bench::fail(const QString &why)
{
    caseFailed = true;
    out() << "  FAILED: " << why << Qt::endl;
}

bool bench::failed()
{
    return caseFailed;
}

bool bench::runProgram(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // Waits without a time limit. A program that did not start, crashed or gave a non-zero exit
    // code counts as failed.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        fail(QStringLiteral("%1 failed (exit %2)").arg(program).arg(process.exitCode()));
        return false;
    }
    return true;
}

// Wall-clock time, so waiting for the disk or for a child process is included.
double bench::seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// CPU time of the calling thread alone: sleeping, and work done by other threads or processes, is
// not counted.
double bench::threadSeconds(const std::function<void()> &work)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    // The nanosecond part may be negative and still adds up: from 1.9 s to 2.1 s is 1 - 0.8 = 0.2.
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
}

// Takes the values by copy, so sorting leaves the caller's order alone.
double bench::median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return values.at(values.size() / 2);
}

// Divides pair by pair before taking the median, so the two lists must be in the same order;
// surplus values of the longer one are ignored. 2, 6, 3 over 1, 2, 3 gives 2, 3, 1 and so 2. A
// zero denominator or an empty list gives 1e9, which is over any sensible limit.
double bench::medianRatio(const QVector<double> &numerators, const QVector<double> &denominators)
{
    QVector<double> ratios;
    for (int i = 0; i < std::min(numerators.size(), denominators.size()); ++i)
        ratios.append(denominators.at(i) > 0 ? numerators.at(i) / denominators.at(i) : 1e9);
    return ratios.isEmpty() ? 1e9 : median(ratios);
}

double bench::best(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    double result = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        prepare();
        // Comes after prepare, so that the data prepare has just touched does not start out in the
        // cache. Neither step is timed.
        evictCaches();
        result = std::min(result, seconds(work));
    }
    return result;
}

void bench::report(const QString &name, double value, const QString &unit)
{
    out() << QStringLiteral("  %1: %2 %3").arg(rowed(name)).arg(value, 0, 'g', 4).arg(unit) << Qt::endl;
}

void bench::ratio(const QString &name, double value, double limit)
{
    // Written as a negation so that a NaN, which compares false with everything, counts as over.
    const bool over = !(value <= limit);
    QString verdict = over ? QStringLiteral("OVER") : QStringLiteral("ok");
    if (quickRun)
        verdict = QStringLiteral("(not held in a quick run)");
    else if (over)
        caseFailed = true;
    out() << QStringLiteral("  %1: %2 (limit %3) %4")
                 .arg(rowed(name))
                 .arg(value, 0, 'f', 3)
                 .arg(limit, 0, 'f', 2)
                 .arg(verdict)
          << Qt::endl;
}

// Both variables are settled either way. An environment copied from this process may carry the
// QT_QUICK_BACKEND that main sets for the offscreen platform, and the default scene graph would
// then draw in software too.
QProcessEnvironment bench::SceneGraph::apply(QProcessEnvironment environment) const
{
    if (software)
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    else
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QStringLiteral("QMLSCENE_DEVICE"));
    return environment;
}

QVector<bench::SceneGraph> bench::sceneGraphs()
{
    return {{QStringLiteral("default scene graph"), false}, {QStringLiteral("software scene graph"), true}};
}

// Puts the case's failure flag aside and clears it, so that failed() speaks of this row alone
// until the destructor merges the two. Rows do not nest: the destructor empties the name instead
// of restoring an outer one.
bench::Row::Row(const QString &name)
    : m_failedBefore(caseFailed)
{
    row = name;
    caseFailed = false;
}

bench::Row::~Row()
{
    row.clear();
    caseFailed = caseFailed || m_failedBefore;
}

// Writes one byte in every 64 of a 128 MiB buffer, which pushes other data out of the processor's
// caches. The buffer is allocated on the first call and kept.
void bench::evictCaches()
{
    static QVector<char> buffer(128 * 1024 * 1024);
    static char round = 0;
    ++round;
    for (int i = 0; i < buffer.size(); i += 64)
        buffer[i] = round;
}

// Times unpacking and parsing together. The target folder is deleted first, with whatever it held.
// Returns -1 and fails the case if a step goes wrong.
double bench::unzipAndRead(const QString &package, const QString &target)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    evictCaches();
    // Also carries the outcome out of the timed work: 0 if unzip or opening failed, -1 after an
    // XML error, otherwise the number of tokens read.
    qint64 tokens = 0;
    const double time = seconds([&] {
        if (!runProgram(QStringLiteral("unzip"),
                        {QStringLiteral("-q"), QStringLiteral("-o"), package, QStringLiteral("-d"), target}))
            return;
        QFile model(target + QLatin1Char('/') + CVariables::magazineFilename());
        if (!model.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader reader(&model);
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        if (reader.hasError())
            tokens = -1;
    });
    if (tokens > 0)
        return time;
    fail(QStringLiteral("the model file of %1 does not read").arg(package));
    return -1;
}

void bench::buildProject(int blocks)
{
    CProject::instance()->reset();
    CMagazine *m = CProject::instance()->magazine();
    CPage *page = nullptr;
    for (int i = 0; i < blocks; ++i) {
        // Twenty blocks to a page: 45 blocks make pages of 20, 20 and 5.
        if (i % 20 == 0) {
            page = new CPage(m);
            page->setTitle(QStringLiteral("Page %1").arg(i / 20 + 1));
        }
        auto *block = new CBlock(page, CBlock::DelegateType(i % 16));
        block->setTitle(QStringLiteral("Block %1").arg(i));
        // Since 5 and 4 share no factor, twenty blocks in a row fill each cell of the 5 by 4 grid
        // once. Block 7 goes to column 2, row 3, at 0.4, 0.75.
        block->setGeometry((i % 5) * 0.2, (i % 4) * 0.25, 0.2, 0.25);
    }
}

bool bench::savePackage(const QString &package)
{
    // The model file has to be in the working folder before the package is saved; if writing it
    // fails, no package is attempted.
    return CProject::instance()->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename())
           && showcase::save(package);
}

void bench::fillPage(CPage *page, int count, int rows)
{
    const int columns = 20;
    for (int i = 0; i < count; ++i) {
        auto *block = new CBlock(page, CBlock::DelegateType(i % 16));
        block->setTitle(QStringLiteral("Widget %1").arg(i));
        block->style()->setBlockShowTitle(true);
        // Each block takes 0.9 of its cell, which leaves a gap. With 5 rows, block 27 is in column
        // 7, row 1, at 0.35, 0.2. More than 20 * rows blocks run past the lower edge.
        block->setGeometry(double(i % columns) / columns, double(i / columns) / rows, 0.9 / columns, 0.9 / rows);
    }
}

namespace {

// Starts the controller once per process; later calls return the existing one, whatever mode it is
// in. Null means that init failed.
CContentController *startPlayerRuntime()
{
    if (!CContentController::instance()) {
        CContentController::prepare(qApp, CContentController::Player);
        if (CContentController::init(CContentController::Player, qApp, nullptr) != 0)
            return nullptr;
    }
    return CContentController::instance();
}

} // namespace

// The previous mode is read through controller, so controller must be declared before
// m_previousMode in the class.
bench::PlayerRuntime::PlayerRuntime()
    : controller(startPlayerRuntime())
    , m_previousMode(controller ? int(controller->appMode()) : int(CContentController::Player))
{
    if (controller)
        controller->setAppMode(CContentController::Player);
}

bench::PlayerRuntime::~PlayerRuntime()
{
    // The pointer is compared with the current instance before use, because the controller may
    // have been shut down or replaced in the meantime.
    if (controller && CContentController::instance() == controller)
        controller->setAppMode(CContentController::AppMode(m_previousMode));
}

// Even blocks are texts and odd ones videos, returned in the order of their titles: item 3 is
// "Block 3", a video.
QVector<CBlock *> bench::buildActionsPage(int blocks)
{
    CProject::instance()->reset();
    auto *page = new CPage(CProject::instance()->magazine());
    page->setTitle(QStringLiteral("Actions"));
    QVector<CBlock *> items;
    for (int i = 0; i < blocks; ++i) {
        auto *block = new CBlock(page, i % 2 ? CBlock::Video : CBlock::Text);
        block->setTitle(QStringLiteral("Block %1").arg(i));
        items.append(block);
    }
    return items;
}

int main(int argc, char **argv)
{
    // Has to come before any standard path is asked for, so that the run uses Qt's test folders
    // and not the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    // A run-time folder of the run's own: the editor's instance lock lives
    // there, and a bench or an editor running beside this one must not
    // hold it.
    QTemporaryDir runtime;
    // Qt expects the run-time folder to be accessible to its owner alone.
    if (!runtime.isValid() || !QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                        | QFileDevice::ExeOwner)) {
        out() << "quillon-bench: no run-time folder" << Qt::endl;
        return 2;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The platform is chosen when QApplication is constructed, so the environment must be complete
    // by then. An empty variable counts as unset.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    // The offscreen platform has no OpenGL: the scene graph draws in software there.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QStringList wanted = app.arguments().mid(1);
    // removeAll also takes the option out of the list, so it is not looked up as a case name
    // below.
    quickRun = wanted.removeAll(QStringLiteral("--quick")) > 0 || qEnvironmentVariableIsSet("QUILLON_BENCH_QUICK");
    // All names are checked before the first case runs, so a mistyped one does not surface after a
    // long run.
    for (const QString &name : qAsConst(wanted)) {
        const bool known = std::any_of(cases().cbegin(), cases().cend(),
                                       [&](const Entry &entry) { return name == QLatin1String(entry.name); });
        if (!known) {
            out() << "quillon-bench: no case " << name << Qt::endl;
            return 2;
        }
    }
    // Cases run in name order, whatever order the linker put them in.
    std::sort(cases().begin(), cases().end(),
              [](const Entry &a, const Entry &b) { return qstrcmp(a.name, b.name) < 0; });
    QStringList failures;
    for (const Entry &entry : qAsConst(cases())) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(entry.name)))
            continue;
        out() << entry.name << Qt::endl;
        caseFailed = false;
        entry.run();
        // A case that quietened the log does not hide why the next one stops.
        qSetMessagePattern(QString());
        if (caseFailed)
            failures.append(QString::fromLatin1(entry.name));
    }
    if (!failures.isEmpty()) {
        out() << "quillon-bench: failed: " << failures.join(QLatin1Char(' ')) << Qt::endl;
        return 1;
    }
    return 0;
}
