// The table page: the database's source, the layout of the rows (list, grid
// or table) with their colours and sizes, and the layout templates.

#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"

#include "cblock.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "csqlmodel.h"

namespace {

// The layout choice's places.
constexpr int flowIndex = 1;
// The layout slot tests for this place and a template selects flowIndex, so both must follow the
// order in which the choice is filled.
constexpr int tableIndex = 2;

// What a layout template writes beyond the common reset; an empty colour
// leaves the colour as it is.
struct LayoutTemplate
{
    double margins;
    int rows;
    int columns;
    const char *itemColor;
    const char *selectedItemColor;
};

// A template's number is its place here plus one, so an entry put in anywhere but at the end
// renumbers those after it.
const LayoutTemplate layoutTemplates[] = {
    {0.0, 3, 3, "", ""},
    {0.5, 2, 3, "#fff", "#fff"},
    {0.5, 1, 4, "#fff", "#fff"},
    {0.5, 4, 2, "#fff", "#fff"},
    {0.5, 2, 3, "#888888", "#444444"},
    {0.0, 12, 1, "#444444", "#0381ef"},
    {0.1, 12, 1, "#ffffff", "#eeeeee"},
};

} // namespace

void CInspectorWidget::setupTablePage()
{
    // Pairs a colour button with the slot that opens its picker. A further button needs an entry
    // here and a select method; the loop below makes the connection.
    const struct
    {
        CColoredButton *button;
        void (CInspectorWidget::*select)();
    } colours[] = {
        {ui->delegateTableDelegateColor, &CInspectorWidget::selectTableDelegateColor},
        {ui->delegateTableSelectedColor, &CInspectorWidget::selectTableRowColor},
        {ui->delegateTableAlternateColor, &CInspectorWidget::selectTableRowAlternateColor},
        {ui->delegateTableBorderColor, &CInspectorWidget::selectTableBorderColor},
        {ui->delegateTableBorderColorSelected, &CInspectorWidget::selectTableBorderSelectedColor},
        {ui->delegateTableDelegateColorSelected, &CInspectorWidget::selectTableDelegateSelectedColor},
    };
    for (const auto &colour : colours)
        connect(colour.button, &QPushButton::clicked, this, colour.select);
    // The row settings belong to the table layout alone and stay hidden until the layout slot
    // shows them.
    ui->frameTableRow->hide();
}

// Points the result pane at the query and database of block, which must not be null. The model is
// made on the first call and used again for later blocks, so the pane is given its model once.
void CInspectorWidget::setupResultPane(const CBlock *block)
{
    if (!m_sqlModel) {
        m_sqlModel = new CSqlModel(this);
        // The database is opened read-only, and only as a file of the
        // working folder.
        connect(m_sqlModel, &CSqlModel::databaseChanged, m_sqlModel, &CSqlModel::refresh);
        ui->delegateTableResultPane->setModel(m_sqlModel);
    }
    // The query goes in before the database, so a refresh set off by the binding below comes after
    // it.
    m_sqlModel->whenQueryChanged(block->sqlQuery());
    // Kept to see whether the binding changes the name. If it does, databaseChanged has already
    // led to refresh; if two blocks share one database, the name stays equal and refresh is called
    // directly.
    const QString shown = m_sqlModel->database();
    bindingProcessor()->bindObjectPropertyToProperty(block->delegate(), "database", m_sqlModel, "database",
                                                     CBindingProcessor::BindingCurrentBase);
    // Another name has been read already.
    if (m_sqlModel->database() == shown)
        m_sqlModel->refresh();
}

// Hides the three frames first, so none is left over from the previous layout. Place 2 then shows
// only the row frame; other indexes, including the -1 of an empty choice, show the style and item
// frames.
void CInspectorWidget::on_delegateTableLayoutType_currentIndexChanged(int index)
{
    ui->frameTableLayoutStyle->hide();
    ui->frameTableItem->hide();
    ui->frameTableRow->hide();
    if (index == tableIndex) {
        ui->frameTableRow->show();
    } else {
        ui->frameTableLayoutStyle->show();
        ui->frameTableItem->show();
    }
}

// An item is sized either by rows and columns or by a fixed width and height, so one pair of
// fields takes input while the other is disabled.
void CInspectorWidget::on_delegateTableDelegateSize_clicked(bool checked)
{
    ui->delegateTableDelegateRows->setEnabled(!checked);
    ui->delegateTableDelegateCols->setEnabled(!checked);
    ui->delegateTableDelegateWidth->setEnabled(checked);
    ui->delegateTableDelegateHeight->setEnabled(checked);
}

void CInspectorWidget::selectTableDelegateColor()
{
    CEditorUtils::selectColorHelper(ui->delegateTableDelegateColor, tr("Select background color"));
}

void CInspectorWidget::selectTableDelegateSelectedColor()
{
    CEditorUtils::selectColorHelper(ui->delegateTableDelegateColorSelected,
                                    tr("Select background color of selected item"));
}

void CInspectorWidget::selectTableBorderColor()
{
    CEditorUtils::selectColorHelper(ui->delegateTableBorderColor, tr("Select border color"));
}

void CInspectorWidget::selectTableBorderSelectedColor()
{
    CEditorUtils::selectColorHelper(ui->delegateTableBorderColorSelected, tr("Select border color of selected item"));
}

void CInspectorWidget::selectTableRowColor()
{
    CEditorUtils::selectColorHelper(ui->delegateTableSelectedColor, tr("Select selected row color"));
}

void CInspectorWidget::selectTableRowAlternateColor()
{
    CEditorUtils::selectColorHelper(ui->delegateTableAlternateColor, tr("Select alternate row color"));
}

// Resets the controls the templates share, then writes the chosen preset over them. Template 6
// reads entry 5: no margins, 12 rows, one column and both colours.
void CInspectorWidget::whenSqlTemplateSelected(int newTemplate)
{
    // Each value that differs becomes a command through the control's
    // binding; one already there makes none.
    ui->delegateTableLayoutType->setCurrentIndex(flowIndex);
    ui->delegateTableBorderSizeSelected->setValue(0);
    ui->delegateTableBorderSize->setValue(0);
    ui->delegateTableDelegateSizeRelation->setChecked(false);
    ui->delegateTableDelegateSize->setChecked(false);
    // Tested after the reset, so a number outside 1 to 7 still clears the borders and size
    // switches but writes no preset.
    if (newTemplate < 1 || newTemplate > int(std::size(layoutTemplates)))
        return;
    const LayoutTemplate &preset = layoutTemplates[newTemplate - 1];
    ui->delegateTableDelegateMargins->setValue(preset.margins);
    ui->delegateTableDelegateRows->setValue(preset.rows);
    ui->delegateTableDelegateCols->setValue(preset.columns);
    // A terminating zero as the first character means there is no colour to write.
    if (*preset.itemColor)
        ui->delegateTableDelegateColor->setColor(QLatin1String(preset.itemColor));
    if (*preset.selectedItemColor)
        ui->delegateTableDelegateColorSelected->setColor(QLatin1String(preset.selectedItemColor));
}
