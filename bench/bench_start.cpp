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

// What a start is timed for: the program, the title its window holds, and
// the colour its page view draws across the middle row of its window.
struct Program {
    QString path;
    QString title;
    QRgb drawn;
};

// Seconds from the start of a program until a viewable window holding its
// title stands on the session's screen, and until its page view has drawn
// its first frame there (a stretch of its colour on the window's middle
// row); -1 when that does not come.
struct Start {
    double window = -1;
    double drawn = -1;
};

Start startTime(const XSession &session, const Program &program, const QString &home, const bench::SceneGraph &graph)
{
    QDir(home).removeRecursively();
    QProcessEnvironment environment = graph.apply(session.environment(home));
    environment.insert(QStringLiteral("QUILLON_TEST_SESSION"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Its messages (an offline session's refused requests) are no figure.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program.path, QStringList());
    Start start;
    QRect middleRow;
    // A fine poll: the floor is on screen in a fraction of a second.
    while (clock.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        if (start.window < 0) {
            if (const unsigned long window = session.findWindow(program.title)) {
                start.window = clock.nsecsElapsed() / 1e9;
                const QRect area = session.geometry(window);
                middleRow = QRect(area.x(), area.center().y(), area.width(), 1);
            }
        }
        // A quarter of the row; countPixels looks at every fourth pixel.
        if (start.window >= 0
            && XSession::countPixels(session.grab(middleRow), program.drawn) >= middleRow.width() / 16) {
            start.drawn = clock.nsecsElapsed() / 1e9;
            break;
        }
        QThread::msleep(2);
    }
    process.kill();
    process.waitForFinished(10000);
    if (start.window < 0)
        bench::fail(QStringLiteral("%1 showed no window \"%2\"").arg(program.path, program.title));
    else if (start.drawn < 0)
        bench::fail(QStringLiteral("%1 drew no page view").arg(program.path));
    return start;
}

// The editor and the floor, started in turn under one scene graph.
void start(const bench::SceneGraph &graph)
{
    XSession session;
    if (!session.start(QStringLiteral("1920x1080x24"))) {
        bench::fail(QStringLiteral("no private X server (Xvfb)"));
        return;
    }
    QTemporaryDir work;
    const QString folder = QCoreApplication::applicationDirPath();
    // The editor's new project is a white page; the floor's view is a grey
    // rectangle.
    const Program editor{folder + QStringLiteral("/quillon-vurozire"), QStringLiteral("Quillon Vurozire"),
                         qRgb(0xff, 0xff, 0xff)};
    const Program floor{folder + QStringLiteral("/quillon-start-floor"), QStringLiteral("Quillon start floor"),
                        qRgb(0x44, 0x44, 0x44)};
    const QString home = work.filePath(QStringLiteral("home"));
    // The first start of each warms the page cache and Qt's caches; it is
    // not counted.
    if (startTime(session, floor, home, graph).drawn < 0 || startTime(session, editor, home, graph).drawn < 0)
        return;
    QVector<double> editorTimes, floorTimes, editorDrawn, floorDrawn;
    const int runs = bench::size(9, 3);
    for (int run = 0; run < runs; ++run) {
        const Start floorStart = startTime(session, floor, home, graph);
        const Start editorStart = startTime(session, editor, home, graph);
        if (floorStart.drawn < 0 || editorStart.drawn < 0)
            return;
        floorTimes << floorStart.window;
        editorTimes << editorStart.window;
        floorDrawn << floorStart.drawn;
        editorDrawn << editorStart.drawn;
    }
    bench::report(QStringLiteral("bare window with a QQuickView"), bench::median(floorTimes), QStringLiteral("s"));
    bench::report(QStringLiteral("editor start to its first window"), bench::median(editorTimes),
                  QStringLiteral("s"));
    // The window stands before its page view has drawn: the time until the
    // page is on screen is shown beside it, not held to the limit.
    bench::report(QStringLiteral("bare window's view drawn"), bench::median(floorDrawn), QStringLiteral("s"));
    bench::report(QStringLiteral("editor's page view drawn"), bench::median(editorDrawn), QStringLiteral("s"));
    bench::report(QStringLiteral("page view drawn, editor / bare window"), bench::medianRatio(editorDrawn, floorDrawn),
                  QStringLiteral("x"));
    bench::ratio(QStringLiteral("editor start / bare window"), bench::medianRatio(editorTimes, floorTimes), 1.5);
}

} // namespace

QUILLON_BENCH(editor_start)
{
    for (const bench::SceneGraph &graph : bench::sceneGraphs()) {
        const bench::Row row(graph.name);
        start(graph);
    }
}
