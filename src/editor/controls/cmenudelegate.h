#pragma once

#include <QStyledItemDelegate>

class QAction;

// Edits a cell with a popup menu: a tree of choices (EditDataTreeRole) when
// the model lists "edit-data-tree", else the flat list of EditTextListRole
// with the values of EditDataListRole. The chosen entry's value goes to
// EditDataRole with "edit-data-list", else to the edit role. A menu closed
// without a choice closes its editor and changes nothing.
//
// The editor is a plain container widget that owns the menu; the value of
// the chosen entry waits in its "uiEditorDataProperty".
class CMenuDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CMenuDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private slots:
    void closeAndCommitEditor(QAction *selectedAction);

private:
    void closeDismissedEditor(QWidget *editor);
};
