#include "bench.h"

#include "cblock.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "editor/fakeeditor.h"
#include "model/caddremoveitemcommand.h"
#include "model/ceditorcontentmodel.h"
#include "model/cmoveitemcommand.h"

#include <QUndoStack>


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

Figures measure(int blocks)
{
    const int items = 1000;
    bench::buildProject(blocks);
    const int step = blocks / items;
    QStringList moved;
    for (int i = 0; i < items; ++i) {
        const int n = i * step;
        moved.append(QStringLiteral("%1 %2").arg(n / 20).arg(n % 20));
    }
    const QString lastPage = QString::number(blocks / 20 - 1);
    const int itemCount = blocks + blocks / 20;

    // The commands reach the content model through the main window.
    FakeEditor editor;
    CEditorContentModel *model = nullptr;
    QModelIndexList indexes;
    const double buildTime = bench::best(
        3, [&] { delete model; model = nullptr; indexes.clear(); },
        [&] {
            model = new CEditorContentModel(CProject::instance());
            editor.setModel(model);
            model->reset();
            walk(*model, QModelIndex(), &indexes);
        });
    if (indexes.size() != itemCount)
        bench::fail(QStringLiteral("tree: the model shows %1 items of %2").arg(indexes.size()).arg(itemCount));

    // A view reads the texts of the visible rows only; reading them all is
    // reported for information.
    int length = 0;
    const double textsTime = bench::best(3, [&] { length = 0; }, [&] {
        for (const QModelIndex &index : qAsConst(indexes))
            length += model->data(index, Qt::DisplayRole).toString().size();
    });
    if (length == 0)
        bench::fail(QStringLiteral("tree: no texts"));

    QStringList paths;
    const double pathsTime = bench::best(3, [&] { paths.clear(); }, [&] {
        for (const QModelIndex &index : qAsConst(indexes))
            paths.append(model->pathByIndex(index));
    });

    QUndoStack &stack = editor.stack;
    const double moveTime = bench::best(3, [&] { stack.clear(); }, [&] {
        editor.execCommand(CMoveItemCommand::moveBases(model, moved, lastPage, -1));
        stack.undo();
    });
    const CBase *back = CProject::instance()->baseByPath(moved.last());
    if (!back || back->title() != QStringLiteral("Block %1").arg((items - 1) * step))
        bench::fail(QStringLiteral("tree: the move did not come back"));

    const QStringList sorted = CAddRemoveItemCommand::sortPaths(moved);
    const double removeTime = bench::best(3, [&] { stack.clear(); }, [&] {
        auto *macro = new CUndoCommand(QStringLiteral("Delete items"));
        CAddRemoveItemCommand::remove(model, sorted, macro);
        editor.execCommand(macro);
        stack.undo();
    });
    if (CProject::instance()->magazine()->pageAt(0)->childrenCount() != 20)
        bench::fail(QStringLiteral("tree: the deletion did not come back"));
    stack.clear();
    editor.setModel(nullptr);
    delete model;

    const Figures figures{buildTime / itemCount, textsTime / itemCount, pathsTime / itemCount, moveTime / items, removeTime / items};
    const QString prefix = QStringLiteral("%1 blocks: ").arg(blocks);
    bench::report(prefix + QStringLiteral("build model, per item"), figures.build * 1e6, QStringLiteral("us"));
    bench::report(prefix + QStringLiteral("display text, per item"), figures.texts * 1e6, QStringLiteral("us"));
    bench::report(prefix + QStringLiteral("base path, per item"), figures.paths * 1e6, QStringLiteral("us"));
    bench::report(prefix + QStringLiteral("move and undo, per item"), figures.move * 1e6, QStringLiteral("us"));
    bench::report(prefix + QStringLiteral("delete and undo, per item"), figures.remove * 1e6, QStringLiteral("us"));
    return figures;
}

} // namespace

QUILLON_BENCH(tree)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int largest = bench::size(10000, 2000);
    const Figures small = measure(1000);
    const Figures large = measure(largest);
    const QString sizes = QStringLiteral(", %1 / 1000").arg(largest);
    bench::ratio(QStringLiteral("tree: build cost per item") + sizes, large.build / small.build, 1.5);
    bench::ratio(QStringLiteral("tree: path cost per item") + sizes, large.paths / small.paths, 1.5);
    bench::ratio(QStringLiteral("tree: move cost per item") + sizes, large.move / small.move, 1.5);
    bench::ratio(QStringLiteral("tree: delete cost per item") + sizes, large.remove / small.remove, 1.5);
    CProject::instance()->reset();
}
