/*
 * Runs CDownloadManager against FakeNetwork, where the cases themselves choose the body, status,
 * redirect or silence that an address gets. The factory and the table of answers are static, so
 * init() sets both up afresh before each case. A case fills in its answers first and then calls
 * doDownload(), which returns a file name at once and reports later through downloadEnd. That name
 * ties everything together: the signal carries it, the file lies under it, and failure(),
 * failureText() and httpStatus() are asked with it.
 */
#include "testmain.h"

#include "fakenetwork.h"

#include "capppaths.h"
#include "net/cdownloadmanager.h"

// Downloads on a network that answers from a table.
class TestDownloadManager : public QObject
{
    Q_OBJECT

    static QByteArray contents(const QString &path)
    {
        // A file that can't be opened reads as empty, so a comparison with "hello" fails for a
        // missing file as well.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void cleanupTestCase() { CDownloadManager::setNetworkFactory({}); }
    void init()
    {
        // Set again before each case, because testRunsAreOffline() takes the factory away.
        CDownloadManager::setNetworkFactory([](QObject *parent) { return new FakeNetwork(parent); });
        FakeNetwork::reset();
    }

    void downloadsIntoTheTemporaryFolder()
    {
        FakeNetwork::answers().insert(QStringLiteral("https://host.example/a/list.txt"),
                                      {QByteArray("hello"), 200, {}, QNetworkReply::NoError, false});
        CDownloadManager manager;
        // The spy is connected before doDownload(), so a signal sent too early would be counted
        // too.
        QSignalSpy ended(&manager, &CDownloadManager::downloadEnd);
        const QString first = manager.doDownload(QUrl(QStringLiteral("https://host.example/a/list.txt")));
        const QString second = manager.doDownload(QUrl(QStringLiteral("https://host.example/a/list.txt")));
        // Never from within doDownload.
        QCOMPARE(ended.count(), 0);
        // The same address asked for twice gets two names, so two downloads under way at once
        // don't write into one file.
        QVERIFY(first != second);
        QVERIFY(first.startsWith(CAppPaths::tempPath()));
        QVERIFY(first.endsWith(QLatin1String(".txt")));
        QTRY_COMPARE(ended.count(), 2);
        // The signal's second argument is the size in bytes, 5 for "hello"; a failed download
        // gives -1 there.
        QCOMPARE(ended.at(0).at(1).toInt(), 5);
        QCOMPARE(contents(first), QByteArray("hello"));
        QCOMPARE(contents(second), QByteArray("hello"));
        QCOMPARE(manager.failure(first), CDownloadManager::NoFailure);
        // Finished files are still there after downloadEnd, so the case removes them itself.
        QFile::remove(first);
        QFile::remove(second);
    }

    void namesAreItsOwn()
    {
        CDownloadManager manager;
        // The address tries to climb out of the folder with plain and with percent-encoded
        // slashes. No answer is set up for it, as just the name returned at once matters.
        const QString name = manager.doDownload(QUrl(QStringLiteral("https://host.example/../../x/evil%2F..%2Fname.sh;rm")));
        // absolutePath() ends without a slash and tempPath() with one. Equality means the file
        // lies directly in the folder, not above or below it.
        QCOMPARE(QFileInfo(name).absolutePath() + QLatin1Char('/'), CAppPaths::tempPath());
        QVERIFY(!name.contains(QLatin1String("evil")));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("words");
        // The table has a good answer for this address, so the address check alone can make the
        // row fail.
        QTest::newRow("refused address") << QStringLiteral("http://host.example/x") << 200 << QString() << QByteArray("x")
                                         << int(CDownloadManager::Refused) << "not one this program may load";
        QTest::newRow("error status") << QStringLiteral("https://host.example/x") << 404 << QString() << QByteArray("x")
                                      << int(CDownloadManager::HttpError) << "answered with error 404";
        // The first address passes the check and its redirect doesn't. The target has a good
        // answer too, so following it would end in success and show up here.
        QTest::newRow("refused redirect") << QStringLiteral("https://host.example/x") << 200
                                          << QStringLiteral("http://host.example/y") << QByteArray()
                                          << int(CDownloadManager::Refused) << "or one it led to";
        // 2000 bytes against the cap of 1000 that failures() gives to doDownload().
        QTest::newRow("over the cap") << QStringLiteral("https://host.example/x") << 200 << QString()
                                      << QByteArray(2000, 'x') << int(CDownloadManager::TooLarge) << "larger than";
        // The timeout of 300 ms set in failures() appears in the text as 1 s, not as 0 s.
        QTest::newRow("silent") << QStringLiteral("https://host.example/silent") << 200 << QString() << QByteArray()
                                << int(CDownloadManager::TimedOut) << "did not answer in 1 s";
    }

    void failures()
    {
        QFETCH(QString, address);
        QFETCH(int, status);
        QFETCH(QString, redirect);
        QFETCH(QByteArray, body);
        QFETCH(int, reason);
        QFETCH(QString, words);
        FakeNetwork::answers().insert(address, {body, status, QUrl(redirect), QNetworkReply::NoError, false});
        FakeNetwork::answers().insert(QStringLiteral("http://host.example/y"),
                                      {QByteArray("y"), 200, {}, QNetworkReply::NoError, false});
        // Inserted after the row's own answer: in the "silent" row both have the same address, and
        // this one, with the last field true, has to stand.
        FakeNetwork::answers().insert(QStringLiteral("https://host.example/silent"),
                                      {QByteArray(), 200, {}, QNetworkReply::NoError, true});
        CDownloadManager manager;
        manager.setTimeout(300);
        manager.setAddressCheck([](const QUrl &url) { return url.scheme() == QLatin1String("https"); });
        QSignalSpy ended(&manager, &CDownloadManager::downloadEnd);
        const QString name = manager.doDownload(QUrl(address), 1000);
        // Even an address refused outright is reported later, so the caller knows the name before
        // the signal arrives.
        QCOMPARE(ended.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 3000);
        QCOMPARE(ended.first().at(0).toString(), name);
        QCOMPARE(ended.first().at(1).toInt(), -1);
        // A failure leaves no file under the name, not even the part of a body that came before
        // the cap.
        QVERIFY(!QFileInfo::exists(name));
        QCOMPARE(int(manager.failure(name)), reason);
        if (reason == CDownloadManager::HttpError)
            QCOMPARE(manager.httpStatus(name), status);
        QVERIFY2(manager.failureText(name).contains(words), qPrintable(manager.failureText(name)));
    }

    // A test run's own manager: every request fails as it does offline.
    void testRunsAreOffline()
    {
        // Undoes what init() has just installed, so the manager falls back to the network it uses
        // by itself in a test run.
        CDownloadManager::setNetworkFactory({});
        CDownloadManager manager;
        QSignalSpy ended(&manager, &CDownloadManager::downloadEnd);
        const QString name = manager.doDownload(QUrl(QStringLiteral("https://host.example/x")));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.first().at(1).toInt(), -1);
        QCOMPARE(manager.failure(name), CDownloadManager::NetworkError);
        QVERIFY2(manager.failureText(name).contains(QLatin1String("could not be reached")),
                 qPrintable(manager.failureText(name)));
        // Shows that the failure didn't come from the fake, which would have recorded the request.
        QCOMPARE(FakeNetwork::requests().size(), 0);
    }
};

QUILLON_TEST_MAIN(TestDownloadManager)
#include "tst_downloadmanager.moc"
