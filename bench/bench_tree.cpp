#include "bench.h"

#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "editor/fakeeditor.h"
#include "model/caddremoveitemcommand.h"
#include "model/ceditorcontentmodel.h"
#include "model/cmoveitemcommand.h"

#include <QUndoStack>

#include <memory>


namespace {

// The structure as a tree view takes it in: rows, indexes and parents.
void walk(const CEditorContentModel &model, const QModelIndex &parent, QModelIndexList *indexes)
{
    const int rows = model.rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (model.parent(index) != parent) {
            bench::fail(QStringLiteral("tree: parent does not match"));
            return;
        }
        indexes->append(index);
        walk(model, index, indexes);
    }
}

struct Figures
{
    double build;
    double texts;
    double paths;
    double move;
    double remove;
};

// Processor seconds of one call of work, from cold caches.
double cold(const std::function<void()> &work)
{
    bench::evictCaches();
    return bench::threadSeconds(work);
}

// One round of every step on a project of blocks widgets: the seconds per
// item of each.
Figures measureOnce(int blocks)
{
    const int items = 1000;
    bench::buildProject(blocks);
    // Whole pages spread over the project, each step pages: the same
    // selection on a small project and on a large one, so that a larger
    // cost per item is the larger project's. (Twenty items of one page and
    // one item of each of twenty pages are different work: the second
    // touches twenty containers.)
    const int step = blocks / items;
    QStringList moved;
    QVector<int> blockNumbers;
    for (int i = 0; i < items; ++i) {
        const int page = i / 20 * step;
        moved.append(QStringLiteral("%1 %2").arg(page).arg(i % 20));
        blockNumbers.append(page * 20 + i % 20);
    }
    const QString lastPage = QString::number(blocks / 20 - 1);
    const int itemCount = blocks + blocks / 20;

    // The commands reach the content model through the main window.
    FakeEditor editor;
    std::unique_ptr<CEditorContentModel> model;
    QModelIndexList indexes;
    const double buildTime = cold([&] {
        model.reset(new CEditorContentModel(CProject::instance()));
        editor.setModel(model.get());
        model->reset();
        walk(*model, QModelIndex(), &indexes);
    });
    if (indexes.size() != itemCount)
        bench::fail(QStringLiteral("tree: the model shows %1 items of %2").arg(indexes.size()).arg(itemCount));

    int length = 0;
    const double textsTime = cold([&] {
        for (const QModelIndex &index : qAsConst(indexes))
            length += model->data(index, Qt::DisplayRole).toString().size();
    });
    if (length == 0)
        bench::fail(QStringLiteral("tree: no texts"));

    QStringList paths;
    const double pathsTime = cold([&] {
        for (const QModelIndex &index : qAsConst(indexes))
            paths.append(model->pathByIndex(index));
    });

    // A move and its undo are two steps of the author, each from cold
    // caches: timed together, the undo would find in the cache what the
    // move left there, on a small project all of it.
    QUndoStack &stack = editor.stack;
    const double moveTime = cold([&] { editor.execCommand(CMoveItemCommand::moveBases(model.get(), moved, lastPage, -1)); })
        + cold([&] { stack.undo(); });
    const CBase *back = CProject::instance()->baseByPath(moved.last());
    if (!back || back->title() != QStringLiteral("Block %1").arg(blockNumbers.last()))
        bench::fail(QStringLiteral("tree: the move did not come back"));
    stack.clear();

    const QStringList sorted = CAddRemoveItemCommand::sortPaths(moved);
    const double removeTime = cold([&] {
        auto *macro = new CUndoCommand(QStringLiteral("Delete items"));
        CAddRemoveItemCommand::remove(model.get(), sorted, macro);
        editor.execCommand(macro);
    }) + cold([&] { stack.undo(); });
    if (CProject::instance()->magazine()->pageAt(0)->childrenCount() != 20)
        bench::fail(QStringLiteral("tree: the deletion did not come back"));
    stack.clear();
    editor.setModel(nullptr);
    model.reset();
    return {buildTime / itemCount, textsTime / itemCount, pathsTime / itemCount, moveTime / items,
            removeTime / items};
}

enum Step { Build, Texts, Paths, Move, Remove, Steps };

const char *const stepNames[Steps] = {"build model", "display text", "base path", "move and undo",
                                      "delete and undo"};

} // namespace

// Rounds on both sizes in turn, the first size changing from round to
// round: a cold step waits on memory, which the other programs of a busy
// machine share, and its time can double from one second to the next. The
// two sizes of one round see the same machine; the ratio of each round is
// taken, and the median of those.
QUILLON_BENCH(tree)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int sizes[2] = {1000, bench::size(10000, 2000)};
    QVector<double> figures[2][Steps];
    for (int round = 0; round < 9; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const int size = (round + turn) % 2;
            const Figures f = measureOnce(sizes[size]);
            const double values[Steps] = {f.build, f.texts, f.paths, f.move, f.remove};
            for (int step = 0; step < Steps; ++step)
                figures[size][step].append(values[step]);
        }
    }
    for (int size = 0; size < 2; ++size) {
        for (int step = 0; step < Steps; ++step)
            bench::report(QStringLiteral("%1 blocks: %2, per item").arg(sizes[size]).arg(QLatin1String(stepNames[step])),
                          bench::median(figures[size][step]) * 1e6, QStringLiteral("us"));
    }
    const QString ratios = QStringLiteral(", %1 / 1000").arg(sizes[1]);
    const auto ratio = [&](Step step, const char *name) {
        bench::ratio(QStringLiteral("tree: %1 cost per item").arg(QLatin1String(name)) + ratios,
                     bench::medianRatio(figures[1][step], figures[0][step]), 1.5);
    };
    // A view reads the texts of the visible rows only; reading them all is
    // reported for information.
    ratio(Build, "build");
    ratio(Paths, "path");
    ratio(Move, "move");
    ratio(Remove, "delete");
    CProject::instance()->reset();
}
