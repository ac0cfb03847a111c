#include "bench.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "e2e/xsession.h"
#include "editor/fakeeditor.h"
#include "import/cdatablocktreeitem.h"
#include "import/cdatacollection.h"
#include "import/cdataprocessor.h"
#include "import/ceditordataprocessor.h"
#include "model/cplacementcommands.h"
#include "model/ccreateitemcommand.h"
#include "model/ceditorcontentmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <limits>
#include <memory>

// The import front and the player: what a large drop costs the front per
// widget, how long the player takes to show an exported presentation and
// its video beside unzip of its package and a bare view of the video, and
// how long the GUI thread waits while file queries run.
namespace {

using Item = CDataBlockTreeItem;
using Front = CEditorDataProcessor;

QTextStream &console()
{
    static QTextStream stream(stdout);
    return stream;
}

// The page a drop lands on: twenty widgets already there.
CPage *currentPage()
{
    CProject::instance()->reset();
    CPage *page = CProject::instance()->magazine()->createPage();
    for (int i = 0; i < 20; ++i) {
        auto *block = new CBlock(page, CBlock::DelegateType(i % 14));
        block->setTitle(QStringLiteral("Widget %1").arg(i));
        block->setGeometry((i % 5) * 0.2, (i / 5) * 0.25, 0.2, 0.25);
    }
    return page;
}

// The tree the import leaves for a drop of pictures: one gallery widget a
// picture, or, as a dropped folder of them, one page with one gallery of
// them all.
Item *droppedPictures(int count, bool asFolder)
{
    auto *root = new Item(Item::ItemRoot, nullptr);
    Item *parent = root;
    if (asFolder) {
        parent = new Item(Item::ItemPage, root);
        parent->title = QStringLiteral("Holiday");
    }
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("%1.jpg").arg(i, 32, 16, QLatin1Char('0')));
    if (asFolder) {
        auto *gallery = new Item(Item::ItemBlock, parent);
        gallery->blockType = CBlock::Gallery;
        gallery->title = QStringLiteral("Holiday");
        gallery->value = names.join(QLatin1Char('\n'));
        gallery->valueCached = gallery->value;
        return root;
    }
    for (const QString &name : qAsConst(names)) {
        auto *block = new Item(Item::ItemBlock, parent);
        block->blockType = CBlock::Text;
        block->title = name.left(8);
        block->value = name;
        block->valueCached = name;
    }
    return root;
}

// What the front and the main window do with a drop's tree: the working
// page, its widgets, the layout and the one replace step.
double frontCost(CEditorContentModel *model, int count, bool asFolder)
{
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < 3; ++run) {
        CPage *page = currentPage();
        std::unique_ptr<Item> tree(droppedPictures(count, asFolder));
        Front front(nullptr, nullptr, nullptr);
        QUndoStack stack;
        bench::evictCaches();
        const double time = bench::seconds([&] {
            std::unique_ptr<CPage> working(static_cast<CPage *>(page->clone(true)));
            front.processNewBlocks(tree.get(), working.get());
            const QSize size = CPlacementCommands::pageSize(model->magazine());
            CPlacementCommands::setLayout(working.get(), CEnums::Symmetric, size);
            for (int i = 0; i < working->pagesCountAbs(); ++i)
                CPlacementCommands::setLayout(working->pageAtAbs(i), CEnums::Symmetric, size);
            stack.push(CCreateItemCommand::replacePage(model, page, working.get(), nullptr));
        });
        const int expected = asFolder ? 1 : count;
        const int made = asFolder ? page->pageAt(0)->itemsCount() : page->itemsCount() - 20;
        if (made != expected)
            qFatal("%d widgets made of %d", made, expected);
        fastest = std::min(fastest, time);
    }
    return fastest;
}

bool writePictures(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 37) % 360, 200, 200));
        if (!image.save(QStringLiteral("%1/picture%2.png").arg(folder).arg(i)))
            return false;
    }
    return true;
}

bool writeBrochure(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QRect(50, 50, 400, 100), Qt::AlignLeft, QStringLiteral("Page %1").arg(page));
    }
    return painter.end();
}

// A working folder of its own for a case, empty at the start.
struct Workspace
{
    QTemporaryDir root;
    Workspace()
    {
        CAppPaths::setCachePathOverride(root.path() + QStringLiteral("/work"));
        QDir().mkpath(CAppPaths::cachePath());
        CDataCollection::instance()->clear();
    }
    ~Workspace()
    {
        CDataCollection::instance()->clear();
        CAppPaths::setCachePathOverride(QString());
    }
    QString path(const QString &name) const { return root.path() + QLatin1Char('/') + name; }
};

// A presentation of one page whose media fill megabytes, a short looping
// video behind it.
QString writePresentation(const Workspace &workspace, int megabytes)
{
    CProject *project = CProject::instance();
    project->reset();
    if (!bench::runProgram(QStringLiteral("ffmpeg"),
                           {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc=size=640x360:rate=25"), QStringLiteral("-t"), QStringLiteral("4"),
                            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                            CAppPaths::cachePath() + QStringLiteral("cover.mp4")}))
        return QString();
    CPage *cover = project->magazine()->createPage();
    cover->setTitle(QStringLiteral("Cover"));
    cover->style()->setPageBackgroundMedia(QStringLiteral("cover.mp4"));
    auto *gallery = new CBlock(cover, CBlock::Gallery);
    const int files = std::max(1, megabytes / 50);
    QByteArray bytes(megabytes / files * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(5);
    for (int i = 0; i < files; ++i) {
        generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        const QString name = QStringLiteral("media%1.mp4").arg(i);
        QFile file(CAppPaths::cachePath() + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        gallery->mapModel()->addData(0.5, 0.5, QString(), name);
    }
    const QString package = workspace.path(QStringLiteral("show.qlp"));
    return bench::savePackage(package) ? package : QString();
}

// Whether a row of the screen shows the presentation's clip: the colours of
// its bars, told apart at a coarse step, where a page or a window not yet
// drawn shows one or two.
bool showsClip(const QImage &row)
{
    QSet<QRgb> colours;
    for (int x = 0; x < row.width(); x += 8) {
        const QRgb pixel = row.pixel(x, 0);
        colours.insert(qRgb(qRed(pixel) & 0xc0, qGreen(pixel) & 0xc0, qBlue(pixel) & 0xc0));
    }
    return colours.size() >= 5;
}

// Seconds from the start of program until the middle row of the session's
// screen shows the clip; -1 when it does not within two minutes.
double untilClipShown(const XSession &session, const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QRect middle(0, 540, 1920, 1);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double seconds = -1;
    while (clock.elapsed() < 120000 && process.state() != QProcess::NotRunning) {
        if (showsClip(session.grab(middle))) {
            seconds = clock.nsecsElapsed() / 1e9;
            break;
        }
        QThread::msleep(2);
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    if (seconds < 0)
        console() << "  " << program << " did not show the clip: " << process.readAll().right(400) << Qt::endl;
    return seconds;
}

double unzipTime(const QString &package, const QString &target)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    return bench::seconds([&] {
        bench::runProgram(QStringLiteral("unzip"),
                          {QStringLiteral("-q"), QStringLiteral("-o"), package, QStringLiteral("-d"), target});
    });
}

// The exported folder of a presentation of megabytes, beside its package:
// the bundle's program folder, or nothing when it cannot be made.
QString exportPresentation(const Workspace &workspace, int megabytes)
{
    const QString package = writePresentation(workspace, megabytes);
    const QString root = workspace.path(QStringLiteral("export%1").arg(megabytes));
    const QString bundle = root + QStringLiteral("/Show.app/Contents/MacOS");
    // The core library beside the program, where it looks for it.
    const QString lib = root + QStringLiteral("/Show.app/Contents/lib");
    const QString core = QStringLiteral("/libquillon_core.so");
    const QString folder = QCoreApplication::applicationDirPath();
    if (package.isEmpty() || !QDir().mkpath(bundle) || !QDir().mkpath(lib)
        || !QDir().mkpath(root + QStringLiteral("/Resources"))
        || !QFile::copy(folder + QStringLiteral("/quillon-player"), bundle + QStringLiteral("/quillon-player"))
        || !QFile::copy(folder + QStringLiteral("/../lib") + core, lib + core)
        || !QFile::rename(package, root + QStringLiteral("/Resources/data")))
        return QString();
    QFile::setPermissions(bundle + QStringLiteral("/quillon-player"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return bundle;
}

} // namespace

QUILLON_BENCH(front_drop)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int small = 100;
    const int large = bench::quick() ? 300 : 1000;
    // The replace step works on the content model.
    FakeEditor editor;
    CEditorContentModel model(CProject::instance());
    editor.setModel(&model);
    frontCost(&model, small, false);
    for (bool asFolder : {false, true}) {
        const double smallTime = frontCost(&model, small, asFolder);
        const double largeTime = frontCost(&model, large, asFolder);
        const QString what = asFolder ? QStringLiteral("folder of %1 pictures") : QStringLiteral("%1 pictures");
        bench::report(what.arg(small) + QStringLiteral(": front"), smallTime * 1e3, QStringLiteral("ms"));
        bench::report(what.arg(large) + QStringLiteral(": front"), largeTime * 1e3, QStringLiteral("ms"));
        bench::ratio((asFolder ? QStringLiteral("folder drop") : QStringLiteral("picture drop"))
                 + QStringLiteral(" cost per picture, %1 / %2").arg(large).arg(small),
             (largeTime / large) / (smallTime / small), 1.3);
    }
    CProject::instance()->reset();
}

// The player's start as the audience waits for it: the exported folder's
// player, from its start until its first page shows the video behind it,
// beside the floor of the same work done alone, in the same round: unzip of
// the package, and a bare QQuickView that starts and shows the clip's first
// frame. Both keep their homes from one start to the next, as a kiosk does.
QUILLON_BENCH(player_start)
{
    // A screen as a kiosk's virtual machine has: an X server, no graphics
    // device.
    XSession session;
    if (!session.start(QStringLiteral("1920x1080x24"))) {
        bench::fail(QStringLiteral("no private X server (Xvfb)"));
        return;
    }
    const int rounds = bench::size(5, 2);
    for (const int megabytes : bench::quick() ? QVector<int>{50} : QVector<int>{50, 500}) {
        Workspace workspace;
        const QString bundle = exportPresentation(workspace, megabytes);
        if (bundle.isEmpty()) {
            bench::fail(QStringLiteral("cannot prepare the exported folder"));
            return;
        }
        const QString package = bundle + QStringLiteral("/../../../Resources/data");
        const QString clip = workspace.path(QStringLiteral("unzipped/cover.mp4"));
        for (const bench::SceneGraph &graph : bench::sceneGraphs()) {
            const bench::Row row(QStringLiteral("%1 MB, %2").arg(megabytes).arg(graph.name));
            const QProcessEnvironment playerEnvironment =
                graph.apply(session.environment(workspace.path(QStringLiteral("playerhome"))));
            // The sinks the player does not use are named for the floor as
            // the player names them, so that neither probes for hardware.
            QProcessEnvironment floorEnvironment =
                graph.apply(session.environment(workspace.path(QStringLiteral("floorhome"))));
            for (const char *sink : {"QT_GSTREAMER_WINDOW_VIDEOSINK", "QT_GSTREAMER_WIDGET_VIDEOSINK"})
                floorEnvironment.insert(QLatin1String(sink), QStringLiteral("fakesink"));
            auto player = [&] {
                return untilClipShown(session, bundle + QStringLiteral("/quillon-player"), {}, playerEnvironment);
            };
            auto view = [&] {
                return untilClipShown(session, QCoreApplication::applicationDirPath()
                                      + QStringLiteral("/quillon-video-floor"), {clip}, floorEnvironment);
            };
            // The first of each warms the page cache and the homes.
            unzipTime(package, workspace.path(QStringLiteral("unzipped")));
            if (view() < 0 || player() < 0) {
                bench::fail(QStringLiteral("the clip was not shown"));
                continue;
            }
            QVector<double> players, unzips, views, floors;
            for (int round = 0; round < rounds && !bench::failed(); ++round) {
                unzips << unzipTime(package, workspace.path(QStringLiteral("unzipped")));
                views << view();
                players << player();
                floors << unzips.last() + views.last();
                if (views.last() < 0 || players.last() < 0)
                    bench::fail(QStringLiteral("the clip was not shown"));
            }
            if (bench::failed())
                continue;
            bench::report(QStringLiteral("unzip of the package"), bench::median(unzips), QStringLiteral("s"));
            bench::report(QStringLiteral("bare view to the clip's first frame"), bench::median(views),
                          QStringLiteral("s"));
            bench::report(QStringLiteral("player start to its first page and video"), bench::median(players),
                          QStringLiteral("s"));
            bench::ratio(QStringLiteral("player start / (unzip + bare view)"), bench::medianRatio(players, floors), 1.5);
        }
    }
}

QUILLON_BENCH(front_queries)
{
    // File queries of many pictures and of a long PDF document, each file
    // its own run, while a GUI timer ticks every 5 ms.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    Workspace workspace;
    const int pictures = bench::quick() ? 30 : 200;
    const QString folder = workspace.path(QStringLiteral("pictures"));
    const QString brochure = workspace.path(QStringLiteral("brochure.pdf"));
    if (!writePictures(folder, pictures) || !writeBrochure(brochure, bench::quick() ? 10 : 60)) {
        console() << "  cannot write the files" << Qt::endl;
        return;
    }
    QStringList files;
    for (int i = 0; i < pictures; ++i)
        files.append(QStringLiteral("%1/picture%2.png").arg(folder).arg(i));
    CProject::instance()->reset();
    new CBlock(CProject::instance()->magazine()->createPage(), CBlock::Gallery);
    FakeEditor editor;
    CEditorContentModel model(CProject::instance());
    editor.setModel(&model);
    QUndoStack stack;
    Front front(&editor, nullptr, nullptr);
    int hashed = 0;
    QObject::connect(&front, &Front::execCommand, &stack, [&stack](CUndoCommand *command) { stack.push(command); });
    QObject::connect(&front, &Front::fileHashed, [&hashed] { ++hashed; });

    bench::GuiWait wait;
    front.cacheFiles(Front::QueriedDelegateTableSqliteImages, {QStringLiteral("0 0")}, files);
    front.cacheFiles(Front::QueriedDelegatePdfFile, {QStringLiteral("0 0")}, {brochure});
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!front.isBusy() && !front.engine()->isRunning())
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    wait.stop();
    if (hashed != pictures + 1) {
        console() << "  the queries did not finish: " << hashed << " runs" << Qt::endl;
        return;
    }
    bench::report(QStringLiteral("queries of %1 pictures and a PDF").arg(pictures), wait.elapsed() / 1000.0,
                  QStringLiteral("s"));
    bench::report(QStringLiteral("longest wait of the GUI thread"), double(wait.longest()), QStringLiteral("ms"));
    bench::ratio(QStringLiteral("longest wait / 50 ms"), wait.longest() / 50.0, 1.0);
    CProject::instance()->reset();
}
