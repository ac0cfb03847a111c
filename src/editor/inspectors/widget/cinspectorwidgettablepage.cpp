/*
 * Connects the table form to the selected widgets in two ways: bindings carry single values
 * between controls and delegate properties, and a CSqlModel feeds the result pane. The constructor
 * builds the form, connects the slots, fills the choices and only then binds. Each time a block is
 * bound, whenContentBound hands its query and database to the one model the page keeps. A layout
 * template goes through the same controls as a user's edit, so it needs no path of its own to the
 * widgets.
 */
#include "cinspectorwidgettablepage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgettable.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "tables/csqlmodel.h"
#include "ieditor.h"

namespace {

// The layout choice's places.
constexpr int flowIndex = 1;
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

// applyLayoutTemplate reads entry n - 1 for template n, so the order of the entries is their
// numbering.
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

CInspectorWidgetTablePage::CInspectorWidgetTablePage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Table, holder)
    , ui(new Ui_CInspectorWidgetTable)
{
    ui->setupUi(this);
    // Slots named on_control_signal are matched with the object names of the child widgets, so
    // this must follow setupUi, which creates and names them. A control renamed in the form loses
    // its slot without a compile error.
    QMetaObject::connectSlotsByName(this);
    // Filling the layout choice already reaches its slot.
    CEditorUtils::setupTableLayout(ui->delegateTableLayoutType);
    setupListViewOrientations(ui->delegateTableDelegateOrientation);

    // The texts name the context CInspectorWidget themselves: tr() would look them up under this
    // class's own name and miss translations kept under the other.
    CEditorUtils::connectColorPickers(this, {
        {ui->delegateTableDelegateColor, QCoreApplication::translate("CInspectorWidget", "Select background color")},
        {ui->delegateTableDelegateColorSelected,
         QCoreApplication::translate("CInspectorWidget", "Select background color of selected item")},
        {ui->delegateTableBorderColor, QCoreApplication::translate("CInspectorWidget", "Select border color")},
        {ui->delegateTableBorderColorSelected,
         QCoreApplication::translate("CInspectorWidget", "Select border color of selected item")},
        {ui->delegateTableSelectedColor, QCoreApplication::translate("CInspectorWidget", "Select selected row color")},
        {ui->delegateTableAlternateColor,
         QCoreApplication::translate("CInspectorWidget", "Select alternate row color")},
    });
    // Starts the form without the table layout's row settings, whatever the filling above has
    // shown.
    ui->frameTableRow->hide();
    // Bound after the choices are filled, so the filling cannot pass through a binding as an edit.
    // A row names the control, the delegate's property and the direction; ModelToUi makes the
    // source a display only, while the other rows also write edits back.
    setBindings({
        // The import wizard writes the description of the source.
        {ui->delegateTableDatabaseSource, CTableDelegate::DatabaseDescriptionProperty, ModelToUi, nullptr},
        {ui->delegateTableDownloadOnStartup, CTableDelegate::DownloadOnStartupProperty, BothWays, nullptr},
        {ui->delegateTableLayoutType, CTableDelegate::TableLayoutTypeProperty, BothWays, nullptr},
        {ui->delegateTableDelegateOrientation, CTableDelegate::ScrollOrientationProperty, BothWays, nullptr},
        {ui->delegateTableLayoutSnap, CTableDelegate::SnapToItemsProperty, BothWays, nullptr},
        {ui->delegateTableDelegateRows, CTableDelegate::GridRowsProperty, BothWays, nullptr},
        {ui->delegateTableDelegateCols, CTableDelegate::GridColumnsProperty, BothWays, nullptr},
        {ui->delegateTableCacheSize, CTableDelegate::CachedPagesProperty, BothWays, nullptr},
        {ui->delegateTableDelegateMargins, CTableDelegate::ItemMarginsProperty, BothWays, nullptr},
        {ui->delegateTableDelegateSize, CTableDelegate::FixedItemSizeProperty, BothWays, nullptr},
        {ui->delegateTableDelegateWidth, CTableDelegate::ItemWidthProperty, BothWays, nullptr},
        {ui->delegateTableDelegateHeight, CTableDelegate::ItemHeightProperty, BothWays, nullptr},
        {ui->delegateTableDelegateSizeRelation, CTableDelegate::SizeRelativeToPageProperty, BothWays, nullptr},
        {ui->delegateTableDelegateColor, CTableDelegate::ItemBackgroundColorProperty, BothWays, nullptr},
        {ui->delegateTableDelegateColorSelected, CTableDelegate::SelectedItemBackgroundColorProperty, BothWays,
         nullptr},
        {ui->delegateTableBorderColor, CTableDelegate::ItemBorderColorProperty, BothWays, nullptr},
        {ui->delegateTableBorderColorSelected, CTableDelegate::SelectedItemBorderColorProperty, BothWays, nullptr},
        {ui->delegateTableBorderSize, CTableDelegate::ItemBorderSizeProperty, BothWays, nullptr},
        {ui->delegateTableBorderSizeSelected, CTableDelegate::SelectedItemBorderSizeProperty, BothWays, nullptr},
        {ui->delegateTableRowHeight, CTableDelegate::RowHeightProperty, BothWays, nullptr},
        {ui->delegateTableSelectedColor, CTableDelegate::SelectedRowColorProperty, BothWays, nullptr},
        {ui->delegateTableAlternateColor, CTableDelegate::AlternateRowColorProperty, BothWays, nullptr},
    });
}

CInspectorWidgetTablePage::~CInspectorWidgetTablePage()
{
    // Called while ui is still there. Deleting ui frees only the struct of pointers; the controls
    // are children of this page and go with it in the QWidget destructor, which runs later.
    releaseForm();
    delete ui;
}

// Runs for each block the page is bound to and needs a block that is not null. The model is made
// on the first run, as a child of the page, so a page that has shown no block has none.
void CInspectorWidgetTablePage::whenContentBound(CBlock *block)
{
    if (!m_sqlModel) {
        m_sqlModel = new CSqlModel(this);
        // The database is opened read-only, and only as a file of the
        // working folder.
        connect(m_sqlModel, &CSqlModel::databaseChanged, m_sqlModel, &CSqlModel::refresh);
        ui->delegateTableResultPane->setModel(m_sqlModel);
    }
    // Set ahead of the binding, because a changed database name leads straight to refresh through
    // the connection above.
    m_sqlModel->whenQueryChanged(block->sqlQuery());
    // The name before the binding decides who refreshes. Going from one database to another, the
    // signal does it; between two tables on the same database only the query may differ, and the
    // comparison below catches that.
    const QString shown = m_sqlModel->database();
    editor()->bindingProcessor()->bindObjectPropertyToProperty(block->delegate(), "database", m_sqlModel, "database",
                                                               CBindingProcessor::BindingCurrentBase);
    // Another name has been read already.
    if (m_sqlModel->database() == shown)
        m_sqlModel->refresh();
}

// Also runs while the constructor fills the choice, so it may use nothing but the form, which
// setupUi has made by then.
void CInspectorWidgetTablePage::on_delegateTableLayoutType_currentIndexChanged(int index)
{
    ui->frameTableLayoutStyle->hide();
    ui->frameTableItem->hide();
    ui->frameTableRow->hide();
    // Only the table layout has rows with a height and colours of their own; list and grid use the
    // item settings instead.
    if (index == tableIndex) {
        ui->frameTableRow->show();
    } else {
        ui->frameTableLayoutStyle->show();
        ui->frameTableItem->show();
    }
}

// Checked means a fixed item size: width and height open for input, and rows and columns close.
void CInspectorWidgetTablePage::on_delegateTableDelegateSize_clicked(bool checked)
{
    ui->delegateTableDelegateRows->setEnabled(!checked);
    ui->delegateTableDelegateCols->setEnabled(!checked);
    ui->delegateTableDelegateWidth->setEnabled(checked);
    ui->delegateTableDelegateHeight->setEnabled(checked);
}

// Takes a template number counted from one. The common reset runs first so that nothing of an
// earlier template's borders or size switches stays, then the preset is written. Template 4, for
// example, gives margins of 0.5, 4 rows and 2 columns.
void CInspectorWidgetTablePage::applyLayoutTemplate(int newTemplate)
{
    // Each value that differs becomes a command through the control's
    // binding; one already there makes none.
    ui->delegateTableLayoutType->setCurrentIndex(flowIndex);
    ui->delegateTableBorderSizeSelected->setValue(0);
    ui->delegateTableBorderSize->setValue(0);
    ui->delegateTableDelegateSizeRelation->setChecked(false);
    ui->delegateTableDelegateSize->setChecked(false);
    // The upper bound follows the table's length, so a new entry is accepted without a change
    // here. Numbers outside the table end with the reset alone.
    if (newTemplate < 1 || newTemplate > int(std::size(layoutTemplates)))
        return;
    const LayoutTemplate &preset = layoutTemplates[newTemplate - 1];
    ui->delegateTableDelegateMargins->setValue(preset.margins);
    ui->delegateTableDelegateRows->setValue(preset.rows);
    ui->delegateTableDelegateCols->setValue(preset.columns);
    // Tests the first character rather than the pointer: the entries hold texts, not null
    // pointers.
    if (*preset.itemColor)
        ui->delegateTableDelegateColor->setColor(QLatin1String(preset.itemColor));
    if (*preset.selectedItemColor)
        ui->delegateTableDelegateColorSelected->setColor(QLatin1String(preset.selectedItemColor));
}
