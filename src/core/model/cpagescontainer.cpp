#include "cpagescontainer.h"

#include "cbase.h"
#include "cpage.h"

#include <algorithm>

int CPagesContainer::pagesCount() const
{
    // The child pages come first (insertChild keeps them there): where they
    // end is found by halving, not by walking past every page, which made
    // adding pages one by one cost the square of their number.
    const QVector<CBase *> &children = m_self->children();
    const auto end = std::partition_point(children.cbegin(), children.cend(),
                                          [](const CBase *child) { return child->objectType() == CEnums::Page; });
    return int(end - children.cbegin());
}

CPage *CPagesContainer::pageAt(int index) const
{
    CBase *child = m_self->childAt(index);
    return child && child->objectType() == CEnums::Page ? static_cast<CPage *>(child) : nullptr;
}

int CPagesContainer::pagesCountAbs() const
{
    int count = 0;
    const int direct = pagesCount();
    for (int i = 0; i < direct; ++i)
        count += 1 + pageAt(i)->pagesCountAbs();
    return count;
}

CPage *CPagesContainer::pageAtAbs(int index) const
{
    if (index < 0)
        return nullptr;
    const int direct = pagesCount();
    for (int i = 0; i < direct; ++i) {
        CPage *page = pageAt(i);
        if (index == 0)
            return page;
        --index;
        const int below = page->pagesCountAbs();
        if (index < below)
            return page->pageAtAbs(index);
        index -= below;
    }
    return nullptr;
}

CPage *CPagesContainer::createPage()
{
    if (!canCreatePage())
        return nullptr;
    auto *page = new CPage(nullptr);
    if (!m_self->insertChild(pagesCount(), page)) {
        delete page;
        return nullptr;
    }
    return page;
}
