/*
 * Turns a flat table of group and row entries into the records that match one requested spec. A
 * group entry sets the working spec, type first and sub-object second, and the answer of
 * isCompatible is kept in m_compatible. The row entries after it are appended only while that
 * answer is true. The property and method builders share this gate and differ in the record they
 * fill.
 */
#include "cintrospectionbuilder.h"

#include <QDebug>

IntrospectionInfoBuilder::IntrospectionInfoBuilder(const CScriptObjectSpec &request)
{
    m_requestedSpec = request;
    // Rows met before the first group are dropped, since no spec has been compared yet.
    m_compatible = false;
}

void IntrospectionInfoBuilder::setObject(CEnums::ObjectType type, int subType)
{
    CEnums::ObjectType resolved = type;
    // A shared group takes on the requested type, so a request for Group yields records of type
    // Group. For other requests, such as Any, BlockOrGroup stays in the record.
    if (type == CEnums::BlockOrGroup) {
        if (m_requestedSpec.type() == CEnums::Block)
            resolved = CEnums::Block;
        else if (m_requestedSpec.type() == CEnums::Group)
            resolved = CEnums::Group;
    }
    currentSpec().setType(resolved);
    currentSpec().setSubType(subType);
    // Provisional: the sub-object is still the previous group's, so no row may be added before
    // setSubObject has run.
    m_compatible = currentSpecValue().isCompatible(m_requestedSpec);
}

void IntrospectionInfoBuilder::setSubObject(CEnums::SubObject subObject)
{
    if (!currentSpec().setSubObject(subObject)) {
        // The record would carry the previous group's sub-object; keep the
        // group out rather than list its rows under a wrong spec.
        qWarning() << Q_FUNC_INFO << "sub-object" << int(subObject) << "refused for object type"
                   << int(currentSpecValue().type());
        m_compatible = false;
        return;
    }
    m_compatible = currentSpecValue().isCompatible(m_requestedSpec);
}

// ---- Properties ---------------------------------------------------------

IntrospectionPropertyInfoBuilder::IntrospectionPropertyInfoBuilder(QVector<CIntrospectionProperty> *result,
                                                                   const CScriptObjectSpec &request)
    : IntrospectionInfoBuilder(request)
    , m_result(result)
{
}

void IntrospectionPropertyInfoBuilder::add(const QString &name, const QString &text, const QString &type)
{
    if (!m_compatible || !m_result)
        return;
    // The spec set by the group stays in m_record from row to row; only the row's own fields are
    // overwritten.
    m_record.name = name;
    m_record.text = text;
    m_record.type = type;
    m_result->append(m_record);
}

void IntrospectionPropertyInfoBuilder::build(const IntrospectionPropertyEntry *entries, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const IntrospectionPropertyEntry &entry = entries[i];
        if (entry.isGroup) {
            setObject(entry.objectType, entry.subType);
            setSubObject(entry.subObject);
            continue;
        }
        // The text is translated before add tests the group, so rows of rejected groups are
        // translated too.
        add(QString::fromLatin1(entry.name), CIntrospection::tr(entry.text),
            QString::fromLatin1(entry.valueType));
    }
}

// ---- Events and actions -------------------------------------------------

IntrospectionMethodInfoBuilder::IntrospectionMethodInfoBuilder(QVector<CScriptMethod> *result,
                                                               const CScriptObjectSpec &request)
    : IntrospectionInfoBuilder(request)
    , m_result(result)
{
}

void IntrospectionMethodInfoBuilder::add(const QString &name, const QString &text, const QStringList &argumentTypes,
                                         const QStringList &argumentTexts)
{
    if (!m_compatible || !m_result)
        return;
    // The two bools stand side by side in the constructor call, so swapping them would still
    // compile.
    m_result->append(CScriptMethod(m_spec, m_animatable, m_multilineText, name, text, argumentTypes, argumentTexts));
}

void IntrospectionMethodInfoBuilder::build(const IntrospectionMethodEntry *entries, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const IntrospectionMethodEntry &entry = entries[i];
        if (entry.isGroup) {
            setObject(entry.objectType, entry.subType);
            setSubObject(entry.subObject);
            clearFlags();
            continue;
        }
        QStringList types;
        QStringList texts;
        // A null type means no argument. Type and label are appended together, so index i in both
        // lists is the same argument.
        if (entry.argumentType1) {
            types.append(QString::fromLatin1(entry.argumentType1));
            texts.append(CIntrospection::tr(entry.argumentText1));
        }
        if (entry.argumentType2) {
            types.append(QString::fromLatin1(entry.argumentType2));
            texts.append(CIntrospection::tr(entry.argumentText2));
        }
        // With flags 2 (MultilineText), 2 & 1 gives false here and 2 & 2 gives true on the next
        // line.
        setAnimatable(entry.flags & IntrospectionMethodEntry::Animatable);
        setMultilineText(entry.flags & IntrospectionMethodEntry::MultilineText);
        add(QString::fromLatin1(entry.name), CIntrospection::tr(entry.text), types, texts);
    }
}
