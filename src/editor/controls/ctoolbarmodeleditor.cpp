/*
 * Shows a toolbar model as a table by passing questions on to it with translated indexes, and adds
 * a background and thumbnails in data(). Edits take two routes: each item setter packs one change
 * into a command and emits it, leaving the model alone until that command runs, while removeRows
 * changes the model at once.
 */
#include "ctoolbarmodeleditor.h"

#include "model/ctoolbarcommand.h"

#include <QBrush>
#include <QColor>

CToolBarModelEditor::CToolBarModelEditor(IEditor *editor, QObject *parent)
    : CMirrorTableModel(editor, parent)
{
}

CToolBarModelEditor::~CToolBarModelEditor() = default;

void CToolBarModelEditor::setModel(CToolBarModel *model)
{
    setSource(model);
}

CToolBarModel *CToolBarModelEditor::model() const
{
    // The cast holds as long as setModel is the one way a source is set.
    return static_cast<CToolBarModel *>(source());
}

void CToolBarModelEditor::setPixmapSize(QSize newSize)
{
    m_pixmapSize = newSize;
}

void CToolBarModelEditor::setItemVerticalAlignment(int row, CToolBarModel::ToolBarItemVerticalAlignment alignment)
{
    auto *command = new CToolBarCommand(magazine());
    command->setVerticalAlignment(row, alignment);
    emit execCommand(command);
}

void CToolBarModelEditor::setItemHorizontalAlignment(int row,
                                                     CToolBarModel::ToolBarItemHorizontalAlignment alignment)
{
    auto *command = new CToolBarCommand(magazine());
    command->setHorizontalAlignment(row, alignment);
    emit execCommand(command);
}

void CToolBarModelEditor::setItemImage(int row, const QString &image)
{
    auto *command = new CToolBarCommand(magazine());
    command->setImage(row, image);
    emit execCommand(command);
}

void CToolBarModelEditor::setItemVisible(int row, bool visible)
{
    auto *command = new CToolBarCommand(magazine());
    command->setVisible(row, visible);
    emit execCommand(command);
}

int CToolBarModelEditor::columnCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no columns, nor is there any without a source.
    return model() && !parent.isValid() ? model()->columnCount() : 0;
}

QVariant CToolBarModelEditor::data(const QModelIndex &index, int role) const
{
    CToolBarModel *buttons = model();
    if (!buttons || !index.isValid())
        return QVariant();
    const QModelIndex own = sourceIndex(index);
    // Visibility is a property of the button, yet it is asked for with the index of the cell being
    // drawn.
    const bool visible = buttons->data(own, CToolBarModel::VisibleRole).toBool();
    // Only the background is replaced; other roles of a hidden button are answered as usual.
    if (role == Qt::BackgroundRole && !visible)
        return QBrush(QColor(64, 64, 64));
    if (role == Qt::DecorationRole && index.column() == CToolBarModel::ImageColumn) {
        // The model answers a loadable path: built in, or checked to lie in
        // the working folder.
        const QString path = buttons->data(own, CToolBarModel::ImageRole).toString();
        const QPixmap pixmap = thumbnail(path, path, m_pixmapSize);
        // An image that gives no pixmap falls through to the model's own decoration.
        if (!pixmap.isNull())
            return pixmap;
    }
    return buttons->data(own, role);
}

bool CToolBarModelEditor::removeRows(int row, int count, const QModelIndex &parent)
{
    CToolBarModel *buttons = model();
    if (!buttons || parent.isValid())
        return false;
    // The lambda refers to this call's arguments, so it must not be kept beyond the call.
    return changeOutsideHistory([&] { return buttons->removeRows(row, count, QModelIndex()); });
}

Qt::ItemFlags CToolBarModelEditor::flags(const QModelIndex &index) const
{
    return model() ? model()->flags(sourceIndex(index)) : Qt::NoItemFlags;
}
