/*
 * Keeps the tree an import works on and the rules that choose a widget kind for its data. Parent
 * and child links are held at both ends, so the constructor, setParent and the destructor change a
 * node's pointer and its parent's list together. Deleting a node deletes everything below it. The
 * rules are a lookup by data kind and by single or multiple files, in which NoBlock stands for no
 * rule.
 */
#include "cdatablocktreeitem.h"

namespace {

// The stages report nodes to the GUI thread through queued signals.
const int itemMetaType = qRegisterMetaType<CDataBlockTreeItem *>();

} // namespace

CDataBlockTreeItem::CDataBlockTreeItem(ItemType type, CDataBlockTreeItem *parent)
    : type(type)
    , parent(parent)
{
    // A node made just now cannot be listed yet.
    if (parent)
        parent->children.append(this);
}

CDataBlockTreeItem::~CDataBlockTreeItem()
{
    // The parent's list must lose this node before its memory goes, or it would keep a dangling
    // pointer. deleteChildren nulls parent beforehand, which skips this search.
    if (parent)
        parent->children.removeAll(this);
    deleteChildren();
}

void CDataBlockTreeItem::deleteChildren()
{
    // Taking the list first keeps deleting a wide tree linear: no child has
    // to find itself in this node's list.
    const QList<CDataBlockTreeItem *> list = std::exchange(children, {});
    for (CDataBlockTreeItem *child : list) {
        if (!child)
            continue;
        child->parent = nullptr;
        delete child;
    }
}

void CDataBlockTreeItem::addChild(CDataBlockTreeItem *child)
{
    // Only the list changes here; child->parent stays as it is, whereas setParent updates both
    // ends.
    if (!children.contains(child))
        children.append(child);
}

void CDataBlockTreeItem::removeChild(CDataBlockTreeItem *child)
{
    children.removeAll(child);
}

void CDataBlockTreeItem::setParent(CDataBlockTreeItem *newParent)
{
    // Null is ignored, so a node cannot be detached this way.
    if (!newParent || newParent == parent)
        return;
    if (parent)
        parent->children.removeAll(this);
    parent = newParent;
    if (!parent->children.contains(this))
        parent->children.append(this);
}

void CDataBlockTreeItem::setType(ItemType newType)
{
    // Setting the same type again keeps the content; a real change empties it but leaves parent
    // and children linked.
    if (newType == type)
        return;
    type = newType;
    title.clear();
    path.clear();
    pathHash.clear();
    pathCached.clear();
    text.clear();
    value.clear();
    valueHash.clear();
    valueCached.clear();
    valueConverted.clear();
    dataType = CDataType::Unknown;
    blockType = CBlock::NoBlock;
    known = false;
}

int CDataBlockTreeItem::childrenBlocksCount(bool recursive) const
{
    if (type == ItemBlock)
        return 0;
    // Pages themselves are not counted: a root holding two blocks and a page with three gives 2,
    // or 5 with recursive.
    int count = 0;
    for (const CDataBlockTreeItem *child : children) {
        if (child->type == ItemBlock)
            ++count;
        else if (recursive)
            count += child->childrenBlocksCount(true);
    }
    return count;
}

CBlock::DelegateType CDataAnalizerRules::dataBlock(CDataType::DataTypes kind, bool multiFile) const
{
    return dataBlocks.value(Key(kind, multiFile), CBlock::NoBlock);
}

bool CDataAnalizerRules::isMultiFileBlocksEnabled() const
{
    for (CDataType::DataTypes kind : {CDataType::Image, CDataType::Audio, CDataType::Video, CDataType::Pdf,
                                      CDataType::Text}) {
        if (dataBlock(kind, true) != CBlock::NoBlock)
            return true;
    }
    return false;
}

CDataAnalizerRules defaultRules()
{
    CDataAnalizerRules rules;
    rules.dataBlocks[{CDataType::Image, false}] = CBlock::Text;
    // The one multi-file rule of this set; it alone makes isMultiFileBlocksEnabled return true for
    // it.
    rules.dataBlocks[{CDataType::Image, true}] = CBlock::Gallery;
    rules.dataBlocks[{CDataType::Video, false}] = CBlock::Video;
    rules.dataBlocks[{CDataType::Audio, false}] = CBlock::Audio;
    rules.dataBlocks[{CDataType::Pdf, false}] = CBlock::Gallery;
    rules.dataBlocks[{CDataType::Text, false}] = CBlock::Text;
    rules.dataBlocks[{CDataType::QmlAddon, false}] = CBlock::QmlAddon;
    rules.dataBlocks[{CDataType::Model3D, false}] = CBlock::Model3D;
    rules.webBlock = CBlock::Web;
    rules.webVideoBlock = CBlock::OnlineVideo;
    return rules;
}

const CDataAnalizerRules CDataAnalizerRules::DefaultRules = defaultRules();

const QStringList &webVideoHosts()
{
    static const QStringList hosts{QStringLiteral("youtube.com")};
    return hosts;
}
