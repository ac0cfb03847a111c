#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetAnimation;

// The animation page: the frames through the import front, their frame
// rate and how they play.
class CInspectorWidgetAnimationPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetAnimationPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetAnimationPage() override;

private slots:
    void on_delegateAnimationSelectButton_clicked();

private:
    // Fills a frame rate choice, in frames per second.
    static void setupDragVideoFpsComboBox(QComboBox *box);

    Ui_CInspectorWidgetAnimation *ui;
};
