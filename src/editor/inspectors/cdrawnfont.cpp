/*
 * Copies the font a base is drawn with into itself, and repeats the copy whenever a font along the
 * parent chain reports a change.
 */
#include "cdrawnfont.h"

#include "model/cbase.h"
#include "model/cstyle.h"

CDrawnFont::CDrawnFont(int index, QObject *parent)
    : CStyleFont(index, nullptr)
{
    setParent(parent);
}

void CDrawnFont::setBase(CBase *base)
{
    // The old chain is released first, so that a former base no longer triggers refreshes.
    for (const QMetaObject::Connection &connection : qAsConst(m_followed))
        disconnect(connection);
    m_followed.clear();
    m_base = base;
    for (CBase *above = base; above; above = above->parentBase()) {
        if (CStyleFont *font = above->style()->font(fontIndex()))
            m_followed << connect(font, &CGeneratedClass::propertyChanged, this, &CDrawnFont::refresh);
    }
    refresh();
}

void CDrawnFont::refresh()
{
    if (CStyleFont *font = m_base ? m_base->drawnFont(fontIndex()) : nullptr)
        copyValuesFrom(font);
    else
        reset();
}
