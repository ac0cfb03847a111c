/*
 * Table-driven property storage: a class describes its properties in one CPropertyTable, and an
 * object keeps just the values that differ from the defaults, in m_changed, sorted by index. Text
 * goes in through setProperty, valueFromText and setValueAt, which stores or drops the value and
 * notifies; it comes out through valueAt and valueToText. A class may instead answer the numbered
 * interface itself, which several methods detect by comparing propertiesCount() with the table's
 * count. Plugged objects are kept by name, and reset() and filesRecursive() descend into them.
 */
#include "cgeneratedclass.h"

#include "capppaths.h"
#include "cbase.h"

#include <QHash>
#include <QMutex>

#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Whether two values are the same value of the same type, so that their
// texts are the same too: doubles by their bits, so that -0 and 0 differ.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Different types count as different even when the numbers match: an int 1 and a double 1.0
    // are not the same value here.
    const int type = a.userType();
    if (type != b.userType())
        return false;
    switch (type) {
    case QMetaType::Bool:
        return a.toBool() == b.toBool();
    case QMetaType::Int:
        return a.toInt() == b.toInt();
    case QMetaType::UInt:
        return a.toUInt() == b.toUInt();
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // The == alone would take -0.0 and 0.0 as equal, although they are written as different
        // texts.
        return x == y && std::signbit(x) == std::signbit(y);
    }
    case QMetaType::QString:
        return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
    default:
        return a == b;
    }
}

// A number in the plain spelling the writer uses, read without the locale
// machinery of QString::toDouble; anything else goes the long way.
bool plainDouble(QStringView text, double *value)
{
    const int size = text.size();
    char buffer[32];
    // An empty text or one longer than the buffer is left to the caller's slower conversion, so a
    // false result does not mean that the text is no number.
    if (size == 0 || size > int(sizeof buffer))
        return false;
    for (int i = 0; i < size; ++i) {
        const ushort u = text.at(i).unicode();
        if (u > 127)
            return false;
        buffer[i] = char(u);
    }
    const std::from_chars_result result = std::from_chars(buffer, buffer + size, *value);
    // The whole text must be consumed: "1.5 " stops before the blank and is refused here, to be
    // read by the slower path.
    return result.ec == std::errc() && result.ptr == buffer + size;
}

} // namespace

CGeneratedClass::CGeneratedClass(QObject *parent)
    : QObject(parent)
{
}

CGeneratedClass::~CGeneratedClass() = default;

const CPropertyTable &CGeneratedClass::staticPropertyTable()
{
    // Built on the first call and shared from then on. copyValuesFrom compares table addresses to
    // recognise objects of one class, so a class must hand out the same instance each time.
    static const CPropertyTable table;
    return table;
}

// Binary search, which relies on m_changed staying sorted by index. Null means that the property
// still has its default. The pointer is good only until m_changed is next modified.
const CGeneratedClass::Changed *CGeneratedClass::changedAt(int index) const
{
    const auto it = std::lower_bound(m_changed.cbegin(), m_changed.cend(), index,
                                     [](const Changed &changed, int i) { return changed.index < i; });
    return it != m_changed.cend() && it->index == index ? &*it : nullptr;
}

void CGeneratedClass::reset()
{
    const CPropertyTable &table = propertyTable();
    for (int i = 0; i < table.count(); ++i) {
        if (isPropertyReadOnly(i))
            continue;
        // Going through the text setter means that values already at their default send no
        // notification, while the others drop out of m_changed.
        setPropertyOrDefault(i, propertyDefault(i));
    }
    for (const Plugged &plugged : qAsConst(m_plugged)) {
        if (auto *generated = qobject_cast<CGeneratedClass *>(plugged.object.data()))
            generated->reset();
    }
}

int CGeneratedClass::propertiesCount() const
{
    return propertyTable().count();
}

QString CGeneratedClass::propertyName(int index) const
{
    const CPropertyTable &table = propertyTable();
    return table.contains(index) ? table.nameText(index) : QString();
}

int CGeneratedClass::propertyType(int index) const
{
    const CPropertyTable &table = propertyTable();
    // The -1 for an unknown index is a type valueFromText does not handle, so a set with it fails.
    return table.contains(index) ? table.at(index).type : -1;
}

bool CGeneratedClass::propertyEnumType(int index) const
{
    return !propertyEnumName(index).isEmpty();
}

QString CGeneratedClass::propertyEnumName(int index) const
{
    // Names registered on this object come before the one in the table, so an instance can
    // override its class.
    for (const EnumInfo &info : m_enumInfo) {
        if (info.index == index) {
            const QMetaEnum metaEnum = info.metaObject->enumerator(
                info.metaObject->indexOfEnumerator(info.enumName.constData()));
            // Gives the form "Class::Enum". If the meta object does not know the enumerator, the
            // registered name is used as it is.
            return QString::fromLatin1(info.metaObject->className()) + QLatin1String("::")
                + QString::fromLatin1(metaEnum.isValid() ? metaEnum.name() : info.enumName.constData());
        }
    }
    const CPropertyTable &table = propertyTable();
    if (table.contains(index) && table.at(index).enumName)
        return QString::fromLatin1(table.at(index).enumName);
    return QString();
}

bool CGeneratedClass::isPropertyReadOnly(int index) const
{
    const CPropertyTable &table = propertyTable();
    if (table.contains(index))
        return table.at(index).flags & CPropertyInfo::ReadOnly;
    // An index beyond the table but within propertiesCount() belongs to a class that answers for
    // itself and counts as writable; any other index is read-only, so setters refuse it.
    return index < 0 || index >= propertiesCount();
}

bool CGeneratedClass::isPropertyTransient(int index) const
{
    const CPropertyTable &table = propertyTable();
    // Read-only properties count as transient too, even without the Transient flag.
    return table.contains(index) && (table.at(index).flags & (CPropertyInfo::ReadOnly | CPropertyInfo::Transient));
}

int CGeneratedClass::propertyIndex(QStringView name) const
{
    const CPropertyTable &table = propertyTable();
    if (table.count() == propertiesCount())
        return table.indexOf(name);
    // A class that answers the numbered interface by itself.
    for (int i = 0; i < propertiesCount(); ++i) {
        if (propertyName(i) == name)
            return i;
    }
    return -1;
}

QString CGeneratedClass::propertyDefault(int index) const
{
    const CPropertyTable &table = propertyTable();
    return table.contains(index) ? QString::fromUtf8(table.at(index).defaultValue) : QString();
}

void CGeneratedClass::addEnumInformation(const QMetaObject *metaObject, const char *enumName, int index)
{
    if (!metaObject || !enumName)
        return;
    // One entry per index: registering an index again replaces the earlier enum instead of adding
    // a second entry that the lookup would never reach.
    for (EnumInfo &info : m_enumInfo) {
        if (info.index == index) {
            info.metaObject = metaObject;
            info.enumName = enumName;
            return;
        }
    }
    m_enumInfo.append({index, metaObject, QByteArray(enumName)});
}

QString CGeneratedClass::getProperty(int index) const
{
    if (!propertyTable().contains(index))
        return QString();
    return valueToText(valueAt(index));
}

bool CGeneratedClass::setProperty(int index, const QString &value)
{
    // This also refuses indexes out of range, so the steps below work with a valid one.
    if (isPropertyReadOnly(index))
        return false;
    QVariant parsed;
    if (!valueFromText(propertyType(index), value, &parsed))
        return false;
    // The result of setValueAt is not passed on: true means that the text was accepted, even when
    // the value was already the same.
    setValueAt(index, parsed);
    return true;
}

void CGeneratedClass::setPropertyOrDefault(int index, const QString &value)
{
    if (isPropertyReadOnly(index))
        return;
    // A text that cannot be parsed, such as "abc" for an int, puts the property back to its
    // default. Should the default text fail as well, the old value stays.
    if (!setProperty(index, value))
        setProperty(index, propertyDefault(index));
}

void CGeneratedClass::copyValuesFrom(const CGeneratedClass *other)
{
    if (!other || other == this)
        return;
    // Objects of one class share their table: copy the values as they are.
    if (&propertyTable() == &other->propertyTable() && propertiesCount() == propertyTable().count()) {
        const int count = propertyTable().count();
        for (int i = 0; i < count; ++i) {
            // A default in the other object arrives as the default value, so setValueAt removes
            // the stored entry here and the copy stays as sparse as its source.
            if (!isPropertyReadOnly(i))
                setValueAt(i, other->valueAt(i));
        }
        return;
    }
    const int count = qMin(propertiesCount(), other->propertiesCount());
    for (int i = 0; i < count; ++i) {
        // Between different classes a value is carried over as text, and only where index and name
        // both agree; a property that sits at another index is left alone.
        if (!isPropertyReadOnly(i) && propertyName(i) == other->propertyName(i))
            setPropertyOrDefault(i, other->getProperty(i));
    }
}

bool CGeneratedClass::isModified() const
{
    const int count = propertiesCount();
    for (int i = 0; i < count; ++i) {
        if (!isPropertyReadOnly(i) && !isPropertyDefault(i))
            return true;
    }
    return false;
}

bool CGeneratedClass::isPropertyDefault(int index) const
{
    const CPropertyTable &table = propertyTable();
    // A class that answers the numbered interface by itself compares texts.
    if (table.count() != propertiesCount() || !table.contains(index))
        return getProperty(index) == propertyDefault(index);
    // No stored entry settles it without comparing anything, since setValueAt keeps none for a
    // value equal to the default.
    const Changed *changed = changedAt(index);
    if (!changed)
        return true;
    const QVariant &fallback = table.defaults().at(index);
    // A stored value may have another type than the default, for example an int against a double;
    // then the texts decide.
    if (changed->value.userType() != fallback.userType())
        return getProperty(index) == propertyDefault(index);
    return sameValue(changed->value, fallback);
}

QStringList CGeneratedClass::files() const
{
    QStringList result;
    const CPropertyTable &table = propertyTable();
    for (int i = 0; i < table.count(); ++i) {
        if (table.at(i).type != QMetaType::QString)
            continue;
        const QString text = getProperty(i);
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        // One property may name several files, one per line; empty lines are dropped.
        const QStringList names = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &name : names) {
            const QString path = CAppPaths::cacheFilePath(name);
            // The path serves just to check that the file exists; the list receives the name as
            // the property spells it, once.
            if (!path.isEmpty() && QFileInfo(path).isFile() && !result.contains(name))
                result.append(name);
        }
    }
    return result;
}

QStringList CGeneratedClass::filesRecursive() const
{
    QStringList result = files();
    for (const Plugged &plugged : m_plugged) {
        if (auto *generated = qobject_cast<CGeneratedClass *>(plugged.object.data())) {
            // Each level removes duplicates, so a file used by both this object and a plugged one
            // is listed once, at its first place.
            for (const QString &name : generated->filesRecursive()) {
                if (!result.contains(name))
                    result.append(name);
            }
        }
    }
    return result;
}

CGeneratedClass *CGeneratedClass::inheritanceParent() const
{
    return nullptr;
}

namespace {

// The objects plugged into an object that is not their QObject parent, with
// the object they are plugged into.
struct PlugOwners
{
    QMutex mutex;
    QHash<const QObject *, const QObject *> owners;
};

PlugOwners &plugOwners()
{
    // Never destroyed: objects may outlive statics.
    static PlugOwners *owners = new PlugOwners;
    return *owners;
}

} // namespace

const QObject *CGeneratedClass::plugOwner(const QObject *object)
{
    PlugOwners &registry = plugOwners();
    // The registry is shared by all objects, so each access holds the mutex. An object that was
    // not registered gives null.
    QMutexLocker lock(&registry.mutex);
    return registry.owners.value(object);
}

void CGeneratedClass::noteTextChanged() const
{
    CBase::noteTextChanged(this);
}

void CGeneratedClass::plugObject(QObject *object, const QString &name)
{
    // A new plug is written with this object.
    noteTextChanged();
    if (object && object->parent() != this) {
        PlugOwners &registry = plugOwners();
        QMutexLocker lock(&registry.mutex);
        // The destroyed handler is connected once per object. Plugging it again, here or into
        // another object, only changes the owner entry, which names the latest one.
        if (!registry.owners.contains(object)) {
            connect(object, &QObject::destroyed, [object] {
                PlugOwners &owners = plugOwners();
                QMutexLocker ownersLock(&owners.mutex);
                // Without this, an object created later at the same address would inherit the old
                // owner.
                owners.owners.remove(object);
            });
        }
        registry.owners.insert(object, this);
    }
    for (Plugged &plugged : m_plugged) {
        if (plugged.name == name) {
            // A known name keeps its place in the list and gets the new object. Null is accepted
            // too: the entry stays, but pluggedObjectNames() leaves it out.
            plugged.object = object;
            return;
        }
    }
    // Grows in steps of four, from 0 to 4 to 8, rather than by the container's own policy.
    if (m_plugged.capacity() == m_plugged.size())
        m_plugged.reserve(m_plugged.size() + 4);
    m_plugged.append({name, object});
}

QObject *CGeneratedClass::getPluggedObject(const QString &name) const
{
    for (const Plugged &plugged : m_plugged) {
        if (plugged.name == name)
            return plugged.object.data();
    }
    return nullptr;
}

QStringList CGeneratedClass::pluggedObjectNames() const
{
    QStringList names;
    for (const Plugged &plugged : m_plugged) {
        if (plugged.object)
            names.append(plugged.name);
    }
    return names;
}

// On failure the value is left untouched. Numbers out of range fail as well: "3000000000" is
// refused for an int but accepted for an unsigned int.
bool CGeneratedClass::valueFromText(int type, const QString &text, QVariant *value)
{
    bool ok = true;
    switch (type) {
    case QMetaType::Bool: {
        // The texts the writer writes first, then any other spelling.
        if (text == QLatin1String("true")) {
            *value = true;
            break;
        }
        if (text == QLatin1String("false")) {
            *value = false;
            break;
        }
        // Case and surrounding blanks do not matter here, so " TRUE " is true. A blank text is
        // false, while a word such as "yes" is refused.
        const QString t = text.trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            *value = true;
        else if (t == QLatin1String("false") || t == QLatin1String("0") || t.isEmpty())
            *value = false;
        else
            ok = false;
        break;
    }
    // The number conversions pass over blanks around the number by
    // themselves; blanks alone, as an empty text, read as 0.
    case QMetaType::Int: {
        int v = text.toInt(&ok);
        if (!ok && text.trimmed().isEmpty()) {
            v = 0;
            ok = true;
        }
        if (ok)
            *value = v;
        break;
    }
    case QMetaType::UInt: {
        uint v = text.toUInt(&ok);
        if (!ok && text.trimmed().isEmpty()) {
            v = 0;
            ok = true;
        }
        if (ok)
            *value = v;
        break;
    }
    case QMetaType::Double: {
        double v = 0.0;
        ok = doubleFromText(text, &v);
        if (!ok && text.trimmed().isEmpty()) {
            v = 0.0;
            ok = true;
        }
        if (ok)
            *value = v;
        break;
    }
    case QMetaType::QString:
        *value = text;
        break;
    default:
        ok = false;
    }
    return ok;
}

bool CGeneratedClass::doubleFromText(QStringView text, double *value)
{
    double v = 0.0;
    bool ok = plainDouble(text, &v);
    // Takes what the quick reader refuses, for example "+1.5", since from_chars accepts no leading
    // plus.
    if (!ok)
        v = text.toDouble(&ok);
    // Both readers accept spellings of infinity and NaN; neither value may reach a property
    // through text.
    if (!ok || !qIsFinite(v))
        return false;
    *value = v;
    return true;
}

QString CGeneratedClass::valueToText(const QVariant &value)
{
    switch (int(value.type())) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        // The shortest text that reads back as the same double, so 0.1 is written as "0.1" and
        // survives a round trip.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

QVariant CGeneratedClass::valueAt(int index) const
{
    const CPropertyTable &table = propertyTable();
    if (!table.contains(index))
        return QVariant();
    const Changed *changed = changedAt(index);
    return changed ? changed->value : table.defaults().at(index);
}

// Keeps two rules: m_changed is sorted by index, and it holds no value equal to its default. With
// default 5, setting 7 inserts an entry, setting 7 again returns false, and setting 5 erases the
// entry. True means that the value changed.
bool CGeneratedClass::setValueAt(int index, const QVariant &value)
{
    const CPropertyTable &table = propertyTable();
    if (!table.contains(index))
        return false;
    const auto it = std::lower_bound(m_changed.begin(), m_changed.end(), index,
                                     [](const Changed &changed, int i) { return changed.index < i; });
    const bool stored = it != m_changed.end() && it->index == index;
    if (sameValue(stored ? it->value : table.defaults().at(index), value))
        return false;
    // Not stored, the value was the default and differs from it.
    if (stored && sameValue(table.defaults().at(index), value))
        m_changed.erase(it);
    else if (stored)
        it->value = value;
    else {
        // Room for the few values most objects change, at the first.
        if (m_changed.capacity() == 0)
            m_changed.reserve(6);
        // The position is searched again because the reserve above may move the storage and make
        // the earlier iterator invalid.
        m_changed.insert(std::lower_bound(m_changed.begin(), m_changed.end(), index,
                                          [](const Changed &changed, int i) { return changed.index < i; }),
                         {index, value});
    }
    noteTextChanged();
    // Runs after the value is in place and before any signal, also when signals are blocked, so a
    // subclass can bring derived state up to date before listeners look.
    valueStored(index);
    // Skipped without a listener to hear them, as while a new object reads
    // its values from the model file.
    if (signalsBlocked())
        return true;
    emitOwnChanged(index);
    emit propertyChanged(index);
    return true;
}

void CGeneratedClass::valueStored(int)
{
}

// Hook for a subclass to emit a signal of its own for the property; setValueAt calls it before
// propertyChanged and ignores the result.
bool CGeneratedClass::emitOwnChanged(int)
{
    return false;
}

void CGeneratedClass::writeXmlExtra(QXmlStreamWriter &) const
{
}

// Leaves the reader where it stands and returns false, as the base class has no content of its own
// to read.
bool CGeneratedClass::readXmlExtra(CModelReader &)
{
    return false;
}
