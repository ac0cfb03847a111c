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
#include <X11/extensions/XTest.h>

#include <algorithm>

#include <unistd.h>

namespace {

// The first page's background: where it shows, the page stands.
const QRgb firstPageColour = qRgb(0x20, 0x60, 0x30);

// The monotonic clock in milliseconds, as the editor's log gives it.
qint64 now()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// A package of blocks widgets of every kind, 20 on each page, written by
// the project's own writers; its first page in a colour of its own.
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

    bool start(const QString &package, const QString &folder)
    {
        if (!x.start(QStringLiteral("1920x1080x24")) || !(display = XOpenDisplay(x.display().toLatin1().constData())))
            return fail(QStringLiteral("no X server"));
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
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillon-vurozire"), {package});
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
    void move(const QPoint &to)
    {
        XTestFakeMotionEvent(display, -1, to.x(), to.y(), CurrentTime);
        XFlush(display);
    }
    void button(bool down)
    {
        XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
        XFlush(display);
    }

    // The working folder of the editor's project.
    QString workingFolder() const
    {
        QDirIterator it(home, {QStringLiteral("magazine.xml")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        return it.hasNext() ? QFileInfo(it.next()).absolutePath() : QString();
    }

    void stop()
    {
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
        if (package.isEmpty()) {
            bench::fail(QStringLiteral("the package of %1 blocks is not written").arg(blocks));
            return;
        }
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
        if (package.isEmpty()) {
            bench::fail(QStringLiteral("the package of %1 blocks is not written").arg(blocks));
            return;
        }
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
