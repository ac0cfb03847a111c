/*
 * Builds the property table of a class from its parent's rows followed by its own, then derives
 * the names, the parsed defaults and the lookup by name, all in row order.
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
        // After a parent with three rows, the first own row must have number 3; anything else ends
        // the program.
        if (row.index != m_rows.size())
            qFatal("%s: property %s has number %d, expected %d", className, row.name, row.index,
                   m_rows.size());
        m_rows.append(row);
    }
    m_names.reserve(m_rows.size());
    for (const CPropertyInfo &row : qAsConst(m_rows)) {
        m_names.append(QString::fromLatin1(row.name));
        QVariant value;
        // A default that does not parse becomes a null value of the row's type, which keeps
        // m_defaults as long as m_rows.
        if (!CGeneratedClass::valueFromText(row.type, QString::fromUtf8(row.defaultValue), &value))
            value = QVariant(QVariant::Type(row.type));
        m_defaults.append(value);
    }
    for (int i = 0; i < m_names.size(); ++i)
        m_byName.insert(QStringView(m_names.at(i)), i);
}
