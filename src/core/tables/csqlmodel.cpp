/*
 * Holds the rows of SQLite tables in memory as Qt table models, read over the shared read-only
 * connections. read replaces the whole content inside a model reset; after a batched read,
 * fetchMore and fetchTo append further rows through readBatch. The settings model maps whatever
 * columns are stored to a fixed list and makes each value drawable, and the data model reloads it
 * before reading its own rows. Setting a database or a query stores it for the next refresh.
 * Changes announced through CSqlUpdateInformator make the models whose path and table match read
 * again.
 */
#include "csqlmodel.h"

#include "capppaths.h"
#include "creadonlydatabase.h"
#include "cruntimeurls.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// In SQLite this form of LIMIT is offset, then count, and a negative count means no limit: all
// rows from the first one.
const char *const defaultQuery = "SELECT * FROM data LIMIT 0, -1";

// How a settings column is drawn.
enum class Form { Id, Text, Number, Flag, Colour, Choice };

// One column of the settings table. Names are in lower case because columnsRead looks them up
// among lower-cased stored names.
struct SettingsColumn
{
    const char *name;
    Form form;
    // The value drawn when the column is missing, or holds a key outside
    // its vocabulary.
    const char *fallback;
    // The keys of a choice.
    QStringList keys;
};

// The place in this list is the column number drawnValue takes and the offset of the role from
// firstColumnRole (id 0, field 1, visible 2), so an entry put in the middle shifts the roles of
// those after it.
const QVector<SettingsColumn> &settingsColumns()
{
    static const QVector<SettingsColumn> columns{
        {"id", Form::Id, "0", {}},
        {"field", Form::Text, "", {}},
        {"visible", Form::Choice, "Always", {"Always", "Never", "Unselected", "Selected"}},
        {"type", Form::Choice, "Text", {"Text", "Image", "Video", "Audio", "Web", "Iframe"}},
        {"x", Form::Number, "0", {}},
        {"y", Form::Number, "0", {}},
        {"width", Form::Number, "100", {}},
        {"height", Form::Number, "100", {}},
        {"position", Form::Number, "0", {}},
        {"backgroundcolor", Form::Colour, "transparent", {}},
        {"fillmode", Form::Choice, "PreserveAspectFit",
         {"Stretch", "PreserveAspectFit", "PreserveAspectCrop", "Tile", "TileVertically", "TileHorizontally", "Pad"}},
        {"font", Form::Text, "", {}},
        {"fontsize", Form::Number, "14", {}},
        {"fontweight", Form::Choice, "Normal",
         {"Thin", "Light", "ExtraLight", "Normal", "Medium", "DemiBold", "Bold", "ExtraBold", "Black"}},
        {"fontcolor", Form::Colour, "black", {}},
        {"bordercolor", Form::Colour, "transparent", {}},
        {"bordersize", Form::Number, "0", {}},
        {"textwrap", Form::Choice, "WordWrap", {"NoWrap", "WordWrap", "WrapAnywhere"}},
        {"alignv", Form::Choice, "AlignVCenter", {"AlignTop", "AlignBottom", "AlignVCenter"}},
        {"alignh", Form::Choice, "AlignLeft", {"AlignLeft", "AlignRight", "AlignHCenter", "AlignJustify"}},
        {"capitalization", Form::Choice, "MixedCase",
         {"MixedCase", "AllUppercase", "AllLowercase", "SmallCaps", "Capitalize"}},
        {"letterspacing", Form::Number, "0", {}},
        {"underline", Form::Flag, "0", {}},
        {"italic", Form::Flag, "0", {}},
        {"rotationx", Form::Number, "0", {}},
        {"rotationy", Form::Number, "0", {}},
        {"rotationz", Form::Number, "0", {}},
        {"rotationpoint", Form::Choice, "Center", {"Center", "Left", "Top", "Right", "Bottom"}},
        {"radius", Form::Number, "0", {}},
        {"padding", Form::Number, "1", {}},
    };
    return columns;
}

} // namespace

CSqlUpdateInformator *CSqlUpdateInformator::instance()
{
    static CSqlUpdateInformator informator;
    return &informator;
}

// Receivers compare path as plain text with their own path(), so it has to be spelled as
// CAppPaths::cacheFilePath spells it.
void CSqlUpdateInformator::setTableChanged(const QString &path, const QString &table)
{
    emit tableChanged(path, table);
}

// A name with a slash or backslash gives an empty path, which read reports as not being a file of
// the project.
QString CSqlTableReader::path() const
{
    if (m_database.contains(QLatin1Char('/')) || m_database.contains(QLatin1Char('\\')))
        return QString();
    return CAppPaths::cacheFilePath(m_database);
}

// Replaces columns and rows with the result of statement. A batch above zero reads just the first
// batch and leaves the rest to fetchMore; otherwise up to maxRows rows are read at once. On
// failure the model ends empty with m_error set, and without a database it ends empty with no
// error.
void CSqlTableReader::read(const QString &statement, int batch)
{
    beginResetModel();
    m_rows.clear();
    m_columns.clear();
    m_error.clear();
    m_batchStatement.clear();
    m_batch = batch;
    // Stays true on the error paths and after a whole read, so that canFetchMore asks for nothing;
    // a successful readBatch alone can clear it.
    m_atEnd = true;
    const QString file = path();
    if (m_database.isEmpty()) {
        // No table yet.
    } else if (file.isEmpty()) {
        m_error = tr("Not a file of the project: %1").arg(m_database);
    } else if (!QFileInfo(file).isFile()) {
        m_error = tr("File missing: %1").arg(m_database);
    } else if (statement.isEmpty()) {
        m_error = tr("The query must be one statement");
    } else {
        QSqlDatabase db = CReadOnlyDatabase::connection(file);
        // The statement as a sub-query, on lines of its own so that a
        // closing comment ends nothing of the frame.
        m_batchStatement = QStringLiteral("SELECT * FROM (\n%1\n) LIMIT ? OFFSET ?").arg(statement);
        // A separate list, because readBatch takes its offset from m_rows.size(), which has to be
        // 0 for the first batch.
        QVector<QVector<QVariant>> first;
        if (batch > 0 && db.isOpen() && readBatch(first, batch)) {
            m_rows = first;
        } else {
            // A statement that cannot stand as a sub-query is read at once.
            m_batchStatement.clear();
            m_atEnd = true;
            m_rows.clear();
            // Drops the error of the failed batch: the plain read below decides whether the
            // statement really fails.
            m_error.clear();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!db.isOpen() || !query.exec(statement)) {
                m_error = tr("Cannot read %1: %2").arg(m_database, query.lastError().text());
            } else {
                const QSqlRecord record = query.record();
                for (int i = 0; i < record.count(); ++i)
                    m_columns.append(record.fieldName(i));
                // The size is tested first, so no row past maxRows is stepped to; a longer result
                // is cut there without an error.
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
    }
    if (!m_error.isEmpty())
        qDebug() << Q_FUNC_INFO << m_database << m_error;
    // Has to run before the reset ends, since the settings model's data depends on the column map
    // rebuilt here and views ask for data as soon as the reset is over.
    columnsRead();
    endResetModel();
    emit rowsRead();
    emit countChanged();
}

// Reads up to count rows following those in m_rows and leaves it to the caller to add them, within
// a reset or an insertion. Each batch runs the statement again with a larger offset, so the
// batches join up when the statement keeps its order between runs.
bool CSqlTableReader::readBatch(QVector<QVector<QVariant>> &rows, int count)
{
    QSqlQuery query(CReadOnlyDatabase::connection(path()));
    query.setForwardOnly(true);
    query.prepare(m_batchStatement);
    // Bound by position: the count goes to LIMIT, the number of rows held to OFFSET.
    query.addBindValue(count);
    query.addBindValue(m_rows.size());
    // Set before the query runs, so that a failed batch ends the fetching instead of being tried
    // again at each scroll.
    m_atEnd = true;
    if (!query.exec()) {
        m_error = tr("Cannot read %1: %2").arg(m_database, query.lastError().text());
        return false;
    }
    const QSqlRecord record = query.record();
    if (m_columns.isEmpty()) {
        for (int i = 0; i < record.count(); ++i)
            m_columns.append(record.fieldName(i));
    }
    rows.reserve(count);
    while (query.next()) {
        QVector<QVariant> row(record.count());
        for (int i = 0; i < record.count(); ++i)
            row[i] = query.value(i);
        rows.append(row);
    }
    query.finish();
    // A short batch is the last. With batches of 100, 250 rows end at the third, which brings 50;
    // 200 rows take a third, empty batch to find the end.
    m_atEnd = rows.size() < count;
    return true;
}

bool CSqlTableReader::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void CSqlTableReader::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        fetch(m_batch);
}

void CSqlTableReader::fetch(int count)
{
    QVector<QVector<QVariant>> rows;
    if (!readBatch(rows, count))
        qDebug() << Q_FUNC_INFO << m_database << m_error;
    // beginInsertRows needs at least one row; an empty batch has already set m_atEnd.
    if (rows.isEmpty())
        return;
    // The last row is inclusive: 50 rows added to 100 are announced as 100 to 149.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
    emit countChanged();
}

// Makes sure row is held, if the result has it, rounding the read up to whole batches. With
// batches of 100, 200 rows held and row 430 wanted, 230 / 100 * 100 + 100 reads 300 rows, 200 to
// 499. An unbatched read leaves m_atEnd true and so never gets to the division by m_batch.
bool CSqlTableReader::fetchTo(int row)
{
    // The batches up to the row in one statement.
    if (row >= m_rows.size() && canFetchMore(QModelIndex()))
        fetch((row - m_rows.size()) / m_batch * m_batch + m_batch);
    return row >= 0 && row < m_rows.size();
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
    // value instead of at: a column outside the row gives an invalid QVariant.
    return m_rows.at(index.row()).value(index.column());
}

QVariant CSqlTableReader::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return m_columns.value(section);
    return section + 1;
}

CSqlTableLayoutModel::CSqlTableLayoutModel(QObject *parent)
    : CSqlTableReader(parent)
{
    connect(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged, this,
            &CSqlTableLayoutModel::whenTableChanged);
}

const QStringList &CSqlTableLayoutModel::columnNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const SettingsColumn &column : settingsColumns())
            list.append(QString::fromLatin1(column.name));
        return list;
    }();
    return names;
}

// Converts a stored setting by the form of its column. The fallback replaces a missing column, an
// empty colour or an unknown key, but not a bad number: a missing width is 100, while a width of
// "abc" is 0.
QVariant CSqlTableLayoutModel::drawnValue(int column, const QVariant &stored)
{
    if (column < 0 || column >= settingsColumns().size())
        return QVariant();
    const SettingsColumn &form = settingsColumns().at(column);
    const QString raw = stored.isValid() ? stored.toString() : QString::fromLatin1(form.fallback);
    const QString text = raw.trimmed();
    switch (form.form) {
    case Form::Id:
        return text.toLongLong();
    case Form::Text:
        // Returned with its spaces; the other forms work on the trimmed text.
        return raw;
    case Form::Number: {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0.0;
    }
    case Form::Flag:
        return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    case Form::Colour:
        return text.isEmpty() ? QString::fromLatin1(form.fallback) : text;
    case Form::Choice:
        // Keys are compared case-sensitively: "selected" is not "Selected", so visible falls back
        // to "Always".
        return form.keys.contains(text) ? text : QString::fromLatin1(form.fallback);
    }
    return QVariant();
}

void CSqlTableLayoutModel::setDatabase(const QString &name)
{
    m_database = name;
}

// Roles from firstColumnRole on pick the settings column themselves, whatever column the index
// has. Before the first read m_columnOf is empty, and every role goes to the base class.
QVariant CSqlTableLayoutModel::data(const QModelIndex &index, int role) const
{
    const int column = role - firstColumnRole;
    if (column < 0 || column >= m_columnOf.size())
        return CSqlTableReader::data(index, role);
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int stored = m_columnOf.at(column);
    return drawnValue(column, stored < 0 ? QVariant() : cell(index.row(), stored));
}

QHash<int, QByteArray> CSqlTableLayoutModel::roleNames() const
{
    QHash<int, QByteArray> names = CSqlTableReader::roleNames();
    for (int i = 0; i < columnNames().size(); ++i)
        names.insert(firstColumnRole + i, columnNames().at(i).toLatin1());
    return names;
}

// The drawn values of a row by column name, fallbacks included; an empty map for a row outside the
// model.
QVariantMap CSqlTableLayoutModel::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= rowCount())
        return values;
    for (int i = 0; i < columnNames().size(); ++i)
        values.insert(columnNames().at(i), data(index(row, 0), firstColumnRole + i));
    return values;
}

void CSqlTableLayoutModel::reload()
{
    read(QStringLiteral("SELECT * FROM settings ORDER BY id"));
    // A table without ids keeps its stored order.
    if (!errorString().isEmpty())
        read(QStringLiteral("SELECT * FROM settings"));
}

// Finds where each known column is stored, ignoring case, with -1 for a missing one. Stored
// columns ID, Field, Width give id 0, field 1, visible -1 and width 2; unknown stored columns are
// passed over.
void CSqlTableLayoutModel::columnsRead()
{
    QStringList stored;
    for (const QString &name : columns())
        stored.append(name.toLower());
    m_columnOf.clear();
    for (const QString &name : columnNames())
        m_columnOf.append(stored.indexOf(name));
}

// Announces the change instead of reading directly, so that every settings model on the same file
// reloads, this one included through whenTableChanged. Without a usable path no model would match,
// and it reloads itself.
void CSqlTableLayoutModel::refresh()
{
    const QString file = path();
    if (m_database.isEmpty() || file.isEmpty())
        reload();
    else
        CSqlUpdateInformator::instance()->setTableChanged(file, QStringLiteral("settings"));
}

void CSqlTableLayoutModel::whenTableChanged(const QString &path, const QString &table)
{
    if (table == QLatin1String("settings") && !m_database.isEmpty() && path == this->path())
        reload();
}

// The settings model is a child and is deleted with this one. It listens for changes of "settings"
// by itself, while this model answers to "data".
CSqlModel::CSqlModel(QObject *parent)
    : CSqlTableReader(parent)
    , m_query(QString::fromLatin1(defaultQuery))
    , m_settings(new CSqlTableLayoutModel(this))
{
    connect(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged, this,
            &CSqlModel::whenTableChanged);
}

// Passes the name on to the settings model, so that both read the same file. The rows already held
// stay until refresh.
void CSqlModel::setDatabase(const QString &name)
{
    if (name == m_database)
        return;
    m_database = name;
    m_settings->setDatabase(name);
    emit databaseChanged(name);
}

// ValuesRole gives the whole row as a list in column order and RowRole its number, whichever
// column the index names.
QVariant CSqlModel::data(const QModelIndex &index, int role) const
{
    if (role != ValuesRole && role != RowRole)
        return CSqlTableReader::data(index, role);
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == RowRole)
        return index.row();
    QVariantList values;
    values.reserve(columnCount());
    for (int i = 0; i < columnCount(); ++i)
        values.append(cell(index.row(), i));
    return values;
}

QHash<int, QByteArray> CSqlModel::roleNames() const
{
    QHash<int, QByteArray> names = CSqlTableReader::roleNames();
    names.insert(ValuesRole, "values");
    names.insert(RowRole, "row");
    return names;
}

// Accepts a bare file name only: "photo.png" gives a cache URL, while "../photo.png" or
// "a:photo.png" gives an empty one. Refusing the colon keeps out URL schemes and drive letters.
QUrl CSqlModel::pictureUrl(const QString &name)
{
    const QString plain = name.trimmed();
    if (plain.isEmpty() || plain.contains(QLatin1Char('/')) || plain.contains(QLatin1Char('\\'))
        || plain.contains(QLatin1Char(':')) || plain == QLatin1String(".") || plain == QLatin1String(".."))
        return QUrl();
    return CRuntimeUrls::cacheFileUrl(plain);
}

// A blank query brings back the default; the new one is first run by the next refresh.
void CSqlModel::whenQueryChanged(const QString &query)
{
    m_query = query.trimmed().isEmpty() ? QString::fromLatin1(defaultQuery) : query;
}

void CSqlModel::refresh()
{
    // The settings first: the records the views then make for the rows are
    // drawn by them at once, rather than made with every field one under
    // another and made again when the settings come.
    m_settings->reload();
    // An empty text from singleStatement makes read report that the query must be one statement.
    read(CRuntimeUrls::singleStatement(m_query), batchRows);
}

void CSqlModel::whenTableChanged(const QString &path, const QString &table)
{
    if (table == QLatin1String("data") && !m_database.isEmpty() && path == this->path())
        refresh();
}
