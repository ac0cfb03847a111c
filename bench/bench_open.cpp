#include "bench.h"

// Opening a project as the editor does it: the model file loads into the
// project while the main window, its content tree and its selection follow.
#include "capppaths.h"
#include "cblock.h"
#include "ccontentcontroller.h"
#include "window/ceditor.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace {

const int blocksPerPage = 5;

// A model file of pages pages, written by the project's own writer.
QString writeProject(const QString &folder, int pages)
{
    CProject *project = CProject::instance();
    project->reset();
    for (int p = 0; p < pages; ++p) {
        CPage *page = project->magazine()->createPage();
        page->setTitle(QStringLiteral("Page %1").arg(p + 1));
        for (int b = 0; b < blocksPerPage; ++b) {
            auto *block = new CBlock(page, CBlock::DelegateType(b));
            block->setTitle(QStringLiteral("Block %1").arg(b));
            block->setGeometry(b * 0.2, 0.1, 0.2, 0.3);
        }
    }
    const QString file = folder + QStringLiteral("/pages-%1.xml").arg(pages);
    if (!project->saveToFile(file))
        qFatal("open bench: cannot write %s", qPrintable(file));
    project->reset();
    return file;
}

// Seconds per page of the fastest of a few loads, each from cold caches.
double secondsPerPage(const QString &file, int pages)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 3; ++run) {
        CProject::instance()->reset();
        QCoreApplication::processEvents();
        bench::evictCaches();
        const double time = bench::seconds([&] {
            if (!CProject::instance()->loadFromFile(file))
                qFatal("open bench: %s does not load", qPrintable(file));
            // What the window does on the next turns of the event loop.
            QCoreApplication::processEvents();
        });
        if (CProject::instance()->magazine()->pagesCount() != pages)
            qFatal("open bench: %d pages loaded of %d", CProject::instance()->magazine()->pagesCount(), pages);
        best = std::min(best, time);
    }
    bench::report(QStringLiteral("%1 pages: open").arg(pages), best * 1e3, QStringLiteral("ms"));
    return best / pages;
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
    const bool controller = CContentController::m_instance
        || CContentController::init(CContentController::Editing, qApp, nullptr) == 0;
    if (!controller)
        qWarning() << "open: the core's controller did not start; the page view's part is left out";

    const QString small = writeProject(folder.path(), 200);
    const QString large = writeProject(folder.path(), 2000);
    auto *editor = new CEditor;
    const double smallPerPage = secondsPerPage(small, 200);
    const double largePerPage = secondsPerPage(large, 2000);
    bench::ratio(QStringLiteral("open: cost per page, 2000 / 200"), largePerPage / smallPerPage, 1.5);
    CProject::instance()->reset();
    delete editor;
}
