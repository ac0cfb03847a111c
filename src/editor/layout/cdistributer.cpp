/*
 * Serves an even distribution along one axis: it orders the items, measures the span they cover
 * and rebuilds an item's rectangle at a new position. Callers get one of two shared, stateless
 * objects by orientation. The ends of the span come from the bounding helpers of the block placer,
 * so an empty list gives 0.
 */
#include "cdistributer.h"

#include "cblockplacer.h"

#include "model/cpageitem.h"

#include <algorithm>

const IDistributer &IDistributer::of(Qt::Orientation orientation)
{
    // Static locals live until the program ends, so the returned reference stays valid.
    static const HorizontalDistributer horizontal;
    static const VerticalDistributer vertical;
    if (orientation == Qt::Horizontal)
        return horizontal;
    return vertical;
}

bool HorizontalDistributer::sortFunction(const CPageItem *a, const CPageItem *b)
{
    // Strictly less, as std::sort requires; with <= equal positions would break its ordering
    // rules.
    return a->x() < b->x();
}

void HorizontalDistributer::sort(QList<CPageItem *> &items) const
{
    std::sort(items.begin(), items.end(), &HorizontalDistributer::sortFunction);
}

double HorizontalDistributer::start(const QList<CPageItem *> &items) const
{
    return getLeft(items);
}

double HorizontalDistributer::end(const QList<CPageItem *> &items) const
{
    // Not simply the last sorted item's edge: spans 0 to 0.9 and 0.2 to 0.4 end at 0.9.
    return getRight(items);
}

double HorizontalDistributer::size(const CPageItem *item) const
{
    return item->width();
}

QRectF HorizontalDistributer::rectAt(const CPageItem *item, double position) const
{
    return QRectF(position, item->y(), item->width(), item->height());
}

bool VerticalDistributer::sortFunction(const CPageItem *a, const CPageItem *b)
{
    return a->y() < b->y();
}

void VerticalDistributer::sort(QList<CPageItem *> &items) const
{
    std::sort(items.begin(), items.end(), &VerticalDistributer::sortFunction);
}

double VerticalDistributer::start(const QList<CPageItem *> &items) const
{
    return getTop(items);
}

double VerticalDistributer::end(const QList<CPageItem *> &items) const
{
    return getBottom(items);
}

double VerticalDistributer::size(const CPageItem *item) const
{
    return item->height();
}

QRectF VerticalDistributer::rectAt(const CPageItem *item, double position) const
{
    return QRectF(item->x(), position, item->width(), item->height());
}
