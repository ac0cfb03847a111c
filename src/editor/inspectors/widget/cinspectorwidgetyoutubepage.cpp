/*
 * Builds the online video form and binds its four controls both ways to the delegate; with no
 * slots of its own, the page leaves edits entirely to the bindings.
 */
#include "cinspectorwidgetyoutubepage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetyoutube.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"

CInspectorWidgetYoutubePage::CInspectorWidgetYoutubePage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::OnlineVideo, holder)
    , ui(new Ui_CInspectorWidgetYoutube)
{
    ui->setupUi(this);
    setBindings({
        {ui->delegateYoutubeBlockValue, CYouTubeDelegate::WebVideoUrlProperty, BothWays, nullptr},
        {ui->delegateYoutubeLoop, CYouTubeDelegate::LoopProperty, BothWays, nullptr},
        {ui->delegateYoutubeAutoplay, CYouTubeDelegate::AutoplayProperty, BothWays, nullptr},
        {ui->delegateYoutubeHD, CYouTubeDelegate::HdProperty, BothWays, nullptr},
    });
}

CInspectorWidgetYoutubePage::~CInspectorWidgetYoutubePage()
{
    // The form is released first, since ui is gone after the next line.
    releaseForm();
    delete ui;
}
