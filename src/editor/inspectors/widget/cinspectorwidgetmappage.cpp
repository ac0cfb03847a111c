/*
 * Shows an online map's address and scaling by binding two controls, with no slots of its own.
 */
#include "cinspectorwidgetmappage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetmap.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"

CInspectorWidgetMapPage::CInspectorWidgetMapPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::OnlineMap, holder)
    , ui(new Ui_CInspectorWidgetMap)
{
    ui->setupUi(this);
    // Both rows have a null name, so the properties belong to the map's content itself.
    setBindings({
        {ui->delegateGooglemapsBlockValue, CGoogleMapsDelegate::MapUrlProperty, BothWays, nullptr},
        {ui->delegateGooglemapsSmartScale, CGoogleMapsDelegate::SmartScaleProperty, BothWays, nullptr},
    });
}

CInspectorWidgetMapPage::~CInspectorWidgetMapPage()
{
    // Runs before ui is deleted, while its pointers are still valid.
    releaseForm();
    delete ui;
}
