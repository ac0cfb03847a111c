/*
 * Gives a cell a combo box when its model offers a list of choices for it and the standard editor
 * otherwise. createEditor decides this once and marks the combo box with a property; setEditorData
 * and setModelData follow the mark, so that an editor is served by the class that made it.
 */
#include "csmartdelegate.h"

#include "itemmodelextensions.h"

const char *const c_smartDelegateProperty = "smart-delegate";

namespace {

bool isSmartEditor(const QWidget *editor)
{
    return editor->property(c_smartDelegateProperty).toBool();
}

} // namespace

CSmartDelegate::CSmartDelegate(QObject *parent)
    : CComboBoxDelegate(parent)
{
}

QWidget *CSmartDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const int lists = ItemModelExtensions::EditTextListCapability | ItemModelExtensions::EditDataListCapability;
    // The capability holds for the whole model, but a single cell may still have no list; it gets
    // the standard editor.
    if ((ItemModelExtensions::getCapabilities(index.model()) & lists)
        && !index.data(ItemModelExtensions::EditTextListRole).isNull()) {
        QWidget *editor = CComboBoxDelegate::createEditor(parent, option, index);
        editor->setProperty(c_smartDelegateProperty, true);
        return editor;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CSmartDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (isSmartEditor(editor))
        CComboBoxDelegate::setEditorData(editor, index);
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void CSmartDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (isSmartEditor(editor))
        CComboBoxDelegate::setModelData(editor, model, index);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}
