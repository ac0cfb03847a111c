#include "bench.h"

#include "cblock.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "cxmldata.h"

namespace {

// A project of blocks on pages of 20 blocks each, with a few values set so
// the model file is not all defaults.
void build(int blocks)
{
    CProject::instance()->reset();
    CMagazine *m = CProject::instance()->magazine();
    CPage *page = nullptr;
    for (int i = 0; i < blocks; ++i) {
        if (i % 20 == 0) {
            page = new CPage(m);
            page->setTitle(QStringLiteral("Page %1").arg(i / 20 + 1));
        }
        auto *block = new CBlock(page, CBlock::DelegateType(i % 16));
        block->setTitle(QStringLiteral("Block %1").arg(i));
        block->setGeometry((i % 5) * 0.2, (i % 4) * 0.25, 0.2, 0.25);
    }
}

struct Figures
{
    double save;
    double load;
};

Figures measure(int blocks)
{
    build(blocks);
    QByteArray xml;
    const double save = bench::seconds([&] { xml = CProject::instance()->generateXmlContent(); });
    CProject::instance()->reset();
    const double load = bench::seconds([&] { CXmlData::readProject(xml, CProject::instance()->magazine()); });
    bench::report(QStringLiteral("%1 blocks: model size").arg(blocks), xml.size() / 1e6, QStringLiteral("MB"));
    bench::report(QStringLiteral("%1 blocks: save").arg(blocks), save * 1e3, QStringLiteral("ms"));
    bench::report(QStringLiteral("%1 blocks: load").arg(blocks), load * 1e3, QStringLiteral("ms"));
    return {save / blocks, load / blocks};
}

} // namespace

QUILLON_BENCH(model)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const Figures small = measure(1000);
    measure(10000);
    const Figures large = measure(100000);
    bench::ratio(QStringLiteral("save cost per block, 100000 / 1000"), large.save / small.save, 1.5);
    bench::ratio(QStringLiteral("load cost per block, 100000 / 1000"), large.load / small.load, 1.5);
    CProject::instance()->reset();
}
