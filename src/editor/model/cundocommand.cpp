#include "cundocommand.h"

#include "cobjectpropertyselector.h"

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
