/*
 * Measures two costs of playing a presentation: raising a click event whose script entries have to
 * be found and run, and drawing frames while one page turns into another. Each is taken on a small
 * and on a large project, and the ratio of the two shows whether the cost grows with size. The
 * dispatch part needs no window, but the script index must be rebuilt after the entries are set.
 * The page part then empties the project, builds its own pages and plays them in a real view on
 * the runtime's engine.
 */
#include "bench.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "runtime/cruntime.h"
#include "model/cscriptadaptor.h"
#include "runtime/cscriptruntime.h"
#include "model/cstyle.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

// Fixes the totals in the report: 10 blocks hold 100 entries, 1000 blocks hold 10000.
constexpr int entriesPerBlock = 10;

// Takes a copy, so the caller's order survives the sorting. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// One page of blocks, each the source of ten entries that move the blocks
// after it when it is clicked.
QVector<CBlock *> buildEntries(int blocks)
{
    const QVector<CBlock *> items = bench::buildActionsPage(blocks);
    for (int i = 0; i < blocks; ++i) {
        QList<CScriptEntry> entries;
        for (int j = 0; j < entriesPerBlock; ++j) {
            // The targets wrap round at the end. With 10 blocks, block 8 moves 9, then 0 to 7, and
            // at j = 9 itself, as 18 % 10 is 8; with 1000 blocks none reaches itself.
            const CBlock *target = items.at((i + j + 1) % blocks);
            CScriptEntry entry;
            entry.setType(CScriptEntry::Connection);
            CScriptObject source(CEnums::Block, CEnums::Self, items.at(i)->id());
            entry.setSource(source);
            entry.setEvent(CScriptMethod(CScriptObjectSpec(CEnums::Block, CEnums::Self), false, false,
                                         QStringLiteral("eventItemClicked"), QString()));
            entry.setTarget(CScriptObject(CEnums::Block, CEnums::Self, target->id()));
            entry.setAction(CScriptMethod(CScriptObjectSpec(CEnums::Block, CEnums::Self), true, false,
                                          QStringLiteral("actionSetX"), QString(), {QStringLiteral("double")}));
            // The ten entries set x to 0, 0.001 and so on up to 0.009.
            entry.setArguments({CScriptArgument::createConstArg(0.001 * j)});
            entries << entry;
        }
        items.at(i)->scriptAdaptor()->setEntries(entries);
    }
    return items;
}

// Seconds per firing of a click, the audience pressing the same ten
// buttons in turn: what a firing costs must not grow with the project.
double perFiring(int blocks)
{
    const QVector<CBlock *> items = buildEntries(blocks);
    CScriptRuntime *scripts = CContentController::instance()->runtime()->scripts();
    // The index is rebuilt from the entries just set, and the count proves it complete; a partly
    // filled index would make the firing look cheaper than it is.
    scripts->reindex();
    if (scripts->indexedCount() != blocks * entriesPerBlock)
        qFatal("play bench: entries were not indexed");
    const int firings = 2000;
    QVector<double> runs;
    for (int run = 0; run < 5; ++run) {
        // Done before each run and outside the timing, so that no run profits from what the one
        // before left in the caches.
        bench::evictCaches();
        runs << bench::seconds([&] {
            // Ten blocks are pressed 200 times each in both projects, so the work per click is
            // alike and only the number of other entries differs. The page therefore needs at
            // least ten blocks.
            for (int k = 0; k < firings; ++k)
                scripts->raise(items.at(k % 10), CEnums::Self, QStringLiteral("eventItemClicked"));
        }) / firings;
    }
    return median(runs);
}

// A page of count widgets in a grid.
CPage *makePage(int count)
{
    auto *page = new CPage(CProject::instance()->magazine());
    const int columns = 20;
    // Rounds up, so a last row that is partly filled still counts: 20 widgets make 1 row, 200 make
    // 10. A count of 0 gives 0 rows, but then the loop that divides by rows does not run.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto *block = new CBlock(page, CBlock::Text);
        block->setTitle(QStringLiteral("Widget %1").arg(i));
        // Places are fractions of the page, and a widget fills nine tenths of its cell. Of 200
        // widgets, number 25 is in column 5 of row 1, at x 0.25 and y 0.1.
        block->setGeometry(double(i % columns) / columns, double(i / columns) / rows, 0.9 / columns, 0.9 / rows);
    }
    return page;
}

// The median time between the frames the view draws while the page
// turner moves the page left and page entered.
double transitionFrame(QQuickView &view, CPage *page)
{
    CContentController *controller = CContentController::instance();
    QObject *turner = view.rootObject() ? view.rootObject()->findChild<QObject *>(QStringLiteral("pageTurner")) : nullptr;
    if (!turner)
        qFatal("play bench: no page turner");
    auto moving = [turner] { return turner->property("moving").toBool(); };
    QVector<double> frames;
    for (int run = 0; run < 3; ++run) {
        // Each run starts from the first page, reached without a transition, and has 100 ms to
        // come to rest.
        controller->setCurrentPageNumber(0, false);
        QEventLoop settle;
        QTimer::singleShot(100, &settle, &QEventLoop::quit);
        settle.exec();
        QElapsedTimer clock;
        qint64 last = -1;
        int drawn = 0;
        QEventLoop loop;
        const QMetaObject::Connection connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            // Only gaps between two frames drawn in motion count; last is -1 when there is no such
            // earlier frame. Moving frames at 10, 26 and 43 ms give 16 and 17 ms.
            if (last >= 0 && moving())
                frames << (now - last) / 1e9;
            last = moving() ? now : -1;
            if (++drawn >= 20 || (drawn > 2 && !moving() && last < 0 && controller->currentPage() == page
                                  && frames.size() > 0))
                loop.quit();
            // Asks for the next frame at once, since a view with nothing to change would stop
            // drawing and the signal would stop coming.
            view.update();
        });
        // Ends the wait after five seconds should the frames never meet the condition above.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        clock.start();
        controller->setCurrentPageNumber(page->indexAbs(), true);
        view.update();
        loop.exec();
        QObject::disconnect(connection);
    }
    return median(frames);
}

} // namespace

// Playing: one event's entries found and run, on a large project against a
// small one, and the frames of a page change.
QUILLON_BENCH(play)
{
    QTemporaryDir cache;
    CAppPaths::setCachePathOverride(cache.path());
    const bench::PlayerRuntime runtime;
    if (!runtime.controller)
        qFatal("play bench: the runtime does not start");
    CContentController *controller = runtime.controller;

    const double small = perFiring(10);
    const double large = perFiring(1000);
    bench::report(QStringLiteral("dispatch per firing, 100 entries on 10 widgets"), small * 1e6, QStringLiteral("us"));
    bench::report(QStringLiteral("dispatch per firing, 10000 entries on 1000 widgets"), large * 1e6, QStringLiteral("us"));
    bench::ratio(QStringLiteral("dispatch per firing 10000 / 100 entries"), large / small, 1.5);

    // Clears the blocks of the dispatch part, so that the empty page made next is number 0, where
    // transitionFrame starts.
    CProject::instance()->reset();
    CProject::instance()->magazine()->setWidth(1280);
    CProject::instance()->magazine()->setHeight(720);
    makePage(0);
    CPage *few = makePage(20);
    CPage *many = makePage(200);
    QQuickView view(controller->engine(), nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 720);
    view.setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    if (view.status() != QQuickView::Ready)
        qFatal("play bench: the surface does not load");
    view.show();
    QElapsedTimer exposing;
    exposing.start();
    // A window that is not exposed draws no frames, so events are handled in slices of up to 50 ms
    // until it is, for ten seconds at the longest.
    while (!view.isExposed() && exposing.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double fewFrame = transitionFrame(view, few);
    const double manyFrame = transitionFrame(view, many);
    bench::report(QStringLiteral("transition frame, 20 widgets"), fewFrame * 1e3, QStringLiteral("ms"));
    bench::report(QStringLiteral("transition frame, 200 widgets"), manyFrame * 1e3, QStringLiteral("ms"));
    bench::ratio(QStringLiteral("transition frame 200 / 20 widgets"), manyFrame / fewFrame, 2.0);
}
