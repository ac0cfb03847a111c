#pragma once

#include "cenums.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

// What an action addresses: an object type, a subtype (a block's widget
// kind, -1 for any) and a sub-object (the object itself, its style, a font,
// a block's content, ...).
class CScriptObjectSpec
{
public:
    CScriptObjectSpec() = default;
    CScriptObjectSpec(CEnums::ObjectType type, CEnums::SubObject subObject);
    CScriptObjectSpec(CEnums::ObjectType type, unsigned int subType, CEnums::SubObject subObject);

    CEnums::ObjectType type() const { return m_type; }
    int subType() const { return m_subType; }
    CEnums::SubObject subObject() const { return m_subObject; }

    void setType(CEnums::ObjectType type) { m_type = type; }
    void setSubType(int subType) { m_subType = subType; }
    // Refuses sub-objects that the object type does not have.
    bool setSubObject(CEnums::SubObject subObject);
    static bool isSubObjectAllowed(CEnums::ObjectType type, CEnums::SubObject subObject);

    // Whether this spec (a catalogue group) matches the requested spec:
    // type Any matches every type, subtype -1 every subtype, a requested
    // sub-object 0 every sub-object; otherwise values must be equal.
    bool isCompatible(const CScriptObjectSpec &request) const;

    bool operator==(const CScriptObjectSpec &other) const;
    bool operator!=(const CScriptObjectSpec &other) const { return !(*this == other); }

    QString toString() const;
    static CScriptObjectSpec fromString(const QString &text, bool *ok = nullptr);

private:
    CEnums::ObjectType m_type = CEnums::None;
    int m_subType = -1;
    CEnums::SubObject m_subObject = CEnums::AnySubObject;
};

// A spec part plus the id of the addressed base; (None, Self, 0) is "none".
// The spec part says which part of the base is meant (the base itself, its
// style, a font, a block's content) and, for a block's content, its kind.
class CScriptObject
{
public:
    CScriptObject() = default;
    CScriptObject(CEnums::ObjectType type, CEnums::SubObject subObject, unsigned int id);
    CScriptObject(const CScriptObjectSpec &spec, unsigned int id);

    CScriptObjectSpec spec() const { return m_spec; }
    CEnums::ObjectType type() const { return m_spec.type(); }
    int subType() const { return m_spec.subType(); }
    CEnums::SubObject subObject() const { return m_spec.subObject(); }
    void setSubType(int subType) { m_spec.setSubType(subType); }
    // Refuses sub-objects that the object type does not have.
    bool setSubObject(CEnums::SubObject subObject) { return m_spec.setSubObject(subObject); }
    unsigned int id() const { return m_id; }
    void setId(unsigned int id) { m_id = id; }
    bool isNone() const { return m_spec.type() == CEnums::None; }

    bool operator==(const CScriptObject &other) const;
    bool operator!=(const CScriptObject &other) const { return !(*this == other); }
    // "type subtype sub-object id". The older three-number form "type
    // sub-object id" still reads, with subtype -1.
    QString toString() const;
    static CScriptObject fromString(const QString &text, bool *ok = nullptr);

private:
    CScriptObjectSpec m_spec{CEnums::None, CEnums::Self};
    unsigned int m_id = 0;
};

// An event or action record of the catalogue.
class CScriptMethod
{
public:
    CScriptMethod() = default;
    CScriptMethod(const CScriptObjectSpec &spec, bool animatable, bool multilineText, const QString &name,
                  const QString &text, const QStringList &argumentTypes = QStringList(),
                  const QStringList &argumentTexts = QStringList());

    CScriptObjectSpec spec() const { return m_spec; }
    void setSpec(const CScriptObjectSpec &spec) { m_spec = spec; }
    bool isAnimatable() const { return m_animatable; }
    bool isMultilineText() const { return m_multilineText; }
    QString name() const { return m_name; }
    QString text() const { return m_text; }
    QStringList argumentTypes() const { return m_argumentTypes; }
    QStringList argumentTexts() const { return m_argumentTexts; }
    void setArgumentTypes(const QStringList &types) { m_argumentTypes = types; }
    void setArgumentTexts(const QStringList &texts) { m_argumentTexts = texts; }
    bool isNull() const { return m_name.isEmpty(); }

    // Name and argument types: what tells two events apart.
    QString signature() const;
    // Display and argument texts belong to the interface language of the
    // moment: they are left out of comparisons and of the text form, which
    // projects store. Older forms that hold them still read.
    bool operator==(const CScriptMethod &other) const;
    QString toString() const;
    static CScriptMethod fromString(const QString &text, bool *ok = nullptr);

private:
    CScriptObjectSpec m_spec;
    bool m_animatable = false;
    bool m_multilineText = false;
    QString m_name;
    QString m_text;
    QStringList m_argumentTypes;
    QStringList m_argumentTexts;
};

class CScriptArgument
{
public:
    enum Type { Invalid = 0, Event = 1, Const = 2, Property = 3, Animation = 4 };

    CScriptArgument() = default;
    CScriptArgument(Type type, const QVariant &value);
    static CScriptArgument createConstArg(const QVariant &value);
    static CScriptArgument createEventArg(int index);
    static CScriptArgument createPropertyArg(unsigned int id, const QString &name);

    Type type() const { return m_type; }
    QVariant value() const { return m_value; }
    unsigned int propertyObjId() const;
    QString propertyName() const;
    // The part of the object whose property is meant; AnySubObject when the
    // argument does not say.
    CEnums::SubObject propertySubObject() const { return m_propertySubObject; }
    void setPropertyObjId(unsigned int id);
    void setPropertyName(const QString &name);
    void setPropertyObjSubObject(CEnums::SubObject subObject);
    int animationType() const { return m_animationType; }
    int animationDuration() const { return m_animationDuration; }
    void setAnimationType(int type) { m_animationType = type; }
    void setAnimationDuration(int ms) { m_animationDuration = ms; }

    bool operator==(const CScriptArgument &other) const;
    QString toString() const;
    static CScriptArgument fromString(const QString &text, bool *ok = nullptr);

private:
    Type m_type = Invalid;
    QVariant m_value;
    CEnums::SubObject m_propertySubObject = CEnums::AnySubObject;
    int m_animationType = -2;
    int m_animationDuration = 0;
};

// One action entry: when event happens on source, run action on target.
class CScriptEntry
{
public:
    enum Type { NoEntry = 0, Connection = 1, SetProperty = 2 };

    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    CScriptObject source() const { return m_source; }
    void setSource(const CScriptObject &source) { m_source = source; }
    CScriptObject target() const { return m_target; }
    void setTarget(const CScriptObject &target) { m_target = target; }
    CScriptMethod event() const { return m_event; }
    // An event that names something also puts the source on the part of the
    // object that raises it (subtype and sub-object of the event's spec).
    void setEvent(const CScriptMethod &event);
    CScriptMethod action() const { return m_action; }
    // Refuses an action of another kind of object than the target; one that
    // is taken puts the target on the part of the object that performs it.
    bool setAction(const CScriptMethod &action);
    QList<CScriptArgument> arguments() const { return m_arguments; }
    void setArguments(const QList<CScriptArgument> &arguments) { m_arguments = arguments; }
    int argumentsCount() const { return m_arguments.size(); }
    const CScriptArgument &argument(int index) const;
    void setArgument(int index, const CScriptArgument &argument);
    unsigned int delay() const { return m_delay; }
    void setDelay(unsigned int ms) { m_delay = ms; }
    // The further argument: the property of a set-property entry, which
    // also carries the animation of the entry.
    const CScriptArgument &propertyName() const { return m_property; }
    // Takes kind and value of argument; the animation stays as it was.
    void setPropertyName(const CScriptArgument &argument);
    // -2 none, -1 default, else a QEasingCurve::Type.
    int animationType() const { return m_property.animationType(); }
    int animationDuration() const { return m_property.animationDuration(); }
    void setAnimationType(int type) { m_property.setAnimationType(type); }
    void setAnimationDuration(int ms) { m_property.setAnimationDuration(ms); }

    // Rewrites every reference to an old id.
    void applyIdMapping(const QMap<unsigned int, unsigned int> &map);
    bool refersTo(unsigned int id) const;

    bool operator==(const CScriptEntry &other) const;
    QString toString() const;
    static CScriptEntry fromStr(const QString &text, bool *ok = nullptr);

private:
    Type m_type = NoEntry;
    CScriptObject m_source;
    CScriptObject m_target;
    CScriptMethod m_event;
    CScriptMethod m_action;
    QList<CScriptArgument> m_arguments;
    unsigned int m_delay = 0;
    CScriptArgument m_property;
};

Q_DECLARE_METATYPE(CScriptObjectSpec)
Q_DECLARE_METATYPE(CScriptObject)
Q_DECLARE_METATYPE(CScriptMethod)
Q_DECLARE_METATYPE(CScriptArgument)
Q_DECLARE_METATYPE(CScriptEntry)
