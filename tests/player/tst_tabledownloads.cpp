/*
 * Fetches tables from a loopback server and checks which database file each table name leads to
 * afterwards. One controller serves the whole run, while each test starts from a reset project
 * with one page, on which addTable puts its table blocks. CTableDownloads::start takes the
 * magazine and returns how many tables it handles; the event loop then runs until finished
 * arrives. After that CTableData::pathOf shows the outcome: a path in the temporary folder for a
 * replaced table, the one in the cache folder for a kept one.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "host/ccontentcontroller.h"
#include "tables/cdatabaseconverter.h"
#include "net/cdownloadmanager.h"
#include "net/cnetworkguard.h"
#include "loopbackserver.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "runtime/ctabledata.h"
#include "ctabledownloads.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Returns -1 when the database cannot be opened or has no data table, so a failure is not mistaken
// for an empty table, which gives 0.
int rowsOf(const QString &path)
{
    int rows = -1;
    {
        // The inner block destroys the query and the handle before removeDatabase runs, since Qt
        // warns about a connection that is still in use. The name "check" is free again for the
        // next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM data"), db);
            if (query.next())
                rows = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

} // namespace

class TestTableDownloads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startDownloads_data();
    void startDownloads();
    void onlyMarkedTablesAndTheNextPresentation();

private:
    CBlock *addTable(const QString &address, bool onStart, const QString &database);

    // Deleted with the test object, which is after cleanupTestCase has stopped the controller that
    // uses the folder.
    QTemporaryDir m_cache;
};

void TestTableDownloads::initTestCase()
{
    QVERIFY(m_cache.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("quillon-tests"));
    // A default QSettings finds its store by these two names, so they come before the first
    // setValue. The process id keeps parallel runs apart, and the clear() at the end empties only
    // this run's settings.
    QCoreApplication::setApplicationName(QStringLiteral("tabledownloads-%1").arg(QCoreApplication::applicationPid()));
    CAppPaths::setCachePathOverride(m_cache.path());
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(TestController::start(CContentController::Player), 0);
    // The good tables are far below 1000 bytes, while the 5000 bytes of the "too large" row are
    // above it.
    QSettings().setValue(QStringLiteral("tableDownloadMaxBytes"), 1000);
    // Well below the 8000 ms the tests wait for finished, so a silent server ends as a reported
    // reason and not as a test that ran out of time.
    QSettings().setValue(QStringLiteral("tableDownloadTimeoutMs"), 1500);
    // The harness keeps programs offline; this test talks to its own
    // loopback server only, which the setting lets tables reach.
    QSettings().setValue(CNetworkGuard::localAddressesSetting(), true);
    CDownloadManager::setNetworkFactory([](QObject *parent) { return new QNetworkAccessManager(parent); });
}

void TestTableDownloads::cleanupTestCase()
{
    CDownloadManager::setNetworkFactory({});
    QSettings().clear();
    TestController::stop();
}

// Qt Test calls this before each test function and each data row, so no table of an earlier row is
// counted by start().
void TestTableDownloads::init()
{
    CProject::instance()->reset();
    new CPage(CProject::instance()->magazine());
}

// Needs the page made by init(), as the block goes on page 0. An empty database name gives a table
// that start() is expected to pass over.
CBlock *TestTableDownloads::addTable(const QString &address, bool onStart, const QString &database)
{
    auto *block = new CBlock(CProject::instance()->magazine()->pageAtAbs(0), CBlock::Table);
    auto *table = qobject_cast<CTableDelegate *>(block->delegate());
    table->setDownloadUrl(address);
    table->setDownloadOnStartup(onStart);
    table->setDatabase(database);
    block->setDatabase(database);
    return block;
}

// An address without a colon is a path on the loopback server, one with a colon is used as it
// stands. The why column is looked at only in rows where the table is kept.
void TestTableDownloads::startDownloads_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("why");

    QTest::newRow("a table") << httpAnswer("200 OK", "a,b\n1,2\n3,4\n5,6\n") << "table.csv" << true << QString();
    QTest::newRow("an XML table") << httpAnswer("200 OK", "<rows><row><a>1</a></row><row><a>2</a></row></rows>")
                                  << "table.xml" << true << QString();
    QTest::newRow("not found") << httpAnswer("404 Not Found", "gone") << "table.csv" << false << "error 404";
    QTest::newRow("too large") << httpAnswer("200 OK", QByteArray(5000, 'x')) << "table.csv" << false << "larger than";
    // The explicit length and the sized constructor carry the bytes through as they are, zeros
    // included. With 104 bytes the body stays below the size limit, so the size cannot be the
    // reason for refusing it.
    QTest::newRow("not a table") << httpAnswer("200 OK", QByteArray("PK\x03\x04", 4) + QByteArray(100, '\0'))
                                 << "table.csv" << false << "spreadsheet";
    QTest::newRow("broken XML") << httpAnswer("200 OK", "<rows><row><a>1</row>") << "table.xml" << false << "";
    QTest::newRow("no answer") << QByteArray() << "table.csv" << false << "did not answer";
    QTest::newRow("not a web address") << QByteArray() << "file:///etc/passwd" << false << "not a web address";
}

void TestTableDownloads::startDownloads()
{
    QFETCH(QByteArray, response);
    QFETCH(QString, address);
    QFETCH(bool, replaced);
    QFETCH(QString, why);

    LoopbackServer server;
    server.response = response;
    const QString bundled = QStringLiteral("bundled.sqlite");
    addTable(address.contains(QLatin1Char(':')) ? address : server.url(address), true, bundled);
    // Reading the downloaded file, its preview included, is no work of the
    // window's thread.
    QAtomicInt readsOnTheWindowThread = 0;
    QThread *window = QThread::currentThread();
    // The observer is called on the thread that does the reading, whichever that is, so the
    // counter it raises is atomic.
    CDatabaseConverter::setReadObserver([&] {
        if (QThread::currentThread() == window)
            readsOnTheWindowThread.ref();
    });
    CTableDownloads downloads;
    // The spies exist before start(), so a signal sent during that call is counted too.
    QSignalSpy replacedSpy(&downloads, &CTableDownloads::tableReplaced);
    QSignalSpy keptSpy(&downloads, &CTableDownloads::tableKept);
    QSignalSpy finished(&downloads, &CTableDownloads::finished);
    LoopbackServer::startLog();
    // The refused file address counts as 1 as well: its failure is told by tableKept, not by a
    // lower return value.
    QCOMPARE(downloads.start(CProject::instance()->magazine()), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 8000);
    LoopbackServer::stopLog();
    CDatabaseConverter::setReadObserver({});
    QCOMPARE(int(readsOnTheWindowThread), 0);

    QCOMPARE(replacedSpy.count(), replaced ? 1 : 0);
    QCOMPARE(keptSpy.count(), replaced ? 0 : 1);
    const QString path = CTableData::pathOf(bundled);
    if (replaced) {
        QVERIFY(path.startsWith(CAppPaths::tempPath()));
        // The XML row brings two records and the CSV row three below its header line, so two is
        // the least that both must reach.
        QVERIFY(rowsOf(path) >= 2);
    } else {
        QCOMPARE(path, CAppPaths::cacheFilePath(bundled));
        const QString text = keptSpy.first().at(1).toString();
        QVERIFY2(text.contains(why), qPrintable(text));
    }
    // The address's password reaches no log line.
    for (const QString &line : qAsConst(LoopbackServer::logged()))
        QVERIFY2(!line.contains(QLatin1String("secret")), qPrintable(line));
}

// Of three tables only the first is both marked for startup and named, so start() returns 1. The
// second lacks the mark, the third a database name.
void TestTableDownloads::onlyMarkedTablesAndTheNextPresentation()
{
    LoopbackServer server;
    server.response = httpAnswer("200 OK", "a\n1\n2\n");
    addTable(server.url("marked.csv"), true, QStringLiteral("marked.sqlite"));
    addTable(server.url("unmarked.csv"), false, QStringLiteral("unmarked.sqlite"));
    addTable(server.url("nameless.csv"), true, QString());
    CTableDownloads downloads;
    QSignalSpy finished(&downloads, &CTableDownloads::finished);
    QCOMPARE(downloads.start(CProject::instance()->magazine()), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 8000);
    QVERIFY(CTableData::pathOf(QStringLiteral("marked.sqlite")).startsWith(CAppPaths::tempPath()));
    QCOMPARE(CTableData::pathOf(QStringLiteral("unmarked.sqlite")), CAppPaths::cacheFilePath("unmarked.sqlite"));

    // A view of the table reads the download, and the bundled file again
    // once another presentation starts.
    CTableData view;
    view.setDatabase(QStringLiteral("marked.sqlite"));
    QTRY_COMPARE(int(view.status()), int(CTableData::Ready));
    QCOMPARE(view.count(), 2);
    // The reset leaves no table to fetch, hence the 0 from start(). That second call on the same
    // object is what ends the replacement made by the first.
    CProject::instance()->reset();
    QCOMPARE(downloads.start(CProject::instance()->magazine()), 0);
    QCOMPARE(CTableData::pathOf(QStringLiteral("marked.sqlite")), CAppPaths::cacheFilePath("marked.sqlite"));
    // The cache folder holds no marked.sqlite, so Missing shows that the view left the download
    // without another setDatabase call.
    QTRY_COMPARE(int(view.status()), int(CTableData::Missing));
}

QUILLON_TEST_MAIN(TestTableDownloads)
#include "tst_tabledownloads.moc"
