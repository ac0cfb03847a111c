#include "xsession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

Display *dpy(void *connection)
{
    return static_cast<Display *>(connection);
}

} // namespace

XSession::XSession() = default;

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

bool XSession::start(const QString &size)
{
    for (int number = 91; number < 140; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        m_display = QStringLiteral(":%1").arg(number);
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({m_display, QStringLiteral("-screen"), QStringLiteral("0"), size,
                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000 && m_server.state() == QProcess::Running) {
            m_connection = XOpenDisplay(m_display.toLatin1().constData());
            if (m_connection)
                return true;
            QThread::msleep(100);
        }
        m_server.kill();
        m_server.waitForFinished(2000);
    }
    return false;
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return env;
}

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
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (unsigned long window = findWindow(text))
            return window;
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    return 0;
}

QImage XSession::grabScreen() const
{
    if (!m_connection)
        return QImage();
    Display *d = dpy(m_connection);
    const int screen = DefaultScreen(d);
    const int width = DisplayWidth(d, screen), height = DisplayHeight(d, screen);
    XImage *image = XGetImage(d, RootWindow(d, screen), 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image)
        return QImage();
    QImage result(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            result.setPixel(x, y, uint(XGetPixel(image, x, y)) | 0xff000000u);
    }
    XDestroyImage(image);
    return result;
}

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
