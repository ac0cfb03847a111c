/*
 * Turns what is written into one cell of a script entry into a change of that entry, after
 * checking it against the objects, events, actions and properties the project offers. A write that
 * returns false leaves the entry as it was; true means the value was accepted, even if it changed
 * nothing. The cells depend on each other: an event is checked against the entry's source, an
 * action against its target, and arguments and animation against the action already set. So a new
 * entry has to be filled in that order.
 */
#include "cscriptcellwriter.h"
#include "cscriptsmodel.h"

#include "model/cblock.h"
#include "catalogue/cintrospection.h"

#include <QEasingCurve>

#include <limits>

namespace {

// "setProperty" and four digits; a property argument may follow.
constexpr int setPropertyActionLength = 15;
constexpr int defaultAnimationDuration = 250;

// A whole number in the range, from a number or its text; false otherwise.
bool toWholeNumber(const QVariant &value, qlonglong minimum, qlonglong maximum, qlonglong *result)
{
    // Going through the text lets numbers and strings share one path: 250 and " 250 " both pass,
    // while "2.5", an empty string or an invalid variant fail. On failure the result is left
    // untouched, so callers must check the return value before using it.
    bool ok = false;
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    if (!ok || number < minimum || number > maximum)
        return false;
    *result = number;
    return true;
}

} // namespace

CScriptCellWriter::CScriptCellWriter(const CScriptOffers &offers)
    : m_offers(offers)
{
}

bool CScriptCellWriter::writeObject(CScriptEntry *entry, int column, const QString &text) const
{
    bool ok = false;
    const CScriptObject object = CScriptObject::fromString(text, &ok);
    if (!ok || object.isNone())
        return false;
    // Only objects of this project, named by their own kind.
    const CBase *base = m_offers.getBase(object.id());
    // The id alone is not enough: text that pairs an existing id with another kind of object is
    // refused here.
    if (!base || base->objectType() != object.type())
        return false;
    // Copied before the setter runs, because the part the old target addressed is needed
    // afterwards.
    const CScriptObject old = column == CScriptsModel::SourceColumn ? entry->source() : entry->target();
    if (column == CScriptsModel::SourceColumn)
        entry->setSource(object);
    else
        entry->setTarget(object);
    keepMethodsOnNewObject(entry, old, column);
    return true;
}

// Runs after the new object is stored, so the lookup below goes by the entry's new source or
// target. The old object only tells which part a set-property entry addressed.
void CScriptCellWriter::keepMethodsOnNewObject(CScriptEntry *entry, const CScriptObject &old, int column) const
{
    const CBase *base =
        m_offers.getBase(column == CScriptsModel::SourceColumn ? entry->source().id() : entry->target().id());
    if (column == CScriptsModel::SourceColumn) {
        if (!entry->event().isNull() && CScriptOffers::getEventDataList(base).contains(entry->event().toString()))
            entry->setEvent(entry->event());
        return;
    }
    if (entry->type() != CScriptEntry::SetProperty) {
        if (!entry->action().isNull() && CScriptOffers::getActionDataList(base).contains(entry->action().toString())) {
            const CScriptMethod action = entry->action();
            entry->setAction(action);
        }
        return;
    }
    // The part whose property is set, when the new target has it.
    CScriptObject target = entry->target();
    // Taken from the old target, so that pointing a set-property entry at another object goes on
    // addressing the same part there.
    const CEnums::SubObject part = old.subObject();
    if (!CScriptOffers::getBaseSubObjects(target.type()).contains(part) || !target.setSubObject(part))
        return;
    if (part == CEnums::BlockContent) {
        const CBlock *block = m_offers.getBlockById(target.id());
        if (!block)
            return;
        // The content's subtype follows the delegate of the new block, which may differ from that
        // of the old one.
        target.setSubType(int(block->delegateType()));
    }
    // The changes were made on a local copy; each early return above leaves the entry with the
    // target exactly as it was written.
    entry->setTarget(target);
}

bool CScriptCellWriter::writeEvent(CScriptEntry *entry, const QString &text) const
{
    bool ok = false;
    const CScriptMethod event = CScriptMethod::fromString(text, &ok);
    if (!ok || event.name().isEmpty())
        return false;
    // Only what the source raises.
    if (!CScriptOffers::getEventDataList(m_offers.getBase(entry->source().id())).contains(event.toString()))
        return false;
    entry->setEvent(event);
    return true;
}

bool CScriptCellWriter::writeAction(CScriptEntry *entry, const QString &text) const
{
    const CBase *target = m_offers.getBase(entry->target().id());
    if (!target)
        return false;
    if (text.startsWith(CScriptOffers::setPropertyPrefix())) {
        bool ok = false;
        // The four digits are the number of the part: "setProperty0012" gives 12. The range of the
        // enum is not checked by the cast, but by the lookup among the target's parts that
        // follows.
        const uint number = text.mid(CScriptOffers::setPropertyPrefix().size(), 4).toUInt(&ok);
        if (!ok) {
            qCWarning(lcScriptsModel) << Q_FUNC_INFO << "setData(): Unable to encode setProperty action";
            return false;
        }
        const CEnums::SubObject subObject = CEnums::SubObject(number);
        if (!CScriptOffers::getBaseSubObjects(target->objectType()).contains(subObject))
            return false;
        CScriptObject object = entry->target();
        if (!object.setSubObject(subObject))
            return false;
        if (subObject == CEnums::BlockContent) {
            const CBlock *block = m_offers.getBlockById(object.id());
            if (!block)
                return false;
            object.setSubType(int(block->delegateType()));
        } else {
            object.setSubType(-1);
        }
        // Compared only once the subtype is filled in, since the comparison covers the whole
        // object, not just its part.
        const bool samePart = entry->type() == CScriptEntry::SetProperty && entry->target() == object;
        // The part alone keeps the property while the part stays.
        QString name = samePart ? entry->argument(0).value().toString() : QString();
        // Text of exactly 15 characters names only the part. Anything longer carries the property
        // as an argument in text form, which must be a constant.
        if (text.size() > setPropertyActionLength) {
            const CScriptArgument property = CScriptArgument::fromString(text.mid(setPropertyActionLength), &ok);
            if (!ok || property.type() != CScriptArgument::Const)
                return false;
            name = property.value().toString();
            // Only a property that this part of the target has.
            bool known = false;
            for (const CIntrospectionProperty &p : CIntrospection::getPropertiesInfo(object.spec()))
                known = known || p.name == name;
            if (!known)
                return false;
        }
        // Returning here keeps the value already entered; going on would replace it with an empty
        // one.
        if (samePart && name == entry->argument(0).value().toString())
            return true;
        // A set-property entry has two positions: the property's name and
        // the value it is set to.
        const CScriptArgument property = CScriptArgument::createConstArg(name);
        entry->setType(CScriptEntry::SetProperty);
        entry->setTarget(object);
        entry->setPropertyName(property);
        entry->setArguments({property, CScriptArgument::createConstArg(QString())});
        return true;
    }

    bool ok = false;
    const CScriptMethod action = CScriptMethod::fromString(text, &ok);
    if (!ok || action.name().isEmpty() || !CScriptOffers::getActionDataList(target).contains(action.toString()))
        return false;
    // The same action again keeps its arguments.
    if (entry->type() == CScriptEntry::Connection && entry->action() == action)
        return true;
    // Worked on as a copy, because the type has to change before the action is set and the action
    // can still be refused. The entry is replaced only when everything has succeeded.
    CScriptEntry changed = *entry;
    changed.setType(CScriptEntry::Connection);
    if (!changed.setAction(action))
        return false;
    // Fresh arguments, as many as the action takes.
    QList<CScriptArgument> arguments;
    for (int i = 0; i < action.argumentTypes().size(); ++i)
        arguments.append(CScriptArgument::createConstArg(QVariant()));
    // An action with two argument types gets two constants holding null variants, so the argument
    // count matches the action and writeArgument accepts indexes 0 and 1.
    changed.setArguments(arguments);
    if (action.isAnimatable()) {
        changed.setAnimationType(-1);
        changed.setAnimationDuration(defaultAnimationDuration);
    }
    *entry = changed;
    return true;
}

bool CScriptCellWriter::writeArgument(CScriptEntry *entry, int index, const QVariant &value, int role) const
{
    if (index >= entry->argumentsCount())
        return false;
    const CScriptArgument &current = entry->argument(index);
    // An editor gives a Const argument its typed value; every other write
    // is an argument's text form.
    if (role == Qt::EditRole && current.type() == CScriptArgument::Const) {
        // The variant is stored as it came, so a number from an editor stays a number instead of
        // being parsed as argument text.
        setArgumentOf(entry, index, CScriptArgument::createConstArg(value));
        return true;
    }
    bool ok = false;
    const CScriptArgument argument = CScriptArgument::fromString(value.toString(), &ok);
    if (!ok)
        return false;
    setArgumentOf(entry, index, argument);
    return true;
}

// The property name of a set-property entry is held twice, as argument 0 and as the entry's
// property name. Writing arguments through here updates both when a constant is given.
void CScriptCellWriter::setArgumentOf(CScriptEntry *entry, int index, const CScriptArgument &argument)
{
    entry->setArgument(index, argument);
    // The first position of a set-property entry names its property.
    if (entry->type() == CScriptEntry::SetProperty && index == 0 && argument.type() == CScriptArgument::Const)
        entry->setPropertyName(argument);
}

bool CScriptCellWriter::writeAnimation(CScriptEntry *entry, int column, const QString &text) const
{
    if (!entry->action().isAnimatable())
        return false;
    qlonglong number = 0;
    if (column == CScriptsModel::AnimationDurationColumn) {
        // The upper limit makes the narrowing to int below lossless.
        if (!toWholeNumber(text, 0, std::numeric_limits<int>::max(), &number))
            return false;
        entry->setAnimationDuration(int(number));
        return true;
    }
    // NCurveTypes closes Qt's list of curves and is not a curve itself, hence the minus one. Two
    // negative values below the first curve, -1 and -2, are accepted as well; writeAction sets -1
    // for a new animatable action.
    if (!toWholeNumber(text, -2, QEasingCurve::NCurveTypes - 1, &number))
        return false;
    entry->setAnimationType(int(number));
    return true;
}

bool CScriptCellWriter::writeDelay(CScriptEntry *entry, const QVariant &value) const
{
    qlonglong delay = 0;
    // The check is done in 64 bits before narrowing: 4294967295 is accepted, while 4294967296 is
    // refused instead of wrapping round to 0.
    if (!toWholeNumber(value, 0, std::numeric_limits<unsigned int>::max(), &delay))
        return false;
    entry->setDelay(unsigned(delay));
    return true;
}
