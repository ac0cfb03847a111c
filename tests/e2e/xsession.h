#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>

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
    // Environment for a program that should show its windows here, with
    // the session's own run-time folder.
    QProcessEnvironment environment() const;
    // The same, with a home of the program's own: settings, data, cache and
    // run-time folders below home (the last made, owner-only).
    QProcessEnvironment environment(const QString &home) const;

    // The first top-level window whose title contains text, or 0.
    unsigned long findWindow(const QString &text) const;
    unsigned long waitForWindow(const QString &text, int timeoutMs) const;
    QString windowTitle(unsigned long window) const;
    // Where the window stands on the screen and its size; null when unknown.
    QRect geometry(unsigned long window) const;
    QImage grabScreen() const;
    // A part of the screen; null when it is not on the screen.
    QImage grab(const QRect &area) const;
    // Grabs the screen every intervalMs until ready says yes or the time is
    // up; the last grab either way.
    QImage grabScreenUntil(const std::function<bool(const QImage &)> &ready, int timeoutMs,
                           int intervalMs = 500) const;
    // How many pixels of a screen grab have exactly this colour, counting
    // every fourth pixel of every fourth row.
    static int countPixels(const QImage &image, QRgb colour);
    // Sends WM_DELETE_WINDOW, the polite close of a window manager.
    bool closeWindow(unsigned long window) const;
    // The viewable top-level windows, in stacking order; popups (menus, tool
    // tips) only when asked for.
    QList<unsigned long> windows(bool popups = false) const;
    // Whether a popup is a menu (a drop-down or pop-up menu), not a tool tip
    // or a combo box's list.
    bool isMenu(unsigned long window) const;
    // The first viewable top-level window not in known, or 0.
    unsigned long waitForOtherWindow(const QList<unsigned long> &known, int timeoutMs) const;
    // Whether a program holds the keyboard, as an open menu does: keys go
    // to it wherever the focus is.
    bool isKeyboardGrabbed() const;

    // Input as a user gives it, through the XTEST extension: the window
    // gets the keyboard focus and the pointer, then the keys are pressed.
    bool focus(unsigned long window) const;
    // The window that has the keyboard focus, or 0.
    unsigned long focusedWindow() const;
    // A key by its X name ("Return", "Escape", "o"), with "Control", "Alt"
    // or "Shift" held.
    bool pressKey(const QString &key, const QStringList &modifiers = QStringList()) const;
    // Types printable ASCII text.
    bool typeText(const QString &text) const;
    // A left click at a point of the screen.
    bool click(int x, int y) const;
    // The pointer to a point of the screen, and the left button held or let
    // go there: a drag, step by step.
    bool moveTo(int x, int y) const;
    bool press(int x, int y) const;
    bool release() const;
    // Types a file's path into a file chooser and takes it. The chooser
    // reads its folder on a thread to complete names, and its list of
    // completions can open over the name after it is typed; that list then
    // takes a Return itself, closing and leaving the name as typed. While
    // the chooser stays, Return is pressed again, as a user would.
    bool answerChooser(unsigned long chooser, const QString &path, int timeoutMs) const;
    // The titles of the windows shown, quoted, for a failure's message.
    QString windowTitles() const;

private:
    // Whether the connected server's screen has that size ("1280x800x24").
    bool isScreen(const QString &size) const;

    QProcess m_server;
    QString m_display;
    // The session's own runtime folder: the editor's instance lock stands
    // there, so that editors of sessions running side by side do not take
    // each other for a second instance.
    QTemporaryDir m_runtime;
    void *m_connection = nullptr;
};
