#include "bench.h"

// Opening a package in the editor as an author does: the real main window
// with its page view and content tree, from the open command until the
// first page is drawn and the tree shows the project. Beside it, in the same
// run, the floor: unzip of the package and one bare pass of QXmlStreamReader
// over the model file it holds.
#include "capppaths.h"
#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "cvariables.h"
#include "seams/cmodalseam.h"
#include "window/ceditor.h"
#include "window/cstartup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

namespace {

// A package of blocks widgets, 20 on each page, saved by this version.
QString writePackage(const QString &folder, int blocks)
{
    bench::buildProject(blocks);
    CProject::instance()->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
    const QString package = folder + QStringLiteral("/blocks-%1.qlp").arg(blocks);
    const bool saved = bench::savePackage(package);
    CProject::instance()->reset();
    return saved ? package : QString();
}

// Runs the event loop until ready says yes, at most timeoutMs; whether it did.
bool waitUntil(const std::function<bool()> &ready, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Editor
{
    CEditor *window;
    QQuickView *view;
    QTreeView *tree;

    bool settled() const { return !window->isBusy() && !window->isResetInProgress(); }

    // Whether the project of pages pages is loaded, its first page current
    // and the tree showing it.
    bool showsProject(int pages) const
    {
        CMagazine *magazine = CProject::instance()->magazine();
        return settled() && magazine->pagesCount() == pages
               && CContentController::instance()->currentPage() == magazine->pageAt(0)
               && tree->model()->rowCount() == pages;
    }

    // An empty project, so that the project to open differs from the one
    // shown.
    bool startAnew()
    {
        window->newMagazine();
        return waitUntil([this] { return settled() && CProject::instance()->magazine()->pagesCount() == 1; }, 60000);
    }

    // Seconds from the open command to the frame that shows the first page
    // with the tree filled; -1 when that does not come.
    double open(const QString &package, int pages)
    {
        QEventLoop loop;
        QElapsedTimer clock;
        double seconds = -1;
        bool awaitingFrame = false;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!awaitingFrame && showsProject(pages)) {
                awaitingFrame = true;
                view->update();
            }
        });
        const QMetaObject::Connection drawn = QObject::connect(view, &QQuickWindow::frameSwapped, &loop, [&] {
            if (!awaitingFrame)
                return;
            seconds = clock.nsecsElapsed() / 1e9;
            loop.quit();
        });
        QTimer::singleShot(300000, &loop, &QEventLoop::quit);
        bench::evictCaches();
        clock.start();
        window->openMagazine(package);
        poll.start();
        loop.exec();
        QObject::disconnect(drawn);
        return seconds;
    }
};

struct Figures
{
    QVector<double> open;
    QVector<double> floor;
};

Figures measure(Editor &editor, const QString &folder, int blocks)
{
    const QString package = writePackage(folder, blocks);
    if (package.isEmpty()) {
        bench::fail(QStringLiteral("%1 blocks: the package is not written").arg(blocks));
        return {};
    }
    const int pages = blocks / 20;
    const int rounds = blocks > 20000 ? 5 : 7;
    Figures figures;
    for (int round = 0; round < rounds && !bench::failed(); ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2) {
                figures.floor.append(bench::unzipAndRead(package, folder + QStringLiteral("/unzipped")));
                continue;
            }
            if (!editor.startAnew()) {
                bench::fail(QStringLiteral("the editor does not start a new project"));
                break;
            }
            const double seconds = editor.open(package, pages);
            if (seconds < 0) {
                bench::fail(QStringLiteral("%1 blocks: the first page is not shown with its tree").arg(blocks));
                break;
            }
            figures.open.append(seconds);
        }
    }
    const QString prefix = QStringLiteral("%1 blocks: ").arg(blocks);
    bench::report(prefix + QStringLiteral("open to the first page and tree"), bench::median(figures.open),
                  QStringLiteral("s"));
    bench::report(prefix + QStringLiteral("unzip and a bare read"), bench::median(figures.floor), QStringLiteral("s"));
    return figures;
}

} // namespace

QUILLON_BENCH(open)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("open bench: no temporary folder");
    CAppPaths::setCachePathOverride(folder.filePath(QStringLiteral("work")));
    QDir().mkpath(CAppPaths::cachePath());
    CContentController::prepare(qApp, CContentController::Editing);
    if (!CContentController::instance()
        && CContentController::init(CContentController::Editing, qApp, nullptr) != 0) {
        bench::fail(QStringLiteral("the core's controller does not start"));
        return;
    }
    // A box would wait for an answer nobody gives.
    CModalSeam::setHandler([](const CModalSeam::Box &box, QWidget *, bool *) {
        bench::fail(QStringLiteral("a box came up: ") + box.text + QLatin1Char(' ') + box.informativeText);
        return QMessageBox::Discard;
    });
    const CStartup::MainWindow main = CStartup::showMainWindow(CContentController::instance());
    Editor editor{main.editor, main.view, main.editor->findChild<QTreeView *>(QStringLiteral("contentsTree"))};
    if (!editor.tree) {
        bench::fail(QStringLiteral("the main window has no content tree"));
    } else {
        const int small = bench::size(10000, 1000);
        const int large = bench::size(100000, 5000);
        const Figures few = measure(editor, folder.path(), small);
        const Figures many = measure(editor, folder.path(), large);
        bench::ratio(QStringLiteral("%1 blocks: open / (unzip and a bare read)").arg(large),
                     bench::medianRatio(many.open, many.floor), 1.5);
        bench::ratio(QStringLiteral("open cost per block, %1 / %2").arg(large).arg(small),
                     bench::median(many.open) / large / (bench::median(few.open) / small), 1.5);
    }
    editor.startAnew();
    // The window holds its page view and deletes it.
    delete main.editor;
    CModalSeam::setHandler(CModalSeam::Handler());
    CProject::instance()->reset();
}
