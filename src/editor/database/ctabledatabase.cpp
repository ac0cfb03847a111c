/*
 * Resolves a database name to a file and hands out the one shared SQLite connection for it, along
 * with helpers that build quoted statements. connection() relies on path() to refuse a name before
 * SQLite sees it, and selectStatement() relies on columns() and identifier() to name the sort
 * column.
 */
#include "ctabledatabase.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "io/cproject.h"
#include "tables/csqlmodel.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

namespace CTableDatabase {

// The isFile() test matters because SQLite would create a missing file on opening it.
QString path(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    const QString file = CAppPaths::cacheFilePath(name);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return QString();
    return file;
}

QSqlDatabase connection(const QString &name)
{
    const QString file = path(name);
    if (file.isEmpty()) {
        if (!name.isEmpty())
            qWarning() << Q_FUNC_INFO << "no table database" << name;
        return QSqlDatabase();
    }
    QSqlDatabase db;
    // Calling addDatabase() again with a name in use would replace that connection under the tools
    // still using it.
    if (QSqlDatabase::contains(file)) {
        db = QSqlDatabase::database(file);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), file);
        db.setDatabaseName(file);
    }
    if (!db.isOpen() && !db.open()) {
        qWarning() << Q_FUNC_INFO << name << db.lastError().text();
        return QSqlDatabase();
    }
    return db;
}

// Empty when the connection has no such table.
QStringList columns(const QSqlDatabase &db, const QString &table)
{
    QStringList names;
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

QString identifier(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The filter goes in as it stands, so the caller must have quoted its names and values. A
// sortColumn outside the table's columns, such as -1, gives no ORDER BY.
QString selectStatement(const QSqlDatabase &db, const QString &table, const QString &filter, int sortColumn,
                        Qt::SortOrder order)
{
    QString statement = QStringLiteral("SELECT * FROM ") + identifier(table);
    if (!filter.isEmpty())
        statement += QStringLiteral(" WHERE ") + filter;
    const QStringList names = columns(db, table);
    if (sortColumn >= 0 && sortColumn < names.size())
        statement += QStringLiteral(" ORDER BY ") + identifier(names.at(sortColumn))
                     + (order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    return statement;
}

void refreshLayout(unsigned int blockId)
{
    // qobject_cast gives null for a missing object as well as for one of another type.
    if (auto *block = qobject_cast<CBlock *>(CProject::instance()->baseById(blockId)))
        block->sqlModel()->getSettings()->refresh();
}

} // namespace CTableDatabase
