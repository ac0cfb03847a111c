/*
 * Edits a cell with a combo box and commits as soon as another entry is chosen. The model's
 * capabilities decide whether cells are matched and written by entry data or by text, and the same
 * test is used for both directions. createEditor fills the box and selects the cell's entry, and a
 * later change of index leads through closeAndCommitEditor to the view, which has setModelData
 * write the value.
 */
#include "ccomboboxdelegate.h"

#include "itemmodelextensions.h"

#include <QComboBox>
#include <QDebug>

namespace {

// The entry that shows the cell's value, or -1.
int entryOf(const QComboBox *box, const QModelIndex &index)
{
    if (ItemModelExtensions::getCapabilities(index.model()) & ItemModelExtensions::EditDataListCapability)
        return box->findData(index.data(ItemModelExtensions::EditDataRole));
    return box->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

CComboBoxDelegate::CComboBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *CComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &index) const
{
    auto *box = new QComboBox(parent);
    // Without a filled background the cell's own text could show through the editor.
    box->setAutoFillBackground(true);
    box->setFrame(false);
    // Without this capability the box stays empty, and setModelData then writes nothing.
    if (ItemModelExtensions::getCapabilities(index.model()) & ItemModelExtensions::EditTextListCapability) {
        for (const auto &choice : ItemModelExtensions::getEditChoices(index))
            box->addItem(choice.first, choice.second);
    }
    // An unknown value gives -1, which becomes the first entry.
    box->setCurrentIndex(qMax(0, entryOf(box, index)));
    // Connected only now, so filling the box commits nothing.
    connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(closeAndCommitEditor()));
    return box;
}

void CComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    int entry = entryOf(box, index);
    if (entry < 0) {
        qDebug() << Q_FUNC_INFO << "Value not found";
        entry = 0;
    }
    // In the usual order createEditor has already selected this entry, so the index doesn't change
    // and no commit is triggered.
    box->setCurrentIndex(entry);
}

void CComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // An empty box has nothing to say about the cell.
    if (box->currentIndex() < 0)
        return;
    if (ItemModelExtensions::getCapabilities(index.model()) & ItemModelExtensions::EditDataListCapability)
        model->setData(index, box->currentData(), ItemModelExtensions::EditDataRole);
    else
        model->setData(index, QVariant(box->currentText()), Qt::EditRole);
}

void CComboBoxDelegate::closeAndCommitEditor()
{
    // The editor is known only as the signal's sender; a direct call has none and does nothing.
    auto *editor = qobject_cast<QWidget *>(sender());
    if (!editor)
        return;
    // The commit must come first, since closing lets the view discard the editor whose value is
    // still to be read.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
