#include "bench.h"

#include "e2e/xsession.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "cvariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
// Last: it brings the X headers, which must follow every Qt header.
#include "xinput.h"

#include <poll.h>

#include <algorithm>
#include <functional>
#include <limits>

// The page view of the real editor program on a private X server, driven by
// real input: the switch to a page of many widgets, and one widget dragged
// across such a page, each beside the same on a page of twenty widgets. What
// is timed is what the author sees: input goes in through XTEST, a frame is
// the view window's pixels changing on the server, and how long input waits
// is how long the editor takes to answer a window manager's ping.
namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The pages of the fixture, in the order of the content tree, each with a
// background of its own so that the screen tells which one is shown.
enum Page { Small, Empty, Large, PageCount };
const QRgb pageColours[PageCount] = {qRgb(0x20, 0x60, 0x30), qRgb(0x12, 0x34, 0x56), qRgb(0x60, 0x20, 0x50)};
// The widgets stand on a grid of 20 columns and 10 rows: the small page has
// the first row of the large one.
const int gridRows = 10;
// The colour of the selected row of the content tree.
const QRgb selectedRow = qRgb(0x03, 0x81, 0xef);

// A package of the three pages, written by the project's own writers, the
// widgets on a grid of rows rows.
QString writePackage(const QString &folder, int largeCount, int rows)
{
    CAppPaths::setCachePathOverride(folder + QStringLiteral("/work"));
    QDir().mkpath(CAppPaths::cachePath());
    CProject *project = CProject::instance();
    project->reset();
    CMagazine *magazine = project->magazine();
    magazine->setWidth(1280);
    magazine->setHeight(720);
    magazine->styleBar()->setShowBars(false);
    const int counts[PageCount] = {20, 0, largeCount};
    for (int p = 0; p < PageCount; ++p) {
        CPage *page = magazine->createPage();
        page->setTitle(QStringLiteral("%1 widgets").arg(counts[p]));
        page->style()->setPageShowTitle(false);
        page->style()->setPageBackgroundColorStr(QColor(pageColours[p]).name());
        bench::fillPage(page, counts[p], rows);
    }
    magazine->setSavedFormat(QStringLiteral(QUILLON_VERSION));
    const QString package = folder + QStringLiteral("/pages.qlp");
    bool saved = project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename());
    if (saved) {
        CCacheController cache;
        QEventLoop loop;
        QObject::connect(&cache, &CCacheController::exportFinished, &loop, [&] { loop.quit(); });
        QObject::connect(&cache, &CCacheController::exportFailed, &loop, [&] {
            saved = false;
            loop.quit();
        });
        cache.saveCacheFile(package);
        loop.exec();
    }
    project->reset();
    CAppPaths::setCachePathOverride(QString());
    return saved ? package : QString();
}

// The editor's windows as the X server sees them, and input given to them.
class Screen
{
public:
    ~Screen()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    bool open(const QString &name)
    {
        m_display = XOpenDisplay(name.toLatin1().constData());
        int error = 0;
        if (!m_display || !XDamageQueryExtension(m_display, &m_damageEvent, &error))
            return false;
        m_root = DefaultRootWindow(m_display);
        m_protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        m_ping = XInternAtom(m_display, "_NET_WM_PING", False);
        // Pings come back to the root window.
        XSelectInput(m_display, m_root, StructureNotifyMask);
        return true;
    }

    QRgb pixel(const QPoint &at) const
    {
        XImage *image = XGetImage(m_display, m_root, at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0;
        const QRgb colour = QRgb(XGetPixel(image, 0, 0)) | 0xff000000u;
        XDestroyImage(image);
        return colour;
    }

    // The bounding rectangle of the pixels of colour in area, every step-th
    // pixel looked at.
    QRect find(const QRect &area, QRgb colour, int step = 1) const
    {
        XImage *image = XGetImage(m_display, m_root, area.x(), area.y(), unsigned(area.width()),
                                  unsigned(area.height()), AllPlanes, ZPixmap);
        if (!image)
            return QRect();
        QRect found;
        for (int y = 0; y < area.height(); y += step) {
            for (int x = 0; x < area.width(); x += step) {
                if ((QRgb(XGetPixel(image, x, y)) | 0xff000000u) == colour)
                    found |= QRect(area.x() + x, area.y() + y, step, step);
            }
        }
        XDestroyImage(image);
        return found;
    }

    // The smallest window below top that covers area: the page view's own.
    Window windowCovering(Window top, const QRect &area) const
    {
        Window best = 0;
        qint64 bestSize = std::numeric_limits<qint64>::max();
        QVector<Window> pending{top};
        while (!pending.isEmpty()) {
            const Window window = pending.takeLast();
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.map_state != IsViewable)
                continue;
            int x = 0;
            int y = 0;
            Window child = 0;
            XTranslateCoordinates(m_display, window, m_root, 0, 0, &x, &y, &child);
            const QRect rect(x, y, attributes.width, attributes.height);
            if (rect.contains(area) && qint64(rect.width()) * rect.height() < bestSize) {
                best = window;
                bestSize = qint64(rect.width()) * rect.height();
            }
            Window root = 0;
            Window parent = 0;
            Window *children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(m_display, window, &root, &parent, &children, &count)) {
                for (unsigned int i = 0; i < count; ++i)
                    pending.append(children[i]);
                if (children)
                    XFree(children);
            }
        }
        return best;
    }

    // Frames of window from now on: its pixels changing.
    void watch(Window window)
    {
        m_damage = XDamageCreate(m_display, window, XDamageReportNonEmpty);
        XSync(m_display, False);
    }
    void setTop(Window window) { m_top = window; }

    void move(const QPoint &to) { xinput::move(m_display, to); }
    void button(bool down) { xinput::button(m_display, down); }
    // A key, with a modifier (XK_Control_L, XK_Shift_L) held if given.
    void key(KeySym symbol, KeySym modifier = NoSymbol)
    {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        const KeyCode held = modifier != NoSymbol ? XKeysymToKeycode(m_display, modifier) : 0;
        if (held)
            XTestFakeKeyEvent(m_display, held, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (held)
            XTestFakeKeyEvent(m_display, held, False, CurrentTime);
        XFlush(m_display);
    }
    void focus(Window window)
    {
        XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }
    void click(const QPoint &at)
    {
        move(at);
        button(true);
        button(false);
    }

    // Sends a ping to the editor's main window; its answer comes as
    // pinged() to wait().
    void ping()
    {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_top;
        event.xclient.message_type = m_protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(m_ping);
        event.xclient.data.l[1] = ++m_pingSerial;
        event.xclient.data.l[2] = long(m_top);
        XSendEvent(m_display, m_top, False, NoEventMask, &event);
        XFlush(m_display);
    }

    enum Happened { Nothing, Frame, Pinged };
    // Waits up to timeoutMs for the next frame or the answer to the last
    // ping.
    Happened wait(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == m_damageEvent + XDamageNotify) {
                    XDamageSubtract(m_display, m_damage, None, None);
                    XFlush(m_display);
                    return Frame;
                }
                if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == m_ping
                    && event.xclient.data.l[1] == m_pingSerial)
                    return Pinged;
            }
            const int left = timeoutMs - int(timer.elapsed());
            if (left <= 0)
                return Nothing;
            pollfd connection = {ConnectionNumber(m_display), POLLIN, 0};
            poll(&connection, 1, left);
        }
    }

    // Waits until the editor has answered a ping and drawn nothing for
    // quietMs: what the last input caused is done. The time of its last
    // frame, or -1 when it never settled within timeoutMs.
    qint64 settle(int quietMs, int timeoutMs, const QElapsedTimer &clock)
    {
        qint64 lastFrame = clock.elapsed();
        ping();
        bool answered = false;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            const Happened happened = wait(quietMs);
            if (happened == Frame)
                lastFrame = clock.elapsed();
            else if (happened == Pinged)
                answered = true;
            else if (answered)
                return lastFrame;
        }
        return -1;
    }

private:
    Display *m_display = nullptr;
    Window m_root = 0;
    Window m_top = 0;
    Damage m_damage = 0;
    int m_damageEvent = 0;
    Atom m_protocols = 0;
    Atom m_ping = 0;
    long m_pingSerial = 0;
};

// A program showing the fixture's pages on an X server of its own, the page
// found on the screen.
struct Shown
{
    XSession x;
    Screen screen;
    QProcess process;
    QRect page;
    const QString what;

    explicit Shown(const QString &name)
        : what(name)
    {
    }
    virtual ~Shown() { stop(); }

    // Starts program with arguments under graph and waits for its window
    // titled title; 0 when it does not come.
    unsigned long launch(const QString &program, const QStringList &arguments, const QString &title,
                         const QString &home, const bench::SceneGraph &graph)
    {
        if (!x.start(QStringLiteral("1920x1080x24")) || !screen.open(x.display())) {
            fail(QStringLiteral("no X server"));
            return 0;
        }
        QProcessEnvironment environment = graph.apply(x.environment(home));
        environment.insert(QStringLiteral("QUILLON_TEST_SESSION"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, arguments);
        const unsigned long top = x.waitForWindow(title, 60000);
        if (!top)
            fail(QStringLiteral("no window"));
        return top;
    }

    // Shows the page of the fixture, as a user asks for it.
    virtual void ask(Page target) = 0;

    bool fail(const QString &why)
    {
        bench::fail(what + QStringLiteral(": ") + why);
        return false;
    }

    // A point of the page in page fractions.
    QPoint at(double x, double y) const
    {
        return QPoint(page.x() + int(x * page.width()), page.y() + int(y * page.height()));
    }
    // A point of the bottom band of the page that no widget covers.
    QPoint background() const { return at(0.5, 1) - QPoint(0, 3); }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(5000);
    }
};

// The editor on one package, its page view found on the screen.
struct Editor : Shown
{
    QRect tree;
    QPoint firstRow;
    int rowHeight = 0;

    Editor()
        : Shown(QStringLiteral("page view in the editor"))
    {
    }

    bool start(const QString &package, const QString &home, const bench::SceneGraph &graph)
    {
        const unsigned long top = launch(QStringLiteral("quillon-vurozire"), {package}, QStringLiteral("pages.qlp"),
                                         home, graph);
        if (!top)
            return false;
        screen.setTop(top);
        screen.focus(top);
        // The first page, once drawn, shows where the page view stands.
        const QRect window = x.geometry(top);
        // The selected row of the tree reaches the window's left edge, where
        // the tool bar has no buttons.
        QRect row;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000) {
            page = screen.find(window, pageColours[Small], 2);
            row = screen.find(QRect(window.x(), window.y(), 16, page.y() + page.height() / 4 - window.y()), selectedRow);
            if (page.width() > window.width() / 3 && !row.isEmpty())
                break;
            QThread::msleep(100);
        }
        if (page.width() <= window.width() / 3 || row.isEmpty())
            return fail(QStringLiteral("the page view or the content tree is not where it was looked for"));
        tree = QRect(window.x(), window.y(), 16, window.height());
        firstRow = QPoint(window.x() + 60, row.center().y());
        // The rows' pitch: where the second row's selection stands. A click
        // that comes while the editor still opens its inspectors after the
        // package's page can be lost: it is given again until the selection
        // has moved.
        QElapsedTimer waited;
        waited.start();
        rowHeight = 0;
        while (rowHeight < row.height() / 2 && waited.elapsed() < 20000) {
            QElapsedTimer clock;
            clock.start();
            screen.click(firstRow + QPoint(0, row.height()));
            screen.settle(300, 20000, clock);
            rowHeight = screen.find(tree, selectedRow).top() - row.top();
        }
        if (rowHeight < row.height() / 2)
            return fail(QStringLiteral("the tree's rows are not where they were looked for"));
        const Window view = screen.windowCovering(top, page);
        if (!view)
            return fail(QStringLiteral("no window of the page view"));
        screen.watch(view);
        return true;
    }

    void ask(Page target) override { screen.click(firstRow + QPoint(0, target * rowHeight)); }

    // Selecting a widget opens its page in the tree: the tree's keys close
    // it again, so that every page's row stands where it stood at first.
    bool closeTree(Page shown)
    {
        QElapsedTimer clock;
        clock.start();
        const QRect selected = screen.find(tree, selectedRow);
        if (selected.isEmpty())
            return fail(QStringLiteral("no row of the tree is selected"));
        screen.click(QPoint(firstRow.x(), selected.center().y()));
        // The tree takes the keyboard once the click is done.
        screen.settle(300, 20000, clock);
        screen.key(XK_Left);
        screen.key(XK_Left);
        screen.settle(300, 20000, clock);
        const QRect now = screen.find(tree, selectedRow);
        if (std::abs(now.center().y() - (firstRow.y() + shown * rowHeight)) > rowHeight / 4)
            return fail(QStringLiteral("the tree did not close the page"));
        return true;
    }
};

// The floor of a page filling in: the same page's widgets made at once in a
// bare view of the size the editor shows the page at.
struct Floor : Shown
{
    Floor()
        : Shown(QStringLiteral("bare view of the page"))
    {
    }

    bool start(const QString &package, const QSize &size, const QString &home, const bench::SceneGraph &graph)
    {
        const unsigned long top = launch(QStringLiteral("quillon-page-floor"),
                                         {package, QString::number(size.width()), QString::number(size.height())},
                                         QStringLiteral("Quillon page floor"), home, graph);
        if (!top)
            return false;
        screen.setTop(top);
        screen.focus(top);
        const QRect window = x.geometry(top);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && page.width() < window.width() / 2) {
            page = screen.find(window, pageColours[Small], 2);
            QThread::msleep(100);
        }
        if (page.width() < window.width() / 2)
            return fail(QStringLiteral("the page is not drawn"));
        screen.watch(top);
        return true;
    }

    void ask(Page target) override { screen.key(XK_0 + target); }
};

struct Switch
{
    double shown = -1;
    double filled = -1;
    double longestWait = 0;
};

// Gives the input and times what follows: the first frame after it (that
// shows colour at the page's background, when one is given), the last frame
// of the work it caused (the first after which nothing is drawn for a
// second), and the longest the program took to answer a ping meanwhile, a
// ping every 10 ms from that first frame on: the work before it is what the
// time until shown measures.
Switch untilIdle(Shown &view, const std::function<void()> &input, QRgb colour = 0)
{
    Switch result;
    Screen &screen = view.screen;
    QElapsedTimer clock;
    clock.start();
    input();
    screen.ping();
    qint64 pinged = 0;
    bool answered = false;
    qint64 lastFrame = 0;
    auto filling = [&] { return result.shown >= 0 && pinged >= result.shown * 1e3; };
    for (;;) {
        qint64 now = clock.elapsed();
        if (answered && now >= pinged + 10) {
            screen.ping();
            pinged = now;
            answered = false;
        }
        if ((result.shown >= 0 && now - lastFrame > 1000) || now > 120000)
            break;
        const Screen::Happened happened = screen.wait(answered ? int(pinged + 10 - now) : 100);
        now = clock.elapsed();
        if (happened == Screen::Pinged) {
            if (filling())
                result.longestWait = std::max(result.longestWait, (now - pinged) / 1e3);
            answered = true;
        } else if (happened == Screen::Frame) {
            lastFrame = now;
            if (result.shown < 0 && (!colour || screen.pixel(view.background()) == colour))
                result.shown = now / 1e3;
        }
    }
    if (!answered && filling())
        result.longestWait = std::max(result.longestWait, (clock.elapsed() - pinged) / 1e3);
    if (result.shown >= 0)
        result.filled = lastFrame / 1e3;
    if (screen.settle(500, 20000, clock) < 0)
        result.filled = -1;
    return result;
}

// Asks for the page (the editor: a click of its row in the content tree) and
// times it until shown and filled in.
Switch showPage(Shown &view, Page target)
{
    return untilIdle(view, [&] { view.ask(target); }, pageColours[target]);
}

// Drags the first widget of the shown page across its neighbours and back,
// steps steps each way of 6 pixels right and 3 down, one step a frame: the
// widget ends where it started. Seconds a step takes, from the input to the
// editor drawn and idle again.
QVector<double> drag(Editor &editor, int steps)
{
    Screen &screen = editor.screen;
    QPoint point = editor.at(0.0225, 0.05);
    const QPoint step(6, 3);
    QElapsedTimer clock;
    clock.start();
    // The press selects the widget; the gesture starts past 3 pixels.
    screen.move(point);
    screen.button(true);
    point += step;
    screen.move(point);
    screen.settle(300, 20000, clock);
    QVector<double> frames;
    for (int i = 0; i <= 2 * steps && !bench::failed(); ++i) {
        point += i < steps ? step : -step;
        clock.restart();
        screen.move(point);
        if (screen.wait(10000) != Screen::Frame) {
            editor.fail(QStringLiteral("a drag step drew nothing"));
            break;
        }
        screen.ping();
        while (screen.wait(10000) == Screen::Frame) {
        }
        frames << clock.nsecsElapsed() / 1e9;
    }
    screen.button(false);
    screen.settle(300, 20000, clock);
    return frames;
}

// Writes the package, its large page of largeCount widgets on rows rows,
// into folder and starts the editor on it: the package, or nothing, the case
// failed, when either fails.
QString startOnPackage(Editor &editor, const QTemporaryDir &folder, int largeCount, const bench::SceneGraph &graph,
                       int rows = gridRows)
{
    const QString package = folder.isValid() ? writePackage(folder.path(), largeCount, rows) : QString();
    if (package.isEmpty()) {
        bench::fail(QStringLiteral("cannot write the package"));
        return QString();
    }
    if (!editor.start(package, folder.filePath(QStringLiteral("home")), graph)) {
        editor.stop();
        return QString();
    }
    return package;
}

// Page switches and drags on the pages of 20 and of many widgets, under
// one scene graph.
void pageView(const bench::SceneGraph &graph)
{
    const int largeCount = bench::size(200, 40);
    const int rounds = bench::size(5, 1);
    const int steps = bench::size(30, 8);
    QTemporaryDir folder;
    Editor editor;
    const QString package = startOnPackage(editor, folder, largeCount, graph);
    Floor floor;
    if (package.isEmpty()
        || !floor.start(package, editor.page.size(), folder.filePath(QStringLiteral("floorhome")), graph))
        return;

    QVector<double> smallShown;
    QVector<double> largeShown;
    QVector<double> largeFilled;
    QVector<double> largeWaits;
    QVector<double> floorFilled;
    for (int round = 0; round < rounds && !bench::failed(); ++round) {
        showPage(floor, Empty);
        const Switch atOnce = showPage(floor, Large);
        if (atOnce.shown < 0 || atOnce.filled < 0) {
            floor.fail(QStringLiteral("the page of %1 widgets did not show").arg(largeCount));
            break;
        }
        floorFilled << atOnce.filled;
        for (Page page : {Small, Large}) {
            showPage(editor, Empty);
            const Switch result = showPage(editor, page);
            if (result.shown < 0 || result.filled < 0) {
                editor.fail(QStringLiteral("the page of %1 widgets did not show").arg(page == Small ? 20 : largeCount));
                break;
            }
            if (page == Small) {
                smallShown << result.shown;
            } else {
                largeShown << result.shown;
                largeFilled << result.filled;
                largeWaits << result.longestWait;
            }
        }
    }
    QVector<double> smallFrames;
    QVector<double> largeFrames;
    for (int round = 0; round < 2 && !bench::failed(); ++round) {
        for (Page page : {Small, Large}) {
            showPage(editor, page);
            (page == Small ? smallFrames : largeFrames) << drag(editor, steps);
            if (!editor.closeTree(page))
                break;
        }
    }
    editor.stop();
    if (bench::failed())
        return;

    const QString large = QString::number(largeCount);
    bench::report(QStringLiteral("page switch to 20 widgets, shown"), median(smallShown), QStringLiteral("s"));
    bench::report(QStringLiteral("page switch to %1 widgets, shown").arg(large), median(largeShown), QStringLiteral("s"));
    bench::report(QStringLiteral("page switch to %1 widgets, filled in").arg(large), median(largeFilled), QStringLiteral("s"));
    bench::report(QStringLiteral("bare view of %1 widgets made at once").arg(large), median(floorFilled), QStringLiteral("s"));
    bench::ratio(QStringLiteral("filled in / made at once, %1 widgets").arg(large), bench::medianRatio(largeFilled, floorFilled),
                 1.5);
    bench::ratio(QStringLiteral("page switch to %1 widgets, shown (s)").arg(large), median(largeShown), 0.5);
    bench::ratio(QStringLiteral("longest input wait while filling in (s)"),
                 *std::max_element(largeWaits.cbegin(), largeWaits.cend()), 0.05);
    bench::report(QStringLiteral("drag frame, 20 widgets"), median(smallFrames) * 1e3, QStringLiteral("ms"));
    bench::report(QStringLiteral("drag frame, %1 widgets").arg(large), median(largeFrames) * 1e3, QStringLiteral("ms"));
    bench::ratio(QStringLiteral("drag frame %1 widgets / 20").arg(large), median(largeFrames) / median(smallFrames), 1.3);
}

// The share of the page's pixels, every sixteenth of every sixteenth row,
// that have the colour.
double share(Shown &view, QRgb colour)
{
    int all = 0;
    int same = 0;
    for (int y = view.page.top(); y < view.page.bottom(); y += 16) {
        for (int x = view.page.left(); x < view.page.right(); x += 16) {
            ++all;
            same += view.screen.pixel(QPoint(x, y)) == colour;
        }
    }
    return all ? double(same) / all : 0;
}

// Waits until the view is drawn and idle and drawn shows it; false when it
// does not come within two minutes.
bool whenDrawn(Shown &view, const std::function<bool()> &drawn)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        if (view.screen.settle(500, 120000, clock) >= 0 && drawn())
            return true;
    }
    return false;
}

// The large page's widgets pasted into the shown empty page through the
// content tree and its keys, timed until the editor is idle again, beside
// the same widgets made at once in the bare view; each paste is undone
// before the next.
void paste(const bench::SceneGraph &graph)
{
    const int count = bench::size(1000, 100);
    const int rounds = bench::size(3, 1);
    QTemporaryDir folder;
    // The author has said once that pasting into a page re-places nothing,
    // and not to ask again.
    QSettings settings(folder.filePath(QStringLiteral("home/.config/Quillon/Quillon Vurozire.conf")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("dontAskAlignment2"), true);
    settings.setValue(QStringLiteral("alignment"), false);
    settings.sync();
    Editor editor;
    // One row more than the widgets take: the bottom band stays free.
    const QString package = startOnPackage(editor, folder, count, graph, count / 20 + 1);
    Floor floor;
    if (package.isEmpty()
        || !floor.start(package, editor.page.size(), folder.filePath(QStringLiteral("floorhome")), graph))
        return;
    Screen &screen = editor.screen;
    QElapsedTimer clock;
    clock.start();
    // The large page's row, its first widget and, with Shift, down to the
    // last: every widget of the page selected, then copied; back to the
    // page's row, closed again, so that every page's row stands where it
    // stood at first.
    if (showPage(editor, Large).filled < 0)
        return void(editor.fail(QStringLiteral("the page of %1 widgets did not show").arg(count)));
    const KeySym keys[][2] = {{XK_Right, NoSymbol}, {XK_Down, NoSymbol}, {XK_End, XK_Shift_L},
                              {XK_c, XK_Control_L}, {XK_Left, NoSymbol}, {XK_Left, NoSymbol}};
    for (const auto &key : keys) {
        screen.key(key[0], key[1]);
        if (screen.settle(500, 120000, clock) < 0)
            return void(editor.fail(QStringLiteral("the tree did not take its keys")));
    }
    // The empty page, shown; an undone paste leaves it shown.
    showPage(editor, Empty);
    if (!whenDrawn(editor, [&] { return share(editor, pageColours[Empty]) > 0.95; }))
        return void(editor.fail(QStringLiteral("the empty page did not show empty")));
    QVector<double> pastes;
    QVector<double> waits;
    QVector<double> floors;
    for (int round = 0; round < rounds && !bench::failed(); ++round) {
        showPage(floor, Empty);
        const Switch atOnce = showPage(floor, Large);
        if (atOnce.filled < 0)
            return void(floor.fail(QStringLiteral("the page of %1 widgets did not show").arg(count)));
        floors << atOnce.filled;
        // The page's row again, as an author does before pasting: the
        // keyboard goes back to the tree from wherever the last paste put it.
        editor.ask(Empty);
        if (screen.settle(500, 120000, clock) < 0)
            return void(editor.fail(QStringLiteral("the tree did not take the click")));
        const Switch pasted = untilIdle(editor, [&] { screen.key(XK_v, XK_Control_L); });
        if (pasted.filled < 0 || !whenDrawn(editor, [&] { return share(editor, pageColours[Empty]) < 0.8; }))
            return void(editor.fail(QStringLiteral("the widgets were not pasted")));
        pastes << pasted.filled;
        waits << pasted.longestWait;
        screen.key(XK_z, XK_Control_L);
        if (!whenDrawn(editor, [&] { return share(editor, pageColours[Empty]) > 0.95; }))
            return void(editor.fail(QStringLiteral("the paste was not undone")));
    }
    editor.stop();
    floor.stop();
    if (bench::failed())
        return;
    bench::report(QStringLiteral("paste of %1 widgets, until idle").arg(count), median(pastes), QStringLiteral("s"));
    bench::report(QStringLiteral("bare view of %1 widgets made at once").arg(count), median(floors), QStringLiteral("s"));
    bench::ratio(QStringLiteral("paste until idle / made at once, %1 widgets").arg(count), bench::medianRatio(pastes, floors),
                 1.5);
    // The paste itself is one step of the main window: its wait is shown,
    // the page's filling in after it is held to the floor.
    bench::report(QStringLiteral("longest input wait during the paste"), *std::max_element(waits.cbegin(), waits.cend()),
                  QStringLiteral("s"));
}

// An editor left alone draws nothing: neither the page nor the editing
// hands over it keep animating, or kiosk machines and laptops pay for every
// frame. The frames of the page view in two idle seconds, once the first
// page is drawn and one of its widgets selected.
void idle(const bench::SceneGraph &graph)
{
    QTemporaryDir folder;
    Editor editor;
    if (startOnPackage(editor, folder, 20, graph).isEmpty())
        return;
    auto &screen = editor.screen;
    QElapsedTimer clock;
    clock.start();
    screen.click(editor.at(0.0225, 0.05));
    // What the click drew is done; a view that never stops drawing does not
    // settle, and its frames are counted below all the same.
    screen.settle(500, 5000, clock);
    const int idleMs = 2000;
    int frames = 0;
    QElapsedTimer idle;
    idle.start();
    for (int left = idleMs; left > 0; left = idleMs - int(idle.elapsed())) {
        if (screen.wait(left) == std::decay_t<decltype(screen)>::Frame)
            ++frames;
    }
    editor.stop();
    bench::report(QStringLiteral("frames drawn in %1 s idle").arg(idleMs / 1000), frames, QString());
    bench::ratio(QStringLiteral("idle frames per second"), frames * 1000.0 / idleMs, 1);
}

} // namespace

QUILLON_BENCH(editor_pageview)
{
    for (const bench::SceneGraph &graph : bench::sceneGraphs()) {
        const bench::Row row(graph.name);
        pageView(graph);
    }
}

QUILLON_BENCH(editor_paste)
{
    for (const bench::SceneGraph &graph : bench::sceneGraphs()) {
        const bench::Row row(graph.name);
        paste(graph);
    }
}

QUILLON_BENCH(editor_idle)
{
    for (const bench::SceneGraph &graph : bench::sceneGraphs()) {
        const bench::Row row(graph.name);
        idle(graph);
    }
}
