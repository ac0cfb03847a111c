#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetWeb;

// The web page: the address, what happens to pop-up windows and the icon
// that mobile systems show, taken from the page preview.
class CInspectorWidgetWebPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetWebPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetWebPage() override;

public slots:
    // The icon row is offered while the project is made for mobile systems.
    void whenMobileOSCompatibilityModeChanged(bool newMobileOSCompatibilityMode);

private slots:
    void on_delegateWebCreateSnapshot_clicked();
    void on_delegateWebClearSnapshot_clicked();

private:
    Ui_CInspectorWidgetWeb *ui;
    // While a web widget's icon is being taken.
    bool m_takingSnapshot = false;
};
