/*
 * Plays table downloads through CDatabaseConverter against a server on the loopback address and
 * checks the one signal that comes back: a file recognised as CSV, or an error with the expected
 * words. The cap of 1000 bytes and the timeout of 2000 ms that the rows count on are set in
 * initTestCase, together with a network factory that cleanupTestCase takes out again. A row of
 * download_data holds the server's raw answer, the outcome and whether local addresses are
 * allowed; download stores that last value as a setting before it asks for the file.
 */
#include "tables/cdatabaseconverter.h"
#include "net/cdownloadmanager.h"
#include "net/cnetworkguard.h"
#include "loopbackserver.h"

#include <QNetworkAccessManager>

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>


class TestTableDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void download_data();
    void download();
    void refusedAddresses();
};

void TestTableDownload::initTestCase()
{
    // QSettings() without arguments files its values under these two names, so they must be set
    // before its first use below. The process id keeps runs at the same time apart.
    QCoreApplication::setOrganizationName(QStringLiteral("quillon-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tabledownload-%1").arg(QCoreApplication::applicationPid()));
    QSettings().setValue(QStringLiteral("tableDownloadMaxBytes"), 1000);
    QSettings().setValue(QStringLiteral("tableDownloadTimeoutMs"), 2000);
    // The test harness keeps programs offline; this test talks to its own
    // loopback server only.
    CDownloadManager::setNetworkFactory([](QObject *parent) { return new QNetworkAccessManager(parent); });
}

void TestTableDownload::cleanupTestCase()
{
    CDownloadManager::setNetworkFactory({});
    QSettings().clear();
}

void TestTableDownload::download_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QString>("error");
    // The server is on this computer: only the setting lets tables reach it.
    QTest::addColumn<bool>("localAllowed");

    QTest::newRow("a table") << httpAnswer("200 OK", "a,b\n1,2\n3,4\n") << true << QString() << true;
    QTest::newRow("a table on this computer") << httpAnswer("200 OK", "a,b\n1,2\n3,4\n") << false
                                              << "leads to this computer or its local network" << false;
    // The verdict has to come from the content: the bytes begin as a zip archive does, though the
    // address ends in .csv.
    QTest::newRow("a spreadsheet") << httpAnswer("200 OK", QByteArray("PK\x03\x04", 4) + QByteArray(100, '\0')) << false
                                   << "/table.csv is a spreadsheet" << true;
    QTest::newRow("404") << httpAnswer("404 Not Found", "gone") << false << "answered with error 404" << true;
    // The 5000 bytes pass the cap of 1000 set in initTestCase, and the 2 s of the next row are its
    // 2000 ms.
    QTest::newRow("over the cap") << httpAnswer("200 OK", QByteArray(5000, 'x')) << false << "is larger than" << true;
    QTest::newRow("too slow") << QByteArray() << false << "did not answer in 2 s" << true;
    QTest::newRow("redirect to file:") << httpAnswer("302 Found", "", "Location: file:///etc/passwd\r\n") << false
                                       << "not a web address" << true;
}

void TestTableDownload::download()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, downloaded);
    QFETCH(QString, error);
    QFETCH(bool, localAllowed);

    QSettings().setValue(CNetworkGuard::localAddressesSetting(), localAllowed);
    LoopbackServer server;
    server.response = response;
    CDatabaseConverter converter;
    QSignalSpy done(&converter, &CDatabaseConverter::fileDownloaded);
    QSignalSpy failed(&converter, &CDatabaseConverter::fileNetworkError);
    LoopbackServer::startLog();
    QVERIFY(converter.downloadFile(server.url("table.csv")));
    // The outcome must arrive through the event loop, not from within the call that starts the
    // download.
    QVERIFY(done.isEmpty() && failed.isEmpty());
    // The wait is longer than the 2 s timeout, so that the slow row can still report.
    QTRY_VERIFY_WITH_TIMEOUT(done.count() + failed.count() == 1, 5000);
    LoopbackServer::stopLog();
    for (const QString &line : qAsConst(LoopbackServer::logged()))
        QVERIFY2(!line.contains(QLatin1String("secret")), qPrintable(line));
    QCOMPARE(done.count(), downloaded ? 1 : 0);
    if (downloaded) {
        QCOMPARE(converter.fileType(), int(CDatabaseConverter::CsvFile));
        QCOMPARE(converter.csvHeaders(), (QStringList{"a", "b"}));
    } else {
        const QString text = failed.first().first().toString();
        QVERIFY2(text.contains(error), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("secret")));
        QCOMPARE(converter.fileType(), int(CDatabaseConverter::NoFile));
    }
    // A refused local address has to be turned down before a connection is made, not once an
    // answer is there.
    if (!localAllowed)
        QCOMPARE(server.connections, 0);
}

void TestTableDownload::refusedAddresses()
{
    CDatabaseConverter converter;
    for (const QString &address : {QString(), QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://host/a.csv"),
                                   QStringLiteral("not an address")})
        QVERIFY2(!converter.downloadFile(address), qPrintable(address));
}

QTEST_GUILESS_MAIN(TestTableDownload)
#include "tst_tabledownload.moc"
