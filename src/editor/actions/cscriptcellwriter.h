#pragma once

#include "model/cscript.h"

#include <QString>
#include <QVariant>

class CScriptOffers;

// Writes the new value of one cell of the actions table into a copy of its
// entry, taking only what the entry's objects offer; false refuses the value
// (the copy may then be half written and is to be dropped). Texts are the
// raw forms the cells store: an object's, a method's or an argument's text
// form. The undo command that carries the change is the model's business.
class CScriptCellWriter
{
public:
    explicit CScriptCellWriter(const CScriptOffers &offers);

    // The source or the target column; the event, the action or the
    // set-property part stays when the new object offers it.
    bool writeObject(CScriptEntry *entry, int column, const QString &text) const;
    bool writeEvent(CScriptEntry *entry, const QString &text) const;
    bool writeAction(CScriptEntry *entry, const QString &text) const;
    // A whole number of milliseconds.
    bool writeDelay(CScriptEntry *entry, const QVariant &value) const;
    // An editor (Qt::EditRole) gives a Const argument its typed value; every
    // other write is an argument's text form.
    bool writeArgument(CScriptEntry *entry, int index, const QVariant &value, int role) const;
    // The animation type or duration column: a whole number.
    bool writeAnimation(CScriptEntry *entry, int column, const QString &text) const;

private:
    // After a new source or target: keeps the event, the action or the
    // set-property part on the new object when it offers them.
    void keepMethodsOnNewObject(CScriptEntry *entry, const CScriptObject &old, int column) const;
    static void setArgumentOf(CScriptEntry *entry, int index, const CScriptArgument &argument);

    const CScriptOffers &m_offers;
};
