/*
 * Maps positions among the items to child rows of the owning base. A page keeps its subpages
 * before its items, so the items start at row pagesCount(); in other bases they start at row 0.
 * Reading, counting and inserting all rely on firstItemRow() and on that order.
 */
#include "citemscontainer.h"

#include "cbase.h"
#include "cpage.h"
#include "cpageitem.h"

int CItemsContainer::firstItemRow() const
{
    // Of the containers of items only a page holds pages too.
    if (m_self->objectType() == CEnums::Page)
        return static_cast<const CPage *>(m_self)->pagesCount();
    return 0;
}

QList<CPageItem *> CItemsContainer::items() const
{
    QList<CPageItem *> list;
    const QVector<CBase *> &children = m_self->children();
    for (int i = firstItemRow(); i < children.size(); ++i)
        list.append(static_cast<CPageItem *>(children.at(i)));
    return list;
}

int CItemsContainer::itemsCount() const
{
    return m_self->childrenCount() - firstItemRow();
}

CPageItem *CItemsContainer::itemAt(int index) const
{
    if (index < 0)
        return nullptr;
    CBase *child = m_self->childAt(firstItemRow() + index);
    return child && child->objectType() != CEnums::Page ? static_cast<CPageItem *>(child) : nullptr;
}

bool CItemsContainer::insertItem(CPageItem *item, int index)
{
    if (!item)
        return false;
    const int count = itemsCount();
    // With 2 subpages and 3 items, an index of -1 or 7 becomes 3, which is child row 5.
    if (index < 0 || index > count)
        index = count;
    return m_self->insertChild(firstItemRow() + index, item);
}
