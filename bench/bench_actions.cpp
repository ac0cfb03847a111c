/*
 * Times four steps of the actions table (reload, filter, reading the cells, first sort) on a page
 * of 100 and on one of 10000 actions. Every round builds its project anew, loads a CScriptsModel
 * from the page, times the steps in a fixed order and checks the outcome of each outside the timed
 * call. The figures are divided by the number of actions, so work that grows in step with the
 * table gives a ratio near 1. As a round replaces the open project, no page or block pointer may
 * be kept from one round to the next.
 */
#include "bench.h"

#include "actions/cscriptsfiltermodel.h"
#include "actions/cscriptsmodel.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"

#include <QVector>

namespace {

constexpr int actionsPerBlock = 10;

// Seconds per action. round() fills the fields by position, so their order must match its return
// statement.
struct Figures
{
    double reload;
    double filter;
    double display;
    double sort;
};

// One page of blocks, text and video in turn, each the source of ten
// actions on the blocks that follow it, with events and actions the
// catalogue offers them.
CPage *buildPage(int blocks)
{
    const QVector<CBlock *> items = bench::buildActionsPage(blocks);
    auto *page = static_cast<CPage *>(CProject::instance()->magazine()->childAt(0));
    // Index 0 holds what a text block offers, index 1 what a video block offers. With a single
    // block the first one stands in for the second.
    const QStringList events[2] = {CScriptOffers::getEventDataList(items.at(0)),
                                   CScriptOffers::getEventDataList(items.value(1, items.at(0)))};
    const QStringList actions[2] = {CScriptOffers::getActionDataList(items.at(0)),
                                    CScriptOffers::getActionDataList(items.value(1, items.at(0)))};
    for (int i = 0; i < blocks; ++i) {
        QList<CScriptEntry> entries;
        for (int j = 0; j < actionsPerBlock; ++j) {
            // Wraps at the end of the page: with 10 blocks, block 3 reaches 13 % 10 = 3 at j = 9,
            // so its last action targets itself.
            const CBlock *target = items.at((i + j + 1) % blocks);
            // Text and video alternate, so the parity of the wrapped index tells the target's
            // kind. The list must hold more than five entries, as the index below is taken modulo
            // its size less five: with 8 entries, j = 4 gives 5 + 4 % 3 = 6.
            const QStringList &offered = actions[((i + j + 1) % blocks) % 2];
            CScriptEntry entry;
            entry.setType(CScriptEntry::Connection);
            entry.setSource(CScriptsModel::baseToScriptObject(items.at(i)));
            entry.setTarget(CScriptsModel::baseToScriptObject(target));
            entry.setEvent(CScriptMethod::fromString(events[i % 2].at(j % events[i % 2].size())));
            // Past the set-property entries at the start of the list.
            entry.setAction(CScriptMethod::fromString(offered.at(5 + j % (offered.size() - 5))));
            entry.setDelay(unsigned(j * 100));
            entries.append(entry);
        }
        items.at(i)->scriptAdaptor()->setEntries(entries);
    }
    return page;
}

// One round on a fresh project. A wrong count ends the whole program through qFatal, as a figure
// for a half-filled table would mean nothing.
Figures round(int blocks)
{
    CPage *page = buildPage(blocks);
    const int count = blocks * actionsPerBlock;
    CScriptsModel model(nullptr);
    model.setMagazine(CProject::instance()->magazine());
    model.setBase(page);
    if (model.rowCount() != count)
        qFatal("the table shows %d of %d actions", model.rowCount(), count);

    bench::evictCaches();
    const double reload = bench::seconds([&] { model.reset(); });

    bench::evictCaches();
    int shown = 0;
    const double filter = bench::seconds([&] {
        // The filter is built and its rows counted inside the timed call, so work it puts off
        // until first asked is part of the figure.
        CScriptsFilterModel filtered;
        filtered.setSourceModel(&model);
        shown = filtered.rowCount();
    });
    if (shown != count)
        qFatal("the filter shows %d of %d actions", shown, count);

    bench::evictCaches();
    int texts = 0;
    const double display = bench::seconds([&] {
        for (int r = 0; r < count; ++r) {
            for (int c = CScriptsModel::SourceColumn; c <= CScriptsModel::ActionColumn; ++c)
                texts += model.index(r, c).data().toString().isEmpty() ? 0 : 1;
        }
    });
    // Four columns a row: 100 actions must give 400 texts.
    if (texts != count * 4)
        qFatal("%d of %d cells are empty", count * 4 - texts, count * 4);

    CScriptsFilterModel sorted;
    sorted.enableFilter(false);
    sorted.setSourceModel(&model);
    // Asks for the rows before the clock starts, so that setting up the proxy is not charged to
    // the sort.
    sorted.rowCount();
    bench::evictCaches();
    const double sort = bench::seconds([&] { sorted.sort(0); });
    // Each source has ten actions, so a sort that groups by source leaves one source in the first
    // two rows. The proxy's rows are mapped back to the model's to reach the entries.
    const CScriptEntry *first = model.entryAt(sorted.mapToSource(sorted.index(0, 0)).row());
    const CScriptEntry *second = model.entryAt(sorted.mapToSource(sorted.index(1, 0)).row());
    if (!first || !second || first->source() != second->source())
        qFatal("the sort split the rows of one source");
    return {reload / count, filter / count, display / count, sort / count};
}

// The best of three rounds.
Figures measure(int blocks)
{
    Figures figures = round(blocks);
    for (int i = 0; i < 2; ++i) {
        const Figures again = round(blocks);
        // Each field keeps its own minimum, so the four figures may come from different rounds.
        figures.reload = qMin(figures.reload, again.reload);
        figures.filter = qMin(figures.filter, again.filter);
        figures.display = qMin(figures.display, again.display);
        figures.sort = qMin(figures.sort, again.sort);
    }
    const QString size = QStringLiteral("%1 actions").arg(blocks * actionsPerBlock);
    bench::report(size + QStringLiteral(": reload"), figures.reload * 1e6, QStringLiteral("us/action"));
    bench::report(size + QStringLiteral(": filter"), figures.filter * 1e6, QStringLiteral("us/action"));
    bench::report(size + QStringLiteral(": columns 1-4"), figures.display * 1e6, QStringLiteral("us/action"));
    bench::report(size + QStringLiteral(": first sort"), figures.sort * 1e6, QStringLiteral("us/action"));
    return figures;
}

} // namespace

QUILLON_BENCH(actions)
{
    // The pattern holds for the whole process, so it also applies to cases that run after this
    // one.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // An unmeasured round, its figures dropped, so that the small size does not pay for cold code.
    round(10);
    const Figures small = measure(10);
    const Figures large = measure(1000);
    bench::ratio(QStringLiteral("reload cost per action, 10000 / 100"), large.reload / small.reload, 1.5);
    bench::ratio(QStringLiteral("filter cost per action, 10000 / 100"), large.filter / small.filter, 1.5);
    bench::ratio(QStringLiteral("columns 1-4 cost per action, 10000 / 100"), large.display / small.display, 1.5);
    // A comparison sort costs n log n, so its cost per action grows with log n: from 100 to 10000
    // that is a factor of 2, hence a wider limit than the 1.5 of the linear steps.
    bench::ratio(QStringLiteral("first sort cost per action, 10000 / 100"), large.sort / small.sort, 2.5);
    CProject::instance()->reset();
}
