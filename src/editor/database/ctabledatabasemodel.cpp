/*
 * Builds the table model's SELECT through CTableDatabase instead of the driver's own quoting.
 */
#include "ctabledatabasemodel.h"

#include "ctabledatabase.h"

CTableDatabaseModel::CTableDatabaseModel(QObject *parent, QSqlDatabase db)
    : QSqlTableModel(parent, db)
{
}

void CTableDatabaseModel::setSort(int column, Qt::SortOrder order)
{
    // The base class keeps its sort private, so selectStatement() needs this copy.
    m_sortColumn = column;
    m_sortOrder = order;
    QSqlTableModel::setSort(column, order);
}

QString CTableDatabaseModel::selectStatement() const
{
    if (tableName().isEmpty())
        return QString();
    return CTableDatabase::selectStatement(database(), tableName(), filter(), m_sortColumn, m_sortOrder);
}
