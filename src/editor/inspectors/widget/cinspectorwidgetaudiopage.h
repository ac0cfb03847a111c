#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetAudio;

// The audio page: the file, the playback flags and the equalizer's look.
class CInspectorWidgetAudioPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetAudioPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetAudioPage() override;

private slots:
    void on_audioShowEqualizer_stateChanged(int state);
    void on_delegateAudioSelectFileButton_clicked();

private:
    Ui_CInspectorWidgetAudio *ui;
};
