/*
 * Edits a chart widget's type, legend and label size through bindings, and its data in a separate
 * window. The window is created at the first request and kept for later ones. While it is visible,
 * each change of current widget hands it the new chart model; a widget without one empties and
 * hides it.
 */
#include "cinspectorwidgetchartspage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetcharts.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/ccharteditor.h"
#include "controls/ceditorutils.h"

CInspectorWidgetChartsPage::CInspectorWidgetChartsPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Chart, holder)
    , ui(new Ui_CInspectorWidgetCharts)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    // The rows and their values have to be in place before the binding can match a stored
    // alignment to a row.
    setupChartsAlignmentComboBox(ui->delegateChartsLegendAlignment);
    setBindings({
        {ui->delegateChartsType, CChartDelegate::ChartTypeProperty, BothWays, nullptr},
        {ui->delegateChartsLegendAlignment, CChartDelegate::LegendAlignmentProperty, BothWays, nullptr},
        {ui->delegateChartsShowLegend, CChartDelegate::LegendVisibleProperty, BothWays, nullptr},
        {ui->delegateChartsLabelsSize, CChartDelegate::LabelSizeProperty, BothWays, nullptr},
    });
}

CInspectorWidgetChartsPage::~CInspectorWidgetChartsPage()
{
    releaseForm();
    delete ui;
    // The window has no parent to delete it, so the page does; deleting null is harmless if it was
    // never opened.
    delete m_chartEditor;
}

void CInspectorWidgetChartsPage::setupChartsAlignmentComboBox(QComboBox *box)
{
    box->clear();
    box->addItem(QCoreApplication::translate("CInspectorWidget", "Top", "Legend alignment"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "Right", "Legend alignment"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "Bottom", "Legend alignment"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "Left", "Legend alignment"));
    // Position n here is the value of row n above, so the first row, "Top", stands for
    // Qt::AlignTop.
    box->setProperty(CEditorUtils::uiValuesListProperty(),
                     QVariantList{int(Qt::AlignTop), int(Qt::AlignRight), int(Qt::AlignBottom), int(Qt::AlignLeft)});
}

void CInspectorWidgetChartsPage::on_delegateChartsOpenTable_clicked()
{
    if (!m_chartEditor) {
        m_chartEditor = new CChartEditor(editor(), nullptr);
        m_chartEditor->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // An open window already follows the current widget.
    if (m_chartEditor->isVisible())
        return;
    const CBlock *block = currentBlock();
    // A hidden window is not kept up to date by whenCurrentBlockChanged, so the model is fetched
    // anew at each opening. With no current widget the window opens empty.
    m_chartEditor->setModel(block ? block->chartModel() : nullptr);
    m_chartEditor->show();
}

void CInspectorWidgetChartsPage::whenCurrentBlockChanged(CBlock *block)
{
    // Until the user first asks for the data there is no window to update.
    if (!m_chartEditor)
        return;
    if (!block || !block->chartModel()) {
        m_chartEditor->setModel(nullptr);
        m_chartEditor->hide();
        return;
    }
    if (m_chartEditor->isVisible())
        m_chartEditor->setModel(block->chartModel());
}
