#pragma once

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <functional>

class CBlock;
class CContentController;
class CPage;

// A small timed tool for the heavy paths. Each case registers itself with
// QUILLON_BENCH in its own bench_<topic>.cpp and prints its own figures and
// ratios; "quillon-bench" runs every case, "quillon-bench <name>..." only the
// named ones. With "--quick" every case runs at small sizes and its ratios are
// printed but not held to their limits: a quick run shows that each case
// still works. QUILLON_BENCH_QUICK in the environment asks for one too. The program exits with 1 when a case failed: it called fail(),
// or, in a full run, a ratio went over its limit.
namespace bench {

using Case = std::function<void()>;
bool registerCase(const char *name, Case run);

// Whether the run was asked for with "--quick".
bool quick();
// quick() ? small : full, for the sizes of a case.
int size(int full, int small);
// Marks the case failed and prints why.
void fail(const QString &why);
// Whether fail() was called, or a ratio went over, since the case started.
bool failed();

// Runs a reference program (zip, unzip, cp, md5sum...) to its end with no
// input, its output dropped and its errors shown; a program that cannot
// start, crashes or exits non-zero fails the case. Without input a program
// that would ask a question (unzip on a full disk) ends instead of waiting.
bool runProgram(const QString &program, const QStringList &arguments, const QString &folder = QString());

// Seconds taken by one call of work.
double seconds(const std::function<void()> &work);
// Processor seconds this thread spends in one call of work: other programs
// on a busy machine then weigh less on a figure than in the wall-clock time.
double threadSeconds(const std::function<void()> &work);
// The middle of values (the upper one of the two middles); 0 for none.
double median(QVector<double> values);
// The median of the ratios of numerators and denominators taken pair by
// pair: for figures measured in turn, each pair on the same machine.
double medianRatio(const QVector<double> &numerators, const QVector<double> &denominators);
// The fastest of runs calls of work, each after prepare and from cold
// caches, so that one slow run does not decide.
double best(int runs, const std::function<void()> &prepare, const std::function<void()> &work);
// Prints one figure line: name, value, unit.
void report(const QString &name, double value, const QString &unit);
// Prints a ratio line with the limit it must stay under; over the limit the
// case fails, unless the run is quick.
void ratio(const QString &name, double value, double limit);

// The scene graphs that the cases on an X server run the programs under,
// each its own row of figures: first the one the programs choose by
// default (OpenGL, which Mesa draws in software on a machine without a
// graphics device), then the software back end.
struct SceneGraph
{
    QString name;
    bool software;
    // The environment of a program started under it.
    QProcessEnvironment apply(QProcessEnvironment environment) const;
};
QVector<SceneGraph> sceneGraphs();

// While a Row lives, the figure and ratio lines start with its name, and
// failed() tells of its own failures: a row that failed does not cut the
// next one short. The case fails when any of its rows did.
class Row
{
public:
    explicit Row(const QString &name);
    ~Row();
    Row(const Row &) = delete;
    Row &operator=(const Row &) = delete;

private:
    const bool m_failedBefore;
};

// Pushes what the processor caches hold out, so that every timed phase
// starts from the same cold state: a small case would otherwise be measured
// from the cache and a large one from memory, and ratios would show the
// cache size rather than how the work grows.
void evictCaches();

// Seconds of unzip of package into a fresh folder target, then of one bare
// pass of QXmlStreamReader over the model file it holds, read from the
// disk, from cold caches: the floor of opening a package. -1, and the case
// fails, when the package does not unzip or its model does not read.
double unzipAndRead(const QString &package, const QString &target);

// Replaces the open project by one of blocks widgets of every kind, 20 on
// each page, with titles and geometry set.
void buildProject(int blocks);

// Writes the open project's model file into the working folder and packs
// the folder into package, as the editor saves; false when it fails.
bool savePackage(const QString &package);

// Fills page with count widgets of every kind in turn, their titles shown,
// on a grid of 20 columns and rows rows from the top left.
void fillPage(CPage *page, int count, int rows);

// Replaces the open project by one page of blocks widgets, text and video
// in turn, for the actions cases; the blocks in page order.
QVector<CBlock *> buildActionsPage(int blocks);

// The core's controller in the player's mode for as long as it lives:
// started so, or put so when an earlier case of the run started it for
// editing (an editing page view makes its widgets between frames), and
// given back its mode after. controller is null when it does not start.
class PlayerRuntime
{
public:
    PlayerRuntime();
    ~PlayerRuntime();
    PlayerRuntime(const PlayerRuntime &) = delete;
    PlayerRuntime &operator=(const PlayerRuntime &) = delete;

    CContentController *const controller;

private:
    const int m_previousMode;
};

// The longest the GUI thread went without turning its event loop, seen by
// a timer that ticks every 5 ms while the meter runs.
class GuiWait
{
public:
    GuiWait()
    {
        m_ticker.setInterval(5);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    // Milliseconds since the meter started, and the longest wait.
    qint64 elapsed() const { return m_clock.elapsed(); }
    qint64 longest() const { return m_longest; }

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace bench

#define QUILLON_BENCH_CONCAT2(a, b) a##b
#define QUILLON_BENCH_CONCAT(a, b) QUILLON_BENCH_CONCAT2(a, b)
#define QUILLON_BENCH(name)                                                                   \
    static void QUILLON_BENCH_CONCAT(bench_, name)();                                         \
    static const bool QUILLON_BENCH_CONCAT(registered_, name) =                               \
        bench::registerCase(#name, &QUILLON_BENCH_CONCAT(bench_, name));                      \
    static void QUILLON_BENCH_CONCAT(bench_, name)()
