/*
 * Remembers which cached and converted files belong to content imported before, so that the same
 * content need not be copied or converted again. Entries are keyed by block type and content
 * digests: addBlockTree records the blocks of a tree, and checkBlock fills a block from a matching
 * entry whose files still exist. load and write carry the index between runs as an XML file. The
 * index and the snapshot waiting to be written are shared between threads under m_mutex. saveLater
 * hands that snapshot to a pool of one thread, so disk work happens without the lock.
 */
#include "cdatacollection.h"

#include "capppaths.h"
#include "cdatablocktreeitem.h"
#include "model/cdelegatesinfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

const QString collectionFileName = QStringLiteral("collection.xml");

QString childText(const QDomElement &element, const QString &name)
{
    return element.firstChildElement(name).text();
}

// A name the index may hand on: one plain file of the working folder.
bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && CAppPaths::isWorkingFolderName(name);
}

bool allPlainNames(const QString &lines)
{
    // Splitting an empty string gives one empty name rather than none, so a block without such
    // files has to be accepted before the split.
    if (lines.isEmpty())
        return true;
    const QStringList names = lines.split(QLatin1Char('\n'));
    return std::all_of(names.cbegin(), names.cend(), isPlainName);
}

bool allExist(const QString &lines)
{
    if (lines.isEmpty())
        return true;
    // The names are stored without a folder and are looked up in the present working folder. One
    // missing file makes the whole list fail.
    const QDir folder = CAppPaths::cacheDir();
    const QStringList names = lines.split(QLatin1Char('\n'));
    return std::all_of(names.cbegin(), names.cend(),
                       [&](const QString &name) { return QFileInfo::exists(folder.absoluteFilePath(name)); });
}

// A digest as the hasher writes it: hexadecimal digits, for a value one
// digest a line (an empty line for a file it could not read).
bool isHexDigest(const QByteArray &digest, bool lines)
{
    // An empty digest passes here, as all_of is true for no characters; hasHexDigests rules that
    // out for pathHash itself.
    return std::all_of(digest.cbegin(), digest.cend(), [lines](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || (lines && c == '\n');
    });
}

// Only entries whose digests are such text are kept and written: the file
// holds them as they are, and what is written reads back the same.
bool hasHexDigests(const CDataCollectionKey &key)
{
    // valueHash may be empty, as for a block that has only a path, but an entry without a pathHash
    // is refused.
    return !key.pathHash.isEmpty() && isHexDigest(key.pathHash, false) && isHexDigest(key.valueHash, true);
}

void appendText(QDomDocument &document, QDomElement &item, const QString &name, const QString &text)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    item.appendChild(element);
}

} // namespace

CDataCollectionKey::CDataCollectionKey(const CDataBlockTreeItem *item)
    : blockType(item->blockType)
    , pathHash(item->pathHash)
    , valueHash(item->valueHash)
{
}

CDataCollectionKey::CDataCollectionKey(const QDomElement &element)
    : blockType(CDelegatesInfo::stringToType(childText(element, QStringLiteral("blockType"))))
    , pathHash(childText(element, QStringLiteral("pathHash")).toLatin1())
    , valueHash(childText(element, QStringLiteral("valueHash")).toLatin1())
{
}

CDataCollectionKey::CDataCollectionKey(CBlock::DelegateType blockType, const QByteArray &pathHash,
                                       const QByteArray &valueHash)
    : blockType(blockType)
    , pathHash(pathHash)
    , valueHash(valueHash)
{
}

// Rebuilds a key from the name of a cached copy: "ab12.mp4" gives the pathHash "ab12". valueHash
// stays empty, so the key matches only entries stored without value hashes.
CDataCollectionKey::CDataCollectionKey(CBlock::DelegateType blockType, const QString &cacheFileName)
    : blockType(blockType)
    , pathHash(cacheFileName.toLatin1())
{
    const int point = pathHash.indexOf('.');
    // A name that begins with a point is left whole, since cutting at 0 would leave an empty
    // digest.
    if (point > 0)
        pathHash.truncate(point);
}

// Orders by block type, then pathHash, then valueHash. It must compare the same three fields as
// operator==, so that neither operator tells apart keys the other takes as equal.
bool CDataCollectionKey::operator<(const CDataCollectionKey &other) const
{
    if (blockType != other.blockType)
        return int(blockType) < int(other.blockType);
    const int path = qstrcmp(pathHash, other.pathHash);
    if (path != 0)
        return path < 0;
    return qstrcmp(valueHash, other.valueHash) < 0;
}

bool CDataCollectionKey::operator==(const CDataCollectionKey &other) const
{
    return blockType == other.blockType && pathHash == other.pathHash && valueHash == other.valueHash;
}

CDataCollectionValue::CDataCollectionValue(const CDataBlockTreeItem *item)
    : pathCached(item->pathCached)
    , valueCached(item->valueCached)
    , valueConverted(item->valueConverted)
{
    // An untitled block starts with an empty list instead of a list holding one empty title.
    if (!item->title.isEmpty())
        knownTitles.append(item->title);
}

CDataCollectionValue::CDataCollectionValue(const QDomElement &element)
    : pathCached(childText(element, QStringLiteral("pathCached")))
    , valueCached(childText(element, QStringLiteral("valueCached")))
    , valueConverted(childText(element, QStringLiteral("valueConverted")))
    , knownTitles(childText(element, QStringLiteral("knownTitles")).split(QLatin1Char('\n')))
{
}

void CDataCollectionValue::addTitle(const CDataBlockTreeItem *item)
{
    // Each title is kept once, however often the same content is imported under it.
    if (knownTitles.contains(item->title))
        return;
    knownTitles.append(item->title);
    knownTitles.sort();
}

CDataCollection *CDataCollection::instance()
{
    // The initialiser of a local static runs once even when several threads arrive together. The
    // object is never deleted, so pointers to it stay good until the program ends.
    static CDataCollection *collection = [] {
        auto *made = new CDataCollection;
        // The GUI thread loads it and asks for its writes, whoever asks
        // first; the last write ends before the program does.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            // An object can be moved only from the thread it lives in, which right after its
            // creation is the calling one.
            made->moveToThread(app->thread());
            QObject::connect(app, &QCoreApplication::aboutToQuit, made, &CDataCollection::waitForSaved);
        }
        return made;
    }();
    return collection;
}

int CDataCollection::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_index.size();
}

QString CDataCollection::defaultFile()
{
    return CAppPaths::cacheDir().absoluteFilePath(collectionFileName);
}

// Adds the entries of a file to those already in memory; an entry with the same key is replaced.
// An empty name means the default file of the working folder.
bool CDataCollection::load(const QString &collectionFile)
{
    const QString fileName = collectionFile.isEmpty() ? defaultFile() : collectionFile;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    QString message;
    int line = 0;
    // A parse error is only logged and load still returns true; false is kept for a file that
    // cannot be opened.
    if (!document.setContent(&file, true, &message, &line))
        qCWarning(lcImport) << Q_FUNC_INFO << fileName << "line" << line << message;
    file.close();

    // The file may come with a package from elsewhere: an entry is taken
    // only when every name in it is a plain file of the working folder.
    const QDir folder = CAppPaths::cacheDir();
    const QDomElement collection = document.firstChildElement(QStringLiteral("collection"));
    QMutexLocker lock(&m_mutex);
    for (QDomElement item = collection.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        const CDataCollectionKey key(item);
        CDataCollectionValue value(item);
        // Only the last part of the stored path counts. The folder in front of it is dropped here
        // and replaced by the present one below.
        const QString cachedName = QFileInfo(value.pathCached).fileName();
        if (!hasHexDigests(key) || !allPlainNames(value.valueCached) || !allPlainNames(value.valueConverted)
            || (!value.pathCached.isEmpty() && !isPlainName(cachedName))) {
            qCWarning(lcImport) << Q_FUNC_INFO << "entry left out:" << key.pathHash << value.valueCached
                                << value.valueConverted << value.pathCached;
            continue;
        }
        // The working folder may have moved since the entry was written.
        if (!value.pathCached.isEmpty())
            value.pathCached = folder.absoluteFilePath(cachedName);
        m_index.insert(key, value);
    }
    return true;
}

CDataCollection::CDataCollection()
{
    // One thread: writes of the one file never overlap and end in order.
    m_writer.setMaxThreadCount(1);
}

bool CDataCollection::save(const QString &collectionFile)
{
    // The copy is taken under the lock and written after its release, so that lookups from other
    // threads do not wait for the disk. The write itself runs in the calling thread.
    Index index;
    {
        QMutexLocker lock(&m_mutex);
        index = m_index;
    }
    return write(index, collectionFile.isEmpty() ? defaultFile() : collectionFile);
}

void CDataCollection::saveLater()
{
    QMutexLocker lock(&m_mutex);
    // The snapshot is replaced at every call, even when a write is already waiting. Three calls
    // before the writer gets to work lead to one write, holding the state of the third.
    m_waitingIndex = m_index;
    m_waitingFile = defaultFile();
    if (std::exchange(m_writeWaiting, true))
        return;
    // The job needs m_mutex, which is still held here, so it cannot take the snapshot before this
    // method returns.
    m_writer.start([this] { writePending(); });
}

void CDataCollection::writePending()
{
    Index index;
    QString fileName;
    {
        QMutexLocker lock(&m_mutex);
        // The flag is lowered before the write begins, so a saveLater during the write queues
        // another job and its changes are not lost. A flag already lowered by clear means there is
        // nothing to write.
        if (!std::exchange(m_writeWaiting, false))
            return;
        index = std::move(m_waitingIndex);
        // A moved-from container has no promised content; clearing it makes sure that the member
        // holds no entries.
        m_waitingIndex.clear();
        fileName = m_waitingFile;
    }
    write(index, fileName);
}

void CDataCollection::waitForSaved()
{
    // Must not be called with m_mutex held: a queued writePending needs it and could never end.
    m_writer.waitForDone();
}

bool CDataCollection::write(const Index &index, const QString &fileName)
{
    // The data goes to a temporary file that takes the name only at commit, so a return before
    // that leaves the earlier index file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcImport) << Q_FUNC_INFO << fileName << file.errorString();
        return false;
    }
    QDomDocument document;
    QDomElement collection = document.createElement(QStringLiteral("collection"));
    document.appendChild(collection);
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        if (!hasHexDigests(it.key())) {
            qCWarning(lcImport) << Q_FUNC_INFO << "entry with a digest that is no hexadecimal text left out";
            continue;
        }
        QDomElement item = document.createElement(QStringLiteral("item"));
        appendText(document, item, QStringLiteral("blockType"), CDelegatesInfo::typeToString(it.key().blockType));
        appendText(document, item, QStringLiteral("pathHash"), QString::fromLatin1(it.key().pathHash));
        appendText(document, item, QStringLiteral("pathCached"), it.value().pathCached);
        appendText(document, item, QStringLiteral("valueHash"), QString::fromLatin1(it.key().valueHash));
        appendText(document, item, QStringLiteral("valueCached"), it.value().valueCached);
        appendText(document, item, QStringLiteral("valueConverted"), it.value().valueConverted);
        appendText(document, item, QStringLiteral("knownTitles"), it.value().knownTitles.join(QLatin1Char('\n')));
        collection.appendChild(item);
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    document.save(stream, 4, QDomNode::EncodingFromDocument);
    // The stream has a buffer of its own. Without the flush, commit could put a file in place that
    // lacks the end, and status would not yet show a failed write.
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        qCWarning(lcImport) << Q_FUNC_INFO << fileName << file.errorString();
        return false;
    }
    return true;
}

void CDataCollection::addBlockTree(CDataBlockTreeItem *tree)
{
    addBlockTree(tree, {});
}

void CDataCollection::addBlockTree(CDataBlockTreeItem *tree, const QSet<const CDataBlockTreeItem *> &except)
{
    if (!tree)
        return;
    // Held for the whole walk, because addItems calls itself and takes no lock of its own.
    QMutexLocker lock(&m_mutex);
    addItems(tree, except);
}

void CDataCollection::addItems(CDataBlockTreeItem *item, const QSet<const CDataBlockTreeItem *> &except)
{
    // except is looked at for blocks only; a page listed there is still walked through.
    if (item->type != CDataBlockTreeItem::ItemBlock) {
        for (CDataBlockTreeItem *child : qAsConst(item->children))
            addItems(child, except);
        return;
    }
    // Blocks without a content digest (web links, online videos, raw text)
    // would all share one key, and a later one would be handed the names of
    // the first; their content is in the block itself.
    if (item->pathHash.isEmpty() || except.contains(item))
        return;
    const CDataCollectionKey key(item);
    // Known content keeps the file names stored first and gains only the title of this block.
    auto it = m_index.find(key);
    if (it != m_index.end())
        it->addTitle(item);
    else
        m_index.insert(key, CDataCollectionValue(item));
}

// Returns true when the index knows the content, with the stored names copied into the block.
// CDataCacher then copies nothing for it, while false sends it on to be copied.
bool CDataCollection::checkBlock(CDataBlockTreeItem *item)
{
    if (!item || item->pathHash.isEmpty())
        return false;
    QMutexLocker lock(&m_mutex);
    const auto it = m_index.find(CDataCollectionKey(item));
    if (it == m_index.end())
        return false;
    // An entry whose files left the working folder is of no use; the block
    // is copied and converted anew.
    if ((!it->pathCached.isEmpty() && !QFileInfo::exists(it->pathCached)) || !allExist(it->valueCached)
        || !allExist(it->valueConverted)) {
        // One missing file drops the whole entry; addBlockTree can record the block again once it
        // has new files.
        m_index.erase(it);
        return false;
    }
    it->addTitle(item);
    // Another kind of node with a matching key still gets true and adds its title, but its own
    // fields stay untouched.
    if (item->type == CDataBlockTreeItem::ItemBlock) {
        item->pathCached = it->pathCached;
        item->valueCached = it->valueCached;
        item->valueConverted = it->valueConverted;
        item->known = true;
    }
    return true;
}

void CDataCollection::clear()
{
    {
        // The lock ends with this scope, before waitForSaved, since a running job may need it to
        // finish.
        QMutexLocker lock(&m_mutex);
        m_index.clear();
        // A job already queued finds the flag down and returns without writing. A write under way
        // still completes with its own copy, and the index file is not deleted.
        m_writeWaiting = false;
        m_waitingIndex.clear();
    }
    waitForSaved();
}

CDataCollectionValue *CDataCollection::getValueByKey(const CDataCollectionKey &key) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_index.constFind(key);
    // The pointer leads into m_index itself, not to a copy, and is null for an unknown key. Use it
    // only while the index is not changed.
    return it == m_index.constEnd() ? nullptr : const_cast<CDataCollectionValue *>(&it.value());
}
