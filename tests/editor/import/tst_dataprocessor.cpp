/*
 * Runs the import engine on fixture files and checks what comes out: its signals, the tree of
 * blocks, the log file and the collection of known blocks. A test attaches its signal spies,
 * starts the engine, lets waitForEnd spin the event loop until the run is over, and takes the tree
 * from the first argument of the finished signal. Some tests hook a stage's own signal to cancel,
 * block or delete a file at an exact moment. The cache path, the program folder and the collection
 * are global, so init resets them before each test.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "import/cdataanalizer.h"
#include "import/cdatacacher.h"
#include "import/cdatacollection.h"
#include "import/cdatahasher.h"
#include "import/cdataprocessor.h"

#include <QMimeData>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSemaphore>

using Item = CDataBlockTreeItem;

// All tests share one temporary folder for their input files, so each test that writes there uses
// subfolders of its own, such as order, odd or partly.
class TestDataProcessor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by init for the current test; the log and collection.xml are looked up here.
    QString m_cache;
    // Counted up before use, so the first test gets cache1 and no test finds a log or index left
    // by another.
    int m_round = 0;

    // The log with time stamps and the fixture folder masked.
    QStringList log() const
    {
        QFile file(m_cache + QStringLiteral("/dataProcessing.log"));
        // A missing log reads the same as an empty one.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // MultilineOption lets ^ match at the start of every line; without it only the first stamp
        // would go. A line "00.00.00 00:00:00(000) - Analize started" becomes "T Analize started",
        // while a line with no stamp stays as it is.
        static const QRegularExpression stamp(
            QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\(\\d\\d\\d\\) - "),
            QRegularExpression::MultilineOption);
        return QString::fromUtf8(file.readAll())
            .replace(stamp, QStringLiteral("T "))
            .replace(importtest::fixture(QString()), QStringLiteral("<data>/"))
            .replace(m_dir.path(), QStringLiteral("<dir>"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The caller owns the returned object.
    static QMimeData *drop(const QStringList &paths)
    {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

    // Waits for the end of the engine's run: its result or a cancel.
    static bool waitForEnd(CDataProcessor &engine, QSignalSpy &finished, QSignalSpy &canceled)
    {
        // Both conditions are needed: a signal alone may come while the engine still counts as
        // running, and a new start would then be refused. Spies keep the signals of earlier runs,
        // so a test that reuses them clears them first.
        const bool ended = QTest::qWaitFor(
            [&] { return (!finished.isEmpty() || !canceled.isEmpty()) && !engine.isRunning(); }, 20000);
        // False means either a cancel or 20 seconds without an end, so tests that expect a cancel
        // check its effects as well.
        return ended && !finished.isEmpty();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // Each test works in a fresh working folder of its own.
        m_cache = m_dir.filePath(QStringLiteral("cache%1").arg(++m_round));
        QDir().mkpath(m_cache);
        CAppPaths::setCachePathOverride(m_cache);
        CDataConverter::setProgramFolder(QString());
        // A block remembered from an earlier test would be logged as "exists" instead of
        // "finished" when it is cached.
        CDataCollection::instance()->clear();
    }

    void aRunLogsEveryStep()
    {
        CDataProcessor engine;
        QProgressDialog dialog;
        // A new QProgressDialog starts a timer that shows it by itself after a while; cancel stops
        // the timer, so that visibility depends on the engine alone.
        dialog.cancel();
        engine.setProgressDialog(&dialog);
        QStringList titles;
        connect(&dialog, &QWidget::windowTitleChanged, this, [&](const QString &title) { titles.append(title); });
        QSignalSpy finished(&engine, &CDataProcessor::finished);
        QSignalSpy canceled(&engine, &CDataProcessor::canceled);
        QScopedPointer<QMimeData> data(drop({importtest::fixture("tree"), importtest::fixture("photo.png"),
                                             importtest::fixture("note.txt")}));
        // The mime data dies on the next line, while the run goes on, so start has to read the
        // paths before it returns.
        engine.start(data.data());
        data.reset(); // the engine took what it needs
        QVERIFY(waitForEnd(engine, finished, canceled));
        QCOMPARE(canceled.size(), 0);
        QVERIFY(engine.createBlocks());
        QVERIFY(engine.failures().isEmpty());

        // The signal carries the analizer's own tree, not a copy, so the test must not delete it.
        auto *root = finished.first().first().value<Item *>();
        QCOMPARE(root, engine.analizer()->tree());
        // The two pictures in album make one gallery. The folder nested holds just inner and gets
        // no page: deep.jpg lies in tree/nested/inner, yet page inner hangs directly below page
        // tree.
        QCOMPARE(importtest::dump(root),
                 QStringLiteral("article note, article photo, page tree{gallery album(2), page inner{article deep}}"));
        // One title for each stage: analysis, hashing, caching, converting.
        QCOMPARE(titles, (QStringList{"Process new data (1/4)", "Process new data (2/4)", "Process new data (3/4)",
                                      "Process new data (4/4)"}));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.maximum(), 4);
        QCOMPARE(dialog.value(), 4);

        // Five files make four blocks, as the gallery is logged once, under the path of its
        // folder.
        const QStringList blocks{"article <data>/note.txt", "article <data>/photo.png", "gallery <data>/tree/album",
                                 "article <data>/tree/nested/inner/deep.jpg"};
        // Builds the 27 log lines of one run. Only the outcome of caching varies: "finished" for a
        // new block, "exists" for a known one.
        const auto expected = [&](const QString &cached) {
            QStringList lines{"T Analize started"};
            for (const char *object : {"note.txt", "photo.png", "tree/album/first.png", "tree/album/second.png",
                                       "tree/nested/inner/deep.jpg"})
                lines.append(QStringLiteral("T Analize object (<data>/%1)... finished").arg(object));
            lines << "T Analize for multifile blocks... finished"
                  << "T Analize for empty pages... finished"
                  << "T Analize finished"
                  << "T Hashing started";
            for (const QString &block : blocks)
                lines.append("T Hasing block ( " + block + ")... finished");
            lines << "T Hashing finished"
                  << "T Caching started";
            for (const QString &block : blocks)
                lines.append("T Caching block ( " + block + ")... " + cached);
            lines << "T Caching finished"
                  << "T Converting started";
            for (const QString &block : blocks)
                lines.append("T Check block (" + block + ") for converting needed... finished");
            lines << "T Converting finished";
            return lines;
        };
        QCOMPARE(log(), expected("finished"));
        QCOMPARE(CDataCollection::instance()->count(), 4);
        // The index is written on a thread of its own, after the run.
        QTRY_VERIFY(QFileInfo::exists(m_cache + "/collection.xml"));

        // The same drop again: every block is known, the log says so.
        finished.clear();
        data.reset(drop({importtest::fixture("tree"), importtest::fixture("photo.png"),
                         importtest::fixture("note.txt")}));
        engine.start(data.data());
        QVERIFY(waitForEnd(engine, finished, canceled));
        // The same engine appends to its log, so the second run brings it to 54 lines. Known
        // blocks are still hashed and checked for converting.
        QCOMPARE(log(), expected("finished") + expected("exists"));
        // Looks at the top level only, where the page passes by its type and the two single blocks
        // have to be known.
        for (const Item *block : finished.first().first().value<Item *>()->children)
            QVERIFY(block->type != Item::ItemBlock || block->known);

        // A new start of the editor begins a new log.
        CDataProcessor next;
        // Constructing the engine is enough to empty the log; next is never started.
        QVERIFY(log().isEmpty());
    }

    // Two dynamic properties leave the dialog to its owner: with keepTitle the engine does not
    // write its stage count into the title, and with keepOpens the dialog is still visible after
    // the run. Without them, aRunLogsEveryStep sees four titles and a hidden dialog.
    void theFrontKeepsTitleAndDialog()
    {
        CDataProcessor engine;
        QProgressDialog dialog;
        dialog.cancel();
        dialog.setWindowTitle(QStringLiteral("Process new data (3 files remaining)"));
        dialog.setProperty("keepTitle", true);
        dialog.setProperty("keepOpens", true);
        engine.setProgressDialog(&dialog);
        QSignalSpy finished(&engine, &CDataProcessor::finished);
        QSignalSpy canceled(&engine, &CDataProcessor::canceled);
        // The second argument plays no part in this run's outcome here; it is handed back by
        // createBlocks at the end.
        engine.start(importtest::fixture("photo.png"), false);
        QVERIFY(waitForEnd(engine, finished, canceled));
        QVERIFY(!engine.createBlocks());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Process new data (3 files remaining)"));
        QVERIFY(dialog.isVisible());
        dialog.hide();
    }

    // The names are given as c, a, b so that sorting would show. The three pictures become one
    // block whose value joins the paths with line breaks in the given order. Dropped mime data
    // behaves differently: aRunLogsEveryStep drops the tree first, yet note.txt is analyzed first.
    void listsKeepTheirOrder()
    {
        const QStringList files{m_dir.filePath("order/c.png"), m_dir.filePath("order/a.png"),
                                m_dir.filePath("order/b.png")};
        for (const QString &file : files)
            QVERIFY(importtest::writeImage(file, 4, 4));
        CDataProcessor engine;
        QSignalSpy finished(&engine, &CDataProcessor::finished);
        QSignalSpy canceled(&engine, &CDataProcessor::canceled);
        engine.start(files);
        QVERIFY(waitForEnd(engine, finished, canceled));
        QCOMPARE(finished.first().first().value<Item *>()->children.first()->value, files.join('\n'));
    }

    // One engine takes all the requests in turn, so the count in canceled grows from 1 to 3 until
    // it is cleared.
    void refusedStartsAreReported()
    {
        CDataProcessor engine;
        QProgressDialog dialog;
        dialog.cancel();
        engine.setProgressDialog(&dialog);
        QSignalSpy finished(&engine, &CDataProcessor::finished);
        QSignalSpy canceled(&engine, &CDataProcessor::canceled);

        // Nothing to import: answered at once.
        QMimeData empty;
        // The signal is compared without waiting, so it has to be emitted inside start.
        engine.start(&empty);
        QCOMPARE(canceled.size(), 1);
        QVERIFY(!engine.isRunning());

        // Nothing that makes a block: the run stops before hashing.
        QVERIFY(importtest::writeFile(m_dir.filePath("odd/archive.zip"), "zip"));
        engine.start(m_dir.filePath("odd/archive.zip"));
        // Analysis does run here, so this answer comes later and has to be waited for.
        QTRY_COMPARE(canceled.size(), 2);
        QCOMPARE(dialog.labelText(), QStringLiteral("Error: unable to start hashing"));
        // The final "canceled" is written without a time stamp, hence no leading T.
        QCOMPARE(log().mid(log().size() - 4),
                 (QStringList{"T Analize for multifile blocks... finished", "T Analize for empty pages... finished",
                              "T Analize finished", "canceled"}));
        QCOMPARE(engine.failures().size(), 1);

        // A request while a run hashes is dropped and answered.
        QSemaphore held;
        // The semaphore starts at zero, so acquire blocks. The direct connection makes that happen
        // in the hashing thread; a queued one would block the test's own thread, which has to go
        // on and call release.
        connect(
            engine.hasher(), &CDataHasher::blockHashingStarted, this, [&] { held.acquire(); },
            Qt::DirectConnection);
        // Created after the refused archive run, so it counts only the analyses from here on.
        QSignalSpy analized(engine.analizer(), &CDataAnalizer::started);
        engine.start(importtest::fixture("photo.png"));
        QTRY_VERIFY(engine.hasher()->isRunning());
        engine.start(importtest::fixture("note.txt"));
        QCOMPARE(canceled.size(), 3);
        // Otherwise the answer to the refused request would count as an end of the run still being
        // held.
        canceled.clear();
        // More permits than the single block needs, so no later acquire can stall the run.
        held.release(10);
        QVERIFY(waitForEnd(engine, finished, canceled));
        QCOMPARE(analized.size(), 1);
        // The refused note is not queued for later either.
        QCOMPARE(importtest::dump(finished.first().first().value<Item *>()), QStringLiteral("article photo"));

        engine.cancel(); // idle: nothing happens
        QCOMPARE(canceled.size(), 0);
    }

    // The direct connection calls cancel inside the signal, before the first of the two blocks is
    // cached. Blocks reach the collection and its index only through a run that completes, so both
    // must stay empty.
    void aCancelRecordsNothing()
    {
        CDataProcessor engine;
        QSignalSpy finished(&engine, &CDataProcessor::finished);
        QSignalSpy canceled(&engine, &CDataProcessor::canceled);
        // Cancel arrives as the first block is being cached.
        connect(engine.cacher(), &CDataCacher::blockCachingStarted, engine.cacher(), &CDataCacher::cancel,
                Qt::DirectConnection);
        engine.start(QStringList{importtest::fixture("photo.png"), importtest::fixture("note.txt")});
        QVERIFY(!waitForEnd(engine, finished, canceled));
        QCOMPARE(CDataCollection::instance()->count(), 0);
        QVERIFY(!QFileInfo::exists(m_cache + "/collection.xml"));
        // The last log line tells a real cancel from a mere timeout in waitForEnd.
        QCOMPARE(log().last(), QStringLiteral("canceled"));
    }

    void aCancelBetweenStagesStopsTheRun()
    {
        CDataProcessor engine;
        // The press of Cancel arrives after the last block was hashed and
        // the hashing job has ended, before the engine hears of its end: no
        // job runs that could take the cancel.
        connect(engine.hasher(), &CDataHasher::blockHashingFinished, this, [&] {
            // This slot runs in the test's thread, where waiting is possible; a direct connection
            // would make the hashing job wait for itself. The job's own end is still queued behind
            // this call.
            engine.hasher()->waitForFinished();
            engine.cancel();
        });
        QSignalSpy finished(&engine, &CDataProcessor::finished);
        QSignalSpy canceled(&engine, &CDataProcessor::canceled);
        QSignalSpy caching(engine.cacher(), &CDataCacher::started);
        engine.start(importtest::fixture("photo.png"));
        QVERIFY(!waitForEnd(engine, finished, canceled));
        QCOMPARE(canceled.size(), 1);
        QCOMPARE(caching.size(), 0);
    }

    void failuresAreKeptAndLogged()
    {
        // The two sizes give the files different contents.
        const QString kept = m_dir.filePath("partly/a.png");
        const QString gone = m_dir.filePath("partly/b.png");
        QVERIFY(importtest::writeImage(kept, 4, 4));
        QVERIFY(importtest::writeImage(gone, 5, 5));
        CDataProcessor engine;
        // The file goes between analysis and hashing.
        connect(
            engine.analizer(), &CDataAnalizer::finished, this, [&] { QFile::remove(gone); }, Qt::DirectConnection);
        QSignalSpy finished(&engine, &CDataProcessor::finished);
        QSignalSpy canceled(&engine, &CDataProcessor::canceled);
        // The direct connection above deletes the file inside the analizer's signal; a queued one
        // might run after hashing had already read it.
        engine.start(m_dir.filePath("partly"));
        QVERIFY(waitForEnd(engine, finished, canceled));
        const Item *gallery = finished.first().first().value<Item *>()->children.first();
        // One cached name is left of two pictures: the lost file shrinks the gallery but does not
        // cancel the run.
        QCOMPARE(gallery->valueCached.split('\n').size(), 1);
        QVERIFY(!engine.failures().isEmpty());
        QCOMPARE(engine.failures().first().file, gone);
        QVERIFY(log().contains("T Hasing block ( gallery <dir>/partly)... failed (<dir>/partly/b.png: file not "
                               "found) finished"));
        // The incomplete block is not remembered, so the next import tries
        // it whole again.
        QCOMPARE(CDataCollection::instance()->count(), 0);
    }

    void destructionStopsARun()
    {
        const QString stubs = m_dir.filePath("hanging");
        QDir().mkpath(stubs);
        // With exec, sleep takes the place of the shell, so stopping the started process stops the
        // sleep itself.
        QVERIFY(importtest::writeStub(stubs, "mudraw", "exec sleep 30"));
        CDataConverter::setProgramFolder(stubs);
        const QString pdf = m_dir.filePath("hang/doc.pdf");
        QVERIFY(importtest::writeFile(pdf, "%PDF"));
        auto *engine = new CDataProcessor;
        engine->start(pdf);
        // Deleting earlier could hit the engine before the program was started, and the test would
        // prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!importtest::stubCalls(stubs, "mudraw").isEmpty(), 20000);
        QElapsedTimer timer;
        timer.start();
        delete engine;
        // Far below the 30 seconds of the stub, so the destructor cannot have waited for the
        // program to finish.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!QFileInfo::exists(m_cache + "/collection.xml"));
    }
};

QUILLON_TEST_MAIN(TestDataProcessor)
#include "tst_dataprocessor.moc"
