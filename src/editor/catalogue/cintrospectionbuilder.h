#pragma once

#include "cintrospection.h"

#include <cstddef>

// The catalogues are written as tables: a flat sequence of group records,
// each followed by its rows. A group names the spec that its rows belong to.

struct IntrospectionPropertyEntry
{
    bool isGroup;
    // Group records
    CEnums::ObjectType objectType;
    int subType;
    CEnums::SubObject subObject;
    // Row records; text is untranslated.
    const char *name;
    const char *valueType;
    const char *text;
};

constexpr IntrospectionPropertyEntry propertyGroup(CEnums::ObjectType type, int subType, CEnums::SubObject subObject)
{
    return {true, type, subType, subObject, nullptr, nullptr, nullptr};
}

constexpr IntrospectionPropertyEntry propertyRow(const char *name, const char *valueType, const char *text)
{
    return {false, CEnums::None, -1, CEnums::AnySubObject, name, valueType, text};
}

// Events and actions. An action has up to two arguments (a Qt type name and
// an untranslated label each) and may be animatable or take a multi-line
// text.
struct IntrospectionMethodEntry
{
    enum Flags { NoFlags = 0, Animatable = 1, MultilineText = 2 };

    bool isGroup;
    CEnums::ObjectType objectType;
    int subType;
    CEnums::SubObject subObject;
    const char *name;
    const char *text;
    const char *argumentType1;
    const char *argumentText1;
    const char *argumentType2;
    const char *argumentText2;
    int flags;
};

constexpr IntrospectionMethodEntry methodGroup(CEnums::ObjectType type, int subType, CEnums::SubObject subObject)
{
    return {true, type, subType, subObject, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0};
}

constexpr IntrospectionMethodEntry methodRow(const char *name, const char *text, const char *argumentType1 = nullptr,
                                             const char *argumentText1 = nullptr,
                                             const char *argumentType2 = nullptr,
                                             const char *argumentText2 = nullptr,
                                             int flags = IntrospectionMethodEntry::NoFlags)
{
    return {false,       CEnums::None,  -1,            CEnums::AnySubObject, name, text, argumentType1,
            argumentText1, argumentType2, argumentText2, flags};
}

// Fills one catalogue list for one request. A group starts with setObject
// and setSubObject; the rows that follow are appended while the group's spec
// is compatible with the request.
class IntrospectionInfoBuilder
{
public:
    explicit IntrospectionInfoBuilder(const CScriptObjectSpec &request);
    virtual ~IntrospectionInfoBuilder() = default;

    // The spec of the record under construction.
    virtual CScriptObjectSpec &currentSpec() = 0;
    virtual CScriptObjectSpec currentSpecValue() const = 0;

    // Starts a group. Type BlockOrGroup becomes Block or Group when that is
    // what was requested; the record's sub-object is left as it was.
    void setObject(CEnums::ObjectType type, int subType);
    // Completes the group's spec; its answer decides for the group's rows.
    void setSubObject(CEnums::SubObject subObject);

    const CScriptObjectSpec &requestedSpec() const { return m_requestedSpec; }
    bool isCompatible() const { return m_compatible; }

protected:
    CScriptObjectSpec m_requestedSpec;
    bool m_compatible = false;
};

class IntrospectionPropertyInfoBuilder : public IntrospectionInfoBuilder
{
public:
    IntrospectionPropertyInfoBuilder(QVector<CIntrospectionProperty> *result, const CScriptObjectSpec &request);

    CScriptObjectSpec &currentSpec() override { return m_record.spec; }
    CScriptObjectSpec currentSpecValue() const override { return m_record.spec; }

    // Appends a record with the group's current spec while it is compatible.
    void add(const QString &name, const QString &text, const QString &type);

    // Walks a whole table, translating every row's text.
    void build(const IntrospectionPropertyEntry *entries, std::size_t count);

private:
    QVector<CIntrospectionProperty> *m_result;
    CIntrospectionProperty m_record;
};

class IntrospectionMethodInfoBuilder : public IntrospectionInfoBuilder
{
public:
    IntrospectionMethodInfoBuilder(QVector<CScriptMethod> *result, const CScriptObjectSpec &request);

    CScriptObjectSpec &currentSpec() override { return m_spec; }
    CScriptObjectSpec currentSpecValue() const override { return m_spec; }

    void setAnimatable(bool on) { m_animatable = on; }
    void setMultilineText(bool on) { m_multilineText = on; }
    void clearFlags() { m_animatable = m_multilineText = false; }

    // Appends a record with the group's current spec and the current flags
    // while the group is compatible.
    void add(const QString &name, const QString &text, const QStringList &argumentTypes = QStringList(),
             const QStringList &argumentTexts = QStringList());

    void build(const IntrospectionMethodEntry *entries, std::size_t count);

private:
    QVector<CScriptMethod> *m_result;
    // The record under construction, kept as its parts: CScriptMethod is
    // only filled through its constructor.
    CScriptObjectSpec m_spec;
    bool m_animatable = false;
    bool m_multilineText = false;
};
