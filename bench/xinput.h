#pragma once

#include <QPoint>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// Real input for the programs' windows, through XTEST, sent at once: the
// pointer moved and its first button pressed or released, as a hand does.
namespace xinput {

inline void move(Display *display, const QPoint &to)
{
    XTestFakeMotionEvent(display, -1, to.x(), to.y(), CurrentTime);
    XFlush(display);
}

inline void button(Display *display, bool down)
{
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XFlush(display);
}

} // namespace xinput
