/*
 * Sets the geometry of a page item one property at a time, and finds its page by climbing the
 * parents until one is a page, so groups in between are passed over.
 */
#include "cpageitem.h"

#include "cpage.h"

QL_DEFINE_PROPERTY_TABLE(CPageItem, CBase, CPAGEITEM_PROPERTIES)

CPageItem::CPageItem(CEnums::ObjectType type, QObject *parent)
    : CBase(type, parent)
{
}

void CPageItem::setGeometry(double x, double y, double width, double height)
{
    setX(x);
    setY(y);
    setWidth(width);
    setHeight(height);
}

CPage *CPageItem::page() const
{
    for (CBase *b = parentBase(); b; b = b->parentBase()) {
        if (b->objectType() == CEnums::Page)
            return static_cast<CPage *>(b);
    }
    return nullptr;
}
