#include "bench.h"

#include "cblock.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "cxmldata.h"

namespace {


struct Figures
{
    double save;
    double load;
};

Figures measure(int blocks)
{
    bench::buildProject(blocks);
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
