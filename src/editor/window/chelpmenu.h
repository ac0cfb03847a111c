#pragma once

class QString;
class QWidget;

// What the Help menu opens: the documentation site's start page, the
// tutorials and the support pages in the system's browser, and the About
// box. Each entry also reports its use to the usage statistics.
//
// One of the main window's collaborators, handed the window that parents the
// About box.
class CHelpMenu
{
public:
    explicit CHelpMenu(QWidget *window);

    // Any address, through the seam that tests replace.
    static void openUrl(const QString &url);
    void showHelp() const;
    void showTutorials() const;
    void serviceSupport() const;
    // Not modal to the program's run: each box goes when it is closed.
    void showAbout() const;

private:
    QWidget *m_window;
};
