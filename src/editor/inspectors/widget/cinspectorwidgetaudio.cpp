// The audio page: the file, the playback flags and the equalizer's look.

#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"

#include "controls/ceditorutils.h"
#include "import/ceditordataprocessor.h"

void CInspectorWidget::setupAudioPage()
{
    connect(ui->delegateAudioStyleColor, &QPushButton::clicked, this, &CInspectorWidget::selectAudioStyleColor);
    // The equalizer's settings follow its check box from the start: a widget
    // whose equalizer is off leaves the box as it is.
    on_audioShowEqualizer_stateChanged(ui->audioShowEqualizer->checkState());
}

void CInspectorWidget::selectAudioStyleColor()
{
    CEditorUtils::selectColorHelper(ui->delegateAudioStyleColor, tr("Select equalizer color"));
}

void CInspectorWidget::on_audioShowEqualizer_stateChanged(int)
{
    ui->frameAudioEq->setEnabled(ui->audioShowEqualizer->isChecked());
}

void CInspectorWidget::on_delegateAudioSelectFileButton_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateAudioFile, selectedPaths());
}
