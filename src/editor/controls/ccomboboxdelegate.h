#pragma once

#include <QStyledItemDelegate>

// Edits a cell with a combo box over the texts of the model's
// EditTextListRole. With "edit-data-list" each text stands for the value at
// the same position of EditDataListRole, and the cell's value is read from
// and written to EditDataRole; otherwise the text itself goes to the edit
// role. Choosing another entry commits at once and closes the editor.
class CComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CComboBoxDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private slots:
    void closeAndCommitEditor();
};
