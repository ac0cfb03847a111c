#include "testmain.h"

#include "capppaths.h"
#include "net/cdownloadmanager.h"
#include "runtime/cengineguard.h"
#include "net/cnetworkguard.h"
#include "loopbackserver.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// Whether checkHost lets url through, once it has answered.
bool hostAllowed(const QUrl &url)
{
    QObject context;
    int answer = -1;
    CNetworkGuard::checkHost(url, &context, [&answer](bool allowed) { answer = allowed ? 1 : 0; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answer >= 0, 10000); }();
    return answer == 1;
}

// A QML item of the engine's that fetches an address (fetch(address)) and
// keeps the answer's status and text, with a picture ("picture").
const char fetcher[] = "import QtQuick 2.15\n"
                       "Item {\n"
                       "  property string answer: 'unset'\n"
                       "  property int status: -1\n"
                       "  Image { objectName: 'picture' }\n"
                       "  function fetch(address) {\n"
                       "    var request = new XMLHttpRequest();\n"
                       "    request.onreadystatechange = function() {\n"
                       "      if (request.readyState === XMLHttpRequest.DONE) { answer = request.responseText; status = request.status; }\n"
                       "    };\n"
                       "    request.open('GET', address);\n"
                       "    request.send();\n"
                       "  }\n"
                       "}\n";

// That item, in an engine of its own with the guard installed.
struct Fetcher
{
    QQmlEngine engine;
    QQmlComponent component{&engine};
    std::unique_ptr<QObject> item;

    Fetcher()
    {
        CEngineGuard::install(&engine);
        component.setData(fetcher, QUrl(QStringLiteral("qrc:/test.qml")));
        item.reset(component.create());
    }
};

} // namespace

// What table downloads and the network of authors' scripts may reach: the
// internet, not this computer or its local network, unless the setting
// says so; a host name counts by its addresses.
class TestNetworkGuard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        CAppPaths::setCachePathOverride(m_work.path());
        // The engine's requests reach the loopback server of each case when
        // they get that far.
        CDownloadManager::setNetworkFactory([](QObject *parent) { return new LoopbackOnlyNetwork(parent); });
    }

    void cleanupTestCase() { CDownloadManager::setNetworkFactory({}); }

    void init() { QSettings().remove(CNetworkGuard::localAddressesSetting()); }
    void cleanup() { CNetworkGuard::setTestNetwork({}); }

    void localAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("local");
        QTest::newRow("loopback") << "127.0.0.1" << true;
        QTest::newRow("loopback, anywhere in its block") << "127.8.9.1" << true;
        QTest::newRow("IPv6 loopback") << "::1" << true;
        QTest::newRow("this network") << "0.0.0.0" << true;
        QTest::newRow("private 10") << "10.1.2.3" << true;
        QTest::newRow("private 172.16") << "172.31.255.1" << true;
        QTest::newRow("just past private 172.16") << "172.32.0.1" << false;
        QTest::newRow("private 192.168") << "192.168.1.1" << true;
        QTest::newRow("link-local, the cloud's metadata") << "169.254.169.254" << true;
        QTest::newRow("shared") << "100.64.0.1" << true;
        QTest::newRow("multicast") << "224.0.0.251" << true;
        QTest::newRow("broadcast") << "255.255.255.255" << true;
        QTest::newRow("IPv6 link-local") << "fe80::1" << true;
        QTest::newRow("IPv6 unique local") << "fd12:3456::1" << true;
        QTest::newRow("loopback in IPv6 clothes") << "::ffff:127.0.0.1" << true;
        QTest::newRow("private behind NAT64") << "64:ff9b::10.0.0.1" << true;
        QTest::newRow("a public IPv4 in IPv6 clothes") << "::ffff:8.8.8.8" << false;
        QTest::newRow("public") << "93.184.216.34" << false;
        QTest::newRow("public IPv6") << "2001:4860:4860::8888" << false;
    }

    void localAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, local);
        QCOMPARE(CNetworkGuard::isLocalAddress(QHostAddress(address)), local);
    }

    void hostsCountByTheirAddresses_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("allowedBySetting");
        QTest::newRow("loopback literal") << QUrl("http://127.0.0.1:8080/a") << false << true;
        QTest::newRow("IPv6 loopback literal") << QUrl("http://[::1]/a") << false << true;
        QTest::newRow("a name of this computer") << QUrl("http://localhost/a") << false << true;
        QTest::newRow("public literal") << QUrl("https://93.184.216.34/a") << true << true;
        QTest::newRow("no host") << QUrl("file:///etc/hostname") << false << false;
    }

    void hostsCountByTheirAddresses()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, allowed);
        QFETCH(bool, allowedBySetting);
        QCOMPARE(hostAllowed(url), allowed);
        QSettings().setValue(CNetworkGuard::localAddressesSetting(), true);
        QCOMPARE(hostAllowed(url), allowedBySetting);
    }

    // A script's request, and a remote picture, reach the loopback server
    // only when the setting allows; what arrives then is the server's
    // answer, passed on whole.
    void theEnginesWebAccess_data()
    {
        QTest::addColumn<bool>("localAllowed");
        QTest::newRow("refused") << false;
        QTest::newRow("allowed by the setting") << true;
    }

    void theEnginesWebAccess()
    {
        QFETCH(bool, localAllowed);
        QSettings().setValue(CNetworkGuard::localAddressesSetting(), localAllowed);
        LoopbackServer server;
        server.response = httpAnswer("200 OK", "secret of the intranet", "Content-Type: text/plain\r\n");
        Fetcher fetch;
        QVERIFY2(fetch.item, qPrintable(fetch.component.errorString()));
        QObject *item = fetch.item.get();
        const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        QMetaObject::invokeMethod(item, "fetch", Q_ARG(QVariant, QVariant(address + QStringLiteral("data"))));
        QTRY_VERIFY_WITH_TIMEOUT(item->property("status").toInt() >= 0, 10000);
        if (localAllowed) {
            QCOMPARE(item->property("status").toInt(), 200);
            QCOMPARE(item->property("answer").toString(), QStringLiteral("secret of the intranet"));
            QCOMPARE(server.connections, 1);
            return;
        }
        QCOMPARE(item->property("status").toInt(), 0);
        QCOMPARE(item->property("answer").toString(), QString());
        QObject *picture = item->findChild<QObject *>(QStringLiteral("picture"));
        QVERIFY(picture);
        picture->setProperty("source", QUrl(address + QStringLiteral("a.png")));
        QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 3, 10000); // Image.Error
        QCOMPARE(server.connections, 0);
    }

    // A request connects to the very address its host was checked at: a
    // name found on the internet reaches that address, whatever else the
    // system answers for it (here the loopback), and a name that answers
    // with a local address when asked again reaches nothing.
    void requestsConnectWhereTheCheckLooked_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("reachesTheInternet");
        QTest::newRow("a name the system gives the loopback") << "localhost" << QStringList{"127.0.0.2"} << true;
        QTest::newRow("a name that turns local once checked")
            << "rebind.test" << QStringList{"127.0.0.2", "127.0.0.1"} << false;
    }

    void requestsConnectWhereTheCheckLooked()
    {
        QFETCH(QString, host);
        QFETCH(QStringList, answers);
        QFETCH(bool, reachesTheInternet);
        // One port, two servers: one on the internet, as the guard is told,
        // and one of this computer's.
        LoopbackServer secret;
        secret.response = httpAnswer("200 OK", "secret of this computer", "Content-Type: text/plain\r\n");
        LoopbackServer internet(QHostAddress(QStringLiteral("127.0.0.2")), secret.serverPort());
        QVERIFY(internet.isListening());
        internet.response = httpAnswer("200 OK", "from the internet", "Content-Type: text/plain\r\n");
        auto lookups = std::make_shared<int>(0);
        CNetworkGuard::TestNetwork network;
        network.resolve = [host, answers, lookups](const QString &name) {
            if (name != host)
                return QList<QHostAddress>();
            return QList<QHostAddress>{QHostAddress(answers.at(qMin((*lookups)++, answers.size() - 1)))};
        };
        network.internet = {QHostAddress(QStringLiteral("127.0.0.2"))};
        CNetworkGuard::setTestNetwork(network);
        // A real network, as nothing here leaves the machine: the names
        // resolve only as told.
        CDownloadManager::setNetworkFactory([](QObject *parent) { return new QNetworkAccessManager(parent); });
        Fetcher fetch;
        QVERIFY2(fetch.item, qPrintable(fetch.component.errorString()));
        QObject *item = fetch.item.get();
        LoopbackServer::startLog();
        QMetaObject::invokeMethod(item, "fetch",
                                  Q_ARG(QVariant, QStringLiteral("http://%1:%2/data").arg(host).arg(secret.serverPort())));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(item->property("status").toInt() >= 0, 10000); }();
        LoopbackServer::stopLog();
        CDownloadManager::setNetworkFactory([](QObject *parent) { return new LoopbackOnlyNetwork(parent); });
        QCOMPARE(secret.connections, 0);
        QCOMPARE(item->property("answer").toString(), reachesTheInternet ? QStringLiteral("from the internet") : QString());
        QCOMPARE(internet.connections, reachesTheInternet ? 1 : 0);
        if (!reachesTheInternet) {
            QVERIFY2(LoopbackServer::logged().join('\n').contains(
                         QStringLiteral("Refused to connect to rebind.test:%1: 127.0.0.1 is on this computer").arg(secret.serverPort())),
                     qPrintable(LoopbackServer::logged().join('\n')));
        }
    }
};

QUILLON_TEST_MAIN(TestNetworkGuard)
#include "tst_networkguard.moc"
