#include "bench.h"

// The real editor program on a private X server, under the scene graph it
// chooses by default, with a project of many widgets: a drag of one widget
// while the autosave runs, and a save. Input goes in through XTEST; the
// editor's own performance log (QUILLON_PERFORMANCE_LOG) says how long its
// GUI thread waited, which frames its page view drew and when each
// autosave and save ended.
#include "e2e/xsession.h"

#include "capppaths.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
// Last: it brings the X headers, which must follow every Qt header.
#include "xinput.h"

#include <algorithm>

#include <unistd.h>

namespace {

// The first page's background: where it shows, the page stands.
const QRgb firstPageColour = qRgb(0x20, 0x60, 0x30);
// The current page's row in the content tree, in the editor's look.
const QRgb treeSelection = qRgb(3, 129, 239);

// The monotonic clock in milliseconds, as the editor's log gives it.
qint64 now()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// A package of blocks widgets of every kind, 20 on each page, written by
// the project's own writers; its first page in a colour of its own. An
// empty name, and the case failed, when it cannot be written.
QString writePackage(const QString &folder, int blocks)
{
    const QString work = folder + QStringLiteral("/work");
    CAppPaths::setCachePathOverride(work);
    QDir().mkpath(CAppPaths::cachePath());
    bench::buildProject(blocks);
    CMagazine *magazine = CProject::instance()->magazine();
    magazine->setWidth(1280);
    magazine->setHeight(720);
    magazine->styleBar()->setShowBars(false);
    magazine->pageAt(0)->style()->setPageShowTitle(false);
    magazine->pageAt(0)->style()->setPageBackgroundColorStr(QColor(firstPageColour).name());
    magazine->setSavedFormat(QStringLiteral(QUILLON_VERSION));
    const QString package = folder + QStringLiteral("/blocks-%1.qlp").arg(blocks);
    const bool saved = bench::savePackage(package);
    CProject::instance()->reset();
    QDir(work).removeRecursively();
    CAppPaths::setCachePathOverride(QString());
    if (!saved)
        bench::fail(QStringLiteral("the package of %1 blocks is not written").arg(blocks));
    return saved ? package : QString();
}

// What the editor's log holds between two times.
struct Figures
{
    qint64 longestWait = 0;
    int longWaits = 0;
    int frames = 0;
    int autosaves = 0;
    int saves = 0;
    // The end of the last autosave or save, 0 for none.
    qint64 lastSave = 0;
};

Figures readLog(const QString &path, qint64 from, qint64 to)
{
    Figures figures;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return figures;
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().trimmed().split(' ');
        if (words.size() < 2)
            continue;
        const qint64 time = words.at(1).toLongLong();
        if (time < from || time > to)
            continue;
        if (words.at(0) == "wait" && words.size() > 2) {
            const qint64 length = words.at(2).toLongLong();
            figures.longestWait = std::max(figures.longestWait, length);
            figures.longWaits += length > 100;
        } else if (words.at(0) == "frame") {
            ++figures.frames;
        } else if (words.at(0) == "autosaved") {
            ++figures.autosaves;
            figures.lastSave = time;
        } else if (words.at(0) == "saved") {
            ++figures.saves;
            figures.lastSave = time;
        }
    }
    return figures;
}

// The editor on one package.
struct Editor
{
    XSession x;
    Display *display = nullptr;
    QProcess process;
    QString log;
    QString home;
    unsigned long window = 0;
    QRect page;

    ~Editor()
    {
        stop();
        if (display)
            XCloseDisplay(display);
    }

    bool fail(const QString &why)
    {
        bench::fail(QStringLiteral("editor: ") + why);
        return false;
    }

    bool startX()
    {
        if (!x.start(QStringLiteral("1920x1080x24")) || !(display = XOpenDisplay(x.display().toLatin1().constData())))
            return fail(QStringLiteral("no X server"));
        return true;
    }

    // Starts the editor, on package or on none, from a home of its own
    // and with a log of its own, as an author's first start.
    void launch(const QString &package, const QString &folder)
    {
        home = folder + QStringLiteral("/home");
        log = folder + QStringLiteral("/performance.log");
        QDir(home).removeRecursively();
        QFile::remove(log);
        QProcessEnvironment environment = x.environment(home);
        // The scene graph the program chooses by default.
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.insert(QStringLiteral("QUILLON_TEST_SESSION"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QUILLON_PERFORMANCE_LOG"), log);
        process.setProcessEnvironment(environment);
        // Its messages (an offline session's refused requests) are no figure.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillon-vurozire"),
                      package.isEmpty() ? QStringList() : QStringList{package});
    }

    // Milliseconds from launch until a window holding title shows colour
    // across a third of it and the current page's row in its tree, and the
    // editor has drawn a frame
    // at rest on its first page with pages pages in its tree, whichever
    // comes later; -1 when that does not come.
    qint64 shown(qint64 launched, const QString &title, QRgb colour, int pages)
    {
        qint64 drawn = 0;
        qint64 tree = 0;
        QRect area;
        QRect treeColumn;
        while (now() - launched < 300000 && process.state() != QProcess::NotRunning) {
            if (!window && (window = x.findWindow(title))) {
                area = x.geometry(window);
                treeColumn = QRect(area.x() + area.width() / 20, area.y(), 1, area.height());
            }
            // countPixels looks at every fourth pixel; a row of the tree is
            // some 25 pixels high.
            if (window && !drawn && XSession::countPixels(x.grab(treeColumn), treeSelection) >= 4) {
                // The page's colour across a third of the window on one of
                // three rows: its background, or the widgets on it that let
                // it through once they are made.
                for (int quarter = 1; quarter <= 3 && !drawn; ++quarter) {
                    const QImage row = x.grab(QRect(area.x(), area.y() + area.height() * quarter / 4, area.width(), 1));
                    int first = -1;
                    int last = -1;
                    for (int i = 0; i < row.width(); i += 2) {
                        if (row.pixel(i, 0) == colour) {
                            first = first < 0 ? i : first;
                            last = i;
                        }
                    }
                    if (first >= 0 && last - first > area.width() / 3)
                        drawn = now();
                }
            }
            if (!tree) {
                QFile file(log);
                if (file.open(QIODevice::ReadOnly)) {
                    while (!file.atEnd() && !tree) {
                        const QList<QByteArray> words = file.readLine().trimmed().split(' ');
                        if (words.size() == 3 && words.at(0) == "ready" && words.at(2).toInt() == pages)
                            tree = words.at(1).toLongLong();
                    }
                }
            }
            if (drawn && tree)
                return std::max(drawn, tree) - launched;
            QThread::msleep(2);
        }
        return -1;
    }

    bool start(const QString &package, const QString &folder)
    {
        if (!startX())
            return false;
        launch(package, folder);
        window = x.waitForWindow(QFileInfo(package).fileName(), 300000);
        if (!window)
            return fail(QStringLiteral("no window for %1").arg(package));
        x.focus(window);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300000) {
            const QRect area = x.geometry(window);
            const QImage shot = x.grab(area);
            QRect found;
            for (int y = 0; y < shot.height(); y += 2) {
                for (int x = 0; x < shot.width(); x += 2) {
                    if (shot.pixel(x, y) == firstPageColour)
                        found |= QRect(x, y, 2, 2);
                }
            }
            if (found.width() > area.width() / 3) {
                page = found.translated(area.topLeft());
                return settle(1000, 300000);
            }
            QThread::msleep(100);
        }
        return fail(QStringLiteral("the first page is not shown"));
    }

    // Waits until the editor has drawn nothing, not saved and not waited
    // long for quietMs: what the last input caused is done.
    bool settle(int quietMs, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 since = now();
        while (clock.elapsed() < timeoutMs) {
            QThread::msleep(100);
            const qint64 until = now();
            const Figures figures = readLog(log, since, until);
            // Waits of a few milliseconds are the machine's, not the editor's.
            if (figures.frames || figures.autosaves || figures.saves || figures.longestWait > 20)
                since = until;
            else if (until - since >= quietMs)
                return true;
        }
        return fail(QStringLiteral("the editor does not settle"));
    }

    // Waits for the first autosave or save that ends after from; its time,
    // or 0.
    qint64 savedAfter(qint64 from, bool package, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            const Figures figures = readLog(log, from, now());
            if (package ? figures.saves : figures.autosaves)
                return figures.lastSave;
            QThread::msleep(5);
        }
        return 0;
    }

    QPoint at(double fx, double fy) const
    {
        return QPoint(page.x() + int(fx * page.width()), page.y() + int(fy * page.height()));
    }
    void move(const QPoint &to) { xinput::move(display, to); }
    void button(bool down) { xinput::button(display, down); }

    // The working folder of the editor's project.
    QString workingFolder() const
    {
        QDirIterator it(home, {QStringLiteral("magazine.xml")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        return it.hasNext() ? QFileInfo(it.next()).absolutePath() : QString();
    }

    void stop()
    {
        window = 0;
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(20000))
            process.kill();
        process.waitForFinished(5000);
    }
};

// Drags the first widget of the page to and fro, one step of 4 pixels
// every 16 ms, turning every turn steps, for moves steps; the times of the
// first and the last step. An even number of turns leaves the widget where
// it was.
QPair<qint64, qint64> drag(Editor &editor, int moves, int turn)
{
    QPoint point = editor.at(0.1, 0.125);
    editor.move(point);
    editor.button(true);
    // The gesture starts past 3 pixels.
    point += QPoint(6, 0);
    editor.move(point);
    QThread::msleep(100);
    const qint64 first = now();
    for (int i = 0; i < moves; ++i) {
        const qint64 due = first + i * 16;
        const qint64 wait = due - now();
        if (wait > 0)
            QThread::msleep(wait);
        point += QPoint((i / turn) % 2 ? -4 : 4, 0);
        editor.move(point);
    }
    const qint64 last = now();
    editor.button(false);
    return {first, last};
}

} // namespace

QUILLON_BENCH(editor_autosave)
{
    const int moves = bench::size(625, 125);
    QTemporaryDir folder;
    for (int blocks : {20, bench::size(10000, 1000), bench::size(100000, 5000)}) {
        const QString package = writePackage(folder.path(), blocks);
        if (package.isEmpty())
            return;
        Editor editor;
        if (!editor.start(package, folder.path()))
            return;
        const QPair<qint64, qint64> span = drag(editor, moves, 25);
        editor.settle(1000, 120000);
        const Figures figures = readLog(editor.log, span.first, span.second);
        editor.stop();
        const QString prefix = QStringLiteral("%1 blocks: ").arg(blocks);
        bench::report(prefix + QStringLiteral("autosaves during the drag"), figures.autosaves, QString());
        bench::report(prefix + QStringLiteral("frames for %1 moves").arg(moves), figures.frames, QString());
        bench::report(prefix + QStringLiteral("GUI waits over 100 ms"), figures.longWaits, QString());
        bench::report(prefix + QStringLiteral("longest GUI wait"), double(figures.longestWait), QStringLiteral("ms"));
        if (blocks > 20 && figures.autosaves == 0)
            bench::fail(prefix + QStringLiteral("no autosave during the drag"));
        bench::ratio(prefix + QStringLiteral("longest GUI wait / 50 ms"), figures.longestWait / 50.0, 1.0);
    }
}

// Save of a project of many widgets, as an author saves after an edit:
// from Ctrl+S until the package is on disk, beside "zip -0 -r" of the same
// working folder (what the package holds: all but the autosave copy), in
// turn with it.
QUILLON_BENCH(editor_save)
{
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty()) {
        bench::fail(QStringLiteral("zip is not installed: no floor for saving"));
        return;
    }
    const int rounds = bench::size(5, 1);
    QTemporaryDir folder;
    for (int blocks : {bench::size(10000, 1000), bench::size(100000, 5000)}) {
        const QString package = writePackage(folder.path(), blocks);
        if (package.isEmpty())
            return;
        Editor editor;
        if (!editor.start(package, folder.path()))
            return;
        const QString archive = folder.path() + QStringLiteral("/reference.zip");
        QVector<double> saves;
        QVector<double> zips;
        qint64 longestWait = 0;
        for (int round = 0; round < rounds; ++round) {
            // An edit, and the autosave it brings.
            const qint64 edited = now();
            drag(editor, 10, 5);
            if (!editor.savedAfter(edited, false, 60000)) {
                bench::fail(QStringLiteral("the edit is not autosaved"));
                break;
            }
            if (!editor.settle(500, 120000))
                break;
            const qint64 asked = now();
            editor.x.pressKey(QStringLiteral("s"), {QStringLiteral("Control")});
            const qint64 saved = editor.savedAfter(asked, true, 120000);
            if (!saved) {
                bench::fail(QStringLiteral("Ctrl+S did not save the package"));
                break;
            }
            saves << (saved - asked) / 1000.0;
            longestWait = std::max(longestWait, readLog(editor.log, asked, saved).longestWait);
            editor.settle(500, 120000);
            const QString working = editor.workingFolder();
            if (working.isEmpty()) {
                bench::fail(QStringLiteral("the editor's working folder is not found"));
                break;
            }
            QFile::remove(archive);
            ::sync();
            zips << bench::seconds([&] {
                bench::runProgram(zip,
                                  {QStringLiteral("-0"), QStringLiteral("-r"), QStringLiteral("-q"), archive,
                                   QStringLiteral("."), QStringLiteral("-x"), QStringLiteral("autosave.xml*")},
                                  working);
            });
        }
        editor.stop();
        if (saves.size() < rounds)
            return;
        const QString prefix = QStringLiteral("%1 blocks: ").arg(blocks);
        bench::report(prefix + QStringLiteral("save until the package is on disk"), bench::median(saves),
                      QStringLiteral("s"));
        bench::report(prefix + QStringLiteral("zip -0 -r of the working folder"), bench::median(zips),
                      QStringLiteral("s"));
        bench::report(prefix + QStringLiteral("longest GUI wait while saving"), double(longestWait),
                      QStringLiteral("ms"));
        bench::ratio(prefix + QStringLiteral("save / zip -0 -r"), bench::medianRatio(saves, zips), 1.5);
        bench::ratio(prefix + QStringLiteral("longest GUI wait while saving / 50 ms"), longestWait / 50.0, 1.0);
    }
}

// The first open: the editor started on a package, from the command until
// its first page is on screen and its tree shows the whole project. Beside
// it, in turn with it, the floor: the editor's empty start to its page and
// tree, plus one and a half times unzip of the package and a bare pass of
// QXmlStreamReader over its model file.
QUILLON_BENCH(editor_first_open)
{
    const int rounds = bench::size(7, 2);
    QTemporaryDir folder;
    Editor editor;
    if (!editor.startX())
        return;
    const QString unzipped = folder.path() + QStringLiteral("/unzipped");
    // A start on the editor's new project: a white page, one page in the tree.
    const auto emptyStart = [&] {
        const qint64 launched = now();
        editor.launch(QString(), folder.path());
        const qint64 time = editor.shown(launched, QStringLiteral("Quillon Vurozire"), qRgb(0xff, 0xff, 0xff), 1);
        editor.stop();
        return time;
    };
    // Warms the page cache and Qt's caches; not counted.
    if (emptyStart() < 0) {
        bench::fail(QStringLiteral("the editor's empty start shows no page and tree"));
        return;
    }
    for (int blocks : {20, bench::size(10000, 1000), bench::size(100000, 5000)}) {
        const QString package = writePackage(folder.path(), blocks);
        if (package.isEmpty())
            return;
        const QString prefix = QStringLiteral("%1 blocks: ").arg(blocks);
        QVector<double> opens, empties, floors, allowed;
        for (int round = 0; round < rounds + 1; ++round) {
            const qint64 empty = emptyStart();
            const qint64 launched = now();
            editor.launch(package, folder.path());
            const qint64 open = editor.shown(launched, QFileInfo(package).fileName(), firstPageColour, blocks / 20);
            editor.stop();
            const double floor = bench::unzipAndRead(package, unzipped);
            if (empty < 0 || open < 0 || floor < 0) {
                bench::fail(prefix + QStringLiteral("no page and tree, or no floor"));
                return;
            }
            // The first round warms the package's caches.
            if (round == 0)
                continue;
            opens << open / 1000.0;
            empties << empty / 1000.0;
            floors << floor;
            allowed << empty / 1000.0 + 1.5 * floor;
        }
        bench::report(prefix + QStringLiteral("start on the package to its page and tree"), bench::median(opens),
                      QStringLiteral("s"));
        bench::report(prefix + QStringLiteral("empty start to its page and tree"), bench::median(empties),
                      QStringLiteral("s"));
        bench::report(prefix + QStringLiteral("unzip and a bare read"), bench::median(floors), QStringLiteral("s"));
        bench::ratio(prefix + QStringLiteral("start on the package / (empty start + 1.5 x unzip and read)"),
                     bench::medianRatio(opens, allowed), 1.0);
    }
}
