/*
 * Registers each connection under a name made from the file's path, so that later calls with the
 * same path get it back.
 */
#include "creadonlydatabase.h"

QSqlDatabase CReadOnlyDatabase::connection(const QString &path)
{
    const QString name = QStringLiteral("quillon-runtime-readonly:") + path;
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
    return db;
}
