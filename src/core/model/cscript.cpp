/*
 * These value types describe one script entry: a source object and its event, a target object and
 * its action, the action's arguments, a delay and a property. Each type writes itself as text and
 * reads itself back, and an entry nests the texts of its parts as strings inside its own JSON
 * object. Reading reports failure through an optional ok flag, and one bad part makes the whole
 * entry come back empty. Setting an event or action also moves the source or target onto the
 * sub-object that the method's spec names.
 */
#include "cscript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

// Text forms are compact JSON with sorted keys: lossless and deterministic,
// so equal texts mean equal values.

namespace {

// valueToKey gives null for a number that no enumerator has, so gaps inside the enum's range are
// refused as well as numbers outside it.
template <typename Enum>
bool isEnumValue(int value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value) != nullptr;
}

QString toText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that parses but is not an object, such as an array, counts as a failure too. The result is
// then an empty object, so lookups in it give defaults.
QJsonObject fromText(const QString &text, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    const bool valid = error.error == QJsonParseError::NoError && doc.isObject();
    if (ok)
        *ok = valid;
    return valid ? doc.object() : QJsonObject();
}

QJsonArray toArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &s : list)
        array.append(s);
    return array;
}

// A missing key or a value that is not an array gives an empty list, not an error.
QStringList fromArray(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        list.append(v.toString());
    return list;
}

// Variants keep their type: {"t": type name, "v": text}.
QJsonObject variantToJson(const QVariant &value)
{
    QJsonObject o;
    // An invalid variant becomes an empty object, which variantFromJson turns back into an invalid
    // variant.
    if (!value.isValid())
        return o;
    o.insert(QStringLiteral("t"), QString::fromLatin1(value.typeName()));
    // Seventeen significant digits bring any finite double back exactly: 0.1 is written as
    // 0.10000000000000001 and reads as the same number.
    if (value.userType() == QMetaType::Double)
        o.insert(QStringLiteral("v"), QString::number(value.toDouble(), 'g', 17));
    else
        o.insert(QStringLiteral("v"), value.toString());
    return o;
}

QVariant variantFromJson(const QJsonObject &o)
{
    if (o.isEmpty())
        return QVariant();
    // The value starts as text and is converted to the named type, so t "double" with v "0.5"
    // gives the double 0.5. With a type name that Qt does not know, the text itself is kept.
    const int type = QMetaType::type(o.value(QStringLiteral("t")).toString().toLatin1().constData());
    QVariant v(o.value(QStringLiteral("v")).toString());
    if (type != QMetaType::UnknownType && type != QMetaType::QString)
        v.convert(type);
    return v;
}

} // namespace

// ---- CScriptObjectSpec --------------------------------------------------

CScriptObjectSpec::CScriptObjectSpec(CEnums::ObjectType type, CEnums::SubObject subObject)
    : m_type(type)
    , m_subObject(subObject)
{
}

CScriptObjectSpec::CScriptObjectSpec(CEnums::ObjectType type, unsigned int subType, CEnums::SubObject subObject)
    : m_type(type)
    , m_subType(int(subType))
    , m_subObject(subObject)
{
}

// Tells which parts an object of a type can have. The wildcards on either side are accepted before
// the switch, so the cases deal with concrete types only, and a type without a case has no
// concrete sub-object.
bool CScriptObjectSpec::isSubObjectAllowed(CEnums::ObjectType type, CEnums::SubObject sub)
{
    if (sub == CEnums::AnySubObject || type == CEnums::Any || type == CEnums::BlockOrGroup)
        return true;
    switch (type) {
    case CEnums::Project:
        return sub != CEnums::BlockContent;
    case CEnums::Page:
        // This is a range test on the enum's numbers: a sub-object placed between Self and
        // BlockBodyFont becomes allowed for pages without a change here.
        return sub >= CEnums::Self && sub <= CEnums::BlockBodyFont;
    case CEnums::Group:
        return sub == CEnums::Self || sub == CEnums::Style || sub == CEnums::BlockHeaderFont
            || sub == CEnums::BlockBodyFont;
    case CEnums::Block:
        return sub == CEnums::Self || sub == CEnums::Style || sub == CEnums::BlockHeaderFont
            || sub == CEnums::BlockBodyFont || sub == CEnums::BlockContent;
    default:
        return false;
    }
}

// A refused sub-object leaves the old one in place, and alignObject depends on the result to know
// whether to go on.
bool CScriptObjectSpec::setSubObject(CEnums::SubObject subObject)
{
    if (!isSubObjectAllowed(m_type, subObject))
        return false;
    m_subObject = subObject;
    return true;
}

// The test is one-sided. Wildcards for type (Any) and subtype (-1) count on this spec, while the
// one for the sub-object counts on the request. A spec of Any, -1, Self accepts a request for
// Block, 5, Self, but the same two the other way round do not match, as Block is neither Any nor
// equal to it.
bool CScriptObjectSpec::isCompatible(const CScriptObjectSpec &request) const
{
    const bool typeMatches = m_type == CEnums::Any || m_type == request.m_type;
    const bool subTypeMatches = m_subType == -1 || m_subType == request.m_subType;
    const bool subObjectMatches = request.m_subObject == CEnums::AnySubObject || m_subObject == request.m_subObject;
    return typeMatches && subTypeMatches && subObjectMatches;
}

bool CScriptObjectSpec::operator==(const CScriptObjectSpec &other) const
{
    return m_type == other.m_type && m_subType == other.m_subType && m_subObject == other.m_subObject;
}

// The order type, subtype, sub-object is what fromString reads back by position.
QString CScriptObjectSpec::toString() const
{
    return QStringLiteral("%1 %2 %3").arg(int(m_type)).arg(m_subType).arg(int(m_subObject));
}

CScriptObjectSpec CScriptObjectSpec::fromString(const QString &text, bool *ok)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    CScriptObjectSpec spec;
    bool good = parts.size() == 3;
    int values[3] = {0, 0, 0};
    // The loop stops at the first part that is no number. An empty text splits into one empty part
    // and so fails the size test before it.
    for (int i = 0; good && i < 3; ++i)
        values[i] = parts.at(i).toInt(&good);
    // Numbers that name no object type or sub-object are refused: they
    // cannot be held in the enums at all.
    good = good && isEnumValue<CEnums::ObjectType>(values[0]) && isEnumValue<CEnums::SubObject>(values[2]);
    if (good) {
        spec.m_type = CEnums::ObjectType(values[0]);
        spec.m_subType = values[1];
        spec.m_subObject = CEnums::SubObject(values[2]);
    }
    if (ok)
        *ok = good;
    return spec;
}

// ---- CScriptObject ------------------------------------------------------

CScriptObject::CScriptObject(CEnums::ObjectType type, CEnums::SubObject subObject, unsigned int id)
    : m_spec(type, subObject)
    , m_id(id)
{
}

CScriptObject::CScriptObject(const CScriptObjectSpec &spec, unsigned int id)
    : m_spec(spec)
    , m_id(id)
{
}

bool CScriptObject::operator==(const CScriptObject &other) const
{
    return m_spec == other.m_spec && m_id == other.m_id;
}

QString CScriptObject::toString() const
{
    return QStringLiteral("%1 %2 %3 %4").arg(int(type())).arg(subType()).arg(int(subObject())).arg(m_id);
}

// Four numbers are type, subtype, sub-object and id. With three the subtype is absent and stays
// -1, the value that matches every subtype in isCompatible. On failure the object returned is a
// default one.
CScriptObject CScriptObject::fromString(const QString &text, bool *ok)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    // Projects saved before objects had a subtype hold three numbers.
    const bool withSubType = parts.size() == 4;
    bool good = withSubType || parts.size() == 3;
    int type = 0, subType = -1, sub = 0;
    unsigned int id = 0;
    int next = 0;
    if (good)
        type = parts.at(next++).toInt(&good);
    if (good && withSubType)
        subType = parts.at(next++).toInt(&good);
    if (good)
        sub = parts.at(next++).toInt(&good);
    // The id is read as unsigned, since ids may lie above the largest int.
    if (good)
        id = parts.at(next).toUInt(&good);
    // Numbers that name no object type or sub-object are refused: they
    // cannot be held in the enums at all.
    good = good && isEnumValue<CEnums::ObjectType>(type) && isEnumValue<CEnums::SubObject>(sub);
    CScriptObject object;
    if (good) {
        CScriptObjectSpec spec{CEnums::ObjectType(type), CEnums::SubObject(sub)};
        spec.setSubType(subType);
        object = CScriptObject(spec, id);
    }
    if (ok)
        *ok = good;
    return object;
}

// ---- CScriptMethod ------------------------------------------------------

CScriptMethod::CScriptMethod(const CScriptObjectSpec &spec, bool animatable, bool multilineText, const QString &name,
                             const QString &text, const QStringList &argumentTypes, const QStringList &argumentTexts)
    : m_spec(spec)
    , m_animatable(animatable)
    , m_multilineText(multilineText)
    , m_name(name)
    , m_text(text)
    , m_argumentTypes(argumentTypes)
    , m_argumentTexts(argumentTexts)
{
}

// Arguments are joined without spaces: a name setX with the types double and int gives
// setX(double,int), the way Qt writes normalized signatures.
QString CScriptMethod::signature() const
{
    return m_name + QLatin1Char('(') + m_argumentTypes.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The display texts are left out of the comparison. toString does not write them either, so a
// method read back from its text still equals the one that was written.
bool CScriptMethod::operator==(const CScriptMethod &other) const
{
    return m_spec == other.m_spec && m_animatable == other.m_animatable && m_multilineText == other.m_multilineText
        && m_name == other.m_name && m_argumentTypes == other.m_argumentTypes;
}

QString CScriptMethod::toString() const
{
    QJsonObject o;
    o.insert(QStringLiteral("spec"), m_spec.toString());
    o.insert(QStringLiteral("anim"), m_animatable);
    o.insert(QStringLiteral("multi"), m_multilineText);
    o.insert(QStringLiteral("name"), m_name);
    o.insert(QStringLiteral("argTypes"), toArray(m_argumentTypes));
    return toText(o);
}

CScriptMethod CScriptMethod::fromString(const QString &text, bool *ok)
{
    bool good = false;
    const QJsonObject o = fromText(text, &good);
    CScriptMethod m;
    if (good) {
        // A bad spec fails the method, but the other members are still filled in, so callers must
        // look at ok and not at the result alone.
        m.m_spec = CScriptObjectSpec::fromString(o.value(QStringLiteral("spec")).toString(), &good);
        m.m_animatable = o.value(QStringLiteral("anim")).toBool();
        m.m_multilineText = o.value(QStringLiteral("multi")).toBool();
        m.m_name = o.value(QStringLiteral("name")).toString();
        m.m_argumentTypes = fromArray(o.value(QStringLiteral("argTypes")));
        // Older forms also hold the display texts of the language they were
        // written in; the catalogue gives the texts of the current one.
    }
    if (ok)
        *ok = good;
    return m;
}

// ---- CScriptArgument ----------------------------------------------------

CScriptArgument::CScriptArgument(Type type, const QVariant &value)
    : m_type(type)
    , m_value(value)
{
}

CScriptArgument CScriptArgument::createConstArg(const QVariant &value)
{
    return CScriptArgument(Const, value);
}

CScriptArgument CScriptArgument::createEventArg(int index)
{
    return CScriptArgument(Event, index);
}

CScriptArgument CScriptArgument::createPropertyArg(unsigned int id, const QString &name)
{
    // The value of a Property argument is a list of exactly two, the id and then the name. The
    // accessors below test for that size and give 0 or an empty name otherwise.
    return CScriptArgument(Property, QVariantList{id, name});
}

unsigned int CScriptArgument::propertyObjId() const
{
    const QVariantList list = m_value.toList();
    return m_type == Property && list.size() == 2 ? list.at(0).toUInt() : 0;
}

QString CScriptArgument::propertyName() const
{
    const QVariantList list = m_value.toList();
    return m_type == Property && list.size() == 2 ? list.at(1).toString() : QString();
}

void CScriptArgument::setPropertyObjId(unsigned int id)
{
    // The list is built anew with the current name, so changing the id keeps the name;
    // setPropertyName does the reverse. Arguments of other types are left alone.
    if (m_type == Property)
        m_value = QVariantList{id, propertyName()};
}

void CScriptArgument::setPropertyName(const QString &name)
{
    if (m_type == Property)
        m_value = QVariantList{propertyObjId(), name};
}

void CScriptArgument::setPropertyObjSubObject(CEnums::SubObject subObject)
{
    if (m_type == Property)
        m_propertySubObject = subObject;
}

bool CScriptArgument::operator==(const CScriptArgument &other) const
{
    // Comparing the texts takes in the animation values and, for a Property argument, its
    // sub-object, as toString writes them all. A member added to the class counts here only once
    // toString writes it.
    return toString() == other.toString();
}

QString CScriptArgument::toString() const
{
    QJsonObject o;
    o.insert(QStringLiteral("type"), int(m_type));
    if (m_type == Property) {
        // The id travels as text because QJsonValue::toInt falls back to its default for numbers
        // above 2147483647, which an unsigned id can reach.
        o.insert(QStringLiteral("id"), QString::number(propertyObjId()));
        o.insert(QStringLiteral("property"), propertyName());
        o.insert(QStringLiteral("sub"), int(m_propertySubObject));
    } else {
        o.insert(QStringLiteral("value"), variantToJson(m_value));
    }
    o.insert(QStringLiteral("animType"), m_animationType);
    o.insert(QStringLiteral("animDuration"), m_animationDuration);
    return toText(o);
}

CScriptArgument CScriptArgument::fromString(const QString &text, bool *ok)
{
    bool good = false;
    const QJsonObject o = fromText(text, &good);
    CScriptArgument a;
    if (good) {
        const int type = o.value(QStringLiteral("type")).toInt();
        // The range is checked before the cast to Type, and a failure here leaves the argument as
        // constructed.
        good = type >= Invalid && type <= Animation;
        if (good) {
            a.m_type = Type(type);
            if (a.m_type == Property) {
                a.m_value = QVariantList{o.value(QStringLiteral("id")).toString().toUInt(),
                                         o.value(QStringLiteral("property")).toString()};
                // Older forms name no sub-object.
                const int sub = o.value(QStringLiteral("sub")).toInt(CEnums::AnySubObject);
                good = isEnumValue<CEnums::SubObject>(sub);
                a.m_propertySubObject = good ? CEnums::SubObject(sub) : CEnums::AnySubObject;
            } else {
                a.m_value = variantFromJson(o.value(QStringLiteral("value")).toObject());
            }
            // When the key is absent the animation type becomes -2, while an absent duration
            // becomes 0.
            a.m_animationType = o.value(QStringLiteral("animType")).toInt(-2);
            a.m_animationDuration = o.value(QStringLiteral("animDuration")).toInt();
        }
    }
    if (ok)
        *ok = good;
    return a;
}

// ---- CScriptEntry -------------------------------------------------------

namespace {

// Puts an object on the part of it that a method's spec names.
void alignObject(CScriptObject *object, const CScriptMethod &method)
{
    if (method.isNull() || object->isNone())
        return;
    const CScriptObjectSpec spec = method.spec();
    // setSubObject both tests and changes the object. AnySubObject names no particular part, so it
    // leaves the object as it was, and the subtype is taken over only when the sub-object was
    // accepted.
    if (spec.subObject() == CEnums::AnySubObject || !object->setSubObject(spec.subObject()))
        return;
    object->setSubType(spec.subType());
}

} // namespace

void CScriptEntry::setEvent(const CScriptMethod &event)
{
    m_event = event;
    alignObject(&m_source, event);
}

// A refused action returns false and changes nothing in the entry. The check needs a target: while
// there is none, any action is taken, so the target has to be set first for a mismatch to be
// noticed. A null action always passes, which lets an action be cleared.
bool CScriptEntry::setAction(const CScriptMethod &action)
{
    // An action must belong to something that the target can be.
    if (!action.isNull() && !m_target.isNone()) {
        const CScriptObjectSpec spec = action.spec();
        if (spec.type() != CEnums::Any && spec.type() != CEnums::BlockOrGroup && spec.type() != m_target.type())
            return false;
    }
    m_action = action;
    alignObject(&m_target, action);
    return true;
}

void CScriptEntry::setPropertyName(const CScriptArgument &argument)
{
    // The animation type and duration already held by the entry survive a change of property;
    // those that come with the argument are dropped.
    CScriptArgument property = argument;
    property.setAnimationType(m_property.animationType());
    property.setAnimationDuration(m_property.animationDuration());
    m_property = property;
}

// An index out of range gives a shared default argument, so the reference is valid in either case.
// A reference to a real argument lasts only until the list changes, for instance through
// setArgument.
const CScriptArgument &CScriptEntry::argument(int index) const
{
    static const CScriptArgument invalid;
    return index >= 0 && index < m_arguments.size() ? m_arguments.at(index) : invalid;
}

void CScriptEntry::setArgument(int index, const CScriptArgument &argument)
{
    if (index < 0)
        return;
    // Gaps are filled with default arguments: setting index 2 in an empty list makes three
    // arguments, of which 0 and 1 are default ones.
    while (m_arguments.size() <= index)
        m_arguments.append(CScriptArgument());
    m_arguments[index] = argument;
}

// Moves the entry to new ids, such as those of copied objects; ids that the map lacks stay. Each
// id is replaced once, so a map of 1 to 2 and 2 to 1 swaps them: a source of 1 ends as 2 and is
// not mapped back.
void CScriptEntry::applyIdMapping(const QMap<unsigned int, unsigned int> &map)
{
    if (map.contains(m_source.id()))
        m_source.setId(map.value(m_source.id()));
    if (map.contains(m_target.id()))
        m_target.setId(map.value(m_target.id()));
    for (CScriptArgument &arg : m_arguments) {
        // Only Property arguments hold an object id. A constant that happens to equal a mapped id
        // must keep its value.
        if (arg.type() == CScriptArgument::Property && map.contains(arg.propertyObjId()))
            arg.setPropertyObjId(map.value(arg.propertyObjId()));
    }
    if (m_property.type() == CScriptArgument::Property && map.contains(m_property.propertyObjId()))
        m_property.setPropertyObjId(map.value(m_property.propertyObjId()));
}

// Looks at source and target only, not at ids inside Property arguments. The isNone tests keep an
// unset object from matching by the id it happens to hold.
bool CScriptEntry::refersTo(unsigned int id) const
{
    return (!m_source.isNone() && m_source.id() == id) || (!m_target.isNone() && m_target.id() == id);
}

bool CScriptEntry::operator==(const CScriptEntry &other) const
{
    return toString() == other.toString();
}

QString CScriptEntry::toString() const
{
    QJsonObject o;
    o.insert(QStringLiteral("type"), int(m_type));
    // Each part goes in as its own text, not as a nested object, and fromStr hands that string to
    // the part's own reader. A change to a part's form therefore has to be made in that part's
    // toString and fromString together.
    o.insert(QStringLiteral("source"), m_source.toString());
    o.insert(QStringLiteral("target"), m_target.toString());
    o.insert(QStringLiteral("event"), m_event.toString());
    o.insert(QStringLiteral("action"), m_action.toString());
    QJsonArray args;
    for (const CScriptArgument &a : m_arguments)
        args.append(a.toString());
    o.insert(QStringLiteral("args"), args);
    // The delay is written as text for the same reason as the ids: it is unsigned and may not fit
    // an int.
    o.insert(QStringLiteral("delay"), QString::number(m_delay));
    o.insert(QStringLiteral("property"), m_property.toString());
    return toText(o);
}

CScriptEntry CScriptEntry::fromStr(const QString &text, bool *ok)
{
    bool good = false;
    const QJsonObject o = fromText(text, &good);
    CScriptEntry e;
    if (good) {
        bool part = true;
        const int type = o.value(QStringLiteral("type")).toInt();
        good = type >= NoEntry && type <= SetProperty;
        // The number is cast only when it lies in the range of the enum; otherwise the type stays
        // NoEntry while the other parts are still read.
        e.m_type = good ? Type(type) : NoEntry;
        e.m_source = CScriptObject::fromString(o.value(QStringLiteral("source")).toString(), &part);
        // Each reader overwrites part, so it is folded into good after every call; otherwise a
        // later success would hide an earlier failure.
        good = good && part;
        e.m_target = CScriptObject::fromString(o.value(QStringLiteral("target")).toString(), &part);
        good = good && part;
        e.m_event = CScriptMethod::fromString(o.value(QStringLiteral("event")).toString(), &part);
        good = good && part;
        e.m_action = CScriptMethod::fromString(o.value(QStringLiteral("action")).toString(), &part);
        good = good && part;
        for (const QJsonValue &v : o.value(QStringLiteral("args")).toArray()) {
            e.m_arguments.append(CScriptArgument::fromString(v.toString(), &part));
            good = good && part;
        }
        e.m_delay = o.value(QStringLiteral("delay")).toString().toUInt();
        e.m_property = CScriptArgument::fromString(o.value(QStringLiteral("property")).toString(), &part);
        good = good && part;
    }
    if (ok)
        *ok = good;
    // The half-filled entry is dropped on failure, so callers get either a complete entry or an
    // empty one.
    return good ? e : CScriptEntry();
}
