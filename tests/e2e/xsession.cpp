/*
 * Runs an Xvfb server of its own and acts on its screen as a user would, through Xlib for looking
 * and XTest for keys and the pointer. A successful start() comes first: it sets the display name
 * that environment() hands to the programs under test and the connection the other calls share.
 * Without that connection, lookups, grabs and input return an empty value, zero or false. Windows
 * are found among the direct children of the root window, and the waiting calls poll those lookups
 * while the event loop turns. A true result from an input call means the events were sent, not
 * that a program has reacted.
 */
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace {

Display *dpy(void *connection)
{
    return static_cast<Display *>(connection);
}

// Windows come and go while a test looks at them: a tool tip or a closing
// dialog may vanish between the listing of the windows and the question
// about one of them. Xlib's own handler ends the process on such an error,
// which would leave the programs under test running; here the call simply
// fails and the caller treats the window as gone.
int ignoreXError(Display *, XErrorEvent *)
{
    // Xlib ignores this value; the failed request shows up as a zero status in the function that
    // made it.
    return 0;
}

} // namespace

XSession::XSession() = default;

// The connection goes first: closing it after the server has died would raise an Xlib I/O error,
// which ends the process. The server then gets five seconds to exit by itself before it is killed.
XSession::~XSession()
{
    if (m_connection)
        XCloseDisplay(dpy(m_connection));
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(2000);
    }
}

// Tries display numbers 91 to 139 until a server of its own answers with the wanted size, which is
// in Xvfb's form, such as "1920x1080x24". Returns false when Xvfb cannot be launched or no number
// worked.
bool XSession::start(const QString &size)
{
    // The handler holds for the whole process, so it also covers Xlib errors on other connections.
    XSetErrorHandler(ignoreXError);
    for (int number = 91; number < 140; ++number) {
        // A server leaves a lock file and a socket named after its number; either one marks the
        // number as taken.
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        m_display = QStringLiteral(":%1").arg(number);
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({m_display, QStringLiteral("-screen"), QStringLiteral("0"), size,
                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start();
        // A program that does not launch would fail for the next number too, so the search ends
        // here.
        if (!m_server.waitForStarted(5000))
            return false;
        (void)QTest::qWaitFor(
            [this] {
                // XOpenDisplay returns null until the server listens, so it is tried again on each
                // poll. The wait also ends early when the server exits, for instance because the
                // number was taken.
                if (m_server.state() == QProcess::Running)
                    m_connection = XOpenDisplay(m_display.toLatin1().constData());
                return m_connection || m_server.state() != QProcess::Running;
            },
            10000);
        // Another session may have taken the same number a moment earlier:
        // then the connection is to its server, and ours gives up at once.
        if (m_connection && !m_server.waitForFinished(300) && m_server.state() == QProcess::Running
            && isScreen(size))
            return true;
        if (m_connection)
            XCloseDisplay(dpy(m_connection));
        // A stale pointer would make the next round's wait end at once, as if it were connected.
        m_connection = nullptr;
        m_server.kill();
        // The same QProcess is started again for the next number, which it refuses while still
        // running.
        m_server.waitForFinished(2000);
    }
    return false;
}

// Needs an open connection. Compares width and height only: "1920x1080x24" splits into 1920, 1080
// and 24, and the depth is not looked at.
bool XSession::isScreen(const QString &size) const
{
    Display *d = dpy(m_connection);
    const int screen = DefaultScreen(d);
    const QStringList parts = size.split(QLatin1Char('x'));
    return parts.size() >= 2 && DisplayWidth(d, screen) == parts.at(0).toInt()
           && DisplayHeight(d, screen) == parts.at(1).toInt();
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    return env;
}

// Builds on the plain environment and moves the home, configuration, data and cache folders below
// the given home, so that a program reads and writes its settings there. The runtime folder set
// before is replaced as well.
QProcessEnvironment XSession::environment(const QString &home) const
{
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    const QString run = home + QStringLiteral("/run");
    QDir().mkpath(run);
    // The XDG rules ask for a runtime folder that only its owner can enter, and programs may
    // reject another.
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    return env;
}

// Prefers the UTF-8 title in _NET_WM_NAME and falls back to the older WM_NAME, read as Latin-1. A
// window with neither, or one that has gone, gives an empty string.
QString XSession::windowTitle(unsigned long window) const
{
    if (!m_connection)
        return QString();
    XTextProperty property;
    QString title;
    Atom netName = XInternAtom(dpy(m_connection), "_NET_WM_NAME", False);
    if (XGetTextProperty(dpy(m_connection), window, &property, netName) && property.value) {
        title = QString::fromUtf8(reinterpret_cast<const char *>(property.value), int(property.nitems));
        XFree(property.value);
    } else if (XGetWMName(dpy(m_connection), window, &property) && property.value) {
        title = QString::fromLatin1(reinterpret_cast<const char *>(property.value), int(property.nitems));
        XFree(property.value);
    }
    return title;
}

// The position comes from translating the window's own (0, 0) to the root, since the attributes
// give it relative to the parent. The size leaves out the X border. A window that has vanished
// gives a null rectangle.
QRect XSession::geometry(unsigned long window) const
{
    if (!m_connection || !window)
        return QRect();
    Display *d = dpy(m_connection);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes))
        return QRect();
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child))
        return QRect();
    return QRect(x, y, attributes.width, attributes.height);
}

// Matches any part of the title, with case. XQueryTree lists children from the bottom of the stack
// to the top, so the lowest of several matches is returned.
unsigned long XSession::findWindow(const QString &text) const
{
    if (!m_connection)
        return 0;
    Window root = DefaultRootWindow(dpy(m_connection)), parent = 0, *children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    if (!XQueryTree(dpy(m_connection), root, &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // Hidden windows can carry a matching title too, hence the test for being viewable.
        if (XGetWindowAttributes(dpy(m_connection), children[i], &attributes) && attributes.map_state == IsViewable
            && windowTitle(children[i]).contains(text))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

unsigned long XSession::waitForWindow(const QString &text, int timeoutMs) const
{
    unsigned long window = 0;
    (void)QTest::qWaitFor([&] { return (window = findWindow(text)) != 0; }, timeoutMs);
    return window;
}

// Looks at every fourth pixel of every fourth row, so the result is about a sixteenth of the true
// count: an 8 x 8 image in one colour gives 4. The comparison includes alpha, so for a grabbed
// image the colour must be opaque.
int XSession::countPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

QImage XSession::grabScreen() const
{
    if (!m_connection)
        return QImage();
    Display *d = dpy(m_connection);
    const int screen = DefaultScreen(d);
    return grab(QRect(0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen)));
}

QImage XSession::grab(const QRect &area) const
{
    if (!m_connection || area.isEmpty())
        return QImage();
    Display *d = dpy(m_connection);
    const int screen = DefaultScreen(d);
    // The server refuses an area that reaches beyond the root window, so a partly outside area
    // gives a null image and is not clipped.
    if (!QRect(0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen)).contains(area))
        return QImage();
    XImage *image = XGetImage(d, RootWindow(d, screen), area.x(), area.y(), unsigned(area.width()),
                              unsigned(area.height()), AllPlanes, ZPixmap);
    if (!image)
        return QImage();
    QImage result(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        // The pixel value is used directly as red, green and blue bytes, which fits a 24-bit
        // screen; the mask makes it opaque.
        for (int x = 0; x < area.width(); ++x)
            result.setPixel(x, y, uint(XGetPixel(image, x, y)) | 0xff000000u);
    }
    XDestroyImage(image);
    return result;
}

// The first grab is tested without waiting. On a timeout the last grab is returned although it did
// not pass, so the caller has to check the image itself.
QImage XSession::grabScreenUntil(const std::function<bool(const QImage &)> &ready, int timeoutMs,
                                 int intervalMs) const
{
    QElapsedTimer timer;
    timer.start();
    QImage screen = grabScreen();
    // A grab takes a while: the screen is looked at every intervalMs, not
    // as often as the event loop turns.
    while (!ready(screen) && timer.elapsed() < timeoutMs) {
        QTest::qWait(intervalMs);
        screen = grabScreen();
    }
    return screen;
}

// Sends the message a window manager sends for the close button, so the program can still ask or
// refuse. True means the message was sent; the window may remain.
bool XSession::closeWindow(unsigned long window) const
{
    if (!m_connection || !window)
        return false;
    Display *d = dpy(m_connection);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(d, window, False, NoEventMask, &event);
    XFlush(d);
    return sent;
}

// Override-redirect windows are those that bypass a window manager, as menus and tool tips do.
// With popups true only these are listed, otherwise only the ordinary ones, in both cases from
// bottom to top.
QList<unsigned long> XSession::windows(bool popups) const
{
    QList<unsigned long> found;
    if (!m_connection)
        return found;
    Display *d = dpy(m_connection);
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable
            && bool(attributes.override_redirect) == popups)
            found.append(children[i]);
    }
    if (children)
        XFree(children);
    return found;
}

bool XSession::isMenu(unsigned long window) const
{
    if (!m_connection || !window)
        return false;
    Display *d = dpy(m_connection);
    const Atom typeAtom = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const Atom dropDown = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False);
    const Atom popUp = XInternAtom(d, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False);
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool menu = false;
    // The length counts 32-bit units, so up to 16 types are read. A window without the property
    // still gives Success, but with no data.
    if (XGetWindowProperty(d, window, typeAtom, 0, 16, False, XA_ATOM, &actualType, &format, &count, &after, &data)
            == Success
        && data) {
        // Xlib delivers 32-bit items as an array of longs, which is also the size of Atom, even
        // where a long has 64 bits.
        const auto *types = reinterpret_cast<const Atom *>(data);
        for (unsigned long i = 0; i < count && !menu; ++i)
            menu = types[i] == dropDown || types[i] == popUp;
    }
    if (data)
        XFree(data);
    return menu;
}

// The list of known windows has to be taken before the action that opens the new one, or that
// window counts as known.
unsigned long XSession::waitForOtherWindow(const QList<unsigned long> &known, int timeoutMs) const
{
    unsigned long other = 0;
    (void)QTest::qWaitFor(
        [&] {
            for (unsigned long window : windows()) {
                if (!known.contains(window))
                    return (other = window) != 0;
            }
            return false;
        },
        timeoutMs);
    return other;
}

bool XSession::isKeyboardGrabbed() const
{
    if (!m_connection)
        return false;
    Display *d = dpy(m_connection);
    // The keyboard can have one active grab, so trying to take it shows whether another client,
    // such as an open menu, holds it. A grab that succeeds is given back at once.
    const int status = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess)
        XUngrabKeyboard(d, CurrentTime);
    // Waits until the server has handled the release, so that keys sent next reach the programs
    // again.
    XSync(d, False);
    return status == AlreadyGrabbed;
}

bool XSession::focus(unsigned long window) const
{
    if (!m_connection || !window)
        return false;
    Display *d = dpy(m_connection);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes))
        return false;
    // The pointer into the window, as a user's hand would go.
    int x = 0, y = 0;
    Window child = 0;
    // The middle of the window in root coordinates: for 1440 x 877 at (0, 0) that is (720, 438).
    XTranslateCoordinates(d, window, DefaultRootWindow(d), attributes.width / 2, attributes.height / 2, &x, &y,
                          &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    XSync(d, False);
    // Setting the focus gives no answer of its own, and it fails for a window that is not
    // viewable, so the server is asked until the window has it.
    return QTest::qWaitFor(
        [d, window] {
            Window focused = 0;
            int revert = 0;
            XGetInputFocus(d, &focused, &revert);
            return focused == window;
        },
        5000);
}

unsigned long XSession::focusedWindow() const
{
    if (!m_connection)
        return 0;
    Window focused = 0;
    int revert = 0;
    XGetInputFocus(dpy(m_connection), &focused, &revert);
    // PointerRoot means that the focus follows the pointer and is no window's id; it is reported
    // as 0, like no focus.
    return focused == PointerRoot ? 0 : focused;
}

namespace {

bool sendKeysym(Display *d, KeySym symbol, const QList<KeySym> &held)
{
    // Checked before anything is pressed, so that a symbol missing from the keyboard leaves no
    // modifier held down.
    const KeyCode code = XKeysymToKeycode(d, symbol);
    if (!code)
        return false;
    for (KeySym modifier : held)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, modifier), True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    // Modifiers come up in reverse order, as from a hand: Alt with v gives Alt down, v down, v up,
    // Alt up.
    for (int i = held.size() - 1; i >= 0; --i)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, held.at(i)), False, CurrentTime);
    XSync(d, False);
    return true;
}

} // namespace

bool XSession::pressKey(const QString &key, const QStringList &modifiers) const
{
    if (!m_connection)
        return false;
    Display *d = dpy(m_connection);
    QList<KeySym> held;
    for (const QString &modifier : modifiers) {
        if (modifier == QLatin1String("Control"))
            held << XK_Control_L;
        else if (modifier == QLatin1String("Alt"))
            held << XK_Alt_L;
        else if (modifier == QLatin1String("Shift"))
            held << XK_Shift_L;
    }
    // Takes X keysym names such as "v", "Return" or "Escape". Shift is not added for a capital
    // letter; it has to be among the modifiers.
    const KeySym symbol = XStringToKeysym(key.toLatin1().constData());
    return symbol != NoSymbol && sendKeysym(d, symbol, held);
}

// Stops at the first character outside printable ASCII or without a key; the characters before it
// have already been typed.
bool XSession::typeText(const QString &text) const
{
    if (!m_connection)
        return false;
    Display *d = dpy(m_connection);
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
        // Printable ASCII keysyms are the characters themselves.
        const KeySym symbol = KeySym(c.unicode());
        const KeyCode code = XKeysymToKeycode(d, symbol);
        if (!code)
            return false;
        // The shifted half of a key needs Shift.
        const bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != symbol;
        // For "A" the key's plain symbol is "a", which differs, so Shift is held; for "a" they are
        // equal and it is not.
        if (!sendKeysym(d, symbol, shifted ? QList<KeySym>{XK_Shift_L} : QList<KeySym>{}))
            return false;
    }
    return true;
}

// Succeeds when the chooser is no longer among the listed windows, not when the keys have been
// sent.
bool XSession::answerChooser(unsigned long chooser, const QString &path, int timeoutMs) const
{
    if (!chooser || !focus(chooser) || !typeText(path) || !pressKey(QStringLiteral("Return")))
        return false;
    QElapsedTimer sinceReturn;
    sinceReturn.start();
    return QTest::qWaitFor(
        [&] {
            if (!windows().contains(chooser))
                return true;
            // Return is repeated while the chooser stays open, at least 1.5 seconds apart, and
            // only if it has the focus, so the key does not go to another window.
            if (sinceReturn.elapsed() > 1500 && focusedWindow() == chooser) {
                pressKey(QStringLiteral("Return"));
                sinceReturn.restart();
            }
            return false;
        },
        timeoutMs);
}

QString XSession::windowTitles() const
{
    QStringList titles;
    for (unsigned long window : windows())
        titles << QLatin1Char('"') + windowTitle(window) + QLatin1Char('"');
    return titles.join(QStringLiteral(", "));
}

bool XSession::click(int x, int y) const
{
    return press(x, y) && release();
}

bool XSession::moveTo(int x, int y) const
{
    if (!m_connection)
        return false;
    // The -1 stands for the screen the pointer is on; x and y are root coordinates.
    XTestFakeMotionEvent(dpy(m_connection), -1, x, y, CurrentTime);
    XFlush(dpy(m_connection));
    return true;
}

// Leaves the left button down until release(), so calls of moveTo() in between make a drag.
bool XSession::press(int x, int y) const
{
    if (!moveTo(x, y))
        return false;
    XTestFakeButtonEvent(dpy(m_connection), 1, True, CurrentTime);
    XFlush(dpy(m_connection));
    return true;
}

// Lets the button go wherever the pointer is now, which after a drag is the place to drop.
bool XSession::release() const
{
    if (!m_connection)
        return false;
    XTestFakeButtonEvent(dpy(m_connection), 1, False, CurrentTime);
    XFlush(dpy(m_connection));
    return true;
}
