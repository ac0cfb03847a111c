/*
 * Writes edits of a table database and takes them back. Undo and redo both end in an
 * updateDatabase method, which gets the previous or the new values or, for a whole row, a flag
 * that picks INSERT or DELETE. The connection is looked up by the kept database name on every run,
 * and without a valid one nothing is written. Work on settings ends in a layout refresh for the
 * block, a successful change to data in a notice to CSqlUpdateInformator. A command has to be
 * filled by its set, insert or remove method before it runs.
 */
#include "csqlcommands.h"

#include "model/cblock.h"
#include "tables/csqlmodel.h"
#include "ctabledatabase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The id is the text of column 0 in the index's row, whichever column the index points at. An
// index without a model has nothing to read, so its position plus one stands in: row 0 gives "1".
QString rowIdOf(const QModelIndex &index)
{
    if (!index.model())
        return QString::number(index.row() + 1);
    return index.model()->data(index.model()->index(index.row(), 0, index.parent()), Qt::DisplayRole).toString();
}

// Writes value into column of the row whose key column holds key.
bool updateCell(QSqlDatabase &db, const QString &table, int column, const QString &key, const QVariant &value)
{
    // The column number is a position in the table's current column list. With columns id, a, b,
    // column 2 and key 7 set b in the row whose id is 7. Column 0 is refused because it is the key
    // that finds the row.
    const QStringList columns = CTableDatabase::columns(db, table);
    if (column <= 0 || column >= columns.size() || key.isEmpty())
        return false;
    QSqlQuery query(db);
    // The table name goes in unquoted, so callers pass only the literals settings and data.
    query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                      .arg(table, CTableDatabase::identifier(columns.at(column)),
                           CTableDatabase::identifier(columns.first())));
    query.addBindValue(value.isValid() ? value.toString() : QString(QLatin1String("")));
    query.addBindValue(key);
    if (!query.exec()) {
        qWarning() << Q_FUNC_INFO << table << query.lastError().text();
        return false;
    }
    // True means that the statement ran; an UPDATE that matches no row also ends here.
    return true;
}

} // namespace

CSqlSettingsCommand::CSqlSettingsCommand(CBlock *block, CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_blockId(block ? block->id() : 0)
    , m_database(block ? block->database() : QString())
{
}

CSqlSettingsCommand::~CSqlSettingsCommand() = default;

// Call this while the model still holds the old value, because undo writes back what is read here.
// The row id is taken now as well: a model index does not survive a reload of its model, but the
// id still finds the row.
void CSqlSettingsCommand::setValue(const QModelIndex &index, const QVariant &value)
{
    m_index = index;
    m_row = index.row();
    m_column = index.column();
    m_newValue = value;
    m_previousValue = index.model() ? index.model()->data(index, Qt::DisplayRole) : QVariant();
    m_rowId = rowIdOf(index);
}

void CSqlSettingsCommand::undoImplementation()
{
    updateDatabase(m_index, m_previousValue);
}

void CSqlSettingsCommand::redoImplementation()
{
    updateDatabase(m_index, m_newValue);
}

// The index stays unused; m_column and m_rowId name the cell.
void CSqlSettingsCommand::updateDatabase(const QModelIndex &, const QVariant &value)
{
    QSqlDatabase db = CTableDatabase::connection(m_database);
    if (!db.isValid())
        return;
    updateCell(db, QStringLiteral("settings"), m_column, m_rowId, value);
    CTableDatabase::refreshLayout(m_blockId);
}

CSqlDataCommand::CSqlDataCommand(CBlock *block, CUndoCommand *parent)
    : CSqlSettingsCommand(block, parent)
{
}

CSqlDataCommand::~CSqlDataCommand() = default;

void CSqlDataCommand::updateDatabase(const QModelIndex &, const QVariant &value)
{
    QSqlDatabase db = CTableDatabase::connection(m_database);
    if (!db.isValid())
        return;
    // The row id itself (column 0) is never rewritten.
    if (updateCell(db, QStringLiteral("data"), m_column, m_rowId, value))
        CSqlUpdateInformator::instance()->setTableChanged(db.databaseName(), QStringLiteral("data"));
}

CSqlDataRowCommand::CSqlDataRowCommand(CBlock *block, CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_blockId(block ? block->id() : 0)
    , m_database(block ? block->database() : QString())
{
}

CSqlDataRowCommand::~CSqlDataRowCommand() = default;

void CSqlDataRowCommand::insertRow()
{
    setText(QStringLiteral("Insert row"));
    m_insert = true;
}

void CSqlDataRowCommand::removeRow(int row)
{
    setText(QStringLiteral("Delete row"));
    m_insert = false;
    m_position = row;
    m_rowId = -1;
    QSqlDatabase db = CTableDatabase::connection(m_database);
    // The position is turned into an id once, here, so later inserts and deletes cannot shift the
    // target. With ids 2, 5 and 9, row 1 skips one id and finds 5.
    if (db.isValid() && row >= 0) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT id FROM data ORDER BY id LIMIT 1 OFFSET ?"));
        query.addBindValue(row);
        if (query.exec() && query.next())
            m_rowId = query.value(0).toLongLong();
    }
    // The mark matters for undo: with a negative id, updateDatabase(true) would take the insert
    // branch and append a new row.
    if (m_rowId < 0)
        setObsolete(true);
}

void CSqlDataRowCommand::removeRowWithId(qint64 rowId)
{
    setText(QStringLiteral("Delete row"));
    m_insert = false;
    m_rowId = -1;
    QSqlDatabase db = CTableDatabase::connection(m_database);
    if (db.isValid()) {
        QSqlQuery query(db);
        // The id is kept only if the row exists now; otherwise the command ends up obsolete, as in
        // removeRow.
        query.prepare(QStringLiteral("SELECT id FROM data WHERE id = ?"));
        query.addBindValue(rowId);
        if (query.exec() && query.next())
            m_rowId = rowId;
    }
    if (m_rowId < 0)
        setObsolete(true);
}

void CSqlDataRowCommand::redoImplementation()
{
    updateDatabase(m_insert);
}

void CSqlDataRowCommand::undoImplementation()
{
    updateDatabase(!m_insert);
}

void CSqlDataRowCommand::updateDatabase(bool insert)
{
    QSqlDatabase db = CTableDatabase::connection(m_database);
    if (!db.isValid())
        return;
    const QStringList columns = CTableDatabase::columns(db, QStringLiteral("data"));
    if (columns.isEmpty())
        return;
    QSqlQuery query(db);
    if (insert) {
        // A new row has no kept values; a row that was removed comes back
        // with all of them, its id first.
        QStringList names;
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) {
            names.append(CTableDatabase::identifier(columns.at(i)));
            marks.append(QStringLiteral("?"));
        }
        query.prepare(QStringLiteral("INSERT INTO data (%1) VALUES (%2)")
                          .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        // On the first run of an insert m_rowId is -1 and m_values is empty, so each column is
        // bound as NULL and the id is left to the database. After a delete both are filled, and
        // value i goes back to column i, the old id included.
        for (int i = 0; i < columns.size(); ++i)
            query.addBindValue(i == 0 && m_rowId < 0 ? QVariant() : m_values.value(i));
        if (!query.exec()) {
            qWarning() << Q_FUNC_INFO << query.lastError().text();
            return;
        }
        // Undo needs this id to find the row, and a later redo inserts the row under the same id
        // again.
        m_rowId = query.lastInsertId().toLongLong();
        m_values.clear();
    } else {
        if (m_rowId < 0)
            return;
        // The row is read afresh on each delete, so values that other commands wrote since the
        // insert come back too.
        query.prepare(QStringLiteral("SELECT * FROM data WHERE %1 = ?").arg(CTableDatabase::identifier(columns.first())));
        query.addBindValue(m_rowId);
        if (!query.exec() || !query.next())
            return;
        m_values.clear();
        for (int i = 0; i < query.record().count(); ++i)
            m_values.append(query.value(i));
        // The values are copied by now, so the open SELECT is ended before the DELETE runs on the
        // same connection.
        query.finish();
        QSqlQuery removal(db);
        removal.prepare(QStringLiteral("DELETE FROM data WHERE %1 = ?").arg(CTableDatabase::identifier(columns.first())));
        removal.addBindValue(m_rowId);
        if (!removal.exec()) {
            qWarning() << Q_FUNC_INFO << removal.lastError().text();
            return;
        }
    }
    // Reached only after a successful insert or delete; the failure paths return earlier and
    // report no change.
    CSqlUpdateInformator::instance()->setTableChanged(db.databaseName(), QStringLiteral("data"));
}

CSqlSettingsTransactionCommand::CSqlSettingsTransactionCommand(CBlock *block, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_blockId(block ? block->id() : 0)
    , m_database(block ? block->database() : QString())
{
}

CSqlSettingsTransactionCommand::~CSqlSettingsTransactionCommand() = default;

// Turns the indexes into plain row id and column pairs that stay usable after the model reloads.
// Both lists get the same cells in the same order, for example row "4", column 6 with 120 in the
// new list and 80 in the previous one.
void CSqlSettingsTransactionCommand::setValues(const QMap<QModelIndex, QVariant> &values)
{
    m_newValues.clear();
    m_previousValues.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QModelIndex &index = it.key();
        const QString rowId = rowIdOf(index);
        m_newValues.append({rowId, index.column(), it.value()});
        m_previousValues.append({rowId, index.column(),
                                 index.model() ? index.model()->data(index, Qt::DisplayRole) : QVariant()});
    }
}

void CSqlSettingsTransactionCommand::undo()
{
    updateDatabase(m_previousValues);
}

void CSqlSettingsTransactionCommand::redo()
{
    updateDatabase(m_newValues);
}

void CSqlSettingsTransactionCommand::updateDatabase(const QVector<Cell> &values)
{
    QSqlDatabase db = CTableDatabase::connection(m_database);
    if (!db.isValid())
        return;
    db.transaction();
    // A cell that cannot be written is passed over and the rest still go in. The layout is
    // refreshed once after the commit, not once per cell.
    for (const Cell &cell : values)
        updateCell(db, QStringLiteral("settings"), cell.column, cell.rowId, cell.value);
    db.commit();
    CTableDatabase::refreshLayout(m_blockId);
}
