/*
 * Edits audio widgets through two routes. The playback flags and equalizer settings are rows in a
 * binding table, so they need no slots of their own, while the file is picked through a browse
 * request for the selected widgets. The equalizer check box also enables or disables the frame of
 * equalizer settings.
 */
#include "cinspectorwidgetaudiopage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetaudio.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/ceditorutils.h"
#include "import/ceditordataprocessor.h"

CInspectorWidgetAudioPage::CInspectorWidgetAudioPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Audio, holder)
    , ui(new Ui_CInspectorWidgetAudio)
{
    ui->setupUi(this);
    // Slots are matched to child widgets by object name, so setupUi has to create and name the
    // children first. Renaming a widget or its slot drops the connection without a compile error.
    QMetaObject::connectSlotsByName(this);
    CEditorUtils::connectColorPickers(this, {
        {ui->delegateAudioStyleColor, QCoreApplication::translate("CInspectorWidget", "Select equalizer color")},
    });
    // The equalizer's settings follow its check box from the start: a widget
    // whose equalizer is off leaves the box as it is.
    on_audioShowEqualizer_stateChanged(ui->audioShowEqualizer->checkState());
    setBindings({
        {ui->audioAutoplay, CAudioDelegate::AutoplayProperty, BothWays, nullptr},
        {ui->audioLoop, CAudioDelegate::LoopProperty, BothWays, nullptr},
        {ui->audioShowEqualizer, CAudioDelegate::ShowEqualizerProperty, BothWays, nullptr},
        {ui->delegateAudioStyleColor, CAudioDelegate::StyleColorProperty, BothWays, nullptr},
        {ui->delegateAudioStyleRows, CAudioDelegate::StyleRowsProperty, BothWays, nullptr},
        {ui->delegateAudioStyleSymmetric, CAudioDelegate::StyleSymmetricProperty, BothWays, nullptr},
        {ui->delegateAudioStyleDots, CAudioDelegate::StyleDotsProperty, BothWays, nullptr},
    });
}

CInspectorWidgetAudioPage::~CInspectorWidgetAudioPage()
{
    releaseForm();
    delete ui;
}

void CInspectorWidgetAudioPage::on_audioShowEqualizer_stateChanged(int)
{
    // Disabling a frame disables every control inside it, so one call covers them all.
    ui->frameAudioEq->setEnabled(ui->audioShowEqualizer->isChecked());
}

void CInspectorWidgetAudioPage::on_delegateAudioSelectFileButton_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateAudioFile, selectedPaths());
}
