#include "cstyle.h"

#include "cbase.h"
#include "cstylefont.h"

#include <algorithm>

QL_DEFINE_PROPERTY_TABLE(CStyle, CGeneratedClass, CSTYLE_PROPERTIES)

const char *const CStyle::inheritedValue = "inherited";

namespace {

const char *const fontNames[CStyle::FontsCount] = {"pageFont", "headerFont", "bodyFont"};

// Guards the walk up the tree against a style that (wrongly) ends up among
// its own ancestors.
const int maxInheritanceDepth = 64;

} // namespace

CStyle::CStyle(CEnums::ObjectType type, QObject *parent)
    : CGeneratedClass(parent)
    , m_type(type)
{
}

void CStyle::valueStored(int index)
{
    // A change made through a typed setter replaces an inherited marker.
    if (!m_emitting)
        setInherited(index, false);
}

CStyle::~CStyle() = default;

CStyleFont *CStyle::font(int index) const
{
    if (index < 0 || index >= FontsCount)
        return nullptr;
    if (!m_fonts[index]) {
        auto *self = const_cast<CStyle *>(this);
        m_fonts[index] = new CStyleFont(index, self);
        self->plugObject(m_fonts[index], QString::fromLatin1(fontNames[index]));
    }
    return m_fonts[index];
}

bool CStyle::isCustomized() const
{
    if (isModified())
        return true;
    for (const CStyleFont *font : m_fonts) {
        if (font && font->isModified())
            return true;
    }
    return false;
}

QObject *CStyle::getPluggedObject(const QString &name) const
{
    for (int i = 0; i < FontsCount; ++i) {
        if (name == QLatin1String(fontNames[i]))
            return font(i);
    }
    return CGeneratedClass::getPluggedObject(name);
}

QStringList CStyle::pluggedObjectNames() const
{
    QStringList names;
    for (const char *name : fontNames)
        names.append(QString::fromLatin1(name));
    for (const QString &name : CGeneratedClass::pluggedObjectNames()) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

void CStyle::copy(const CStyle *other, bool withFonts)
{
    if (!other || other == this)
        return;
    copyValuesFrom(other);
    // The values are copied as they are stored; the marks of inherited
    // values follow here.
    const int count = std::max(m_inherited.size(), other->m_inherited.size());
    for (int i = 0; i < count; ++i) {
        if (isInherited(i) != other->isInherited(i))
            setProperty(i, other->getProperty(i));
    }
    if (!withFonts)
        return;
    for (int i = 0; i < FontsCount; ++i) {
        // Two fonts not made yet are alike already.
        if (m_fonts[i] || other->m_fonts[i])
            font(i)->copy(other->font(i), true);
    }
}

QString CStyle::getProperty(int index) const
{
    if (isInherited(index))
        return QString::fromLatin1(inheritedValue);
    return CGeneratedClass::getProperty(index);
}

bool CStyle::isPropertyDefault(int index) const
{
    return !isInherited(index) && CGeneratedClass::isPropertyDefault(index);
}

bool CStyle::setProperty(int index, const QString &value)
{
    if (isPropertyReadOnly(index))
        return false;
    if (value == QLatin1String(inheritedValue)) {
        if (!isInherited(index)) {
            setInherited(index, true);
            emitChanged(index);
        }
        return true;
    }
    const bool wasInherited = isInherited(index);
    const QVariant before = propertyValue(index);
    setInherited(index, false);
    if (!CGeneratedClass::setProperty(index, value)) {
        setInherited(index, wasInherited);
        return false;
    }
    // The stored value may be unchanged while the text went from the
    // inherited marker to a value: that is a change too.
    if (wasInherited && propertyValue(index) == before)
        emitChanged(index);
    return true;
}

CGeneratedClass *CStyle::inheritanceParent() const
{
    // The style's owner is an object of the document tree; the styles to
    // inherit from are those of the owner's ancestors. A base makes its
    // style when first asked for.
    if (const auto *base = qobject_cast<const CBase *>(parent())) {
        const CBase *above = base->parentBase();
        return above ? above->style() : nullptr;
    }
    QObject *owner = parent();
    for (QObject *ancestor = owner ? owner->parent() : nullptr; ancestor; ancestor = ancestor->parent()) {
        if (auto *style = ancestor->findChild<CStyle *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (style != this)
                return style;
        }
    }
    return nullptr;
}

QString CStyle::effectiveProperty(int index) const
{
    if (!propertyTable().contains(index))
        return QString();
    const CStyle *style = this;
    for (int depth = 0; style && depth < maxInheritanceDepth; ++depth) {
        if (!style->isInherited(index))
            return style->getProperty(index);
        style = qobject_cast<const CStyle *>(style->inheritanceParent());
    }
    return propertyDefault(index);
}

void CStyle::setInherited(int index, bool inherited)
{
    if (index < 0 || index >= staticPropertyTable().count())
        return;
    // Most styles mark nothing: the marks are made at the first one.
    if (index >= m_inherited.size()) {
        if (!inherited)
            return;
        m_inherited.resize(staticPropertyTable().count());
    }
    if (m_inherited.at(index) == inherited)
        return;
    m_inherited[index] = inherited;
    // The marker stands in the model file in place of the value.
    noteTextChanged();
}

void CStyle::emitChanged(int index)
{
    const bool wasEmitting = m_emitting;
    m_emitting = true;
    emitOwnChanged(index);
    emit propertyChanged(index);
    m_emitting = wasEmitting;
}
