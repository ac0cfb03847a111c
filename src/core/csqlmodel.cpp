/*
 * Runs read-only queries on a table database of the project and holds the rows in memory as a Qt
 * table model. CSqlModel shows the author's query and owns a second model with the "settings"
 * table of the same database. Setting a name or query only stores it; refresh() reads both models
 * again. Writers report through CSqlUpdateInformator, and each CSqlModel refreshes itself when the
 * report names its own file and the "data" table.
 */
#include "csqlmodel.h"

#include "capppaths.h"
#include "cruntimeurls.h"
#include "ctabledata.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// SQLite takes a negative limit as no limit, so this selects the whole table; maxRows still caps
// what read() keeps.
const char *const defaultQuery = "SELECT * FROM data LIMIT 0, -1";

} // namespace

CSqlUpdateInformator *CSqlUpdateInformator::instance()
{
    static CSqlUpdateInformator informator;
    return &informator;
}

void CSqlUpdateInformator::setTableChanged(const QString &path, const QString &table)
{
    emit tableChanged(path, table);
}

QString CSqlTableReader::path() const
{
    // Only a plain file name is accepted; a name with a slash gives an empty path, which read()
    // reports as a missing database.
    if (m_database.contains(QLatin1Char('/')) || m_database.contains(QLatin1Char('\\')))
        return QString();
    return CAppPaths::cacheFilePath(m_database);
}

// Replaces the whole content. A failure leaves the model without rows and the reason in m_error;
// an empty database name leaves it empty without an error. Each branch must reach endResetModel(),
// so do not return early.
void CSqlTableReader::read(const QString &statement)
{
    beginResetModel();
    m_rows.clear();
    m_columns.clear();
    m_error.clear();
    const QString file = path();
    if (m_database.isEmpty()) {
        // No table yet.
    } else if (file.isEmpty() || !QFileInfo(file).isFile()) {
        m_error = tr("No table database %1 in the project").arg(m_database);
    } else if (statement.isEmpty()) {
        m_error = tr("The query must be one statement");
    } else {
        QSqlDatabase db = CTableData::readOnlyConnection(file);
        QSqlQuery query(db);
        // Rows are copied out once in order, so the driver need not cache them for moving back.
        query.setForwardOnly(true);
        if (!db.isOpen() || !query.exec(statement)) {
            m_error = query.lastError().text();
        } else {
            const QSqlRecord record = query.record();
            // Column names come from the query itself, so a result without rows still has its
            // headers.
            for (int i = 0; i < record.count(); ++i)
                m_columns.append(record.fieldName(i));
            // The size is tested first, so no row beyond maxRows is fetched.
            while (m_rows.size() < maxRows && query.next()) {
                QVector<QVariant> row(record.count());
                for (int i = 0; i < record.count(); ++i)
                    row[i] = query.value(i);
                m_rows.append(row);
            }
        }
        // A read left open would keep writers out of the file.
        query.finish();
    }
    if (!m_error.isEmpty())
        qDebug() << Q_FUNC_INFO << m_database << m_error;
    endResetModel();
}

int CSqlTableReader::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int CSqlTableReader::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant CSqlTableReader::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // value() gives an invalid QVariant for a column out of range, where at() would assert.
    return m_rows.at(index.row()).value(index.column());
}

QVariant CSqlTableReader::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return m_columns.value(section);
    // Row headers count from 1.
    return section + 1;
}

void CSqlTableLayoutModel::setDatabase(const QString &name)
{
    m_database = name;
}

void CSqlTableLayoutModel::refresh()
{
    read(QStringLiteral("SELECT * FROM settings ORDER BY id"));
}

CSqlModel::CSqlModel(QObject *parent)
    : CSqlTableReader(parent)
    , m_query(QString::fromLatin1(defaultQuery))
    , m_settings(new CSqlTableLayoutModel(this))
{
    connect(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged, this,
            &CSqlModel::whenTableChanged);
}

void CSqlModel::setDatabase(const QString &name)
{
    if (name == m_database)
        return;
    m_database = name;
    // The settings model must follow the name, or refresh() would pair this database's rows with
    // another one's layout.
    m_settings->setDatabase(name);
    emit databaseChanged(name);
}

void CSqlModel::whenQueryChanged(const QString &query)
{
    // A blank query stands for the whole table.
    m_query = query.trimmed().isEmpty() ? QString::fromLatin1(defaultQuery) : query;
}

void CSqlModel::refresh()
{
    // Text with more than one statement arrives as an empty string, which read() turns into an
    // error instead of running part of it.
    read(CRuntimeUrls::singleStatement(m_query));
    m_settings->refresh();
}

void CSqlModel::whenTableChanged(const QString &path, const QString &table)
{
    // The path is compared as well, since the signal reaches the models of all databases.
    if (table == QLatin1String("data") && !m_database.isEmpty() && path == this->path())
        refresh();
}
