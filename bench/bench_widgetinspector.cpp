#include "bench.h"
#include "benchinspectors.h"

#include "model/cgenericmapmodel.h"
#include "inspectors/cinspector.h"

#include <QApplication>

#include <memory>

namespace {

using bench::BenchEditor;

// Two galleries with a few images each, current in turn.
struct Galleries
{
    CBlock *first = nullptr;
    CBlock *second = nullptr;
};

// The first two galleries of a magazine; bench::buildProject puts one on
// every page.
Galleries galleriesOf(CMagazine *magazine)
{
    Galleries found;
    for (int p = 0; p < magazine->childrenCount() && !found.second; ++p) {
        const CBase *page = magazine->childAt(p);
        for (int b = 0; b < page->childrenCount(); ++b) {
            auto *block = qobject_cast<CBlock *>(page->childAt(b));
            if (!block || block->delegateType() != CBlock::Gallery)
                continue;
            (found.first ? found.second : found.first) = block;
            break;
        }
    }
    for (CBlock *gallery : {found.first, found.second}) {
        for (int i = 0; i < 8; ++i)
            gallery->mapModel()->insertItem(i, {0.5, 0.5, QStringLiteral("image %1").arg(i), QString()});
    }
    return found;
}

// The Widget and the all-in-one windows over one main window, following
// changes of the current object between two galleries.
class Session
{
public:
    explicit Session(CMagazine *magazine)
    {
        editor.shown = magazine;
        galleries = galleriesOf(magazine);
        editor.current = galleries.first;
        for (IInspector::Type type : {IInspector::Widget, IInspector::AllInOne}) {
            windows.emplace_back(new CInspector(&editor, type, nullptr));
            windows.back()->show();
        }
    }

    // Seconds of thread time for changes, alternately to each gallery.
    double change(int changes)
    {
        return bench::threadSeconds([&] {
            for (int i = 0; i < changes; ++i) {
                editor.current = i % 2 ? galleries.first : galleries.second;
                editor.processor.whenCurrentBaseChanged();
                for (const auto &window : windows)
                    window->whenCurrentBaseChanged();
            }
        });
    }

    BenchEditor editor;
    Galleries galleries;
    std::vector<std::unique_ptr<CInspector>> windows;
};

} // namespace

// The widget inspector's work when the current object changes: the page
// switch and both binding passes, which bind the current widget alone and
// must not grow with the project.
QUILLON_BENCH(widgetinspector)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    bench::buildProject(10000);
    CMagazine smallMagazine;
    for (int i = 0; i < 100; ++i) {
        if (i % 20 == 0)
            new CPage(&smallMagazine);
        new CBlock(static_cast<CPage *>(smallMagazine.childAt(i / 20)), CBlock::DelegateType(i % 16));
    }
    Session large(CProject::instance()->magazine());
    Session small(&smallMagazine);
    QCoreApplication::processEvents();

    // Side by side: each round measures both, so a slow moment of the
    // machine falls on both; the best round counts.
    const int changes = 200;
    double smallBest = 1e9;
    double largeBest = 1e9;
    for (int round = 0; round < 7; ++round) {
        smallBest = qMin(smallBest, small.change(changes));
        largeBest = qMin(largeBest, large.change(changes));
        QCoreApplication::processEvents();
    }
    bench::report(QStringLiteral("gallery to gallery, 2 windows, 100 widgets"), smallBest / changes * 1e6,
                  QStringLiteral("us/change"));
    bench::report(QStringLiteral("gallery to gallery, 2 windows, 10000 widgets"), largeBest / changes * 1e6,
                  QStringLiteral("us/change"));
    bench::ratio(QStringLiteral("current gallery change, 10000 / 100 widgets"), largeBest / smallBest, 1.5);
    large.windows.clear();
    CProject::instance()->reset();
}
