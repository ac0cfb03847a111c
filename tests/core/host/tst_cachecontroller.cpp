/*
 * Tests how CCacheController saves, loads, empties and aborts, using real files. Around each test,
 * init and cleanup make and remove a temporary root that holds a working folder, to which the
 * cache path is redirected, and a packages folder. A typical test fills the working folder, starts
 * an operation, waits for its signal and compares folder snapshots, package entries or the names
 * left over. Results arrive through the event loop, so spy waits and QTRY macros let them in,
 * while holdsSoon keeps them out to catch an operation half-way.
 */
#include "testmain.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cpackage.h"
#include "io/cproject.h"
#include "io/cxmldata.h"
#include "cvariables.h"
#include "testzip.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

namespace {

// Milliseconds. An upper bound of 20 seconds: a wait ends as soon as its signal comes, so a large
// value costs time only when a test fails.
constexpr int signalTimeout = 20000;

using testzip::ZipEntry;
using testzip::writeZip;

// What the tests check of an archive entry. The method is the zip number, 0 for stored and 8
// (Z_DEFLATED) for deflated; -1 stands until one is read.
struct PackedEntry
{
    QString name;
    int method = -1;
};

// Lists the entries in the order of the archive's directory, which roundTrip needs to check the
// sorting. A package that does not open gives an empty list, so the caller notices by the names it
// misses.
QVector<PackedEntry> packedEntries(const QString &path)
{
    QVector<PackedEntry> entries;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    QuaZipFileInfo64 info;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        zip.getCurrentFileInfo(&info);
        entries.append({info.name, int(info.method)});
    }
    return entries;
}

QByteArray modelXml()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quillon format=\"1\">\n";
    for (int i = 0; i < 200; ++i)
        xml += "  <page title=\"Seite " + QByteArray::number(i) + " \xc3\xbc\"/>\n";
    return xml + "</quillon>\n";
}

// The seed fixes the content, so a test can call this again to get the expected bytes instead of
// keeping them. The generator fills whole 32-bit words, size / 4 of them, so such a comparison
// wants a size that is a multiple of 4. Random data hardly deflates, which keeps packages as large
// as their media.
QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// Makes the missing parent folders first, so a test can name a file in a folder that does not
// exist yet. True only if the file opened and took all the bytes; an empty array gives an empty
// file and true.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The marker keeps a file that cannot be opened apart from an empty one: media/empty.dat reads as
// no bytes, a lost file as the marker, and a comparison of the two fails.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file and folder under `folder`, by relative path; folders map to a
// marker. Links are left out.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden brings in names such as .fonts. Without FollowSymlinks the walk does not descend
    // through a link, but it still lists the link itself, hence the test in the loop.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            continue;
        const QString name = root.relativeFilePath(info.filePath());
        // The slash gives a folder a key of its own, so a lost empty folder makes two snapshots
        // differ. The map sorts by name, so the order of the walk does not matter.
        files.insert(info.isDir() ? name + QLatin1Char('/') : name,
                     info.isDir() ? QByteArray("<folder>") : readFile(info.filePath()));
    }
    return files;
}

} // namespace

class TestCacheController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function, and around each row of its data, so
    // no row sees the files of another.
    void init();
    void cleanup();

    void roundTrip();
    void modelComesFromItsSnapshot();
    void cleanupEmptiesFolderWithoutFollowingLinks();
    void badPackage_data();
    void badPackage();
    void signalOrder_data();
    void signalOrder();
    void openFromCleanupSlot();
    void secondOperationIsRefused();
    void loadTurnedDown_data();
    void loadTurnedDown();
    void abortLoad_data();
    void abortLoad();
    void abortSave_data();
    void abortSave();
    void saveFailure_data();
    void saveFailure();
    void fullDisk();
    void isDirty_data();
    void isDirty();
    void expansionLimit_data();
    void expansionLimit();
    void mailSettingsMakeThePackageOwnersOnly();

private:
    // Asked anew on each call, so it follows the override when fullDisk moves the working folder
    // in mid-test. Names are appended without a separator, so cachePath has to end in a slash
    // although the override is given without one.
    QString work() const { return CAppPaths::cachePath(); }
    QString packages() const { return m_root->path() + QLatin1String("/packages/"); }
    void populate();
    void populateLarge(int files, int size);
    QString makeGoodPackage(const QString &name);
    // Names beside the working folder other than the ones the test made.
    QStringList leftovers() const;
    // Names in the packages folder other than `expected`.
    QStringList strayPackageFiles(const QString &expected) const;
    // Whether bytes are being written into the packages folder: the write's
    // temporary file, unnamed until it replaces the package, is one of the
    // open files (or, where the system cannot make unnamed files, it stands
    // beside the package).
    bool packageBeingWritten() const;
    // Whether the controller's operations are over for good: the watcher of
    // each has gone, so no result signal can follow.
    static bool settled(const CCacheController &controller)
    {
        // Looks among the controller's child objects, so it holds only as long as the controller
        // is the parent of its watchers; a watcher kept elsewhere would make a running operation
        // look settled.
        return controller.findChildren<QFutureWatcherBase *>().isEmpty();
    }
    // Polls condition without running the event loop, so that the result
    // of the running operation is not delivered meanwhile.
    static bool holdsSoon(const std::function<bool()> &condition)
    {
        // The condition is tested before the deadline, so one that holds already returns true
        // without a sleep.
        QDeadlineTimer deadline(signalTimeout);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            // 200 microseconds, so that a stage of the worker that lasts a few milliseconds is
            // still caught near its beginning.
            QThread::usleep(200);
        }
        return true;
    }

    // When abortLoad calls doAbort: right after the start, once something unpacked stands beside
    // the working folder, or once the package's files stand in the working folder itself. The data
    // rows carry it as an int, which needs no meta-type registration.
    enum AbortMoment { AbortAtOnce, AbortWhileUnpacking, AbortTooLate };

    // Owned for one test: init makes it, and the reset in cleanup deletes the folder from disk
    // with its contents.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestCacheController::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Comes before the first use of work(). Without the override the tests would fill and empty
    // the cache folder of whoever runs them.
    CAppPaths::setCachePathOverride(m_root->path() + QLatin1String("/work"));
    QVERIFY(QDir().mkpath(work()));
    QVERIFY(QDir().mkpath(packages()));
}

void TestCacheController::cleanup()
{
    CAppPaths::setCachePathOverride(QString());
    m_root.reset();
}

// Fills the working folder with the cases a package has to carry: a model, larger media, spaces
// and letters beyond ASCII in names, an empty file, a hidden folder and an empty folder. A QVERIFY
// that fails in a helper like this returns from the helper alone: the test counts as failed, but
// its caller runs on.
void TestCacheController::populate()
{
    QVERIFY(writeFile(work() + CVariables::magazineFilename(), modelXml()));
    QVERIFY(writeFile(work() + QLatin1String("media/photo.jpg"), randomBytes(300 * 1024, 1)));
    // The literal is broken before the e because a hex escape takes in every hex digit that
    // follows it: joined, \x9fe would be read as one value too large for a byte.
    QVERIFY(writeFile(work() + QString::fromUtf8("media/video clips/Gr\xc3\xbc\xc3\x9f" "e \xc3\xb1 \xe6\x97\xa5\xe6\x9c\xac.mp4"),
                      randomBytes(100 * 1024 + 3, 2)));
    QVERIFY(writeFile(work() + QLatin1String("media/empty.dat"), QByteArray()));
    QVERIFY(writeFile(work() + QLatin1String("name with spaces.txt"), "some text\n"));
    QVERIFY(writeFile(work() + QLatin1String(".fonts/font.ttf"), randomBytes(4096, 3)));
    QVERIFY(QDir().mkpath(work() + QLatin1String("media/empty folder")));
}

// Each file is seeded with its number, so no two have the same content. The abort tests ask for 8
// files of 8 MiB, 64 MiB in all, to make an operation last long enough to be interrupted.
void TestCacheController::populateLarge(int files, int size)
{
    QVERIFY(writeFile(work() + CVariables::magazineFilename(), modelXml()));
    for (int i = 0; i < files; ++i)
        QVERIFY(writeFile(work() + QStringLiteral("media/large%1.bin").arg(i), randomBytes(size, quint32(i))));
}

// Builds a package without the controller, so the load tests do not depend on saving. The mode
// 0100644 marks a regular file that its owner may write and others may read. The media file can be
// made again from its size and seed, as secondOperationIsRefused does to check that it arrived.
QString TestCacheController::makeGoodPackage(const QString &name)
{
    const QString path = packages() + name;
    writeZip(path, {{CVariables::magazineFilename(), modelXml(), 0100644, Z_DEFLATED},
                    {QStringLiteral("media/new.bin"), randomBytes(64 * 1024, 7)}});
    return path;
}

// Shows what an operation puts beside the working folder: abortLoad takes the first such name as
// the sign that unpacking has begun, and after an operation the list has to become empty. A test
// that makes another folder here and calls this must add its name to those removed.
QStringList TestCacheController::leftovers() const
{
    QStringList names = QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(QStringLiteral("work"));
    names.removeAll(QStringLiteral("packages"));
    names.removeAll(QStringLiteral("outside"));
    return names;
}

QStringList TestCacheController::strayPackageFiles(const QString &expected) const
{
    QStringList names = QDir(packages()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(expected);
    return names;
}

bool TestCacheController::packageBeingWritten() const
{
    // The links in /proc/self/fd hold resolved paths, so the folder is resolved as well; a
    // temporary root reached through a symbolic link would otherwise match none of them.
    const QString folder = QDir(packages()).canonicalPath() + QLatin1Char('/');
    // On Linux each open descriptor is a link here, and the link of an unnamed file still begins
    // with the folder it was made in. A size above 0 means that bytes have arrived and not merely
    // that the file was made. Names ending in .qlp are finished packages and do not count.
    for (const QFileInfo &open : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System)) {
        if (open.symLinkTarget().startsWith(folder) && open.size() > 0 && !open.symLinkTarget().endsWith(QLatin1String(".qlp")))
            return true;
    }
    // The case of a temporary file with a name: one that is not a .qlp and has content counts as
    // the write in progress.
    for (const QFileInfo &beside : QDir(packages()).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!beside.fileName().endsWith(QLatin1String(".qlp")) && beside.size() > 0)
            return true;
    }
    return false;
}

void TestCacheController::roundTrip()
{
    populate();
    QVERIFY(writeFile(work() + CVariables::autosaveFilename(), "<quillon format=\"1\"/>"));
    // An autosave being written at this moment: its copy may be gone before
    // the package reads it.
    const QString autosaveCopy = CVariables::autosaveFilename() + QLatin1String(".Ab12Cd");
    QVERIFY(writeFile(work() + autosaveCopy, "<quillon"));
    QVERIFY(writeFile(m_root->path() + QLatin1String("/outside/secret.txt"), "secret"));
    // A link to a folder outside the working folder. Following it would pack secret.txt under
    // linked/, which the check of the names below would find.
    QVERIFY(QFile::link(m_root->path() + QLatin1String("/outside"), work() + QLatin1String("linked")));
    // The snapshot leaves the link out by itself; the two autosave names are taken out by hand.
    // What remains is what the package has to bring back.
    QMap<QString, QByteArray> before = snapshot(work());
    before.remove(CVariables::autosaveFilename());
    before.remove(autosaveCopy);

    CCacheController controller;
    QSignalSpy finished(&controller, &CCacheController::exportFinished);
    QSignalSpy failed(&controller, &CCacheController::exportFailed);
    const QString package = packages() + QLatin1String("project.qlp");
    controller.saveCacheFile(package);
    QVERIFY(finished.wait(signalTimeout));
    QCOMPARE(finished.at(0).at(0).toString(), package);
    QCOMPARE(failed.count(), 0);

    // Sorted entries; the model deflated, the rest stored; no autosave file
    // and nothing reached through the link.
    const QVector<PackedEntry> entries = packedEntries(package);
    QStringList names;
    for (const PackedEntry &entry : entries) {
        names.append(entry.name);
        // Applies to folder entries too, which have nothing to deflate and must be marked as
        // stored.
        QCOMPARE(entry.method, entry.name == CVariables::magazineFilename() ? Z_DEFLATED : 0);
    }
    QStringList sorted = names;
    // QString's less-than compares character codes without regard to the locale, so the expected
    // order is the same on every machine.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    // An empty folder has no file to imply it, so it needs an entry of its own, named with a final
    // slash; without that entry the load could not make it again.
    QVERIFY(names.contains(QStringLiteral("media/empty folder/")));
    QVERIFY(!names.contains(CVariables::autosaveFilename()));
    QVERIFY(!names.contains(autosaveCopy));
    for (const QString &name : qAsConst(names))
        QVERIFY2(!name.startsWith(QLatin1String("linked")), qPrintable(name));

    // The same folder gives the same bytes.
    const QString again = packages() + QLatin1String("again.qlp");
    controller.saveCacheFile(again);
    // The spy holds the first save's signal already, but wait looks for a further one, so this
    // does wait for the second save.
    QVERIFY(finished.wait(signalTimeout));
    // Holds only if nothing that varies between two saves, such as the time of saving or the order
    // in which the disk lists files, gets into the archive.
    QCOMPARE(readFile(again), readFile(package));

    QSignalSpy cleaned(&controller, &CCacheController::cacheCleaned);
    // Empties the folder before the load, so files found afterwards must have come from the
    // package. The folder itself has to stay.
    controller.cleanupCache();
    QVERIFY(cleaned.wait(signalTimeout));
    QVERIFY(QDir(work()).exists());
    QVERIFY(snapshot(work()).isEmpty());
    QVERIFY(!CCacheController::isDirty());

    // Also when the working folder is gone altogether, as on a first start.
    QVERIFY(QDir(work()).removeRecursively());
    QSignalSpy imported(&controller, &CCacheController::cacheImported);
    QSignalSpy importFailed(&controller, &CCacheController::importFailed);
    controller.loadCacheFile(package);
    QVERIFY(imported.wait(signalTimeout));
    QCOMPARE(importFailed.count(), 0);
    QCOMPARE(imported.at(0).at(0).toString(), work() + CVariables::magazineFilename());
    // Equality works both ways: each file and folder came back with its content, and neither the
    // autosave files nor anything linked came with them.
    QCOMPARE(snapshot(work()), before);
    // Polled, since clearing up may go on for a moment after the result signal.
    QTRY_COMPARE(leftovers(), QStringList());
}

// A save of the editor hands the model over as a snapshot: the package
// holds it, deflated in pieces, and not the older model file that the
// working folder holds; the folder's copy is brought up to date as well.
void TestCacheController::modelComesFromItsSnapshot()
{
    populate();
    CProject *project = CProject::instance();
    // The project is one instance shared by the whole program, so pages left by an earlier test
    // would get into the snapshot.
    project->reset();
    // 1200 pages of 20 blocks make 24000 blocks, enough to bring the XML over the 2 MiB asked for
    // below.
    for (int p = 0; p < 1200; ++p) {
        CPage *page = project->magazine()->createPage();
        for (int b = 0; b < 20; ++b) {
            // The delegate types run from 0 to 15 and start again, so blocks 16 to 19 of a page
            // repeat types 0 to 3 and the model holds a mix.
            auto *block = new CBlock(page, CBlock::DelegateType(b % 16));
            block->setTitle(QStringLiteral("Block %1 of page %2").arg(b).arg(p));
        }
    }
    CXmlData::Snapshot model;
    QVERIFY(CXmlData::takeSnapshot(project->magazine(), -1, &model));
    const QByteArray bytes = model.bytes();
    // More than a few of the pieces that are deflated at once.
    QVERIFY(bytes.size() > 2 * 1024 * 1024);
    // The folder holds the small model that populate wrote. If the two were equal, the checks
    // below would pass even for a save that ignored the snapshot.
    QVERIFY(readFile(work() + CVariables::magazineFilename()) != bytes);

    CCacheController controller;
    QSignalSpy finished(&controller, &CCacheController::exportFinished);
    const QString package = packages() + QLatin1String("project.qlp");
    controller.saveCacheFile(package, model);
    // The project goes on while the package is written.
    project->reset();
    QVERIFY(finished.wait(signalTimeout));

    QByteArray packed;
    QString error;
    QCOMPARE(CPackage::readEntry(package, CVariables::magazineFilename(), 64 << 20, &packed, &error),
             CPackage::EntryRead);
    QCOMPARE(packed, bytes);
    QCOMPARE(readFile(work() + CVariables::magazineFilename()), bytes);
    QStringList names;
    for (const PackedEntry &entry : packedEntries(package))
        names.append(entry.name);
    // The folder has a model file too; packing it beside the snapshot would give two entries of
    // one name.
    QCOMPARE(names.count(CVariables::magazineFilename()), 1);
    QVERIFY(names.contains(QStringLiteral("media/photo.jpg")));
    // The same snapshot gives the same bytes.
    const QString again = packages() + QLatin1String("again.qlp");
    // The project was reset long before this save, so the same bytes can come only from the
    // snapshot.
    controller.saveCacheFile(again, model);
    QVERIFY(finished.wait(signalTimeout));
    QCOMPARE(readFile(again), readFile(package));
}

void TestCacheController::cleanupEmptiesFolderWithoutFollowingLinks()
{
    populate();
    // The file behind the link has to survive: the clean-up removes the link and leaves its target
    // alone.
    QVERIFY(writeFile(m_root->path() + QLatin1String("/outside/keep.txt"), "keep"));
    QVERIFY(QFile::link(m_root->path() + QLatin1String("/outside"), work() + QLatin1String("media/linked")));

    CCacheController controller;
    QSignalSpy cleaned(&controller, &CCacheController::cacheCleaned);
    controller.cleanupCache();
    QVERIFY(cleaned.wait(signalTimeout));
    // System also lists links whose target is gone, so a link that was left behind in either state
    // would show.
    QCOMPARE(QDir(work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
    QCOMPARE(readFile(m_root->path() + QLatin1String("/outside/keep.txt")), QByteArray("keep"));
}

// kind chooses how badPackage builds its file. message is a part of the text that importFailed has
// to carry, so a load that fails for some other reason does not pass the row.
void TestCacheController::badPackage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing file") << "missing" << "does not exist";
    QTest::newRow("not a zip") << "notZip" << "not a zip archive";
    QTest::newRow("empty file") << "empty" << "not a zip archive";
    QTest::newRow("cut in half") << "cutHalf" << "truncated";
    QTest::newRow("last bytes cut") << "cutTail" << "truncated";
    QTest::newRow("no model file") << "noModel" << "no model file";
    QTest::newRow("model only in a sub-folder") << "modelInFolder" << "no model file";
    QTest::newRow("absolute path") << "absolute" << "absolute path";
    QTest::newRow("drive letter") << "drive" << "absolute path";
    QTest::newRow("parent step") << "parent" << "\"..\" step";
    QTest::newRow("parent step inside") << "nestedParent" << "\"..\" step";
    QTest::newRow("parent step with backslash") << "backslashParent" << "\"..\" step";
    QTest::newRow("symbolic link") << "symlink" << "holds a link";
    QTest::newRow("crc mismatch") << "crc" << "CRC";
    // A model that is not ours is found before the working folder goes.
    QTest::newRow("model that is no xml") << "modelNotXml" << "cannot be read";
    QTest::newRow("model of another kind") << "modelOtherRoot" << "root element is \"other\"";
    // Hostile files kept as they were found.
    QTest::newRow("entries that share their data") << "fixture:overlapping-entries.qlp" << "share their data";
    QTest::newRow("more than the disk holds") << "fixture:larger-than-any-disk.qlp" << "free";
}

// Builds one broken package, fills the working folder, and expects a single importFailed with the
// right text, no cacheImported and no change on disk.
void TestCacheController::badPackage()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString package = packages() + QLatin1String("bad.qlp");
    const ZipEntry model{CVariables::magazineFilename(), "<quillon format=\"1\"/>"};
    const ZipEntry media{QStringLiteral("media/a.bin"), QByteArray(4096, 'A')};
    const ZipEntry evil{QStringLiteral("evil.txt"), "evil"};
    // The good model goes in as well, so the package can be refused only for the name of the other
    // entry and not for want of a model.
    auto withEvilName = [&](const QString &name) {
        ZipEntry entry = evil;
        entry.name = name;
        return QVector<ZipEntry>{model, entry};
    };
    // A negative keep counts from the end. The media bytes are stored as they are, so 2048 ends in
    // the middle of their 4096; -10 cuts into the 22-byte record that closes a zip archive.
    auto cut = [&](int keep) {
        QVERIFY(writeZip(package, {model, media}));
        QByteArray bytes = readFile(package);
        QVERIFY(writeFile(package, bytes.left(keep < 0 ? bytes.size() + keep : keep)));
    };

    if (kind.startsWith(QLatin1String("fixture:"))) {
        // The prefix fixture: has 8 characters, so mid(8) is the file name. It is copied to
        // bad.qlp, so the test data itself is only read.
        const QString fixture = QStringLiteral(QUILLON_TEST_DATA "/package/") + kind.mid(8);
        QVERIFY(writeFile(package, readFile(fixture)));
    } else if (kind == QLatin1String("notZip")) {
        QVERIFY(writeFile(package, "This is a text file, not an archive.\n"));
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(writeFile(package, QByteArray()));
    } else if (kind == QLatin1String("cutHalf")) {
        cut(2048);
    } else if (kind == QLatin1String("cutTail")) {
        cut(-10);
    } else if (kind == QLatin1String("modelNotXml")) {
        QVERIFY(writeZip(package, {{CVariables::magazineFilename(), "not < xml"}, media}));
    } else if (kind == QLatin1String("modelOtherRoot")) {
        QVERIFY(writeZip(package, {{CVariables::magazineFilename(), "<?xml version=\"1.0\"?><other/>"}, media}));
    } else if (kind == QLatin1String("noModel")) {
        QVERIFY(writeZip(package, {media}));
    } else if (kind == QLatin1String("modelInFolder")) {
        ZipEntry nested = model;
        // The name is right but the folder is wrong: a model counts only at the top level of the
        // package.
        nested.name = QStringLiteral("sub/") + model.name;
        QVERIFY(writeZip(package, {nested, media}));
    } else if (kind == QLatin1String("absolute")) {
        QVERIFY(writeZip(package, withEvilName(m_root->path() + QLatin1String("/evil.txt"))));
    } else if (kind == QLatin1String("drive")) {
        QVERIFY(writeZip(package, withEvilName(QStringLiteral("C:/evil.txt"))));
    } else if (kind == QLatin1String("parent")) {
        QVERIFY(writeZip(package, withEvilName(QStringLiteral("../evil.txt"))));
    } else if (kind == QLatin1String("nestedParent")) {
        QVERIFY(writeZip(package, withEvilName(QStringLiteral("media/../../evil.txt"))));
    } else if (kind == QLatin1String("backslashParent")) {
        QVERIFY(writeZip(package, withEvilName(QStringLiteral("..\\evil.txt"))));
    } else if (kind == QLatin1String("symlink")) {
        // In a zip entry the mode 0120777 marks a symbolic link and the data is its target. The
        // entry after it has a path that leads through the link, so unpacking both would write
        // outside/evil.txt, which is looked for at the end.
        const ZipEntry link{QStringLiteral("media/link"), m_root->path().toUtf8() + "/outside", 0120777};
        const ZipEntry through{QStringLiteral("media/link/evil.txt"), "evil"};
        QVERIFY(writeZip(package, {model, link, through}));
    } else if (kind == QLatin1String("crc")) {
        QVERIFY(writeZip(package, {model, media}));
        QByteArray bytes = readFile(package);
        // Finds the stored run of 4096 letters A and changes one byte 100 places into it. Headers
        // and lengths stay right, so only the checksum can tell.
        const int at = bytes.indexOf(QByteArray(64, 'A'));
        QVERIFY(at > 0);
        bytes[at + 100] = 'B';
        QVERIFY(writeFile(package, bytes));
    } else {
        // Writes no file, which is the missing case itself. A kind without a branch of its own,
        // such as a misspelt row, fails here instead of passing as a missing file.
        QCOMPARE(kind, QStringLiteral("missing"));
    }

    populate();
    // Taken before the load: a refused package must leave the user's files exactly like this.
    const QMap<QString, QByteArray> before = snapshot(work());

    CCacheController controller;
    QSignalSpy imported(&controller, &CCacheController::cacheImported);
    QSignalSpy failed(&controller, &CCacheController::importFailed);
    controller.loadCacheFile(package);
    QVERIFY(failed.wait(signalTimeout));
    QCOMPARE(failed.count(), 1);
    const QString text = failed.at(0).at(0).toString();
    QVERIFY2(text.contains(message), qPrintable(text));
    QCOMPARE(imported.count(), 0);
    // The failure is told after the controller has come to rest, so a receiver may start the next
    // operation at once.
    QCOMPARE(controller.currentOperation(), CCacheController::Idle);

    QCOMPARE(snapshot(work()), before);
    QTRY_COMPARE(leftovers(), QStringList());
    QCOMPARE(strayPackageFiles(QStringLiteral("bad.qlp")), QStringList());
    QVERIFY(!QFileInfo::exists(m_root->path() + QLatin1String("/outside/evil.txt")));
}

void TestCacheController::signalOrder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");

    // The numbers are the values of CacheControllerState: 0 while emptying, 1 while saving, 2
    // while loading, 3 for Idle. Idle comes before the result, except for a load that succeeds.
    // Renumbering the enum breaks these rows.
    QTest::newRow("clean-up") << "cleanup" << QStringList{"state 0", "state 3", "cleaned"};
    QTest::newRow("save") << "save" << QStringList{"state 1", "state 3", "saved"};
    QTest::newRow("failed save") << "failedSave" << QStringList{"state 1", "state 3", "save failed"};
    // The model file is loaded while the load still counts as running.
    QTest::newRow("load") << "load" << QStringList{"state 2", "imported while 2", "state 3"};
    QTest::newRow("failed load") << "failedLoad" << QStringList{"state 2", "state 3", "load failed"};
}

// Writes each signal down as a line of text in the order of arrival and compares the list with the
// row's, so a missing, extra or misplaced signal fails alike.
void TestCacheController::signalOrder()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);

    populate();
    const QString good = makeGoodPackage(QStringLiteral("good.qlp"));
    QVERIFY(writeFile(packages() + QLatin1String("bad.qlp"), "not a zip"));

    CCacheController controller;
    QStringList events;
    bool onGuiThread = true;
    auto note = [&](const QString &event) {
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
        events.append(event);
    };
    connect(&controller, &CCacheController::currentOperationChanged, this,
            [&](CCacheController::CacheControllerState state) { note(QStringLiteral("state %1").arg(state)); });
    connect(&controller, &CCacheController::cacheCleaned, this, [&] { note(QStringLiteral("cleaned")); });
    connect(&controller, &CCacheController::exportFinished, this, [&] { note(QStringLiteral("saved")); });
    connect(&controller, &CCacheController::exportFailed, this, [&] { note(QStringLiteral("save failed")); });
    connect(&controller, &CCacheController::importFailed, this, [&] { note(QStringLiteral("load failed")); });
    // Asks for the state inside the slot, because what counts is its value at the moment of the
    // signal; after the load it would be 3.
    connect(&controller, &CCacheController::cacheImported, this,
            [&] { note(QStringLiteral("imported while %1").arg(controller.currentOperation())); });

    if (operation == QLatin1String("cleanup"))
        controller.cleanupCache();
    else if (operation == QLatin1String("save"))
        controller.saveCacheFile(packages() + QLatin1String("saved.qlp"));
    else if (operation == QLatin1String("failedSave"))
        controller.saveCacheFile(packages() + QLatin1String("missing/saved.qlp"));
    else if (operation == QLatin1String("load"))
        controller.loadCacheFile(good);
    else
        controller.loadCacheFile(packages() + QLatin1String("bad.qlp"));

    // Waits for the expected number of signals and then until the operation is over for good, so
    // one signal too many is also in the list when it is compared.
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), expected.size(), signalTimeout);
    QTRY_VERIFY(settled(controller));
    QCOMPARE(events, expected);
    QVERIFY(onGuiThread);
}

void TestCacheController::openFromCleanupSlot()
{
    // The editor starts the load from its clean-up slot.
    populate();
    const QString good = makeGoodPackage(QStringLiteral("good.qlp"));
    CCacheController controller;
    // Works only because the controller is Idle by the time cacheCleaned goes out; if it still
    // counted as cleaning, this load would be refused as a second operation.
    connect(&controller, &CCacheController::cacheCleaned, this, [&] { controller.loadCacheFile(good); });
    QSignalSpy imported(&controller, &CCacheController::cacheImported);
    controller.cleanupCache();
    QVERIFY(imported.wait(signalTimeout));
    // Only what the package holds may be here, so the text file from populate must be gone.
    // entryList sorts by name, which puts the model file before media.
    QCOMPARE(QDir(work()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({CVariables::magazineFilename(), QStringLiteral("media")}));
}

void TestCacheController::secondOperationIsRefused()
{
    populate();
    const QString good = makeGoodPackage(QStringLiteral("good.qlp"));
    CCacheController controller;
    QSignalSpy imported(&controller, &CCacheController::cacheImported);
    QSignalSpy importFailed(&controller, &CCacheController::importFailed);
    QSignalSpy exportFailed(&controller, &CCacheController::exportFailed);
    QSignalSpy exportFinished(&controller, &CCacheController::exportFinished);
    QSignalSpy cleaned(&controller, &CCacheController::cacheCleaned);
    // Only starts the load. Its end arrives through the event loop, which does not run until the
    // wait further down, so the three calls below are sure to meet a running operation.
    controller.loadCacheFile(good);

    const QString other = packages() + QLatin1String("other.qlp");
    // Besides keeping the warning out of the output, ignoreMessage makes the test fail if no
    // matching warning comes. It has to stand before the call that warns.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("running.*not saved")));
    controller.saveCacheFile(other);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("running.*not opened")));
    controller.loadCacheFile(other);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    controller.cleanupCache();

    // The refusals are signalled from within the calls, so no wait is needed. Save and load say so
    // with a signal; the refused clean-up gives only its warning.
    QCOMPARE(exportFailed.count(), 1);
    QCOMPARE(exportFailed.at(0).at(0).toString(), other);
    QCOMPARE(importFailed.count(), 1);
    QCOMPARE(controller.currentOperation(), CCacheController::Loading);

    // The first operation goes on undisturbed.
    QVERIFY(imported.wait(signalTimeout));
    QTRY_VERIFY(settled(controller));
    // Still the one from the refused load: the first load added no failure of its own.
    QCOMPARE(importFailed.count(), 1);
    QCOMPARE(exportFinished.count(), 0);
    QCOMPARE(cleaned.count(), 0);
    QVERIFY(!QFileInfo::exists(other));
    QCOMPARE(readFile(work() + QLatin1String("media/new.bin")), randomBytes(64 * 1024, 7));
}

void TestCacheController::loadTurnedDown_data()
{
    QTest::addColumn<bool>("turnedDown");
    QTest::newRow("taken") << false;
    QTest::newRow("turned down") << true;
}

// A receiver of cacheImported that finds the model bad further in turns the
// load down: the working folder is as it was. Either way nothing of the
// other folder stays.
void TestCacheController::loadTurnedDown()
{
    QFETCH(bool, turnedDown);
    const QString package = packages() + QLatin1String("cut.qlp");
    // The first 300 bytes are the 60 of the head, eight page lines of 29 (232) and 8 bytes of the
    // ninth, so the XML breaks off inside a page tag. Its beginning is good, and the controller
    // passes it on to the receivers of cacheImported.
    QVERIFY(writeZip(package, {{CVariables::magazineFilename(), modelXml().left(300)},
                               {QStringLiteral("media/new.bin"), randomBytes(4096, 9)}}));
    populate();
    const QMap<QString, QByteArray> before = snapshot(work());

    CCacheController controller;
    bool reverted = false;
    connect(&controller, &CCacheController::cacheImported, this, [&] {
        // The state is still Loading inside the slot, the only time at which a load can be turned
        // down; the package's files already stand in the working folder.
        QCOMPARE(controller.currentOperation(), CCacheController::Loading);
        QVERIFY(QFile::exists(work() + QLatin1String("media/new.bin")));
        if (turnedDown)
            reverted = controller.revertLoad();
    });
    QSignalSpy imported(&controller, &CCacheController::cacheImported);
    controller.loadCacheFile(package);
    QVERIFY(imported.wait(signalTimeout));
    // Stays false when the slot did not ask, so this checks both rows: revertLoad succeeded where
    // it was called.
    QCOMPARE(reverted, turnedDown);
    QCOMPARE(controller.currentOperation(), CCacheController::Idle);
    if (turnedDown) {
        QCOMPARE(snapshot(work()), before);
    } else {
        QVERIFY(QFile::exists(work() + QLatin1String("media/new.bin")));
        // photo.jpg came from populate and is not in the package, so a load that was taken must
        // have replaced the folder and not merely added to it.
        QVERIFY(!QFile::exists(work() + QLatin1String("media/photo.jpg")));
    }
    QTRY_COMPARE(leftovers(), QStringList());
    // Outside a load there is nothing to turn down.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no load to turn down")));
    QVERIFY(!controller.revertLoad());
}

void TestCacheController::abortLoad_data()
{
    QTest::addColumn<int>("when");
    QTest::newRow("at once") << int(AbortAtOnce);
    QTest::newRow("while unpacking") << int(AbortWhileUnpacking);
    QTest::newRow("after the folder was replaced") << int(AbortTooLate);
}

void TestCacheController::abortLoad()
{
    QFETCH(int, when);

    // A package big enough that unpacking takes a while.
    populateLarge(8, 8 * 1024 * 1024);
    const QString package = packages() + QLatin1String("large.qlp");
    {
        // A controller of its own, gone at the end of the block, so the one under test starts
        // without a history of signals or watchers.
        CCacheController saver;
        QSignalSpy finished(&saver, &CCacheController::exportFinished);
        saver.saveCacheFile(package);
        QVERIFY(finished.wait(signalTimeout));
    }
    // The large files have to go: the late case takes large0.bin in the working folder as the sign
    // that the load has replaced it, and a copy left over would give that sign at once.
    QVERIFY(QDir(work()).removeRecursively());
    populate();
    const QMap<QString, QByteArray> before = snapshot(work());

    CCacheController controller;
    QSignalSpy states(&controller, &CCacheController::currentOperationChanged);
    QSignalSpy imported(&controller, &CCacheController::cacheImported);
    QSignalSpy failed(&controller, &CCacheController::importFailed);
    controller.loadCacheFile(package);
    // The package is unpacked beside the working folder first, so a new name there means that the
    // work is under way while the old files still stand.
    if (when == AbortWhileUnpacking)
        QVERIFY(holdsSoon([this] { return !leftovers().isEmpty(); }));
    if (when == AbortTooLate) {
        // The package's files stand in the working folder: the load is past
        // its point of no return, and ends as it would have, at once.
        QVERIFY(holdsSoon([this] { return QFile::exists(work() + QLatin1String("media/large0.bin")); }));
        // False, as there is nothing left to abort. The call itself brings the load to its end:
        // cacheImported has been counted by the next line, though no event loop has run in
        // between.
        QVERIFY(!controller.doAbort());
        QCOMPARE(imported.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(controller.currentOperation(), CCacheController::Idle);
        QTRY_VERIFY(settled(controller));
        // Counted again after the event loop has run, since the worker's own result must not
        // report the same load a second time.
        QCOMPARE(imported.count(), 1);
        QVERIFY(!QFile::exists(work() + QLatin1String("media/photo.jpg")));
        QTRY_COMPARE(leftovers(), QStringList());
        return;
    }
    QVERIFY(controller.doAbort());
    QCOMPARE(controller.currentOperation(), CCacheController::Idle);
    // Loading from the start and Idle from doAbort, which sets it before it returns and does not
    // leave it to the worker's end.
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(0).value<CCacheController::CacheControllerState>(), CCacheController::Idle);

    // Lets the abandoned worker come to its end. An aborted load is neither a success nor a
    // failure, so nothing may be signalled even now.
    QTRY_VERIFY(settled(controller));
    QCOMPARE(imported.count(), 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(snapshot(work()), before);
    QTRY_COMPARE(leftovers(), QStringList());

    // The controller takes the next operation.
    controller.loadCacheFile(package);
    QVERIFY(imported.wait(signalTimeout));
}

void TestCacheController::abortSave_data()
{
    QTest::addColumn<bool>("whileWriting");
    QTest::newRow("at once") << false;
    QTest::newRow("while writing") << true;
}

void TestCacheController::abortSave()
{
    QFETCH(bool, whileWriting);

    const QString package = packages() + QLatin1String("project.qlp");
    const QByteArray old = "the old package";
    // Stands where the save will write. It has to survive an abort, so the new package may take
    // its place only once it is complete.
    QVERIFY(writeFile(package, old));
    populateLarge(8, 8 * 1024 * 1024);

    CCacheController controller;
    QSignalSpy finished(&controller, &CCacheController::exportFinished);
    QSignalSpy failed(&controller, &CCacheController::exportFailed);
    controller.saveCacheFile(package);
    // Waits until bytes have reached the packages folder, without letting events through, so the
    // save is stopped with a half-written file that has to disappear.
    if (whileWriting)
        QVERIFY(holdsSoon([this] { return packageBeingWritten(); }));
    controller.doAbort();
    QCOMPARE(controller.currentOperation(), CCacheController::Idle);

    QTRY_VERIFY(settled(controller));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(readFile(package), old);
    // The half-written file must be gone as well, whether it had a name or not.
    QCOMPARE(strayPackageFiles(QStringLiteral("project.qlp")), QStringList());
}

void TestCacheController::saveFailure_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing folder") << "missing" << "cannot be written";
    QTest::newRow("path under a file") << "underFile" << "cannot be written";
    QTest::newRow("name of a folder") << "folder" << "cannot be written";
    QTest::newRow("no model file") << "noModel" << "no model file";
}

// Each row spoils one condition of a save, expects exportFailed with the path and the reason, and
// checks that the packages folder holds nothing new.
void TestCacheController::saveFailure()
{
    QFETCH(QString, target);
    QFETCH(QString, message);

    populate();
    const QByteArray old = "the old package";
    QString package = packages() + QLatin1String("project.qlp");
    QVERIFY(writeFile(package, old));

    if (target == QLatin1String("missing")) {
        package = packages() + QLatin1String("missing/project.qlp");
    } else if (target == QLatin1String("folder")) {
        package = packages() + QLatin1String("folder.qlp");
        // A folder has the package's name and is not empty, so it cannot be removed like an empty
        // one to make room for the file.
        QVERIFY(QDir().mkpath(package + QLatin1String("/inside")));
    } else if (target == QLatin1String("underFile")) {
        // Fails for every user, root included, unlike a read-only folder.
        QVERIFY(writeFile(packages() + QLatin1String("plain.txt"), "a file, not a folder"));
        package = packages() + QLatin1String("plain.txt/project.qlp");
    } else if (target == QLatin1String("noModel")) {
        // Here the destination is fine and the source is at fault: project.qlp, the target itself,
        // must keep its old content.
        QVERIFY(QFile::remove(work() + CVariables::magazineFilename()));
    }

    CCacheController controller;
    QSignalSpy finished(&controller, &CCacheController::exportFinished);
    QSignalSpy failed(&controller, &CCacheController::exportFailed);
    controller.saveCacheFile(package);
    QVERIFY(failed.wait(signalTimeout));
    QCOMPARE(failed.at(0).at(0).toString(), package);
    const QString text = failed.at(0).at(1).toString();
    QVERIFY2(text.contains(message), qPrintable(text));
    QTRY_VERIFY(settled(controller));
    QCOMPARE(finished.count(), 0);

    QCOMPARE(readFile(packages() + QLatin1String("project.qlp")), old);
    // The names that are allowed, in the order in which entryList sorts them: folder.qlp and
    // plain.txt both come before project.qlp, hence the prepend. The row with the missing folder
    // adds none, so the save must not make that folder.
    QStringList expected{QStringLiteral("project.qlp")};
    if (target == QLatin1String("folder"))
        expected.prepend(QStringLiteral("folder.qlp"));
    if (target == QLatin1String("underFile"))
        expected.prepend(QStringLiteral("plain.txt"));
    QStringList names = QDir(packages()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(names, expected);
}

// A small file system of its own, mounted for the test's life.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        // The limit is 1 MiB. execute returns the command's exit code, or a negative number if it
        // did not start or crashed, so anything but 0 counts as not mounted.
        m_mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                QStringLiteral("-o"), QStringLiteral("size=1m"),
                                                                QStringLiteral("tmpfs"), folder})
            == 0;
    }
    // Unmounts only what was mounted here. This must happen before cleanup deletes the root, since
    // a mount point in use cannot be removed.
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

void TestCacheController::fullDisk()
{
    // Declared first and so destroyed last: the controller is gone before the file system is
    // unmounted.
    const SmallDisk disk(m_root->path() + QLatin1String("/small"));
    if (!disk.isMounted())
        QSKIP("mounting a small file system needs root");
    const QString small = m_root->path() + QLatin1String("/small/");

    // Saving onto it fails part-way, and says why.
    populateLarge(1, 2 * 1024 * 1024);
    CCacheController controller;
    QSignalSpy exportFailed(&controller, &CCacheController::exportFailed);
    controller.saveCacheFile(small + QLatin1String("project.qlp"));
    QVERIFY(exportFailed.wait(signalTimeout));
    QString text = exportFailed.at(0).at(1).toString();
    QVERIFY2(text.contains(QLatin1String("is full")), qPrintable(text));
    // The part that was written has to be removed again, or it would keep the disk full.
    QCOMPARE(QDir(small).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // A package that would not fit is refused before anything is unpacked.
    const QString package = packages() + QLatin1String("project.qlp");
    QSignalSpy exportFinished(&controller, &CCacheController::exportFinished);
    // The same content goes to the ordinary disk, which gives a good package of somewhat more than
    // 2 MiB for the second half.
    controller.saveCacheFile(package);
    QVERIFY(exportFinished.wait(signalTimeout));
    // Moves the working folder onto the small disk; from here on work() leads there. It gets a
    // model of a few kilobytes, so there is something that a failed load could damage.
    CAppPaths::setCachePathOverride(small + QLatin1String("work"));
    QVERIFY(QDir().mkpath(work()));
    QVERIFY(writeFile(work() + CVariables::magazineFilename(), modelXml()));
    const QMap<QString, QByteArray> before = snapshot(work());
    QSignalSpy importFailed(&controller, &CCacheController::importFailed);
    controller.loadCacheFile(package);
    QVERIFY(importFailed.wait(signalTimeout));
    text = importFailed.at(0).at(0).toString();
    QVERIFY2(text.contains(QLatin1String("free")), qPrintable(text));
    QCOMPARE(snapshot(work()), before);
    // Only the working folder may be there: a folder begun for unpacking would show as a second
    // name.
    QCOMPARE(QDir(small).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("work")});
}

void TestCacheController::isDirty_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("dirty");

    QTest::newRow("no folder") << "none" << false;
    // Needs no branch in isDirty, because init leaves an empty working folder behind.
    QTest::newRow("empty folder") << "empty" << false;
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a hidden file") << "hidden" << true;
    QTest::newRow("an empty sub-folder") << "folder" << true;
}

void TestCacheController::isDirty()
{
    // Spoils the empty folder that init made, or removes it, as the row asks. A single entry of
    // any of these kinds, even an empty sub-folder, makes it dirty.
    QFETCH(QString, content);
    QFETCH(bool, dirty);

    if (content == QLatin1String("none"))
        QVERIFY(QDir(work()).removeRecursively());
    else if (content == QLatin1String("file"))
        QVERIFY(writeFile(work() + CVariables::autosaveFilename(), "<quillon format=\"1\"/>"));
    else if (content == QLatin1String("hidden"))
        QVERIFY(writeFile(work() + QLatin1String(".hidden"), "x"));
    else if (content == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(work() + QLatin1String("media")));

    QCOMPARE(CCacheController::isDirty(), dirty);
}


// A package that unpacks to far more than its size is refused before
// anything is written, once it declares more than a size; both limits are
// settings. Media are stored, near 1 to 1, and always open.
void TestCacheController::expansionLimit_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("method");
    QTest::addColumn<qint64>("checkBytes");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("opens");

    // 8 MiB of zeros deflate to about 8 KiB. Against a check size of 1 MiB that is examined and
    // refused, a ratio of 5000 lets it through, and a check size of 16 MiB leaves it unexamined.
    const QByteArray zeros(8 * 1024 * 1024, '\0');
    const qint64 mebibyte = 1024 * 1024;
    // 0: the default.
    QTest::newRow("deflated about 1000 to 1") << zeros << int(Z_DEFLATED) << mebibyte << 0.0 << false;
    QTest::newRow("the same with a higher ratio allowed") << zeros << int(Z_DEFLATED) << mebibyte << 5000.0 << true;
    QTest::newRow("the same below the size") << zeros << int(Z_DEFLATED) << 16 * mebibyte << 0.0 << true;
    // The cast is needed: Qt Test wants each value to have exactly the type of its column, and a
    // plain 0 is an int.
    QTest::newRow("the same under the default size") << zeros << int(Z_DEFLATED) << qint64(0) << 0.0 << true;
    // 4 MiB is over the check size, but stored data make the package a little larger than its
    // content, so the ratio stays under even this tight limit.
    QTest::newRow("stored media") << randomBytes(4 * 1024 * 1024, 9) << 0 << mebibyte << 1.01 << true;
}

void TestCacheController::expansionLimit()
{
    QFETCH(QByteArray, data);
    QFETCH(int, method);
    QFETCH(qint64, checkBytes);
    QFETCH(double, ratio);
    QFETCH(bool, opens);

    // Both settings are written before the load starts, since they decide whether the controller
    // takes the package.
    QSettings().setValue(QStringLiteral("packageExpansionCheckBytes"), checkBytes);
    QSettings().setValue(QStringLiteral("packageMaxExpansionRatio"), ratio);
    const QString package = packages() + QLatin1String("expands.qlp");
    QVERIFY(writeZip(package, {{CVariables::magazineFilename(), "<quillon format=\"1\"/>"},
                               {QStringLiteral("media/big.bin"), data, 0100644, method}}));
    populate();
    const QMap<QString, QByteArray> before = snapshot(work());

    CCacheController controller;
    QSignalSpy imported(&controller, &CCacheController::cacheImported);
    QSignalSpy failed(&controller, &CCacheController::importFailed);
    controller.loadCacheFile(package);
    // Either outcome ends the wait, so a wrong one shows at once in the comparison below and not
    // as a time-out.
    QTRY_COMPARE_WITH_TIMEOUT(imported.count() + failed.count(), 1, signalTimeout);
    // Removed before the checks, because a check that fails leaves the function and the settings
    // would then reach the next rows.
    QSettings().remove(QStringLiteral("packageExpansionCheckBytes"));
    QSettings().remove(QStringLiteral("packageMaxExpansionRatio"));
    QCOMPARE(imported.count(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(readFile(work() + QLatin1String("media/big.bin")), data);
        return;
    }
    const QString text = failed.at(0).at(0).toString();
    QVERIFY2(text.contains(QLatin1String("times its size")), qPrintable(text));
    QCOMPARE(snapshot(work()), before);
    QTRY_COMPARE(leftovers(), QStringList());
}

// The mail sender's settings hold its scrambled password: a package that
// carries them is the owner's alone, one without keeps the usual modes.
void TestCacheController::mailSettingsMakeThePackageOwnersOnly()
{
    // For a file of the user who runs the test Qt sets the owner bits and the user bits alike, so
    // mode 0600 reads as these four together.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    populate();
    CCacheController controller;
    QSignalSpy finished(&controller, &CCacheController::exportFinished);
    const QString plain = packages() + QLatin1String("plain.qlp");
    controller.saveCacheFile(plain);
    QVERIFY(finished.wait(signalTimeout));
    // Relies on a umask that leaves the group its read permission, as the common 022 does; under
    // 077 this line would fail.
    QVERIFY(QFile(plain).permissions() & QFile::ReadGroup);

    QVERIFY(writeFile(work() + CVariables::mailConfigFilename(), "[AuthInfo]\nEncodedPassword=2abc\n"));
    // plain.qlp exists already and the group can read it, so saving over it has to take that right
    // away; mail.qlp is new and must start without it.
    for (const QString &name : QStringList{plain, packages() + QLatin1String("mail.qlp")}) {
        controller.saveCacheFile(name);
        QVERIFY(finished.wait(signalTimeout));
        // Compared for equality, so any right of the group or of others fails the test.
        QCOMPARE(QFile(name).permissions(), ownerOnly);
    }
}

QUILLON_TEST_MAIN(TestCacheController)
#include "tst_cachecontroller.moc"
