/*
 * Reads the rows of one query from a table database into memory and serves them as a list model
 * and through lookup functions. A new database name, a new query, a changed file or a changed
 * replacement all end in scheduleRead(), which queues a single read(). read() resets the model,
 * fills it and leaves through finish(), which publishes status, error and rows together.
 * Replacements are shared by all instances, which hear of changes through one common signal
 * object.
 */
#include "ctabledata.h"

#include "capppaths.h"
#include "tables/creadonlydatabase.h"
#include "cruntimeurls.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace {

// Offset 0 with a negative count, which SQLite takes as no limit; read() still stops at maxRows.
const char *const defaultQuery = "SELECT * FROM data LIMIT 0, -1";

// The replaced names and the views told of a change, on the GUI thread.
class Replacements : public QObject
{
    Q_OBJECT

public:
    QHash<QString, QString> paths;

signals:
    void changed(const QString &name);
};

Replacements &replacements()
{
    static Replacements instance;
    return instance;
}

} // namespace

void CTableData::setReplacement(const QString &name, const QString &path)
{
    // An unknown name looks up as an empty string, so clearing a replacement that does not exist
    // returns here without waking a view.
    if (name.isEmpty() || replacements().paths.value(name) == path)
        return;
    if (path.isEmpty())
        replacements().paths.remove(name);
    else
        replacements().paths.insert(name, path);
    emit replacements().changed(name);
}

void CTableData::clearReplacements()
{
    // The names are copied first because the signals go out after the table is emptied, when
    // pathOf() already gives the original paths.
    const QStringList names = replacements().paths.keys();
    replacements().paths.clear();
    for (const QString &name : names)
        emit replacements().changed(name);
}

QString CTableData::pathOf(const QString &name)
{
    const QString replaced = replacements().paths.value(name);
    return replaced.isEmpty() ? CAppPaths::cacheFilePath(name) : replaced;
}

CTableData::CTableData(QObject *parent)
    : QAbstractListModel(parent)
    , m_query(QString::fromLatin1(defaultQuery))
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CTableData::scheduleRead);
    connect(&replacements(), &Replacements::changed, this, [this](const QString &name) {
        if (name == m_database)
            scheduleRead();
    });
}

CTableData::~CTableData() = default;

void CTableData::setDatabase(const QString &name)
{
    if (name == m_database)
        return;
    m_database = name;
    emit databaseChanged();
    scheduleRead();
}

void CTableData::setQuery(const QString &query)
{
    // A blank query becomes the default before the comparison, so clearing an already default
    // query causes no new read.
    const QString text = query.trimmed().isEmpty() ? QString::fromLatin1(defaultQuery) : query;
    if (text == m_query)
        return;
    m_query = text;
    emit queryChanged();
    scheduleRead();
}

void CTableData::scheduleRead()
{
    // Both properties are usually set one after the other: read once.
    if (m_readQueued)
        return;
    m_readQueued = true;
    // The read runs once control is back in the event loop; until then the model keeps its old
    // rows, status and error, even though databaseChanged or queryChanged has already been
    // emitted.
    QTimer::singleShot(0, this, &CTableData::read);
}

void CTableData::finish(Status status, const QString &error)
{
    m_status = status;
    m_error = error;
    if (!error.isEmpty())
        qWarning() << Q_FUNC_INFO << m_database << error;
    // Closes the reset that read() began, so every way out of read() must pass through here
    // exactly once. Status and error are set before it, so views that react to the reset find them
    // up to date.
    endResetModel();
    emit rowsRead();
}

void CTableData::read()
{
    // Cleared first, so that a change arriving from here on can queue another read.
    m_readQueued = false;
    beginResetModel();
    m_rows.clear();
    m_fields.clear();
    m_settings.clear();
    // The path is dropped and added again on each read, which also renews the watch on a file that
    // was replaced: QFileSystemWatcher stops watching a file once it is renamed or removed.
    if (!m_path.isEmpty())
        m_watcher.removePath(m_path);
    m_path.clear();
    if (m_database.isEmpty()) {
        finish(NoDatabase, QString());
        return;
    }
    const QString path = pathOf(m_database);
    if (path.isEmpty()) {
        finish(Refused, tr("Not a file of the project: %1").arg(m_database));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        finish(Missing, tr("File missing: %1").arg(m_database));
        return;
    }
    const QString statement = CRuntimeUrls::singleStatement(m_query);
    if (statement.isEmpty()) {
        finish(Refused, tr("The query must be one statement"));
        return;
    }
    m_path = path;
    m_watcher.addPath(path);
    QSqlDatabase db = CReadOnlyDatabase::connection(path);
    if (!db.isOpen() && !db.open()) {
        finish(Failed, tr("Cannot open %1: %2").arg(m_database, db.lastError().text()));
        return;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        finish(Failed, tr("Cannot read %1: %2").arg(m_database, query.lastError().text()));
        return;
    }
    // The field names come from the result's record, not from a row, so a query that selects no
    // rows still fills them.
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        m_fields << record.fieldName(i);
    // The size is tested before next(), so no row beyond the limit is fetched.
    while (m_rows.size() < maxRows && query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        m_rows << row;
    }
    query.finish();

    QSqlQuery settings(db);
    settings.setForwardOnly(true);
    // A failure here is not an error: without a settings table m_settings stays empty and the
    // status is still Ready.
    if (settings.exec(QStringLiteral("SELECT * FROM settings"))) {
        const QSqlRecord columns = settings.record();
        while (settings.next()) {
            QVariantMap entry;
            // Keys are lower-cased so that lookups do not depend on how the table spells its
            // columns: "Width" is found as "width".
            for (int i = 0; i < columns.count(); ++i)
                entry.insert(columns.fieldName(i).toLower(), settings.value(i));
            m_settings << entry;
        }
    }
    finish(Ready, QString());
}

QString CTableData::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    return m_rows.at(row).value(column).toString();
}

QStringList CTableData::boundCells(int field, const QString &fieldName, int rowStart, int rowCount, int rowId) const
{
    QStringList result;
    // A name that is not among the fields falls back to the column number, just as an empty name
    // does.
    const int byName = fieldName.isEmpty() ? -1 : m_fields.indexOf(fieldName);
    const int col = byName >= 0 ? byName : field;
    if (col < 0 || col >= m_fields.size())
        return result;
    // When no row holds the id, the search falls through to the range below instead of returning
    // nothing.
    if (rowId >= 0) {
        for (const QVariantList &row : m_rows) {
            if (row.value(0).toInt() == rowId) {
                result << row.value(col).toString();
                return result;
            }
        }
    }
    const int first = qMax(0, rowStart);
    // A count of 0 is raised to 1, and the end is cut to the rows there are: with 10 rows, start 8
    // and count 5 give rows 8 and 9. A start past the end gives an empty list.
    const int last = rowCount < 0 ? m_rows.size() : qMin(m_rows.size(), first + qMax(1, rowCount));
    for (int i = first; i < last; ++i)
        result << m_rows.at(i).value(col).toString();
    return result;
}

QVariantMap CTableData::events() const
{
    QVariantMap result;
    const int date = m_fields.indexOf(QStringLiteral("date"));
    const int event = m_fields.indexOf(QStringLiteral("event"));
    if (date < 0 || event < 0)
        return result;
    for (const QVariantList &row : m_rows) {
        const QString text = row.value(event).toString().trimmed();
        // The map has one text per date, so of several rows with the same date the last one stays.
        if (!text.isEmpty())
            result.insert(row.value(date).toString(), text);
    }
    return result;
}

int CTableData::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CTableData::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const QVariantList &row = m_rows.at(index.row());
    switch (role) {
    case RecordRole: {
        QVariantMap record;
        // Fields with the same name share one key here and the last column wins; ValuesRole keeps
        // them all, in column order.
        for (int i = 0; i < m_fields.size(); ++i)
            record.insert(m_fields.at(i), row.value(i));
        return record;
    }
    case ValuesRole:
        return row;
    case RowRole:
        return index.row();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CTableData::roleNames() const
{
    return {{RecordRole, "record"}, {ValuesRole, "values"}, {RowRole, "row"}};
}

#include "ctabledata.moc"
