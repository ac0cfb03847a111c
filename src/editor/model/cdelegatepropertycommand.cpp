/*
 * Changes one property on the delegates of several blocks, or on an object plugged into those
 * delegates, and keeps the history text in step. Targets are held as paths and looked up afresh at
 * each use: getBlockByPath filters by widget kind, and getBaseByPath goes on to the delegate or
 * the plugged object. The command id selects between these two, so it has to be set before a
 * target is looked up or a text is made.
 */
#include "cdelegatepropertycommand.h"

#include "model/cblock.h"
#include "model/cchartmodel.h"
#include "catalogue/cintrospection.h"

namespace {

// The chart kind of a chart delegate: a new kind needs new default data.
const int chartTypeProperty = 0;

} // namespace

CDelegatePropertyCommand::CDelegatePropertyCommand(CMagazine *magazine, const QStringList &paths, int delegateType,
                                                   CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(paths, parent)
    , m_magazine(magazine)
    , m_delegateType(delegateType)
{
    setId(CommandDelegateProperty);
    updateCommandName();
}

CDelegatePropertyCommand::~CDelegatePropertyCommand() = default;

void CDelegatePropertyCommand::setPluggedObjectPath(const QString &name)
{
    // The id, not the stored name, sends getBaseByPath to the plugged object and picks the wording
    // in updateCommandName.
    setId(CommandDelegatePluggedObjectProperty);
    m_pluggedObjectPath = name;
}

CBlock *CDelegatePropertyCommand::getBlockByPath(const QString &path) const
{
    CBlock *block = blockAt(m_magazine, path);
    // A block that now has another widget kind resolves to null, so a property number is never
    // applied to a delegate it was not meant for.
    return block && int(block->delegateType()) == m_delegateType ? block : nullptr;
}

CGeneratedClass *CDelegatePropertyCommand::getBaseByPath(const QString &path) const
{
    const CBlock *block = getBlockByPath(path);
    if (!block)
        return nullptr;
    CGeneratedClass *delegate = block->delegate();
    if (delegate && id() == CommandDelegatePluggedObjectProperty)
        return qobject_cast<CGeneratedClass *>(delegate->getPluggedObject(m_pluggedObjectPath));
    return delegate;
}

bool CDelegatePropertyCommand::canMerge() const
{
    // Typing in a text widget's text fields makes one history entry.
    if (m_delegateType == CBlock::Text && (m_property == 0 || m_property == 1))
        return true;
    return CAbstractGeneratedClassCommand::canMerge();
}

void CDelegatePropertyCommand::reloadChart(const QString &path)
{
    // Property numbers count per widget kind: 0 is the chart kind here but a text field in a text
    // widget, so both tests are needed.
    if (m_delegateType != CBlock::Chart || m_property != chartTypeProperty)
        return;
    const CBlock *block = getBlockByPath(path);
    if (block && block->chartModel())
        block->chartModel()->loadDefaultData();
}

void CDelegatePropertyCommand::redoEvent(const QString &path, CGeneratedClass *)
{
    reloadChart(path);
}

void CDelegatePropertyCommand::undoEvent(const QString &path, CGeneratedClass *)
{
    reloadChart(path);
}

void CDelegatePropertyCommand::updateCommandName()
{
    if (m_paths.isEmpty() || m_property < 0) {
        setText(tr("Change block property"));
        return;
    }
    // The first path speaks for all, since the targets share one widget kind and so the same
    // property names.
    const CGeneratedClass *target = getBaseByPath(m_paths.first());
    if (!target) {
        setText(tr("Change block property"));
        return;
    }
    const QString name = target->propertyName(m_property);
    if (id() == CommandDelegatePluggedObjectProperty) {
        if (m_pluggedObjectPath == QLatin1String("font"))
            setText(tr("Change block's font property %1").arg(name));
        else
            setText(tr("Change block property"));
        return;
    }
    setText(CIntrospection::getPropertyText(name) + QStringLiteral(": ")
            + CIntrospection::formatPropertyValue(m_value, name));
}
