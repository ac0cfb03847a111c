#pragma once

#include "cinspectortabpage.h"

class CInspectorStyleBindings;
class Ui_CInspectorAppearance;

// The Appearance page: the style of the selected objects (colours, images,
// borders, margins, the playback toolbar and the controls) as the current
// object's style shows it, and whether the selected widgets are master
// widgets.
class CInspectorAppearancePage : public CInspectorTabPage
{
    Q_OBJECT

public:
    CInspectorAppearancePage(IEditor *editor, QWidget *holder);
    ~CInspectorAppearancePage() override;

    void bind() override;
    void whenCurrentBaseChanged() override;

    // The Controls tab, which the controls widget's style button asks for.
    void showControlsTab();

private slots:
    // The images: chosen through the import front, cleared by a command on
    // the selection.
    void on_styleBlockBackgroundMedia_clicked();
    void on_styleBlockMaskMedia_clicked();
    void on_styleBlockOverlayMedia_clicked();
    void on_styleBlockEffectMedia_clicked();
    void on_styleBlockBackgroundMediaClear_clicked();
    void on_styleBlockMaskMediaClear_clicked();
    void on_styleBlockOverlayMediaClear_clicked();
    void on_styleBlockEffectMediaClear_clicked();

    // One colour dialog per colour button; the button's binding carries the
    // pick to the model.

private:
    QVector<Row> widgetRows() const;

    Ui_CInspectorAppearance *ui;
    CInspectorStyleBindings *m_styles;
};
