#pragma once

#include "cinspectortabpage.h"

class Ui_CInspectorCirclemenu;

// The Circlemenu page: the circle menu's style, its presets, and its tabs,
// which follow whether the menu is enabled.
class CInspectorCirclemenuPage : public CInspectorTabPage
{
    Q_OBJECT

public:
    CInspectorCirclemenuPage(IEditor *editor, QWidget *holder);
    ~CInspectorCirclemenuPage() override;

    // The menu's style, bound for good; only the windows that show the page
    // bind it.
    void bindCircleMenu();

private slots:
    void on_circleMenuGeometryPresets_activated(int row);
    void on_circleMenuColorPresets_activated(int row);
    void on_circleMenuEnabled_toggled(bool checked);

private:
    Ui_CInspectorCirclemenu *ui;
};
