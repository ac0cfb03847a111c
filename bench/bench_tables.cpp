/*
 * Times deleting all rows of a gallery through its table view, then undoing and redoing that. Each
 * round builds a new project and sends the view's commands through the map model editor to an undo
 * stack. The best times per item of 1000 and 10000 items are compared, so growth faster than
 * linear shows as a ratio above 1.
 */
#include "bench.h"

#include "model/cblock.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "editor/fakeeditor.h"
#include "controls/cmapmodeleditor.h"
#include "controls/ctableview.h"
#include "model/cundocommand.h"

#include <QApplication>
#include <QUndoStack>

namespace {

struct Figures
{
    // Seconds per item, not per round.
    double remove;
    double undo;
    double redo;
};

// One gallery of count items in a table view; all rows selected and
// deleted through the view, then undone and redone on a real stack.
Figures round(int count)
{
    CProject::instance()->reset();
    auto *page = new CPage(CProject::instance()->magazine());
    auto *gallery = new CBlock(page, CBlock::Gallery);
    CGenericMapModel *items = gallery->mapModel();
    // Spreads the items over a grid of 100 by 100: item 250 gets 0.50 and 0.02, and positions
    // repeat only from item 10000 on.
    for (int i = 0; i < count; ++i)
        items->addData((i % 100) * 0.01, (i / 100 % 100) * 0.01, QStringLiteral("Item %1").arg(i), QString());

    QUndoStack stack;
    FakeEditor fake;
    CMapModelEditor editor(&fake);
    editor.setPath(QStringLiteral("0 0"));
    editor.setMapModel(items);
    // QUndoStack::push calls the command's redo and takes ownership, so this connection is what
    // carries the deletion out.
    QObject::connect(&editor, &CMapModelEditor::execCommand, &stack, [&stack](CUndoCommand *c) { stack.push(c); });
    CTableView view;
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setDeleteEnabled(true);
    view.setModel(&editor);
    view.resize(600, 400);
    view.show();
    QCoreApplication::processEvents();

    bench::evictCaches();
    const double remove = bench::seconds([&] {
        view.selectAll();
        view.deleteSelectedRows();
        // Inside the timed part, so that work the view posted to the event loop counts too.
        QCoreApplication::processEvents();
    });
    // The whole deletion has to be one command, because a single undo below must bring back every
    // row.
    if (stack.count() != 1 || items->rowCount() != 0)
        qFatal("deleting %d rows left %d commands and %d rows", count, stack.count(), items->rowCount());
    bench::evictCaches();
    const double undo = bench::seconds([&] {
        stack.undo();
        QCoreApplication::processEvents();
    });
    if (items->rowCount() != count)
        qFatal("undo brought back %d of %d rows", items->rowCount(), count);
    bench::evictCaches();
    const double redo = bench::seconds([&] {
        stack.redo();
        QCoreApplication::processEvents();
    });
    if (items->rowCount() != 0)
        qFatal("redo left %d rows", items->rowCount());
    return {remove / count, undo / count, redo / count};
}

// The best of three rounds.
Figures measure(int count)
{
    Figures figures = round(count);
    for (int i = 0; i < 2; ++i) {
        const Figures again = round(count);
        // Each minimum is taken separately, so the three figures may come from different rounds.
        figures.remove = qMin(figures.remove, again.remove);
        figures.undo = qMin(figures.undo, again.undo);
        figures.redo = qMin(figures.redo, again.redo);
    }
    const QString size = QStringLiteral("%1 items").arg(count);
    bench::report(size + QStringLiteral(": select all and delete"), figures.remove * 1e6, QStringLiteral("us/item"));
    bench::report(size + QStringLiteral(": undo"), figures.undo * 1e6, QStringLiteral("us/item"));
    bench::report(size + QStringLiteral(": redo"), figures.redo * 1e6, QStringLiteral("us/item"));
    return figures;
}

} // namespace

QUILLON_BENCH(tables)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // An unmeasured round first, so that first-use costs do not fall on the small size.
    round(1000);
    const Figures small = measure(1000);
    const Figures large = measure(10000);
    bench::ratio(QStringLiteral("delete cost per item, 10000 / 1000"), large.remove / small.remove, 1.5);
    bench::ratio(QStringLiteral("undo cost per item, 10000 / 1000"), large.undo / small.undo, 1.5);
    bench::ratio(QStringLiteral("redo cost per item, 10000 / 1000"), large.redo / small.redo, 1.5);
    CProject::instance()->reset();
}
