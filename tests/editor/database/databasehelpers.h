#pragma once

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "tables/cdatabaseconverter.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Shared pieces of the database tests: a working folder with a table
// widget on a page, and table databases made by the converter.
namespace databasetest {

struct Project
{
    QTemporaryDir folder;
    CPage *page = nullptr;
    CBlock *table = nullptr;

    Project()
    {
        CAppPaths::setCachePathOverride(folder.path() + QLatin1Char('/'));
        CProject::instance()->reset();
        page = new CPage(CProject::instance()->magazine());
        page->setTitle(QStringLiteral("Page"));
        table = new CBlock(page, CBlock::Table);
        table->setTitle(QStringLiteral("Table"));
    }
    ~Project()
    {
        CProject::instance()->reset();
        CAppPaths::setCachePathOverride(QString());
    }

    // A blank grid of rows x columns in the working folder under name, its
    // cells filled "r<id>c<column>"; the table widget points at it.
    QString makeDatabase(const QString &name, int rows, int columns, CBlock *block = nullptr)
    {
        CDatabaseConverter converter;
        converter.emptyDatabase(rows, columns);
        if (!converter.fillDatabase())
            return QString();
        const QString path = CAppPaths::cachePath() + name;
        QFile::remove(path);
        QFile::rename(CAppPaths::tempPath() + converter.databaseFileName(), path);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery query(db);
            for (int c = 1; c <= columns; ++c)
                query.exec(QStringLiteral("UPDATE data SET \"Column %1\" = 'r' || id || 'c%1'").arg(c));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
        CBlock *target = block ? block : table;
        target->setDatabase(name);
        if (auto *delegate = qobject_cast<CTableDelegate *>(target->delegate()))
            delegate->setDatabase(name);
        return path;
    }
};

// A cell of "data" or "settings" read on a connection of its own.
inline QString cell(const QString &path, const QString &sql)
{
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        QSqlQuery query(db);
        if (query.exec(sql) && query.next())
            value = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return value;
}

} // namespace databasetest
