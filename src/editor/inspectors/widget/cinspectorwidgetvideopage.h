#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetVideo;

// The video page: the file through the import front, and how it plays.
class CInspectorWidgetVideoPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetVideoPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetVideoPage() override;

private slots:
    void on_delegateVideoSelectButton_clicked();

private:
    Ui_CInspectorWidgetVideo *ui;
};
