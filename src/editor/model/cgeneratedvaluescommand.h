#pragma once

#include "cundocommand.h"

#include <QPointer>
#include <QString>
#include <QVector>

class CGeneratedClass;

// Writes a set of values into the numbered properties of one object, which it
// holds and does not own, and keeps the values they replace for undo. Used
// where a whole group of values arrives at once, such as a saved style set.
class CGeneratedValuesCommand : public CUndoCommand
{
public:
    CGeneratedValuesCommand(CGeneratedClass *object, CUndoCommand *parent = nullptr);

    // Property index gets value on redo; the value it has now comes back on
    // undo. Only values that differ from the current ones are kept.
    void addValue(int index, const QString &value);
    bool isEmpty() const { return m_values.isEmpty(); }

protected:
    void undoImplementation() override;
    void redoImplementation() override;

private:
    struct Value
    {
        int index;
        QString before;
        QString after;
    };

    QPointer<CGeneratedClass> m_object;
    QVector<Value> m_values;
};
