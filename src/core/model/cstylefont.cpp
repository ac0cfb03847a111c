/*
 * Gives a style font its owner lookup through the Qt parent and its value copy.
 */
#include "cstylefont.h"

#include "cstyle.h"

QL_DEFINE_PROPERTY_TABLE(CStyleFont, CGeneratedClass, CSTYLEFONT_PROPERTIES)

CStyleFont::CStyleFont(int index, CStyle *style)
    : CGeneratedClass(style)
    , m_index(index)
{
}

CStyle *CStyleFont::style() const
{
    // Null when the font was made without a style.
    return qobject_cast<CStyle *>(parent());
}

void CStyleFont::copy(const CStyleFont *source, bool)
{
    if (!source) {
        reset();
        return;
    }
    copyValuesFrom(source);
}
