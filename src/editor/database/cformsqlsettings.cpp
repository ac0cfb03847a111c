/*
 * Lets the user pick a database for a block, compose the SQL query the block stores, and add or
 * delete rows of the database's "data" table. A change to a filter, order or limit control
 * rebuilds the query text; the text's change slot writes it to the block through an undo command,
 * and the result view then runs what the block holds. setBlock goes the other way and spreads a
 * stored query over the controls. m_updateLock keeps updateQuery still while code, not the user,
 * moves those controls. The result view and the row grid have separate models, so row changes
 * refresh both.
 */
#include "cformsqlsettings.h"

#include "ui_cformsqlsettings.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "cdocumentationsite.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "csqlcommands.h"
#include "tables/csqlmodel.h"
#include "csqlsettingsmodel.h"
#include "cstoredquery.h"
#include "ctabledatabase.h"
#include "ieditor.h"
#include "model/cbasepropertycommand.h"
#include "seams/curlseam.h"

#include <QDebug>
#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcFormSqlSettings, "editor.database.formSettings")

namespace {

const char *const helpPage = "/reference/inspector/widget/table/sql_vurozire_form.html";

// These numbers are passed to CBasePropertyCommand::setProperty as property ids, so they must stay
// equal to the ids that command understands. They do not run on without a gap: 24 is not used
// here.
enum BlockProperty {
    PropertyDatabase = 22,
    PropertySqlQuery = 23,
    PropertyDbField = 25,
    PropertyDbRowStart = 26,
    PropertyDbRowCount = 27,
    PropertyDbRowId = 28,
    PropertyDbFieldName = 29,
};


CTableDelegate *tableDelegate(const CBlock *block)
{
    return block && block->delegateType() == CBlock::Table ? qobject_cast<CTableDelegate *>(block->delegate()) : nullptr;
}

// Selects the item whose text (or data) equals value; none when no item
// does.
void selectItem(QComboBox *box, const QString &value, bool byData)
{
    // No match gives index -1, which deselects the box; currentData() then yields an empty string.
    // Code that reads the boxes later must therefore cope with -1 as well as with the blank item
    // 0.
    box->setCurrentIndex(byData ? box->findData(value) : box->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

CFormSqlSettings::CFormSqlSettings(IEditor *editor, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CFormSqlSettings)
    , m_editor(editor)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so filling the boxes below can
    // already call updateQuery, which returns while no block is set.
    ui->setupUi(this);
    setupWhereOperator(ui->whereOperator);
    setupOrderType(ui->orderType);
}

// Takes over the command in either case: without an editor it is deleted unapplied and the block
// stays as it was. Callers must not use the pointer afterwards.
void CFormSqlSettings::execute(CUndoCommand *command)
{
    if (m_editor)
        m_editor->execCommand(command);
    else
        delete command;
}

CFormSqlSettings::~CFormSqlSettings()
{
    delete ui;
}

void CFormSqlSettings::setupWhereOperator(QComboBox *box)
{
    box->clear();
    for (const QString &op : CStoredQuery::operators())
        box->addItem(op, op);
}

void CFormSqlSettings::setupOrderType(QComboBox *box)
{
    box->clear();
    for (const QString &type : CStoredQuery::orderTypes())
        box->addItem(type, type);
}

void CFormSqlSettings::setBlock(CBlock *block)
{
    // A null block leaves the previous block and the controls as they are.
    if (!block) {
        qCDebug(lcFormSqlSettings) << Q_FUNC_INFO << "Block not found";
        return;
    }
    // Filling the controls fires their change slots. Without the lock updateQuery would build a
    // query from half-filled controls and replace the one being loaded.
    m_updateLock = true;
    m_block = block;
    if (CTableDelegate *delegate = tableDelegate(block)) {
        // The table's own database, copied outside the undo history.
        if (block->database() != delegate->database()) {
            // Copied before the field boxes are filled below, since they list the columns of the
            // block's own database. The comparison keeps merely opening the dialog from marking
            // the document modified when both already agree.
            block->setDatabase(delegate->database());
            if (m_editor)
                m_editor->markModifiedOutsideHistory();
        }
        ui->tab_2->setEnabled(true);
    } else {
        ui->tab_2->setEnabled(false);
    }
    setupDatabaseComboBox(ui->selectDatabase);
    setupFieldNameComboBox(ui->whereFieldName);
    setupFieldNameComboBox(ui->orderFieldName);
    ui->limitStart->setValue(0);
    ui->limitCount->setValue(0);
    ui->orderType->setCurrentIndex(0);

    // Taken as a copy before the text box is filled, because that box's change slot writes to the
    // block's query.
    const QString stored = block->sqlQuery();
    if (!stored.isEmpty()) {
        qCDebug(lcFormSqlSettings) << Q_FUNC_INFO << "Has query" << stored;
        ui->sqlQuery->setPlainText(stored);
        CStoredQuery query;
        // The query starts from what the controls show, so a where or order part that read() does
        // not set keeps its control's value. The limits are not seeded this way and come from the
        // query object itself.
        query.whereField = ui->whereFieldName->currentData().toString();
        query.whereOperator = ui->whereOperator->currentData().toString();
        query.whereValue = ui->whereValue->text();
        query.orderField = ui->orderFieldName->currentData().toString();
        query.orderType = ui->orderType->currentData().toString();
        query.read(stored);
        // A field that the "data" table no longer has matches no item and leaves the box without a
        // selection.
        selectItem(ui->whereFieldName, query.whereField, false);
        selectItem(ui->whereOperator, query.whereOperator, true);
        ui->whereValue->setText(query.whereValue);
        selectItem(ui->orderFieldName, query.orderField, false);
        selectItem(ui->orderType, query.orderType, true);
        ui->limitStart->setValue(query.limitStart);
        ui->limitCount->setValue(query.limitCount);
    } else {
        ui->sqlQuery->setPlainText(CStoredQuery::defaultQuery());
    }
    m_updateLock = false;
    updateTableView();
}

void CFormSqlSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A table block works on its own database, so the choice is open to other blocks alone.
    ui->selectDatabase->setEnabled(m_block && !tableDelegate(m_block));
    // setBlock does not build the row grid; it is built here each time the dialog is shown.
    updateEditorView();
}

void CFormSqlSettings::setupDatabaseComboBox(QComboBox *box)
{
    box->clear();
    // Item 0 carries no database. on_selectDatabase_currentIndexChanged relies on this position:
    // index 0 means the block is detached from its database.
    box->addItem(QStringLiteral("Select the database..."), QString());
    CMagazine *magazine = m_editor ? m_editor->magazine() : nullptr;
    for (int i = 0; magazine && i < magazine->pagesCountAbs(); ++i) {
        CPage *page = magazine->pageAtAbs(i);
        for (int j = 0; page && j < page->blocksCount(); ++j) {
            auto *other = qobject_cast<CBlock *>(page->blockAt(j));
            CTableDelegate *delegate = tableDelegate(other);
            if (delegate && !delegate->database().isEmpty())
                box->addItem(QStringLiteral("%1 - %2").arg(page->title(), other->title()), delegate->database());
        }
    }
    QString key = m_block ? m_block->database() : QString();
    if (CTableDelegate *delegate = tableDelegate(m_block))
        key = delegate->database();
    // If two tables share a database, the first one listed is selected. A database that no listed
    // table has selects nothing.
    box->setCurrentIndex(box->findData(key, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Without a database the box stays empty at index -1. Otherwise a blank item takes index 0 and the
// columns follow from 1, so an index above 0 is the test for a chosen field.
void CFormSqlSettings::setupFieldNameComboBox(QComboBox *box)
{
    box->clear();
    if (!m_block || m_block->database().isEmpty())
        return;
    const QSqlDatabase db = CTableDatabase::connection(m_block->database());
    box->addItem(QString(), QString());
    if (!db.isValid())
        return;
    for (const QString &column : CTableDatabase::columns(db, QStringLiteral("data")))
        box->addItem(column, column);
}

// Replaces the whole query text with one built from the controls, so text typed by hand is lost
// once a control changes.
void CFormSqlSettings::updateQuery()
{
    if (m_updateLock) {
        qCDebug(lcFormSqlSettings) << Q_FUNC_INFO << "update deny";
        return;
    }
    if (!m_block || m_block->database().isEmpty()) {
        qCDebug(lcFormSqlSettings) << Q_FUNC_INFO << "Cannot update query. Database have not set";
        return;
    }
    qCDebug(lcFormSqlSettings) << Q_FUNC_INFO << "set builded query";
    CStoredQuery query;
    // Both -1 (nothing selected) and 0 (the blank item) count as no field.
    query.whereField = ui->whereFieldName->currentIndex() > 0 ? ui->whereFieldName->currentData().toString() : QString();
    query.whereOperator = ui->whereOperator->currentData().toString();
    query.whereValue = ui->whereValue->text();
    query.orderField = ui->orderFieldName->currentIndex() > 0 ? ui->orderFieldName->currentData().toString() : QString();
    query.orderType = ui->orderType->currentData().toString();
    query.limitStart = ui->limitStart->value();
    query.limitCount = ui->limitCount->value();
    // Setting the text triggers the slot that stores it in the block. This has to come before
    // updateTableView, which runs the block's query and not the text box's.
    ui->sqlQuery->setPlainText(query.text());
    updateTableView();
}

void CFormSqlSettings::on_whereFieldName_currentIndexChanged(int)
{
    updateQuery();
}

void CFormSqlSettings::on_whereOperator_currentIndexChanged(int)
{
    updateQuery();
}

void CFormSqlSettings::on_whereValue_textChanged(const QString &)
{
    updateQuery();
}

void CFormSqlSettings::on_orderFieldName_currentIndexChanged(int)
{
    updateQuery();
}

void CFormSqlSettings::on_orderType_currentIndexChanged(int)
{
    updateQuery();
}

void CFormSqlSettings::on_limitStart_valueChanged(int)
{
    updateQuery();
}

void CFormSqlSettings::on_limitCount_valueChanged(int)
{
    updateQuery();
}

void CFormSqlSettings::on_sqlQuery_textChanged()
{
    setQueryForBlock();
}

// Stores the text without running it; refreshing the result is left to updateTableView.
void CFormSqlSettings::setQueryForBlock()
{
    if (!m_block)
        return;
    // The property command hangs under a parent that carries the undo text, and just the parent is
    // executed.
    auto *parent = new CUndoCommand(tr("Change query"));
    auto *command = new CBasePropertyCommand(m_block, parent);
    command->setProperty(PropertySqlQuery, ui->sqlQuery->toPlainText());
    execute(parent);
}

void CFormSqlSettings::updateTableView()
{
    // The model is created on first use and then kept. The view gets its selection model from
    // setModel, so the connection must follow that call, and making it once keeps a selection from
    // being handled twice.
    if (!m_resultModel) {
        m_resultModel = new CSqlModel(this);
        ui->result->setModel(m_resultModel);
        connect(ui->result->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CFormSqlSettings::on_selectionChanged);
    }
    if (!m_block)
        return;
    // The stored query runs read-only and as one statement.
    m_resultModel->setDatabase(m_block->database());
    m_resultModel->whenQueryChanged(m_block->sqlQuery());
    m_resultModel->refresh();
}

void CFormSqlSettings::updateEditorView()
{
    // The grid's model is rebuilt from scratch, so edits still pending in the old one are dropped.
    // The pointer is cleared because there may be no valid connection to build a new model from,
    // and the view is then given null.
    delete m_dataModel;
    m_dataModel = nullptr;
    QSqlDatabase db = m_block ? CTableDatabase::connection(m_block->database()) : QSqlDatabase();
    if (db.isValid()) {
        m_dataModel = new CSqlDataModel(m_editor, m_block, this, db);
        // With this strategy QSqlTableModel does not submit by itself when the current cell or row
        // changes.
        m_dataModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
        m_dataModel->setTable(QStringLiteral("data"));
        // The grid shows the rows in row-id order, the order the row
        // commands count in.
        m_dataModel->setSort(0, Qt::AscendingOrder);
    }
    if (m_dataModel && m_dataModel->select()) {
        // The selection model comes with setModel, so the current cell can be set only after it.
        // Column 1 is the first visible one, because column 0, the row id, is hidden below;
        // on_deleteRowButton_clicked still reads the id through the model.
        ui->databaseEditor->setModel(m_dataModel);
        // The first cell is current for the keyboard, not chosen: only a row
        // the author selects is one Delete row takes.
        ui->databaseEditor->selectionModel()->setCurrentIndex(m_dataModel->index(0, 1), QItemSelectionModel::NoUpdate);
        ui->databaseEditor->hideColumn(0);
    } else {
        qDebug() << Q_FUNC_INFO << "No data to select";
        ui->databaseEditor->setModel(m_dataModel);
    }
}

// Stores the selection in the block as a start cell and a row count. Selecting rows 2 to 4 of
// column 1 gives column 1, row 2, count 3 and the id from column 0 of row 2. Cells in other
// columns than the first index's are not counted. An empty selection stores zeros with the header
// of column 0.
void CFormSqlSettings::on_selectionChanged(const QItemSelection &, const QItemSelection &)
{
    if (!m_block || !m_resultModel)
        return;
    const QModelIndexList indexes = ui->result->selectionModel()->selectedIndexes();
    int column = 0;
    int row = 0;
    int count = 0;
    int rowId = 0;
    if (!indexes.isEmpty()) {
        column = indexes.first().column();
        row = indexes.first().row();
        rowId = m_resultModel->data(m_resultModel->index(row, 0), Qt::DisplayRole).toInt();
        for (const QModelIndex &index : indexes)
            count += index.column() == column ? 1 : 0;
    }
    const QString header = m_resultModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    auto *parent = new CUndoCommand(tr("Change selected cells."));
    const QVector<QPair<int, QVariant>> values{{PropertyDbField, column},      {PropertyDbRowStart, row},
                                               {PropertyDbRowCount, count},    {PropertyDbRowId, rowId},
                                               {PropertyDbFieldName, header}};
    // The five values are children of one command, so they are undone together and the block never
    // keeps a new column with an old row.
    for (const auto &value : values)
        (new CBasePropertyCommand(m_block, parent))->setProperty(value.first, value.second);
    execute(parent);
}

void CFormSqlSettings::on_selectDatabase_currentIndexChanged(int index)
{
    const QString database = ui->selectDatabase->itemData(index).toString();
    qCDebug(lcFormSqlSettings) << Q_FUNC_INFO << "set database" << database;
    // While setBlock fills the box, the block must not be changed; just the group's enabled state
    // follows the index.
    if (m_updateLock || !m_block) {
        if (m_updateLock)
            qCDebug(lcFormSqlSettings) << Q_FUNC_INFO << "deny set";
        ui->groupBox->setEnabled(index != 0);
        return;
    }
    m_updateLock = true;
    auto *command = new CBasePropertyCommand(m_block);
    command->setProperty(PropertyDatabase, database);
    command->setText(QStringLiteral("Change database"));
    // Without a database the stored cell selection has no meaning, so it is cleared in the same
    // undo step.
    if (index == 0) {
        for (int property : {PropertyDbField, PropertyDbRowStart, PropertyDbRowCount, PropertyDbRowId})
            (new CBasePropertyCommand(m_block, command))->setProperty(property, 0);
        (new CBasePropertyCommand(m_block, command))->setProperty(PropertyDbFieldName, QString());
    }
    // Must come before the field boxes are refilled, since they read the columns of the block's
    // current database.
    execute(command);
    setupFieldNameComboBox(ui->whereFieldName);
    setupFieldNameComboBox(ui->orderFieldName);
    // Refilling leaves a field box on its blank item or with no item at all, so the operator,
    // value and order type of the old database are reset too.
    if (ui->whereFieldName->currentIndex() <= 0) {
        ui->whereOperator->setCurrentIndex(0);
        ui->whereValue->clear();
    }
    if (ui->orderFieldName->currentIndex() <= 0)
        ui->orderType->setCurrentIndex(0);
    // Released first, or updateQuery would return at once. It also returns when the database is
    // empty, which is why updateTableView is called separately.
    m_updateLock = false;
    updateQuery();
    updateTableView();
    ui->groupBox->setEnabled(index != 0);
}

void CFormSqlSettings::on_buttonCleanUserQuery_clicked()
{
    ui->whereFieldName->setCurrentIndex(0);
    ui->whereOperator->setCurrentIndex(0);
    ui->whereValue->clear();
    ui->orderFieldName->setCurrentIndex(0);
    ui->orderType->setCurrentIndex(0);
    ui->limitStart->setValue(0);
    ui->limitCount->setValue(0);
    // Comes last because the resets above may each rebuild the text through updateQuery. It also
    // replaces hand-typed text when no control had to change.
    ui->sqlQuery->setPlainText(CStoredQuery::defaultQuery());
}

void CFormSqlSettings::on_addRowButton_clicked()
{
    if (!m_block || !CTableDatabase::connection(m_block->database()).isValid())
        return;
    auto *command = new CSqlDataRowCommand(m_block);
    command->insertRow();
    execute(command);
    // Both models hold rows fetched earlier and would not show the new one until they are read
    // again.
    updateEditorView();
    updateTableView();
}

void CFormSqlSettings::on_deleteRowButton_clicked()
{
    if (!m_block || !m_dataModel)
        return;
    // The view has no selection model before it has been given a model.
    const QModelIndexList selected = ui->databaseEditor->selectionModel()
        ? ui->databaseEditor->selectionModel()->selectedIndexes()
        : QModelIndexList();
    // The row's id: from the grid, or the last one in id order.
    qint64 rowId = -1;
    if (!selected.isEmpty()) {
        // Just the row of the first selected cell is deleted, even if the selection spans several.
        rowId = m_dataModel->data(m_dataModel->index(selected.first().row(), 0)).toLongLong();
    } else {
        // With ids 1, 2 and 5 this yields 5. On an empty table MAX still returns one row, holding
        // NULL, so the null check is what keeps rowId at -1.
        QSqlQuery last(m_dataModel->database());
        if (last.exec(QStringLiteral("SELECT MAX(id) FROM data")) && last.next() && !last.value(0).isNull())
            rowId = last.value(0).toLongLong();
    }
    auto *command = new CSqlDataRowCommand(m_block);
    command->removeRowWithId(rowId);
    // No row there: nothing to delete, and no step that would bring back a
    // row that never was.
    if (command->isObsolete()) {
        // The command was not handed to execute, so it still has to be deleted here.
        delete command;
        return;
    }
    execute(command);
    updateEditorView();
    updateTableView();
}

void CFormSqlSettings::on_pushButtonInfo_clicked()
{
    CUrlSeam::open(CDocumentationSite::page(QLatin1String(helpPage)));
}
