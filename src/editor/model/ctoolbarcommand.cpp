/*
 * Applies one stored change to a toolbar row and can put the row's earlier record back. A setter
 * first stores the action, the row and the new value; nothing reaches the model until redo runs.
 * Redo copies the whole record before changing it, and that copy is also what tells undo there is
 * something to restore.
 */
#include "ctoolbarcommand.h"

#include "model/cmagazine.h"
#include "model/cstylebar.h"

#include <QDebug>

CToolBarCommand::CToolBarCommand(CMagazine *magazine, CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_magazine(magazine)
{
    // The id lets the undo stack offer a following toolbar command for merging, but mergeWith is
    // not overridden here or in CUndoCommand, and the QUndoCommand default refuses.
    setId(CommandToolBar);
}

CToolBarCommand::~CToolBarCommand() = default;

void CToolBarCommand::setVerticalAlignment(int row, CToolBarModel::ToolBarItemVerticalAlignment alignment)
{
    m_action = SetVerticalAlignment;
    m_row = row;
    m_verticalAlignment = alignment;
    setText(tr("Change toolbar item vertical alignment"));
}

void CToolBarCommand::setHorizontalAlignment(int row, CToolBarModel::ToolBarItemHorizontalAlignment alignment)
{
    m_action = SetHorizontalAlignment;
    m_row = row;
    m_horizontalAlignment = alignment;
    setText(tr("Change toolbar item horisontal alignment"));
}

void CToolBarCommand::setImage(int row, const QString &image)
{
    m_action = SetImage;
    m_row = row;
    m_image = image;
    setText(tr("Change toolbar item image"));
}

void CToolBarCommand::setVisible(int row, const bool &visible)
{
    m_action = SetVisible;
    m_row = row;
    m_visible = visible;
    setText(tr("Change toolbar item visibility"));
}

CMagazine *CToolBarCommand::getMagazine() const
{
    return m_magazine;
}

// The caller passes its own Q_FUNC_INFO, so the debug line names the redo or undo that failed
// rather than this helper.
CToolBarModel *CToolBarCommand::toolBarModel(const char *function) const
{
    const CMagazine *magazine = getMagazine();
    if (!magazine) {
        qDebug() << function << "Not a magazine";
        return nullptr;
    }
    CToolBarModel *model = magazine->styleBar() ? magazine->styleBar()->toolBarModel() : nullptr;
    if (!model)
        qDebug() << function << "Not a model";
    return model;
}

void CToolBarCommand::redoImplementation()
{
    // Only what this redo changes is put back by the next undo.
    m_savedItems.clear();
    CToolBarModel *model = toolBarModel(Q_FUNC_INFO);
    if (!model || m_action == NoAction)
        return;
    // Valid rows run from 0 to size - 1: with three buttons row 2 is accepted and row 3 is not.
    // The initial row of -1 is turned away here too.
    if (m_row < 0 || m_row >= model->items().size()) {
        qDebug() << Q_FUNC_INFO << "no toolbar button at row" << m_row;
        return;
    }
    // This has to come before the switch, while the model still holds the old values.
    m_savedItems.append(model->items().at(m_row));
    switch (m_action) {
    case SetVerticalAlignment:
        model->setItemVerticalAlignment(m_row, m_verticalAlignment);
        break;
    case SetHorizontalAlignment:
        model->setItemHorizontalAlignment(m_row, m_horizontalAlignment);
        break;
    case SetImage:
        model->setItemImage(m_row, m_image);
        break;
    case SetVisible:
        model->setItemVisible(m_row, m_visible);
        break;
    default:
        break;
    }
}

void CToolBarCommand::undoImplementation()
{
    CToolBarModel *model = toolBarModel(Q_FUNC_INFO);
    if (!model || m_savedItems.isEmpty())
        return;
    // Only the upper bound needs a test, because a saved record means redo already accepted the
    // row as not negative. The model may have fewer rows by now.
    if (m_row >= model->items().size()) {
        qDebug() << Q_FUNC_INFO << "no toolbar button at row" << m_row;
        return;
    }
    model->setItem(m_row, m_savedItems.first());
}
