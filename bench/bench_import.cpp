/*
 * Times the import stage by stage, then as a whole. The hashing, caching and PDF cases build a
 * tree by hand with addBlocks and run the hasher over it, then the cacher or converter where that
 * is what they measure; the re-import and GUI cases drive a whole CDataProcessor through import().
 * Each case works inside a Scratch, which redirects the process-wide cache path and clears the
 * shared CDataCollection, so two must not be alive at once. Timings come from best(), the fastest
 * of three runs, except for PDF documents, which use medians over rounds, and the GUI case, which
 * watches waits.
 */
#include "bench.h"

#include "capppaths.h"
#include "import/cdataanalizer.h"
#include "import/cdatablocktreeitem.h"
#include "import/cdatacacher.h"
#include "import/cdatacollection.h"
#include "import/cdataconverter.h"
#include "import/cdatahasher.h"
#include "import/cdataprocessor.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// The import's heavy paths beside the programs that do the same work alone:
// hashing beside md5sum, caching beside cp, a PDF document beside mutool
// draw; how analysis and the import index grow; a re-import beside the first
// import; and how long the GUI thread waits while an import runs.
namespace {

using Item = CDataBlockTreeItem;

// One stream for the whole run, made at first use. It buffers, so messages end with Qt::endl to
// reach stdout in step with other output.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Asks the system to write out its dirty pages, so that the write-back of one step does not slow
// the next one being timed. Does nothing outside Unix.
void settle()
{
#ifdef Q_OS_UNIX
    ::sync();
#endif
}

// Returns the seconds of the fastest of the runs, as the one least disturbed by other load.
// prepare and settle() run before each timing and are not counted, so set-up that has to be
// repeated belongs in prepare. With runs at 0 the result is the largest double.
double best(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    double result = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        prepare();
        settle();
        result = std::min(result, bench::seconds(work));
    }
    return result;
}

// Writes count files of size bytes and returns false at the first that cannot be opened or written
// in full. The fixed seed gives the same bytes on each start of the program, while the one
// generator runs on from file to file, so the files differ from each other.
bool writeRandomFiles(const QString &folder, const QString &suffix, int count, int size)
{
    QDir().mkpath(folder);
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(11);
    for (int i = 0; i < count; ++i) {
        // Filled as 32-bit words: size has to be a multiple of 4, or the last bytes stay
        // uninitialized. The callers pass whole MiB.
        generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        QFile file(QStringLiteral("%1/file%2.%3").arg(folder).arg(i).arg(suffix));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Absolute paths in name order, so file10 comes before file2. The order is the same on each call
// and becomes the order of the blocks in the tree.
QStringList filesOf(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files.append(dir.absoluteFilePath(name));
    return files;
}

// One single-file block per file, as the analysis leaves them.
void addBlocks(Item *root, const QStringList &files, CBlock::DelegateType type)
{
    for (const QString &file : files) {
        // Passing root to the constructor is what attaches the block; the cases reach it later
        // through root.children.
        auto *block = new Item(Item::ItemBlock, root);
        block->path = file;
        block->value = file;
        block->blockType = type;
    }
}

// Reads every file once, so both sides of a comparison start from the page
// cache rather than one of them from the disk.
void warm(const QStringList &files)
{
    QByteArray buffer(4 * 1024 * 1024, Qt::Uninitialized);
    for (const QString &path : files) {
        QFile file(path);
        // read() gives 0 at the end and -1 on an error, and both end the loop. A file that does
        // not open is passed over.
        if (file.open(QIODevice::ReadOnly))
            while (file.read(buffer.data(), buffer.size()) > 0) {
            }
    }
}

// Runs one import through the engine and waits for its end.
bool import(CDataProcessor &engine, const QStringList &paths)
{
    // The loop is also the context object of both connections, so their lambdas run in this thread
    // even if the engine emits from another. ok stays false unless finished arrives, which is how
    // a cancelled import is told from a complete one.
    QEventLoop loop;
    bool ok = false;
    const auto done = QObject::connect(&engine, &CDataProcessor::finished, &loop, [&] {
        ok = true;
        loop.quit();
    });
    const auto stopped = QObject::connect(&engine, &CDataProcessor::canceled, &loop, [&] { loop.quit(); });
    engine.start(paths);
    loop.exec();
    // Return only once the engine is idle, since callers start it again or empty the cache
    // straight afterwards. Events are still handled meanwhile, so that anything queued for this
    // thread is delivered.
    while (engine.isRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The lambdas refer to locals of this call while the engine outlives it and is used for
    // further imports.
    QObject::disconnect(done);
    QObject::disconnect(stopped);
    return ok;
}

// A scratch working folder for one case.
class Scratch
{
public:
    Scratch()
        : m_cache(m_root.path() + QStringLiteral("/work"))
    {
        QDir().mkpath(m_cache);
        // The override is global to the process: whatever asks CAppPaths for the cache folder now
        // gets this one, until the destructor replaces it.
        CAppPaths::setCachePathOverride(m_cache);
        CDataCollection::instance()->clear();
    }
    ~Scratch()
    {
        // This body runs before m_root is destroyed and removes the folder, so the collection is
        // cleared and the override replaced while the files still exist.
        CDataCollection::instance()->clear();
        CAppPaths::setCachePathOverride(QString());
    }
    // False when the temporary folder could not be made; checked before files are written into it.
    bool isValid() const { return m_root.isValid(); }
    QString path(const QString &name) const { return m_root.path() + QLatin1Char('/') + name; }
    QString cache() const { return m_cache; }
    // Removes the cached files and makes the folder again under the same path, so the override
    // stays right. The CDataCollection is left as it is: a case that needs a truly first import
    // has to clear that as well.
    void emptyCache() const
    {
        QDir(m_cache).removeRecursively();
        QDir().mkpath(m_cache);
    }

private:
    // Has to stay declared before m_cache, whose initial value is built from its path; members are
    // initialized in the order of declaration.
    QTemporaryDir m_root;
    QString m_cache;
};

} // namespace

QUILLON_BENCH(import_hashing)
{
    // 200 files of 10 MiB, 2 GiB in all.
    const int count = bench::quick() ? 20 : 200;
    const int size = (bench::quick() ? 1 : 10) * 1024 * 1024;
    Scratch scratch;
    if (!scratch.isValid() || !writeRandomFiles(scratch.path("media"), "bin", count, size)) {
        out() << "  cannot write the files" << Qt::endl;
        return;
    }
    const QStringList files = filesOf(scratch.path("media"));
    warm(files);
    bench::report(QStringLiteral("files hashed"), files.size() * double(size) / (1024 * 1024), QStringLiteral("MiB"));

    CDataHasher hasher;
    QList<QByteArray> reported;
    // A direct connection runs the lambda in the emitting thread, so the list is full when
    // waitForFinished() returns. A queued report would still be waiting for an event loop that
    // does not run here. The digest is copied at the moment of the report, so a block reported too
    // early would leave an empty entry.
    QObject::connect(&hasher, &CDataHasher::blockHashingFinished, &hasher,
                     [&](Item *item) { reported.append(item->pathHash); }, Qt::DirectConnection);
    Item root(Item::ItemRoot, nullptr);
    addBlocks(&root, files, CBlock::Audio);
    // Clearing the list before each run makes the check below look at the last run alone.
    const double ours = best(
        3, [&] { reported.clear(); },
        [&] {
            hasher.start(&root);
            hasher.waitForFinished();
        });
    // The reports come in tree order, each with its digest done.
    for (int i = 0; i < files.size(); ++i) {
        // value(i) gives an empty array past the end of the list, so too few reports end up here
        // as well instead of reading out of range.
        if (reported.value(i) != root.children.at(i)->pathHash || reported.value(i).isEmpty()) {
            out() << "  the blocks were not reported in tree order" << Qt::endl;
            return;
        }
    }
    bench::report(QStringLiteral("hashing"), ours, QStringLiteral("s"));

    const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
    // Without md5sum the case ends with the hashing time reported but no ratio.
    if (md5sum.isEmpty()) {
        out() << "  md5sum is not installed: no comparison" << Qt::endl;
        return;
    }
    bool ok = true;
    const double reference = best(3, [] {}, [&] { ok = bench::runProgram(md5sum, files); });
    if (!ok)
        return;
    bench::report(QStringLiteral("md5sum"), reference, QStringLiteral("s"));
    // Stricter than the other comparisons: hashing has to take at most half the time of md5sum.
    // For example, 1.6 s against 4 s gives 0.4 and stays within 0.5.
    bench::ratio(QStringLiteral("hashing / md5sum"), ours / reference, 0.5);
}

QUILLON_BENCH(import_caching)
{
    const int count = bench::quick() ? 8 : 20;
    const int size = (bench::quick() ? 2 : 50) * 1024 * 1024;
    Scratch scratch;
    if (!scratch.isValid() || !writeRandomFiles(scratch.path("media"), "mp3", count, size)) {
        out() << "  cannot write the files" << Qt::endl;
        return;
    }
    const QStringList files = filesOf(scratch.path("media"));
    warm(files);
    bench::report(QStringLiteral("files cached"), files.size() * double(size) / (1024 * 1024), QStringLiteral("MiB"));

    Item root(Item::ItemRoot, nullptr);
    addBlocks(&root, files, CBlock::Audio);
    CDataHasher hasher;
    // Hashing is done once and outside the timing; the cacher then works on the same tree with its
    // digests in place.
    hasher.start(&root);
    hasher.waitForFinished();
    CDataCacher cacher;
    // The cache is emptied before each run, so that all three have to write every copy rather than
    // find it there.
    const double ours = best(
        3, [&] { scratch.emptyCache(); },
        [&] {
            cacher.start(&root);
            cacher.waitForFinished();
        });
    // Copies are named by content and the random files all differ, so there must be exactly one
    // for each file. Two equal files would share a name and make the count fall short.
    if (QDir(scratch.cache()).entryList(QDir::Files).size() != files.size()) {
        out() << "  the cache misses copies" << Qt::endl;
        return;
    }
    bench::report(QStringLiteral("caching"), ours, QStringLiteral("s"));

    // A cached copy is on the disk before it takes its content name, so a
    // power cut cannot leave a damaged file under a name that says it is
    // complete; cp leaves its copies in memory. Both are shown: cp alone,
    // and cp with its copies put on the disk as well.
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    const QString sync = QStandardPaths::findExecutable(QStringLiteral("sync"));
    const QString target = scratch.path("copies");
    // The paths cp will create in target, since sync --data is given the files themselves.
    QStringList copies;
    for (const QString &file : files)
        copies.append(target + QLatin1Char('/') + QFileInfo(file).fileName());
    bool ok = true;
    // Gives cp an empty target for each run, so it creates files as the cacher does and never
    // overwrites. The folder must exist, because cp gets several sources with the folder last.
    const auto fresh = [&] {
        QDir(target).removeRecursively();
        QDir().mkpath(target);
    };
    // ok is carried from run to run: after one failure the remaining commands are skipped, and the
    // case ends below without a figure.
    const double plain = best(3, fresh, [&] { ok = ok && bench::runProgram(cp, files + QStringList{target}); });
    const double durable = best(3, fresh, [&] {
        ok = ok && bench::runProgram(cp, files + QStringList{target})
             && bench::runProgram(sync, QStringList{QStringLiteral("--data")} + copies);
    });
    if (!ok)
        return;
    bench::report(QStringLiteral("cp"), plain, QStringLiteral("s"));
    bench::report(QStringLiteral("cp, then sync --data"), durable, QStringLiteral("s"));
    // Shown for information only. The bound applies to the next line, where both sides have put
    // their data on the disk.
    bench::report(QStringLiteral("caching / cp"), ours / plain, QStringLiteral("(ratio)"));
    bench::ratio(QStringLiteral("caching / (cp, then sync --data)"), ours / durable, 1.3);
}

QUILLON_BENCH(import_reimport)
{
    const int count = bench::quick() ? 20 : 500;
    Scratch scratch;
    const QString folder = scratch.path("pictures");
    QDir().mkpath(folder);
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        QPainter painter(&image);
        // The fill covers the whole picture, whose pixels start uninitialized. Hues repeat after
        // 360 pictures, but the number drawn on top keeps them distinct: 0 and 360 share a hue and
        // still differ in content.
        painter.fillRect(image.rect(), QColor::fromHsv(i % 360, 160, 200));
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(i));
        // Painting has to be over before the image is saved.
        painter.end();
        if (!image.save(QStringLiteral("%1/picture%2.jpg").arg(folder).arg(i), "jpeg", 90)) {
            out() << "  cannot write the pictures" << Qt::endl;
            return;
        }
    }
    const QStringList files = filesOf(folder);
    warm(files);
    CDataProcessor engine;
    engine.setImageSize(1920);
    double first = std::numeric_limits<double>::max();
    // Each round yields both figures. The prepare step empties the cache and the index, then times
    // a first import itself; best() then times the same import again, now with both filled.
    // Leaving out either clearing would let rounds two and three start with results of the round
    // before, and the first import would look too fast.
    const double again = best(
        3,
        [&] {
            scratch.emptyCache();
            CDataCollection::instance()->clear();
            settle();
            first = std::min(first, bench::seconds([&] { import(engine, files); }));
        },
        [&] { import(engine, files); });
    bench::report(QStringLiteral("first import"), first, QStringLiteral("s"));
    bench::report(QStringLiteral("import of known pictures"), again, QStringLiteral("s"));
    bench::ratio(QStringLiteral("re-import / first import"), again / first, 0.1);
}

// A picture of 800 x 600 pixels in the manner of a photograph.
static QImage photo(int seed)
{
    QImage image(800, 600, QImage::Format_RGB32);
    // Seeded by the page number, so a page looks the same on each start of the program and differs
    // from the other pages.
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        // Writing a line as QRgb values relies on Format_RGB32, which takes 32 bits a pixel.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(24u) gives 0 to 23, so the grain lies between -12 and 11.
            const int grain = int(random.bounded(24u)) - 12;
            // Red rises from left to right, green from top to bottom, and blue runs diagonally,
            // starting over every 256 steps. The grain can leave the range of a channel, hence the
            // bounds: at x = 799 the shade is 799 * 255 / 800 = 254, and a grain of 11 makes 265,
            // cut to 255.
            line[x] = qRgb(qBound(0, x * 255 / image.width() + grain, 255), qBound(0, y * 255 / image.height() + grain, 255),
                           qBound(0, (seed * 37 + x + y) % 256 + grain, 255));
        }
    }
    return image;
}

// A PDF document of pages pages converted beside mutool drawing it alone.
void convertPdf(int pages)
{
    Scratch scratch;
    const QString pdf = scratch.path("brochure.pdf");
    {
        // The inner block matters: at its end the painter goes first and then the writer, which
        // completes the document before anything reads it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(28);
        painter.setFont(font);
        for (int page = 1; page <= pages; ++page) {
            // The writer starts with a page open, so a new one is needed only from the second page
            // on.
            if (page > 1)
                writer.newPage();
            const QRect area = painter.viewport();
            // A photograph of the page: smooth shades under fine grain, as
            // a camera gives them.
            painter.drawImage(area.adjusted(area.width() / 10, area.height() / 10, -area.width() / 10, -area.height() / 2),
                              photo(page));
            for (int line = 0; line < 30; ++line)
                painter.drawText(area.width() / 10, area.height() * 11 / 20 + line * area.height() / 80,
                                 QStringLiteral("Page %1, line %2 of the visitor's guide").arg(page).arg(line));
        }
    }
    const QString mutool = QStringLiteral("/usr/bin/mutool");
    if (!QFileInfo(mutool).isExecutable() || !QFileInfo(CDataConverter::programFolder() + "/mudraw").isExecutable()) {
        out() << "  mutool or the mudraw wrapper is missing" << Qt::endl;
        return;
    }
    Item root(Item::ItemRoot, nullptr);
    addBlocks(&root, {pdf}, CBlock::Gallery);
    // No analysis runs here, so the type of the file has to be set by hand before the hasher and
    // converter see the block.
    root.children.first()->dataType = CDataType::Pdf;
    CDataHasher hasher;
    hasher.start(&root);
    hasher.waitForFinished();
    CDataConverter converter;
    converter.setImageSize(1920);
    // The reference draws the pages alone, in colour as the pages come, into
    // plain pixels that cost nothing to write: the floor of any conversion.
    // The two take turns, each after the disk has settled, the one first in
    // a round second in the next, so that both meet the same load; a short
    // document is quick to convert and its figures spread the more, so it
    // takes more rounds.
    const QString target = scratch.path("mutool");
    // Each full round adds one figure to either list, so equal positions belong to the same round.
    QVector<double> ours;
    QVector<double> references;
    const auto convert = [&] {
        scratch.emptyCache();
        settle();
        ours.append(bench::seconds([&] {
            converter.start(&root);
            converter.waitForFinished();
        }));
        // The converted value holds one name a line without a final line break: 20 pages make 19
        // breaks, plus 1. An empty value counts as 1, which none of the page counts in use equals.
        return root.children.first()->valueConverted.count(QLatin1Char('\n')) + 1 == pages;
    };
    const auto draw = [&] {
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        settle();
        bool ok = true;
        // The pages are named relative to the working folder, which is why target is passed to
        // runProgram as its last argument.
        references.append(bench::seconds([&] {
            ok = bench::runProgram(mutool, {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("150"),
                                            QStringLiteral("-c"), QStringLiteral("rgb"), QStringLiteral("-o"),
                                            QStringLiteral("page.%d.pnm"), pdf},
                                   target);
        }));
        return ok;
    };
    // Both counts are odd, so the median is a round that was really measured.
    const int rounds = pages <= 20 ? 9 : 5;
    for (int round = 0; round < rounds; ++round) {
        // Even rounds convert first, odd rounds draw first. A failure in the first half skips the
        // second, and the case ends at once, so lists of unequal length are never compared.
        const bool converted = round % 2 ? draw() && convert() : convert() && draw();
        if (!converted) {
            bench::fail(QStringLiteral("%1 pages: the document did not give every page, or mutool failed").arg(pages));
            return;
        }
    }
    const QString prefix = QStringLiteral("%1 pages: ").arg(pages);
    bench::report(prefix + QStringLiteral("conversion"), bench::median(ours), QStringLiteral("s"));
    bench::report(prefix + QStringLiteral("mutool draw -r 150 -c rgb"), bench::median(references), QStringLiteral("s"));
    bench::ratio(prefix + QStringLiteral("conversion / mutool draw"), bench::medianRatio(ours, references), 1.1);
}

// Each call makes its own Scratch and document, so nothing cached for one length helps the next.
QUILLON_BENCH(import_pdf)
{
    // Few pages show what a document costs whatever its length; many, what
    // each page costs.
    for (const int pages : bench::quick() ? QVector<int>{5} : QVector<int>{20, 100})
        convertPdf(pages);
}

QUILLON_BENCH(import_analysis)
{
    // Folders of 1,000 files each, most of them pictures that fold into
    // galleries, some other files beside them.
    const int large = bench::quick() ? 10000 : 100000;
    // A hundredth of the large tree: 1,000 files against 100,000, or 100 against 10,000 in a quick
    // run.
    const int small = large / 100;
    Scratch scratch;
    const auto makeTree = [&](const QString &root, int files) {
        // The folder is made when its first file comes up, at 0, 1000, 2000 and so on. Every tenth
        // file is an mp3, so a full folder holds 900 pictures and 100 others. The files are
        // created empty.
        for (int i = 0; i < files; ++i) {
            const QString folder = QStringLiteral("%1/folder%2").arg(root).arg(i / 1000);
            if (i % 1000 == 0)
                QDir().mkpath(folder);
            QFile file(QStringLiteral("%1/item%2.%3").arg(folder).arg(i).arg(i % 10 ? "png" : "mp3"));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
        return true;
    };
    if (!makeTree(scratch.path("large"), large) || !makeTree(scratch.path("small"), small)) {
        out() << "  cannot write the files" << Qt::endl;
        return;
    }
    CDataAnalizer analizer;
    const auto analize = [&](const QString &folder) {
        // The analysis gets a pointer to this local object, so it has to be waited for before the
        // lambda returns.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder)});
        analizer.start(&data, CDataAnalizerRules::DefaultRules, true);
        analizer.waitForFinished();
        QCoreApplication::processEvents(); // frees the last tree
    };
    const int repeats = 20;
    // One pass over the small tree is short, so 20 are timed together and the sum is divided by
    // 20.
    const double smallTime = best(3, [] {}, [&] {
                                 for (int i = 0; i < repeats; ++i)
                                     analize(scratch.path("small"));
                             }) / repeats;
    const double largeTime = best(3, [] {}, [&] { analize(scratch.path("large")); });
    bench::report(QStringLiteral("analysis of %1 files").arg(small), smallTime, QStringLiteral("s"));
    bench::report(QStringLiteral("analysis of %1 files").arg(large), largeTime, QStringLiteral("s"));
    // Growth in proportion to the number of files gives 1. For example, 0.02 s for 1,000 files is
    // 20 us each and 2.4 s for 100,000 is 24 us each, a ratio of 1.2, within the 1.3 allowed.
    bench::ratio(QStringLiteral("analysis per file, large / small"), (largeTime / large) / (smallTime / small), 1.3);
}

QUILLON_BENCH(import_index)
{
    const int large = bench::quick() ? 1000 : 10000;
    const int small = large / 100;
    Scratch scratch;
    CDataCollection *index = CDataCollection::instance();
    const auto fill = [&](int entries) {
        index->clear();
        Item root(Item::ItemRoot, nullptr);
        for (int i = 0; i < entries; ++i) {
            auto *block = new Item(Item::ItemBlock, &root);
            block->blockType = CBlock::Gallery;
            block->title = QStringLiteral("Gallery %1").arg(i);
            // The number padded to 32 digits: 42 becomes thirty zeros and 42. Each entry gets a
            // different hash, which the count at the end of the case depends on.
            block->pathHash = QByteArray::number(i).rightJustified(32, '0');
            // Two lines, to match the two names in valueCached: a gallery of two pictures.
            block->valueHash = block->pathHash + '\n' + block->pathHash;
            block->valueCached = QString::fromLatin1(block->pathHash) + QStringLiteral(".png\n")
                                 + QString::fromLatin1(block->pathHash) + QStringLiteral(".jpg");
        }
        index->addBlockTree(&root);
    };
    const auto roundTrip = [&](int entries, int repeats) {
        const QString file = scratch.path(QStringLiteral("index%1.xml").arg(entries));
        fill(entries);
        // Filling is not timed. Each repeat saves what the one before has loaded, so an entry lost
        // on the way stays lost and shows in the final count.
        return best(3, [] {}, [&] {
                   for (int i = 0; i < repeats; ++i) {
                       index->save(file);
                       index->clear();
                       index->load(file);
                   }
               }) / repeats;
    };
    // 100 trips of the small index handle as many entries as one trip of the large, so both
    // timings cover a like amount of work.
    const double smallTime = roundTrip(small, 100);
    const double largeTime = roundTrip(large, 1);
    // The large index has to be the last one run, since the count is taken from what its final
    // load left in the shared collection.
    if (index->count() != large) {
        out() << "  the index lost entries" << Qt::endl;
        return;
    }
    bench::report(QStringLiteral("index of %1 entries saved and loaded").arg(small), smallTime, QStringLiteral("s"));
    bench::report(QStringLiteral("index of %1 entries saved and loaded").arg(large), largeTime, QStringLiteral("s"));
    bench::ratio(QStringLiteral("index per entry, large / small"), (largeTime / large) / (smallTime / small), 1.3);
}

QUILLON_BENCH(import_ui)
{
    // 1 GiB of media in 16 files, imported with the progress dialog shown,
    // while a GUI timer ticks every 5 ms.
    const int count = 16;
    // Kept as int, like the product reported below: 16 * 64 MiB is 1,073,741,824, within the limit
    // of 2,147,483,647. Twice as much data would overflow it.
    const int size = (bench::quick() ? 4 : 64) * 1024 * 1024;
    Scratch scratch;
    if (!scratch.isValid() || !writeRandomFiles(scratch.path("media"), "mp3", count, size)) {
        out() << "  cannot write the files" << Qt::endl;
        return;
    }
    const QStringList files = filesOf(scratch.path("media"));
    CDataProcessor engine;
    QProgressDialog dialog;
    // A new QProgressDialog starts a timer that would show it by itself. cancel() stops that, and
    // comes before the engine is given the dialog, when no import is running yet.
    dialog.cancel();
    engine.setProgressDialog(&dialog);
    // Created only now, so that writing the files does not count as a wait. import() runs an event
    // loop in this thread, which lets the timer tick during the import.
    bench::GuiWait wait;
    const bool ok = import(engine, files);
    wait.stop();
    if (!ok) {
        out() << "  the import did not finish" << Qt::endl;
        return;
    }
    bench::report(QStringLiteral("import of %1 MiB").arg(count * size / (1024 * 1024)), wait.elapsed() / 1000.0,
                  QStringLiteral("s"));
    bench::report(QStringLiteral("longest wait of the GUI thread"), double(wait.longest()), QStringLiteral("ms"));
    // Both figures are in milliseconds: a longest wait of 35 ms gives 0.7, and anything above 50
    // ms goes over the bound of 1.
    bench::ratio(QStringLiteral("longest wait / 50 ms"), wait.longest() / 50.0, 1.0);
}
