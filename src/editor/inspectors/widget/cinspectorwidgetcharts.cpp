// The chart page: the chart's type, legend and labels, and the window of
// its data.

#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"

#include "cblock.h"
#include "controls/ccharteditor.h"
#include "controls/ceditorutils.h"

// The texts and the values run in step: row 1 reads "Right" and position 1 of the list holds
// Qt::AlignRight. Reordering one without the other would store the wrong side.
void CInspectorWidget::setupChartsAlignmentComboBox(QComboBox *box)
{
    box->clear();
    box->addItem(tr("Top", "Legend alignment"));
    box->addItem(tr("Right", "Legend alignment"));
    box->addItem(tr("Bottom", "Legend alignment"));
    box->addItem(tr("Left", "Legend alignment"));
    box->setProperty(CEditorUtils::uiValuesListProperty(),
                     QVariantList{int(Qt::AlignTop), int(Qt::AlignRight), int(Qt::AlignBottom), int(Qt::AlignLeft)});
}

void CInspectorWidget::on_delegateChartsOpenTable_clicked()
{
    if (!m_chartEditor) {
        // Created on first use and then reused; with no parent it is a window of its own.
        m_chartEditor = new CChartEditor(editor(), nullptr);
        m_chartEditor->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // An open window already follows the current widget.
    if (m_chartEditor->isVisible())
        return;
    const CBlock *block = currentBlock();
    m_chartEditor->setModel(block ? block->chartModel() : nullptr);
    m_chartEditor->show();
}

void CInspectorWidget::updateChartEditorModel()
{
    if (!m_chartEditor)
        return;
    const CBlock *block = currentBlock();
    // The model is taken away before hiding, so the hidden window keeps no hold on a previous
    // widget's data.
    if (!block || !block->chartModel()) {
        m_chartEditor->setModel(nullptr);
        m_chartEditor->hide();
        return;
    }
    // A hidden window is left alone, because opening it fetches the current model anyway.
    if (m_chartEditor->isVisible())
        m_chartEditor->setModel(block->chartModel());
}
