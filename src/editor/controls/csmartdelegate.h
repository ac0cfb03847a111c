#pragma once

#include "ccomboboxdelegate.h"

// The combo box of CComboBoxDelegate for cells that offer a list of texts,
// the ordinary editor of the cell's value type for all others.
class CSmartDelegate : public CComboBoxDelegate
{
public:
    explicit CSmartDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

// Marks the editors that CSmartDelegate made as combo boxes.
extern const char *const c_smartDelegateProperty;
