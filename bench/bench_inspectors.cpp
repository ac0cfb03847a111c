#include "bench.h"
#include "benchinspectors.h"

#include "inspectors/cinspector.h"

#include <QApplication>
#include <QVector>

#include <memory>

namespace {

using bench::BenchEditor;
using bench::threadSeconds;

const int kinds = IInspector::AllInOne + 1;

struct BuildCosts
{
    // The best of the rounds over the large project, by kind.
    QVector<double> large = QVector<double>(kinds, 1e9);
    // Every round, by kind, in round order.
    QVector<QVector<double>> smallRounds = QVector<QVector<double>>(kinds);
    QVector<QVector<double>> largeRounds = QVector<QVector<double>>(kinds);
};

// Seconds to build each kind's window, in kind order, over the open project
// of 10,000 widgets and over a magazine of 10 beside it, with a widget
// current, in nine rounds. The two are built one after the other for each
// kind, so that a slow moment of the machine falls on both.
BuildCosts buildCosts()
{
    bench::buildProject(10000);
    CMagazine smallMagazine;
    auto *smallPage = new CPage(&smallMagazine);
    for (int i = 0; i < 10; ++i)
        new CBlock(smallPage, CBlock::DelegateType(i));
    BenchEditor large;
    large.shown = large.project()->magazine();
    large.current = static_cast<CPage *>(large.shown->childAt(0))->blockAt(0);
    BenchEditor small;
    small.shown = &smallMagazine;
    small.current = smallPage->blockAt(0);

    BuildCosts costs;
    for (int round = 0; round < 9; ++round) {
        std::vector<std::unique_ptr<CInspector>> windows;
        for (int type = 0; type < kinds; ++type) {
            for (BenchEditor *editor : {&small, &large}) {
                // As in the editor, the event loop runs between two windows.
                QCoreApplication::processEvents();
                const double cost = threadSeconds([&] {
                    windows.emplace_back(new CInspector(editor, IInspector::Type(type), nullptr));
                });
                if (editor == &large)
                    costs.large[type] = qMin(costs.large[type], cost);
                (editor == &small ? costs.smallRounds : costs.largeRounds)[type].append(cost);
            }
        }
        QCoreApplication::processEvents();
    }
    return costs;
}

// Windows of the first count kinds, over one main window of their own.
struct WindowSet
{
    BenchEditor editor;
    std::vector<std::unique_ptr<CInspector>> windows;

    WindowSet(int count, CBase *current)
    {
        editor.current = current;
        for (int type = kinds - count; type < kinds; ++type) {
            windows.emplace_back(new CInspector(&editor, IInspector::Type(type), nullptr));
            windows.back()->show();
        }
    }

    // Processor seconds per window of one change of the current object to
    // each of objects in turn, changes in all. As in the editor, the event
    // loop turns after each change, outside the time: the layouts and
    // paints a change asks for never pile up.
    double changeCost(CBase *const *objects, int count, int changes)
    {
        bench::evictCaches();
        double cost = 0;
        for (int i = 0; i < changes; ++i) {
            cost += threadSeconds([&] {
                editor.current = objects[i % count];
                editor.processor.whenCurrentBaseChanged();
                for (const auto &window : windows)
                    window->whenCurrentBaseChanged();
            });
            QCoreApplication::processEvents();
        }
        return cost / changes / windows.size();
    }
};

} // namespace

QUILLON_BENCH(inspectors)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // The first window of a run loads the icons and styles every later one
    // reuses; it is not what is measured.
    {
        BenchEditor editor;
        CInspector first(&editor, IInspector::AllInOne, nullptr);
    }
    const BuildCosts costs = buildCosts();
    const QVector<double> &large = costs.large;
    double worst = 0;
    for (int type = 0; type < kinds; ++type) {
        bench::report(QStringLiteral("window %1, 10000 widgets").arg(type), large.at(type) * 1e3, QStringLiteral("ms"));
        // On a shared machine one build can take twice another of the
        // same window, with the processor time of the thread alone: the
        // pair built in the same round meets the same moment, the best of
        // each side may not.
        worst = qMax(worst, bench::medianRatio(costs.largeRounds.at(type), costs.smallRounds.at(type)));
    }
    bench::ratio(QStringLiteral("twelfth window / first, 10000 widgets"), large.last() / large.first(), 1.5);
    bench::ratio(QStringLiteral("window cost, 10000 / 10 widgets (worst)"), worst, 1.2);

    // One window and twelve, both open all the time and measured in turn:
    // what a window costs must not grow with the windows beside it. Both
    // sets live through every round, so that the memory they fill is the
    // same for both figures.
    bench::buildProject(10000);
    CPage *page = static_cast<CPage *>(CProject::instance()->magazine()->childAt(0));
    CBase *const objects[] = {page, page->blockAt(0), page->blockAt(1)};
    WindowSet one(1, objects[0]);
    WindowSet twelve(kinds, objects[0]);
    QCoreApplication::processEvents();
    QVector<double> ones;
    QVector<double> twelves;
    for (int round = 0; round < 9; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2)
                twelves.append(twelve.changeCost(objects, 3, 60));
            else
                ones.append(one.changeCost(objects, 3, 60));
        }
    }
    bench::report(QStringLiteral("current object change, 1 window"), bench::median(ones) * 1e6,
                  QStringLiteral("us/window"));
    bench::report(QStringLiteral("current object change, 12 windows"), bench::median(twelves) * 1e6,
                  QStringLiteral("us/window"));
    bench::ratio(QStringLiteral("change cost per window, 12 / 1 windows"), bench::medianRatio(twelves, ones), 1.5);
    CProject::instance()->reset();
}
