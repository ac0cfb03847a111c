#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>

// Turns table data into a table widget's SQLite database, with the tables
// "data" (the rows) and "settings" (one row per field).
class CDatabaseConverter : public QObject
{
    Q_OBJECT

public:
    explicit CDatabaseConverter(QObject *parent = nullptr);

    // Prepares a calendar table: one row per day of the coming year, with
    // the columns date (ISO text) and event (empty).
    void calendarDatabase();
    // Writes the prepared table into a new database file in the temporary
    // folder; false when it cannot be written.
    bool fillDatabase();
    // The name of the file fillDatabase wrote, inside CAppPaths::tempPath().
    QString databaseFileName() const { return m_databaseFileName; }

    QStringList headers() const { return m_headers; }
    int rowCount() const { return m_rows.size(); }

private:
    QStringList m_headers;
    QVector<QStringList> m_rows;
    QString m_databaseFileName;
};
