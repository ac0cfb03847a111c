#pragma once

#include <QSqlTableModel>

// A table model of a table database that names the table's columns in its
// statements in our own quoting, whatever names a foreign file gives them.
class CTableDatabaseModel : public QSqlTableModel
{
    Q_OBJECT

public:
    CTableDatabaseModel(QObject *parent, QSqlDatabase db);

    void setSort(int column, Qt::SortOrder order) override;

protected:
    QString selectStatement() const override;

private:
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
