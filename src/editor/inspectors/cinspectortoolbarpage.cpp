/*
 * Shows the toolbar model and style bar in the form and sends edits back. bind() puts a model
 * editor between the model and the table, and has to run before the slots that use that editor;
 * bindBarStyle() ties the look controls to the style bar on its own. updateToolbarButtonMenu()
 * copies the selected button into three controls, their slots write through the model editor, and
 * its dataChanged signal leads back to updateToolbarButtonMenu(). Change marks on the controls
 * break that circle.
 */
#include "cinspectortoolbarpage.h"

#include "cinspectorform.h"
#include "ui_cinspectortoolbar.h"

#include "model/cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "controls/ctoolbarmodeleditor.h"
#include "model/cstylebar.h"
#include "import/ceditordataprocessor.h"
#include "model/cundocommand.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

using Helper = CEditorUtils::ChangeHelper;

// The alignment of each row of the two combo boxes.
const CToolBarModel::ToolBarItemVerticalAlignment verticalAlignments[] = {CToolBarModel::Top, CToolBarModel::Bottom};
// A row of the combo box indexes this array, so its order has to match the texts added in bind()
// and the rows chosen in updateToolbarButtonMenu(): 0 is Left, 1 Center, 2 Right.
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

CInspectorToolbarPage::CInspectorToolbarPage(IEditor *editor, QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorToolbar)
{
    ui->setupUi(this);
    // Slots are found by the names of widget and signal, so the form's widgets must exist by now.
    // Renaming a widget or its slot alone still compiles but leaves the control without effect.
    QMetaObject::connectSlotsByName(this);
    setHeader(ui->labelToolbar, ui->pushButtonInfo_7);
    CEditorUtils::connectColorPickers(this, {
        {ui->toolbarMainColor, QCoreApplication::translate("CInspector", "Select toolbar color...")},
        {ui->toolbarButtonsColor, QCoreApplication::translate("CInspector", "Select toolbar buttons color...")},
    });
}

CInspectorToolbarPage::~CInspectorToolbarPage()
{
    releaseForm();
    delete ui;
}

void CInspectorToolbarPage::bind()
{
    // The buttons table's rows and the alignment choices of a button.
    QTableView *view = ui->toolbarButtonsView;
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(24);
    ui->toolbarButtonVerticalAlignmentComboBox->addItems({QStringLiteral("Top"), QStringLiteral("Bottom")});
    ui->toolbarButtonHorizontalAlignmentComboBox->addItems(
        {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});

    m_toolBarModelEditor = new CToolBarModelEditor(editor(), this);
    // Without a magazine or a style bar the editor gets no model; the table, signals and controls
    // are still set up.
    CMagazine *shown = magazine();
    if (shown && shown->styleBar())
        m_toolBarModelEditor->setModel(shown->styleBar()->toolbarModel());
    const int height = view->verticalHeader()->defaultSectionSize();
    m_toolBarModelEditor->setPixmapSize(QSize(height, height));
    // The view gets its selection model and its columns from this call, so hiding columns,
    // selecting a row and selectedToolbarRow() depend on it.
    view->setModel(m_toolBarModelEditor);
    for (int column : hiddenColumns)
        view->hideColumn(column);
    connect(m_toolBarModelEditor, &CToolBarModelEditor::execCommand, this, &CInspectorPageBase::execCommand);
    connect(m_toolBarModelEditor, &QAbstractItemModel::dataChanged, this,
            &CInspectorToolbarPage::updateToolbarButtonMenu);
    // Selecting from code sends no clicked signal, hence the explicit update. In an empty table
    // nothing gets selected and the controls take their state for no button.
    view->selectRow(0);
    updateToolbarButtonMenu();
    bindBothWays(shown, CommandBaseProperty, {{ui->magazineToolbarsSwap, CMagazine::ToolbarsSwapProperty}});
}

void CInspectorToolbarPage::bindBarStyle()
{
    CMagazine *shown = magazine();
    // Without a magazine the object passed is null. The controls listed here share the command
    // CommandBarStyle.
    bindBothWays(shown ? shown->styleBar() : nullptr, CommandBarStyle,
                 {
                     {ui->toolbarSize, CStyleBar::SizeProperty},
                     {ui->toolbarMainColor, CStyleBar::MainColorProperty},
                     {ui->toolbarButtonsColor, CStyleBar::ButtonsColorProperty},
                     {ui->toolbarGradient, CStyleBar::GradientProperty},
                     {ui->toolbarAboveWidgets, CStyleBar::AboveWidgetsProperty},
                     {ui->toolbarHideBottomBar, CStyleBar::HideBottomBarProperty},
                     {ui->toolbarHideTopBar, CStyleBar::HideTopBarProperty},
                     {ui->toolbarHideOnScroll, CStyleBar::HideOnScrollProperty},
                     {ui->toolbarToolbarSpacing, CStyleBar::ToolbarSpacingProperty},
                     {ui->toolbarToolbarPadding, CStyleBar::ToolbarPaddingProperty},
                     {ui->toolbarToolbarMargin, CStyleBar::ToolbarMarginProperty},
                     {ui->toolbarToolbarBlurred, CStyleBar::ToolbarBlurredProperty},
                 });
}

int CInspectorToolbarPage::selectedToolbarRow() const
{
    // The view has no selection model until bind() gives it a model; a call before that answers
    // -1.
    const QItemSelectionModel *selection = ui->toolbarButtonsView->selectionModel();
    if (!selection || !selection->hasSelection())
        return -1;
    // Qt does not sort this list: with several rows selected, the first index need not be the
    // topmost row.
    const QModelIndexList indexes = selection->selectedIndexes();
    return indexes.isEmpty() ? -1 : indexes.first().row();
}

void CInspectorToolbarPage::updateToolbarButtonMenu()
{
    // A change from one of the controls is running: they show it already.
    for (QObject *control : {static_cast<QObject *>(ui->toolbarButtonVerticalAlignmentComboBox),
                             static_cast<QObject *>(ui->toolbarButtonHorizontalAlignmentComboBox),
                             static_cast<QObject *>(ui->toolbarButtonVisibility)}) {
        // A control's slot marks it before calling the model, so the dataChanged that follows ends
        // here instead of setting the controls again in the middle of the user's change. One
        // marked control stops the update of all three.
        if (Helper::getReason(control) == Helper::ReactiveChange)
            return;
    }
    // Without a selected button the invalid index answers nothing: "Bottom",
    // "Left" and hidden.
    const int row = selectedToolbarRow();
    const QModelIndex index = row < 0 ? QModelIndex() : m_toolBarModelEditor->index(row, 0);
    const int vertical = m_toolBarModelEditor->data(index, CToolBarModel::VerticalAlignmentRole).toInt();
    Helper::setProgrammatically(ui->toolbarButtonVerticalAlignmentComboBox, vertical == CToolBarModel::Top ? 0 : 1);
    const int horizontal = m_toolBarModelEditor->data(index, CToolBarModel::HorizontalAlignmentRole).toInt();
    Helper::setProgrammatically(ui->toolbarButtonHorizontalAlignmentComboBox,
                                horizontal == CToolBarModel::Right ? 2 : horizontal == CToolBarModel::Center ? 1 : 0);
    // If this flips the box, stateChanged is sent as well; the programmatic mark keeps the slot
    // from writing it back to the model.
    Helper::setProgrammatically(ui->toolbarButtonVisibility,
                                m_toolBarModelEditor->data(index, CToolBarModel::VisibleRole).toBool());
}

void CInspectorToolbarPage::on_toolbarButtonsView_clicked(const QModelIndex &)
{
    updateToolbarButtonMenu();
}

void CInspectorToolbarPage::on_toolbarButtonsView_doubleClicked(const QModelIndex &index)
{
    // Buttons whose image cannot be replaced ignore the double click. For row 3 the path passed on
    // is ":3".
    if (!m_toolBarModelEditor->data(index, CToolBarModel::ImageReplaceableRole).toBool())
        return;
    // The magazine's path and the button's row.
    browseForFile(CEditorDataProcessor::QueriedToolbarButtonImage, {QLatin1Char(':') + QString::number(index.row())});
}

void CInspectorToolbarPage::on_toolbarButtonVerticalAlignmentComboBox_activated(int row)
{
    const auto alignment = verticalAlignments[row == 0 ? 0 : 1];
    // activated comes from the user, not from setting the box in code, so no test for a
    // programmatic change is needed. The mark has to precede the model call and last until it
    // returns.
    Helper mark(ui->toolbarButtonVerticalAlignmentComboBox, Helper::ReactiveChange);
    const int button = selectedToolbarRow();
    if (button >= 0)
        m_toolBarModelEditor->setItemVerticalAlignment(button, alignment);
}

void CInspectorToolbarPage::on_toolbarButtonHorizontalAlignmentComboBox_activated(int row)
{
    // The row is held within 0 to 2, so even -1 reads an array element: it gives Left.
    const auto alignment = horizontalAlignments[qBound(0, row, 2)];
    Helper mark(ui->toolbarButtonHorizontalAlignmentComboBox, Helper::ReactiveChange);
    const int button = selectedToolbarRow();
    if (button >= 0)
        m_toolBarModelEditor->setItemHorizontalAlignment(button, alignment);
}

void CInspectorToolbarPage::on_toolbarButtonVisibility_stateChanged(int)
{
    // Unlike activated, stateChanged is also sent when code sets the box. Without this test,
    // showing another button would write that button's own state back as a new change.
    if (Helper::getReason(ui->toolbarButtonVisibility) == Helper::ProgrammaticalChange)
        return;
    Helper mark(ui->toolbarButtonVisibility, Helper::ReactiveChange);
    const int button = selectedToolbarRow();
    if (button >= 0)
        m_toolBarModelEditor->setItemVisible(button, ui->toolbarButtonVisibility->isChecked());
}
