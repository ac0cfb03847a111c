#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetControls;

// The controls page: the control's type, value, range and button images,
// and the way to the style and font settings it shares with the window.
class CInspectorWidgetControlsPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetControlsPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetControlsPage() override;

private slots:
    void on_pushButton_ControlsStyle_clicked();
    void on_pushButton_ControlsFont_clicked();
    void on_delegateControlsButtonImage_clicked();
    void on_delegateControlsButtonSelectedImage_clicked();
    void on_delegateControlsRemoveButtonImage_clicked();
    void on_delegateControlsRemoveSelectedImage_clicked();

private:
    Ui_CInspectorWidgetControls *ui;
};
