#include "bench.h"

#include "model/cmagazine.h"
#include "io/cproject.h"
#include "io/cxmldata.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>


// Saving and loading the model file, each beside a floor measured on the
// same file in the same run: a bare pass of QXmlStreamReader over it for
// loading, and a copy of it from a reader to a writer for saving.
namespace {

// Each beside its floor at the same size, taken in the same moments: a
// block's cost at one size set against its cost at another then holds
// apart from how busy the machine was at either (the floors grow with
// the file alone).
struct Figures
{
    double save;
    double load;
};

// Every token of the file, read and dropped.
qint64 readAll(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    return reader.hasError() ? -1 : tokens;
}

// The file as a writer gives it back, token by token, formatted as the
// model writer formats.
QByteArray copy(const QByteArray &xml)
{
    QByteArray result;
    result.reserve(xml.size());
    QXmlStreamReader reader(xml);
    QXmlStreamWriter writer(&result);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isWhitespace())
            continue;
        writer.writeCurrentToken(reader);
    }
    return result;
}

// The medians of runs calls of work and of floor, taken in turn, each
// from cold caches, and the median of their ratios: a busy spell of the
// machine slows a figure and its floor alike.
struct Pair
{
    double work;
    double floor;
    double ratio;
};
Pair inTurn(int runs, const std::function<void()> &prepare, const std::function<void()> &work,
            const std::function<void()> &floor)
{
    QVector<double> works;
    QVector<double> floors;
    for (int i = 0; i < runs; ++i) {
        works.append(bench::best(1, prepare, work));
        floors.append(bench::best(1, [] {}, floor));
    }
    return {bench::median(works), bench::median(floors), bench::medianRatio(works, floors)};
}

Figures measure(int blocks)
{
    // Small sizes are quick to run, and noisier: they run more often.
    const int runs = blocks <= 1000 ? 25 : blocks <= 10000 ? 15 : 7;
    bench::buildProject(blocks);
    CProject *project = CProject::instance();
    QByteArray xml = project->generateXmlContent();
    QByteArray copied;
    const Pair saving = inTurn(
        runs, [&] { xml.clear(); }, [&] { xml = project->generateXmlContent(); },
        [&] {
            copied.clear();
            copied = copy(xml);
        });
    const double save = saving.work;
    const double copyFloor = saving.floor;
    if (copied != xml)
        bench::fail(QStringLiteral("%1 blocks: the model file does not come through a reader and a writer unchanged")
                        .arg(blocks));

    qint64 tokens = 0;
    bool loaded = false;
    const Pair loading = inTurn(
        runs, [&] { project->reset(); }, [&] { loaded = CXmlData::readProject(xml, project->magazine()); },
        [&] { tokens = readAll(xml); });
    const double load = loading.work;
    const double readFloor = loading.floor;
    if (tokens < 0)
        bench::fail(QStringLiteral("%1 blocks: the model file is not well-formed").arg(blocks));
    if (!loaded || project->generateXmlContent() != xml)
        bench::fail(QStringLiteral("%1 blocks: the loaded project does not save as it was").arg(blocks));

    const QString prefix = QStringLiteral("%1 blocks: ").arg(blocks);
    bench::report(prefix + QStringLiteral("model size"), xml.size() / 1e6, QStringLiteral("MB"));
    bench::report(prefix + QStringLiteral("save"), save * 1e3, QStringLiteral("ms"));
    bench::report(prefix + QStringLiteral("reader-to-writer copy"), copyFloor * 1e3, QStringLiteral("ms"));
    bench::report(prefix + QStringLiteral("load"), load * 1e3, QStringLiteral("ms"));
    bench::report(prefix + QStringLiteral("bare read"), readFloor * 1e3, QStringLiteral("ms"));
    bench::ratio(prefix + QStringLiteral("save / copy"), saving.ratio, 2.0);
    // A large model is read as fast as the text is parsed: the objects are
    // made while the tokenizer runs ahead on another thread.
    bench::ratio(prefix + QStringLiteral("load / bare read"), loading.ratio, blocks >= 100000 ? 1.5 : 2.0);
    return {saving.ratio, loading.ratio};
}

} // namespace

QUILLON_BENCH(model)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int large = bench::size(100000, 2000);
    const Figures small = measure(1000);
    if (!bench::quick())
        measure(10000);
    const Figures big = measure(large);
    const QString sizes = QStringLiteral("%1 / 1000").arg(large);
    bench::ratio(QStringLiteral("save cost per block, by the copy's, ") + sizes, big.save / small.save, 1.5);
    bench::ratio(QStringLiteral("load cost per block, by the bare read's, ") + sizes, big.load / small.load, 1.5);
    CProject::instance()->reset();
}
