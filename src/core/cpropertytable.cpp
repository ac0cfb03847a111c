/*
 * Builds a property table by copying the parent's rows, appending the class's own and then filling
 * the name lookup and defaults from the joined list.
 */
#include "cpropertytable.h"

#include "cgeneratedclass.h"

#include <QtGlobal>

CPropertyTable::CPropertyTable(const CPropertyTable *parent, std::initializer_list<CPropertyInfo> own,
                               const char *className)
{
    if (parent)
        m_rows = parent->m_rows;
    for (const CPropertyInfo &row : own) {
        // A row's number must equal its position: after a parent with 5 rows, the first own row
        // must be 5.
        if (row.index != m_rows.size())
            qFatal("%s: property %s has number %d, expected %d", className, row.name, row.index,
                   m_rows.size());
        m_rows.append(row);
    }
    for (const CPropertyInfo &row : qAsConst(m_rows)) {
        m_byName.insert(QString::fromLatin1(row.name), row.index);
        QVariant value;
        // A default text that does not convert leaves a null value of the row's type, which keeps
        // m_defaults in step with m_rows.
        if (!CGeneratedClass::valueFromText(row.type, QString::fromUtf8(row.defaultValue), &value))
            value = QVariant(QVariant::Type(row.type));
        m_defaults.append(value);
    }
}
