#include "bench.h"
#include "benchinspectors.h"

#include "controls/ceditorbinder.h"
#include "inspectors/cinspector.h"

#include <QDoubleSpinBox>

#include <memory>
#include <utility>
#include <vector>

namespace {

using bench::threadSeconds;

using BenchEditor = bench::SelectingEditor;
using bench::editCost;

using Windows = std::vector<std::unique_ptr<CInspector>>;

// The current object becomes next, in the order the main window tells it:
// base, then pages container and page when they changed.
void step(BenchEditor &editor, const Windows &windows, CBase *next)
{
    CPage *page = editor.currentPage();
    editor.current = next;
    editor.processor.whenCurrentBaseChanged();
    for (const auto &window : windows)
        window->whenCurrentBaseChanged();
    if (editor.currentPage() == page)
        return;
    editor.processor.whenCurrentPagesContainerChanged();
    for (const auto &window : windows)
        window->whenCurrentPagesContainerChanged();
    editor.processor.whenCurrentPageChanged();
    for (const auto &window : windows)
        window->whenCurrentPageChanged();
}

// Seconds per step of making each of objects current in turn, steps steps
// in all.
double stepCost(BenchEditor &editor, const Windows &windows, const QVector<CBase *> &objects, int steps)
{
    bench::evictCaches();
    return threadSeconds([&] {
               for (int i = 0; i < steps; ++i)
                   step(editor, windows, objects.at(i % objects.size()));
           })
           / steps;
}

} // namespace

QUILLON_BENCH(geometry)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    bench::buildProject(1000);
    CMagazine *magazine = CProject::instance()->magazine();
    const int pages = magazine->childrenCount();
    // Every step goes to another page, in both runs: widget i of page i for
    // ten, all widgets page by page in turn for the thousand.
    QVector<CBase *> ten;
    for (int i = 0; i < 10; ++i)
        ten.append(static_cast<CPage *>(magazine->childAt(i))->blockAt(i));
    QVector<CBase *> thousand;
    QStringList paths;
    for (int block = 0; block < 20; ++block) {
        for (int page = 0; page < pages; ++page) {
            thousand.append(static_cast<CPage *>(magazine->childAt(page))->blockAt(block));
            paths.append(QStringLiteral("%1 %2").arg(page).arg(block));
        }
    }

    BenchEditor editor;
    editor.current = ten.first();
    CEditorBinder::editor = &editor;
    {
        Windows windows;
        for (int type = 0; type <= IInspector::AllInOne; ++type)
            windows.emplace_back(new CInspector(&editor, IInspector::Type(type), nullptr));

        // What the editor holds for the current object: every binder, and
        // the objects of the windows. Counted on the same object once every
        // kind has been current (a window makes a kind's page the first time
        // it shows one), they stay the same however many steps follow;
        // widgets of different kinds bind different properties, so a count
        // on another object says nothing.
        const auto held = [&editor, &windows] {
            int binders = 0;
            for (int type = CBindingProcessor::BindingPermanent; type <= CBindingProcessor::BindingCurrentPage; ++type)
                binders += editor.processor.binders(CBindingProcessor::BindingType(type)).size();
            int objects = 0;
            for (const auto &window : windows)
                objects += window->findChildren<QObject *>().size();
            return std::make_pair(binders, objects);
        };
        // One walk across all thousand, the ten in turn as many times.
        for (int i = 0; i < 10; ++i)
            step(editor, windows, thousand.at(i));
        bench::evictCaches();
        const double stepThousand = threadSeconds([&] {
            for (int i = 10; i < thousand.size(); ++i)
                step(editor, windows, thousand.at(i));
        }) / (thousand.size() - 10);
        step(editor, windows, thousand.at(9));
        const auto afterThousand = held();
        const double stepTen = stepCost(editor, windows, ten, thousand.size() - 10);
        step(editor, windows, thousand.at(9));
        const auto afterTwoThousand = held();
        bench::report(QStringLiteral("current widget step, 10 widgets"), stepTen * 1e3, QStringLiteral("ms"));
        bench::report(QStringLiteral("current widget step, 1000 widgets"), stepThousand * 1e3, QStringLiteral("ms"));
        bench::ratio(QStringLiteral("step cost, 1000 / 10 widgets"), stepThousand / stepTen, 1.5);
        bench::ratio(QStringLiteral("binders on one widget, step 2000 / step 1000"),
                     afterThousand.first ? double(afterTwoThousand.first) / afterThousand.first : 1e9, 1.0);
        bench::ratio(QStringLiteral("window objects on one widget, step 2000 / step 1000"),
                     afterThousand.second ? double(afterTwoThousand.second) / afterThousand.second : 1e9, 1.0);

        step(editor, windows, thousand.first());
        auto *x = windows.at(IInspector::Geometry)->findChild<QDoubleSpinBox *>(QStringLiteral("blockX"));
        const double editTen = editCost(editor, x, paths, 10);
        const double editThousand = editCost(editor, x, paths, 1000);
        const bool reached = CProject::instance()->baseByPath(paths.last())->getProperty(3).toDouble() > 0;
        bench::report(QStringLiteral("per-cent edit, 10 widgets selected"), editTen * 1e6, QStringLiteral("us/widget"));
        bench::report(QStringLiteral("per-cent edit, 1000 widgets selected"), editThousand * 1e6,
                      QStringLiteral("us/widget"));
        bench::ratio(QStringLiteral("per-cent edit per widget, 1000 / 10 widgets"),
                     reached ? editThousand / editTen : 1e9, 1.5);
        editor.stack.clear();
    }
    CEditorBinder::editor = nullptr;
    CProject::instance()->reset();
}
