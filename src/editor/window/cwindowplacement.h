#pragma once

#include <QPoint>
#include <QRect>
#include <QVector>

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

    // Where a tool window with this frame size stands so that it covers
    // neither the main window's menus nor another tool window: preferred,
    // when its top lies in area and it covers none of taken; else
    // preferred moved down to the area's top, when that covers none of
    // them; else the first place inside area, along its right edge and then
    // beside the taken ones and its left edge, top down, that covers none
    // of them; else preferred moved down. Frames in screen coordinates.
    static QPoint toolWindowPlace(const QRect &area, const QSize &frame, const QVector<QRect> &taken,
                                  const QPoint &preferred);

private:
    QMainWindow *m_window;
};
