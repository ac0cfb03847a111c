/*
 * Runs small hand-built block trees through hashing and caching, then compares the cache folder
 * with the names, picture sizes and signals expected. Most tests go through run(), which hashes a
 * tree before it caches it, because the names of cache files are made from the digests; they then
 * read the cached names off the blocks and open the files behind them. The cache folder and the
 * CDataCollection index are shared by the whole class, so init() resets both before a test. The
 * source files are not reset and stay until the temporary folder goes.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "import/cdatacacher.h"
#include "import/cdatacollection.h"
#include "import/cdatahasher.h"

using Item = CDataBlockTreeItem;

class TestCacher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once in initTestCase() and handed to CAppPaths as the cache path, so that the tests look
    // into the same folder the cacher writes to.
    QString m_cache;

    QString source(const QString &name, const QByteArray &bytes)
    {
        // An empty string comes back when the write fails, so a caller never gets the path of a
        // file that was not written.
        const QString path = m_dir.filePath(QStringLiteral("sources/") + name);
        return importtest::writeFile(path, bytes) ? path : QString();
    }

    QString image(const QString &name, int width, int height)
    {
        const QString path = m_dir.filePath(QStringLiteral("sources/") + name);
        return importtest::writeImage(path, width, height) ? path : QString();
    }

    // Hashes and caches a tree as the engine would.
    static void run(Item *root, CDataCacher &cacher)
    {
        // The hasher has to be done before the cacher starts, since the cacher builds file names
        // from the digests left in the blocks. The cacher comes from the caller, which can set
        // limits and attach signal spies first and can use it for a second tree. A failing QVERIFY
        // returns from this helper, not from the test that called it.
        CDataHasher hasher;
        QVERIFY(hasher.start(root));
        hasher.waitForFinished();
        QVERIFY(cacher.start(root));
        cacher.waitForFinished();
    }

    static QStringList cacheFiles(const QString &folder)
    {
        // Hidden files are listed too, so a leftover whose name begins with a dot would also show
        // up. Sorting by name gives the tests a fixed order to compare with.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_cache = m_dir.filePath(QStringLiteral("cache"));
        CAppPaths::setCachePathOverride(m_cache);
    }

    void init()
    {
        // Qt calls init() before each test function and each data row. Copies left by an earlier
        // test would be taken as already present, and entries left in the index would turn blocks
        // into known ones that are not copied. The folder itself goes with its content, hence the
        // mkpath() after it.
        QDir(m_cache).removeRecursively();
        QDir().mkpath(m_cache);
        CDataCollection::instance()->clear();
    }

    void namesAndThumbnails()
    {
        Item root(Item::ItemRoot, nullptr);
        auto *upper = importtest::fileBlock(&root, importtest::fixture("UPPER.JPG"), CBlock::Text, CDataType::Image);
        auto *text = importtest::fileBlock(&root, importtest::fixture("note.txt"), CBlock::Text, CDataType::Text);
        // Without a value the block has its path alone. Such a block is expected to get the
        // absolute path of its copy in pathCached, which stays empty for the picture.
        text->value.clear();
        auto *web = new Item(Item::ItemBlock, &root);
        web->blockType = CBlock::Web;
        web->value = QStringLiteral("https://example.org/a b");
        CDataCacher cacher;
        cacher.setImageSize(1920);
        // The spy has to exist before the run, as it records only what is emitted after its
        // creation.
        QSignalSpy finished(&cacher, &CDataCacher::blockCachingFinished);
        run(&root, cacher);

        // The copy is named by the digest of the source plus the extension in lower case:
        // UPPER.JPG ends up as a digest with ".jpg".
        const QString jpg = QString::fromLatin1(importtest::md5OfFile(importtest::fixture("UPPER.JPG"))) + ".jpg";
        QCOMPARE(upper->valueCached, jpg);
        QVERIFY(upper->pathCached.isEmpty());
        // The picture is within the limit of 1920, so its copy holds the same bytes as the source.
        // The thumbnail takes the full name of the copy and adds ".jpg", even where that gives
        // ".jpg.jpg".
        QCOMPARE(importtest::md5OfFile(m_cache + '/' + jpg), upper->pathHash);
        QCOMPARE(QImage(m_cache + '/' + jpg + ".jpg").size(), QSize(128, 128));
        const QString txt = QString::fromLatin1(text->pathHash) + ".txt";
        QCOMPARE(text->valueCached, txt);
        QCOMPARE(text->pathCached, QDir(m_cache).absoluteFilePath(txt));
        // An address reaches its widget unchanged and copies nothing.
        QCOMPARE(web->valueCached, web->value);
        // Three blocks give three signals: the web block is reported as finished although it adds
        // no file.
        QCOMPARE(finished.size(), 3);
        QStringList expected{jpg, jpg + ".jpg", txt};
        expected.sort();
        QCOMPARE(cacheFiles(m_cache), expected);
    }

    void scaling_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("thumbnail");
        // Reduced to its shorter side at the limit, never enlarged to it.
        QTest::newRow("wide, short side within") << QSize(3000, 1000) << QSize(3000, 1000) << QSize(128, 42);
        // The shorter side, 3000, goes down to 1920 and the longer follows: 4000 * 1920 / 3000 =
        // 2560. The row above has a longer side over the limit but a shorter one of 1000, so it is
        // kept. Thumbnails fit a square of 128 with fractions cut off: 1000 * 128 / 3000 = 42.67
        // gives 42.
        QTest::newRow("wide, both sides over") << QSize(4000, 3000) << QSize(2560, 1920) << QSize(128, 96);
        QTest::newRow("square") << QSize(4000, 4000) << QSize(1920, 1920) << QSize(128, 128);
        QTest::newRow("small") << QSize(1000, 800) << QSize(1000, 800) << QSize(128, 102);
    }

    void scaling()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, stored);
        QFETCH(QSize, thumbnail);
        const QString path = image(QStringLiteral("scale-%1x%2.png").arg(source.width()).arg(source.height()),
                                   source.width(), source.height());
        Item root(Item::ItemRoot, nullptr);
        auto *block = importtest::fileBlock(&root, path, CBlock::Text, CDataType::Image);
        CDataCacher cacher;
        cacher.setImageSize(1920);
        run(&root, cacher);
        const QString copy = m_cache + '/' + block->valueCached;
        // QImageReader can take the size from the file's header, without decoding the large copy.
        QCOMPARE(QImageReader(copy).size(), stored);
        QCOMPARE(QImage(copy + ".jpg").size(), thumbnail);
    }

    void scaledSides()
    {
        // The result is the new length of the longer side, and 0 means that the picture stays as
        // it is. Here the shorter side, 1000, is within 1920, whichever way the picture is turned.
        QCOMPARE(CDataCacher::scaledSide(3000, 1000, 1920), 0);
        QCOMPARE(CDataCacher::scaledSide(1000, 3000, 1920), 0);
        QCOMPARE(CDataCacher::scaledSide(4000, 3000, 1920), 2560);
        // One pixel over the limit is enough to scale. An empty side, as in the last line, counts
        // as nothing to do.
        QCOMPARE(CDataCacher::scaledSide(1921, 1921, 1920), 1920);
        QCOMPARE(CDataCacher::scaledSide(1240, 1754, 1920), 0);
        QCOMPARE(CDataCacher::scaledSide(0, 10, 1920), 0);
    }

    // Page images of the drawing program come in plain 8-bit pixels, whose
    // thumbnails take a cheaper road: they must match the smooth scale of
    // the whole image in size, in place and in colour, edges included.
    void thumbnailsOfPlainPixels_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("colour page") << int(QImage::Format_RGB888) << QSize(1240, 1754);
        QTest::newRow("colour, uneven blocks") << int(QImage::Format_RGB888) << QSize(1747, 1241);
        QTest::newRow("grey page") << int(QImage::Format_Grayscale8) << QSize(1241, 1753);
        QTest::newRow("32 bits") << int(QImage::Format_RGB32) << QSize(1240, 1754);
        QTest::newRow("small") << int(QImage::Format_RGB888) << QSize(200, 100);
        // The exact width would be 2 * 128 / 3000, which is less than one pixel. QImage::scaled()
        // keeps at least one, so a thumbnail of 1 x 128 is expected and its corner is the pixel
        // (0, 127).
        QTest::newRow("a sliver") << int(QImage::Format_RGB888) << QSize(2, 3000);
    }

    void thumbnailsOfPlainPixels()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        // Shades, a red block by the right and bottom edges and lines of
        // text-like strokes: what a page with a photograph shows.
        QImage page(size, QImage::Format_RGB32);
        // Red grows to the right, green downwards and blue runs in diagonals, so the channels
        // differ and a swap of two of them shows in the sums below.
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                page.setPixel(x, y, qRgb(x * 255 / page.width(), y * 255 / page.height(), (x + y) % 256));
        }
        {
            // The painter lives in its own scope, so it has finished with the page before the page
            // is converted. The red rectangle is larger than the room left for it and is clipped,
            // which makes it reach the last row and column.
            QPainter painter(&page);
            painter.fillRect(QRect(page.width() * 3 / 4, page.height() * 3 / 4, page.width(), page.height()), Qt::red);
            for (int line = 0; line < 20; ++line)
                painter.fillRect(QRect(0, line * page.height() / 40, page.width() / 2, 3), Qt::black);
        }
        const QImage image = page.convertToFormat(QImage::Format(format));
        // The reference is made from the converted image, not from the page, so a grey format is
        // compared with a grey reference.
        const QImage expected = image.convertToFormat(QImage::Format_RGB32)
                                    .scaled(QSize(CDataCacher::thumbnailSize, CDataCacher::thumbnailSize),
                                            Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QImage thumbnail = CDataCacher::thumbnail(image).convertToFormat(QImage::Format_RGB32);
        // Sizes come first: the loops read the thumbnail at the coordinates of the expected image.
        QCOMPARE(thumbnail.size(), expected.size());
        qint64 difference = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = thumbnail.pixel(x, y);
                // The worst of the three channels counts for a pixel, so an error in one is not
                // thinned out by two that match.
                const int d = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                   qAbs(qBlue(a) - qBlue(b)));
                difference += d;
            }
        }
        const double mean = double(difference) / (expected.width() * expected.height());
        QVERIFY2(mean < 4, qPrintable(QString::number(mean)));
        // The red block's corner: no colour moved to another channel, no
        // edge lost.
        const QPoint corner(expected.width() - 1, expected.height() - 1);
        // The mean alone could miss a lost edge. In a thumbnail of 90 x 128, a bottom row wrong by
        // 255 adds 90 * 255 / 11520, about 2, which is still under 4. The corner pixel is
        // therefore held to its own bound.
        QVERIFY2(qAbs(qRed(thumbnail.pixel(corner)) - qRed(expected.pixel(corner))) < 16
                     && qAbs(qGreen(thumbnail.pixel(corner)) - qGreen(expected.pixel(corner))) < 16
                     && qAbs(qBlue(thumbnail.pixel(corner)) - qBlue(expected.pixel(corner))) < 16,
                 qPrintable(thumbnail.pixelColor(corner).name() + " for " + expected.pixelColor(corner).name()));
    }

    void temporaryPicturesKeepTheirSize()
    {
        // The name is appended without a slash, so tempPath() has to end in one for the picture to
        // lie inside that folder.
        const QString path = CAppPaths::tempPath() + QStringLiteral("layer.png");
        QVERIFY(importtest::writeImage(path, 2500, 500));
        Item root(Item::ItemRoot, nullptr);
        auto *block = importtest::fileBlock(&root, path, CBlock::Text, CDataType::Image);
        CDataCacher cacher;
        cacher.setImageSize(1920);
        run(&root, cacher);
        // Removed ahead of the comparisons, since a failing one returns at once and would leave
        // the picture behind.
        QFile::remove(path);
        QCOMPARE(QImageReader(m_cache + '/' + block->valueCached).size(), QSize(2500, 500));
        QVERIFY(QFileInfo::exists(m_cache + '/' + block->valueCached + ".jpg"));
    }

    void existingCopiesAreNotPreparedAgain()
    {
        // A JPEG above the limit, as a camera gives it.
        const QString path = m_dir.filePath(QStringLiteral("sources/camera.jpg"));
        QVERIFY(importtest::writeImage(path, 2400, 2400));
        Item first(Item::ItemRoot, nullptr);
        auto *block = importtest::fileBlock(&first, path, CBlock::Text, CDataType::Image);
        CDataCacher cacher;
        cacher.setImageSize(1000);
        run(&first, cacher);
        const QString copy = m_cache + '/' + block->valueCached;
        // Saving a JPEG again would change its bytes, so equal digests after the second run show
        // that neither file was rewritten.
        const QByteArray stored = importtest::md5OfFile(copy);
        const QByteArray thumbnail = importtest::md5OfFile(copy + ".jpg");
        QCOMPARE(QImageReader(copy).size(), QSize(1000, 1000));

        // The same picture as a gallery: another key, the same copy, which
        // is neither reduced nor saved again.
        Item second(Item::ItemRoot, nullptr);
        auto *gallery = new Item(Item::ItemBlock, &second);
        gallery->blockType = CBlock::Gallery;
        gallery->path = m_dir.filePath(QStringLiteral("sources"));
        gallery->value = path;
        run(&second, cacher);
        // Nothing was added to the index here, so the second block is no hit and passes through
        // the caching itself, which finds the copy by its name.
        QVERIFY(!gallery->known);
        QCOMPARE(gallery->valueCached, block->valueCached);
        QCOMPARE(importtest::md5OfFile(copy), stored);
        QCOMPARE(importtest::md5OfFile(copy + ".jpg"), thumbnail);
    }

    void whatEachKindCopies()
    {
        const QString clip = source("clip.MOV", "not really a video");
        const QString pdf = source("leaflet.pdf", "%PDF-1.4 not really");
        const QString a = image("anim1.png", 10, 10);
        const QString b = image("anim2.png", 10, 10);
        const QString c = image("anim3.png", 10, 10);
        Item root(Item::ItemRoot, nullptr);
        auto *video = importtest::fileBlock(&root, clip, CBlock::Video, CDataType::Video);
        auto *animation = new Item(Item::ItemBlock, &root);
        animation->blockType = CBlock::Animation;
        animation->path = m_dir.filePath(QStringLiteral("sources"));
        // Four files go in and three names are expected back, as the clip in second place is
        // passed over.
        animation->value = QStringList{a, clip, b, c}.join('\n');
        auto *pdfWidget = importtest::fileBlock(&root, pdf, CBlock::Pdf, CDataType::Pdf);
        auto *pdfGallery = importtest::fileBlock(&root, pdf, CBlock::Gallery, CDataType::Pdf);

        CDataCacher cacher;
        cacher.setVideoCompatibility(true);
        run(&root, cacher);
        // Under video compatibility a video is stored as ".mp4" with its own
        // bytes; the conversion re-encodes it.
        QCOMPARE(video->valueCached, QString::fromLatin1(video->pathHash) + ".mp4");
        QCOMPARE(importtest::md5OfFile(m_cache + '/' + video->valueCached), video->pathHash);
        // The animation's video becomes frames later; its images are copied.
        QCOMPARE(animation->valueCached.split('\n').size(), 3);
        // PDF documents of PDF widgets and galleries are the conversion's.
        QVERIFY(pdfWidget->valueCached.isEmpty() && pdfWidget->pathCached.isEmpty());
        QVERIFY(pdfGallery->valueCached.isEmpty());

        // The same clip with the setting off keeps its own extension in lower case, so one source
        // can have two cache names depending on this setting.
        cacher.setVideoCompatibility(false);
        Item plain(Item::ItemRoot, nullptr);
        auto *kept = importtest::fileBlock(&plain, clip, CBlock::Video, CDataType::Video);
        run(&plain, cacher);
        QCOMPARE(kept->valueCached, QString::fromLatin1(kept->pathHash) + ".mov");
    }

    void unreadableFilesLeaveNoCopy()
    {
        const QString gone = source("gone.png", "soon gone");
        const QString kept = image("kept.png", 8, 8);
        Item root(Item::ItemRoot, nullptr);
        auto *gallery = new Item(Item::ItemBlock, &root);
        gallery->blockType = CBlock::Gallery;
        gallery->path = m_dir.filePath(QStringLiteral("sources"));
        gallery->value = gone + '\n' + kept;
        // The stages are run by hand instead of through run(), because the file has to vanish
        // between them.
        CDataHasher hasher;
        QVERIFY(hasher.start(&root));
        hasher.waitForFinished();
        // The file vanishes between hashing and caching ...
        QVERIFY(QFile::remove(gone));
        // Empties the first digest but keeps its line, so that the second digest still stands
        // beside the second file. A name built from an empty digest would be just ".png", which
        // the last two checks look for.
        gallery->valueHash = QByteArray() + '\n' + gallery->valueHash.split('\n').at(1);
        CDataCacher cacher;
        QSignalSpy failed(&cacher, &CDataCacher::failed);
        QVERIFY(cacher.start(&root));
        cacher.waitForFinished();
        // ... so nothing is written beside the working folder, and the block
        // keeps the file it has.
        QCOMPARE(gallery->valueCached, QString::fromLatin1(importtest::md5OfFile(kept)) + ".png");
        // One failure is reported for the one lost file, with the block as its argument, while the
        // other file is still cached.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<Item *>(), gallery);
        QVERIFY(!QFileInfo::exists(m_cache + ".png"));
        QVERIFY(!QFileInfo::exists(m_cache + "/.png"));
    }

    void aCancelledCopyLeavesNoContentName()
    {
        // Three buffers long, so the copy cannot be done in a single round.
        QByteArray big(3 * CDataCacher::bufferSize, 'x');
        const QString path = source("big.png", big);
        Item root(Item::ItemRoot, nullptr);
        auto *block = importtest::fileBlock(&root, path, CBlock::Text, CDataType::Image);
        CDataHasher hasher;
        QVERIFY(hasher.start(&root));
        hasher.waitForFinished();
        CDataCacher cacher;
        // With a direct connection cancel() runs inside the emit. A queued call would wait for an
        // event loop and could arrive after the copy is complete.
        connect(&cacher, &CDataCacher::blockCachingStarted, &cacher, &CDataCacher::cancel, Qt::DirectConnection);
        QSignalSpy canceled(&cacher, &CDataCacher::canceled);
        QVERIFY(cacher.start(&root));
        cacher.waitForFinished();
        QCOMPARE(canceled.size(), 1);
        QVERIFY(block->valueCached.isEmpty());
        // Hidden files count here as well, so a partial copy under a temporary name must be gone
        // too.
        QCOMPARE(cacheFiles(m_cache), QStringList());
    }

    void knownBlocksCopyNothing()
    {
        const QString path = image("known.png", 50, 40);
        Item first(Item::ItemRoot, nullptr);
        auto *a = importtest::fileBlock(&first, path, CBlock::Text, CDataType::Image);
        CDataCacher cacher;
        run(&first, cacher);
        CDataCollection::instance()->addBlockTree(&first);
        const QString copy = m_cache + '/' + a->valueCached;
        // The missing thumbnail is the telltale: caching the block again would bring it back. The
        // copy has to stay, because a hit whose file is gone counts as a miss.
        QVERIFY(QFile::remove(copy + ".jpg"));

        Item second(Item::ItemRoot, nullptr);
        auto *b = importtest::fileBlock(&second, path, CBlock::Text, CDataType::Image);
        // Another title does not prevent the hit, since the key is made of the block type and the
        // digests.
        b->title = QStringLiteral("again");
        run(&second, cacher);
        QVERIFY(b->known);
        QCOMPARE(b->valueCached, a->valueCached);
        QVERIFY(!QFileInfo::exists(copy + ".jpg")); // no thumbnail made anew
    }
};

// Q_OBJECT stands in a .cpp file, so moc's output has to be included after the class for the test
// to link.
QUILLON_TEST_MAIN(TestCacher)
#include "tst_cacher.moc"
