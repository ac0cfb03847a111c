#include "bench.h"

#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"

// Emptying a project (a new project, or the start of a load): the cost per
// page must not grow with the number of pages.
namespace {

void build(int pages)
{
    CProject::instance()->reset();
    CMagazine *m = CProject::instance()->magazine();
    for (int i = 0; i < pages; ++i) {
        // At a known row: the page constructor counts the pages first.
        auto *page = new CPage(nullptr);
        m->insertChild(i, page);
        // Every tenth page holds a child page, and the pages also have a
        // widget each, so that the sweep meets nested containers too.
        if (i % 10 == 0)
            new CPage(page);
        new CBlock(page, CBlock::Text);
    }
}

double perPage(int pages)
{
    const double time = bench::best(3, [pages] { build(pages); }, [] { CProject::instance()->reset(); });
    if (CProject::instance()->magazine()->childrenCount() != 0)
        bench::fail(QStringLiteral("%1 pages: the project is not empty after a reset").arg(pages));
    const int total = pages + pages / 10;
    bench::report(QStringLiteral("%1 pages: reset").arg(total), time * 1e3, QStringLiteral("ms"));
    return time / total;
}

} // namespace

QUILLON_BENCH(reset)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int small = bench::size(10000, 1000);
    const int large = bench::size(100000, 5000);
    const double a = perPage(small);
    const double b = perPage(large);
    bench::ratio(QStringLiteral("reset cost per page, %1 / %2").arg(large).arg(small), b / a, 1.5);
}
