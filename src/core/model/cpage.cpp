/*
 * A page is at once a base in the model tree, a container of child pages and a container of items,
 * and this code keeps the three roles in step. Among its children the pages stand first and the
 * items after them: canInsertChild refuses rows that would break this order, and pagesCount relies
 * on it. childrenChanged answers children that come and go by bringing the shadows of master
 * blocks up to date, and for items it then tells listeners the new count.
 */
#include "cpage.h"

#include "cblock.h"
#include "cmagazine.h"
#include "cstyle.h"

#include <QMetaMethod>

QL_DEFINE_PROPERTY_TABLE(CPage, CBase, CPAGE_PROPERTIES)

CPage::CPage(CPagesContainer *container)
    : CBase(CEnums::Page)
    , CPagesContainer(this)
    , CItemsContainer(this)
{
    if (container)
        container->containerBase()->insertChild(container->pagesCount(), this);
}

// The signal goes out before the base class destructors run, so the page's containers still exist
// while direct listeners handle it.
CPage::~CPage()
{
    emit pageDestroyed(this);
}

int CPage::blocksCountWithoutShadows() const
{
    int count = 0;
    for (CPageItem *item : items()) {
        if (item->objectType() == CEnums::Block && !item->isShadow())
            ++count;
    }
    return count;
}

CBlock *CPage::blockAtIndexWithoutShadows(int index) const
{
    if (index < 0)
        return nullptr;
    for (CPageItem *item : items()) {
        // The index drops only for blocks that are not shadows, as && stops before index-- for the
        // rest. With items shadow, block A, group, block B, index 1 passes A (1 to 0) and returns
        // B.
        if (item->objectType() == CEnums::Block && !item->isShadow() && index-- == 0)
            return static_cast<CBlock *>(item);
    }
    return nullptr;
}

int CPage::indexAbs() const
{
    CMagazine *m = magazine();
    if (!m)
        return -1;
    int index = 0;
    for (CBase::Container<const CBase *>::iterator it(m, 0), end(m, -1); it != end; ++it) {
        if (*it == this)
            return index;
        if ((*it)->objectType() == CEnums::Page)
            ++index;
    }
    return -1;
}

CPagesContainer *CPage::parentContainer() const
{
    return dynamic_cast<CPagesContainer *>(parentBase());
}

void CPage::copy(const CPage *source, bool content)
{
    if (!source || source == this)
        return;
    copyValuesFrom(source);
    style()->copy(source->style(), true);
    if (!content)
        return;
    // The loop counts on a deleted item leaving items(); taking the last one first keeps the
    // earlier indexes valid.
    while (itemsCount() > 0)
        delete itemAt(itemsCount() - 1);
    for (CPageItem *item : source->items()) {
        if (item->isShadow())
            continue;
        QMap<unsigned int, unsigned int> map;
        if (auto *itemCopy = static_cast<CPageItem *>(item->copy(&map)))
            insertItem(itemCopy, -1);
    }
}

bool CPage::canInsertChild(int row, const CBase *child) const
{
    if (!CBase::canInsertChild(row, child))
        return false;
    // With two child pages, a page may go to row 2 or lower and a block or group to row 2 or
    // higher, so row 2 suits both.
    const int pages = pagesCount();
    if (child->objectType() == CEnums::Page)
        return row <= pages;
    return (child->objectType() == CEnums::Block || child->objectType() == CEnums::Group) && row >= pages;
}

void CPage::childrenChanged(CBase *child, bool inserted)
{
    CBase::childrenChanged(child, inserted);
    if (!child)
        return;
    if (child->objectType() == CEnums::Page) {
        if (inserted) {
            // The pages that arrive show the master blocks of every page
            // above them.
            for (CBase *above = this; above && above->objectType() == CEnums::Page; above = above->parentBase()) {
                for (CPageItem *item : static_cast<CPage *>(above)->items()) {
                    if (item->objectType() == CEnums::Block && static_cast<CBlock *>(item)->isMasterBlock())
                        static_cast<CBlock *>(item)->updateShadows();
                }
            }
        } else {
            // The pages that leave no longer stand below the masters they
            // showed.
            QList<CBlock *> strays;
            // The strays are gathered first and deleted afterwards, as deleting blocks during the
            // walk would change the tree under the iterator. A shadow whose master leaves in the
            // same subtree stays.
            for (CBase::Container<CBase *>::iterator it(child, 0), end(child, -1); it != end; ++it) {
                auto *block = qobject_cast<CBlock *>(*it);
                if (block && block->isShadow() && !CBase::Container<CBase *>::contains(child, block->master()))
                    strays.append(block);
            }
            qDeleteAll(strays);
        }
        return;
    }
    if (inserted && child->objectType() == CEnums::Block) {
        auto *block = static_cast<CBlock *>(child);
        if (block->isMasterBlock())
            block->updateShadows();
    }
    // Counted only for a listener: a page read from a file gains its
    // widgets one by one, and nobody listens yet.
    static const QMetaMethod countChanged = QMetaMethod::fromSignal(&CPage::blocksCountChanged);
    if (isSignalConnected(countChanged))
        emit blocksCountChanged(blocksCount());
}
