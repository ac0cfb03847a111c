/*
 * Drives the data converter through whole trees and through single calls, then judges it by the
 * names it stores in the blocks, the files in a temporary cache folder and the signals it emits.
 * Whole-tree tests pass a small tree through hashing, caching and conversion with run(). Others
 * call one conversion directly with a made-up hash such as "h". Real mudraw and ffmpeg show that
 * actual pages and videos come out right, while shell stubs set by useStubs() record their
 * arguments and act out failures, hangs and odd output. The cache folder and the program folder
 * are shared by the tests, so init() resets both before each one.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "import/cdatacacher.h"
#include "import/cdataconverter.h"
#include "import/cdatahasher.h"

using Item = CDataBlockTreeItem;

// Qt Test calls the private slots itself: initTestCase() once, init() before each test and each
// data row, and a slot ending in _data to supply the rows of its namesake. Only the cache is
// emptied in between; documents and clips written straight into m_dir stay until the object goes,
// so a later test may overwrite a file of the same name.
class TestConverter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set as the cache path of the application in initTestCase() and recreated empty by init().
    QString m_cache;
    // Lies beside the cache, not in it, so the stubs never show up in cacheFiles().
    QString m_stubs;

    QString cached(const QString &name) const { return m_cache + QLatin1Char('/') + name; }

    // Sorted by name. Because page numbers are padded with zeros, this is page order too, and a
    // result can be compared directly with a list built by counting.
    QStringList cacheFiles(const QString &filter = QStringLiteral("*")) const
    {
        return QDir(m_cache).entryList({filter}, QDir::Files, QDir::Name);
    }

    // Hashes, caches and converts a tree as the engine would.
    static void run(Item *root, CDataConverter &converter, bool compatibility = false)
    {
        // The stages work on the same tree, so each is waited for before the next starts. Video
        // compatibility goes to the cacher and the converter alike, as the two have to agree on
        // the cached copy. A failing QVERIFY returns from this helper only; the calling test
        // carries on with its own checks.
        CDataHasher hasher;
        QVERIFY(hasher.start(root));
        hasher.waitForFinished();
        CDataCacher cacher;
        cacher.setVideoCompatibility(compatibility);
        QVERIFY(cacher.start(root));
        cacher.waitForFinished();
        converter.setVideoCompatibility(compatibility);
        QVERIFY(converter.start(root));
        converter.waitForFinished();
    }

    // Gives a gallery with the PDF as its only file, so after hashing the block's pathHash is also
    // the prefix of its page names.
    Item *pdfGallery(Item *root, const QString &pdf)
    {
        return importtest::fileBlock(root, pdf, CBlock::Gallery, CDataType::Pdf);
    }

    // Replaces the whole set of stubs: the folder is deleted first, so no program of an earlier
    // set remains. An empty map leaves a folder without programs, which stands for programs that
    // are not installed. The program folder is a static setting and holds for every converter
    // until init() clears it.
    void useStubs(const QMap<QString, QByteArray> &stubs)
    {
        QDir(m_stubs).removeRecursively();
        QDir().mkpath(m_stubs);
        for (auto it = stubs.cbegin(); it != stubs.cend(); ++it)
            QVERIFY(importtest::writeStub(m_stubs, it.key(), it.value()));
        CDataConverter::setProgramFolder(m_stubs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A "%" in the folder must not be taken for a page number.
        m_cache = m_dir.filePath(QStringLiteral("work 100%d"));
        m_stubs = m_dir.filePath(QStringLiteral("stubs"));
        CAppPaths::setCachePathOverride(m_cache);
        // Tests that set no stubs need both programs beside the test executable; checking here
        // stops the run early with a clear cause.
        QVERIFY(QFileInfo(QCoreApplication::applicationDirPath() + "/mudraw").isExecutable());
        QVERIFY(QFileInfo(QCoreApplication::applicationDirPath() + "/ffmpeg").isExecutable());
    }

    void init()
    {
        QDir(m_cache).removeRecursively();
        QDir().mkpath(m_cache);
        // Undoes useStubs() of the test before, so that a test gets the real programs unless it
        // asks for stubs.
        CDataConverter::setProgramFolder(QString());
    }

    // Twelve pages take the numbering past one digit, where unpadded names would sort "10" before
    // "2".
    void pdfPagesWithMudraw()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("twelve pages.pdf"));
        QVERIFY(importtest::writePdf(pdf, 12));
        Item root(Item::ItemRoot, nullptr);
        Item *block = pdfGallery(&root, pdf);
        CDataConverter converter;
        converter.setImageSize(1920);
        QSignalSpy started(&converter, &CDataConverter::blockConvertStarted);
        run(&root, converter);

        const QString hash = QString::fromLatin1(block->pathHash);
        QStringList pages;
        // Width 10, base 10, filled with zeros: page 12 becomes "0000000012".
        for (int i = 1; i <= 12; ++i)
            pages.append(hash + QStringLiteral(".converted.%1.jpeg").arg(i, 10, 10, QLatin1Char('0')));
        QCOMPARE(block->valueConverted, pages.join('\n'));
        // Thumbnails end in ".jpeg.jpg" and do not match this filter, so the cache must hold
        // exactly the twelve pages.
        QCOMPARE(cacheFiles("*.jpeg"), pages);
        for (const QString &page : qAsConst(pages)) {
            QCOMPARE(QImageReader(cached(page)).format(), QByteArray("jpeg"));
            QVERIFY(QImage(cached(page + ".jpg")).width() <= 128);
            // The page keeps its colours, in the page and its thumbnail.
            for (const QString &name : QStringList{page, page + ".jpg"}) {
                const QImage image(cached(name));
                // Samples the middle of a band 750 points down a page 842 points high, scaled to
                // the image: in a page 1754 pixels high that is row 1562. The same fraction works
                // for the thumbnail.
                const QColor band = image.pixelColor(image.width() / 2, image.height() * 750 / 842);
                // The bounds are loose because JPEG is lossy, yet swapped red and blue channels
                // would still fail.
                QVERIFY2(band.red() > 150 && band.green() < 80 && band.blue() < 80, qPrintable(band.name()));
            }
        }
        QVERIFY(cacheFiles("*.pnm").isEmpty());
        QVERIFY(QFileInfo::exists(cached("success.pdf_to_jpeg." + hash)));
        QCOMPARE(started.size(), 1);

        // Imported again: the marker answers, no program runs.
        useStubs({{"mudraw", "exit 1"}});
        // A new tree carries no valueConverted from the first run, so equal values mean the names
        // were found without mudraw.
        Item again(Item::ItemRoot, nullptr);
        Item *second = pdfGallery(&again, pdf);
        run(&again, converter);
        QCOMPARE(second->valueConverted, block->valueConverted);
        QVERIFY(importtest::stubCalls(m_stubs, "mudraw").isEmpty());
    }

    // An upright A4 page drawn at 150 dpi is 1240 pixels wide: reduced when
    // that shorter side is over the limit, kept when it is within.
    void pdfPageSizes_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("width");
        QTest::newRow("reduced") << 1000 << 1000;
        QTest::newRow("short side within") << 1500 << 1240;
    }

    void pdfPageSizes()
    {
        QFETCH(int, limit);
        QFETCH(int, width);
        // The limit is part of the name, so each row writes its own document.
        const QString pdf = m_dir.filePath(QStringLiteral("page %1.pdf").arg(limit));
        QVERIFY(importtest::writePdf(pdf, 1));
        Item root(Item::ItemRoot, nullptr);
        Item *block = pdfGallery(&root, pdf);
        CDataConverter converter;
        converter.setImageSize(limit);
        run(&root, converter);
        const QSize stored = QImageReader(cached(block->valueConverted)).size();
        QCOMPARE(stored.width(), width);
        // One pixel of play for rounding: a width of 1240 predicts 1755 (1754.76), while 842
        // points drawn at 150 dpi come to about 1754.
        QVERIFY(qAbs(stored.height() - qRound(width * 842.0 / 595.0)) <= 1);
    }

    // Three runs over the same clip and the same converter, without emptying the cache in between:
    // as a plain video, under video compatibility, and as part of an animation.
    void videosWithFfmpeg()
    {
        const QString video = m_dir.filePath(QStringLiteral("clip.MOV"));
        QVERIFY(importtest::writeVideo(video, 3));
        const QByteArray sourceHash = importtest::md5OfFile(video);
        const QString frameA = m_dir.filePath(QStringLiteral("a.png"));
        QVERIFY(importtest::writeImage(frameA, 16, 16));

        // A video widget: a snapshot named after the source's suffix.
        Item plain(Item::ItemRoot, nullptr);
        Item *kept = importtest::fileBlock(&plain, video, CBlock::Video, CDataType::Video);
        CDataConverter converter;
        run(&plain, converter);
        // A snapshot is only a file in the cache; the block's converted value is left alone.
        QVERIFY(kept->valueConverted.isEmpty());
        QVERIFY(QImageReader(cached(QString::fromLatin1(sourceHash) + ".MOV.jpeg")).canRead());

        // Under video compatibility the cached copy is re-encoded in place.
        Item compatible(Item::ItemRoot, nullptr);
        Item *mp4 = importtest::fileBlock(&compatible, video, CBlock::Video, CDataType::Video);
        run(&compatible, converter, true);
        // The name keeps the hash of the source but takes the suffix of the new format, .mp4 in
        // place of .MOV.
        const QString name = QString::fromLatin1(sourceHash) + ".mp4";
        QCOMPARE(mp4->valueConverted, name);
        QVERIFY(QFileInfo(cached(name)).size() > 0);
        // The file is named by the source's hash, so content with a different hash shows that it
        // was really re-encoded and not just copied.
        QVERIFY(importtest::md5OfFile(cached(name)) != sourceHash);
        QVERIFY(!QFileInfo::exists(cached(name + ".temp")));
        QVERIFY(QFileInfo::exists(cached(name + ".jpeg")));

        // An animation: the video's frames in its place among the images.
        Item animated(Item::ItemRoot, nullptr);
        auto *animation = new Item(Item::ItemBlock, &animated);
        animation->blockType = CBlock::Animation;
        animation->path = m_dir.path();
        animation->value = frameA + '\n' + video;
        // Created after the first two runs, so it counts the animation alone.
        QSignalSpy started(&converter, &CDataConverter::blockConvertStarted);
        run(&animated, converter);
        QCOMPARE(started.size(), 1);
        const QStringList names = animation->valueConverted.split('\n');
        // The picture comes first in the block's value and keeps that place under its cache name,
        // ahead of the frames.
        QCOMPARE(names.first(), QString::fromLatin1(importtest::md5OfFile(frameA)) + ".png");
        const QStringList frames = names.mid(1);
        // Three seconds of video have to give fifteen frames, five for each second.
        QCOMPARE(frames.size(), 15);
        QStringList sorted = frames;
        sorted.sort();
        QCOMPARE(frames, sorted);
        // ffmpeg is told to number frames with a plain "%d", as argumentLists() shows, so the ten
        // digits come from the converter renaming them. Without that, sorting by name would not be
        // playing order.
        QCOMPARE(frames.first(), QString::fromLatin1(sourceHash) + ".converted.0000000001.jpeg");
        QVERIFY(QFileInfo::exists(cached("success.video_to_jpeg." + QString::fromLatin1(sourceHash))));
    }

    // A clip that ends before the snapshot's two seconds gets its first
    // picture as its snapshot.
    void snapshotsOfShortClips_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("one second") << 1;
        // The edge case: the clip ends exactly at the position the snapshot is taken from.
        QTest::newRow("two seconds") << 2;
    }

    void snapshotsOfShortClips()
    {
        QFETCH(int, seconds);
        const QString video = m_dir.filePath(QStringLiteral("short.mp4"));
        QVERIFY(importtest::writeVideo(video, seconds));
        CDataConverter converter;
        QSignalSpy failed(&converter, &CDataConverter::failed);
        // Called directly, without hasher or cacher, so "short" stands in for the hash. The name
        // is built from it, the suffix of the source and ".jpeg".
        const QString name = converter.takeVideoSnapShot(video, "short");
        QCOMPARE(name, QStringLiteral("short.mp4.jpeg"));
        // The try at two seconds that yields no picture must not be reported when the second try
        // succeeds.
        QCOMPARE(failed.size(), 0);
        QCOMPARE(QImageReader(cached(name)).size(), QSize(96, 64));
        QVERIFY(!QFileInfo::exists(cached(name + ".temp")));
    }

    // What a program prints reaches the log when it fails, never when it
    // works.
    void programOutputIsLoggedForFailuresOnly_data()
    {
        QTest::addColumn<QByteArray>("ffmpeg");
        QTest::addColumn<bool>("fails");
        // The loop leaves the last argument in $last, which is the output file. Writing something
        // there matters, since a program that exits with 0 but writes nothing counts as failed.
        QTest::newRow("works") << QByteArray("for a; do last=$a; done\n"
                                             "echo 'ffmpeg version 9 banner'\n"
                                             "printf picture > \"$last\"")
                               << false;
        // The banner goes to standard output and the error to standard error, so the test also
        // shows that both streams reach the log.
        QTest::newRow("fails") << QByteArray("echo 'ffmpeg version 9 banner'\n"
                                             "echo 'clip.mp4: Invalid data found' >&2\n"
                                             "exit 1")
                               << true;
    }

    void programOutputIsLoggedForFailuresOnly()
    {
        QFETCH(QByteArray, ffmpeg);
        QFETCH(bool, fails);
        useStubs({{"ffmpeg", ffmpeg}});
        // The handler must be a plain function pointer, so its lambda cannot capture a local list.
        // Being static, the list outlives a row and is cleared for the next.
        static QList<QPair<QtMsgType, QString>> messages;
        messages.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                if (QLatin1String(context.category) == QLatin1String("editor.import"))
                    messages.append({type, text});
            });
        CDataConverter converter;
        // Starts as the opposite of what is expected, so the check below passes only if the call
        // sets it.
        bool success = !fails;
        converter.takeVideoSnapShot(m_dir.filePath(QStringLiteral("clip.mp4")), "h", nullptr, &success);
        // Put back before the first check, because a failing check returns at once and would leave
        // this handler installed for later tests.
        qInstallMessageHandler(previous);
        QCOMPARE(success, !fails);
        QList<QPair<QtMsgType, QString>> said;
        for (const auto &message : qAsConst(messages)) {
            if (message.second.contains(QLatin1String("banner")))
                said.append(message);
        }
        if (!fails) {
            // The message may be evaluated even when the check holds, so first() must not be
            // reached on an empty list.
            QVERIFY2(said.isEmpty(), qPrintable(said.isEmpty() ? QString() : said.first().second));
            return;
        }
        // The failure is said with what ffmpeg printed.
        QVERIFY(!said.isEmpty());
        for (const auto &message : qAsConst(said)) {
            QCOMPARE(message.first, QtWarningMsg);
            QVERIFY2(message.second.contains(QLatin1String("Invalid data found"))
                         && message.second.contains(QLatin1String("exit code 1")),
                     qPrintable(message.second));
        }
    }

    void badInputWithTheRealPrograms()
    {
        // A damaged PDF document and a cut-off video: the programs fail,
        // the run goes on and says why, and nothing passes for complete.
        const QString pdf = m_dir.filePath(QStringLiteral("damaged.pdf"));
        QVERIFY(importtest::writeFile(pdf, "%PDF-1.7\nthis is no document\n"));
        const QString whole = m_dir.filePath(QStringLiteral("whole.mp4"));
        QVERIFY(importtest::writeVideo(whole, 2));
        QFile source(whole);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString cut = m_dir.filePath(QStringLiteral("cut.mp4"));
        // Only the first third of a valid video is kept.
        QVERIFY(importtest::writeFile(cut, source.read(source.size() / 3)));
        Item root(Item::ItemRoot, nullptr);
        Item *document = pdfGallery(&root, pdf);
        auto *animation = new Item(Item::ItemBlock, &root);
        animation->blockType = CBlock::Animation;
        animation->path = m_dir.path();
        animation->value = cut;
        CDataConverter converter;
        QSignalSpy failed(&converter, &CDataConverter::failed);
        QSignalSpy finished(&converter, &CDataConverter::finished);
        run(&root, converter);
        // Failures of single files do not end the run: it still finishes, and exactly once.
        QCOMPARE(finished.size(), 1);
        QVERIFY(document->valueConverted.isEmpty());
        QVERIFY(animation->valueConverted.isEmpty());
        // One failure for each bad file, in the order of the blocks in the tree. The second
        // argument of the signal is the path of the source.
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.at(0).at(1).toString(), pdf);
        QCOMPARE(failed.at(1).at(1).toString(), cut);
        QVERIFY(cacheFiles("success.*").isEmpty());
        QVERIFY(cacheFiles("*.converted.*").isEmpty());
    }

    // The stubs succeed but write nothing, so each call is recorded while its result counts as
    // failed. The expected lists fix the exact arguments and their order.
    void argumentLists()
    {
        useStubs({{"mudraw", "exit 0"}, {"ffmpeg", "exit 0"}});
        const QString pdf = m_dir.filePath(QStringLiteral("doc.pdf"));
        const QString video = m_dir.filePath(QStringLiteral("-clip.mp4"));
        QVERIFY(importtest::writeFile(pdf, "%PDF"));
        QVERIFY(importtest::writeFile(video, "video"));
        // convertVideo() reads the cached copy, not the source, so one has to exist under the
        // hash.
        QVERIFY(importtest::writeFile(cached("h.mp4"), "cached video"));
        CDataConverter converter;
        bool success = true;
        converter.convertPdfToJpegs(pdf, "h", nullptr, &success);
        QVERIFY(!success); // a program that writes nothing has not succeeded
        converter.convertVideoToJpegs(video, "h", nullptr, &success);
        QVERIFY(!success);
        converter.takeVideoSnapShot(video, "h");
        converter.convertVideo(video, "h");

        // The output name is relative because mudraw runs in the cache folder. That keeps the "%d"
        // in the folder's own name out of the page pattern.
        QCOMPARE(importtest::stubCalls(m_stubs, "mudraw"),
                 (QList<QStringList>{{"-r", "150", "-c", "rgb", "-T", QString::number(CDataConverter::pdfDrawingThreads()),
                                      "-B", "256", "-o", "h.converted.%d.pnm", pdf}}));
        // The frame output is a full path that ffmpeg reads as a pattern, so a literal "%" must be
        // doubled: "work 100%d" becomes "work 100%%d". The snapshot and the re-encoded video are
        // single files and keep the path as it is.
        const QString folder = QString(m_cache).replace("%", "%%");
        // "file:" makes ffmpeg take the rest as a file name, never as an option or another
        // protocol. The outputs end in ".temp", which tells ffmpeg no format, hence the explicit
        // "-f".
        QCOMPARE(importtest::stubCalls(m_stubs, "ffmpeg"),
                 (QList<QStringList>{
                     {"-i", "file:" + video, "-q:v", "1", folder + "/h.converted.%d.jpeg"},
                     {"-y", "-i", "file:" + video, "-an", "-ss", "00:00:02", "-r", "1", "-vframes", "1", "-f", "mjpeg",
                      cached("h.mp4.jpeg.temp")},
                     // Nothing two seconds in: the first picture.
                     {"-y", "-i", "file:" + video, "-an", "-ss", "00:00:00", "-r", "1", "-vframes", "1", "-f", "mjpeg",
                      cached("h.mp4.jpeg.temp")},
                     {"-y", "-i", "file:" + cached("h.mp4"), "-c:v", "libx264", "-f", "mp4", "-profile:v", "baseline",
                      "-level", "3.0", "-strict", "experimental", "-c:a", "aac", "-b:a", "240k",
                      cached("h.mp4.temp")}}));
        QVERIFY(cacheFiles("success.*").isEmpty());
    }

    void failingProgramsLeaveNoMarker_data()
    {
        QTest::addColumn<QByteArray>("mudraw");
        // An empty script means that no mudraw is installed at all, rather than an empty one.
        QTest::newRow("missing") << QByteArray();
        // Two good pages exist when the program fails, so they have to be removed again along with
        // whatever was made from them.
        QTest::newRow("fails after a page") << QByteArray("cp '" QUILLON_TEST_DATA "/import/photo.png' h.converted.1.pnm\n"
                                                          "cp '" QUILLON_TEST_DATA "/import/photo.png' h.converted.2.pnm\n"
                                                          "exit 1");
        QTest::newRow("writes no page") << QByteArray("exit 0");
        // The program ends with exit code 0 here; the failure is found only when its page is read.
        QTest::newRow("writes an unreadable page") << QByteArray("echo junk > h.converted.1.pnm");
    }

    void failingProgramsLeaveNoMarker()
    {
        QFETCH(QByteArray, mudraw);
        if (mudraw.isEmpty())
            useStubs({});
        else
            useStubs({{"mudraw", mudraw}});
        const QString pdf = m_dir.filePath(QStringLiteral("doc.pdf"));
        QVERIFY(importtest::writeFile(pdf, "%PDF"));
        CDataConverter converter;
        QSignalSpy failed(&converter, &CDataConverter::failed);
        bool success = true;
        QVERIFY(converter.convertPdfToJpegs(pdf, "h", nullptr, &success).isEmpty());
        QVERIFY(!success);
        // One report for each document, whichever way it failed and however many pages were drawn
        // before.
        QCOMPARE(failed.size(), 1);
        QVERIFY(!QFileInfo::exists(cached("success.pdf_to_jpeg.h")));
        QVERIFY(cacheFiles("*.jpeg").isEmpty());
        // Covers raw pages, JPEGs and thumbnails. Leftovers under these names could be mistaken
        // for pages of a later conversion.
        QVERIFY(cacheFiles("h.converted.*").isEmpty());
    }

    // The page images as mudraw may write them: plain pixels are taken as
    // they lie in the file, any header white space and comments allowed;
    // one whose pixels are cut off is no page.
    void pageImagesOfMudraw_data()
    {
        QTest::addColumn<QByteArray>("image");
        // An invalid colour marks a row whose image must be refused.
        QTest::addColumn<QColor>("colour");
        // Each of the 1200 zero bytes is replaced by the three bytes of one pixel, c8 28 28 or
        // 200, 40, 40, which gives 3600 bytes for 40 by 30 pixels.
        const QByteArray red = QByteArray(40 * 30, '\0').replace(QByteArray(1, '\0'), QByteArray("\xc8\x28\x28", 3));
        // One byte a pixel; 0x5a is 90.
        const QByteArray grey(40 * 30, '\x5a');
        QTest::newRow("colour") << "P6\n40 30\n255\n" + red << QColor(200, 40, 40);
        QTest::newRow("grey") << "P5\n40 30\n255\n" + grey << QColor(90, 90, 90);
        QTest::newRow("comments and spaces") << "P6 # drawn\n40\t30\n# levels\n255\n" + red << QColor(200, 40, 40);
        QTest::newRow("cut off") << "P6\n40 30\n255\n" + red.left(red.size() / 2) << QColor();
        // 41 by 30 pixels need 3690 bytes and only 3600 follow, so the header alone must not be
        // believed.
        QTest::newRow("wider than its pixels") << "P6\n41 30\n255\n" + red << QColor();
    }

    void pageImagesOfMudraw()
    {
        QFETCH(QByteArray, image);
        QFETCH(QColor, colour);
        const QString page = m_dir.filePath(QStringLiteral("page.pnm"));
        QVERIFY(importtest::writeFile(page, image));
        // Hands the prepared image to the converter as page 1, whatever the PDF holds.
        useStubs({{"mudraw", "cp '" + page.toUtf8() + "' h.converted.1.pnm"}});
        const QString pdf = m_dir.filePath(QStringLiteral("doc.pdf"));
        QVERIFY(importtest::writeFile(pdf, "%PDF"));
        CDataConverter converter;
        QSignalSpy failed(&converter, &CDataConverter::failed);
        bool success = false;
        const QStringList pages = converter.convertPdfToJpegs(pdf, "h", nullptr, &success);
        QVERIFY(cacheFiles("*.pnm").isEmpty());
        if (!colour.isValid()) {
            QVERIFY(!success);
            QVERIFY(pages.isEmpty());
            QCOMPARE(failed.size(), 1);
            QVERIFY(cacheFiles("h.converted.*").isEmpty());
            return;
        }
        QVERIFY(success);
        QCOMPARE(pages, QStringList{"h.converted.0000000001.jpeg"});
        for (const QString &name : QStringList{pages.first(), pages.first() + ".jpg"}) {
            const QImage stored(cached(name));
            // Small pages are enlarged for the thumbnail with their proportions kept: 40 by 30
            // grows to 128 by 96, while the page itself stays as drawn.
            QCOMPARE(stored.size(), name.endsWith(".jpg") ? QSize(128, 96) : QSize(40, 30));
            const QColor middle = stored.pixelColor(stored.width() / 2, stored.height() / 2);
            // The differences of the three channels are added up and must stay below 12, which
            // leaves room for JPEG loss.
            QVERIFY2(qAbs(middle.red() - colour.red()) + qAbs(middle.green() - colour.green())
                             + qAbs(middle.blue() - colour.blue())
                         < 12,
                     qPrintable(middle.name()));
        }
    }

    // The stub looks for the thumbnail of page 1 up to 3000 times, 0.01 seconds apart, so for
    // about 30 seconds before it gives up with exit code 1. Page 2 is already written by then,
    // which shows the converter that page 1 is complete.
    void pdfPagesTurnIntoJpegsWhileTheNextIsDrawn()
    {
        // The stub draws two pages and ends only once the first one's JPEG
        // is there: a converter that waits for the program first fails.
        useStubs({{"mudraw", "cp '" QUILLON_TEST_DATA "/import/photo.png' h.converted.1.pnm\n"
                             "cp '" QUILLON_TEST_DATA "/import/photo.png' h.converted.2.pnm\n"
                             "for i in $(seq 1 3000); do\n"
                             "  [ -e h.converted.0000000001.jpeg.jpg ] && exit 0\n"
                             "  sleep 0.01\n"
                             "done\n"
                             "exit 1"}});
        const QString pdf = m_dir.filePath(QStringLiteral("doc.pdf"));
        QVERIFY(importtest::writeFile(pdf, "%PDF"));
        CDataConverter converter;
        bool success = false;
        QCOMPARE(converter.convertPdfToJpegs(pdf, "h", nullptr, &success),
                 (QStringList{"h.converted.0000000001.jpeg", "h.converted.0000000002.jpeg"}));
        QVERIFY(success);
        QVERIFY(cacheFiles("*.pnm").isEmpty());
    }

    // Only the re-encoding call has "libx264" among its arguments; any other call, such as a
    // snapshot, fails without writing. A note goes to ffmpeg.seen beside the stub if the output
    // file exists at the start.
    void aFailedReencodingKeepsTheCopy()
    {
        // The stub leaves half a file and fails; it notes whether a
        // re-encoding of an earlier run was still there when it began.
        useStubs({{"ffmpeg", "for a; do last=$a; done\n"
                             "case \"$*\" in *libx264*) [ -e \"$last\" ] && echo stale >> \"$0.seen\";"
                             " printf half > \"$last\"; exit 1;; esac\n"
                             "exit 1"}});
        QVERIFY(importtest::writeFile(cached("h.mp4"), "cached video"));
        QVERIFY(importtest::writeFile(cached("h.mp4.temp"), "left from a stopped run"));
        CDataConverter converter;
        QSignalSpy failed(&converter, &CDataConverter::failed);
        bool success = true;
        // The name of the cached copy is returned even on failure, since that copy is still
        // usable; success tells the two cases apart.
        QCOMPARE(converter.convertVideo(m_dir.filePath("clip.mp4"), "h", nullptr, &success), QStringLiteral("h.mp4"));
        QVERIFY(!success);
        QCOMPARE(importtest::md5OfFile(cached("h.mp4")), importtest::md5Of("cached video"));
        QVERIFY(!QFileInfo::exists(cached("h.mp4.temp")));
        // No note means the old .temp file was removed before ffmpeg began.
        QVERIFY(!QFileInfo::exists(m_stubs + "/ffmpeg.seen"));
        QCOMPARE(failed.size(), 1);
        // No snapshot is recorded for a program that wrote none.
        QVERIFY(converter.takeVideoSnapShot(m_dir.filePath("clip.mp4"), "h").isEmpty());
        QVERIFY(!QFileInfo::exists(cached("h.mp4.jpeg")));
    }

    void cancelStopsAHangingProgram()
    {
        // exec makes sleep take the place of the shell, so stopping the program stops the sleep
        // itself and leaves no child behind.
        useStubs({{"mudraw", "exec sleep 30"}});
        const QString pdf = m_dir.filePath(QStringLiteral("doc.pdf"));
        QVERIFY(importtest::writeFile(pdf, "%PDF"));
        Item root(Item::ItemRoot, nullptr);
        Item *block = pdfGallery(&root, pdf);
        // Set by hand because the converter is started here without the hasher.
        block->valueHash = block->pathHash = "h";
        CDataConverter converter;
        QSignalSpy canceled(&converter, &CDataConverter::canceled);
        QVERIFY(converter.start(&root));
        // Waits until the stub has recorded its call; a cancel before that would not test stopping
        // a running program.
        QTRY_VERIFY_WITH_TIMEOUT(!importtest::stubCalls(m_stubs, "mudraw").isEmpty(), 10000);
        QElapsedTimer timer;
        timer.start();
        converter.cancel();
        converter.waitForFinished();
        // Far below the 30 seconds of the sleep, so passing means the program was stopped and not
        // waited for.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(canceled.size(), 1);
        QVERIFY(!QFileInfo::exists(cached("success.pdf_to_jpeg.h")));
    }

    // The stub shifts its arguments until "-o" is first, so $2 is the output pattern, and puts 1
    // and 2 in place of "%d". This way it serves any hash, unlike stubs that write fixed "h"
    // names.
    void galleriesKeepTheirImagesBesidePages()
    {
        // Two pages from the stub, between two pictures.
        useStubs({{"mudraw", "while [ \"$1\" != -o ]; do shift; done\n"
                             "for n in 1 2; do cp '" QUILLON_TEST_DATA "/import/photo.png'"
                             " \"$(printf '%s' \"$2\" | sed \"s/%d/$n/\")\"; done"}});
        const QString first = m_dir.filePath(QStringLiteral("mixed/a.png"));
        const QString pdf = m_dir.filePath(QStringLiteral("mixed/b.pdf"));
        const QString last = m_dir.filePath(QStringLiteral("mixed/c.png"));
        // The two pictures differ in colour so that they get different hashes; equal content would
        // share one cache name and hide a mix-up in the order.
        QVERIFY(importtest::writeImage(first, 8, 8, Qt::red));
        QVERIFY(importtest::writeFile(pdf, "%PDF mixed"));
        QVERIFY(importtest::writeImage(last, 8, 8, Qt::blue));
        Item root(Item::ItemRoot, nullptr);
        auto *gallery = new Item(Item::ItemBlock, &root);
        gallery->blockType = CBlock::Gallery;
        gallery->path = m_dir.filePath(QStringLiteral("mixed"));
        gallery->value = QStringList{first, pdf, last}.join('\n');
        CDataConverter converter;
        run(&root, converter);
        const QString hash = QString::fromLatin1(importtest::md5OfFile(pdf));
        // The PDF's single entry is replaced by its two pages in the same place, with the pictures
        // still before and after.
        QCOMPARE(gallery->valueConverted,
                 (QStringList{QString::fromLatin1(importtest::md5OfFile(first)) + ".png",
                              hash + ".converted.0000000001.jpeg", hash + ".converted.0000000002.jpeg",
                              QString::fromLatin1(importtest::md5OfFile(last)) + ".png"}
                      .join('\n')));
        QVERIFY(QFileInfo::exists(cached("success.pdf_to_jpeg." + hash)));

        // A PDF kept as a document is named as a cache file, never by a path.
        Item kept(Item::ItemRoot, nullptr);
        Item *document = pdfGallery(&kept, pdf);
        converter.disablePdfConversion(true);
        run(&kept, converter);
        QCOMPARE(document->valueConverted, hash + ".pdf");
        // The cached document is an unchanged copy: its content still has the hash it is named by.
        QCOMPARE(importtest::md5OfFile(cached(hash + ".pdf")), hash.toLatin1());
    }

    // A block marked as known brings its result along, so it is counted as checked but never
    // converted, and its value stays as given. The stub would fail if it were run.
    void knownBlocksAreSkipped()
    {
        useStubs({{"mudraw", "exit 1"}});
        Item root(Item::ItemRoot, nullptr);
        Item *block = pdfGallery(&root, m_dir.filePath(QStringLiteral("doc.pdf")));
        block->known = true;
        block->valueConverted = QStringLiteral("x.converted.0000000001.jpeg");
        CDataConverter converter;
        QSignalSpy checking(&converter, &CDataConverter::blockConvertCheckingStarted);
        QSignalSpy started(&converter, &CDataConverter::blockConvertStarted);
        QVERIFY(converter.start(&root));
        converter.waitForFinished();
        QCOMPARE(checking.size(), 1);
        QCOMPARE(started.size(), 0);
        QCOMPARE(block->valueConverted, QStringLiteral("x.converted.0000000001.jpeg"));

        // An empty tree is no reason to refuse.
        Item empty(Item::ItemRoot, nullptr);
        // Created after the first run, so it counts the empty tree's signal only.
        QSignalSpy finished(&converter, &CDataConverter::finished);
        QVERIFY(converter.start(&empty));
        converter.waitForFinished();
        QCOMPARE(converter.total(), 0);
        QCOMPARE(finished.size(), 1);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QUILLON_TEST_MAIN(TestConverter)
#include "tst_converter.moc"
