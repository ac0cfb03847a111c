#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

// A private X server (Xvfb) for end-to-end tests of the real programs, and
// the few things a test does with its windows: find them by title, grab the
// screen, ask a window to close as a window manager would.
class XSession
{
public:
    XSession();
    ~XSession();

    bool start(const QString &size = QStringLiteral("1280x800x24"));
    QString display() const { return m_display; }
    // Environment for a program that should show its windows here.
    QProcessEnvironment environment() const;

    // The first top-level window whose title contains text, or 0.
    unsigned long findWindow(const QString &text) const;
    unsigned long waitForWindow(const QString &text, int timeoutMs) const;
    QString windowTitle(unsigned long window) const;
    QImage grabScreen() const;
    // Sends WM_DELETE_WINDOW, the polite close of a window manager.
    bool closeWindow(unsigned long window) const;

private:
    QProcess m_server;
    QString m_display;
    void *m_connection = nullptr;
};
