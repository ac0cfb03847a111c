#pragma once

#include "cinspectorwidgetpage.h"

class CChartEditor;
class Ui_CInspectorWidgetCharts;

// The chart page: the chart's type, legend and labels, and the window of
// its data, which follows the current widget while it is open.
class CInspectorWidgetChartsPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetChartsPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetChartsPage() override;

    void whenCurrentBlockChanged(CBlock *block) override;

private slots:
    void on_delegateChartsOpenTable_clicked();

private:
    // Fills a chart legend's place: top, right, bottom, left.
    static void setupChartsAlignmentComboBox(QComboBox *box);

    Ui_CInspectorWidgetCharts *ui;
    CChartEditor *m_chartEditor = nullptr;
};
