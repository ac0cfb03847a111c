/*
 * Binds the playback controls of a video widget both ways to its delegate and leaves the choice of
 * the file to browseForFile.
 */
#include "cinspectorwidgetvideopage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetvideo.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/ceditorutils.h"
#include "import/ceditordataprocessor.h"

CInspectorWidgetVideoPage::CInspectorWidgetVideoPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Video, holder)
    , ui(new Ui_CInspectorWidgetVideo)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    // The choice gets its entries before the binding, which needs them to show a stored mode.
    CEditorUtils::setupVideoFillModeComboBox(ui->delegateVideoFillMode);
    setBindings({
        {ui->delegateVideoFillMode, CVideoDelegate::FillModeProperty, BothWays, nullptr},
        {ui->delegateVideoAutoplay, CVideoDelegate::AutoplayProperty, BothWays, nullptr},
        {ui->delegateVideoLoop, CVideoDelegate::LoopProperty, BothWays, nullptr},
        {ui->delegateVideoMuted, CVideoDelegate::MutedProperty, BothWays, nullptr},
    });
}

CInspectorWidgetVideoPage::~CInspectorWidgetVideoPage()
{
    // Comes before the delete, while the controls are still reachable through ui.
    releaseForm();
    delete ui;
}

void CInspectorWidgetVideoPage::on_delegateVideoSelectButton_clicked()
{
    // The paths are read at the click, so the file is meant for the widgets selected at that
    // moment.
    browseForFile(CEditorDataProcessor::QueriedDelegateVideoFile, selectedPaths());
}
