/*
 * Runs the analyzer on dropped files, addresses and text and compares the resulting block tree,
 * mostly as a one-line dump. A test writes its files, builds the drop with dropOf() and calls
 * analize(), which waits for the background job before handing out the tree. The later tests look
 * at single block fields, the text limit, refused and cancelled runs, and how long an earlier tree
 * stays readable. All tests share one temporary folder and keep apart by using different
 * subfolders.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "import/cdataanalizer.h"

#include <QMimeData>
#include <QSemaphore>

using Item = CDataBlockTreeItem;

namespace {

// The rules of a file query for gallery images: images and PDF documents
// fold into one gallery, single files get no widget of their own.
CDataAnalizerRules galleryRules()
{
    // The true in each key selects the folded form. There is no entry with false, which is why a
    // lone image dumps as "none a" under these rules.
    CDataAnalizerRules rules;
    rules.dataBlocks[{CDataType::Image, true}] = CBlock::Gallery;
    rules.dataBlocks[{CDataType::Pdf, true}] = CBlock::Gallery;
    return rules;
}

} // namespace

class TestAnalizer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A leading @ selects the read-only test data, so "@note.txt" is the fixture note.txt; other
    // names lie in the temporary folder.
    QString path(const QString &name) const
    {
        if (name.startsWith(QLatin1Char('@')))
            return importtest::fixture(name.mid(1));
        return m_dir.filePath(name);
    }

    // Runs one analysis to its end and gives the stage's tree.
    Item *analize(CDataAnalizer &analizer, const QMimeData &data, const CDataAnalizerRules &rules, bool sort)
    {
        // Connected before the start, because the job may end before the next line runs.
        QSignalSpy finished(&analizer, &CDataAnalizer::finished);
        if (!analizer.start(&data, rules, sort))
            return nullptr;
        // The spy counts on the job's thread; once the job has returned its
        // count is safe to read.
        analizer.waitForFinished();
        // Null stands for a refused start as well as for a run that did not finish exactly once.
        // The tree stays with the analyzer, so callers do not delete it.
        return finished.size() == 1 ? analizer.tree() : nullptr;
    }

    // Entries containing :// are taken as addresses, the rest as local files. URLs and text are
    // set only when there are some, so that a text-only drop carries no URL list. The caller owns
    // the result.
    QMimeData *dropOf(const QStringList &drop, const QString &text = QString())
    {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &entry : drop)
            urls.append(entry.contains(QLatin1String("://")) ? QUrl(entry) : QUrl::fromLocalFile(path(entry)));
        if (!urls.isEmpty())
            data->setUrls(urls);
        if (!text.isEmpty())
            data->setText(text);
        return data;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // "files" are created before the run and "drop" is what gets dropped. They differ when a whole
    // folder is dropped, or when the data comes from the fixtures.
    void trees_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("drop");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gallery");
        QTest::addColumn<QString>("tree");

        const QString none;
        // Only the last suffix is removed from the title, so the year stays.
        QTest::newRow("one image") << QStringList{"solo/holiday.2019.jpg"} << QStringList{"solo/holiday.2019.jpg"}
                                   << none << false << "article holiday.2019";
        // Loose files have no page around them; the gallery takes its title from the folder they
        // share.
        QTest::newRow("loose images fold at the root")
            << QStringList{"pics/c.png", "pics/a.png", "pics/b.png"}
            << QStringList{"pics/c.png", "pics/a.png", "pics/b.png"} << none << false << "gallery pics(3)";
        QTest::newRow("a folder of images is a gallery, not a page")
            << QStringList{"album/a.png", "album/b.png"} << QStringList{"album"} << none << false
            << "gallery album(2)";
        // The video prevents the folder from becoming a bare gallery. The folded images come after
        // the other blocks, although a.png sorts before clip.mp4.
        QTest::newRow("images and a video keep their page")
            << QStringList{"trip/a.png", "trip/b.png", "trip/clip.mp4"} << QStringList{"trip"} << none << false
            << "page trip{video clip, gallery trip(2)}";
        QTest::newRow("one image folds nothing")
            << QStringList{"one/a.png"} << QStringList{"one"} << none << false << "page one{article a}";
        QTest::newRow("images and a QML add-on")
            << QStringList{"mix/a.png", "mix/b.png", "mix/x.qml"} << QStringList{"mix"} << none << false
            << "page mix{qml x, gallery mix(2)}";
        QTest::newRow("a text file beside an image")
            << QStringList{"notes/n.txt", "notes/a.png"} << QStringList{"notes"} << none << false
            << "page notes{article a, article n}";
        // A holds no files of its own, so it gives no page and B and C move up to the root. The
        // single PDF document becomes a gallery even without a second file.
        QTest::newRow("a folder of folders hands its pages up")
            << QStringList{"A/B/v.mp4", "A/C/d.pdf"} << QStringList{"A"} << none << false
            << "page B{video v}, page C{gallery d}";
        QTest::newRow("hidden entries, symbolic links and empty folders give nothing")
            << QStringList{} << QStringList{"@tree/hidden", "@tree/links"} << none << false << "";
        QTest::newRow("the fixture tree")
            << QStringList{} << QStringList{"@tree"} << none << false
            << "page tree{gallery album(2), page inner{article deep}}";
        QTest::newRow("raw text") << QStringList{} << QStringList{} << "Hello" << false << "article raw text";
        QTest::newRow("text beside URLs is ignored")
            << QStringList{"solo/holiday.2019.jpg"} << QStringList{"solo/holiday.2019.jpg"} << "Hello" << false
            << "article holiday.2019";
        QTest::newRow("online video") << QStringList{} << QStringList{"https://www.youtube.com/watch?v=abc123&t=5"}
                                      << none << false << "onlinevideo youtube video";
        QTest::newRow("online channel") << QStringList{} << QStringList{"https://www.youtube.com/user/someone/videos"}
                                        << none << false << "onlinevideo youtube channel";
        QTest::newRow("web page") << QStringList{} << QStringList{"https://example.org/page"} << none << false
                                  << "web web browser";
        // A known kind without a widget still gives a block, of kind none, whereas the archive in
        // the next row gives no block at all.
        QTest::newRow("a kind without a rule") << QStringList{"data/people.sqlite"}
                                               << QStringList{"data/people.sqlite"} << none << false << "none people";
        QTest::newRow("a kind the editor does not import")
            << QStringList{"misc/archive.zip"} << QStringList{"misc/archive.zip"} << none << false << "";
        // Images and PDF documents count towards the same gallery here: two and one make three
        // sources.
        QTest::newRow("gallery rules fold images and PDF documents")
            << QStringList{"g/a.png", "g/b.png", "g/c.pdf"} << QStringList{"g/a.png", "g/b.png", "g/c.pdf"} << none
            << true << "gallery g(3)";
        QTest::newRow("gallery rules leave one file without a widget")
            << QStringList{"g/a.png"} << QStringList{"g/a.png"} << none << true << "none a";
    }

    void trees()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, drop);
        QFETCH(QString, text);
        QFETCH(bool, gallery);
        QFETCH(QString, tree);
        // The bytes are plain text even for pictures and videos, so the expected kinds follow from
        // the file names and not from the contents.
        for (const QString &file : qAsConst(files))
            QVERIFY(importtest::writeFile(path(file), "content of " + file.toUtf8()));
        CDataAnalizer analizer;
        QScopedPointer<QMimeData> data(dropOf(drop, text));
        Item *root = analize(analizer, *data, gallery ? galleryRules() : CDataAnalizerRules::DefaultRules, true);
        QVERIFY(root);
        QCOMPARE(importtest::dump(root), tree);
    }

    // One analyzer serves all the runs here, and a new start replaces the tree, so block is
    // fetched anew and not used across runs.
    void blockFields()
    {
        QVERIFY(importtest::writeFile(path("fields/holiday.2019.jpg"), "x"));
        for (const char *name : {"fields/c.png", "fields/a.png", "fields/b.png"})
            QVERIFY(importtest::writeFile(path(name), "x"));
        CDataAnalizer analizer;

        QScopedPointer<QMimeData> one(dropOf({"fields/holiday.2019.jpg"}));
        // value(0) gives null for a tree without blocks, which the check below turns into a
        // failure instead of a crash.
        const Item *block = analize(analizer, *one, CDataAnalizerRules::DefaultRules, true)->children.value(0);
        QVERIFY(block);
        QCOMPARE(block->title, QStringLiteral("holiday.2019"));
        QCOMPARE(block->path, path("fields/holiday.2019.jpg"));
        QCOMPARE(block->value, block->path);
        QCOMPARE(block->dataType, CDataType::Image);
        // The analysis leaves these fields unset.
        QVERIFY(block->pathHash.isEmpty() && block->valueCached.isEmpty() && !block->known);

        // Dropped data is sorted; a list of chosen files keeps its order.
        for (bool sort : {true, false}) {
            QScopedPointer<QMimeData> three(dropOf({"fields/c.png", "fields/a.png", "fields/b.png"}));
            block = analize(analizer, *three, CDataAnalizerRules::DefaultRules, sort)->children.value(0);
            QVERIFY(block);
            const QStringList order = sort ? QStringList{"a", "b", "c"} : QStringList{"c", "a", "b"};
            QStringList expected;
            for (const QString &name : order)
                expected.append(path("fields/" + name + ".png"));
            // A folded block lists its sources one to a line, in display order. Its path is the
            // folder they share, and its data type is Unknown although all three are images.
            QCOMPARE(block->value, expected.join(QLatin1Char('\n')));
            QCOMPARE(block->path, path("fields"));
            QCOMPARE(block->dataType, CDataType::Unknown);
        }

        QScopedPointer<QMimeData> video(dropOf({"https://www.youtube.com/watch?v=abc123&t=5"}));
        // A video keeps its id together with the rest of the query behind a "video:" prefix; a
        // channel is stored as the bare user name.
        QCOMPARE(analize(analizer, *video, CDataAnalizerRules::DefaultRules, true)->children.value(0)->value,
                 QStringLiteral("video:abc123&t=5"));
        QScopedPointer<QMimeData> channel(dropOf({"https://www.youtube.com/user/someone/videos"}));
        QCOMPARE(analize(analizer, *channel, CDataAnalizerRules::DefaultRules, true)->children.value(0)->value,
                 QStringLiteral("someone"));
        QScopedPointer<QMimeData> web(dropOf({"https://example.org/page"}));
        block = analize(analizer, *web, CDataAnalizerRules::DefaultRules, true)->children.value(0);
        QCOMPARE(block->value, QStringLiteral("https://example.org/page"));
        // A web page has no local file, so the address stands in the value and the path is empty.
        QVERIFY(block->path.isEmpty());
        QCOMPARE(block->dataType, CDataType::Unknown);

        QScopedPointer<QMimeData> note(dropOf({"@note.txt"}));
        block = analize(analizer, *note, CDataAnalizerRules::DefaultRules, true)->children.value(0);
        // The contents of a text file go into the text field, and the value, which names the
        // source for other files, stays empty.
        QCOMPARE(block->text, QStringLiteral("Opening hours\nMonday to Friday, 9 to 18.\n"));
        QVERIFY(block->value.isEmpty());
        QCOMPARE(block->dataType, CDataType::Text);
    }

    void textFilesAreCapped()
    {
        // A text stops at its first zero byte; a long one is cut and the cut
        // reported.
        QVERIFY(importtest::writeFile(path("text/zero.txt"), QByteArray("before", 6) + '\0' + "after"));
        QVERIFY(importtest::writeFile(path("text/long.txt"), QByteArray(CDataAnalizer::maxTextSize + 100, 'a')));
        CDataAnalizer analizer;
        QSignalSpy failed(&analizer, &CDataAnalizer::failed);
        // Run without sorting, so the children follow the order given here: zero.txt first,
        // long.txt second.
        QScopedPointer<QMimeData> data(dropOf({"text/zero.txt", "text/long.txt"}));
        const Item *root = analize(analizer, *data, CDataAnalizerRules::DefaultRules, false);
        QVERIFY(root);
        QCOMPARE(root->children.size(), 2);
        QCOMPARE(root->children.at(0)->text, QStringLiteral("before"));
        // The text is all one-byte characters, so its length can be compared directly with the
        // size limit; the 100 bytes above it are gone.
        QCOMPARE(root->children.at(1)->text.size(), int(CDataAnalizer::maxTextSize));
        // One report, for the long file. Stopping at a zero byte is not reported as a failure.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(1).toString(), path("text/long.txt"));
    }

    void signalsAndRefusals()
    {
        QVERIFY(importtest::writeFile(path("sig/a.png"), "x"));
        QVERIFY(importtest::writeFile(path("sig/b.png"), "x"));
        CDataAnalizer analizer;
        QMimeData empty;
        // Data with neither addresses nor text is refused just as null is, and no job starts.
        QVERIFY(!analizer.start(&empty, CDataAnalizerRules::DefaultRules, true));
        QVERIFY(!analizer.start(nullptr, CDataAnalizerRules::DefaultRules, true));

        // The job waits inside its first report, so the test can act while
        // it runs.
        QSemaphore entered;
        // The job signals entered when it reaches its first report and then waits on release,
        // which holds it at a known point without any sleeping.
        QSemaphore release;
        // The direct connection runs the lambda on the job's thread. A queued one would run on the
        // test's thread and would not hold the job.
        connect(
            &analizer, &CDataAnalizer::analizeObjectStarted, this,
            [&] {
                entered.release();
                release.acquire();
            },
            Qt::DirectConnection);
        QSignalSpy started(&analizer, &CDataAnalizer::analizeObjectStarted);
        QSignalSpy canceled(&analizer, &CDataAnalizer::canceled);
        QSignalSpy finished(&analizer, &CDataAnalizer::finished);
        QScopedPointer<QMimeData> data(dropOf({"sig/a.png", "sig/b.png"}));
        QVERIFY(analizer.start(data.data(), CDataAnalizerRules::DefaultRules, true));
        // The timeout of ten seconds turns a job that never reports into a failure instead of a
        // hang.
        QVERIFY(entered.tryAcquire(1, 10000));
        // Both objects are already counted although the first has only just begun.
        QCOMPARE(analizer.objectsCount(), 2);
        Item *running = analizer.tree();
        // A start during a run is refused and must not disturb the run: the tree under
        // construction stays the same.
        QVERIFY(!analizer.start(data.data(), CDataAnalizerRules::DefaultRules, true));
        QCOMPARE(analizer.tree(), running);

        analizer.cancel();
        QCOMPARE(canceled.size(), 1); // at once, from cancel itself
        // More permits than needed, so that a further report could not block the job and hang the
        // wait below.
        release.release(10);
        analizer.waitForFinished();
        QCOMPARE(canceled.size(), 2); // and once more when the job stops
        // The second image was not begun after the cancel. The first, already in hand, is still
        // completed, so the tree holds one article and nothing is folded.
        QCOMPARE(started.size(), 1);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(importtest::dump(analizer.tree()), QStringLiteral("article a"));
    }

    void anEarlierTreeOutlivesTheNextStart()
    {
        QVERIFY(importtest::writeFile(path("own/a.png"), "x"));
        CDataAnalizer analizer;
        QScopedPointer<QMimeData> data(dropOf({"own/a.png"}));
        Item *first = analize(analizer, *data, CDataAnalizerRules::DefaultRules, true);
        QVERIFY(first);
        // A new spy, so that the finished signal of the first run is not counted.
        QSignalSpy finished(&analizer, &CDataAnalizer::finished);
        QVERIFY(analizer.start(data.data(), CDataAnalizerRules::DefaultRules, true));
        // Until the GUI thread has taken the reports that name its nodes,
        // the earlier tree stays whole.
        QVERIFY(analizer.tree() != first);
        analizer.waitForFinished();
        // No events have been processed since the second start, so the first tree may still be
        // read here even though the second job has ended.
        QCOMPARE(first->children.size(), 1);
        QCOMPARE(first->children.first()->title, QStringLiteral("a"));
        QCOMPARE(finished.size(), 1);
        // Delivers the pending reports. From here on the first tree may be gone, so the test uses
        // only the current one.
        QCoreApplication::processEvents();
        QCOMPARE(importtest::dump(analizer.tree()), QStringLiteral("article a"));
    }
};

QUILLON_TEST_MAIN(TestAnalizer)
#include "tst_analizer.moc"
