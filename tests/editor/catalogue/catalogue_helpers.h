/*
 * Builds specs from plain numbers, lists the names in a catalogue list in their order, and lets a
 * failed QCOMPARE print a spec as text.
 */
#pragma once

#include "catalogue/cintrospection.h"

#include <QSet>
#include <QtTest>

// Specs written as the three numbers (object type, subtype, sub-object).
inline CScriptObjectSpec makeSpec(int type, int subType, int subObject)
{
    CScriptObjectSpec spec;
    spec.setType(CEnums::ObjectType(type));
    spec.setSubType(subType);
    // A refused sub-object ends the run through qFatal, so no test goes on with a half-set spec.
    if (!spec.setSubObject(CEnums::SubObject(subObject)))
        qFatal("makeSpec: sub-object %d refused for object type %d", subObject, type);
    return spec;
}

inline QStringList namesOf(const QVector<CIntrospectionProperty> &list)
{
    QStringList names;
    for (const CIntrospectionProperty &p : list)
        names.append(p.name);
    return names;
}

inline QStringList namesOf(const QVector<CScriptMethod> &list)
{
    QStringList names;
    for (const CScriptMethod &m : list)
        names.append(m.name());
    return names;
}

namespace QTest {
template <>
inline char *toString(const CScriptObjectSpec &spec)
{
    // QTest releases the returned text with delete[], so it must be a qstrdup copy.
    return qstrdup(spec.toString().toLatin1().constData());
}
} // namespace QTest
