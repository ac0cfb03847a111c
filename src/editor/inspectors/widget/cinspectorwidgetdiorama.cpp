// The interactive image page: background, mask and the look of the handles.
// The handle list is the item list of cinspectorwidgetitemlist.cpp.

#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"

#include "cblock.h"
#include "cblockdelegates.h"
#include "import/ceditordataprocessor.h"

void CInspectorWidget::setupDioramaPage()
{
    setupItemList(ui->delegateDioramaMapView, ui->delegateDioramaAddItem, ui->delegateDioramaRemoveItem);
}

void CInspectorWidget::on_delegateDioramaSelectBackgroundButton_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateDioramaBackground, selectedPaths());
}

void CInspectorWidget::on_delegateDioramaSelectMaskButton_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateDioramaMask, selectedPaths());
}

void CInspectorWidget::on_mapMaskRemove_clicked()
{
    setDelegateProperty(selectedPaths(), CBlock::InteractiveImage, CInteractiveImageDelegate::MapMaskProperty,
                        QString());
}
