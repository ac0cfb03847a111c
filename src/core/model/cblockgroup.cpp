/*
 * Appends a new group to its container, if one is given, and limits its children to blocks and
 * groups.
 */
#include "cblockgroup.h"

CBlockGroup::CBlockGroup(CItemsContainer *container)
    : CPageItem(CEnums::Group)
    , CItemsContainer(this)
{
    if (container)
        container->insertItem(this, -1);
}

bool CBlockGroup::canInsertChild(int row, const CBase *child) const
{
    if (!CBase::canInsertChild(row, child))
        return false;
    return child->objectType() == CEnums::Block || child->objectType() == CEnums::Group;
}
