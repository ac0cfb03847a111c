/*
 * Tests the two halves of the update check: CUpdater, which asks the service and turns its answer
 * into a version text, and CUpdateCheck, which decides whether that text is worth a prompt and
 * keeps the check switched on or off. Requests are answered by FakeNetwork from a table keyed by
 * address, so a test fills in the answer before it starts a request. Prompts and opened links end
 * in handlers that record them, and the tests compare those records. The fake network is installed
 * once for the class, while its table, the settings and the records are emptied before each test.
 */
#include "testmain.h"

#include "fakenetwork.h"

#include "seams/cmodalseam.h"
#include "project/cupdatecheck.h"
#include "project/cupdater.h"
#include "seams/curlseam.h"
#include "cweblinks.h"

#include "host/ccontentcontroller.h"
#include "net/cdownloadmanager.h"

#include <QAction>
#include <QSettings>

// The update check on a network that answers from a table.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    QList<CModalSeam::Box> m_boxes;
    // The button that closes the next prompt and, below it, the state its check box is left in.
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
    bool m_tick = true;
    QList<QUrl> m_opened;

    // The table's key is the full address with the program's version in it. If the updater asked
    // with another version, it would not find the answer stored here.
    QString service() const { return CWebLinks::updateService(QStringLiteral("1.5.0809.16")).toString(); }

    // What the updater makes of an answer: the announced text, or "-" for
    // none.
    QString announced(const FakeAnswer &answer, int timeoutMs = 5000)
    {
        FakeNetwork::answers().insert(service(), answer);
        CUpdater updater;
        updater.setTimeout(timeoutMs);
        QSignalSpy received(&updater, &CUpdater::updateInfoReceived);
        // The count runs on across tests, so it is noted before the request and the wait is for
        // one more. Waiting for the end of a reply, not for the signal, lets a refused answer
        // finish at once.
        const int ended = FakeReply::finishedCount();
        updater.checkVersion();
        // Waits two seconds longer than the updater's own limit, 2300 ms for a limit of 300, so
        // that the updater has to end the request itself. The separate text keeps a request that
        // hangs from passing as a refused answer.
        if (!QTest::qWaitFor([&] { return FakeReply::finishedCount() > ended; }, timeoutMs + 2000))
            return QStringLiteral("(no end)");
        return received.isEmpty() ? QStringLiteral("-") : received.value(0).value(0).toString();
    }

private slots:
    void initTestCase()
    {
        // The program's own version, as its start sets it.
        CContentController::prepare(qApp, CContentController::Editing);
        CDownloadManager::setNetworkFactory([](QObject *parent) { return new FakeNetwork(parent); });
    }

    void cleanupTestCase() { CDownloadManager::setNetworkFactory({}); }

    void init()
    {
        QSettings().clear();
        FakeNetwork::reset();
        m_boxes.clear();
        m_opened.clear();
        m_answer = QMessageBox::Yes;
        m_tick = true;
        // Both replies are read when a prompt comes up, so a test may change them between two
        // prompts.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *checked) {
            m_boxes.append(box);
            *checked = m_tick;
            return m_answer;
        });
        // Returning true reports the link as opened, though no browser is started.
        CUrlSeam::setHandler([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
    }

    void cleanup()
    {
        CModalSeam::setHandler({});
        CUrlSeam::setHandler({});
    }

    void theRequest()
    {
        // An answer lists the body, the HTTP status, the redirect target, the network error and a
        // last flag that timeout() alone sets.
        QCOMPARE(announced({QByteArray("1.6"), 200, {}, QNetworkReply::NoError, false}), QStringLiteral("1.6"));
        QCOMPARE(FakeNetwork::requests().size(), 1);
        const QNetworkRequest request = FakeNetwork::requests().first();
        QCOMPARE(request.url().scheme(), QStringLiteral("https"));
        QCOMPARE(request.url().host(), CWebLinks::host());
        QCOMPARE(request.url().path(), QStringLiteral("/updates/"));
        // The query is compared as a whole, so anything sent besides the version would fail here.
        QCOMPARE(request.url().query(), QStringLiteral("version=1.5.0809.16"));
        QCOMPARE(request.rawHeader("User-Agent"), QByteArray("Quillon"));
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<QString>("result");
        const QString none = QStringLiteral("-");
        // The line break at the end is not part of the version.
        QTest::newRow("version") << QByteArray("1.7.1\n") << 200 << QString() << QStringLiteral("1.7.1");
        // The length 11 is needed to get past the zero byte: 3 for "1.6", 1 for the zero and 7 for
        // the rest.
        QTest::newRow("zero byte ends it") << QByteArray("1.6\0garbage", 11) << 200 << QString() << QStringLiteral("1.6");
        // The body has 203 bytes; the first 128 are "2.0" and 125 blanks, which are trimmed away.
        QTest::newRow("cut at 128 bytes") << QByteArray("2.0") + QByteArray(200, ' ') << 200 << QString()
                                          << QStringLiteral("2.0");
        // The cut leaves "1." and 126 digits. That is a piece of a longer number, so it must not
        // be announced as a version.
        QTest::newRow("digits over the cut") << QByteArray("1.") + QByteArray(200, '7') << 200 << QString() << none;
        QTest::newRow("error page") << QByteArray("<html>oops</html>") << 200 << QString() << none;
        // The body alone would be a valid version; the status is what rules it out.
        QTest::newRow("error status") << QByteArray("1.9") << 500 << QString() << none;
        QTest::newRow("empty") << QByteArray() << 200 << QString() << none;
        // The redirect rows have an empty body, so a version can only come from the target.
        QTest::newRow("redirect to http")
            << QByteArray() << 200 << QStringLiteral("http://%1/updates/").arg(CWebLinks::host()) << none;
        QTest::newRow("redirect to another host")
            << QByteArray() << 200 << QStringLiteral("https://elsewhere.example/updates/") << none;
        QTest::newRow("redirect on the host")
            << QByteArray() << 200 << CWebLinks::page(QStringLiteral("/updates/latest")).toString()
            << QStringLiteral("1.8");
    }

    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, redirect);
        QFETCH(QString, result);
        // All three targets would answer "1.8". A "-" therefore means that the redirect was not
        // followed, not that nothing was there to read.
        FakeNetwork::answers().insert(CWebLinks::page(QStringLiteral("/updates/latest")).toString(),
                                      {QByteArray("1.8"), 200, {}, QNetworkReply::NoError, false});
        FakeNetwork::answers().insert(QStringLiteral("http://%1/updates/").arg(CWebLinks::host()),
                                      {QByteArray("1.8"), 200, {}, QNetworkReply::NoError, false});
        FakeNetwork::answers().insert(QStringLiteral("https://elsewhere.example/updates/"),
                                      {QByteArray("1.8"), 200, {}, QNetworkReply::NoError, false});
        QCOMPARE(announced({body, status, QUrl(redirect), QNetworkReply::NoError, false}), result);
    }

    void timeout()
    {
        QCOMPARE(announced({QByteArray(), 200, {}, QNetworkReply::NoError, true}, 300), QStringLiteral("-"));
    }

    void decisions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("prompts");
        // Versions are compared with 1.5.0809.16 group by group from the left. "1.6" wins at the
        // second group although it is shorter, "1.5.0808.99" loses at the third before its 99
        // counts, and with equal groups the longer one is newer.
        QTest::newRow("equal") << QStringLiteral("1.5.0809.16") << false;
        QTest::newRow("last group higher") << QStringLiteral("1.5.0809.17") << true;
        QTest::newRow("two groups, newer") << QStringLiteral("1.6") << true;
        QTest::newRow("older") << QStringLiteral("1.5.0808.99") << false;
        QTest::newRow("longer, newer") << QStringLiteral("1.5.0809.16.1") << true;
    }

    void decisions()
    {
        QFETCH(QString, version);
        QFETCH(bool, prompts);
        // Declared before the check that holds its address, so it is destroyed after it.
        QAction entry(nullptr);
        entry.setCheckable(true);
        CUpdateCheck check(&entry, nullptr);
        check.whenUpdateInfoReceived(version);
        QCOMPARE(m_boxes.size(), prompts ? 1 : 0);
        if (prompts) {
            // With empty settings the check counts as switched on, and the box shows that state.
            QVERIFY(m_boxes.first().checkBoxChecked);
            QCOMPARE(m_opened, QList<QUrl>{CWebLinks::downloadPage()});
        }
    }

    void skipVersionAndWhatsNew()
    {
        QAction entry(nullptr);
        entry.setCheckable(true);
        CUpdateCheck check(&entry, nullptr);
        // Discard stores the announced version as the one to skip. The second "1.6" then brings no
        // prompt and the count stays at 1, while "1.7" is another version and prompts again.
        m_answer = QMessageBox::Discard;
        check.whenUpdateInfoReceived(QStringLiteral("1.6"));
        QCOMPARE(QSettings().value(QStringLiteral("skipVersion")).toString(), QStringLiteral("1.6"));
        check.whenUpdateInfoReceived(QStringLiteral("1.6"));
        QCOMPARE(m_boxes.size(), 1);
        m_answer = QMessageBox::Help;
        check.whenUpdateInfoReceived(QStringLiteral("1.7"));
        QCOMPARE(m_boxes.size(), 2);
        // Help is the only answer that opened a page; skipping the version opened none.
        QCOMPARE(m_opened, QList<QUrl>{CWebLinks::whatsNewPage()});
    }

    void switchingOnAndOff()
    {
        QAction entry(nullptr);
        entry.setCheckable(true);
        CUpdateCheck check(&entry, nullptr);
        // enable() ticks the entry, which leads back into enable() through this connection. It
        // ends there, because an action emits toggled only when its state changes.
        connect(&entry, &QAction::toggled, &check, &CUpdateCheck::enable);
        QVERIFY(CUpdateCheck::isEnabled());
        FakeNetwork::answers().insert(service(), {QByteArray("1.6"), 200, {}, QNetworkReply::NoError, false});

        // On: one request, a second later. The test moves the clock: the
        // waiting second ends at once.
        QTimer *delay = check.delay();
        // Restarting the timer with 0 also overwrites its interval. The later comparison with
        // delayMs thus shows that switching on sets the full second again.
        auto secondPasses = [delay] { delay->start(0); };
        check.enable(true);
        QVERIFY(entry.isChecked());
        QVERIFY(delay->isActive());
        QCOMPARE(delay->interval(), CUpdateCheck::delayMs);
        QCOMPARE(FakeNetwork::requests().size(), 0);
        // Has to be set before the timer fires, as the prompt comes up while the next lines wait.
        m_tick = false;
        secondPasses();
        QTRY_COMPARE(m_boxes.size(), 1);
        QCOMPARE(FakeNetwork::requests().size(), 1);

        // Unticked in the prompt: the check is off and stays off.
        QVERIFY(!entry.isChecked());
        QCOMPARE(QSettings().value(QStringLiteral("checkUpdate")).toBool(), false);
        // The updater may be deleted later from the event loop, so the test keeps processing
        // events until it is gone.
        QTRY_VERIFY(!check.updater());
        QVERIFY(!CUpdateCheck::isEnabled());
        QVERIFY(!delay->isActive());

        // Ticked again: one new request after a second, and nothing more
        // waits.
        m_tick = true;
        entry.setChecked(true);
        QVERIFY(CUpdateCheck::isEnabled());
        QVERIFY(delay->isActive());
        QCOMPARE(delay->interval(), CUpdateCheck::delayMs);
        secondPasses();
        // The record of requests is not emptied in between, so 2 means exactly one new request.
        QTRY_COMPARE(FakeNetwork::requests().size(), 2);
        QVERIFY(!delay->isActive());

        // Off while the second runs: no request waits.
        entry.setChecked(false);
        entry.setChecked(true);
        QVERIFY(delay->isActive());
        entry.setChecked(false);
        QVERIFY(!delay->isActive());
        QTRY_VERIFY(!check.updater());
        QCOMPARE(FakeNetwork::requests().size(), 2);
    }
};

QUILLON_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
