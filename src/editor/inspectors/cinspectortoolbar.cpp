// The Toolbar page: the look of the navigation bars, and their buttons in a
// table with the first selected button's alignment and visibility.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "controls/ctoolbarmodeleditor.h"
#include "cstylebar.h"
#include "import/ceditordataprocessor.h"
#include "model/cundocommand.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

using Helper = CEditorUtils::ChangeHelper;

// The alignment of each row of the two combo boxes.
const CToolBarModel::ToolBarItemVerticalAlignment verticalAlignments[] = {CToolBarModel::Top, CToolBarModel::Bottom};
// The index is the combo box row. updateToolbarButtonMenu turns an alignment back into its row
// with written-out numbers, so a new order here has to be repeated there.
const CToolBarModel::ToolBarItemHorizontalAlignment horizontalAlignments[] = {
    CToolBarModel::Left, CToolBarModel::Center, CToolBarModel::Right};

// The table shows a button's title and image.
const int hiddenColumns[] = {
    CToolBarModel::VerticalAlignmentColumn,
    CToolBarModel::HorizontalAlignmentColumn,
    CToolBarModel::VisibleColumn,
    CToolBarModel::ActionColumn,
    CToolBarModel::DefaultImageColumn,
    CToolBarModel::ImageReplaceableColumn,
    CToolBarModel::ToolTipColumn,
    CToolBarModel::ShortcutColumn,
};

} // namespace

// Binds the look of the bars both ways. Without a magazine, its bar style or a processor, the
// controls stay unbound.
void CInspector::bindBarStyleUi()
{
    CMagazine *shown = magazine();
    CBindingProcessor *processor = bindingProcessor();
    CStyleBar *bar = shown ? shown->styleBar() : nullptr;
    if (!bar || !processor)
        return;
    // One table serves both loops, so a control can't write one property and show another.
    const struct
    {
        int property;
        QWidget *control;
    } rows[] = {
        {CStyleBar::SizeProperty, ui->toolbarSize},
        {CStyleBar::MainColorProperty, ui->toolbarMainColor},
        {CStyleBar::ButtonsColorProperty, ui->toolbarButtonsColor},
        {CStyleBar::GradientProperty, ui->toolbarGradient},
        {CStyleBar::AboveWidgetsProperty, ui->toolbarAboveWidgets},
        {CStyleBar::HideBottomBarProperty, ui->toolbarHideBottomBar},
        {CStyleBar::HideTopBarProperty, ui->toolbarHideTopBar},
        {CStyleBar::HideOnScrollProperty, ui->toolbarHideOnScroll},
        {CStyleBar::ToolbarSpacingProperty, ui->toolbarToolbarSpacing},
        {CStyleBar::ToolbarPaddingProperty, ui->toolbarToolbarPadding},
        {CStyleBar::ToolbarMarginProperty, ui->toolbarToolbarMargin},
        {CStyleBar::ToolbarBlurredProperty, ui->toolbarToolbarBlurred},
    };
    for (const auto &row : rows)
        processor->bindUiToGeneratedClass(row.control, bar, row.property, CommandBarStyle);
    for (const auto &row : rows)
        processor->bindGeneratedClassToUiComponent(bar, row.property, row.control,
                                                   CBindingProcessor::BindingPermanent);
}

// Puts the buttons' model into the table and shows the first one. The view must be the form's
// toolbarButtonsView, because selectedToolbarRow reads the selection from there.
void CInspector::setupToolbarModel(QTableView *view)
{
    m_toolBarModelEditor = new CToolBarModelEditor(this);
    CMagazine *shown = magazine();
    if (shown && shown->styleBar())
        m_toolBarModelEditor->setModel(shown->styleBar()->toolbarModel());
    // The images are as high as a default row, so they fit without stretching it.
    const int height = view->verticalHeader()->defaultSectionSize();
    m_toolBarModelEditor->setPixmapSize(QSize(height, height));
    view->setModel(m_toolBarModelEditor);
    // Comes after setModel, as a view without a model has no columns to hide.
    for (int column : hiddenColumns)
        view->hideColumn(column);
    connect(m_toolBarModelEditor, &CToolBarModelEditor::execCommand, this, &IInspector::execCommand);
    // Covers changes that don't start in the three controls as well, such as one undone. The slot
    // ignores which cells changed and reads the selected button again.
    connect(m_toolBarModelEditor, &QAbstractItemModel::dataChanged, this, &CInspector::updateToolbarButtonMenu);
    // Selected before the update below, which would otherwise find no button. An empty table
    // selects nothing and the update then shows its defaults.
    view->selectRow(0);
    updateToolbarButtonMenu();
}

// Returns -1 when no button is selected, which every caller has to test. With several rows
// selected, the first index the selection lists decides.
int CInspector::selectedToolbarRow() const
{
    const QItemSelectionModel *selection = ui->toolbarButtonsView->selectionModel();
    // The view has no selection model until setupToolbarModel has given it a model.
    if (!selection || !selection->hasSelection())
        return -1;
    const QModelIndexList indexes = selection->selectedIndexes();
    return indexes.isEmpty() ? -1 : indexes.first().row();
}

void CInspector::updateToolbarButtonMenu()
{
    // A change from one of the controls is running: they show it already.
    for (QObject *control : {static_cast<QObject *>(ui->toolbarButtonVerticalAlignmentComboBox),
                             static_cast<QObject *>(ui->toolbarButtonHorizontalAlignmentComboBox),
                             static_cast<QObject *>(ui->toolbarButtonVisibility)}) {
        // Choosing an alignment changes the model, whose dataChanged leads back here before the
        // choosing slot has returned. Setting the controls again at that point would interfere
        // with the user's own change.
        if (Helper::getReason(control) == Helper::ReactiveChange)
            return;
    }
    // Without a selected button the invalid index answers nothing: "Bottom",
    // "Left" and hidden.
    const int row = selectedToolbarRow();
    // Column 0 will do for all three values, since they are asked for by role and belong to the
    // whole row.
    const QModelIndex index = row < 0 ? QModelIndex() : m_toolBarModelEditor->index(row, 0);
    const int vertical = m_toolBarModelEditor->data(index, CToolBarModel::VerticalAlignmentRole).toInt();
    // Marked as programmatic, so that the controls' slots can tell this from a user's choice. Top
    // gives row 0, any other value row 1.
    Helper::setProgrammatically(ui->toolbarButtonVerticalAlignmentComboBox, vertical == CToolBarModel::Top ? 0 : 1);
    const int horizontal = m_toolBarModelEditor->data(index, CToolBarModel::HorizontalAlignmentRole).toInt();
    // Right gives row 2, Center row 1, and Left or an unknown value row 0.
    Helper::setProgrammatically(ui->toolbarButtonHorizontalAlignmentComboBox,
                                horizontal == CToolBarModel::Right ? 2 : horizontal == CToolBarModel::Center ? 1 : 0);
    Helper::setProgrammatically(ui->toolbarButtonVisibility,
                                m_toolBarModelEditor->data(index, CToolBarModel::VisibleRole).toBool());
}

void CInspector::on_toolbarButtonsView_clicked(const QModelIndex &)
{
    updateToolbarButtonMenu();
}

// Offers a new image for a button that allows one. The path names the button by its row after a
// colon: row 3 becomes ":3".
void CInspector::on_toolbarButtonsView_doubleClicked(const QModelIndex &index)
{
    if (!m_toolBarModelEditor->data(index, CToolBarModel::ImageReplaceableRole).toBool())
        return;
    // The magazine's path and the button's row.
    browseForFile(CEditorDataProcessor::QueriedToolbarButtonImage, {QLatin1Char(':') + QString::number(index.row())});
}

// Listens to activated, which a combo box sends for the user's choice and not for a change by
// code. That is why this slot and the next need no test for a programmatic change.
void CInspector::on_toolbarButtonVerticalAlignmentComboBox_activated(int row)
{
    const auto alignment = verticalAlignments[row == 0 ? 0 : 1];
    // Set before the model changes, and in force until the slot returns, so that the update coming
    // back through dataChanged stops early.
    Helper mark(ui->toolbarButtonVerticalAlignmentComboBox, Helper::ReactiveChange);
    const int button = selectedToolbarRow();
    if (button >= 0)
        m_toolBarModelEditor->setItemVerticalAlignment(button, alignment);
}

void CInspector::on_toolbarButtonHorizontalAlignmentComboBox_activated(int row)
{
    // The bound keeps the index inside the three entries: -1 would give Left, 5 would give Right.
    const auto alignment = horizontalAlignments[qBound(0, row, 2)];
    Helper mark(ui->toolbarButtonHorizontalAlignmentComboBox, Helper::ReactiveChange);
    const int button = selectedToolbarRow();
    if (button >= 0)
        m_toolBarModelEditor->setItemHorizontalAlignment(button, alignment);
}

void CInspector::on_toolbarButtonVisibility_stateChanged(int)
{
    // Unlike activated, stateChanged is also sent when code sets the box. Without this test,
    // merely selecting another button could write its visibility back as an edit.
    if (Helper::getReason(ui->toolbarButtonVisibility) == Helper::ProgrammaticalChange)
        return;
    Helper mark(ui->toolbarButtonVisibility, Helper::ReactiveChange);
    const int button = selectedToolbarRow();
    // With no button selected the box may still be toggled, but nothing is written.
    if (button >= 0)
        m_toolBarModelEditor->setItemVisible(button, ui->toolbarButtonVisibility->isChecked());
}
