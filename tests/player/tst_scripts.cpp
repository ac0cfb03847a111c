/*
 * Starts a real player on a package of hostile scripts and checks what they reach. The package
 * exists twice with the same bytes: once as the installed presentation, whose scripts run but must
 * not get out, and once as a file handed over later, whose scripts must not run. The second case
 * uses the player that the first one started, so their order matters.
 */
#include "testmain.h"

#include "hostilescripts.h"

#include "host/ccontentcontroller.h"
#include "net/cdownloadmanager.h"
#include "cplayer.h"
#include "cquickview.h"
#include "runtime/cruntime.h"

#include <QFileOpenEvent>
#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>

// The player runs the scripts of the presentation it is installed with,
// and keeps them from the files outside the working folder and from this
// computer's network; a package handed over later has its scripts not run.
class TestPlayerScripts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Lies outside the working folder and is given to the hostile package as a place to reach for.
    QTemporaryDir m_outside;
    // Answers on this computer's own network, so a script that gets through has something to find.
    LoopbackServer m_server;
    std::unique_ptr<CPlayer> m_player;

    QQuickItem *root() const { return m_player->view()->rootObject(); }
    QQuickItem *hostile() const { return HostileScripts::find(root(), QStringLiteral("hostile")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_outside.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CDownloadManager::setNetworkFactory([](QObject *parent) { return new LoopbackOnlyNetwork(parent); });
        CContentController::prepare(qApp, CContentController::Player);
        QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
        // The core was started above, so the player's own init step only reports success.
        CPlayer::seams().init = [] { return 0; };
        CPlayer::seams().mailerProgram = m_dir.filePath(QStringLiteral("no mail sender"));
        // No box is expected here. One that appears fails the test instead of waiting for a click.
        CPlayer::seams().showBox = [](QMessageBox &box) { QFAIL(qPrintable(box.text())); };
        m_server.response = httpAnswer("200 OK", "reached");
        const QString bundle = m_dir.filePath(QStringLiteral("Resources/data"));
        QDir().mkpath(QFileInfo(bundle).path());
        QVERIFY(HostileScripts::writePackage(CContentController::instance()->cacheController(), bundle,
                                             m_outside.path(), m_server.serverPort()));
        // An exact copy, so only where it lies can make the difference.
        QFile::copy(bundle, m_dir.filePath(QStringLiteral("handed over.qlp")));
        CProject::instance()->reset();
        CPlayer::seams().presentation = bundle;
    }

    void cleanupTestCase()
    {
        m_player.reset();
        CPlayer::seams() = CPlayer::Seams();
        CDownloadManager::setNetworkFactory({});
    }

    void theBundlesScriptsRunAndStayInside()
    {
        m_player = std::make_unique<CPlayer>();
        QCOMPARE(m_player->start(), 0);
        // The checks below mean something only once the scripts have made their attempts.
        QTRY_VERIFY_WITH_TIMEOUT(HostileScripts::attempted(hostile(), QStringLiteral("shown")), 20000);
        QVERIFY(CContentController::instance()->runtime()->areScriptsTrusted());
        // Comparing the text and not just a flag makes a failure print what was reported.
        QCOMPARE(HostileScripts::escapes(hostile(), QStringLiteral("shown"), m_outside.path(), m_server), QString());
        QCOMPARE(HostileScripts::notices(root()),
                 QStringList{QStringLiteral("This script uses a module that presentations may not use: QtWebEngine 1.10")});
    }

    // The same presentation from anywhere else is not the bundle.
    void aPackageHandedOverHasItsScriptsNotRun()
    {
        QVERIFY(m_player);
        QCoreApplication::postEvent(qApp, new QFileOpenEvent(m_dir.filePath(QStringLiteral("handed over.qlp"))));
        // The request is only posted, so the change of trust has to be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!CContentController::instance()->runtime()->areScriptsTrusted(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(HostileScripts::notices(root()),
                                  (QStringList{QStringLiteral("Script not run"), QStringLiteral("Script not run")}), 20000);
        // The item is missing altogether, not merely idle.
        QVERIFY(!hostile());
    }
};

QUILLON_TEST_MAIN(TestPlayerScripts)
#include "tst_scripts.moc"
