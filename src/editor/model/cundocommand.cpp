/*
 * Fixes the order in which an editor command and its children run, and turns base paths into
 * objects for the command classes. Subclasses supply only the two Implementation hooks, since redo
 * and undo are final.
 */
#include "cundocommand.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "cobjectpropertyselector.h"
#include "model/cpage.h"

Q_LOGGING_CATEGORY(lcEditorUndo, "editor.scripting.undo")

namespace {

// Any edit ends the page view's property-pick mode.
void endPropertyPick()
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::NoPick);
}

} // namespace

CUndoCommand::CUndoCommand(CUndoCommand *parent)
    : QUndoCommand(parent)
{
    endPropertyPick();
}

CUndoCommand::CUndoCommand(const QString &text, CUndoCommand *parent)
    : QUndoCommand(parent)
{
    endPropertyPick();
    setText(text);
}

CUndoCommand::~CUndoCommand() = default;

// QUndoCommand::redo and undo are what run the children. For a parent P with children A and B,
// redo goes P, A, B and undo goes B, A, P.
void CUndoCommand::redo()
{
    endPropertyPick();
    redoImplementation();
    QUndoCommand::redo();
}

void CUndoCommand::undo()
{
    endPropertyPick();
    QUndoCommand::undo();
    undoImplementation();
}

CBase *CUndoCommand::baseAt(CMagazine *magazine, const QString &path)
{
    bool ok = false;
    const CBasePath parsed = CBasePath::fromString(path, &ok);
    return ok && magazine ? parsed.resolve(magazine) : nullptr;
}

CBlock *CUndoCommand::blockAt(CMagazine *magazine, const QString &path)
{
    CBase *base = baseAt(magazine, path);
    // The type test has to precede the cast, since static_cast checks nothing at run time.
    return base && base->objectType() == CEnums::Block ? static_cast<CBlock *>(base) : nullptr;
}

CPage *CUndoCommand::pageAt(CMagazine *magazine, const QString &path)
{
    CBase *base = baseAt(magazine, path);
    return base && base->objectType() == CEnums::Page ? static_cast<CPage *>(base) : nullptr;
}
