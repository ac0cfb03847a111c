#pragma once

#include <QStyledItemDelegate>

// Edits a cell's number with a double spin box. A model that lists
// "edit-extended-double-spinbox" gives the decimals, bounds and step per
// cell; otherwise Qt's defaults stand. The editor commits through the
// view's ordinary triggers.
class CDoubleSpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CDoubleSpinBoxDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
