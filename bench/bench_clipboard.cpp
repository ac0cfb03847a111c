/*
 * Runs one CEditor through a chain of clipboard steps on 1000 and on 10000 widgets and compares
 * the cost per widget. The project has 10000 widgets at both sizes, so what grows is the selection
 * and not the document. Inside a round each phase starts from the state the one before it left,
 * and a count taken after each change stops the program when a step did not do its work. The cache
 * path, the settings and the controller are set up before the editor is made, and that editor then
 * serves all the rounds.
 */
#include "bench.h"

// The item clipboard as the author uses it on a large selection: copy,
// paste, undo, redo, delete and undo through the main window, its content
// tree and its selection.
#include "capppaths.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "project/citemclipboard.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/ceditorcontentmodel.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <limits>

namespace {

// 500 pages of 20 widgets. The large size therefore selects the whole project, and firstWidgets()
// must not be asked for more than this.
const int blocksCount = 10000;
const int blocksPerPage = 20;

// Seconds per widget, starting at the largest double so that the first round's figures win every
// std::min. The time to select is reported but held to no limit.
struct Figures
{
    double select = std::numeric_limits<double>::max();
    double copy = std::numeric_limits<double>::max();
    double paste = std::numeric_limits<double>::max();
    double undoPaste = std::numeric_limits<double>::max();
    double redoPaste = std::numeric_limits<double>::max();
    double remove = std::numeric_limits<double>::max();
    double undoRemove = std::numeric_limits<double>::max();
};

// Ends the whole program, unlike bench::fail(), since the phases after a broken one would start
// from the wrong state.
void fail(const char *what, int count)
{
    qFatal("clipboard bench: %s went wrong at %d items", what, count);
}

// The first count widgets of the project, page after page.
QStringList firstWidgets(int count)
{
    QStringList paths;
    paths.reserve(count);
    // A path is the page's index, a blank and the widget's index on that page: i = 25 gives "1 5".
    for (int i = 0; i < count; ++i)
        paths.append(QStringLiteral("%1 %2").arg(i / blocksPerPage).arg(i % blocksPerPage));
    return paths;
}

// One round on a fresh project; every phase from cold caches, in seconds
// per item.
Figures round(CEditor *editor, int count)
{
    bench::buildProject(blocksCount);
    // The editor outlives the project replaced above, so its content model is reset to show the
    // new one. Pending events are then handled before any phase is timed, and the undo commands
    // left by the last round are dropped with the project they belonged to.
    editor->contentModel()->reset();
    QCoreApplication::processEvents();
    editor->undoStack()->clear();
    CMagazine *magazine = CProject::instance()->magazine();
    const QStringList paths = firstWidgets(count);
    const QString lastPage = QString::number(magazine->pagesCount() - 1);
    const int lastPageBlocks = static_cast<CPage *>(magazine->childAt(magazine->pagesCount() - 1))->blocksCount();
    // Finds the page again at each call, so the checks read its present count: 20 before the
    // paste, 1020 after pasting 1000 widgets.
    auto lastPageCount = [magazine] {
        return static_cast<CPage *>(magazine->childAt(magazine->pagesCount() - 1))->blocksCount();
    };

    Figures f;
    bench::evictCaches();
    f.select = bench::seconds([&] { editor->setSelectedPaths(paths); }) / count;
    bench::evictCaches();
    f.copy = bench::seconds([&] { editor->copyItem(); }) / count;
    // The clipboard must hold one object for each widget selected.
    if (editor->clipboard()->state().objects.size() != count)
        fail("copy", count);

    // A path of one number names a page. Selecting the last page makes it the target of the paste,
    // and this is left out of the paste's time.
    editor->setSelectedPath(lastPage);
    bench::evictCaches();
    f.paste = bench::seconds([&] { editor->pasteItemInto(); }) / count;
    if (lastPageCount() != lastPageBlocks + count)
        fail("paste", count);
    bench::evictCaches();
    f.undoPaste = bench::seconds([&] { editor->undoStack()->undo(); }) / count;
    if (lastPageCount() != lastPageBlocks)
        fail("undo of the paste", count);
    bench::evictCaches();
    f.redoPaste = bench::seconds([&] { editor->undoStack()->redo(); }) / count;
    // The paste stays in place from here on, so the deletion below works on a project that is
    // larger by count widgets.
    if (lastPageCount() != lastPageBlocks + count)
        fail("redo of the paste", count);

    // The selection was moved to the last page for the paste, so the widgets are selected again,
    // outside the timed deletion.
    editor->setSelectedPaths(paths);
    const int before = magazine->childAt(0)->childrenCount();
    bench::evictCaches();
    f.remove = bench::seconds([&] { editor->deleteSelectedItems(); }) / count;
    // Looks at the first page alone, which loses min(count, 20) children: all 20 of its widgets at
    // both sizes. Comparing with the count before leaves room for children of other kinds.
    if (magazine->childAt(0)->childrenCount() != before - qMin(count, blocksPerPage))
        fail("deletion", count);
    bench::evictCaches();
    f.undoRemove = bench::seconds([&] { editor->undoStack()->undo(); }) / count;
    if (magazine->childAt(0)->childrenCount() != before)
        fail("undo of the deletion", count);
    // Handles what the last undo left queued within this round, before the next one replaces the
    // project.
    QCoreApplication::processEvents();
    return f;
}

// The best of three rounds.
Figures measure(CEditor *editor, int count)
{
    Figures best;
    for (int run = 0; run < 3; ++run) {
        const Figures f = round(editor, count);
        // Each phase keeps its own minimum, so the figures may come from different rounds.
        best.select = std::min(best.select, f.select);
        best.copy = std::min(best.copy, f.copy);
        best.paste = std::min(best.paste, f.paste);
        best.undoPaste = std::min(best.undoPaste, f.undoPaste);
        best.redoPaste = std::min(best.redoPaste, f.redoPaste);
        best.remove = std::min(best.remove, f.remove);
        best.undoRemove = std::min(best.undoRemove, f.undoRemove);
    }
    const QString size = QStringLiteral("%1 widgets").arg(count);
    const QString unit = QStringLiteral("us/widget");
    bench::report(size + QStringLiteral(": select"), best.select * 1e6, unit);
    bench::report(size + QStringLiteral(": copy"), best.copy * 1e6, unit);
    bench::report(size + QStringLiteral(": paste"), best.paste * 1e6, unit);
    bench::report(size + QStringLiteral(": undo paste"), best.undoPaste * 1e6, unit);
    bench::report(size + QStringLiteral(": redo paste"), best.redoPaste * 1e6, unit);
    bench::report(size + QStringLiteral(": delete"), best.remove * 1e6, unit);
    bench::report(size + QStringLiteral(": undo delete"), best.undoRemove * 1e6, unit);
    return best;
}

} // namespace

QUILLON_BENCH(clipboard)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // Holds the working folder set below and is deleted with its contents when the case returns.
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("clipboard bench: no temporary folder");
    CAppPaths::setCachePathOverride(folder.filePath(QStringLiteral("work")));
    QDir().mkpath(CAppPaths::cachePath());
    CContentController::prepare(qApp, CContentController::Editing);
    // No question and no re-placement: the clipboard's own work is measured.
    QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
    QSettings().setValue(QStringLiteral("alignment"), false);
    // A controller started by an earlier case is used as it is. Otherwise init() is tried, and 0
    // means that it started. Without one the case still runs.
    const bool controller = CContentController::instance()
        || CContentController::init(CContentController::Editing, qApp, nullptr) == 0;
    if (!controller)
        qWarning() << "clipboard: the core's controller did not start; the page view's part is left out";

    auto *editor = new CEditor;
    // An unmeasured round first, so that the small size does not pay for
    // cold code.
    round(editor, 1000);
    const Figures small = measure(editor, 1000);
    const Figures large = measure(editor, 10000);
    const QString sizes = QStringLiteral(" per widget, 10000 / 1000");
    // Ten times the widgets may cost at most half as much again for each. Work that grows with the
    // square of the selection would come out near 10.
    bench::ratio(QStringLiteral("copy") + sizes, large.copy / small.copy, 1.5);
    bench::ratio(QStringLiteral("paste") + sizes, large.paste / small.paste, 1.5);
    bench::ratio(QStringLiteral("undo paste") + sizes, large.undoPaste / small.undoPaste, 1.5);
    bench::ratio(QStringLiteral("redo paste") + sizes, large.redoPaste / small.redoPaste, 1.5);
    bench::ratio(QStringLiteral("delete") + sizes, large.remove / small.remove, 1.5);
    bench::ratio(QStringLiteral("undo delete") + sizes, large.undoRemove / small.undoRemove, 1.5);
    CProject::instance()->reset();
    delete editor;
}
