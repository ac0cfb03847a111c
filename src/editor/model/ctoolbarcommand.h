#pragma once

#include "cundocommand.h"

#include "model/ctoolbarmodel.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class CMagazine;

// One change of one toolbar button of the presentation: its vertical or
// horizontal alignment, its image or its visibility. The buttons are the
// rows of the magazine's toolbar model, found anew each time the command
// runs. Undo puts back the whole record that the last redo changed; a row
// the model does not hold is skipped. Never merges: every change of a
// button is one step.
class CToolBarCommand : public CUndoCommand
{
    // The texts share the map item command's context.
    Q_DECLARE_TR_FUNCTIONS(CMapModelCommand)

public:
    enum Action {
        NoAction = -1,
        SetVerticalAlignment = 0,
        SetHorizontalAlignment = 1,
        SetImage = 2,
        SetVisible = 3,
    };

    // The buttons are those of the magazine's toolbar.
    explicit CToolBarCommand(CMagazine *magazine, CUndoCommand *parent = nullptr);
    ~CToolBarCommand() override;

    // A builder calls exactly one of these.
    void setVerticalAlignment(int row, CToolBarModel::ToolBarItemVerticalAlignment alignment);
    void setHorizontalAlignment(int row, CToolBarModel::ToolBarItemHorizontalAlignment alignment);
    void setImage(int row, const QString &image);
    void setVisible(int row, const bool &visible);

    CMagazine *getMagazine() const;

    int row() const { return m_row; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    // The toolbar model, or null after the debug line of the function.
    CToolBarModel *toolBarModel(const char *function) const;

    CMagazine *m_magazine;
    int m_row = -1;
    CToolBarModel::ToolBarItemVerticalAlignment m_verticalAlignment = CToolBarModel::Bottom;
    CToolBarModel::ToolBarItemHorizontalAlignment m_horizontalAlignment = CToolBarModel::Left;
    QString m_image;
    bool m_visible = true;
    int m_action = NoAction;
    // The record of the button before the last redo; empty when that redo
    // changed nothing.
    QList<CToolBarModel::ToolBarItem> m_savedItems;
};
