/*
 * Builds the content delegate for a block from its numeric kind and holds the out-of-line code of
 * the delegate classes. createBlockDelegate() picks the class, whose constructor hands the parent
 * on to CGeneratedClass; the gallery delegate also creates a font object there and plugs it in.
 * The property tables come from a macro fed with the lists in the header. The PDF delegate adds
 * its own name lookup, list getter and change emission, because its property 0 is declared by
 * hand.
 */
#include "cblockdelegates.h"

// The tables are built from the X lists in the header, so an index, name or default is changed
// there and not here. CEmptyDelegate has no list and therefore no line in this block.
QL_DEFINE_PROPERTY_TABLE(CArticleDelegate, CGeneratedClass, CARTICLEDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CGalleryLabelFont, CGeneratedClass, CGALLERYLABELFONT_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CGalleryDelegate, CGeneratedClass, CGALLERYDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CAudioDelegate, CGeneratedClass, CAUDIODELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CWebDelegate, CGeneratedClass, CWEBDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CYouTubeDelegate, CGeneratedClass, CYOUTUBEDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CGoogleMapsDelegate, CGeneratedClass, CGOOGLEMAPSDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CVideoDelegate, CGeneratedClass, CVIDEODELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CAnimationDelegate, CGeneratedClass, CANIMATIONDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CCameraDelegate, CGeneratedClass, CCAMERADELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CPdfDelegate, CGeneratedClass, CPDFDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CInteractiveImageDelegate, CGeneratedClass, CINTERACTIVEIMAGEDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CModel3DDelegate, CGeneratedClass, CMODEL3DDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CChartDelegate, CGeneratedClass, CCHARTDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CTableDelegate, CGeneratedClass, CTABLEDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CControlsDelegate, CGeneratedClass, CCONTROLSDELEGATE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(CCalendarDelegate, CGeneratedClass, CCALENDARDELEGATE_PROPERTIES)

CArticleDelegate::CArticleDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CGalleryLabelFont::CGalleryLabelFont(QObject *parent)
    : CGeneratedClass(parent)
{
}

// The font is a child of this delegate, so QObject destroys it together with the gallery.
CGalleryDelegate::CGalleryDelegate(QObject *parent)
    : CGeneratedClass(parent)
    , m_font(new CGalleryLabelFont(this))
{
    // Set before plugging, so the font already carries its object name when plugObject() receives
    // it.
    m_font->setObjectName(QStringLiteral("font"));
    plugObject(m_font, QStringLiteral("font"));
}

CAudioDelegate::CAudioDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CWebDelegate::CWebDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CYouTubeDelegate::CYouTubeDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CGoogleMapsDelegate::CGoogleMapsDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CVideoDelegate::CVideoDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CAnimationDelegate::CAnimationDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CCameraDelegate::CCameraDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CPdfDelegate::CPdfDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

// Checks the index before at(), so an index the table does not contain gives a null string and no
// out-of-range access.
QString CPdfDelegate::staticPropertyName(int index)
{
    const CPropertyTable &table = staticPropertyTable();
    return table.contains(index) ? QString::fromLatin1(table.at(index).name) : QString();
}

QStringList CPdfDelegate::imagesList() const
{
    // Skipping empty parts makes an empty text give an empty list, not a list with one empty name;
    // "a.png\n\nb.png" gives two names.
    return imagesListText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Emits the typed signal for an index of this class and returns true; other indexes are left to
// the base, whose answer is returned.
bool CPdfDelegate::emitOwnChanged(int index)
{
    switch (index) {
    case 0:
        emit imagesListChanged(imagesListText());
        return true;
        // Expands to the cases for properties 1 to 3. Property 0 must stay out of that list, as a
        // second case 0 would not compile.
        CPDFDELEGATE_OTHER_PROPERTIES(QL_PROPERTY_EMIT_CASE)
    default:
        return CGeneratedClass::emitOwnChanged(index);
    }
}

CInteractiveImageDelegate::CInteractiveImageDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CModel3DDelegate::CModel3DDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CChartDelegate::CChartDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CTableDelegate::CTableDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CControlsDelegate::CControlsDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CCalendarDelegate::CCalendarDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CEmptyDelegate::CEmptyDelegate(QObject *parent)
    : CGeneratedClass(parent)
{
}

CGeneratedClass *createBlockDelegate(int delegateType, QObject *parent)
{
    switch (delegateType) {
    case 0:
        return new CArticleDelegate(parent);
    case 1:
        return new CGalleryDelegate(parent);
    case 2:
        return new CAudioDelegate(parent);
    case 3:
        return new CWebDelegate(parent);
    case 4:
        return new CYouTubeDelegate(parent);
    case 5:
        return new CGoogleMapsDelegate(parent);
    case 6:
        return new CVideoDelegate(parent);
    case 7:
        return new CAnimationDelegate(parent);
    case 8:
        return new CCameraDelegate(parent);
    case 9:
        return new CPdfDelegate(parent);
    case 10:
        return new CInteractiveImageDelegate(parent);
    case 11:
        return new CModel3DDelegate(parent);
    case 12:
        return new CChartDelegate(parent);
    case 13:
        return new CTableDelegate(parent);
    case 14:
        return new CControlsDelegate(parent);
    case 15:
        return new CCalendarDelegate(parent);
    // Both kinds are expected to have no content, so they get the empty delegate without the
    // warning below.
    case 17: // QML add-on
    case 18: // no block
        return new CEmptyDelegate(parent);
    default:
        // Kind 16 and negative numbers, for example, end here. The empty delegate keeps the result
        // non-null, so callers need no null check.
        qWarning("%s: unknown widget kind %d, using an empty delegate", Q_FUNC_INFO, delegateType);
        return new CEmptyDelegate(parent);
    }
}
