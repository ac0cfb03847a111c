/*
 * Computes where page items should go and returns items and rectangles paired by index; only
 * transpose moves blocks itself. A layout starts in generateLayout, which picks a generator by
 * kind and yields fractions of the page from 0 to 1. The random layout keeps cutting a sorted set
 * of rectangles until there is one for each item, then shuffles them. For a group, the fractions
 * are scaled into the box around its items. Alignment, distribution, sizes and page fit start from
 * the items' present geometry instead.
 */
#include "cblockplacer.h"

#include "cdistributer.h"

#include "model/cblock.h"
#include "model/citemscontainer.h"
#include "model/cpage.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

// Gives 0 to bound - 1, and 0 for a bound of 0.
unsigned int randomBelow(unsigned int bound)
{
    return bound == 0 ? 0 : QRandomGenerator::global()->bounded(bound);
}

// Piece counts drawn for 3, 4 and 5 units.
const unsigned int pieces3[] = {2, 2, 3};
// Repeated values are weights: of these seven entries three give 2, three give 3 and one gives 4.
const unsigned int pieces4[] = {2, 2, 2, 3, 3, 3, 4};
const unsigned int pieces5[] = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5};

template <size_t N>
unsigned int drawFrom(const unsigned int (&table)[N])
{
    return table[randomBelow(unsigned(N))];
}

// Keeps the container's order, which decides the rectangle each item gets.
QList<CPageItem *> nonShadowItems(const CItemsContainer *container)
{
    QList<CPageItem *> items;
    for (CPageItem *item : container->items()) {
        if (!item->isShadow())
            items.append(item);
    }
    return items;
}

// Cells along the divided axis, in single precision.
struct Steps
{
    // k must be at least 1. Values are rounded to float before they are widened, so a third
    // differs from 1.0 / 3 at about the eighth decimal; compare with a tolerance.
    explicit Steps(unsigned int k) : step(1.0f / float(k)) {}
    double size() const { return double(step); }
    // Multiplied from the start rather than summed, so rounding errors do not add up along the
    // axis.
    double at(unsigned int j) const { return double(float(j) * step); }
    float step;
};

} // namespace

bool CBlockPlacerRect::horizontal() const
{
    if (width > height)
        return true;
    if (width < height)
        return false;
    // A square may be cut either way, so two calls on the same square can give different answers.
    return (std::rand() & 1) != 0;
}

// Sorts the next rectangle to cut to the front: least divided first, then the narrowest by width
// to height, then the largest. Position is not compared, so equal pieces in different places count
// as equivalent. Heights must not be zero.
bool CBlockPlacerRectLess::operator()(const CBlockPlacerRect &a, const CBlockPlacerRect &b) const
{
    if (a.level != b.level)
        return a.level < b.level;
    const double ratioA = a.width / a.height;
    const double ratioB = b.width / b.height;
    if (ratioA != ratioB)
        return ratioA < ratioB;
    return a.width * a.height > b.width * b.height;
}

// Cuts rect along its longer side into pieces made of whole units, each one level deeper than
// rect. Gives an empty set for units outside 2 to 5 or for no pieces.
CBlockPlacerBlockSet RandomHelper::divideBlock(const CBlockPlacerRect &rect, unsigned int maxPieces, unsigned int units)
{
    CBlockPlacerBlockSet result;
    if (units < 2 || units > 5)
        return result;
    unsigned int pieces = 2;
    if (units == 3)
        pieces = drawFrom(pieces3);
    else if (units == 4)
        pieces = drawFrom(pieces4);
    else if (units == 5)
        pieces = drawFrom(pieces5);
    // The cap keeps the caller from getting more pieces than it has items left to place.
    const unsigned int count = std::min(pieces, maxPieces);
    if (count == 0)
        return result;
    // Asked once and kept, because the answer for a square is random and must be the same for each
    // piece.
    const bool sideBySide = rect.horizontal();
    // A width of 600 in 5 units gives 120, so shares of 1, 3 and 1 become 120, 360 and 120.
    const double unit = (sideBySide ? rect.width : rect.height) / units;
    unsigned int unitsLeft = units;
    double x = rect.x;
    double y = rect.y;
    for (unsigned int i = 0; i < count; ++i) {
        // Leaves at least one unit for each later piece, and the last takes what remains. With 5
        // units and 3 pieces, the first draws 1 to 3.
        const unsigned int share = i == count - 1 ? unitsLeft : 1 + randomBelow(unitsLeft - (count - 1 - i));
        if (sideBySide) {
            const double width = share * unit;
            result.insert(CBlockPlacerRect(x, rect.y, width, rect.height, rect.level + 1));
            x += width;
        } else {
            const double height = share * unit;
            result.insert(CBlockPlacerRect(rect.x, y, rect.width, height, rect.level + 1));
            y += height;
        }
        unitsLeft -= share;
    }
    return result;
}

// Picks at random among the pieces that tie for first place, so the cuts do not favour one
// position. An empty set gives its end, which must not be dereferenced.
CBlockPlacerBlockSet::const_iterator RandomHelper::getDividedBlockIterator(const CBlockPlacerBlockSet &set)
{
    auto first = set.cbegin();
    if (first == set.cend())
        return first;
    // The run of pieces equal to the first in level, ratio and area.
    unsigned int run = 0;
    // The set is sorted by these same three values, so equal pieces are neighbours and the first
    // difference ends the run.
    for (auto it = first; it != set.cend(); ++it) {
        if (it->level != first->level || it->width / it->height != first->width / first->height
            || it->width * it->height != first->width * first->height)
            break;
        ++run;
    }
    if (run < 2)
        return first;
    return std::next(first, randomBelow(run));
}

// Scales the pieces to fractions of the page and shuffles them, since the set's order would
// otherwise give the first items the least divided pieces.
QList<QRectF> RandomHelper::castBlockSetToRectList(const CBlockPlacerBlockSet &set, double width, double height)
{
    QList<QRectF> rects;
    if (width <= 0 || height <= 0)
        return rects;
    for (const CBlockPlacerRect &r : set)
        rects.append(QRectF(r.x / width, r.y / height, r.width / width, r.height / height));
    // One generator for the whole run, shared by every shuffle.
    static std::mt19937 generator;
    // Each place in turn is swapped with itself or a later one; a draw of 0 leaves it. An empty
    // list gives -1 here and the loop does not run.
    const int last = rects.size() - 1;
    for (int i = 0; i < last; ++i) {
        std::uniform_int_distribution<int> distribution(0, last - i);
        const int j = distribution(generator);
        if (j != 0)
            rects.swapItemsAt(i, i + j);
    }
    return rects;
}

QList<QRectF> CBlockPlacer::generateLayout(int count, CEnums::PageLayout layout, const QSize &page)
{
    QList<QRectF> rects = generateLayout_helper(count, layout, page);
    // The layouts are drawn for a landscape page; a portrait one swaps the
    // axes.
    if (page.height() > page.width()) {
        // Two stacked halves become two side by side: (0, 0.5, 1, 0.5) turns into (0.5, 0, 0.5,
        // 1). A square page is not swapped.
        for (QRectF &r : rects)
            r = QRectF(r.y(), r.x(), r.height(), r.width());
    }
    return rects;
}

QList<QRectF> CBlockPlacer::generateLayout_helper(int count, CEnums::PageLayout layout, const QSize &page)
{
    // An empty list means there is no layout to apply.
    if (count <= 0 || layout == CEnums::Free)
        return {};
    // A single item fills the page in any layout but Free. The generators below are thus reached
    // with two items or more, which keeps their divisions away from zero.
    if (count == 1)
        return {QRectF(0, 0, 1, 1)};
    const unsigned int n = unsigned(count);
    switch (layout) {
    case CEnums::Random:
        return placeRandom(count, page);
    case CEnums::Symmetric:
        return placeSymmetric(n);
    case CEnums::Table1ToX:
        return placeTable1ToX(n);
    case CEnums::Table2ToX:
        return placeTable2ToX(n);
    case CEnums::Table3ToX:
        return placeTable3ToX(n);
    case CEnums::TableXTo1:
        return placeTableXTo1(n);
    case CEnums::TableXTo2:
        return placeTableXTo2(n);
    case CEnums::TableXTo3:
        return placeTableXTo3(n);
    default:
        return {};
    }
}

// Starts with the whole page and replaces one rectangle by its pieces until there are count of
// them. Works in page units, so the longer side of a piece is judged by its real shape.
QList<QRectF> CBlockPlacer::placeRandom(int count, const QSize &page)
{
    // A page without area cannot be cut: nothing is placed.
    if (count <= 0 || page.width() <= 0 || page.height() <= 0)
        return {};
    const double width = page.width();
    const double height = page.height();
    CBlockPlacerBlockSet set;
    set.insert(CBlockPlacerRect(0, 0, width, height, 0));
    unsigned int remaining = unsigned(count) - 1;
    while (remaining != 0) {
        const unsigned int units = randomBelow(4) + 2;
        auto chosen = RandomHelper::getDividedBlockIterator(set);
        // Copied before the erase, which makes the iterator invalid.
        const CBlockPlacerRect rect = *chosen;
        set.erase(chosen);
        const CBlockPlacerBlockSet pieces = RandomHelper::divideBlock(rect, remaining + 1, units);
        // Fewer than two pieces bring no progress, so the rectangle goes back and the loop ends
        // rather than repeating.
        if (pieces.size() < 2) {
            set.insert(rect);
            break;
        }
        set.insert(pieces.cbegin(), pieces.cend());
        // One rectangle went and pieces.size() came. With 4 remaining, a cut into 3 leaves 4 + 1 -
        // 3 = 2.
        remaining = remaining + 1 - unsigned(pieces.size());
    }
    return RandomHelper::castBlockSetToRectList(set, width, height);
}

QList<QRectF> CBlockPlacer::placeSymmetric(unsigned int count)
{
    QList<QRectF> rects;
    if (count == 0)
        return rects;
    // The grid is as near to square as fits, filled row by row. Five items give 3 columns and (5 +
    // 2) / 3 = 2 rows, with one cell left empty.
    const unsigned int columns = unsigned(std::ceil(std::sqrt(double(count))));
    const unsigned int rows = (count + columns - 1) / columns;
    const double width = 1.0 / columns;
    const double height = 1.0 / rows;
    for (unsigned int i = 0; i < count; ++i)
        rects.append(QRectF((i % columns) * width, (i / columns) * height, width, height));
    return rects;
}

QList<QRectF> CBlockPlacer::placeTable1ToX(unsigned int count)
{
    QList<QRectF> rects;
    const Steps steps(count);
    for (unsigned int i = 0; i < count; ++i)
        rects.append(QRectF(0, steps.at(i), 1, steps.size()));
    return rects;
}

QList<QRectF> CBlockPlacer::placeTable2ToX(unsigned int count)
{
    QList<QRectF> rects;
    // Rounded up, so an odd count gets a last row with one item: 5 items make 3 rows.
    const Steps steps((count + 1) / 2);
    for (unsigned int i = 0; i < count; ++i)
        rects.append(QRectF((i % 2) * 0.5, steps.at(i / 2), 0.5, steps.size()));
    return rects;
}

QList<QRectF> CBlockPlacer::placeTable3ToX(unsigned int count)
{
    QList<QRectF> rects;
    // Rounded up to whole rows of three: 7 items make 3 rows, the last with one item.
    const Steps steps((count + 2) / 3);
    const double third = 1.0 / 3;
    for (unsigned int i = 0; i < count; ++i)
        rects.append(QRectF((i % 3) * third, steps.at(i / 3), third, steps.size()));
    return rects;
}

QList<QRectF> CBlockPlacer::placeTableXTo1(unsigned int count)
{
    QList<QRectF> rects;
    const Steps steps(count);
    for (unsigned int i = 0; i < count; ++i)
        rects.append(QRectF(steps.at(i), 0, steps.size(), 1));
    return rects;
}

// Fills each column from top to bottom before the next, so items 0 and 1 share the first column
// and item 2 starts the second.
QList<QRectF> CBlockPlacer::placeTableXTo2(unsigned int count)
{
    QList<QRectF> rects;
    const Steps steps((count + 1) / 2);
    for (unsigned int i = 0; i < count; ++i)
        rects.append(QRectF(steps.at(i / 2), (i % 2) * 0.5, steps.size(), 0.5));
    return rects;
}

QList<QRectF> CBlockPlacer::placeTableXTo3(unsigned int count)
{
    QList<QRectF> rects;
    // The number of columns, rounded up: 4 items make 2, the second holding one item.
    const Steps steps((count + 2) / 3);
    const double third = 1.0 / 3;
    for (unsigned int i = 0; i < count; ++i)
        rects.append(QRectF(steps.at(i / 3), (i % 3) * third, steps.size(), third));
    return rects;
}

CBlockPlacement CBlockPlacer::layout(CItemsContainer *container, CEnums::PageLayout layout, const QSize &page)
{
    if (!container)
        return {};
    const QList<CPageItem *> items = nonShadowItems(container);
    // A group is laid out within the area its items already cover, other containers over the whole
    // page. The parameter hides the function's name, hence the qualified call.
    if (container->base()->objectType() == CEnums::Group)
        return CBlockPlacer::layout(items, layout, page);
    return {items, generateLayout(items.size(), layout, page)};
}

CBlockPlacement CBlockPlacer::layout(const QList<CPageItem *> &items, CEnums::PageLayout layout, const QSize &page)
{
    QList<QRectF> rects = generateLayout(items.size(), layout, page);
    if (rects.isEmpty())
        return {};
    const double left = getLeft(items);
    const double top = getTop(items);
    const double width = getRight(items) - left;
    const double height = getBottom(items) - top;
    // Maps page fractions into the items' common box. For items from 0.2 to 0.6, a cell at 0.5
    // with width 0.5 lands at 0.5 * 0.4 + 0.2 = 0.4, with width 0.2.
    for (QRectF &r : rects)
        r = QRectF(r.x() * width + left, r.y() * height + top, r.width() * width, r.height() * height);
    return {items, rects};
}

// Mirrors the blocks across the page's diagonal. The four values are read before setGeometry is
// entered, so no swapped value is read back; shadows are left out by count and index alike.
void CBlockPlacer::transpose(CPage *page)
{
    if (!page)
        return;
    const int count = page->blocksCountWithoutShadows();
    for (int i = 0; i < count; ++i) {
        CBlock *block = page->blockAtIndexWithoutShadows(i);
        if (block)
            block->setGeometry(block->y(), block->x(), block->height(), block->width());
    }
}

namespace {

// The first item's value, replaced only by a strictly better one.
template <typename Value, typename Better>
double extreme(const QList<CPageItem *> &items, Value value, Better better)
{
    if (items.isEmpty())
        return 0;
    // Starting from a real item rather than 0 keeps the result right for items beyond the page's
    // left or top edge.
    double result = value(items.first());
    for (const CPageItem *item : items) {
        const double v = value(item);
        if (better(v, result))
            result = v;
    }
    return result;
}

} // namespace

double getLeft(const QList<CPageItem *> &items)
{
    return extreme(items, [](const CPageItem *i) { return i->x(); }, std::less<double>());
}

double getTop(const QList<CPageItem *> &items)
{
    return extreme(items, [](const CPageItem *i) { return i->y(); }, std::less<double>());
}

// The furthest right edge, which need not belong to the item that starts furthest right.
double getRight(const QList<CPageItem *> &items)
{
    return extreme(items, [](const CPageItem *i) { return i->x() + i->width(); }, std::greater<double>());
}

double getBottom(const QList<CPageItem *> &items)
{
    return extreme(items, [](const CPageItem *i) { return i->y() + i->height(); }, std::greater<double>());
}

double getMaxWidth(const QList<CPageItem *> &items)
{
    return extreme(items, [](const CPageItem *i) { return i->width(); }, std::greater<double>());
}

double getMaxHeight(const QList<CPageItem *> &items)
{
    return extreme(items, [](const CPageItem *i) { return i->height(); }, std::greater<double>());
}

// Moves items along one axis and keeps their sizes. Several items align to their common box, a
// single one to the page: with width 0.3, AlignRight puts its left edge at 0.7.
CBlockPlacement CBlockPlacer::alignment(const QList<CPageItem *> &items, Qt::Alignment alignment)
{
    const bool page = items.size() == 1;
    const double left = page ? 0 : getLeft(items);
    const double top = page ? 0 : getTop(items);
    const double right = page ? 1 : getRight(items);
    const double bottom = page ? 1 : getBottom(items);
    QList<QRectF> rects;
    for (const CPageItem *item : items) {
        QRectF r(item->x(), item->y(), item->width(), item->height());
        switch (int(alignment)) {
        case Qt::AlignLeft: r.moveLeft(left); break;
        case Qt::AlignRight: r.moveLeft(right - r.width()); break;
        case Qt::AlignHCenter: r.moveLeft((left + right) * 0.5 - 0.5 * r.width()); break;
        case Qt::AlignTop: r.moveTop(top); break;
        case Qt::AlignBottom: r.moveTop(bottom - r.height()); break;
        case Qt::AlignVCenter: r.moveTop((top + bottom) * 0.5 - 0.5 * r.height()); break;
        // Combined flags such as left and top together match no case and give an empty placement.
        default: return {};
        }
        rects.append(r);
    }
    return {items, rects};
}

// Spaces the inner items evenly between the first and last, which stay put and are not in the
// result. Fewer than three items leave nothing to move.
CBlockPlacement CBlockPlacer::distribution(const QList<CPageItem *> &items, Qt::Orientation orientation)
{
    if (items.size() < 3)
        return {};
    const IDistributer &axis = IDistributer::of(orientation);
    const double start = axis.start(items);
    const double span = axis.end(items) - start;
    double total = 0;
    for (const CPageItem *item : items)
        total += axis.size(item);
    // Items that together are longer than the span would need a negative gap, so they are left
    // alone.
    if (total > span)
        return {};
    QList<CPageItem *> middle = items;
    axis.sort(middle);
    middle.removeLast();
    // Counts items, not middle, which has already lost its last. Three sizes of 0.2 in a span of 1
    // give 0.4 / 2 = 0.2.
    const double gap = (span - total) / (items.size() - 1);
    // takeFirst removes the first item as well as giving its size, so the loop begins with the
    // second.
    double position = start + axis.size(middle.takeFirst()) + gap;
    QList<QRectF> rects;
    for (const CPageItem *item : qAsConst(middle)) {
        rects.append(axis.rectAt(item, position));
        position += axis.size(item) + gap;
    }
    return {middle, rects};
}

// Gives the items the largest width or height among them. Their left and top edges stay, so they
// grow to the right or downwards.
CBlockPlacement CBlockPlacer::sizes(const QList<CPageItem *> &items, Qt::Orientation orientation)
{
    const double width = getMaxWidth(items);
    const double height = getMaxHeight(items);
    QList<QRectF> rects;
    for (const CPageItem *item : items) {
        if (orientation == Qt::Horizontal)
            rects.append(QRectF(item->x(), item->y(), width, item->height()));
        else
            rects.append(QRectF(item->x(), item->y(), item->width(), height));
    }
    return {items, rects};
}

// Returns two placements in a fixed order: the even distribution, empty when that is not possible,
// then the page divided into equal shares along the axis.
QList<CBlockPlacement> CBlockPlacer::pageFit(const QList<CPageItem *> &items, Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    QList<CPageItem *> sorted = items;
    // Equal positions keep their order in the list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     horizontal ? &HorizontalDistributer::sortFunction : &VerticalDistributer::sortFunction);
    const int count = sorted.size();
    QList<QRectF> rects;
    for (int i = 0; i < count; ++i) {
        const CPageItem *item = sorted.at(i);
        // Three items start at 0, 1/3 and 2/3 whatever their old sizes. An empty list skips the
        // loop, so count is not zero here.
        const double start = double(i) / count;
        const double size = 1.0 / count;
        if (horizontal)
            rects.append(QRectF(start, item->y(), size, item->height()));
        else
            rects.append(QRectF(item->x(), start, item->width(), size));
    }
    return {distribution(sorted, orientation), {sorted, rects}};
}
