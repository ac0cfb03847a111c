/*
 * Turns records of the scripting catalogue into parallel lists of shown texts and raw data
 * strings, and turns stored arguments back into display texts, edit values and type names. A
 * set-property choice is no catalogue method: it is encoded as an action name built from a prefix
 * and the sub-object number, and its property is the entry's first Const argument. The text and
 * data variants of a list walk the same source in the same order, so position i in one belongs to
 * position i in the other. Lists that need an object found by id, or the pages, come out empty
 * while no project is set.
 */
#include "cscriptoffers.h"

#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "catalogue/cintrospection.h"

#include <QDebug>
#include <QSet>

// What objects offer: events, actions and set-property pseudo-actions, the
// values arguments may take and how they are shown and edited. Nothing is
// kept: every list comes from the catalogue at the moment it is asked for.

namespace {

// A row is found by its sub-object and then indexed with the number of the object type, so the
// four texts must stay in the numeric order of those types.
struct SubObjectTexts
{
    CEnums::SubObject subObject;
    // Indexed by object type 0 project, 1 page, 2 group, 3 block; null is
    // "Invalid".
    const char *texts[4];
};

// The strings are only marked for translation here; getSetPropertyText translates them when it is
// asked. The context in each macro must match the one CScriptOffers declares for tr, or no
// translation would be found. A null text means the object type has no such sub-object: a group,
// for instance, has no page font text.
const SubObjectTexts setPropertyTexts[] = {
    {CEnums::Self,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set project property"), QT_TRANSLATE_NOOP("CScriptsModel", "Set page property"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set group property"), QT_TRANSLATE_NOOP("CScriptsModel", "Set block property")}},
    {CEnums::Style,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set global style option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set page style option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set group style option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set block style option")}},
    {CEnums::PageFont,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set global page font option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set page font option"), nullptr, nullptr}},
    {CEnums::BlockHeaderFont,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set global block header font option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set block header font option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set block header font option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set block header font option")}},
    {CEnums::BlockBodyFont,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set global block body font option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set block body font option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set block body font option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set block body font option")}},
    {CEnums::BlockContent, {nullptr, nullptr, nullptr, QT_TRANSLATE_NOOP("CScriptsModel", "Set special property")}},
    {CEnums::ProjectStyle, {QT_TRANSLATE_NOOP("CScriptsModel", "Set project style option"), nullptr, nullptr, nullptr}},
    {CEnums::BarStyle, {QT_TRANSLATE_NOOP("CScriptsModel", "Set bar style option"), nullptr, nullptr, nullptr}},
    {CEnums::CircleMenuStyle,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set circle menu style option"), nullptr, nullptr, nullptr}},
};

// The sub-objects that carry set-property pseudo-actions, by object type.
const QVector<CEnums::SubObject> &subObjectsOf(CEnums::ObjectType type)
{
    using S = CEnums::SubObject;
    // The order within each vector is the order in which the set-property choices appear, in the
    // flat lists as well as in the tree.
    static const QVector<S> project{S::Self, S::Style, S::PageFont, S::BlockHeaderFont, S::BlockBodyFont,
                                    S::ProjectStyle, S::BarStyle, S::CircleMenuStyle};
    static const QVector<S> page{S::Self, S::Style, S::PageFont, S::BlockHeaderFont, S::BlockBodyFont};
    static const QVector<S> group{S::Self, S::Style, S::BlockHeaderFont, S::BlockBodyFont};
    static const QVector<S> block{S::Self, S::Style, S::BlockContent, S::BlockHeaderFont, S::BlockBodyFont};
    // An empty vector that outlives the call, since callers receive a reference. A type outside
    // the four cases thus offers no set-property choices.
    static const QVector<S> none;
    switch (type) {
    case CEnums::Project:
        return project;
    case CEnums::Page:
        return page;
    case CEnums::Group:
        return group;
    case CEnums::Block:
        return block;
    default:
        return none;
    }
}

QString invalidText()
{
    return CScriptOffers::tr("Invalid");
}

// The set-property spec of one sub-object of an object, and whether the
// object has that sub-object.
bool subObjectSpec(CEnums::ObjectType type, int subType, CEnums::SubObject subObject, CScriptObjectSpec *spec)
{
    *spec = CScriptObjectSpec(type, CEnums::Self);
    // Set before the sub-object, so that setSubObject judges a spec that already carries the
    // sub-type. getActionTextList passes -1 here, getActionTreeData the sub-type of the actual
    // object.
    spec->setSubType(subType);
    return spec->setSubObject(subObject);
}

// Wraps a raw value as a Const argument and returns its text form, the form argument cells store.
// Property names, page ids and delegate values all pass through here, so they share one notation.
QString constArgText(const QVariant &value)
{
    return CScriptArgument::createConstArg(value).toString();
}

// The first property of the list with that name; when a sub-object is
// given, one of that sub-object is preferred.
const CIntrospectionProperty *findProperty(const QVector<CIntrospectionProperty> &properties, const QString &name,
                                           CEnums::SubObject subObject = CEnums::AnySubObject)
{
    // Remembers the first match by name in case no record has the wanted sub-object. If "color" is
    // listed for Self and then for Style, asking for Style gives the second record, while asking
    // for PageFont falls back to the first.
    const CIntrospectionProperty *byName = nullptr;
    for (const CIntrospectionProperty &p : properties) {
        if (p.name != name)
            continue;
        if (subObject == CEnums::AnySubObject || p.spec.subObject() == subObject)
            return &p;
        if (!byName)
            byName = &p;
    }
    // Null when no record has the name. Otherwise the pointer lies inside the caller's vector, so
    // that vector must outlive every use of the result; callers keep it in a local variable for
    // that reason.
    return byName;
}

// The first method with the name wins. An unknown name gives a default-constructed method and no
// error, so a caller must check what it reads from the result, as getArgumentDisplayValue does
// with its index.
CScriptMethod findMethod(const QVector<CScriptMethod> &methods, const QString &name)
{
    for (const CScriptMethod &m : methods) {
        if (m.name() == name)
            return m;
    }
    return CScriptMethod();
}

} // namespace

CScriptOffers::CScriptOffers(CMagazine *magazine)
    : m_project(magazine)
{
}

void CScriptOffers::setMagazine(CMagazine *magazine)
{
    // Held in a QPointer, so it turns null by itself when the project is destroyed, and later id
    // lookups then give null.
    m_project = magazine;
}

CMagazine *CScriptOffers::magazine() const
{
    return m_project;
}

CBase *CScriptOffers::getBase(unsigned int id) const
{
    return m_project ? CProject::instance()->baseById(id, m_project) : nullptr;
}

CBlock *CScriptOffers::getBlockById(unsigned int id) const
{
    CBase *base = getBase(id);
    // The type is checked before the cast, so the id of a page or a group gives null and not a
    // wrongly typed pointer.
    return base && base->objectType() == CEnums::Block ? static_cast<CBlock *>(base) : nullptr;
}

QLatin1String CScriptOffers::setPropertyPrefix()
{
    return QLatin1String("setProperty");
}

QString CScriptOffers::encodeSetPropertyAsAction(CEnums::SubObject subObject)
{
    // Pads the number to four decimal digits, so sub-object 3 gives "setProperty0003". With a
    // fixed length, the text that getActionTreeData appends after the digits can be told apart
    // from the number.
    return setPropertyPrefix() + QStringLiteral("%1").arg(unsigned(subObject), 4, 10, QLatin1Char('0'));
}

QString CScriptOffers::getSetPropertyText(const CScriptObjectSpec &spec)
{
    const int type = int(spec.type());
    // The type becomes an index into a row of four texts, so values outside Project to Block must
    // be turned away before the loop.
    if (type < CEnums::Project || type > CEnums::Block)
        return invalidText();
    for (const SubObjectTexts &row : setPropertyTexts) {
        if (row.subObject == spec.subObject())
            return row.texts[type] ? tr(row.texts[type]) : invalidText();
    }
    return invalidText();
}

QVector<CEnums::SubObject> CScriptOffers::getBaseSubObjects(CEnums::ObjectType type)
{
    return subObjectsOf(type);
}

namespace {

QVector<CScriptMethod> eventsOf(const CBase *base)
{
    // Both event lists draw on this one query, which keeps their texts and data parallel. No
    // object gives an empty list.
    return base ? CIntrospection::getEventsInfo(CIntrospection::getSpecForBase(base)) : QVector<CScriptMethod>();
}

} // namespace

QStringList CScriptOffers::getEventTextList(const CBase *base)
{
    QStringList texts;
    for (const CScriptMethod &m : eventsOf(base))
        texts.append(m.text());
    return texts;
}

QStringList CScriptOffers::getEventDataList(const CBase *base)
{
    QStringList data;
    for (const CScriptMethod &m : eventsOf(base))
        data.append(m.toString());
    return data;
}

QStringList CScriptOffers::getActionTextList(const CBase *base)
{
    QStringList texts;
    if (!base)
        return texts;
    const CEnums::ObjectType type = base->objectType();
    for (CEnums::SubObject s : subObjectsOf(type)) {
        CScriptObjectSpec spec;
        // A refused sub-object still adds an entry. getActionDataList adds one for each sub-object
        // without asking, so skipping one here would shift all later texts against their data.
        texts.append(subObjectSpec(type, -1, s, &spec) ? getSetPropertyText(spec) : invalidText());
    }
    for (const CScriptMethod &m : CIntrospection::getActionsInfo(CIntrospection::getSpecForBase(base)))
        texts.append(m.text());
    return texts;
}

QStringList CScriptOffers::getActionDataList(const CBase *base)
{
    QStringList data;
    if (!base)
        return data;
    const CEnums::ObjectType type = base->objectType();
    for (CEnums::SubObject s : subObjectsOf(type))
        data.append(encodeSetPropertyAsAction(s));
    for (CScriptMethod m : CIntrospection::getActionsInfo(CIntrospection::getSpecForBase(base))) {
        // Puts the object's own type into the method's spec before the text form is made. The loop
        // variable is a copy, so the catalogue's record is not touched.
        CScriptObjectSpec spec = m.spec();
        spec.setType(type);
        m.setSpec(spec);
        data.append(m.toString());
    }
    return data;
}

// Builds a flat list in which the last number of each record is its depth: a heading at 0 is
// followed by its choices at 1. Set-property headings with their properties come first, then the
// catalogue's actions.
QVector<ItemModelExtensions::TreeData> CScriptOffers::getActionTreeData(const CBase *base)
{
    QVector<ItemModelExtensions::TreeData> tree;
    if (!base)
        return tree;
    const QVariant heading(ItemModelExtensions::treeMenuEntryData());
    const CScriptObjectSpec spec = CIntrospection::getSpecForBase(base);
    const CEnums::ObjectType type = base->objectType();
    const bool textBlock = type == CEnums::Block && spec.subType() == CBlock::Text;
    for (CEnums::SubObject s : subObjectsOf(type)) {
        // The body font heading appears for text blocks only. Projects, pages, groups and other
        // blocks go without it in the tree, although the flat action lists carry it.
        if (s == CEnums::BlockBodyFont && !textBlock)
            continue;
        CScriptObjectSpec subSpec;
        const bool accepted = subObjectSpec(type, spec.subType(), s, &subSpec);
        tree.append({accepted ? getSetPropertyText(subSpec) : invalidText(), heading, 0});
        const QString action = encodeSetPropertyAsAction(s);
        // A leaf joins the encoded action and the text form of the property's name, so a single
        // choice states both the action and its first argument.
        for (const CIntrospectionProperty &p : CIntrospection::getPropertiesInfo(subSpec))
            tree.append({p.text, QString(action + constArgText(p.name)), 1});
    }
    int previousSubObject = 10; // no sub-object has that number
    for (const CScriptMethod &m : CIntrospection::getActionsInfo(spec)) {
        const int subObject = int(m.spec().subObject());
        // A heading is added when the sub-object differs from that of the previous method, and the
        // starting value makes the first method open one. This relies on the catalogue listing
        // methods grouped by sub-object; otherwise headings would repeat. The first sub-object
        // other than Self or BlockContent ends the loop, dropping that method and whatever follows
        // it.
        if (subObject != previousSubObject) {
            if (subObject == CEnums::Self)
                tree.append({tr("Actions"), heading, 0});
            else if (subObject == CEnums::BlockContent)
                tree.append({tr("Special actions"), heading, 0});
            else
                break;
        }
        tree.append({m.text(), m.toString(), 1});
        previousSubObject = subObject;
    }
    return tree;
}

// Relies on QVariant's own conversions, which report no failure here: the text "abc" becomes 0 for
// "int" but true for "bool". A type name not listed leaves the value as it came.
QVariant CScriptOffers::valueToTypedValue(const QVariant &value, const QString &typeName)
{
    if (typeName == QLatin1String("int"))
        return value.toInt();
    if (typeName == QLatin1String("bool"))
        return value.toBool();
    if (typeName == QLatin1String("double") || typeName == QLatin1String("qreal"))
        return value.toDouble();
    if (typeName == QLatin1String("float"))
        return value.toFloat();
    if (typeName == QLatin1String("QString"))
        return value.toString();
    return value;
}

CScriptMethod CScriptOffers::getEventDescriptor(const CScriptObjectSpec &spec, const QString &name) const
{
    return findMethod(CIntrospection::getEventsInfo(spec), name);
}

CScriptMethod CScriptOffers::getActionDescriptor(const CScriptObjectSpec &spec, const QString &name) const
{
    return findMethod(CIntrospection::getActionsInfo(spec), name);
}

QVariant CScriptOffers::getArgumentTextList(const CScriptEntry &entry, int index) const
{
    const CScriptArgument &a = entry.argument(index);
    QStringList texts;
    switch (a.type()) {
    case CScriptArgument::Const:
        // Constants have choices only in the first two positions; at any other index the list
        // stays empty.
        if (index == 0)
            texts = getArgument1TextList(entry);
        else if (index == 1)
            texts = getArgument2TextList(entry);
        break;
    case CScriptArgument::Property:
        if (const CBase *object = getBase(a.propertyObjId())) {
            for (const CIntrospectionProperty &p : CIntrospection::getBasePropertiesInfo(object))
                texts.append(p.text);
        }
        break;
    default:
        break;
    }
    // Having nothing to choose from is reported as an invalid QVariant, not as an empty list, so
    // one validity check tells a caller whether there is a list.
    return texts.isEmpty() ? QVariant() : QVariant(texts);
}

QVariant CScriptOffers::getArgumentDataList(const CScriptEntry &entry, int index) const
{
    const CScriptArgument &a = entry.argument(index);
    QVariantList data;
    switch (a.type()) {
    case CScriptArgument::Const:
        if (index == 0)
            data = getArgument1DataList(entry);
        else if (index == 1)
            data = getArgument2DataList(entry);
        break;
    case CScriptArgument::Property:
        // The same records as the texts, so that text i names value i.
        if (const CBase *object = getBase(a.propertyObjId())) {
            for (const CIntrospectionProperty &p : CIntrospection::getBasePropertiesInfo(object)) {
                CScriptArgument property = CScriptArgument::createPropertyArg(a.propertyObjId(), p.name);
                // One name may occur in several sub-objects, so the sub-object is stored with it.
                // getArgumentDisplayValue later uses it to pick the right record.
                property.setPropertyObjSubObject(p.spec.subObject());
                data.append(property.toString());
            }
        }
        break;
    default:
        break;
    }
    return data.isEmpty() ? QVariant() : QVariant(data);
}

namespace {

// A "Go to page" entry: its argument is chosen among the project's pages.
bool isPageChoice(const CScriptEntry &entry)
{
    return entry.target().type() == CEnums::Project
           && entry.action().name() == QLatin1String("actionShowObjectById");
}

} // namespace

QStringList CScriptOffers::getArgument1TextList(const CScriptEntry &entry) const
{
    QStringList texts;
    if (entry.type() == CScriptEntry::SetProperty) {
        for (const CIntrospectionProperty &p : CIntrospection::getPropertiesInfo(entry.target().spec()))
            texts.append(p.text);
    } else if (isPageChoice(entry) && m_project) {
        for (int i = 0; i < m_project->pagesCountAbs(); ++i) {
            const CPage *page = m_project->pageAtAbs(i);
            // Numbers shown start at 1, so the page at index 2 reads "3 - " and its title. A null
            // page still gets an entry, which keeps the texts parallel to the ids. The title is
            // filled in last, so a percent sign in it is not taken for a placeholder.
            texts.append(QStringLiteral("%1 - %2").arg(i + 1).arg(page ? page->title() : QString()));
        }
    }
    return texts;
}

QVariantList CScriptOffers::getArgument1DataList(const CScriptEntry &entry) const
{
    QVariantList data;
    if (entry.type() == CScriptEntry::SetProperty) {
        for (const CIntrospectionProperty &p : CIntrospection::getPropertiesInfo(entry.target().spec()))
            data.append(constArgText(p.name));
    } else if (isPageChoice(entry) && m_project) {
        for (int i = 0; i < m_project->pagesCountAbs(); ++i) {
            const CPage *page = m_project->pageAtAbs(i);
            // A null page gives id 0 and is not skipped, which keeps this list as long as that of
            // the texts.
            data.append(constArgText(QVariant(page ? page->id() : 0u)));
        }
    }
    return data;
}

namespace {

// The value texts and values of the delegate property that the first
// argument of an "actionSetDelegateProperty" entry names.
CIntrospectionProperty delegatePropertyOfSecondArgument(const CScriptOffers *offers, const CScriptEntry &entry)
{
    if (entry.target().type() != CEnums::Block || entry.action().name() != QLatin1String("actionSetDelegateProperty"))
        return CIntrospectionProperty();
    // The delegate type belongs to the block and not to the entry, so the target must resolve to
    // an existing block before the catalogue can be asked.
    const CBlock *block = offers->getBlockById(entry.target().id());
    if (!block)
        return CIntrospectionProperty();
    // The block's delegate type serves as the sub-type and the sub-object is left open. The
    // property name is read from the first argument, so changing that argument changes what the
    // second one offers.
    return CIntrospection::getPropertyInfo(
        CScriptObjectSpec(CEnums::Block, unsigned(block->delegateType()), CEnums::AnySubObject),
        entry.argument(0).value().toString());
}

} // namespace

QStringList CScriptOffers::getArgument2TextList(const CScriptEntry &entry) const
{
    return delegatePropertyOfSecondArgument(this, entry).getTextList();
}

QVariantList CScriptOffers::getArgument2DataList(const CScriptEntry &entry) const
{
    // The values that belong to the texts, as Const arguments.
    QVariantList data;
    for (const QVariant &value : delegatePropertyOfSecondArgument(this, entry).getDataList())
        data.append(constArgText(value));
    return data;
}

QVariant CScriptOffers::getArgumentDisplayValue(const CScriptEntry &entry, int index) const
{
    const CScriptArgument &a = entry.argument(index);
    switch (a.type()) {
    case CScriptArgument::Event: {
        // An Event argument stores only the position of one of the event's parameters; its name
        // comes from the event's descriptor. Value 1 shows the second name, and a position outside
        // the list shows nothing.
        const int i = a.value().toInt();
        const CScriptMethod d = getEventDescriptor(CScriptObjectSpec(entry.source().type(), CEnums::Self),
                                                   entry.event().name());
        return i >= 0 && i < d.argumentTexts().size() ? QVariant(d.argumentTexts().at(i)) : QVariant();
    }
    case CScriptArgument::Property: {
        const CBase *object = getBase(a.propertyObjId());
        if (!object) {
            qDebug() << Q_FUNC_INFO << "Could not resolve a base for the property. Base id:" << a.propertyObjId();
            return QVariant();
        }
        const QVector<CIntrospectionProperty> properties = CIntrospection::getBasePropertiesInfo(object);
        // The stored sub-object is a preference and not a condition: when no property of that name
        // belongs to it, the first one with the name is shown.
        const CIntrospectionProperty *p = findProperty(properties, a.propertyName(), a.propertySubObject());
        if (!p) {
            qDebug() << Q_FUNC_INFO << "Could not find the property name in base properties list (base:"
                     << baseIdToText(a.propertyObjId(), false) << "prop:" << a.propertyName();
            return QVariant();
        }
        // Takes the inline form of the object's name because it stands inside a phrase; the log
        // line above uses the capitalized one.
        return tr("%1 of %2").arg(p->text).arg(baseIdToText(a.propertyObjId(), true));
    }
    case CScriptArgument::Const:
        // In a set-property entry the first constant is a property name, so the catalogue's text
        // for it is shown, or "Invalid" when the target offers no such property. Other constants
        // are shown as stored.
        if (entry.type() == CScriptEntry::SetProperty && index == 0) {
            const QVector<CIntrospectionProperty> properties = CIntrospection::getPropertiesInfo(entry.target().spec());
            const CIntrospectionProperty *p = findProperty(properties, a.value().toString());
            return p ? p->text : invalidText();
        }
        return a.value();
    default:
        return QVariant();
    }
}

QString CScriptOffers::getMissingArgumentText(const CScriptEntry &entry, int index) const
{
    // For a page choice with a constant argument this is the stored page id itself, which is why
    // the text can name the id even when the page no longer exists.
    const QString value = getArgumentDisplayValue(entry, index).toString();
    if (isPageChoice(entry))
        return tr("Missing page (id %1)").arg(value);
    return tr("Missing: %1").arg(value);
}

QVariant CScriptOffers::getArgumentEditValue(const CScriptEntry &entry, int index) const
{
    if (index < 0 || index >= entry.argumentsCount())
        return QVariant();
    const CScriptArgument &a = entry.argument(index);
    // An Invalid argument counts as plain, so in a connection its value is still converted to the
    // type the action declares for that position. Past the end of the declared types the type name
    // is empty, and the value stays unconverted.
    const bool plain = a.type() == CScriptArgument::Invalid || a.type() == CScriptArgument::Const;
    if (entry.type() == CScriptEntry::Connection) {
        if (plain)
            return valueToTypedValue(a.value(), entry.action().argumentTypes().value(index));
        return a.toString();
    }
    return a.type() == CScriptArgument::Const ? a.value() : QVariant(a.toString());
}

QString CScriptOffers::getArgumentValueType(const CScriptEntry &entry, int index) const
{
    if (index < 0 || index >= entry.argumentsCount())
        return QString();
    if (entry.type() == CScriptEntry::Connection)
        return entry.action().argumentTypes().value(index);
    // In a set-property entry only the second argument gets a type, namely that of the property
    // named by the first. The name must be a constant, since one that comes from an event or
    // another property cannot be looked up in the catalogue.
    if (entry.type() != CScriptEntry::SetProperty || index != 1 || entry.propertyName().type() != CScriptArgument::Const
        || entry.argument(1).type() != CScriptArgument::Const)
        return QString();
    const QVector<CIntrospectionProperty> properties = CIntrospection::getPropertiesInfo(entry.target().spec());
    const CIntrospectionProperty *p = findProperty(properties, entry.propertyName().value().toString());
    return p ? p->type : QString();
}

QString CScriptOffers::baseIdToText(unsigned int id, bool inSentence) const
{
    // Looks the id up without going through getBase, so the name does not depend on the project
    // set here. An empty name is replaced, so that id 7 reads "Invalid7".
    const QString name = CIntrospection::baseToText(
        CProject::instance()->baseById(id), inSentence ? CIntrospection::InlineName : CIntrospection::CapitalizedName);
    return name.isEmpty() ? QStringLiteral("Invalid%1").arg(id) : name;
}

QString CScriptOffers::typeToText(CScriptEntry::Type type)
{
    return type == CScriptEntry::Connection ? tr("Connection") : tr("Unknown");
}

bool isPercentedArgument(const CScriptEntry &entry, int index)
{
    static const QSet<QString> names{QStringLiteral("actionSetPosition"), QStringLiteral("actionSetX"),
                                     QStringLiteral("actionSetY"),        QStringLiteral("actionSetOpacity"),
                                     QStringLiteral("actionBlink"),       QStringLiteral("actionSqueeze")};
    // Only constants hold a number that can be shown as a percentage. The index serves just to
    // fetch the argument: each Const argument of a listed action counts, whatever its position.
    return names.contains(entry.action().name()) && entry.argument(index).type() == CScriptArgument::Const;
}
