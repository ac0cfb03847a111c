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
    QVector<double> small = QVector<double>(kinds, 1e9);
    QVector<double> large = QVector<double>(kinds, 1e9);
};

// Seconds to build each kind's window, in kind order, over the open project
// of 10,000 widgets and over a magazine of 10 beside it, with a widget
// current: the best of nine rounds. The two are built one after the other
// for each kind, so that a slow moment of the machine falls on both.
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
                QVector<double> &best = editor == &small ? costs.small : costs.large;
                best[type] = qMin(best[type], cost);
            }
        }
        QCoreApplication::processEvents();
    }
    return costs;
}

// Seconds per window of one change of the current object, with the first
// count kinds' windows open.
double changeCost(int count)
{
    bench::buildProject(10000);
    BenchEditor editor;
    CPage *page = static_cast<CPage *>(editor.magazine()->childAt(0));
    CBase *objects[] = {page, page->blockAt(0), page->blockAt(1)};
    editor.current = objects[0];
    std::vector<std::unique_ptr<CInspector>> windows;
    for (int type = kinds - count; type < kinds; ++type) {
        windows.emplace_back(new CInspector(&editor, IInspector::Type(type), nullptr));
        windows.back()->show();
    }
    QCoreApplication::processEvents();
    const int changes = 300;
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        bench::evictCaches();
        const double cost = bench::seconds([&] {
            for (int i = 0; i < changes; ++i) {
                editor.current = objects[i % 3];
                editor.processor.whenCurrentBaseChanged();
                for (const auto &window : windows)
                    window->whenCurrentBaseChanged();
            }
        });
        best = qMin(best, cost);
        QCoreApplication::processEvents();
    }
    return best / changes / count;
}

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
    const QVector<double> &small = costs.small;
    const QVector<double> &large = costs.large;
    double worst = 0;
    for (int type = 0; type < kinds; ++type) {
        bench::report(QStringLiteral("window %1, 10000 widgets").arg(type), large.at(type) * 1e3, QStringLiteral("ms"));
        worst = qMax(worst, large.at(type) / small.at(type));
    }
    bench::ratio(QStringLiteral("twelfth window / first, 10000 widgets"), large.last() / large.first(), 1.5);
    bench::ratio(QStringLiteral("window cost, 10000 / 10 widgets (worst)"), worst, 1.2);

    const double one = changeCost(1);
    const double twelve = changeCost(kinds);
    bench::report(QStringLiteral("current object change, 1 window"), one * 1e6, QStringLiteral("us/window"));
    bench::report(QStringLiteral("current object change, 12 windows"), twelve * 1e6, QStringLiteral("us/window"));
    bench::ratio(QStringLiteral("change cost per window, 12 / 1 windows"), twelve / one, 1.5);
    CProject::instance()->reset();
}
