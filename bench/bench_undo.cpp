#include "bench.h"

#include "model/cbasepropertycommand.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"

#include <QFile>
#include <QUndoStack>
#include <QVector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

const int blocksCount = 10000;
const int blocksPerPage = 20;
// CBlock's zOrder, an int: edits of it would merge on one block, so
// consecutive commands address different blocks.
const int zOrderProperty = CBlock::ZOrderProperty;

void build()
{
    CProject::instance()->reset();
    CMagazine *m = CProject::instance()->magazine();
    CPage *page = nullptr;
    for (int i = 0; i < blocksCount; ++i) {
        if (i % blocksPerPage == 0)
            page = new CPage(m);
        auto *block = new CBlock(page, CBlock::DelegateType(i % 16));
        block->setTitle(QStringLiteral("Block %1").arg(i));
    }
}

// Resident memory of the process in kB; 0 where /proc is not there.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // Files of /proc report no size: read them whole, not up to atEnd().
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Bytes the heap has handed out and not taken back; -1 without glibc.
qint64 heapInUse()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

struct Figures
{
    double push;
    double undo;
    double redo;
    double bytes;
    double residentBytes;
};

Figures round(int commands, const QVector<QString> &paths)
{
    QUndoStack stack;
    stack.setUndoLimit(0);
    const qint64 heapBefore = heapInUse();
    const qint64 before = residentKb();
    bench::evictCaches();
    const double push = bench::seconds([&] {
        for (int i = 0; i < commands; ++i) {
            auto *command = new CBasePropertyCommand(CProject::instance()->magazine(), QStringList(paths.at(i % blocksCount)));
            command->setProperty(zOrderProperty, i % 1000 + 1);
            stack.push(command);
        }
    });
    const qint64 after = residentKb();
    const qint64 heapAfter = heapInUse();
    bench::evictCaches();
    const double undo = bench::seconds([&] {
        while (stack.canUndo())
            stack.undo();
    });
    bench::evictCaches();
    const double redo = bench::seconds([&] {
        while (stack.canRedo())
            stack.redo();
    });
    if (stack.count() != commands)
        bench::fail(QStringLiteral("%1 commands pushed, %2 on the stack").arg(commands).arg(stack.count()));

    return {push / commands, undo / commands, redo / commands, double(heapAfter - heapBefore) / commands,
            double(after - before) * 1024.0 / commands};
}

// The best time of three rounds, each on a fresh stack; the memory that
// the first round's stack held.
Figures measure(int commands, const QVector<QString> &paths)
{
    Figures figures = round(commands, paths);
    for (int i = 0; i < 2; ++i) {
        const Figures again = round(commands, paths);
        figures.push = qMin(figures.push, again.push);
        figures.undo = qMin(figures.undo, again.undo);
        figures.redo = qMin(figures.redo, again.redo);
    }
    const QString size = QStringLiteral("%1 commands").arg(commands);
    bench::report(size + QStringLiteral(": push"), figures.push * 1e6, QStringLiteral("us/command"));
    bench::report(size + QStringLiteral(": undo"), figures.undo * 1e6, QStringLiteral("us/command"));
    bench::report(size + QStringLiteral(": redo"), figures.redo * 1e6, QStringLiteral("us/command"));
    bench::report(size + QStringLiteral(": heap held"), figures.bytes, QStringLiteral("bytes/command"));
    // Coarse: freed memory of earlier rounds is used again before the
    // process grows.
    bench::report(size + QStringLiteral(": resident growth"), figures.residentBytes, QStringLiteral("bytes/command"));
    return figures;
}

} // namespace

QUILLON_BENCH(undo)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    build();
    QVector<QString> paths;
    paths.reserve(blocksCount);
    for (int i = 0; i < blocksCount; ++i)
        paths.append(QStringLiteral("%1 %2").arg(i / blocksPerPage).arg(i % blocksPerPage));

    // One unmeasured round first, so that the first measured size does not
    // pay for cold caches.
    round(1000, paths);

    const int largest = bench::size(100000, 5000);
    const Figures small = measure(1000, paths);
    if (!bench::quick())
        measure(10000, paths);
    const Figures large = measure(largest, paths);
    const QString sizes = QStringLiteral(", %1 / 1000").arg(largest);
    bench::ratio(QStringLiteral("push cost per command") + sizes, large.push / small.push, 1.5);
    bench::ratio(QStringLiteral("undo cost per command") + sizes, large.undo / small.undo, 1.5);
    bench::ratio(QStringLiteral("redo cost per command") + sizes, large.redo / small.redo, 1.5);
    bench::ratio(QStringLiteral("heap held per command") + sizes, large.bytes / small.bytes, 1.5);
    CProject::instance()->reset();
}
