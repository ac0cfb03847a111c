// The item list that galleries (their images) and interactive images (their
// handles) share: one table model per inspector over the current widget's
// items, adding, replacing an item's image by a double click, and the
// set-up of a list view.

#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"

#include "cbasepath.h"
#include "cblock.h"
#include "cblockdelegates.h"
#include "controls/cmapmodeleditor.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cmapmodelcommand.h"

#include <QDebug>
#include <QHeaderView>

void CInspectorWidget::setupItemList(CTableView *view, QPushButton *add, QPushButton *remove)
{
    connect(add, &QPushButton::clicked, this, &CInspectorWidget::addMapModelItem);
    connect(remove, &QPushButton::clicked, view, &CTableView::deleteSelectedRows);
    connect(view, &QAbstractItemView::doubleClicked, this, &CInspectorWidget::whenMapViewDoubleClicked);
    view->setDeleteEnabled(true);
}

CMapModelEditor *CInspectorWidget::mapModelEditor()
{
    if (!m_mapModelEditor) {
        m_mapModelEditor = new CMapModelEditor(editor(), this);
        connect(m_mapModelEditor, &CMapModelEditor::execCommand, this, &IInspector::execCommand);
    }
    return m_mapModelEditor;
}

void CInspectorWidget::setupMapView(QTableView *view)
{
    const CBlock *block = currentBlock();
    CMapModelEditor *editor = mapModelEditor();
    editor->setPath(pathByBase(block));
    editor->setMapModel(block->mapModel());
    view->setModel(editor);
    const int height = view->verticalHeader()->defaultSectionSize();
    editor->setPixmapSize(QSize(height, height));
    view->hideColumn(CGenericMapModel::XColumn);
    view->hideColumn(CGenericMapModel::YColumn);
}

void CInspectorWidget::addMapModelItem()
{
    const CBlock *block = currentBlock();
    if (!block)
        return;
    if (sender() != ui->delegateGalleryAddItem) {
        addMapModelText();
        return;
    }
    // The images go to the gallery shown, whatever else is selected.
    if (block->kind() == CBlock::Gallery)
        browseForFile(CEditorDataProcessor::QueriedMapModelAddOrSetImage, {pathByBase(block)});
}

void CInspectorWidget::addMapModelText()
{
    const CBlock *block = currentBlock();
    const auto *image = block ? qobject_cast<const CInteractiveImageDelegate *>(block->delegate()) : nullptr;
    // A handle sits on the background; without one there is nothing to add to.
    if (!image || image->backgroundImage().isEmpty())
        return;
    auto *command = new CMapModelCommand(magazine(), pathByBase(block));
    command->addText(0.5, 0.5, QStringLiteral("Information"));
    emit execCommand(command);
}

void CInspectorWidget::whenMapViewDoubleClicked(const QModelIndex &index)
{
    // The text opens its editor in place instead.
    if (index.column() != CGenericMapModel::ImageColumn)
        return;
    const CBlock *block = currentBlock();
    if (!block)
        return;
    if (sender() != ui->delegateGalleryMapView && sender() != ui->delegateDioramaMapView) {
        qDebug() << Q_FUNC_INFO << "Unexpected call";
        return;
    }
    browseForFile(CEditorDataProcessor::QueriedMapModelAddOrSetImage,
                  {CBasePath::qualified(CBasePath::ofBase(block), index.row())});
}
