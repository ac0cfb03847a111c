#include "cstyle.h"

#include "cstylefont.h"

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
    , m_inherited(staticPropertyTable().count(), false)
{
    for (int i = 0; i < FontsCount; ++i) {
        m_fonts[i] = new CStyleFont(i, this);
        plugObject(m_fonts[i], QString::fromLatin1(fontNames[i]));
    }
    // A change made through a typed setter replaces an inherited marker.
    connect(this, &CGeneratedClass::propertyChanged, this, [this](int index) {
        if (!m_emitting)
            setInherited(index, false);
    });
}

CStyle::~CStyle() = default;

CStyleFont *CStyle::font(int index) const
{
    return index >= 0 && index < FontsCount ? m_fonts[index] : nullptr;
}

void CStyle::copy(const CStyle *other, bool withFonts)
{
    if (!other || other == this)
        return;
    copyValuesFrom(other);
    // The values are copied as they are stored; the marks of inherited
    // values follow here.
    for (int i = 0; i < m_inherited.size(); ++i) {
        if (isInherited(i) != other->isInherited(i))
            setProperty(i, other->getProperty(i));
    }
    if (!withFonts)
        return;
    for (int i = 0; i < FontsCount; ++i)
        m_fonts[i]->copy(other->font(i), true);
}

QString CStyle::getProperty(int index) const
{
    if (isInherited(index))
        return QString::fromLatin1(inheritedValue);
    return CGeneratedClass::getProperty(index);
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
    // inherit from are those of the owner's ancestors.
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
    if (index >= 0 && index < m_inherited.size())
        m_inherited[index] = inherited;
}

void CStyle::emitChanged(int index)
{
    const bool wasEmitting = m_emitting;
    m_emitting = true;
    emitOwnChanged(index);
    emit propertyChanged(index);
    m_emitting = wasEmitting;
}
