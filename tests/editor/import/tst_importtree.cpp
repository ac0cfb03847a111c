/*
 * Tests the tree that holds blocks found by an import, together with the lookups beside it:
 * default rules, file kinds, dialog filters and the names of block kinds. A node is made with its
 * parent, which lists it at once and deletes it along with itself. Each test builds its own nodes,
 * so the tests share no state and can run in any order. The tree tests change links or kinds and
 * then compare both directions, the parent's list and the child's parent pointer.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "tables/cdatatype.h"
#include "model/cdelegatesinfo.h"
#include "import/cdatablocktreeitem.h"

using Item = CDataBlockTreeItem;

class TestImportTree : public QObject
{
    Q_OBJECT

private slots:
    void nodesOwnTheirChildren()
    {
        auto *root = new Item(Item::ItemRoot, nullptr);
        auto *page = new Item(Item::ItemPage, root);
        auto *block = new Item(Item::ItemBlock, page);
        auto *sibling = new Item(Item::ItemBlock, root);
        QCOMPARE(root->children, (QList<Item *>{page, sibling}));
        QCOMPARE(block->parent, page);

        delete page; // takes its block along and leaves the root
        QCOMPARE(root->children, QList<Item *>{sibling});
        // The remaining sibling goes with the root, so it needs no delete of its own.
        delete root;
    }

    void linksAndUnlinks()
    {
        // A root on the stack frees the heap nodes below it when the test returns.
        Item root(Item::ItemRoot, nullptr);
        auto *a = new Item(Item::ItemPage, &root);
        auto *b = new Item(Item::ItemPage, &root);
        auto *block = new Item(Item::ItemBlock, a);

        // A new parent that lists the node already keeps one entry.
        b->addChild(block);
        // Only the state after both calls is checked: one entry in b, none left in a, and the
        // parent pointer on b.
        block->setParent(b);
        QCOMPARE(b->children, QList<Item *>{block});
        QVERIFY(a->children.isEmpty());
        QCOMPARE(block->parent, b);
        // The same parent again, a null parent, or removing a stranger
        // change nothing.
        block->setParent(b);
        // Null is ignored, so setParent() cannot be used to detach a node from its tree.
        block->setParent(nullptr);
        a->removeChild(block);
        QCOMPARE(b->children, QList<Item *>{block});
        QCOMPARE(block->parent, b);
        b->addChild(block);
        QCOMPARE(b->children.size(), 1);
    }

    void changingTheKindEmptiesTheNode()
    {
        Item root(Item::ItemRoot, nullptr);
        auto *block = importtest::fileBlock(&root, QStringLiteral("/a.png"), CBlock::Text, CDataType::Image);
        // Hash, cached value and the known flag are filled by hand, so that finding them blank
        // later proves that setType() cleared them.
        block->pathHash = "aa";
        block->valueCached = QStringLiteral("aa.png");
        block->known = true;
        block->setType(Item::ItemBlock); // the same kind keeps everything
        QCOMPARE(block->valueCached, QStringLiteral("aa.png"));
        block->setType(Item::ItemPage);
        QVERIFY(block->title.isEmpty() && block->path.isEmpty() && block->pathHash.isEmpty()
                && block->value.isEmpty() && block->valueCached.isEmpty());
        QCOMPARE(block->blockType, CBlock::NoBlock);
        QCOMPARE(block->dataType, CDataType::Unknown);
        QVERIFY(!block->known);
        // Only the content is dropped; the node keeps its place in the tree.
        QCOMPARE(block->parent, &root);
    }

    void countsBlocks()
    {
        Item root(Item::ItemRoot, nullptr);
        new Item(Item::ItemBlock, &root);
        auto *page = new Item(Item::ItemPage, &root);
        for (int i = 0; i < 3; ++i)
            new Item(Item::ItemBlock, page);
        auto *empty = new Item(Item::ItemPage, &root);
        // The flat count sees the one block directly under the root; the deep count adds the three
        // inside the page, 1 + 3 = 4. Pages themselves are not counted.
        QCOMPARE(root.childrenBlocksCount(false), 1);
        QCOMPARE(root.childrenBlocksCount(true), 4);
        // A block does not count itself.
        QCOMPARE(page->children.first()->childrenBlocksCount(true), 0);
        QCOMPARE(empty->childrenBlocksCount(true), 0);
    }

    void rules()
    {
        const CDataAnalizerRules &rules = CDataAnalizerRules::DefaultRules;
        // The second argument asks for the block of several files: one image goes into a Text
        // block, several go into a Gallery.
        QCOMPARE(rules.dataBlock(CDataType::Image, false), CBlock::Text);
        QCOMPARE(rules.dataBlock(CDataType::Image, true), CBlock::Gallery);
        QCOMPARE(rules.dataBlock(CDataType::Pdf, false), CBlock::Gallery);
        QCOMPARE(rules.dataBlock(CDataType::QmlAddon, false), CBlock::QmlAddon);
        // NoBlock is the answer for a combination that gets no block.
        QCOMPARE(rules.dataBlock(CDataType::Video, true), CBlock::NoBlock);
        QCOMPARE(rules.dataBlock(CDataType::Table, false), CBlock::NoBlock);
        QCOMPARE(rules.webBlock, CBlock::Web);
        QCOMPARE(rules.webVideoBlock, CBlock::OnlineVideo);
        QVERIFY(rules.isMultiFileBlocksEnabled());
        QVERIFY(!rules.disablePdfConversion);

        // A rule set made this way starts empty, unlike DefaultRules.
        CDataAnalizerRules none;
        QVERIFY(!none.isMultiFileBlocksEnabled());
        QCOMPARE(none.webBlock, CBlock::NoBlock);
        // Multi-file entries of other kinds than the five do not count.
        none.dataBlocks[{CDataType::Model3D, true}] = CBlock::Gallery;
        QVERIFY(!none.isMultiFileBlocksEnabled());
        // Text is one of those five, so a single multi-file entry for it is enough.
        none.dataBlocks[{CDataType::Text, true}] = CBlock::Text;
        QVERIFY(none.isMultiFileBlocksEnabled());
    }

    void fileKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("image") << "photo.png" << int(CDataType::Image);
        QTest::newRow("upper-case suffix") << "UPPER.JPG" << int(CDataType::Image);
        QTest::newRow("text") << "note.txt" << int(CDataType::Text);
        // Neither "tree" nor "README" has a suffix, yet one is a Folder and the other Unknown, so
        // the suffix alone does not decide.
        QTest::newRow("folder") << "tree" << int(CDataType::Folder);
        QTest::newRow("video") << "clip.MOV" << int(CDataType::Video);
        QTest::newRow("audio") << "song.mp3" << int(CDataType::Audio);
        QTest::newRow("pdf") << "leaflet.pdf" << int(CDataType::Pdf);
        QTest::newRow("qml") << "addon.qml" << int(CDataType::QmlAddon);
        QTest::newRow("3d") << "model.obj" << int(CDataType::Model3D);
        QTest::newRow("table") << "data.sqlite" << int(CDataType::Table);
        QTest::newRow("no suffix") << "README" << int(CDataType::Unknown);
        QTest::newRow("other") << "archive.zip" << int(CDataType::Unknown);
    }

    void fileKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(CDataType::type(importtest::fixture(name))), kind);
    }

    void dialogFilters()
    {
        // Zero means no restriction and gives a single filter that accepts every file.
        QCOMPARE(CDataType::dataTypeFilter(0).size(), 1);
        QVERIFY(CDataType::dataTypeFilter(0).first().contains(QLatin1String("(*)")));
        const QStringList one = CDataType::dataTypeFilter(CDataType::Pdf);
        QCOMPARE(one.size(), 1);
        QVERIFY(one.first().endsWith(QLatin1String("(*.pdf)")));
        // Two kinds give three filters, and the first joins the patterns of both.
        const QStringList two = CDataType::dataTypeFilter(CDataType::Image | CDataType::Video);
        QCOMPARE(two.size(), 3);
        QVERIFY(two.first().contains(QLatin1String("*.png")) && two.first().contains(QLatin1String("*.mp4")));
    }

    void kindNamesRoundTrip()
    {
        // Walking the meta enum covers a newly added kind without a change here.
        const QMetaEnum kinds = QMetaEnum::fromType<CBlock::DelegateType>();
        QSet<QString> names;
        for (int i = 0; i < kinds.keyCount(); ++i) {
            const auto type = CBlock::DelegateType(kinds.value(i));
            const QString name = CDelegatesInfo::typeToString(type);
            QVERIFY(!name.isEmpty());
            names.insert(name);
            QCOMPARE(CDelegatesInfo::stringToType(name), type);
        }
        // The set drops duplicates, so equal sizes mean that no two kinds share a name.
        QCOMPARE(names.size(), kinds.keyCount());
        QCOMPARE(CDelegatesInfo::stringToType(QStringLiteral("no such kind")), CBlock::NoBlock);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a source file, not in
// a header.
QUILLON_TEST_MAIN(TestImportTree)
#include "tst_importtree.moc"
