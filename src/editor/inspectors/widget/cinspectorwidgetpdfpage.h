#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetPdf;

// The PDF page: the document through the import front; nothing is bound.
class CInspectorWidgetPdfPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetPdfPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetPdfPage() override;

private slots:
    void on_delegatePdfSelectPdfButton_clicked();

private:
    Ui_CInspectorWidgetPdf *ui;
};
