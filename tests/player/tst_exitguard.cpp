/*
 * Tests the guard that asks for a password before the player may be left, with the password kept
 * in a magazine. One case looks at the stored form, a table calls mayLeave directly, and the last
 * case sends close and quit events through the guard as an event filter. Nobody has to type:
 * setAsk hands the guards a lambda that counts the questions and fills in the text.
 */
#include "testmain.h"

#include "cexitguard.h"
#include "model/cmagazine.h"

#include <QCloseEvent>
#include <QWindow>

namespace {

// Collects what is logged while it lives.
QStringList *logged = nullptr;
// Qt takes a plain function pointer here, which cannot capture, so the list is reached through
// logged.
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (logged)
        logged->append(message);
}

} // namespace

class TestExitGuard : public QObject
{
    Q_OBJECT

private slots:
    void storedFormIsSalted();
    void leaving_data();
    void leaving();
    void closeAndQuitAsk();
};

void TestExitGuard::storedFormIsSalted()
{
    CMagazine magazine;
    magazine.setApplicationPassword(QStringLiteral("kiosk-secret"));
    const QString first = magazine.applicationPasswordHash();
    QVERIFY(!first.contains(QStringLiteral("kiosk-secret")));
    // The password holds no dollar sign, so the four fields come from the stored form itself.
    QCOMPARE(first.split(QLatin1Char('$')).size(), 4);
    magazine.setApplicationPassword(QStringLiteral("kiosk-secret"));
    // Storing the same password twice has to give two different texts, so equal passwords cannot
    // be told from their hashes.
    QVERIFY(magazine.applicationPasswordHash() != first);
    magazine.setApplicationPassword(QString());
    QVERIFY(magazine.applicationPasswordHash().isEmpty());
}

void TestExitGuard::leaving_data()
{
    QTest::addColumn<QString>("hash");   // "set" stores the password "open sesame"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("mayLeave");
    QTest::newRow("no password") << "" << "" << true << false << true;
    QTest::newRow("right") << "set" << "open sesame" << true << true << true;
    QTest::newRow("wrong") << "set" << "open sesame!" << true << true << false;
    QTest::newRow("empty typed") << "set" << "" << true << true << false;
    QTest::newRow("cancelled") << "set" << "open sesame" << false << true << false;
    QTest::newRow("unknown form") << "md5$abc" << "abc" << true << true << false;
}

void TestExitGuard::leaving()
{
    QFETCH(QString, hash);
    QFETCH(QString, typed);
    QFETCH(bool, answered);
    QFETCH(bool, asked);
    QFETCH(bool, mayLeave);

    CMagazine magazine;
    // Other rows store their text unhashed, which lets "md5$abc" reach the guard as an unknown
    // form.
    if (hash == QLatin1String("set"))
        magazine.setApplicationPassword(QStringLiteral("open sesame"));
    else
        magazine.setApplicationPasswordHash(hash);
    CExitGuard guard(&magazine);
    int asks = 0;
    guard.setAsk([&](QString *text) {
        ++asks;
        *text = typed;
        return answered;
    });
    QStringList messages;
    logged = &messages;
    const QtMessageHandler old = qInstallMessageHandler(collect);
    const bool result = guard.mayLeave();
    // The handler is process-wide and messages is local, so both are undone before a failing check
    // can return early.
    qInstallMessageHandler(old);
    logged = nullptr;
    QCOMPARE(result, mayLeave);
    QCOMPARE(asks, asked ? 1 : 0);
    // Every string contains the empty one, so rows with nothing typed are left out.
    if (!typed.isEmpty()) {
        for (const QString &message : qAsConst(messages))
            QVERIFY2(!message.contains(typed), qPrintable(message));
    }
}

void TestExitGuard::closeAndQuitAsk()
{
    CMagazine magazine;
    magazine.setApplicationPassword(QStringLiteral("pw"));
    QWindow window;
    CExitGuard guard(&magazine, &window);
    window.installEventFilter(&guard);
    // A quit event goes to the application object and not to the window, so the guard has to watch
    // both.
    qApp->installEventFilter(&guard);
    QString typed = QStringLiteral("nope");
    int asks = 0;
    guard.setAsk([&](QString *text) {
        ++asks;
        *text = typed;
        return true;
    });
    QCloseEvent close;
    QCoreApplication::sendEvent(&window, &close);
    // A close event starts out accepted, so this shows that the guard turned it down.
    QVERIFY(!close.isAccepted());
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCOMPARE(asks, 2);
    typed = QStringLiteral("pw");
    QCloseEvent again;
    QCoreApplication::sendEvent(&window, &again);
    QVERIFY(again.isAccepted());
    qApp->removeEventFilter(&guard);
}

QUILLON_TEST_MAIN(TestExitGuard)
#include "tst_exitguard.moc"
