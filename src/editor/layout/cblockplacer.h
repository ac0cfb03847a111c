#pragma once

#include "cenums.h"

#include <QList>
#include <QRectF>
#include <QSize>

#include <set>

class CItemsContainer;
class CPage;
class CPageItem;

// A piece of the random layout, in page pixels. Level 0 is the whole page;
// each cut adds one.
struct CBlockPlacerRect
{
    CBlockPlacerRect(double x, double y, double width, double height, unsigned int level)
        : level(level), x(x), y(y), width(width), height(height)
    {
    }

    // Whether the width is the side to cut; a square flips a coin.
    bool horizontal() const;

    unsigned int level;
    double x;
    double y;
    double width;
    double height;
};

// Order of the pieces: lower level first, then narrower (width / height),
// then larger area.
struct CBlockPlacerRectLess
{
    bool operator()(const CBlockPlacerRect &a, const CBlockPlacerRect &b) const;
};

using CBlockPlacerBlockSet = std::multiset<CBlockPlacerRect, CBlockPlacerRectLess>;

// The random layout's cutting of the page.
class RandomHelper
{
public:
    // Cuts rect into at most maxPieces pieces of whole units along its
    // longer side; no pieces for a unit count outside 2 to 5.
    static CBlockPlacerBlockSet divideBlock(const CBlockPlacerRect &rect, unsigned int maxPieces, unsigned int units);
    // The piece to cut next: one of the leading equivalent pieces.
    static CBlockPlacerBlockSet::const_iterator getDividedBlockIterator(const CBlockPlacerBlockSet &set);
    // The pieces in page fractions of a width x height page, shuffled.
    static QList<QRectF> castBlockSetToRectList(const CBlockPlacerBlockSet &set, double width, double height);
};

// Where page items go: the items and one rectangle each, in page fractions.
// Empty when there is nothing to move.
struct CBlockPlacement
{
    QList<CPageItem *> items;
    QList<QRectF> rects;
};

// The automatic page layouts and arrangements, as lists of rectangles in
// page fractions whose i-th entry is for the i-th item. Pure geometry:
// nothing here changes the project (CPlacementCommands turns a placement
// into an undo step), and the layouts are drawn for the page size they are
// handed, the presentation's. Everything is static and runs on the GUI
// thread.
class CBlockPlacer
{
public:
    // Transposed when the page is portrait.
    static QList<QRectF> generateLayout(int count, CEnums::PageLayout layout, const QSize &page);
    static QList<QRectF> generateLayout_helper(int count, CEnums::PageLayout layout, const QSize &page);

    // A page's items over the whole page, a group's inside its own frame;
    // a list of items inside their bounding box.
    static CBlockPlacement layout(CItemsContainer *container, CEnums::PageLayout layout, const QSize &page);
    static CBlockPlacement layout(const QList<CPageItem *> &items, CEnums::PageLayout layout, const QSize &page);
    // Swaps the axes of the page's non-shadow blocks directly, without a
    // command.
    static void transpose(CPage *page);

    // Arrangements of selected page items. alignment takes exactly one of
    // the six edge and centre flags and lines one item up on the page,
    // several on their bounding box.
    static CBlockPlacement alignment(const QList<CPageItem *> &items, Qt::Alignment alignment);
    // Even gaps between three or more items that fit side by side along
    // the axis; the outermost ones stay (and are not in the placement).
    static CBlockPlacement distribution(const QList<CPageItem *> &items, Qt::Orientation orientation);
    // The largest width (horizontal) or height (vertical) for all.
    static CBlockPlacement sizes(const QList<CPageItem *> &items, Qt::Orientation orientation);
    // Equal slices of the page along the axis, in the items' order on it:
    // two placements, the distribution first, then the slices.
    static QList<CBlockPlacement> pageFit(const QList<CPageItem *> &items, Qt::Orientation orientation);

    // Cuts the page into count pieces; none for a page without area.
    static QList<QRectF> placeRandom(int count, const QSize &page);
    static QList<QRectF> placeSymmetric(unsigned int count);
    static QList<QRectF> placeTable1ToX(unsigned int count);
    static QList<QRectF> placeTable2ToX(unsigned int count);
    static QList<QRectF> placeTable3ToX(unsigned int count);
    static QList<QRectF> placeTableXTo1(unsigned int count);
    static QList<QRectF> placeTableXTo2(unsigned int count);
    static QList<QRectF> placeTableXTo3(unsigned int count);
};

// Bounding values of page items; 0 for an empty list.
double getLeft(const QList<CPageItem *> &items);
double getTop(const QList<CPageItem *> &items);
double getRight(const QList<CPageItem *> &items);
double getBottom(const QList<CPageItem *> &items);
double getMaxWidth(const QList<CPageItem *> &items);
double getMaxHeight(const QList<CPageItem *> &items);
