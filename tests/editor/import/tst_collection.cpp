/*
 * Checks the CDataCollection index: how cached blocks are entered, found again, dropped and
 * carried through XML files. Blocks are made by hand with invented digests, so no hashing or
 * caching takes place; addBlockTree() enters them, and checkBlock() or getValueByKey() looks them
 * up by block type, path digest and value digest. The index is a single shared instance that
 * init() empties before a test. Files in the cache folder are not removed between tests, so tests
 * that depend on a missing file delete it themselves or use a name nobody writes.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "import/cdatacollection.h"

#include <QDomDocument>

using Item = CDataBlockTreeItem;

class TestCollection : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Serves as the working folder: checkBlock() looks for copies here, and the default
    // collection.xml is written here.
    QString m_cache;

    // A block as it leaves the caching stage, with its copy in the cache.
    Item *cachedBlock(Item *parent, const QString &title, CBlock::DelegateType type, const QByteArray &hash)
    {
        // One digest serves as path digest, value digest and name of the copy, so two blocks made
        // with the same hash share one key (if their types agree) and one file. The source path
        // does not exist, which is no matter to the index, but the copy is really written because
        // a hit needs it.
        auto *block = new Item(Item::ItemBlock, parent);
        block->title = title;
        block->blockType = type;
        block->path = QStringLiteral("/somewhere/") + title + QStringLiteral(".png");
        block->value = block->path;
        block->pathHash = hash;
        block->valueHash = hash;
        block->valueCached = QString::fromLatin1(hash) + QStringLiteral(".png");
        importtest::writeFile(m_cache + '/' + block->valueCached, "copy");
        return block;
    }

    // Has the length of an MD5 digest in hexadecimal. The character must be a hexadecimal digit if
    // the entry is to survive save() and load().
    static QByteArray hash(char c) { return QByteArray(32, c); }

    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_cache = m_dir.filePath(QStringLiteral("cache"));
        QDir().mkpath(m_cache);
        CAppPaths::setCachePathOverride(m_cache);
    }

    // Clears the entries only; copies written by earlier tests remain in the folder.
    void init() { CDataCollection::instance()->clear(); }

    void knownContentIsFound()
    {
        CDataCollection *index = CDataCollection::instance();
        Item first(Item::ItemRoot, nullptr);
        Item *a = cachedBlock(&first, QStringLiteral("sunset"), CBlock::Text, hash('a'));
        a->valueConverted = QString();
        index->addBlockTree(&first);

        Item second(Item::ItemRoot, nullptr);
        Item *b = cachedBlock(&second, QStringLiteral("beach"), CBlock::Text, hash('a'));
        // Emptied so that the name compared below can only have come from the index.
        b->valueCached.clear();
        QVERIFY(index->checkBlock(b));
        QVERIFY(b->known);
        QCOMPARE(b->valueCached, a->valueCached);
        const CDataCollectionValue *value = index->getValueByKey(CDataCollectionKey(b));
        QVERIFY(value);
        // The hit has added the title of the block that asked. The titles are kept sorted, not in
        // the order of arrival: "sunset" was there first.
        QCOMPARE(value->knownTitles, (QStringList{"beach", "sunset"}));

        // The same content as another widget kind is another entry.
        Item *asGallery = cachedBlock(&second, QStringLiteral("sunset"), CBlock::Gallery, hash('a'));
        QVERIFY(!index->checkBlock(asGallery));
        index->addBlockTree(&second);
        // The second tree holds two blocks, but "beach" falls on the entry that exists, so only
        // the gallery is new. Its title was already noted by the hit and is not listed twice.
        QCOMPARE(index->count(), 2);
        QCOMPARE(index->getValueByKey(CDataCollectionKey(CBlock::Text, hash('a'), hash('a')))->knownTitles,
                 (QStringList{"beach", "sunset"}));
        QVERIFY(index->getValueByKey(CDataCollectionKey(asGallery)));
        // A cache file's name gives the key of its digest.
        QVERIFY(CDataCollectionKey(CBlock::Gallery, QString::fromLatin1(hash('a')) + QStringLiteral(".png"))
                == CDataCollectionKey(CBlock::Gallery, hash('a'), QByteArray()));
        // A leading dot does not begin an extension here, so the whole name is kept instead of
        // leaving an empty digest.
        QVERIFY(CDataCollectionKey(CBlock::Gallery, QStringLiteral(".hidden")).pathHash == ".hidden");
    }

    void blocksWithoutDigestsAreNotIndexed()
    {
        // Web links and raw text carry their content themselves: one shared
        // key would hand a later link the address of the first.
        CDataCollection *index = CDataCollection::instance();
        Item root(Item::ItemRoot, nullptr);
        auto *web = new Item(Item::ItemBlock, &root);
        web->blockType = CBlock::Web;
        web->value = web->valueCached = QStringLiteral("https://example.org/first");
        auto *text = new Item(Item::ItemBlock, &root);
        text->blockType = CBlock::Text;
        text->text = QStringLiteral("raw");
        // Both blocks have empty digests, so the tree adds no entry at all.
        index->addBlockTree(&root);
        QCOMPARE(index->count(), 0);

        Item later(Item::ItemRoot, nullptr);
        auto *other = new Item(Item::ItemBlock, &later);
        other->blockType = CBlock::Web;
        other->value = other->valueCached = QStringLiteral("https://example.org/second");
        QVERIFY(!index->checkBlock(other));
        QCOMPARE(other->valueCached, QStringLiteral("https://example.org/second"));
    }

    void hitsWhoseFilesAreGoneAreMisses()
    {
        CDataCollection *index = CDataCollection::instance();
        Item root(Item::ItemRoot, nullptr);
        Item *a = cachedBlock(&root, QStringLiteral("a"), CBlock::Text, hash('b'));
        Item *pages = cachedBlock(&root, QStringLiteral("p"), CBlock::Gallery, hash('c'));
        // Names of several files are joined by line breaks. Only the first page is written, which
        // makes the entry incomplete from the start.
        pages->valueConverted = QStringLiteral("page1.jpeg\npage2.jpeg");
        importtest::writeFile(m_cache + "/page1.jpeg", "1");
        index->addBlockTree(&root);
        // Entering a tree does not look at the files: the entry with the missing page counts too.
        // The check comes with the lookup.
        QCOMPARE(index->count(), 2);

        QVERIFY(QFile::remove(m_cache + '/' + a->valueCached));
        Item again(Item::ItemRoot, nullptr);
        Item *b = cachedBlock(&again, QStringLiteral("a"), CBlock::Text, hash('b'));
        // cachedBlock() has just written the copy again under the same name, so it has to be
        // removed a second time.
        QVERIFY(QFile::remove(m_cache + '/' + b->valueCached));
        b->valueCached.clear();
        Item *c = cachedBlock(&again, QStringLiteral("p"), CBlock::Gallery, hash('c'));
        QVERIFY(!index->checkBlock(b)); // its copy is gone
        QVERIFY(!index->checkBlock(c)); // one of its pages is missing
        QVERIFY(!b->known && !c->known);
        // A miss of this kind also drops the entry, which takes the count from 2 to 0. For the
        // gallery one absent page was enough, although its copy is there.
        QCOMPARE(index->count(), 0);
    }

    void exceptedBlocksAreLeftOut()
    {
        CDataCollection *index = CDataCollection::instance();
        Item root(Item::ItemRoot, nullptr);
        Item *good = cachedBlock(&root, QStringLiteral("good"), CBlock::Text, hash('d'));
        Item *bad = cachedBlock(&root, QStringLiteral("bad"), CBlock::Text, hash('e'));
        // Both blocks have a digest and a copy, so it is the list in the second argument alone
        // that keeps one of them out.
        index->addBlockTree(&root, {bad});
        QVERIFY(index->getValueByKey(CDataCollectionKey(good)));
        QVERIFY(!index->getValueByKey(CDataCollectionKey(bad)));
    }

    void roundTrip()
    {
        CDataCollection *index = CDataCollection::instance();
        // An empty index is still saved, as a document with a bare root element.
        QVERIFY(index->save(file("empty.xml")));
        QFile empty(file("empty.xml"));
        QVERIFY(empty.open(QIODevice::ReadOnly));
        QCOMPARE(empty.readAll().trimmed(), QByteArray("<collection/>"));

        Item root(Item::ItemRoot, nullptr);
        Item *a = cachedBlock(&root, QStringLiteral("Ünïcode title"), CBlock::Gallery, hash('f'));
        // A gallery of two files: digests and cached names stand on matching lines, and the line
        // breaks between them have to survive the XML.
        a->valueHash = hash('f') + '\n' + hash('0');
        a->valueCached += QStringLiteral("\n") + QString::fromLatin1(hash('0')) + QStringLiteral(".png");
        importtest::writeFile(m_cache + '/' + QString::fromLatin1(hash('0')) + ".png", "copy");
        Item *text = cachedBlock(&root, QStringLiteral("note"), CBlock::Text, hash('1'));
        text->value.clear();
        text->valueHash.clear();
        // This block has a path digest but no value digest, and it carries a full path besides the
        // bare name.
        text->pathCached = m_cache + '/' + text->valueCached;
        index->addBlockTree(&root);
        QVERIFY(index->save(file("two.xml")));

        // load() adds to what is in memory, so without this the entries would be found even if the
        // file held nothing.
        index->clear();
        QVERIFY(index->load(file("two.xml")));
        QCOMPARE(index->count(), 2);
        const CDataCollectionValue *value = index->getValueByKey(CDataCollectionKey(a));
        QVERIFY(value);
        QCOMPARE(value->valueCached, a->valueCached);
        QCOMPARE(value->knownTitles, QStringList{"Ünïcode title"});
        QCOMPARE(index->getValueByKey(CDataCollectionKey(text))->pathCached,
                 QDir(m_cache).absoluteFilePath(text->valueCached));

        // The file holds the seven fields in their order.
        QFile saved(file("two.xml"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&saved));
        const QDomElement item = document.documentElement().firstChildElement(QStringLiteral("item"));
        QStringList fields;
        // Follows the child elements of the first item only and gathers their names in document
        // order. Empty fields are expected as well, so the list has the same seven names whatever
        // the entry holds.
        for (QDomElement e = item.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            fields.append(e.tagName());
        QCOMPARE(fields, (QStringList{"blockType", "pathHash", "pathCached", "valueHash", "valueCached",
                                      "valueConverted", "knownTitles"}));
        // A text block is written as "article". It comes first in the file although the gallery
        // was added first, so the order of entries is not the order of adding.
        QCOMPARE(item.firstChildElement(QStringLiteral("blockType")).text(), QStringLiteral("article"));
    }

    // The file written beside the GUI thread holds the index as it stood
    // when asked for; a clear drops a write not yet begun and waits for one
    // under way, so nothing lands in the folder after the clear.
    void writesBesideTheGuiThread()
    {
        CDataCollection *index = CDataCollection::instance();
        const QString working = QDir(m_cache).absoluteFilePath(QStringLiteral("collection.xml"));
        Item root(Item::ItemRoot, nullptr);
        cachedBlock(&root, QStringLiteral("sunset"), CBlock::Text, hash('a'));
        cachedBlock(&root, QStringLiteral("beach"), CBlock::Text, hash('b'));
        index->addBlockTree(&root);
        // Asking twice in a row must still leave one complete file, which is loaded back below.
        // waitForSaved() is needed before the file is read.
        index->saveLater();
        index->saveLater();
        index->waitForSaved();
        // Clearing empties the memory but leaves the saved file in place, or the load after it
        // would fail.
        index->clear();
        QVERIFY(index->load(working));
        QCOMPARE(index->count(), 2);

        index->saveLater();
        index->clear();
        // Whether the file is there at this point depends on the timing of the write, so either
        // state is accepted. What matters is that it is gone now: a write still pending would
        // bring it back by the time waitForSaved() returns, and the last check would fail.
        QVERIFY(QFile::remove(working) || !QFile::exists(working));
        index->waitForSaved();
        QVERIFY(!QFile::exists(working));
    }

    void loadingMergesAndChecks()
    {
        const QString good = QString::fromLatin1(hash('2'));
        // Of the six items two survive. The two galleries share a key, so they make one entry; "3"
        // has a name that climbs out of the folder, "4" an absolute one, and the web item has no
        // digest. "5" is kept with its path rewritten. With the block "7" already in memory that
        // makes three.
        QVERIFY(importtest::writeFile(
            file("mixed.xml"),
            "<collection>\n"
            "  <!-- a comment is no entry -->\n"
            "  <item><blockType>gallery</blockType><pathHash>" + hash('2') + "</pathHash>"
            "<valueCached>old.png</valueCached><knownTitles></knownTitles></item>\n"
            "  <item><blockType>gallery</blockType><pathHash>" + hash('2') + "</pathHash>"
            "<valueCached>" + good.toLatin1() + ".png</valueCached><knownTitles></knownTitles></item>\n"
            "  <item><blockType>article</blockType><pathHash>" + hash('3') + "</pathHash>"
            "<valueCached>../../etc/passwd</valueCached></item>\n"
            "  <item><blockType>article</blockType><pathHash>" + hash('4') + "</pathHash>"
            "<valueConverted>/etc/passwd</valueConverted></item>\n"
            "  <item><blockType>article</blockType><pathHash>" + hash('5') + "</pathHash>"
            "<pathCached>/elsewhere/" + hash('5') + ".txt</pathCached></item>\n"
            "  <item><blockType>web</blockType><pathHash></pathHash><valueCached>x</valueCached></item>\n"
            "  <other><blockType>article</blockType><pathHash>" + hash('6') + "</pathHash></other>\n"
            "</collection>\n"));
        CDataCollection *index = CDataCollection::instance();
        Item root(Item::ItemRoot, nullptr);
        cachedBlock(&root, QStringLiteral("in memory"), CBlock::Text, hash('7'));
        index->addBlockTree(&root);

        QVERIFY(index->load(file("mixed.xml")));
        // The later of two equal keys holds; what was in memory stays;
        // names that leave the working folder, empty digests and other
        // elements are left out; a path from another machine is moved into
        // this working folder.
        QCOMPARE(index->count(), 3);
        // The copies of "2" and "5" were never written to the cache, yet their entries are there:
        // neither load() nor getValueByKey() asks for the files, only checkBlock() does. An absent
        // valueHash is read as an empty one, hence the empty last part of the key.
        const CDataCollectionValue *gallery = index->getValueByKey(CDataCollectionKey(CBlock::Gallery, hash('2'), {}));
        QVERIFY(gallery);
        QCOMPARE(gallery->valueCached, good + QStringLiteral(".png"));
        // An empty element gives a list with one empty title, not an empty list.
        QCOMPARE(gallery->knownTitles, QStringList{QString()});
        QVERIFY(index->getValueByKey(CDataCollectionKey(CBlock::Text, hash('7'), hash('7'))));
        QCOMPARE(index->getValueByKey(CDataCollectionKey(CBlock::Text, hash('5'), {}))->pathCached,
                 QDir(m_cache).absoluteFilePath(QString::fromLatin1(hash('5')) + ".txt"));

        // An empty title list is written back as an empty element.
        QVERIFY(index->save(file("again.xml")));
        QFile again(file("again.xml"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        const QByteArray text = again.readAll();
        // Both spellings mean the same in XML, so the test does not depend on the one the writer
        // picks.
        QVERIFY(text.contains("<knownTitles></knownTitles>") || text.contains("<knownTitles/>"));
    }

    // Digests are hexadecimal text, written as they are: an entry whose
    // digest is anything else is neither written nor taken on load, so a
    // digest can never come back cut short (at a NUL) or changed.
    void digestsAreHexText()
    {
        CDataCollection *index = CDataCollection::instance();
        Item root(Item::ItemRoot, nullptr);
        cachedBlock(&root, QStringLiteral("good"), CBlock::Text, hash('a'));
        Item *nul = cachedBlock(&root, QStringLiteral("nul"), CBlock::Text, hash('b'));
        // The length is passed because the text holds a NUL: 4 + 1 + 4 = 9 bytes. Without it the
        // array would end after the first four.
        nul->pathHash = QByteArray("bbbb\0bbbb", 9);
        Item *lines = cachedBlock(&root, QStringLiteral("lines"), CBlock::Gallery, hash('c'));
        // Three lines with an empty one in the middle and capitals in the last. All of it is
        // allowed, so this entry has to come back unchanged.
        lines->valueHash = hash('c') + "\n\n" + QByteArray(32, 'D');
        index->addBlockTree(&root);
        // The index in memory takes any digest; the filter works when saving, where three entries
        // become two.
        QCOMPARE(index->count(), 3);
        // Has to stand before save(). Besides silencing the warning it demands it: the test fails
        // if no such message comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no hexadecimal text"));
        QVERIFY(index->save(file("digests.xml")));
        index->clear();
        QVERIFY(index->load(file("digests.xml")));
        QCOMPARE(index->count(), 2);
        QVERIFY(index->getValueByKey(CDataCollectionKey(CBlock::Text, hash('a'), hash('a'))));
        QVERIFY(index->getValueByKey(CDataCollectionKey(lines)));
        // Looks for what a cut at the NUL would have left, the digest "bbbb", to be sure that it
        // was not saved in that form.
        QVERIFY(!index->getValueByKey(CDataCollectionKey(CBlock::Text, "bbbb", hash('b'))));

        index->clear();
        QVERIFY(importtest::writeFile(
            file("foreign.xml"),
            "<collection>"
            "<item><blockType>article</blockType><pathHash>not hex</pathHash></item>"
            "<item><blockType>article</blockType><pathHash>abc&#x10FFFF;</pathHash></item>"
            "<item><blockType>article</blockType><pathHash>0a</pathHash><valueHash>0a\nzz</valueHash></item>"
            "<item><blockType>article</blockType><pathHash>0B</pathHash><valueHash>0b\n\n0c</valueHash></item>"
            "</collection>"));
        // Only the last item passes. The first two have other characters in the path digest, and
        // in the third one bad line, "zz", is enough to reject the whole entry. The length is not
        // checked: "0B" is taken with two characters, keeps its capital and keeps the empty line
        // in its value digest.
        QVERIFY(index->load(file("foreign.xml")));
        QCOMPARE(index->count(), 1);
        QVERIFY(index->getValueByKey(CDataCollectionKey(CBlock::Text, "0B", "0b\n\n0c")));
    }

    void unreadableFiles()
    {
        CDataCollection *index = CDataCollection::instance();
        QVERIFY(!index->load(file("missing.xml")));
        QVERIFY(importtest::writeFile(file("broken.xml"), "<collection><item><blockType>"));
        // A file that can be opened counts as loaded even if its XML breaks off. The unfinished
        // item is not entered.
        QVERIFY(index->load(file("broken.xml")));
        QCOMPARE(index->count(), 0);
        // Fails because save() does not create missing folders.
        QVERIFY(!index->save(file("no/such/folder/collection.xml")));
        // The default file lies in the working folder.
        QVERIFY(index->save());
        QVERIFY(QFileInfo::exists(m_cache + "/collection.xml"));
        // The index is empty at this point, so this also shows that a file without entries loads
        // successfully.
        QVERIFY(index->load());
    }
};

QUILLON_TEST_MAIN(TestCollection)
#include "tst_collection.moc"
