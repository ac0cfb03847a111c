/*
 * Keeps new values for position, size, rotation or whole rectangles and applies them to the items
 * that a list of paths resolves to. Each setter stores its value, takes a snapshot of the values
 * undo will need, and renames the command, so the setters have to run before the first redo.
 * Whether a value takes part is told by its QVariant being valid, and the small bit masks built
 * from that steer naming, merging and undo. Redo and undo resolve the paths again on each run and
 * skip those that give no page item. The snapshot lists run parallel to the paths.
 */
#include "cpageitemgeometrycommand.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "model/cmagazine.h"

namespace {

// Bit 1 stands for the first value, 2 for the second and 4 for the third. With only a height set,
// sizeChanged() gives 2; with width and height it gives 3.
int mask(const QVariant &first, const QVariant &second, const QVariant &third = QVariant())
{
    return (first.isValid() ? 1 : 0) | (second.isValid() ? 2 : 0) | (third.isValid() ? 4 : 0);
}

} // namespace

// The magazine is kept as a plain pointer and is not owned, so it has to outlive the command. The
// text set here stays in place for setGeometries(), which does not rename.
CPageItemGeometryCommand::CPageItemGeometryCommand(CMagazine *magazine, const QStringList &paths,
                                                   CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_magazine(magazine)
    , m_paths(paths)
{
    setId(CommandPageItemGeometry);
    setText(paths.size() == 1 ? tr("Change block geometry") : tr("Change blocks geometry"));
}

CPageItemGeometryCommand::~CPageItemGeometryCommand() = default;

// Gives null for a path that does not parse, for a missing magazine and for a target that is
// neither block nor group. No item pointer is kept between calls, so redo and undo work on
// whatever stands at the path at that moment.
CPageItem *CPageItemGeometryCommand::itemAt(const QString &path) const
{
    bool ok = false;
    const CBasePath parsed = CBasePath::fromUserString(path, &ok);
    CBase *base = ok && m_magazine ? parsed.resolve(m_magazine) : nullptr;
    if (!base || (base->objectType() != CEnums::Block && base->objectType() != CEnums::Group))
        return nullptr;
    // The cast relies on the type test above.
    return static_cast<CPageItem *>(base);
}

CBlock *CPageItemGeometryCommand::blockAt(const QString &path) const
{
    CPageItem *item = itemAt(path);
    return item && item->objectType() == CEnums::Block ? static_cast<CBlock *>(item) : nullptr;
}

// Only the first call records; later setters and merges leave the list alone, so undo goes back to
// the state before the first change. A path without an item still gets an empty rectangle, which
// keeps index i of this list and of m_paths on the same item.
void CPageItemGeometryCommand::savePreviousGeometry()
{
    if (!m_previousGeometries.isEmpty())
        return;
    for (const QString &path : qAsConst(m_paths)) {
        const CPageItem *item = itemAt(path);
        m_previousGeometries.append(item ? QRectF(item->x(), item->y(), item->width(), item->height()) : QRectF());
    }
}

// A QRectF serves as a plain triple here: x holds the X angle, y the Y angle and width the Z
// angle, with height unused. undoImplementation() unpacks it in the same order.
void CPageItemGeometryCommand::savePreviousRotation()
{
    if (!m_previousRotations.isEmpty())
        return;
    for (const QString &path : qAsConst(m_paths)) {
        const CBlock *block = blockAt(path);
        m_previousRotations.append(block ? QRectF(block->rotationX(), block->rotationY(), block->rotationZ(), 0)
                                         : QRectF());
    }
}

// Packed like the angles: the X rotation's origin in x and y, the Y rotation's origin in width.
void CPageItemGeometryCommand::savePreviousRotationOrigins()
{
    if (!m_previousRotationOrigins.isEmpty())
        return;
    for (const QString &path : qAsConst(m_paths)) {
        const CBlock *block = blockAt(path);
        m_previousRotationOrigins.append(
            block ? QRectF(block->rotationXOriginX(), block->rotationXOriginY(), block->rotationYOriginX(), 0)
                  : QRectF());
    }
}

// The value is stored before the name is updated, because the name is derived from which values
// are valid. The other setters keep this order too.
void CPageItemGeometryCommand::setX(const double &x)
{
    m_x = x;
    savePreviousGeometry();
    updateCommandName();
}

void CPageItemGeometryCommand::setY(const double &y)
{
    m_y = y;
    savePreviousGeometry();
    updateCommandName();
}

void CPageItemGeometryCommand::setWidth(const double &width)
{
    m_width = width;
    savePreviousGeometry();
    updateCommandName();
}

void CPageItemGeometryCommand::setHeight(const double &height)
{
    m_height = height;
    savePreviousGeometry();
    updateCommandName();
}

// Both components become valid even when one is 0, so a purely horizontal move by (5, 0) still has
// mask 3 and is named a position change. A second call replaces the offset; offsets add up only in
// mergeWith().
void CPageItemGeometryCommand::relativeMove(const double &dx, const double &dy)
{
    m_relativeX = dx;
    m_relativeY = dy;
    savePreviousGeometry();
    updateCommandName();
}

void CPageItemGeometryCommand::resize(const double &width, const double &height, Qt::Alignment anchor)
{
    if (anchor == Qt::Alignment()) {
        // Resets the id in case an earlier call with an anchor changed it.
        setId(CommandPageItemGeometry);
        setWidth(width);
        setHeight(height);
        return;
    }
    // The separate id sends redo into the anchored calculation and keeps this command from merging
    // with plain geometry changes. It has to be set before updateCommandName(), which tests it.
    setId(CommandPageItemAnchoredResize);
    m_anchor = anchor;
    m_width = width;
    m_height = height;
    savePreviousGeometry();
    updateCommandName();
}

bool CPageItemGeometryCommand::setGeometries(const QList<QRectF> &rects)
{
    // The equal count is what lets redoImplementation() read m_geometries by path index without a
    // range check.
    if (rects.size() != m_paths.size())
        return false;
    m_geometries = rects;
    savePreviousGeometry();
    return true;
}

// Angles have a snapshot of their own, so a command that only rotates records no geometry and its
// undo leaves position and size alone.
void CPageItemGeometryCommand::setRotationX(const double &angle)
{
    m_rotationX = angle;
    savePreviousRotation();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationY(const double &angle)
{
    m_rotationY = angle;
    savePreviousRotation();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationZ(const double &angle)
{
    m_rotationZ = angle;
    savePreviousRotation();
    updateCommandName();
}

// The three origins share one snapshot. updateCommandName() has no branch for them, so a command
// that changes only origins gets the general geometry text.
void CPageItemGeometryCommand::setRotationXOriginX(const double &origin)
{
    m_rotationXOriginX = origin;
    savePreviousRotationOrigins();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationXOriginY(const double &origin)
{
    m_rotationXOriginY = origin;
    savePreviousRotationOrigins();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationYOriginX(const double &origin)
{
    m_rotationYOriginX = origin;
    savePreviousRotationOrigins();
    updateCommandName();
}

int CPageItemGeometryCommand::posRelChanged() const
{
    return mask(m_relativeX, m_relativeY);
}

int CPageItemGeometryCommand::rotationChanged() const
{
    return mask(m_rotationX, m_rotationY, m_rotationZ);
}

int CPageItemGeometryCommand::rotationOriginsChanged() const
{
    return mask(m_rotationXOriginX, m_rotationXOriginY, m_rotationYOriginX);
}

int CPageItemGeometryCommand::posChanged() const
{
    return mask(m_x, m_y);
}

int CPageItemGeometryCommand::sizeChanged() const
{
    return mask(m_width, m_height);
}

void CPageItemGeometryCommand::updateCommandName()
{
    const bool one = m_paths.size() == 1;
    // A relative move takes precedence over absolute coordinates when the position part of the
    // name is chosen.
    const int position = posRelChanged() ? posRelChanged() : posChanged();
    QString name;
    // Tested first because an anchored resize also sets width and height and would otherwise be
    // named a plain size change.
    if (id() == CommandPageItemAnchoredResize)
        name = one ? tr("Resize item") : tr("Resize items");
    else if ((posChanged() || posRelChanged()) && sizeChanged())
        name = one ? tr("Change item geometry") : tr("Change items geometry");
    else if (rotationChanged())
        name = one ? tr("Change item rotation") : tr("Change items rotation");
    else if (sizeChanged() == 3)
        name = one ? tr("Change item size") : tr("Change items size");
    else if (sizeChanged() == 2)
        name = one ? tr("Change item height") : tr("Change items height");
    else if (sizeChanged() == 1)
        name = one ? tr("Change item width") : tr("Change items width");
    else if (position == 3)
        name = one ? tr("Change item position") : tr("Change items position");
    else if (position == 2)
        name = one ? tr("Change item y position") : tr("Change items y position");
    else if (position == 1)
        name = one ? tr("Change item x position") : tr("Change items x position");
    else
        name = one ? tr("Change item geometry") : tr("Change items geometry");
    setText(name);
}

// Takes the newer command's values into this one while keeping this one's snapshots, so a single
// undo covers both. False leaves the two as separate steps.
bool CPageItemGeometryCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    const auto *next = static_cast<const CPageItemGeometryCommand *>(other);
    // Only the newer command's flag counts. The first edit of a drag therefore refuses to join
    // what came before, yet still takes in the later moves of its own drag.
    if (next->m_paths != m_paths || next->m_startsStep)
        return false;
    const bool relative = posRelChanged() != 0;
    if (id() == CommandPageItemAnchoredResize) {
        if (next->posRelChanged() != posRelChanged())
            return false;
        // The size is absolute, so the newer one replaces it, while offsets are relative and must
        // be summed: moves by 3 and then 4 have to redo as 7.
        m_width = next->m_width;
        m_height = next->m_height;
        if (relative) {
            m_relativeX = m_relativeX.toDouble() + next->m_relativeX.toDouble();
            m_relativeY = m_relativeY.toDouble() + next->m_relativeY.toDouble();
        }
        return true;
    }
    // Every mask has to match, otherwise values would be lost or left out of undo. For example,
    // setX() gives position mask 1 and setY() gives 2, so these two stay separate steps.
    if (next->posRelChanged() != posRelChanged() || next->posChanged() != posChanged()
        || next->sizeChanged() != sizeChanged() || next->rotationChanged() != rotationChanged()
        || next->rotationOriginsChanged() != rotationOriginsChanged())
        return false;
    if (!m_geometries.isEmpty() && !next->m_geometries.isEmpty())
        m_geometries = next->m_geometries;
    // Copying without a test is fine because the masks are equal: a value unset here is unset in
    // the newer command as well.
    m_x = next->m_x;
    m_y = next->m_y;
    m_width = next->m_width;
    m_height = next->m_height;
    if (relative) {
        // A component that is not set stays unset.
        if (m_relativeX.isValid())
            m_relativeX = m_relativeX.toDouble() + next->m_relativeX.toDouble();
        if (m_relativeY.isValid())
            m_relativeY = m_relativeY.toDouble() + next->m_relativeY.toDouble();
    }
    if (rotationChanged()) {
        m_rotationX = next->m_rotationX;
        m_rotationY = next->m_rotationY;
        m_rotationZ = next->m_rotationZ;
    }
    if (rotationOriginsChanged()) {
        m_rotationXOriginX = next->m_rotationXOriginX;
        m_rotationXOriginY = next->m_rotationXOriginY;
        m_rotationYOriginX = next->m_rotationYOriginX;
    }
    updateCommandName();
    return true;
}

// Relative offsets are added to the item's current position, so a redo gives the right result only
// from the state that undo restores.
void CPageItemGeometryCommand::redoImplementation()
{
    const double dx = m_relativeX.isValid() ? m_relativeX.toDouble() : 0;
    const double dy = m_relativeY.isValid() ? m_relativeY.toDouble() : 0;
    const bool relative = posRelChanged() != 0;
    for (int i = 0; i < m_paths.size(); ++i) {
        CPageItem *item = itemAt(m_paths.at(i));
        if (!item)
            continue;
        if (id() == CommandPageItemAnchoredResize) {
            // The calculation starts from the recorded rectangle, not the current one, so the
            // result depends on the target size alone and not on sizes applied in between.
            const QRectF previous = m_previousGeometries.value(i);
            const double px = previous.x(), py = previous.y(), pw = previous.width(), ph = previous.height();
            const double w = m_width.toDouble();
            const double h = m_height.toDouble();
            double x, y, width, height;
            const Qt::Alignment horizontal = m_anchor & Qt::AlignHorizontal_Mask;
            // Keeps the right edge. With x 10, width 100 and a new width of 60, x becomes 110 - 60
            // = 50 and the width 100 - 40 = 60, so the edge stays at 110.
            if (horizontal == Qt::AlignRight) {
                x = (px + pw) - w;
                width = pw - (x - px);
            } else if (horizontal == Qt::AlignHCenter) {
                // Half of the growth goes to each side. The same numbers give x = 10 + 20 = 30
                // with width 60, and the centre stays at 60.
                x = px - (w - pw) * 0.5;
                width = w;
            } else {
                // Any other horizontal flag, or none, keeps the left edge.
                x = px;
                width = (px + w) - px;
            }
            const Qt::Alignment vertical = m_anchor & Qt::AlignVertical_Mask;
            // Same scheme as for the right edge: y 20, height 50 and a new height of 80 give y =
            // 70 - 80 = -10, and the bottom stays at 70.
            if (vertical == Qt::AlignBottom) {
                y = (py + ph) - h;
                height = ph - (y - py);
            } else if (vertical == Qt::AlignVCenter) {
                y = py - (h - ph) * 0.5;
                height = h;
            } else {
                y = py;
                height = h;
            }
            item->setGeometry(x, y, width, height);
            // The offset comes after the anchored rectangle, so it shifts the already resized item
            // as a whole.
            if (relative) {
                item->setX(item->x() + dx);
                item->setY(item->y() + dy);
            }
            continue;
        }
        // Whole rectangles take precedence: other values held by the command are not applied.
        if (!m_geometries.isEmpty()) {
            const QRectF &r = m_geometries.at(i);
            item->setGeometry(r.x(), r.y(), r.width(), r.height());
            continue;
        }
        // Runs before the absolute coordinates, so an absolute x or y wins where both are set.
        if (relative) {
            item->setX(item->x() + dx);
            item->setY(item->y() + dy);
        }
        if (m_x.isValid())
            item->setX(m_x.toDouble());
        if (m_y.isValid())
            item->setY(m_y.toDouble());
        if (m_width.isValid())
            item->setWidth(m_width.toDouble());
        if (m_height.isValid())
            item->setHeight(m_height.toDouble());
        // Groups end here; angles and origins are applied to blocks only.
        if (item->objectType() != CEnums::Block)
            continue;
        auto *block = static_cast<CBlock *>(item);
        if (m_rotationX.isValid())
            block->setRotationX(m_rotationX.toDouble());
        if (m_rotationY.isValid())
            block->setRotationY(m_rotationY.toDouble());
        if (m_rotationZ.isValid())
            block->setRotationZ(m_rotationZ.toDouble());
        if (m_rotationXOriginX.isValid())
            block->setRotationXOriginX(m_rotationXOriginX.toDouble());
        if (m_rotationXOriginY.isValid())
            block->setRotationXOriginY(m_rotationXOriginY.toDouble());
        if (m_rotationYOriginX.isValid())
            block->setRotationYOriginX(m_rotationYOriginX.toDouble());
    }
}

void CPageItemGeometryCommand::undoImplementation()
{
    // Without this guard a command that only rotates, whose geometry list is empty, would read an
    // empty rectangle below and collapse the item to zero size.
    const bool geometryChanged = posRelChanged() || posChanged() || sizeChanged();
    for (int i = 0; i < m_paths.size(); ++i) {
        CPageItem *item = itemAt(m_paths.at(i));
        if (!item)
            continue;
        const QRectF previous = m_previousGeometries.value(i);
        // Rectangles from setGeometries() set none of the masks, so they need this test of their
        // own.
        if (id() == CommandPageItemAnchoredResize || !m_geometries.isEmpty()) {
            item->setGeometry(previous.x(), previous.y(), previous.width(), previous.height());
            continue;
        }
        if (geometryChanged)
            item->setGeometry(previous.x(), previous.y(), previous.width(), previous.height());
        if (item->objectType() != CEnums::Block)
            continue;
        auto *block = static_cast<CBlock *>(item);
        // All three angles are written back even if only one was changed; the other two get the
        // values recorded with it. The Z angle comes from the width.
        if (rotationChanged()) {
            const QRectF r = m_previousRotations.value(i);
            block->setRotationX(r.x());
            block->setRotationY(r.y());
            block->setRotationZ(r.width());
        }
        if (rotationOriginsChanged()) {
            const QRectF r = m_previousRotationOrigins.value(i);
            block->setRotationXOriginX(r.x());
            block->setRotationXOriginY(r.y());
            block->setRotationYOriginX(r.width());
        }
    }
}
