/*
 * Works out where the bars, the page area, maximised blocks and the whole presentation stand, and
 * which item lies under a point. The layout functions build on each other: bars feeds pageArea,
 * which maximizedRectInWindow combines with maximizedRect. Picking goes through itemAt, which asks
 * contains about each item from the top down and calls itself for groups. Nothing is kept between
 * calls, so each result reflects the magazine and items as they are at that moment.
 */
#include "cpagegeometry.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpageitem.h"
#include "model/cstylebar.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

double percent(double value, double low, double high)
{
    return std::isfinite(value) ? qBound(low, value, high) / 100.0 : 1.0;
}

bool isSelectedOrHoldsSelection(const CBase *group, const QStringList &selected)
{
    const CBasePath groupPath = CBasePath::ofBase(group);
    for (const QString &text : selected) {
        bool ok = false;
        // An entry that does not parse as a path is passed over.
        const CBasePath path = CBasePath::fromString(text, &ok);
        if (ok && path.startsWith(groupPath))
            return true;
    }
    return false;
}

} // namespace

CPageGeometry::Bars CPageGeometry::bars(const CMagazine *magazine)
{
    Bars result;
    const CStyleBar *bar = magazine ? magazine->styleBar() : nullptr;
    if (!bar || !bar->showBars())
        return result;
    const double size = bar->size();
    // At most half the window each, so two bars never take more than all of it. A size that is not
    // finite counts as 0, which turns both bars off below.
    result.height = std::isfinite(size) ? qBound(0.0, size, 50.0) / 100.0 : 0.0;
    result.top = !bar->hideTopBar() && result.height > 0;
    result.bottom = !bar->hideBottomBar() && result.height > 0;
    result.takeSpace = !bar->aboveWidgets();
    return result;
}

QRectF CPageGeometry::pageArea(const CMagazine *magazine)
{
    const Bars b = bars(magazine);
    if (!b.takeSpace)
        return QRectF(0, 0, 1, 1);
    const double top = b.top ? b.height : 0;
    const double bottom = b.bottom ? b.height : 0;
    // Bars of 0.1 at top and bottom leave an area from 0.1 with height 0.8.
    return QRectF(0, top, 1, qMax(0.0, 1 - top - bottom));
}

QRectF CPageGeometry::maximizedRect(const CMagazine *magazine)
{
    const double width = magazine ? percent(magazine->barFillWidth(), 1, 100) : 1.0;
    const double height = magazine ? percent(magazine->barFillHeight(), 1, 100) : 1.0;
    return QRectF((1 - width) / 2, (1 - height) / 2, width, height);
}

QRectF CPageGeometry::maximizedRectInWindow(const CMagazine *magazine)
{
    const QRectF area = pageArea(magazine);
    const QRectF inArea = maximizedRect(magazine);
    // Scaled into the area, then moved by its corner: in an area from 0.1 with height 0.8, a
    // rectangle from 0.25 with height 0.5 lands at 0.3 with height 0.4.
    return QRectF(area.x() + inArea.x() * area.width(), area.y() + inArea.y() * area.height(),
                  inArea.width() * area.width(), inArea.height() * area.height());
}

QRectF CPageGeometry::fitRect(int mode, int horizontal, int vertical, QSizeF presentation, QSizeF screen)
{
    const QRectF whole(QPointF(0, 0), screen);
    // Written as negated comparisons so that NaN is caught as well as zero and negative sizes.
    if (!(presentation.width() > 0) || !(presentation.height() > 0) || !(screen.width() > 0) || !(screen.height() > 0))
        return whole;
    QSizeF size;
    switch (mode) {
    case 1:
        size = presentation.scaled(screen, Qt::KeepAspectRatio);
        break;
    case 2:
        size = presentation;
        break;
    default:
        return whole;
    }
    // Negative when the presentation is larger than the screen: 1920 wide on 1280 leaves -640, so
    // x is 0 aligned left, -320 centred and -640 aligned right.
    const double spareX = screen.width() - size.width();
    const double spareY = screen.height() - size.height();
    const double x = (horizontal & Qt::AlignLeft) ? 0 : (horizontal & Qt::AlignRight) ? spareX : spareX / 2;
    const double y = (vertical & Qt::AlignTop) ? 0 : (vertical & Qt::AlignBottom) ? spareY : spareY / 2;
    return QRectF(QPointF(x, y), size);
}

QPointF CPageGeometry::rotationOrigin(int alignment)
{
    double x = 0.5;
    double y = 0.5;
    if (alignment & Qt::AlignLeft)
        x = 0;
    else if (alignment & Qt::AlignRight)
        x = 1;
    if (alignment & Qt::AlignTop)
        y = 0;
    else if (alignment & Qt::AlignBottom)
        y = 1;
    return QPointF(x, y);
}

bool CPageGeometry::contains(const CBase *base, QPointF point, QSizeF pageSize)
{
    auto *item = qobject_cast<const CPageItem *>(base);
    if (!item || !item->isVisible())
        return false;
    // In pixels, not fractions: on a page that is not square, turning by an angle in fractions
    // would distort the shape.
    const QRectF rect(item->x() * pageSize.width(), item->y() * pageSize.height(), item->width() * pageSize.width(),
                      item->height() * pageSize.height());
    if (!rect.isValid())
        return false;
    QPointF local = point;
    if (auto *block = qobject_cast<const CBlock *>(base)) {
        const double angle = block->rotationZ();
        if (std::isfinite(angle) && angle != 0) {
            const QPointF origin = rotationOrigin(block->rotationSnap());
            const QPointF pivot(rect.x() + origin.x() * rect.width(), rect.y() + origin.y() * rect.height());
            // Turn the point back by the item's angle about the pivot.
            QTransform back;
            // QTransform applies the last call first: the point is moved so that the pivot is the
            // origin, turned back, and moved to its place again. The upright rectangle can then be
            // tested as it is.
            back.translate(pivot.x(), pivot.y());
            back.rotate(-angle);
            back.translate(-pivot.x(), -pivot.y());
            local = back.map(point);
        }
    }
    return rect.contains(local);
}

CBase *CPageGeometry::itemAt(CBase *container, QPointF point, QSizeF pageSize, const QStringList &selected)
{
    if (!container)
        return nullptr;
    // The items in drawing order: zOrder first, then their order.
    QVector<CBase *> items;
    for (CBase *child : container->children()) {
        if (child->objectType() == CEnums::Block || child->objectType() == CEnums::Group)
            items.append(child);
    }
    // A group has no zOrder of its own here and counts as 0, so a block with a negative zOrder
    // lies beneath it.
    auto zOf = [](const CBase *base) {
        auto *block = qobject_cast<const CBlock *>(base);
        return block ? block->zOrder() : 0;
    };
    // The sort must be stable: items of equal zOrder keep the container's order, and the backward
    // walk below then meets the later one first.
    std::stable_sort(items.begin(), items.end(), [&](const CBase *a, const CBase *b) { return zOf(a) < zOf(b); });
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        CBase *item = *it;
        if (!contains(item, point, pageSize))
            continue;
        if (item->objectType() == CEnums::Group && isSelectedOrHoldsSelection(item, selected)) {
            // The same point and page size go down, so items in a group are measured against the
            // page and not the group. When none of them is hit, the group itself is picked.
            if (CBase *inner = itemAt(item, point, pageSize, selected))
                return inner;
        }
        return item;
    }
    return nullptr;
}
