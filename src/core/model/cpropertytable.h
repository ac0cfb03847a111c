#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVector>

#include <initializer_list>

// One numbered property of a generated class: its name (also the name of the
// Qt property), its value type as a QMetaType id (1 bool, 2 int, 6 double,
// 10 string), its default value as text and, for enum-valued properties, the
// qualified name of the enum ("CEnums::FillMode").
struct CPropertyInfo
{
    enum Flag { NoFlags = 0, ReadOnly = 1, Transient = 2 };

    int index = -1;
    const char *name = nullptr;
    int type = -1;
    const char *defaultValue = "";
    const char *enumName = nullptr;
    int flags = NoFlags;
};

// The property table of one class: the table of its parent class followed by
// its own rows. Numbers are contiguous; a row's index must equal its position.
class CPropertyTable
{
public:
    CPropertyTable() = default;
    CPropertyTable(const CPropertyTable *parent, std::initializer_list<CPropertyInfo> own,
                   const char *className);

    int count() const { return m_rows.size(); }
    const CPropertyInfo &at(int index) const { return m_rows.at(index); }
    bool contains(int index) const { return index >= 0 && index < m_rows.size(); }
    int indexOf(QStringView name) const { return m_byName.value(name, -1); }
    // The row's name as a text, made once.
    const QString &nameText(int index) const { return m_names.at(index); }
    const QVector<CPropertyInfo> &rows() const { return m_rows; }
    // The default of every row as a value, parsed once.
    const QVector<QVariant> &defaults() const { return m_defaults; }

private:
    QVector<CPropertyInfo> m_rows;
    QVector<QVariant> m_defaults;
    QVector<QString> m_names;
    // Keys view the texts of m_names, which never change.
    QHash<QStringView, int> m_byName;
};
