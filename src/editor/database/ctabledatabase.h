#pragma once

#include <QSqlDatabase>
#include <QString>

class CBlock;

// How the editor reaches a table database: one "QSQLITE" connection per
// file, named by the file's full path and shared by every tool. Only a
// plain file name of an existing file of the working folder is accepted;
// a missing file is never created.
namespace CTableDatabase {

// The full path of a database name; empty when the name is not a plain
// name of an existing file of the working folder.
QString path(const QString &name);
// The open connection of a database name; invalid when path() refuses it
// or the file cannot be opened.
QSqlDatabase connection(const QString &name);
// The column names of a table of the connection, in order.
QStringList columns(const QSqlDatabase &db, const QString &table);
// A name as an SQL identifier: always in double quotes, a double quote
// inside doubled. The driver's own quoting passes a name through as it is
// when it looks quoted already, which a foreign file's column names may.
QString identifier(const QString &name);
// A statement that selects every column of table, in table order, with
// filter (an SQL condition, empty for none) and, when sortColumn is a
// column position, ordered by it.
QString selectStatement(const QSqlDatabase &db, const QString &table, const QString &filter, int sortColumn,
                        Qt::SortOrder order);
// Tells the block's drawn table that "settings" changed (the block found by
// its id, when it still exists).
void refreshLayout(unsigned int blockId);

} // namespace CTableDatabase
