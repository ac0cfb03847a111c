#pragma once

class QMainWindow;
class QWidget;

// Where the main window and its tool windows stand, kept in the settings
// group "Window" from one run to the next: the main window's position, size
// and state ("Position", "Size", "State"), whether the split view is on
// ("Splitted") and each inspector window's place ("Inspector<kind>").
//
// One of the main window's collaborators, handed the window it places.
class CWindowPlacement
{
public:
    explicit CWindowPlacement(QMainWindow *window);

    void save(bool splitted) const;
    // Puts the window where the settings say; false when they hold no size,
    // as before the first run ended.
    bool restore() const;
    // Forgets the main window's place.
    void reset() const;

    void saveToolWindow(int kind, const QWidget *toolWindow) const;
    // False when no place of that kind is stored; the window stays put.
    bool restoreToolWindow(int kind, QWidget *toolWindow) const;

private:
    QMainWindow *m_window;
};
