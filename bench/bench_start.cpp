#include "bench.h"

// The editor's start as an author sees it: the real program on an X server
// of its own, from the command until its main window is on screen. Beside
// it, in the same run and in turn with it, the floor: a bare Qt Widgets
// window holding a QQuickView (quillon-start-floor).
#include "e2e/xsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Seconds from the start of program until a viewable window whose title
// holds title stands on the session's screen; -1 when none comes.
double startTime(const XSession &session, const QString &program, const QString &title, const QString &home)
{
    QDir(home).removeRecursively();
    QProcessEnvironment environment = session.environment(home);
    environment.insert(QStringLiteral("QUILLON_TEST_SESSION"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Its messages (an offline session's refused requests) are no figure.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    double seconds = -1;
    // A fine poll: the floor is on screen in a fraction of a second.
    while (clock.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        if (session.findWindow(title)) {
            seconds = clock.nsecsElapsed() / 1e9;
            break;
        }
        QThread::msleep(2);
    }
    process.kill();
    process.waitForFinished(10000);
    if (seconds < 0)
        bench::fail(QStringLiteral("%1 showed no window \"%2\"").arg(program, title));
    return seconds;
}

} // namespace

QUILLON_BENCH(editor_start)
{
    XSession session;
    if (!session.start(QStringLiteral("1920x1080x24"))) {
        bench::fail(QStringLiteral("no private X server (Xvfb)"));
        return;
    }
    QTemporaryDir work;
    const QString folder = QCoreApplication::applicationDirPath();
    const QString editor = folder + QStringLiteral("/quillon-vurozire");
    const QString floor = folder + QStringLiteral("/quillon-start-floor");
    const QString home = work.filePath(QStringLiteral("home"));
    // The first start of each warms the page cache and Qt's caches; it is
    // not counted.
    if (startTime(session, floor, QStringLiteral("Quillon start floor"), home) < 0
        || startTime(session, editor, QStringLiteral("Quillon Vurozire"), home) < 0)
        return;
    QVector<double> editorTimes, floorTimes;
    const int runs = bench::size(9, 3);
    for (int run = 0; run < runs; ++run) {
        const double floorTime = startTime(session, floor, QStringLiteral("Quillon start floor"), home);
        const double editorTime = startTime(session, editor, QStringLiteral("Quillon Vurozire"), home);
        if (floorTime < 0 || editorTime < 0)
            return;
        floorTimes << floorTime;
        editorTimes << editorTime;
    }
    bench::report(QStringLiteral("bare window with a QQuickView"), bench::median(floorTimes), QStringLiteral("s"));
    bench::report(QStringLiteral("editor start to its first window"), bench::median(editorTimes),
                  QStringLiteral("s"));
    bench::ratio(QStringLiteral("editor start / bare window"), bench::medianRatio(editorTimes, floorTimes), 1.5);
}
