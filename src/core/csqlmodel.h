#pragma once

#include <QAbstractTableModel>
#include <QObject>
#include <QStringList>
#include <QVector>

// Tells the models of table databases that a table of a file changed.
class CSqlUpdateInformator : public QObject
{
    Q_OBJECT

public:
    static CSqlUpdateInformator *instance();
    // path: the full path of the database file.
    void setTableChanged(const QString &path, const QString &table);

signals:
    void tableChanged(const QString &path, const QString &table);

private:
    using QObject::QObject;
};

// The rows of a table, read at once through the read-only connection of a
// database file of the working folder; at most maxRows of them.
class CSqlTableReader : public QAbstractTableModel
{
    Q_OBJECT

public:
    static const int maxRows = 100000;

    using QAbstractTableModel::QAbstractTableModel;

    QString database() const { return m_database; }
    // The full path of the database, empty when it names no file of the
    // working folder.
    QString path() const;
    QString errorString() const { return m_error; }
    QStringList columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // Runs one statement and keeps its rows.
    void read(const QString &statement);

    QString m_database;

private:
    QString m_error;
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
};

// How the fields of a table database are drawn: its "settings" table.
class CSqlTableLayoutModel : public CSqlTableReader
{
    Q_OBJECT

public:
    using CSqlTableReader::CSqlTableReader;

    void setDatabase(const QString &name);

public slots:
    // Reads "settings" again after a change.
    void refresh();
};

// The rows a block's stored query selects from the block's table database:
// one read-only statement, its result columns in order, headed by their
// names.
class CSqlModel : public CSqlTableReader
{
    Q_OBJECT
    Q_PROPERTY(QString database READ database WRITE setDatabase NOTIFY databaseChanged)

public:
    explicit CSqlModel(QObject *parent = nullptr);

    void setDatabase(const QString &name);
    QString query() const { return m_query; }
    CSqlTableLayoutModel *getSettings() const { return m_settings; }

public slots:
    void whenQueryChanged(const QString &query);
    void refresh();

signals:
    void databaseChanged(const QString &database);

private:
    void whenTableChanged(const QString &path, const QString &table);

    QString m_query;
    CSqlTableLayoutModel *m_settings;
};
