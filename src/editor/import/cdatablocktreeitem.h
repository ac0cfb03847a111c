#pragma once

#include "model/cblock.h"
#include "tables/cdatatype.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

// One node of an import run's tree: the root, a page for a dropped folder or
// a block that becomes one widget. The stages of the import read and write
// the public fields in turn; a node owns its children.
class CDataBlockTreeItem
{
public:
    enum ItemType {
        ItemRoot = 0,
        ItemPage = 1,
        ItemBlock = 2,
    };

    CDataBlockTreeItem(ItemType type, CDataBlockTreeItem *parent);
    ~CDataBlockTreeItem();
    CDataBlockTreeItem(const CDataBlockTreeItem &) = delete;
    CDataBlockTreeItem &operator=(const CDataBlockTreeItem &) = delete;

    void addChild(CDataBlockTreeItem *child);
    void removeChild(CDataBlockTreeItem *child);
    void setParent(CDataBlockTreeItem *parent);
    // Changing the kind empties the node's content.
    void setType(ItemType type);
    void setDataType(CDataType::DataTypes type) { dataType = type; }
    // The blocks below this node; with recursive, those below its pages too.
    int childrenBlocksCount(bool recursive) const;

    ItemType type;
    CDataType::DataTypes dataType = CDataType::Unknown;
    CDataBlockTreeItem *parent;
    QList<CDataBlockTreeItem *> children;
    QString title;
    // The source: a page's folder, a single-file block's file, a multi-file
    // block's folder.
    QString path;
    // Lower-case hexadecimal MD5 of the file at path; for a folder, the MD5
    // over the value hashes.
    QByteArray pathHash;
    // Absolute path of the cached copy of a block cached through its path.
    QString pathCached;
    CBlock::DelegateType blockType = CBlock::NoBlock;
    QString text;
    // The sources of a block, one a line: files, an address or a video.
    QString value;
    // One MD5 a line of value; an unreadable file gives an empty line.
    QByteArray valueHash;
    // Names of the cached copies in the working folder, one a line.
    QString valueCached;
    // Names of the files made from the sources, one a line.
    QString valueConverted;
    // Found in the import index: the names above came from there.
    bool known = false;

private:
    // Unlinks every child without touching this node's list entry by entry.
    void deleteChildren();
};

// Which widget kind each kind of imported data becomes, for single files and
// for several files of one folder folded into one block.
class CDataAnalizerRules
{
public:
    using Key = QPair<CDataType::DataTypes, bool>;

    CDataAnalizerRules() = default;

    CBlock::DelegateType dataBlock(CDataType::DataTypes kind, bool multiFile) const;
    bool isMultiFileBlocksEnabled() const;

    QMap<Key, CBlock::DelegateType> dataBlocks;
    CBlock::DelegateType webBlock = CBlock::NoBlock;
    CBlock::DelegateType webVideoBlock = CBlock::NoBlock;
    bool disablePdfConversion = false;

    // The rules of ordinary drops and additions.
    static const CDataAnalizerRules DefaultRules;
};

Q_DECLARE_METATYPE(CDataBlockTreeItem *)

CDataAnalizerRules defaultRules();
// Host names whose links are online videos.
const QStringList &webVideoHosts();
