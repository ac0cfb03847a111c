/*
 * Puts the items of one block into a table view and lets them be deleted or given a new image. A
 * page calls setUp once for its view, then show whenever another block is to be listed. All views
 * use the same lazily made model, whose commands are passed on through this object's own signal.
 */
#include "cinspectorwidgetitemlist.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "model/cgenericmapmodel.h"
#include "controls/cmapmodeleditor.h"
#include "controls/ctableview.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cundocommand.h"

#include <QHeaderView>
#include <QPushButton>

CInspectorWidgetItemList::CInspectorWidgetItemList(IEditor *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
}

void CInspectorWidgetItemList::setUp(CTableView *view, QPushButton *remove)
{
    // Every call adds connections, so a second setUp on the same view would make one double click
    // browse twice.
    connect(remove, &QPushButton::clicked, view, &CTableView::deleteSelectedRows);
    connect(view, &QAbstractItemView::doubleClicked, this, &CInspectorWidgetItemList::whenMapViewDoubleClicked);
    view->setDeleteEnabled(true);
}

CMapModelEditor *CInspectorWidgetItemList::mapModelEditor()
{
    // Made on first use and then kept, so its command signal is connected only once; this object
    // is its parent and deletes it.
    if (!m_mapModelEditor) {
        m_mapModelEditor = new CMapModelEditor(m_editor, this);
        connect(m_mapModelEditor, &CMapModelEditor::execCommand, this, &CInspectorWidgetItemList::execCommand);
    }
    return m_mapModelEditor;
}

void CInspectorWidgetItemList::show(QTableView *view, const CBlock *block)
{
    CMapModelEditor *editor = mapModelEditor();
    editor->setPath(pathByBase(block));
    editor->setMapModel(block->mapModel());
    view->setModel(editor);
    // Images are made square at the row height, so the page must set that height before calling
    // show.
    const int height = view->verticalHeader()->defaultSectionSize();
    editor->setPixmapSize(QSize(height, height));
    // Columns exist only once the model is set, so the position columns are hidden after that.
    view->hideColumn(CGenericMapModel::XColumn);
    view->hideColumn(CGenericMapModel::YColumn);
}

void CInspectorWidgetItemList::whenMapViewDoubleClicked(const QModelIndex &index)
{
    // The text opens its editor in place instead.
    if (index.column() != CGenericMapModel::ImageColumn)
        return;
    const CBlock *block = m_editor->currentBlock();
    CEditorDataProcessor *processor = m_editor->dataProcessor();
    if (!block || !processor)
        return;
    // The block's path plus the row names a single item to replace; the gallery page sends the
    // same query with the bare block path to add images.
    processor->browseForFile(CEditorDataProcessor::QueriedMapModelAddOrSetImage,
                             {CBasePath::qualified(CBasePath::ofBase(block), index.row())});
}
