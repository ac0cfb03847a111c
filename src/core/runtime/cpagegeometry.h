#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class CBase;
class CBlock;
class CMagazine;

// Where the page view puts things, in fractions. The window is the screen
// (the player's window, the editor's preview); the page area is the part
// of it that the page's items are laid out in: the window less the
// navigation bars, unless the bars lie above the widgets.
namespace CPageGeometry {

struct Bars
{
    bool top = false;
    bool bottom = false;
    // Height of one bar, a fraction of the window height.
    double height = 0;
    // Whether the bars take space from the page area.
    bool takeSpace = false;
};

Bars bars(const CMagazine *magazine);
// The page area in window fractions.
QRectF pageArea(const CMagazine *magazine);
// Where a maximised block stands, in page-area fractions like a block's own
// geometry: the magazine's bar fill size (per cent of the page area),
// centred.
QRectF maximizedRect(const CMagazine *magazine);
// The same in window fractions.
QRectF maximizedRectInWindow(const CMagazine *magazine);

// How a presentation of size presentation stands on a screen of size
// screen (pixels) by the magazine's fill mode: 0 stretched over the whole
// screen, 1 fitted in with its proportions kept, 2 at its own size; placed
// by the horizontal and vertical alignments (Qt::Alignment values; centred
// by default). A presentation larger than the screen at its own size is
// cut at the sides the alignment leaves. An empty size gives the screen.
QRectF fitRect(int mode, int horizontal, int vertical, QSizeF presentation, QSizeF screen);

// The point of a block's rectangle named by its rotation snap (an
// alignment), relative to the rectangle's own size.
QPointF rotationOrigin(int alignment);
// Whether point (pixels of a page of pageSize) lies on the item, rotation
// about its snap point included.
bool contains(const CBase *item, QPointF point, QSizeF pageSize);
// The item that a click at point picks on container (a page or group):
// the topmost visible item there, stacked by zOrder and then by order. A
// group hands the click on to its own items when it, or anything in it, is
// among selected. Null when nothing is there.
CBase *itemAt(CBase *container, QPointF point, QSizeF pageSize, const QStringList &selected);

} // namespace CPageGeometry
