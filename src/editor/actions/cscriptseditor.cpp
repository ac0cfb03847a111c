/*
 * Runs the dialog that edits action entries: a sorted, filterable table picks an entry and a
 * details panel edits its arguments, animation and delay. The current row is kept as a row of the
 * source model while the table speaks in indexes of the filter model, so positions are mapped
 * whenever they pass between the two. Selection, resets and re-sorting lead to setActiveIndex,
 * which sets the row and refills the panel. Panel edits go to the model through writeCell, and the
 * model's change signal refreshes the panel. Values filled in by code are marked as programmatic,
 * so that showing a row does not write it back.
 */
#include "cscriptseditor.h"
#include "ui_cscriptseditor.h"

#include "model/cblock.h"
#include "cdocumentationsite.h"
#include "cscriptseditorargumentmenu.h"
#include "cscriptsfiltermodel.h"
#include "cscriptsmodel.h"
#include "cscriptundocommand.h"
#include "catalogue/cintrospection.h"
#include "controls/ccomboboxdelegate.h"
#include "controls/ceditorutils.h"
#include "controls/cmenudelegate.h"
#include "controls/csmartdelegate.h"
#include "model/ccontentmodel.h"
#include "model/cundocommand.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QShowEvent>

Q_LOGGING_CATEGORY(lcScriptsEditor, "editor.scripting.editor")

QStringList CScriptsEditor::s_argumentKindTexts;

namespace {

using ChangeHelper = CEditorUtils::ChangeHelper;

const char *const helpPage = "/reference/actions_editor.html";

// Two default-constructed indexes count as the same, so clearing an active index that is already
// clear does nothing.
bool sameIndex(const QModelIndex &a, const QModelIndex &b)
{
    return a.row() == b.row() && a.column() == b.column() && a.internalPointer() == b.internalPointer()
        && a.model() == b.model();
}

bool isCell(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

} // namespace

CScriptsEditor::CScriptsEditor(CContentModel *content, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CScriptsEditor)
    , m_model(new CScriptsModel(content, this))
    , m_filterModel(new CScriptsFilterModel(this))
{
    // The accessor returns a const category, hence the cast. It is enabled first because calls
    // made later in this constructor already log to it.
    const_cast<QLoggingCategory &>(lcScriptsEditor()).setEnabled(QtDebugMsg, true);
    m_model->setMagazine(content ? content->magazine() : nullptr);
    connect(m_model, &CScriptsModel::execCommand, this, &CScriptsEditor::execCommand);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &CScriptsEditor::whenModelDataChanged);
    m_filterModel->setSourceModel(m_model);
    m_filterModel->sort(CScriptsModel::TypeColumn, Qt::AscendingOrder);
    // Listens to the filter model and not to the source, because its resets and re-sorting are
    // what move the rows the table shows.
    connect(m_filterModel, &QAbstractItemModel::modelReset, this, &CScriptsEditor::whenModelResetted);
    connect(m_filterModel, &QAbstractItemModel::layoutChanged, this, &CScriptsEditor::whenModelLayoutChanged);

    ui->setupUi(this);
    ui->scriptTable->setDeleteEnabled(true);
    // Must come before the connection to selectionModel() below: setting a model gives the view a
    // new selection model, and a connection to the earlier one would be lost.
    ui->scriptTable->setModel(m_filterModel);
    // Delay, arguments and animation are edited in the details panel.
    for (int column : {CScriptsModel::TypeColumn, CScriptsModel::DelayColumn, CScriptsModel::FirstArgumentColumn,
                       CScriptsModel::SecondArgumentColumn, CScriptsModel::AnimationTypeColumn,
                       CScriptsModel::AnimationDurationColumn})
        ui->scriptTable->hideColumn(column);
    ui->dataConditionLabel->setText(QString());
    ui->dataCondition->hide();

    // A view does not take ownership of its delegates, so each one is given the dialog as its
    // parent.
    ui->scriptTable->setItemDelegateForColumn(CScriptsModel::SourceColumn, new CMenuDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(CScriptsModel::EventColumn, new CComboBoxDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(CScriptsModel::TargetColumn, new CMenuDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(CScriptsModel::ActionColumn, new CMenuDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(CScriptsModel::FirstArgumentColumn, new CSmartDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(CScriptsModel::SecondArgumentColumn, new CSmartDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(CScriptsModel::AnimationTypeColumn, new CComboBoxDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(CScriptsModel::AnimationDurationColumn, new CSmartDelegate(this));

    connect(ui->addScript, &QPushButton::clicked, this, &CScriptsEditor::addRow);
    connect(ui->removeScript, &QPushButton::clicked, ui->scriptTable, &CTableView::deleteSelectedRows);
    m_model->setHighlightingBrush(QBrush(QColor(64, 64, 64), Qt::SolidPattern));
    ui->showAll->setChecked(true);

    connect(ui->scriptTable, &QWidget::customContextMenuRequested, this, &CScriptsEditor::whenContextMenuRequested);
    connect(ui->scriptTable, &QAbstractItemView::activated, this, &CScriptsEditor::setActiveIndex);
    connect(ui->scriptTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CScriptsEditor::whenSelectionRowChanged);
    // The string form selects the int overload of currentIndexChanged and lets the slot leave the
    // argument out.
    connect(ui->dataArgumentType1, SIGNAL(currentIndexChanged(int)), this, SLOT(whenArgumentTypeIndexChanged()));
    connect(ui->dataArgumentType2, SIGNAL(currentIndexChanged(int)), this, SLOT(whenArgumentTypeIndexChanged()));
    // Escape hides a dialog by rejecting it, which is no close event: the
    // window is closed all the same.
    connect(this, &QDialog::rejected, this, &CScriptsEditor::closed);

    // Negative values mark the choices without a duration of their own; updateRowDetails and the
    // type slot switch the duration field off for them. The catalogue's easing types follow.
    ui->dataAnimationType->addItem(QIcon(), tr("None"), -2);
    ui->dataAnimationType->addItem(QIcon(), tr("Default"), -1);
    const QStringList easingTexts = CIntrospection::easingTypeTextList();
    const QList<QVariant> easingValues = CIntrospection::easingTypeDataList();
    for (int i = 0; i < easingTexts.size() && i < easingValues.size(); ++i)
        ui->dataAnimationType->addItem(QIcon(), easingTexts.at(i), easingValues.at(i));

    // Gives each placeholder its layout before updateRowDetails first hands it to
    // helper_setArgument with an entry.
    for (QWidget *placeholder : {ui->dataArgument1, ui->frameSource1, ui->dataArgument2, ui->frameSource2}) {
        auto *layout = new QHBoxLayout(placeholder);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // Static, so the first dialog fills it and later ones reuse it. showEvent measures its first
    // four texts.
    if (s_argumentKindTexts.isEmpty())
        s_argumentKindTexts = CIntrospection::scriptArgumentTypeTextList();

    m_currentRow = -1;
    updateRowDetails();
}

CScriptsEditor::~CScriptsEditor()
{
    delete ui;
}

CBase *CScriptsEditor::base() const
{
    return m_base;
}

// ---- The object and the rows ---------------------------------------------

void CScriptsEditor::setBase(CBase *newBase)
{
    if (newBase == m_base)
        return;
    m_base = newBase;
    // Emitted before the model is told, so a slot that reads the model at this point still finds
    // it set to the previous object.
    emit baseChanged(newBase);
    m_model->setBase(newBase);
    m_model->setHighlightedBase(ui->showAll->isChecked() ? newBase : nullptr);
}

void CScriptsEditor::on_showAll_toggled(bool checked)
{
    m_filterModel->enableFilter(!checked);
    // The current row is a source row, so it can be found again after the filter has moved it. If
    // the filter hides it, the mapped index is invalid and the selection is left alone.
    const QModelIndex index = m_filterModel->mapFromSource(m_model->index(m_currentRow, CScriptsModel::SourceColumn));
    if (index.isValid())
        ui->scriptTable->selectRow(index.row());
}

void CScriptsEditor::setActiveIndex(QModelIndex index)
{
    // An unchanged index ends here, which also stops calls that come back through the selection
    // signals.
    if (sameIndex(index, m_activeIndex))
        return;
    m_activeIndex = index;
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO << index << "of" << index.model();
    // Only the table's own indexes name rows of the actions table.
    const int row = isCell(index) && index.model() == m_filterModel ? m_filterModel->mapToSource(index).row() : -1;
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "Final current row:" << row;
    setCurrentRow(row);
}

void CScriptsEditor::whenSelectionRowChanged(QModelIndex index)
{
    // Repeated from setActiveIndex because that method returns without a sign, and selectRow below
    // would still run.
    if (sameIndex(index, m_activeIndex))
        return;
    setActiveIndex(index);
    // Comes after the active index is set, so a signal that selectRow raises for the same index
    // finds it already active and goes no further.
    ui->scriptTable->selectRow(index.row());
}

void CScriptsEditor::setCurrentRow(int row)
{
    m_currentRow = row;
    updateRowDetails();
    if (row < 0)
        return;
    ui->dataArgumentsGroup->setMaximumHeight(ui->dataAnimationGroup->height());
    ui->scriptTable->scrollTo(m_filterModel->mapFromSource(m_model->index(row, CScriptsModel::SourceColumn)),
                              QAbstractItemView::EnsureVisible);
}

void CScriptsEditor::whenModelDataChanged(QModelIndex topLeft, QModelIndex bottomRight, QVector<int> roles)
{
    // Connected to the source model, so its rows compare with m_currentRow without mapping. A
    // change to rows 2 to 5 refreshes the panel for current row 3 but not for row 6.
    if ((roles.contains(Qt::DisplayRole) || roles.contains(Qt::DecorationRole)) && topLeft.row() <= m_currentRow
        && m_currentRow <= bottomRight.row())
        updateRowDetails();
}

void CScriptsEditor::whenModelResetted()
{
    setActiveIndex(QModelIndex());
}

void CScriptsEditor::whenModelLayoutChanged()
{
    if (!isCell(m_activeIndex))
        return;
    // The selection model keeps its current index persistent, so after re-sorting it has moved
    // along with its entry. The new row is read from there and only the column is taken from the
    // active index.
    const int row = ui->scriptTable->selectionModel()->currentIndex().row();
    setActiveIndex(m_activeIndex.model()->index(row, m_activeIndex.column()));
}

void CScriptsEditor::addRow()
{
    const int row = m_model->addRow();
    if (row < 0)
        return;
    // addRow returns a row of the source model, so it is mapped before it is selected. Selecting
    // it also fills the panel through whenSelectionRowChanged. A new row hidden by the filter
    // leaves the selection as it was.
    const QModelIndex index = m_filterModel->mapFromSource(m_model->index(row, CScriptsModel::TypeColumn));
    if (index.isValid())
        ui->scriptTable->selectRow(index.row());
}

void CScriptsEditor::whenContextMenuRequested(QPoint pos)
{
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO;
    const QModelIndex index = ui->scriptTable->indexAt(pos);
    // Only argument cells have a menu; the window keeps their columns
    // hidden and edits the arguments in the details panel.
    if (index.column() != CScriptsModel::FirstArgumentColumn && index.column() != CScriptsModel::SecondArgumentColumn)
        return;
    if (!m_argumentMenu)
        m_argumentMenu = new CScriptsEditorArgumentMenu(m_model, this);
    m_argumentMenu->setup(m_filterModel->mapToSource(index));
    // For a scroll area the requested position is in viewport coordinates, so it is mapped from
    // the viewport and not from the table.
    m_argumentMenu->popup(ui->scriptTable->viewport()->mapToGlobal(pos));
}

// ---- The details panel ---------------------------------------------------

void CScriptsEditor::updateRowDetails()
{
    const CScriptEntry *found = m_model->entryAt(m_currentRow);
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "updateRowDetails(row:" << m_currentRow << ")";
    ui->dataWidget->setEnabled(found);
    // Called before the early return, so that without a current entry the note is cleared and its
    // connections are dropped.
    updateActionsNote();
    if (!found)
        return;
    // A copy of the row the panel shows.
    const CScriptEntry entry = *found;
    ui->dataArgumentsGroup->setTitle(m_model->index(m_currentRow, CScriptsModel::ActionColumn).data().toString());
    ui->dataArgumentsGroup->setEnabled(entry.argumentsCount() > 0);
    helper_setArgument(&entry, 0, m_model, ui->dataArgumentName1, ui->dataArgumentType1, ui->dataArgument1,
                       ui->frameSource1);
    helper_setArgument(&entry, 1, m_model, ui->dataArgumentName2, ui->dataArgumentType2, ui->dataArgument2,
                       ui->frameSource2);

    const bool animatable = entry.action().isAnimatable();
    ui->frameAnimation->setEnabled(animatable);
    // findData gives -1 for a type the box does not list, which leaves the box without a choice.
    ChangeHelper::setProgrammatically(ui->dataAnimationType, ui->dataAnimationType->findData(entry.animationType()));
    // Without animation, or with a negative type, the panel shows a disabled 0 while the entry
    // keeps the duration it stores.
    if (!animatable || entry.animationType() < 0) {
        ui->dataAnimationDuration->setEnabled(false);
        ChangeHelper::setProgrammatically(ui->dataAnimationDuration, 0);
    } else {
        ui->dataAnimationDuration->setEnabled(true);
        ChangeHelper::setProgrammatically(ui->dataAnimationDuration, entry.animationDuration());
    }
    // The delay is unsigned, so it is limited before the cast to int. With a box maximum of 10000,
    // a stored 3000000000 shows as 10000 and not as a negative number.
    ChangeHelper::setProgrammatically(ui->dataDelay, int(qMin(entry.delay(), uint(ui->dataDelay->maximum()))));
    // Showing a row writes nothing: an argument the editors cannot show as
    // it is stays as it is until the author changes it.
}

void CScriptsEditor::updateActionsNote()
{
    const CScriptEntry *entry = m_model->entryAt(m_currentRow);
    CBlock *widget = entry ? m_model->pressedWidget(*entry) : nullptr;
    // Reconnects only when the block changes. Connecting the same block again would run this
    // method twice for each signal. The connections keep the note current when the block's flags
    // change while the row stays.
    if (widget != m_noteWidget) {
        for (const QMetaObject::Connection &connection : qAsConst(m_noteConnections))
            disconnect(connection);
        m_noteConnections.clear();
        m_noteWidget = widget;
        if (widget)
            m_noteConnections = {
                connect(widget, &CBlock::actionChanged, this, &CScriptsEditor::updateActionsNote),
                connect(widget, &CBlock::interactiveChanged, this, &CScriptsEditor::updateActionsNote)};
    }
    QString note;
    // The order decides which note wins: with both settings off only "Actions" is named, and the
    // note that it was turned on appears only when both are on.
    if (widget) {
        const QString name = CScriptUndoCommand::baseToText(widget);
        if (!widget->action())
            note = tr("This entry does not run while \"Actions\" is off for %1 (Interaction page of the "
                      "inspector).")
                       .arg(name);
        else if (!widget->interactive())
            note = tr("This entry does not run while \"Interactive\" is off for %1 (Interaction page of the "
                      "inspector).")
                       .arg(name);
        else if (m_model->switchedActionsOn(widget->id()))
            note = tr("\"Actions\" was turned on for %1 on the Interaction page, so that this entry runs.")
                       .arg(name);
    }
    ui->dataActionsNote->setText(note);
    ui->dataActionsNote->setVisible(!note.isEmpty());
}

// Addresses the source model directly, so m_currentRow needs no mapping. The result tells whether
// the model took the value; the slots below do not use it.
bool CScriptsEditor::writeCell(int column, const QVariant &value)
{
    return m_model->setData(m_model->index(m_currentRow, column), value, CScriptsModel::RawValueRole);
}

void CScriptsEditor::on_dataAnimationType_currentIndexChanged(int index)
{
    const QVariant type = ui->dataAnimationType->itemData(index);
    // Done before the check of the reason, so the duration follows the type whether code or the
    // user changed it. The 0 is set programmatically, so it is not written as a second edit.
    // Switching the field back on is left to updateRowDetails.
    if (type.isValid() && type.toInt() < 0) {
        ChangeHelper::setProgrammatically(ui->dataAnimationDuration, 0);
        ui->dataAnimationDuration->setEnabled(false);
    }
    if (ChangeHelper::getReason(sender()) == ChangeHelper::ProgrammaticalChange)
        return;
    writeCell(CScriptsModel::AnimationTypeColumn, type);
}

void CScriptsEditor::on_dataAnimationDuration_valueChanged(int newDuration)
{
    // Without this check, showing a disabled 0 for an entry without animation would overwrite the
    // duration it stores.
    if (ChangeHelper::getReason(sender()) == ChangeHelper::ProgrammaticalChange)
        return;
    writeCell(CScriptsModel::AnimationDurationColumn, newDuration);
}

void CScriptsEditor::on_dataDelay_valueChanged(int newDelay)
{
    // Also protects a delay above the box's maximum: the limited number shown for it would
    // otherwise replace the larger stored one.
    if (ChangeHelper::getReason(sender()) == ChangeHelper::ProgrammaticalChange)
        return;
    writeCell(CScriptsModel::DelayColumn, newDelay);
}

// ---- Showing, closing and help -------------------------------------------

void CScriptsEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Measured once: the boxes keep the width of the first show.
    if (ui->dataArgumentType1->minimumWidth() == 0) {
        const QFontMetrics metrics(ui->dataArgumentType1->font());
        int width = 0;
        // With text widths of 60, 82, 75 and 40, both boxes become 82 plus comboBoxExtraWidth
        // wide. Equal minimum and maximum widths then keep them from resizing with their contents.
        for (const QString &text : s_argumentKindTexts.mid(0, 4))
            width = qMax(width, metrics.boundingRect(text).width());
        width += comboBoxExtraWidth;
        for (QComboBox *box : {ui->dataArgumentType1, ui->dataArgumentType2}) {
            box->setMinimumWidth(width);
            box->setMaximumWidth(width);
        }
        qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "arg type max width:" << width;
    }
    emit showed();
}

void CScriptsEditor::closeEvent(QCloseEvent *event)
{
    // Not the dialog's own close handling, which would reject and so report
    // the close twice.
    emit closed();
    event->accept();
}

void CScriptsEditor::on_pushButtonInfo_clicked()
{
    // An empty address means there is no page to open, and then no help is requested.
    const QUrl url = CDocumentationSite::page(QLatin1String(helpPage));
    if (!url.isEmpty())
        emit showHelp(url.toString());
}
