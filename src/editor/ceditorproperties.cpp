/*
 * Holds three settings as plain members and offers them in two ways: through typed setters and
 * through an indexed interface that carries values as text. setProperty converts the text and
 * calls the matching setter, and reset uses the same setters, so change detection and signals stay
 * in one place. A real change updates the member, calls noteTextChanged, then emits the typed
 * signal followed by propertyChanged with the index.
 */
#include "ceditorproperties.h"

#include <QDebug>

namespace {

// The order must follow the Property enum, because the index is used directly: 2 finds "scale",
// which is ScaleProperty.
const char *const names[] = {"pageLayout", "mobileOSCompatibilityMode", "scale"};
const int count = 3; // the names above, one per CEditorProperties::Property

} // namespace

CEditorProperties::CEditorProperties(QObject *parent)
    : CGeneratedClass(parent)
{
    addEnumInformation(&CEnums::staticMetaObject, "PageLayout", PageLayoutProperty);
    addEnumInformation(&CEditorProperties::staticMetaObject, "ScaleMode", ScaleProperty);
}

QString CEditorProperties::staticPropertyName(int index)
{
    // The range check runs before the array access, so -1 and 3 give a null string instead of
    // reading outside the table.
    return index >= 0 && index < count ? QString::fromLatin1(names[index]) : QString();
}

void CEditorProperties::reset()
{
    setPageLayout(CEnums::Random);
    setMobileOSCompatibilityMode(false);
    setScale(ScaleToFit);
}

int CEditorProperties::propertiesCount() const
{
    return count;
}

QString CEditorProperties::propertyName(int index) const
{
    return staticPropertyName(index);
}

int CEditorProperties::propertyType(int index) const
{
    switch (index) {
    case PageLayoutProperty:
    case ScaleProperty:
        return QMetaType::Int;
    case MobileOSCompatibilityModeProperty:
        return QMetaType::Bool;
    default:
        return -1;
    }
}

bool CEditorProperties::propertyEnumType(int index) const
{
    return index == PageLayoutProperty || index == ScaleProperty;
}

QString CEditorProperties::getProperty(int index) const
{
    switch (index) {
    case PageLayoutProperty:
        return QStringLiteral("%1").arg(m_pageLayout);
    case MobileOSCompatibilityModeProperty:
        return m_mobileOSCompatibilityMode ? QStringLiteral("true") : QStringLiteral("false");
    case ScaleProperty:
        return QStringLiteral("%1").arg(m_scale);
    default:
        return QString();
    }
}

bool CEditorProperties::setProperty(int index, const QString &value)
{
    switch (index) {
    case PageLayoutProperty: {
        bool ok = false;
        // toInt gives 0 for text such as "abc", so ok is what tells a failed conversion from a
        // real 0.
        const int layout = value.toInt(&ok);
        if (!ok || !isPageLayout(layout))
            return false;
        setPageLayout(CEnums::PageLayout(layout));
        return true;
    }
    case MobileOSCompatibilityModeProperty:
        // Exactly the lower-case word that getProperty writes turns this on; other text, "1"
        // included, turns it off and still returns true.
        setMobileOSCompatibilityMode(value == QLatin1String("true"));
        return true;
    case ScaleProperty:
        setScale(ScaleMode(value.toInt()));
        return true;
    default:
        return false;
    }
}

bool CEditorProperties::isModified() const
{
    return false;
}

CGeneratedClass *CEditorProperties::inheritanceParent() const
{
    return nullptr;
}

QString CEditorProperties::propertyDefault(int index) const
{
    switch (index) {
    case PageLayoutProperty:
        return QStringLiteral("1");
    case MobileOSCompatibilityModeProperty:
        return QStringLiteral("false");
    case ScaleProperty:
        return QStringLiteral("0");
    default:
        return QString();
    }
}

bool CEditorProperties::isPropertyReadOnly(int index) const
{
    return index < 0 || index >= count;
}

bool CEditorProperties::isPageLayout(int value)
{
    // Both ends count. The test rests on the order of the CEnums values, so a layout placed after
    // TableXTo3 is refused until this bound moves.
    return value >= CEnums::Free && value <= CEnums::TableXTo3;
}

void CEditorProperties::setPageLayout(CEnums::PageLayout newPageLayout)
{
    // The layouts are the page-layout menu's entries; a stored value past
    // them names none.
    if (!isPageLayout(int(newPageLayout))) {
        qWarning() << Q_FUNC_INFO << "No page layout" << int(newPageLayout);
        return;
    }
    // An equal value ends here without signals, so a listener that writes the value back does not
    // start a loop.
    if (m_pageLayout == int(newPageLayout))
        return;
    m_pageLayout = newPageLayout;
    noteTextChanged();
    emit pageLayoutChanged(newPageLayout);
    emit propertyChanged(PageLayoutProperty);
}

void CEditorProperties::setMobileOSCompatibilityMode(bool newMobileOSCompatibilityMode)
{
    if (m_mobileOSCompatibilityMode == newMobileOSCompatibilityMode)
        return;
    m_mobileOSCompatibilityMode = newMobileOSCompatibilityMode;
    noteTextChanged();
    emit mobileOSCompatibilityModeChanged(newMobileOSCompatibilityMode);
    emit propertyChanged(MobileOSCompatibilityModeProperty);
}

void CEditorProperties::setScale(ScaleMode newScale)
{
    if (m_scale == int(newScale))
        return;
    // Stored before the signals, so a slot that calls scale() already reads the new value.
    m_scale = newScale;
    noteTextChanged();
    emit scaleChanged(newScale);
    emit propertyChanged(ScaleProperty);
}
