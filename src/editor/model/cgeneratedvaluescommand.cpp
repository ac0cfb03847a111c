/*
 * Collects property writes that differ from the object's present values, then applies them in
 * order on redo and reverts them on undo.
 */
#include "cgeneratedvaluescommand.h"

#include "model/cgeneratedclass.h"

CGeneratedValuesCommand::CGeneratedValuesCommand(CGeneratedClass *object, CUndoCommand *parent)
    : CUndoCommand(parent), m_object(object)
{
}

void CGeneratedValuesCommand::addValue(int index, const QString &value)
{
    if (!m_object || index < 0 || index >= m_object->propertiesCount())
        return;
    const QString before = m_object->getProperty(index);
    if (before != value)
        m_values.append({index, before, value});
}

void CGeneratedValuesCommand::undoImplementation()
{
    if (!m_object)
        return;
    // Last to first, so when an index was added twice, the before value of its first entry is the
    // one that stays.
    for (int i = m_values.size() - 1; i >= 0; --i)
        m_object->setProperty(m_values.at(i).index, m_values.at(i).before);
}

void CGeneratedValuesCommand::redoImplementation()
{
    if (!m_object)
        return;
    for (const Value &value : qAsConst(m_values))
        m_object->setProperty(value.index, value.after);
}
