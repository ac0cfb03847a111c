/*
 * Builds a table in memory and writes it to a new SQLite file. Preparing the table comes first:
 * with no headers the CREATE TABLE statement has no columns and fails. Each write uses a fresh
 * file and connection, and the file name is published only after the commit succeeds.
 */
#include "cdatabaseconverter.h"

#include "capppaths.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

CDatabaseConverter::CDatabaseConverter(QObject *parent)
    : QObject(parent)
{
}

void CDatabaseConverter::calendarDatabase()
{
    m_headers = QStringList{QStringLiteral("date"), QStringLiteral("event")};
    m_rows.clear();
    const QDate first = QDate::currentDate();
    // The last day is excluded: from 2023-03-01 the rows run to 2024-02-29, which makes 366.
    const QDate last = first.addYears(1);
    for (QDate day = first; day < last; day = day.addDays(1))
        m_rows.append(QStringList{day.toString(Qt::ISODate), QString()});
}

bool CDatabaseConverter::fillDatabase()
{
    QDir().mkpath(CAppPaths::tempPath());
    const QString name = QStringLiteral("table-%1.sqlite").arg(QUuid::createUuid().toString(QUuid::Id128));
    // The name is joined on as it stands, so the folder path has to end with a separator.
    const QString path = CAppPaths::tempPath() + name;
    bool ok = false;
    {
        // The unique path doubles as the connection name, so no other connection is replaced.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // Field names are our own headers, never outside text, but quote
            // them all the same; the values go in as bound parameters.
            QStringList columns;
            for (const QString &header : qAsConst(m_headers))
                columns.append(QLatin1Char('"') + QString(header).replace(QLatin1Char('"'), QLatin1String("\"\""))
                               + QStringLiteral("\" TEXT"));
            // From here ok carries the first failure along: each later step is skipped once it is
            // false.
            ok = query.exec(QStringLiteral("CREATE TABLE data (%1)").arg(columns.join(QStringLiteral(", "))))
                && query.exec(QStringLiteral("CREATE TABLE settings (field TEXT, title TEXT, visible INTEGER)"));
            // One transaction for all rows spares SQLite a commit to disk per row.
            ok = ok && db.transaction();
            QStringList marks;
            for (int i = 0; i < m_headers.size(); ++i)
                marks.append(QStringLiteral("?"));
            ok = ok && query.prepare(QStringLiteral("INSERT INTO data VALUES (%1)").arg(marks.join(QLatin1Char(','))));
            for (const QStringList &row : qAsConst(m_rows)) {
                // value(i) gives a null string past the end of a short row, so every mark gets a
                // value.
                for (int i = 0; ok && i < m_headers.size(); ++i)
                    query.bindValue(i, row.value(i));
                ok = ok && query.exec();
            }
            ok = ok && query.prepare(QStringLiteral("INSERT INTO settings VALUES (?, ?, 1)"));
            for (const QString &header : qAsConst(m_headers)) {
                query.bindValue(0, header);
                query.bindValue(1, header);
                ok = ok && query.exec();
            }
            ok = ok && db.commit();
            if (!ok)
                qWarning() << Q_FUNC_INFO << path << query.lastError().text();
            db.close();
        } else {
            qWarning() << Q_FUNC_INFO << path << db.lastError().text();
        }
    }
    // Only after the block above, when the database and query objects are gone, can the connection
    // be removed without still being in use.
    QSqlDatabase::removeDatabase(path);
    if (!ok) {
        QFile::remove(path);
        return false;
    }
    m_databaseFileName = name;
    return true;
}
