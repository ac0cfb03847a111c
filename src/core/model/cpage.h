#pragma once

#include "cbase.h"
#include "citemscontainer.h"
#include "cpagescontainer.h"

class CBlock;

#define CPAGE_PROPERTIES(X)                                                    \
    X(3, icon, Icon, QString, "", nullptr)                                     \
    X(4, attachment, Attachment, QString, "", nullptr)                         \
    X(5, attachmentName, AttachmentName, QString, "", nullptr)                 \
    X(6, loadOnlyVisibleBlocks, LoadOnlyVisibleBlocks, bool, "false", nullptr) \
    X(7, scrollCacheSize, ScrollCacheSize, int, "0", nullptr)                  \
    X(8, unloadLoaded, UnloadLoaded, bool, "false", nullptr)                   \
    X(9, loadOnScrollStop, LoadOnScrollStop, bool, "false", nullptr)

class CPage : public CBase, public CPagesContainer, public CItemsContainer
{
    Q_OBJECT
    QL_GENERATED_CLASS(CPage, CBase, CPAGE_PROPERTIES)

public:
    // With a container the page is appended after its last page; with null
    // it is a detached, empty page with a fresh id.
    explicit CPage(CPagesContainer *container = nullptr);
    ~CPage() override;

    // All page items, shadows counted.
    int blocksCount() const { return itemsCount(); }
    CPageItem *blockAt(int index) const { return itemAt(index); }
    // The page's blocks that are not shadows.
    int blocksCountWithoutShadows() const;
    CBlock *blockAtIndexWithoutShadows(int index) const;

    // Position among all pages of the magazine, -1 when detached.
    int indexAbs() const;
    CPagesContainer *parentContainer() const;

    using CBase::copy;
    // With content, this page's items become copies (fresh ids) of the
    // source page's items.
    void copy(const CPage *source, bool content);

    bool canInsertChild(int row, const CBase *child) const override;

signals:
    void blocksCountChanged(int count);
    // Synchronously on each change of the action entries of this page and of
    // the groups and blocks on it (child pages not), and when items come or
    // go.
    void aggregatedScriptContentChanged();
    void pageDestroyed(CPage *page);

protected:
    CBase *createEmpty() const override { return new CPage(nullptr); }
    void childrenChanged(CBase *child, bool inserted) override;
};
