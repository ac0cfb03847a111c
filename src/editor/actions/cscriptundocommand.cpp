/*
 * Changes the script adaptors for one added, removed or replaced action entry, and reverses that
 * change. The three factory functions fill in the new entry, the old entry or both, and which of
 * them are set decides what the command does. Redo and undo both go through apply with the roles
 * of the two entries swapped. The owner is resolved at each run through getBaseForScript and, for
 * an add or a removal, checked against the stored path, so the command holds no pointer to a base
 * that could be deleted between runs.
 */
#include "cscriptundocommand.h"

#include "model/cbase.h"
#include "model/cpageitem.h"
#include "model/cmagazine.h"
#include "model/cscript.h"
#include "model/cscriptadaptor.h"
#include "catalogue/cintrospection.h"

CBase *getBaseForScript(CMagazine *magazine, const CScriptEntry *entry)
{
    if (!entry)
        return nullptr;
    // The project as source gives its entries away to the target: an entry from the project to a
    // page is held by the page, one from a page to the project also by the page.
    const CScriptObject owner = entry->source().type() == CEnums::Project ? entry->target() : entry->source();
    // A shadow is never saved: an entry of its own would be lost.
    CBase *base = CBase::findById(owner.id(), magazine);
    const auto *item = qobject_cast<const CPageItem *>(base);
    return item && item->isShadow() ? nullptr : base;
}

CScriptUndoCommand::CScriptUndoCommand(CMagazine *magazine, const QString &basePath, CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_magazine(magazine)
    , m_basePath(basePath)
{
    const_cast<QLoggingCategory &>(lcEditorUndo()).setEnabled(QtDebugMsg, true);
}

CScriptUndoCommand::~CScriptUndoCommand() = default;

QString CScriptUndoCommand::baseToText(const CBase *base)
{
    return base ? CIntrospection::baseToText(base, CIntrospection::InlineName) : tr("invalid object");
}

QString CScriptUndoCommand::basePathToText(CMagazine *magazine, const QString &path)
{
    return baseToText(baseAt(magazine, path));
}

// Used for the texts of the commands only. It can differ from the owner: for an entry raised by
// the project the text names the project, although the target's adaptor holds it.
CBase *CScriptUndoCommand::sourceBaseForEntry(CMagazine *magazine, const CScriptEntry *entry,
                                              const QString &basePath)
{
    CBase *source = entry ? CBase::findById(entry->source().id(), magazine) : nullptr;
    return source ? source : baseAt(magazine, basePath);
}

CScriptUndoCommand *CScriptUndoCommand::addEntry(CMagazine *magazine, const CScriptEntry *entry,
                                                 const QString &basePath, CUndoCommand *parent)
{
    // The entry is copied, so the caller's object need only last for this call; it must not be
    // null. With m_oldEntry left empty, redo only adds and undo only removes.
    auto *command = new CScriptUndoCommand(magazine, basePath, parent);
    command->m_newEntry = std::make_unique<CScriptEntry>(*entry);
    command->setText(tr("Add action to %1").arg(baseToText(sourceBaseForEntry(magazine, entry, basePath))));
    return command;
}

CScriptUndoCommand *CScriptUndoCommand::removeEntry(CMagazine *magazine, const CScriptEntry *entry,
                                                    const QString &basePath, CUndoCommand *parent)
{
    auto *command = new CScriptUndoCommand(magazine, basePath, parent);
    // Setting the old entry alone makes this a removal: redo takes the entry out and undo puts it
    // back.
    command->m_oldEntry = std::make_unique<CScriptEntry>(*entry);
    command->setText(
        tr("Remove action from %1").arg(baseToText(sourceBaseForEntry(magazine, entry, basePath))));
    return command;
}

CScriptUndoCommand *CScriptUndoCommand::updateEntry(CMagazine *magazine, const CScriptEntry *oldEntry,
                                                    const CScriptEntry *newEntry, const QString &basePath,
                                                    CUndoCommand *parent)
{
    // Both owners are resolved before the command is created, so a failure leaves no half-built
    // child under parent.
    CBase *newOwner = getBaseForScript(magazine, newEntry);
    CBase *oldOwner = getBaseForScript(magazine, oldEntry);
    if (!newOwner || !oldOwner) {
        qCWarning(lcEditorUndo) << Q_FUNC_INFO << "updateEntry: unable to resolve base"
                                << (newEntry ? newEntry->source().toString() : QString()) << newOwner << "|"
                                << (oldEntry ? oldEntry->source().toString() : QString()) << oldOwner;
        return nullptr;
    }
    auto *command = new CScriptUndoCommand(magazine, basePath, parent);
    command->m_oldEntry = std::make_unique<CScriptEntry>(*oldEntry);
    command->m_newEntry = std::make_unique<CScriptEntry>(*newEntry);
    const CBase *oldSource = sourceBaseForEntry(magazine, oldEntry, basePath);
    const CBase *newSource = sourceBaseForEntry(magazine, newEntry, basePath);
    // The sources decide the wording, not the owners. An entry whose source stays the same reads
    // as an update, even if its adaptor changes with the target.
    if (oldSource == newSource)
        command->setText(tr("Update action of %1").arg(baseToText(oldSource)));
    else
        command->setText(tr("Move action from %1 to %2").arg(baseToText(oldSource)).arg(baseToText(newSource)));
    return command;
}

void CScriptUndoCommand::redoImplementation()
{
    qCDebug(lcEditorUndo) << Q_FUNC_INFO << "redo:" << m_basePath << m_newEntry.get() << m_oldEntry.get();
    apply(m_oldEntry.get(), m_newEntry.get(), false);
}

void CScriptUndoCommand::undoImplementation()
{
    qCDebug(lcEditorUndo) << Q_FUNC_INFO << "undo:" << m_basePath << m_newEntry.get() << m_oldEntry.get();
    // An update comes back with the old entry added before the new one goes.
    apply(m_newEntry.get(), m_oldEntry.get(), true);
}

// Everything is checked first and changed afterwards, so a failed check cannot leave an entry in
// two adaptors or in none. For an add, redo passes null as removed; for a removal, null as added.
void CScriptUndoCommand::apply(const CScriptEntry *removed, const CScriptEntry *added, bool addFirst)
{
    CBase *removeFrom = removed ? ownerOf(removed) : nullptr;
    CBase *addTo = added ? ownerOf(added) : nullptr;
    if ((removed && !removeFrom) || (added && !addTo)) {
        qCWarning(lcEditorUndo) << Q_FUNC_INFO << "the owner of the action is gone; nothing changed. Path:"
                                << m_basePath;
        return;
    }
    // Compares by value. If the adaptor no longer holds an equal entry, adding the other one would
    // leave a surplus entry, so the whole step is given up.
    if (removed && !removeFrom->scriptAdaptor()->entries().contains(*removed)) {
        qCWarning(lcEditorUndo) << Q_FUNC_INFO << "the action is no longer where it was; nothing changed. Path:"
                                << m_basePath;
        return;
    }
    if (added && addFirst)
        addTo->scriptAdaptor()->addEntry(*added);
    if (removed)
        removeFrom->scriptAdaptor()->removeEntry(*removed);
    if (added && !addFirst)
        addTo->scriptAdaptor()->addEntry(*added);
}

CBase *CScriptUndoCommand::ownerOf(const CScriptEntry *entry) const
{
    // An update moves between the owners of its two entries; an add or a
    // removal works on the base at the path, while that is still the
    // entry's owner.
    CBase *owner = getBaseForScript(m_magazine, entry);
    // Both entries are present only in an update, whose two owners may differ, so one stored path
    // cannot stand for both.
    if (m_newEntry && m_oldEntry)
        return owner;
    return owner && baseAt(m_magazine, m_basePath) == owner ? owner : nullptr;
}
