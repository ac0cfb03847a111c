/*
 * Stores an object's numbered properties as variants and offers them as text, guided by a property
 * table that objects of one class share. Text comes in through setProperty(), is parsed by the
 * property's type and ends in setValueAt(), which stores it and emits the signals; getProperty()
 * goes the other way. The values are created from the table's defaults on first use. Named plugged
 * objects extend reset() and the file search to a tree, which must not contain a cycle, since both
 * recurse.
 */
#include "cgeneratedclass.h"

#include "capppaths.h"

#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>

CGeneratedClass::CGeneratedClass(QObject *parent)
    : QObject(parent)
{
}

CGeneratedClass::~CGeneratedClass() = default;

// The table at this level is empty: properties come from the tables of derived classes.
const CPropertyTable &CGeneratedClass::staticPropertyTable()
{
    static const CPropertyTable table;
    return table;
}

// Grows the values to the table's size. If a base constructor sees a table of 3 and the finished
// object one of 5, the first call fills 0 to 2 and a later one only 3 and 4, so values already set
// survive. A derived table must therefore begin with its base's entries, in the same order.
void CGeneratedClass::ensureValues() const
{
    const CPropertyTable &table = propertyTable();
    if (m_values.size() >= table.count())
        return;
    // A base-class constructor may have filled only its own part of the table.
    const int from = m_values.size();
    m_values.resize(table.count());
    const QVector<QVariant> &defaults = table.defaults();
    for (int i = from; i < table.count(); ++i)
        m_values[i] = defaults.at(i);
}

void CGeneratedClass::reset()
{
    const CPropertyTable &table = propertyTable();
    for (int i = 0; i < table.count(); ++i) {
        if (isPropertyReadOnly(i))
            continue;
        // Goes through the normal setter, so signals are emitted only for values that really
        // change.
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
    return table.contains(index) ? QString::fromLatin1(table.at(index).name) : QString();
}

int CGeneratedClass::propertyType(int index) const
{
    const CPropertyTable &table = propertyTable();
    // No type is numbered -1, so valueFromText() refuses it.
    return table.contains(index) ? table.at(index).type : -1;
}

bool CGeneratedClass::propertyEnumType(int index) const
{
    return !propertyEnumName(index).isEmpty();
}

QString CGeneratedClass::propertyEnumName(int index) const
{
    // Information added for this object takes precedence over the table. CEnums with "FillMode"
    // gives "CEnums::FillMode"; if the enumeration is not found, the name is used as it was given.
    for (const EnumInfo &info : m_enumInfo) {
        if (info.index == index) {
            const QMetaEnum metaEnum = info.metaObject->enumerator(
                info.metaObject->indexOfEnumerator(info.enumName.constData()));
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
    // An index out of range counts as read-only, which makes the setters refuse it. One within
    // propertiesCount() but outside the table counts as writable.
    if (index < 0 || index >= propertiesCount())
        return true;
    const CPropertyTable &table = propertyTable();
    return table.contains(index) && (table.at(index).flags & CPropertyInfo::ReadOnly);
}

bool CGeneratedClass::isPropertyTransient(int index) const
{
    const CPropertyTable &table = propertyTable();
    // Read-only properties count as transient too.
    return table.contains(index) && (table.at(index).flags & (CPropertyInfo::ReadOnly | CPropertyInfo::Transient));
}

int CGeneratedClass::propertyIndex(const QString &name) const
{
    const CPropertyTable &table = propertyTable();
    // Equal counts mean that the table describes all the properties, so it can answer the lookup.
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
    for (EnumInfo &info : m_enumInfo) {
        if (info.index == index) {
            info.metaObject = metaObject;
            info.enumName = enumName;
            return;
        }
    }
    // The name is copied but the meta-object is kept as a pointer, so it must outlive this object.
    m_enumInfo.append({index, metaObject, QByteArray(enumName)});
}

QString CGeneratedClass::getProperty(int index) const
{
    if (!propertyTable().contains(index))
        return QString();
    return valueToText(valueAt(index));
}

// True means that the text was accepted, even when the value was already the same. On false
// nothing has changed.
bool CGeneratedClass::setProperty(int index, const QString &value)
{
    if (isPropertyReadOnly(index))
        return false;
    QVariant parsed;
    if (!valueFromText(propertyType(index), value, &parsed))
        return false;
    setValueAt(index, parsed);
    return true;
}

void CGeneratedClass::setPropertyOrDefault(int index, const QString &value)
{
    if (isPropertyReadOnly(index))
        return;
    // If the default does not parse either, the old value stays.
    if (!setProperty(index, value))
        setProperty(index, propertyDefault(index));
}

void CGeneratedClass::copyValuesFrom(const CGeneratedClass *other)
{
    if (!other || other == this)
        return;
    // Objects of one class share their table: copy the values as they are.
    if (&propertyTable() == &other->propertyTable() && propertiesCount() == propertyTable().count()) {
        // Copying the variants avoids a trip through text; setValueAt() still emits a signal for
        // each value that differs.
        const int count = propertyTable().count();
        for (int i = 0; i < count; ++i) {
            if (!isPropertyReadOnly(i))
                setValueAt(i, other->valueAt(i));
        }
        return;
    }
    // Different classes match by position and name together: a property of the same name at
    // another index is not copied. Text that does not fit the type here becomes the default.
    const int count = qMin(propertiesCount(), other->propertiesCount());
    for (int i = 0; i < count; ++i) {
        if (!isPropertyReadOnly(i) && propertyName(i) == other->propertyName(i))
            setPropertyOrDefault(i, other->getProperty(i));
    }
}

bool CGeneratedClass::isModified() const
{
    for (int i = 0; i < propertiesCount(); ++i) {
        // The comparison is between texts, so a table's default must be written as valueToText()
        // writes it: a double given as "1.0" reads back as "1" and would count as modified.
        if (!isPropertyReadOnly(i) && getProperty(i) != propertyDefault(i))
            return true;
    }
    return false;
}

// Finds files by trying: each line of each string property is looked up in the cache folder, and
// names that exist there are kept once, in the order met. "a.png\nb.png" can thus give two names.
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
        const QStringList names = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &name : names) {
            const QString path = CAppPaths::cacheFilePath(name);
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

void CGeneratedClass::plugObject(QObject *object, const QString &name)
{
    // A name already present keeps its place in the list and only its object is replaced.
    for (Plugged &plugged : m_plugged) {
        if (plugged.name == name) {
            plugged.object = object;
            return;
        }
    }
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
        // An entry whose object is null stays in the list but is not named.
        if (plugged.object)
            names.append(plugged.name);
    }
    return names;
}

// Strict parsing: on failure *value is left untouched. Blank text means false or zero for booleans
// and numbers, while strings are taken unchanged, blanks included.
bool CGeneratedClass::valueFromText(int type, const QString &text, QVariant *value)
{
    bool ok = true;
    switch (type) {
    case QMetaType::Bool: {
        const QString t = text.trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            *value = true;
        else if (t == QLatin1String("false") || t == QLatin1String("0") || t.isEmpty())
            *value = false;
        else
            ok = false;
        break;
    }
    case QMetaType::Int: {
        // Text outside the range of int fails: "3000000000" is refused here but fits the unsigned
        // case below.
        const int v = text.trimmed().isEmpty() ? 0 : text.trimmed().toInt(&ok);
        if (ok)
            *value = v;
        break;
    }
    case QMetaType::UInt: {
        const uint v = text.trimmed().isEmpty() ? 0 : text.trimmed().toUInt(&ok);
        if (ok)
            *value = v;
        break;
    }
    case QMetaType::Double: {
        const double v = text.trimmed().isEmpty() ? 0.0 : text.trimmed().toDouble(&ok);
        if (ok && qIsFinite(v))
            *value = v;
        else
            ok = false;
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

QString CGeneratedClass::valueToText(const QVariant &value)
{
    switch (int(value.type())) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        // The shortest form that reads back as the same double: 0.1 gives "0.1", without a tail of
        // digits.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

QVariant CGeneratedClass::valueAt(int index) const
{
    ensureValues();
    // Out of range gives an invalid variant, which valueToText() turns into an empty string.
    return index >= 0 && index < m_values.size() ? m_values.at(index) : QVariant();
}

bool CGeneratedClass::setValueAt(int index, const QVariant &value)
{
    ensureValues();
    if (index < 0 || index >= m_values.size())
        return false;
    // Variants of different types can compare equal after conversion, such as 1 and 1.0, so the
    // type is compared as well.
    if (m_values.at(index) == value && m_values.at(index).type() == value.type())
        return false;
    m_values[index] = value;
    // The value is stored before either signal, so a slot reads the new one.
    emitOwnChanged(index);
    emit propertyChanged(index);
    return true;
}

bool CGeneratedClass::emitOwnChanged(int)
{
    // There is no signal of its own for any property at this level; propertyChanged() is emitted
    // regardless.
    return false;
}

void CGeneratedClass::writeXmlExtra(QXmlStreamWriter &) const
{
}

bool CGeneratedClass::readXmlExtra(QXmlStreamReader &)
{
    // Nothing is read, so the reader stays where it was.
    return false;
}
