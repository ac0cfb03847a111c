#pragma once

#include <QList>

class CBase;
class CPageItem;

// Mix-in of the bases that hold page items: pages and groups.
class CItemsContainer
{
public:
    explicit CItemsContainer(CBase *self) : m_self(self) {}
    virtual ~CItemsContainer() = default;

    // The owning page or group.
    CBase *base() const { return m_self; }
    QList<CPageItem *> items() const;
    int itemsCount() const;
    CPageItem *itemAt(int index) const;
    // Row of the first item among the base's children.
    int firstItemRow() const;
    // Inserts a detached item at index among the items; -1 appends.
    bool insertItem(CPageItem *item, int index = -1);

private:
    CBase *m_self;
};
