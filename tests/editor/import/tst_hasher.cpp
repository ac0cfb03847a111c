/*
 * Checks that CDataHasher gives files and block trees the right MD5 digests, with the md5sum
 * program and a helper as references. Trees are built by hand under a root item, and the hasher
 * writes the digests into the blocks. Signal spies show the order of the blocks, the failures and
 * the effect of a cancel. The files lie in a temporary folder shared by the tests, under different
 * names.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "import/cdatahasher.h"

#include <QRandomGenerator>
#include <QSemaphore>

using Item = CDataBlockTreeItem;

class TestHasher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives an empty path if the file cannot be written. The name may include a folder, such as
    // "kinds/a.png".
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        return importtest::writeFile(path, bytes) ? path : QString();
    }

    static void hash(CDataHasher &hasher, Item *root)
    {
        // A failed check here returns only from this helper; the test that called it goes on to
        // its own comparisons.
        QVERIFY(hasher.start(root));
        hasher.waitForFinished();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void matchesMd5sum()
    {
        // Bigger than one read buffer, so the chunks must join up.
        QByteArray big(CDataHasher::bufferSize + 12345, Qt::Uninitialized);
        // The range is filled in 32-bit words, hence the size divided by four. The fixed seed
        // repeats the same words on each run.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(big.data()), big.size() / 4);
        const QStringList files{importtest::fixture("photo.png"), importtest::fixture("UPPER.JPG"),
                                file("big.bin", big), file("empty.txt", QByteArray())};
        QProcess md5sum;
        // Needs the md5sum program on the search path.
        md5sum.start(QStringLiteral("md5sum"), files);
        QVERIFY(md5sum.waitForFinished(10000));
        // md5sum prints one line for each file in the order of its arguments and starts it with
        // the digest, so line and file share an index.
        const QList<QByteArray> lines = md5sum.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), files.size());
        CDataHasher hasher;
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(hasher.getFileHash(files.at(i)), lines.at(i).left(32));
        // The MD5 of no bytes at all: an empty file has to give this digest and not count as a
        // failure.
        QCOMPARE(hasher.getFileHash(files.last()), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
    }

    void blocksByKind()
    {
        const QString a = file("kinds/a.png", "first");
        const QString b = file("kinds/b.png", "second");
        const QString text = file("kinds/t.txt", "text");
        Item root(Item::ItemRoot, nullptr);
        // Four shapes of block: a single file, a folder with a list of files, a path without a
        // value, and a value that is a web address and not a file.
        auto *single = importtest::fileBlock(&root, a, CBlock::Text, CDataType::Image);
        auto *gallery = new Item(Item::ItemBlock, &root);
        gallery->path = m_dir.filePath("kinds");
        gallery->value = a + '\n' + b + '\n' + m_dir.filePath("kinds/missing.png");
        auto *article = new Item(Item::ItemBlock, &root);
        article->path = text;
        auto *web = new Item(Item::ItemBlock, &root);
        web->value = QStringLiteral("https://example.org/");

        CDataHasher hasher;
        QSignalSpy started(&hasher, &CDataHasher::blockHashingStarted);
        QSignalSpy finished(&hasher, &CDataHasher::blockHashingFinished);
        QSignalSpy failed(&hasher, &CDataHasher::failed);
        QSignalSpy done(&hasher, &CDataHasher::finished);
        hash(hasher, &root);

        const QByteArray ha = importtest::md5Of("first");
        const QByteArray hb = importtest::md5Of("second");
        QCOMPARE(single->pathHash, ha);
        QCOMPARE(single->valueHash, ha);
        // The folder's digest is over the files' digests, a missing file
        // adding an empty line and nothing to the digest.
        QCOMPARE(gallery->valueHash, ha + '\n' + hb + '\n');
        // The digests are joined as hex text without line breaks, unlike in valueHash.
        QCOMPARE(gallery->pathHash, importtest::md5Of(ha + hb));
        QCOMPARE(article->pathHash, importtest::md5Of("text"));
        QVERIFY(article->valueHash.isEmpty());
        QVERIFY(web->pathHash.isEmpty() && web->valueHash.isEmpty());
        // Every block is reported, in tree order, though files are read on
        // several threads.
        QCOMPARE(started.size(), 4);
        QCOMPARE(finished.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(started.at(i).first().value<Item *>(), root.children.at(i));
        QCOMPARE(done.size(), 1);
        // The missing file is reported, but its block still finishes and so does the whole job.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(1).toString(), m_dir.filePath("kinds/missing.png"));
    }

    void manyFilesInTreeOrder()
    {
        Item root(Item::ItemRoot, nullptr);
        QList<QByteArray> expected;
        for (int i = 0; i < 60; ++i) {
            const QByteArray bytes = QByteArray::number(i).repeated(i * 1000 + 1);
            // Every third file, from 0 on, gets a page of its own; the other 40 hang on the root.
            // Tree order remains the order of i even so.
            Item *parent = i % 3 ? &root : new Item(Item::ItemPage, &root);
            importtest::fileBlock(parent, file(QStringLiteral("many/%1.png").arg(i), bytes), CBlock::Text,
                                  CDataType::Image);
            expected.append(importtest::md5Of(bytes));
        }
        CDataHasher hasher;
        QSignalSpy started(&hasher, &CDataHasher::blockHashingStarted);
        hash(hasher, &root);
        // Counts the blocks only, not the 20 pages.
        QCOMPARE(hasher.total(), 60);
        QCOMPARE(started.size(), 60);
        for (int i = 0; i < 60; ++i) {
            const Item *block = started.at(i).first().value<Item *>();
            // The title tells which file the block stands for, so a wrong order shows here before
            // the digests are compared.
            QCOMPARE(block->title, QString::number(i));
            QCOMPARE(block->pathHash, expected.at(i));
        }
    }

    void refusals()
    {
        CDataHasher hasher;
        Item root(Item::ItemRoot, nullptr);
        new Item(Item::ItemPage, &root);
        QSignalSpy started(&hasher, &CDataHasher::started);
        QVERIFY(!hasher.start(&root)); // pages only
        // A refused start must not announce itself.
        QCOMPARE(started.size(), 0);
    }

    void cancelTwoPagesDeep()
    {
        const QString a = file("deep/a.png", "a");
        Item root(Item::ItemRoot, nullptr);
        auto *outer = new Item(Item::ItemPage, &root);
        auto *inner = new Item(Item::ItemPage, outer);
        auto *block = importtest::fileBlock(inner, a, CBlock::Text, CDataType::Image);
        // Follows the outer page in tree order, so the cancel has to reach it through two levels.
        auto *later = importtest::fileBlock(&root, a, CBlock::Text, CDataType::Image);

        CDataHasher hasher;
        // The job itself asks to stop as the deep block begins, as a press
        // of Cancel at that moment would.
        connect(&hasher, &CDataHasher::blockHashingStarted, &hasher, &CDataHasher::cancel, Qt::DirectConnection);
        QSignalSpy canceled(&hasher, &CDataHasher::canceled);
        QSignalSpy finished(&hasher, &CDataHasher::finished);
        QSignalSpy blockFinished(&hasher, &CDataHasher::blockHashingFinished);
        hash(hasher, &root);
        QCOMPARE(canceled.size(), 3); // its page, the enclosing page, the root
        QCOMPARE(finished.size(), 0);
        // The block that had begun is still closed with its finished signal; only what comes after
        // it is skipped.
        QCOMPARE(blockFinished.size(), 1);
        QCOMPARE(blockFinished.first().first().value<Item *>(), block);
        QVERIFY(later->pathHash.isEmpty());

        // The next start clears the request.
        disconnect(&hasher, &CDataHasher::blockHashingStarted, &hasher, &CDataHasher::cancel);
        hash(hasher, &root);
        // The same hasher and tree are used again, so this also shows that a cancelled job leaves
        // both usable.
        QCOMPARE(later->pathHash, importtest::md5Of("a"));
    }
};

QUILLON_TEST_MAIN(TestHasher)
#include "tst_hasher.moc"
