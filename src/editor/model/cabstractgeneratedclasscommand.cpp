/*
 * Applies one property value to several targets and puts back what each had before. Targets are
 * looked up by path on every run rather than held as pointers here, so one that was recreated in
 * between is still reached. setProperty has to come before the first redo: it picks the property
 * and records the previous values and the merge flag, which redo, undo and merging rely on. Entry
 * i of the previous values belongs to path i.
 */
#include "cabstractgeneratedclasscommand.h"

#include "model/cgeneratedclass.h"

CAbstractGeneratedClassCommand::CAbstractGeneratedClassCommand(const QStringList &paths,
                                                               CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_paths(paths)
{
}

CAbstractGeneratedClassCommand::~CAbstractGeneratedClassCommand() = default;

void CAbstractGeneratedClassCommand::setProperty(int index, const QVariant &value)
{
    if (index != m_property) {
        // Set first, because savePreviousState and canMerge both read m_property.
        m_property = index;
        savePreviousState();
        m_mergeable = canMerge();
    }
    m_value = value.toString();
    updateCommandName();
}

void CAbstractGeneratedClassCommand::savePreviousState()
{
    m_previousValues.clear();
    m_previousValues.reserve(m_paths.size());
    for (const QString &path : qAsConst(m_paths)) {
        const CGeneratedClass *target = getBaseByPath(path);
        if (!target) {
            // The placeholder keeps both lists parallel; leaving it out would shift later values
            // onto the wrong paths.
            m_previousValues.append(QString());
            continue;
        }
        QString previous = target->getProperty(m_property);
        // A null entry marks a path without a target; an empty value of a
        // target that exists must not look like one.
        if (previous.isNull())
            previous = QStringLiteral("");
        m_previousValues.append(previous);
    }
}

int CAbstractGeneratedClassCommand::propertyType(int index) const
{
    if (m_paths.isEmpty())
        return -1;
    const CGeneratedClass *target = getBaseByPath(m_paths.first());
    return target ? target->propertyType(index) : -1;
}

QString CAbstractGeneratedClassCommand::currentPropertyName() const
{
    if (m_paths.isEmpty())
        return QString();
    const CGeneratedClass *target = getBaseByPath(m_paths.first());
    return target ? target->propertyName(m_property) : QString();
}

void CAbstractGeneratedClassCommand::redoImplementation()
{
    // Without one previous value per path the null test below is skipped, since the index could
    // run past the list.
    const bool saved = m_previousValues.size() == m_paths.size();
    // The copy keeps the loop on the same list even if an event hook changes m_paths.
    const QStringList paths = m_paths;
    for (int i = 0; i < paths.size(); ++i) {
        // A path that had no target when the previous values were taken is
        // left alone: whatever it names now could not be restored.
        if (saved && m_previousValues.at(i).isNull())
            continue;
        CGeneratedClass *target = getBaseByPath(paths.at(i));
        if (!target)
            continue;
        target->setProperty(m_property, m_value);
        redoEvent(paths.at(i), target);
    }
}

void CAbstractGeneratedClassCommand::undoImplementation()
{
    // Lists of different length cannot be matched by index, so nothing is restored.
    if (m_previousValues.size() != m_paths.size())
        return;
    const QStringList paths = m_paths;
    for (int i = 0; i < paths.size(); ++i) {
        const QString &previous = m_previousValues.at(i);
        if (previous.isNull())
            continue;
        CGeneratedClass *target = getBaseByPath(paths.at(i));
        if (!target)
            continue;
        target->setProperty(m_property, previous);
        undoEvent(paths.at(i), target);
    }
}

void CAbstractGeneratedClassCommand::undoEvent(const QString &, CGeneratedClass *)
{
}

void CAbstractGeneratedClassCommand::redoEvent(const QString &, CGeneratedClass *)
{
}

void CAbstractGeneratedClassCommand::updateCommandName()
{
}

bool CAbstractGeneratedClassCommand::canMerge() const
{
    if (m_paths.isEmpty())
        return false;
    const CGeneratedClass *target = getBaseByPath(m_paths.first());
    if (!target)
        return false;
    const int type = target->propertyType(m_property);
    // The first target decides for all paths; edits of other types, such as strings, stay separate
    // undo steps.
    return type == QMetaType::Int || type == QMetaType::Double;
}

bool CAbstractGeneratedClassCommand::mergeWith(const QUndoCommand *other)
{
    if (!m_mergeable || !other || other->id() != id())
        return false;
    // Equal ids mean the same class.
    const auto *newer = static_cast<const CAbstractGeneratedClassCommand *>(other);
    if (!newer->m_mergeable || newer->m_property != m_property)
        return false;
    // Order counts as well, because the previous values are matched to the paths by index.
    if (newer->m_paths != m_paths)
        return false;
    // Equal paths are not enough: two commands that hold their own objects
    // both have the path list [""]. Both must write the same objects.
    for (int i = 0; i < m_paths.size(); ++i) {
        if (getBaseByPath(m_paths.at(i)) != newer->getBaseByPath(newer->m_paths.at(i)))
            return false;
    }
    // m_previousValues stays as it is: an edit from 10 to 12 merged with one from 12 to 15 redoes
    // to 15 and undoes to 10.
    m_value = newer->m_value;
    updateCommandName();
    return true;
}
