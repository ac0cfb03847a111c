#pragma once

#include "cundocommand.h"

#include <QStringList>
#include <QVariant>

class CGeneratedClass;

// Writes one value into numbered property N of every target and keeps each
// target's previous value for undo. Subclasses say how a path gives its
// target, how the command is named and which properties merge.
//
// A subclass that works on one object it holds itself is made with the path
// list [""]: its getBaseByPath gives the held object for the empty path and
// null for any other.
//
// Consecutive edits of one property of the same targets merge when both
// commands allow it (int and double properties by default); the merged
// command keeps the older previous values and takes the newer value.
class CAbstractGeneratedClassCommand : public CUndoCommand
{
public:
    CAbstractGeneratedClassCommand(const QStringList &paths, CUndoCommand *parent = nullptr);
    ~CAbstractGeneratedClassCommand() override;

    bool mergeWith(const QUndoCommand *other) override;

    // Chooses the property and the value. Choosing another property takes
    // the targets' previous values and the merge flag at that moment; the
    // same property again only replaces the value.
    void setProperty(int index, const QVariant &value);
    // The QVariant type number of property index on the first target; -1
    // without one.
    int propertyType(int index) const;

    const QStringList &paths() const { return m_paths; }
    int property() const { return m_property; }
    const QString &value() const { return m_value; }
    const QStringList &previousValues() const { return m_previousValues; }

protected:
    void undoImplementation() override;
    void redoImplementation() override;

    // Called after one target got its previous value back, or the new one.
    virtual void undoEvent(const QString &path, CGeneratedClass *target);
    virtual void redoEvent(const QString &path, CGeneratedClass *target);
    virtual void updateCommandName();
    // Whether edits of the current property may merge: int and double
    // properties of a first target that exists.
    virtual bool canMerge() const;
    virtual CGeneratedClass *getBaseByPath(const QString &path) const = 0;

    void savePreviousState();
    // Name of the current property on the first target; empty without one.
    QString currentPropertyName() const;

    QStringList m_paths;
    int m_property = -1;
    QString m_value;
    // One entry per path; null for a path that had no target.
    QStringList m_previousValues;
    bool m_mergeable = false;
};
