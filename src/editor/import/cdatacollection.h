#pragma once

#include "model/cblock.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

class CDataBlockTreeItem;
class QDomElement;

// What a block becomes and what it is made of: its widget kind and the
// digests of its source.
class CDataCollectionKey
{
public:
    CDataCollectionKey() = default;
    explicit CDataCollectionKey(const CDataBlockTreeItem *item);
    explicit CDataCollectionKey(const QDomElement &element);
    CDataCollectionKey(CBlock::DelegateType blockType, const QByteArray &pathHash, const QByteArray &valueHash);
    // The key of a cache file's name: its digest, the part before the first
    // point.
    CDataCollectionKey(CBlock::DelegateType blockType, const QString &cacheFileName);

    bool operator<(const CDataCollectionKey &other) const;
    bool operator==(const CDataCollectionKey &other) const;

    CBlock::DelegateType blockType = CBlock::NoBlock;
    QByteArray pathHash;
    QByteArray valueHash;
};

// The names of a block's cached and derived files and the titles under
// which its content was imported.
class CDataCollectionValue
{
public:
    CDataCollectionValue() = default;
    explicit CDataCollectionValue(const CDataBlockTreeItem *item);
    explicit CDataCollectionValue(const QDomElement &element);

    void addTitle(const CDataBlockTreeItem *item);

    QString pathCached;
    QString valueCached;
    QString valueConverted;
    QStringList knownTitles;
};

// The import index: which imported content is in the working folder
// already, kept in "collection.xml" there, so that importing it again
// reuses the copies and converted files.
class CDataCollection : public QObject
{
    Q_OBJECT

public:
    static CDataCollection *instance();

    int count() const;

public slots:
    // Merges the entries of an index file; the working folder's by default.
    bool load(const QString &collectionFile = QString());
    bool save(const QString &collectionFile = QString());
    // Writes the index to the working folder's file on a thread of its own:
    // the index as it stands now, or as it stands when the write begins if
    // later calls come first. One write runs at a time, in call order.
    void saveLater();
    // Returns once every write asked for has ended.
    void waitForSaved();
    void addBlockTree(CDataBlockTreeItem *tree);
    // Records every block of tree but those of except (blocks whose import
    // went wrong, so that the next import tries them again).
    void addBlockTree(CDataBlockTreeItem *tree, const QSet<const CDataBlockTreeItem *> &except);
    bool checkBlock(CDataBlockTreeItem *item);
    // Empties the index; a write asked for and not begun is dropped, and one
    // under way is waited for, so that no file of the index lands in a
    // working folder cleared after it.
    void clear();
    CDataCollectionValue *getValueByKey(const CDataCollectionKey &key) const;

private:
    using Index = QMap<CDataCollectionKey, CDataCollectionValue>;

    CDataCollection();
    void addItems(CDataBlockTreeItem *item, const QSet<const CDataBlockTreeItem *> &except);
    static QString defaultFile();
    static bool write(const Index &index, const QString &fileName);
    void writePending();

    mutable QMutex m_mutex;
    Index m_index;
    // The write asked for and not begun: its index and file.
    bool m_writeWaiting = false;
    Index m_waitingIndex;
    QString m_waitingFile;
    QThreadPool m_writer;
};
