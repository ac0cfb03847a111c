/*
 * Times two steps in the actions window, making a row current and changing an argument, with 100
 * and with 10000 actions on the page. A round builds the page, opens a CScriptsEditor on it and
 * sends the window's commands to a local undo stack. That stack is also the check: selecting must
 * leave it empty, and editing must add one command per change. The edits follow the selection and
 * use the argument panel it leaves behind, so the two phases cannot be swapped.
 */
#include "bench.h"

#include "actions/cscriptseditor.h"
#include "actions/cscriptsfiltermodel.h"
#include "actions/cscriptsmodel.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"
#include "controls/ctableview.h"
#include "model/ceditorcontentmodel.h"
#include "model/cundocommand.h"

#include <QDoubleSpinBox>
#include <QUndoStack>

#include <memory>
#include <utility>

namespace {

constexpr int actionsPerBlock = 10;
// Rows selected and arguments edited per round.
constexpr int samples = 40;

// Seconds per step, not per action: the ratio then tells how much one step slows down as the table
// grows.
struct Figures
{
    double select;
    double edit;
};

// One page of blocks, each the source of ten opacity actions on the blocks
// that follow it, every argument holding a value.
CPage *buildPage(int blocks)
{
    const QVector<CBlock *> items = bench::buildActionsPage(blocks);
    auto *page = static_cast<CPage *>(CProject::instance()->magazine()->childAt(0));
    CScriptMethod clicked, opacity;
    // Looks the methods up by name in what the block offers. Both stay null when nothing matches,
    // which is checked before any entry is built.
    for (const QString &text : CScriptOffers::getEventDataList(items.at(0))) {
        if (CScriptMethod::fromString(text).name() == QLatin1String("eventItemClicked"))
            clicked = CScriptMethod::fromString(text);
    }
    for (const QString &text : CScriptOffers::getActionDataList(items.at(0))) {
        if (CScriptMethod::fromString(text).name() == QLatin1String("actionSetOpacity"))
            opacity = CScriptMethod::fromString(text);
    }
    if (clicked.isNull() || opacity.isNull())
        qFatal("the catalogue offers no click or opacity for a text block");
    for (int i = 0; i < blocks; ++i) {
        QList<CScriptEntry> entries;
        for (int j = 0; j < actionsPerBlock; ++j) {
            CScriptEntry entry;
            entry.setType(CScriptEntry::Connection);
            entry.setSource(CScriptsModel::baseToScriptObject(items.at(i)));
            entry.setTarget(CScriptsModel::baseToScriptObject(items.at((i + j + 1) % blocks)));
            entry.setEvent(clicked);
            entry.setAction(opacity);
            // A constant argument, so that the panel has a value to show and edit.
            entry.setArguments({CScriptArgument::createConstArg(0.5)});
            entry.setDelay(unsigned(j * 100));
            entries.append(entry);
        }
        items.at(i)->scriptAdaptor()->setEntries(entries);
    }
    return page;
}

Figures round(int blocks)
{
    CPage *page = buildPage(blocks);
    const int count = blocks * actionsPerBlock;
    // Made after the page, as buildPage() replaces the project this model is built on. It must
    // outlive the window, which gets a bare pointer to it.
    auto content = std::make_unique<CEditorContentModel>(CProject::instance());
    content->reset();
    QUndoStack stack;
    auto window = std::make_unique<CScriptsEditor>(content.get());
    // push() takes ownership of the command and runs its redo() at once, so the time of an edit
    // includes applying it.
    QObject::connect(window.get(), &CScriptsEditor::execCommand, &stack, [&stack](CUndoCommand *command) {
        stack.push(command);
    });
    window->setBase(page);
    window->resize(640, 490);
    window->show();
    auto *table = window->findChild<CTableView *>(QStringLiteral("scriptTable"));
    auto *filter = window->findChild<CScriptsFilterModel *>();
    if (filter->rowCount() != count)
        qFatal("the window shows %d of %d actions", filter->rowCount(), count);

    // Rows spread over the whole table.
    QVector<int> rows;
    // 7919 is prime and divides neither table size, so the 40 rows are all different: 0, 19, 38,
    // 57... of 100 and 0, 7919, 5838, 3757... of 10000.
    for (int i = 0; i < samples; ++i)
        rows.append(int((qint64(i) * 7919) % count));

    bench::evictCaches();
    const double select = bench::seconds([&] {
        for (int row : qAsConst(rows))
            table->setCurrentIndex(filter->index(row, CScriptsModel::SourceColumn));
    });
    // Filling the panel for a new row must not be taken for an edit by the user.
    if (stack.count() != 0)
        qFatal("showing rows wrote %d times", stack.count());

    auto *percent = window->findChild<QWidget *>(QStringLiteral("dataArgument1"))->findChild<QDoubleSpinBox *>();
    if (!percent)
        qFatal("the panel has no editor for the opacity");
    bench::evictCaches();
    const double edit = bench::seconds([&] {
        // 25 and 50 alternate because a spin box signals only a value that differs from its last
        // one. The 40 changes must give 40 undo steps, so commands merged into one another would
        // stop the run here.
        for (int i = 0; i < samples; ++i)
            percent->setValue(i % 2 ? 50.0 : 25.0);
    });
    if (stack.count() != samples)
        qFatal("%d edits made %d undo steps", samples, stack.count());
    // The window goes first, while the content model and the commands it sent still exist.
    window.reset();
    stack.clear();
    return {select / samples, edit / samples};
}

// The best of three rounds of each size, the sizes in turn (the one first
// in a pair second in the next), so that both meet the same load of the
// machine.
std::pair<Figures, Figures> measure(int smallBlocks, int largeBlocks)
{
    // Starting values far above any real time, so that the first round replaces them.
    Figures best[2] = {{1e9, 1e9}, {1e9, 1e9}};
    for (int pair = 0; pair < 3; ++pair) {
        for (int step = 0; step < 2; ++step) {
            // Small then large in pairs 0 and 2, large then small in pair 1.
            const int which = pair % 2 ? 1 - step : step;
            const Figures figures = round(which ? largeBlocks : smallBlocks);
            best[which].select = qMin(best[which].select, figures.select);
            best[which].edit = qMin(best[which].edit, figures.edit);
        }
    }
    for (int which = 0; which < 2; ++which) {
        const QString size = QStringLiteral("%1 actions").arg((which ? largeBlocks : smallBlocks) * actionsPerBlock);
        bench::report(size + QStringLiteral(": select a row"), best[which].select * 1e6, QStringLiteral("us"));
        bench::report(size + QStringLiteral(": edit an argument"), best[which].edit * 1e6, QStringLiteral("us"));
    }
    // The small size first, as the caller unpacks the pair in that order.
    return {best[0], best[1]};
}

} // namespace

QUILLON_BENCH(actionswindow)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    round(10);
    // 10 and 1000 blocks of ten actions each, so 100 and 10000 rows.
    const auto [small, large] = measure(10, 1000);
    // The table grows a hundredfold while a step may take at most half as long again, so a step
    // that walks all rows is likely to go over.
    bench::ratio(QStringLiteral("selecting a row, 10000 / 100"), large.select / small.select, 1.5);
    bench::ratio(QStringLiteral("editing an argument, 10000 / 100"), large.edit / small.edit, 1.5);
    CProject::instance()->reset();
}
