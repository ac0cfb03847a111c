/*
 * Shows the geometry of the selected items and turns edits into undo commands. setItemPaths looks
 * up the selection and makes its first page item the active one; the getters read that item, and
 * its change signals are passed on as the editor's own. Writing takes another way: a setter gets a
 * command for the selected paths from newCommand, fills it in and hands it out through
 * execCommand. No setter stores a value here, so a new value shows up only once the item itself
 * has changed. A call to beginGesture marks the next command as the start of a step.
 */
#include "cpageitemeditor.h"

#include "model/cblock.h"
#include "ieditor.h"
#include "model/ceditorcontentmodel.h"
#include "model/cpageitem.h"
#include "model/cpageitemgeometrycommand.h"

#include <QDebug>
#include <QMetaMethod>

#include <cmath>

CPageItemEditor::CPageItemEditor(CContentModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
}

// Without a main window the model is null, and setItemPaths can then store paths but not look up
// their items.
CPageItemEditor::CPageItemEditor(QObject *parent)
    : CPageItemEditor(IEditor::mainWindow() ? IEditor::mainWindow()->contentModel() : nullptr, parent)
{
}

CPageItemEditor::~CPageItemEditor() = default;

CContentModel *CPageItemEditor::model() const
{
    return m_model;
}

// Null for an active item that is not a block, such as a group. The rotation getters then return
// 0, while position and size still come from the item.
CBlock *CPageItemEditor::activeBlock() const
{
    CPageItem *item = m_activeItem;
    if (!item || item->objectType() != CEnums::Block)
        return nullptr;
    return qobject_cast<CBlock *>(item);
}

double CPageItemEditor::x() const
{
    return m_activeItem ? m_activeItem->x() : 0.0;
}

double CPageItemEditor::y() const
{
    return m_activeItem ? m_activeItem->y() : 0.0;
}

double CPageItemEditor::width() const
{
    return m_activeItem ? m_activeItem->width() : 0.0;
}

double CPageItemEditor::height() const
{
    return m_activeItem ? m_activeItem->height() : 0.0;
}

double CPageItemEditor::rotationX() const
{
    const CBlock *block = activeBlock();
    return block ? block->rotationX() : 0.0;
}

double CPageItemEditor::rotationY() const
{
    const CBlock *block = activeBlock();
    return block ? block->rotationY() : 0.0;
}

double CPageItemEditor::rotationZ() const
{
    const CBlock *block = activeBlock();
    return block ? block->rotationZ() : 0.0;
}

double CPageItemEditor::rotationXOriginX() const
{
    const CBlock *block = activeBlock();
    return block ? block->rotationXOriginX() : 0.0;
}

double CPageItemEditor::rotationXOriginY() const
{
    const CBlock *block = activeBlock();
    return block ? block->rotationXOriginY() : 0.0;
}

double CPageItemEditor::rotationYOriginX() const
{
    const CBlock *block = activeBlock();
    return block ? block->rotationYOriginX() : 0.0;
}

void CPageItemEditor::setItemPaths(QStringList newItemPaths)
{
    // An equal list ends here: the items are not looked up again and no signal goes out.
    if (newItemPaths == m_itemPaths)
        return;

    m_items.clear();
    m_itemPaths = newItemPaths;

    // With the magazine selected first there is nothing to show.
    if (!m_itemPaths.isEmpty() && !m_itemPaths.first().trimmed().isEmpty()) {
        if (!m_model) {
            qWarning() << Q_FUNC_INFO << "No content model; the selected items cannot be looked up";
        } else {
            for (const QString &path : qAsConst(m_itemPaths)) {
                // A path that does not lead to a page item is left out of m_items but stays in
                // m_itemPaths, and it is m_itemPaths that the commands receive.
                if (auto *item = qobject_cast<CPageItem *>(m_model->baseByPath(path)))
                    m_items.append(item);
            }
        }
    }

    // Done before itemPathsChanged is sent, so a receiver that reads x() or width() in response
    // already gets the new item's values.
    setActiveItem(m_items.isEmpty() ? nullptr : m_items.first());
    emit itemPathsChanged(m_itemPaths);
}

void CPageItemEditor::setActiveItem(CPageItem *item)
{
    // Selecting more items behind the same first one keeps its links and repeats no value signals.
    if (m_activeItem.data() == item)
        return;

    // Without this, changes of the item just left would still be reported as changes of the active
    // one.
    if (m_activeItem)
        forwardSignals(m_activeItem, false);

    // Set before the signals below, because activeBlock() and slots that read the getters must
    // already see the new item.
    m_activeItem = item;
    if (!item)
        return;

    // Sent by hand: switching items changes what the getters return, yet neither item has changed
    // and so neither sends a signal.
    emit xChanged(item->x());
    emit yChanged(item->y());
    emit widthChanged(item->width());
    emit heightChanged(item->height());
    if (const CBlock *block = activeBlock()) {
        emit rotationXChanged(block->rotationX());
        emit rotationYChanged(block->rotationY());
        emit rotationZChanged(block->rotationZ());
        emit rotationXOriginXChanged(block->rotationXOriginX());
        emit rotationXOriginYChanged(block->rotationXOriginY());
        emit rotationYOriginXChanged(block->rotationYOriginX());
    }
    forwardSignals(item, true);
}

// Connects or disconnects signal to signal. One list serves both directions, so a signal added
// here is also unlinked when the active item changes.
void CPageItemEditor::forwardSignals(CPageItem *item, bool on)
{
    const auto link = [this, on](auto *sender, auto signal, auto own) {
        if (on)
            connect(sender, signal, this, own);
        else
            disconnect(sender, signal, this, own);
    };

    link(item, &CPageItem::xChanged, &CPageItemEditor::xChanged);
    link(item, &CPageItem::yChanged, &CPageItemEditor::yChanged);
    link(item, &CPageItem::widthChanged, &CPageItemEditor::widthChanged);
    link(item, &CPageItem::heightChanged, &CPageItemEditor::heightChanged);

    if (item->objectType() != CEnums::Block)
        return;
    auto *block = qobject_cast<CBlock *>(item);
    if (!block)
        return;
    link(block, &CBlock::rotationXChanged, &CPageItemEditor::rotationXChanged);
    link(block, &CBlock::rotationYChanged, &CPageItemEditor::rotationYChanged);
    link(block, &CBlock::rotationZChanged, &CPageItemEditor::rotationZChanged);
    link(block, &CBlock::rotationXOriginXChanged, &CPageItemEditor::rotationXOriginXChanged);
    link(block, &CBlock::rotationXOriginYChanged, &CPageItemEditor::rotationXOriginYChanged);
    link(block, &CBlock::rotationYOriginXChanged, &CPageItemEditor::rotationYOriginXChanged);
}

// Returns a command that the caller must fill in and emit, or null when the edit is refused.
// Callers pass all the numbers of an edit together, so one NaN or infinity stops the whole edit
// before anything is allocated.
CPageItemGeometryCommand *CPageItemEditor::newCommand(const char *where, std::initializer_list<double> values) const
{
    for (const double value : values) {
        if (!std::isfinite(value)) {
            qWarning() << where << "Refused a value that is not a finite number:" << value;
            return nullptr;
        }
    }
    // Without a receiver nobody would own the command.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CPageItemEditor::execCommand))) {
        qWarning() << where << "Nothing executes the edit; it is dropped";
        return nullptr;
    }
    auto *command = new CPageItemGeometryCommand(m_model ? m_model->magazine() : nullptr, m_itemPaths);
    // The mark goes to the first command that gets this far and is then used up. After
    // beginGesture, three moves carry true, false, false. A refused value returns earlier and
    // leaves the mark for the next edit.
    command->setStartsStep(m_gestureStarts);
    m_gestureStarts = false;
    return command;
}

void CPageItemEditor::beginGesture()
{
    m_gestureStarts = true;
}

void CPageItemEditor::setX(double x)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {x})) {
        command->setX(x);
        emit execCommand(command);
    }
}

void CPageItemEditor::setY(double y)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {y})) {
        command->setY(y);
        emit execCommand(command);
    }
}

void CPageItemEditor::setWidth(double newWidth)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {newWidth})) {
        command->setWidth(newWidth);
        emit execCommand(command);
    }
}

void CPageItemEditor::setHeight(double newHeight)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {newHeight})) {
        command->setHeight(newHeight);
        emit execCommand(command);
    }
}

// Both coordinates travel in one command, so they are executed and undone together, unlike a setX
// followed by a setY.
void CPageItemEditor::move(double x, double y)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {x, y})) {
        command->setX(x);
        command->setY(y);
        emit execCommand(command);
    }
}

void CPageItemEditor::relativeMove(double rx, double ry)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {rx, ry})) {
        command->relativeMove(rx, ry);
        emit execCommand(command);
    }
}

// The size and its base point go to the command unchanged; what stays in place is worked out
// there, not here.
void CPageItemEditor::resize(double w, double h, Qt::Alignment basePoint)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {w, h})) {
        command->resize(w, h, basePoint);
        emit execCommand(command);
    }
}

void CPageItemEditor::resizeFromCenter(double w, double h)
{
    resize(w, h, Qt::AlignCenter);
}

void CPageItemEditor::setGeometry(double x, double y, double w, double h)
{
    // All four are checked first, so that a bad size does not leave the
    // position changed alone.
    for (const double value : {x, y, w, h}) {
        if (!std::isfinite(value)) {
            qWarning() << Q_FUNC_INFO << "Refused a value that is not a finite number:" << value;
            return;
        }
    }
    // Sends two commands. The move comes first and takes a pending gesture mark, so the resize
    // after it does not start a step of its own.
    move(x, y);
    resize(w, h, Qt::Alignment());
}

void CPageItemEditor::setGeometry(QRectF rect)
{
    setGeometry(rect.x(), rect.y(), rect.width(), rect.height());
}

// Unlike setGeometry, this puts position and size into a single command, and newCommand checks all
// four numbers at once.
void CPageItemEditor::relativeMoveAndResize(double rx, double ry, double w, double h, Qt::Alignment basePoint)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {rx, ry, w, h})) {
        command->relativeMove(rx, ry);
        command->resize(w, h, basePoint);
        emit execCommand(command);
    }
}

// The command gets all the selected paths, even though rotationX() reads the active block alone.
// The same holds for the setters below.
void CPageItemEditor::setRotationX(double newRotation)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {newRotation})) {
        command->setRotationX(newRotation);
        emit execCommand(command);
    }
}

void CPageItemEditor::setRotationY(double newRotation)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {newRotation})) {
        command->setRotationY(newRotation);
        emit execCommand(command);
    }
}

void CPageItemEditor::setRotationZ(double newRotation)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {newRotation})) {
        command->setRotationZ(newRotation);
        emit execCommand(command);
    }
}

void CPageItemEditor::setRotationXOriginX(double newOrigin)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {newOrigin})) {
        command->setRotationXOriginX(newOrigin);
        emit execCommand(command);
    }
}

void CPageItemEditor::setRotationXOriginY(double newOrigin)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {newOrigin})) {
        command->setRotationXOriginY(newOrigin);
        emit execCommand(command);
    }
}

// Only finiteness is checked here, as in the other setters; a negative or very large origin is
// passed on to the command as given.
void CPageItemEditor::setRotationYOriginX(double newOrigin)
{
    if (CPageItemGeometryCommand *command = newCommand(Q_FUNC_INFO, {newOrigin})) {
        command->setRotationYOriginX(newOrigin);
        emit execCommand(command);
    }
}
