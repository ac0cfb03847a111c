#pragma once

#include "citemscontainer.h"
#include "cpageitem.h"

// A group of page items; its geometry is that of its own frame on the page.
class CBlockGroup : public CPageItem, public CItemsContainer
{
    Q_OBJECT

public:
    // With a container the group is appended to it; with null it is detached.
    explicit CBlockGroup(CItemsContainer *container = nullptr);

    bool canInsertChild(int row, const CBase *child) const override;

protected:
    CBase *createEmpty() const override { return new CBlockGroup(nullptr); }
};
