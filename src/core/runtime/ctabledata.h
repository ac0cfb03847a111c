#pragma once

#include <QAbstractListModel>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The rows a block's stored query selects from its table database, for QML.
// The database is a file of the working folder, opened read-only through a
// connection of the runtime's own (never the editor's, never created when it
// is missing), and the query runs as one statement. The "settings" table,
// when there is one, says how each field is drawn. The rows are read again
// when the file changes.
class CTableData : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString database READ database WRITE setDatabase NOTIFY databaseChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(Status status READ status NOTIFY rowsRead)
    Q_PROPERTY(QString errorString READ errorString NOTIFY rowsRead)
    Q_PROPERTY(QStringList fields READ fields NOTIFY rowsRead)
    Q_PROPERTY(QVariantList settings READ settings NOTIFY rowsRead)
    Q_PROPERTY(int count READ count NOTIFY rowsRead)

public:
    enum Status { NoDatabase, Ready, Missing, Refused, Failed };
    Q_ENUM(Status)

    enum Roles { RecordRole = Qt::UserRole + 1, ValuesRole, RowRole };

    // At most this many rows are read.
    static const int maxRows = 100000;

    explicit CTableData(QObject *parent = nullptr);
    ~CTableData() override;

    QString database() const { return m_database; }
    void setDatabase(const QString &name);
    // For this run, the table database name is read from path instead of
    // the working folder (a table downloaded at start); every view of that
    // name reads again. An empty path brings the working folder's back.
    static void setReplacement(const QString &name, const QString &path);
    static void clearReplacements();
    // Where name is read from: its replacement, else the working folder's
    // file (empty for a name that is none).
    static QString pathOf(const QString &name);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    Status status() const { return m_status; }
    QString errorString() const { return m_error; }
    QStringList fields() const { return m_fields; }
    QVariantList settings() const { return m_settings; }
    int count() const { return m_rows.size(); }

    // The cell at row and column, as text.
    Q_INVOKABLE QString cell(int row, int column) const;
    // The texts a block bound to cells shows: rows from rowStart, rowCount of
    // them (all for a negative count), of the column named fieldName or else
    // column field; with rowId >= 0 the row whose first column holds it.
    Q_INVOKABLE QStringList boundCells(int field, const QString &fieldName, int rowStart, int rowCount, int rowId) const;
    // The events of a calendar's table: ISO date -> text, for the rows with
    // a "date" and a non-empty "event".
    Q_INVOKABLE QVariantMap events() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void databaseChanged();
    void queryChanged();
    void rowsRead();

private:
    void scheduleRead();
    void read();
    void finish(Status status, const QString &error);

    QString m_database;
    QString m_query;
    QString m_path;
    Status m_status = NoDatabase;
    QString m_error;
    QStringList m_fields;
    QVector<QVariantList> m_rows;
    QVariantList m_settings;
    QFileSystemWatcher m_watcher;
    bool m_readQueued = false;
};
