/*
 * Edits an interactive image's map, labels and zooming through bindings, and its background and
 * mask through browse requests. The handles are listed by a separate item list object, which the
 * page sets up once and then points at each newly bound widget. Adding a handle is the page's own
 * work and goes out as a command; the remove button is handed to the item list.
 */
#include "cinspectorwidgetdioramapage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetdiorama.h"

#include "cinspectorwidgetitemlist.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cmapmodelcommand.h"

// The item list is passed in and kept as a plain pointer. The page does not delete it, so it has
// to outlive the page's use of it.
CInspectorWidgetDioramaPage::CInspectorWidgetDioramaPage(IEditor *editor, CInspectorWidgetItemList *items,
                                                         QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::InteractiveImage, holder)
    , ui(new Ui_CInspectorWidgetDiorama)
    , m_items(items)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    connect(ui->delegateDioramaAddItem, &QPushButton::clicked, this, &CInspectorWidgetDioramaPage::addMapModelText);
    // Needs the view and button that setupUi creates. The add button is not passed, because the
    // page connects it itself just above.
    m_items->setUp(ui->delegateDioramaMapView, ui->delegateDioramaRemoveItem);
    setBindings({
        {ui->delegateDioramaMovable, CInteractiveImageDelegate::MovableProperty, BothWays, nullptr},
        {ui->delegateDioramaEnableZoom, CInteractiveImageDelegate::EnableZoomProperty, BothWays, nullptr},
        {ui->delegateDioramaShowLabels, CInteractiveImageDelegate::ShowLabelsProperty, BothWays, nullptr},
        {ui->delegateDioramaZoomableIcons, CInteractiveImageDelegate::ZoomableIconsProperty, BothWays, nullptr},
        {ui->delegateDioramaIconHeight, CInteractiveImageDelegate::IconHeightProperty, BothWays, nullptr},
        {ui->mapWidth, CInteractiveImageDelegate::MapWidthProperty, BothWays, nullptr},
        {ui->mapHeight, CInteractiveImageDelegate::MapHeightProperty, BothWays, nullptr},
        {ui->mapBorderSize, CInteractiveImageDelegate::MapBorderSizeProperty, BothWays, nullptr},
        {ui->mapRadius, CInteractiveImageDelegate::MapRadiusProperty, BothWays, nullptr},
    });
}

CInspectorWidgetDioramaPage::~CInspectorWidgetDioramaPage()
{
    releaseForm();
    delete ui;
}

void CInspectorWidgetDioramaPage::whenContentBound(CBlock *block)
{
    // The view is named in the call so that the list shows this widget's handles in this page's
    // view.
    m_items->show(ui->delegateDioramaMapView, block);
}

void CInspectorWidgetDioramaPage::addMapModelText()
{
    const CBlock *block = currentBlock();
    // With no current widget, or one of another kind, the result is null and the click does
    // nothing.
    const auto *image = block ? qobject_cast<const CInteractiveImageDelegate *>(block->delegate()) : nullptr;
    // A handle sits on the background; without one there is nothing to add to.
    if (!image || image->backgroundImage().isEmpty())
        return;
    // The block cannot be null here, since a non-null image was reached through it. Only the
    // current widget gets the handle, whereas the file and mask slots work on all selected ones.
    auto *command = new CMapModelCommand(editor()->magazine(), pathByBase(block));
    // Each click passes the same position and text, so handles added in a row start out alike
    // until they are edited. The text is not translated.
    command->addText(0.5, 0.5, QStringLiteral("Information"));
    emit execCommand(command);
}

void CInspectorWidgetDioramaPage::on_delegateDioramaSelectBackgroundButton_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateDioramaBackground, selectedPaths());
}

void CInspectorWidgetDioramaPage::on_delegateDioramaSelectMaskButton_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateDioramaMask, selectedPaths());
}

void CInspectorWidgetDioramaPage::on_mapMaskRemove_clicked()
{
    // An empty path removes the mask and leaves the background as it is.
    setDelegateProperty(selectedPaths(), CInteractiveImageDelegate::MapMaskProperty, QString());
}
