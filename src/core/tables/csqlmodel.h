#pragma once

#include <QAbstractTableModel>
#include <QObject>
#include <QStringList>
#include <QUrl>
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

// The rows of a table, read through the read-only connection of a database
// file of the working folder. A read of the whole result holds at most
// maxRows rows; a read in batches fetches the rows as a view asks for them,
// one batch statement at a time, so that no read stays open between batches
// (an open read would keep writers out of the file).
class CSqlTableReader : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QString errorString READ errorString NOTIFY rowsRead)
    Q_PROPERTY(QStringList columns READ columns NOTIFY rowsRead)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static const int maxRows = 100000;

    using QAbstractTableModel::QAbstractTableModel;

    QString database() const { return m_database; }
    // The full path of the database, empty when it names no file of the
    // working folder.
    QString path() const;
    QString errorString() const { return m_error; }
    QStringList columns() const { return m_columns; }
    // The rows read so far.
    int count() const { return m_rows.size(); }
    // Reads batches until row is held; whether it is.
    Q_INVOKABLE bool fetchTo(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    void rowsRead();
    void countChanged();

protected:
    // Runs one statement and keeps its rows: all of them at once (up to
    // maxRows) with batch 0, else batch rows now and the others as they are
    // fetched.
    void read(const QString &statement, int batch = 0);
    // The value of a cell read, invalid outside the rows and columns.
    QVariant cell(int row, int column) const { return m_rows.value(row).value(column); }
    // Called by a read once its columns are known, before views hear of it.
    virtual void columnsRead() {}

    QString m_database;

private:
    // Reads the next count rows of a read in batches; false when it failed.
    bool readBatch(QVector<QVector<QVariant>> &rows, int count);
    // Reads and announces them.
    void fetch(int count);

    QString m_error;
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
    QString m_batchStatement;
    int m_batch = 0;
    bool m_atEnd = true;
};

// How the fields of a table database are drawn: its "settings" table, one
// row per field, for the page view. Each settings column is a role named by
// the column, whose value is ready to draw: a number (text that is no number
// gives 0), a flag, a colour text, or the key of the column's vocabulary (a
// value outside it gives the column's default). A column missing from the
// table gives its default too.
class CSqlTableLayoutModel : public CSqlTableReader
{
    Q_OBJECT

public:
    static const int firstColumnRole = Qt::UserRole + 100;

    explicit CSqlTableLayoutModel(QObject *parent = nullptr);

    // The names of the settings columns, in their order.
    static const QStringList &columnNames();
    // The value of a settings column drawn for text as stored; column is the
    // column's position.
    static QVariant drawnValue(int column, const QVariant &stored);

    void setDatabase(const QString &name);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The drawn values of a row by column name; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;

    // Reads "settings" of this model again.
    void reload();

public slots:
    // Reads "settings" again after a change, in every model of the file.
    void refresh();

protected:
    void columnsRead() override;

private:
    void whenTableChanged(const QString &path, const QString &table);

    // The column of the table read for each settings column, -1 if missing.
    QVector<int> m_columnOf;
};

// The rows a block's stored query selects from the block's table database:
// one read-only statement, its result columns in order, headed by their
// names, fetched in batches as they are shown.
class CSqlModel : public CSqlTableReader
{
    Q_OBJECT
    Q_PROPERTY(QString database READ database WRITE setDatabase NOTIFY databaseChanged)
    Q_PROPERTY(QObject *settings READ settingsObject CONSTANT)

public:
    enum Roles { ValuesRole = Qt::UserRole + 1, RowRole };

    // The rows of one batch.
    static const int batchRows = 200;

    explicit CSqlModel(QObject *parent = nullptr);

    void setDatabase(const QString &name);
    QString query() const { return m_query; }
    CSqlTableLayoutModel *getSettings() const { return m_settings; }
    QObject *settingsObject() const { return m_settings; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The picture a cell names: a plain file name of the working folder,
    // never a path or an address; empty for anything else.
    Q_INVOKABLE static QUrl pictureUrl(const QString &name);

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
