/*
 * Puts a borderless double spin box into an item view's cell: its range is set when it is made,
 * then the value goes in from the edit role and comes back through the same role.
 */
#include "cdoublespinboxdelegate.h"

#include "itemmodelextensions.h"

#include <QDoubleSpinBox>

CDoubleSpinBoxDelegate::CDoubleSpinBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *CDoubleSpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &index) const
{
    auto *box = new QDoubleSpinBox(parent);
    box->setAutoFillBackground(true);
    box->setFrame(false);
    if (ItemModelExtensions::getCapabilities(index.model())
        & ItemModelExtensions::EditExtendedDoubleSpinBoxCapability) {
        // Decimals come first: the spin box rounds bounds to its current decimals, so a minimum of
        // 0.001 set under the default of 2 would become 0.00.
        box->setDecimals(ItemModelExtensions::getEditPrecision(index));
        box->setMinimum(ItemModelExtensions::getEditMinimumValue(index));
        box->setMaximum(ItemModelExtensions::getEditMaximumValue(index));
        box->setSingleStep(ItemModelExtensions::getEditSingleStep(index));
    }
    return box;
}

void CDoubleSpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QDoubleSpinBox *>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Data that is no number gives 0, which the box then clamps to its bounds.
    box->setValue(index.data(Qt::EditRole).toDouble());
}

void CDoubleSpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    auto *box = qobject_cast<QDoubleSpinBox *>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Parses text still being typed, so that value() is up to date.
    box->interpretText();
    model->setData(index, QVariant(box->value()), Qt::EditRole);
}
