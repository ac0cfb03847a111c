/*
 * Takes a one-page project through the whole way to a running player: makePackage builds and packs
 * it, CFormExport writes the bundle, and the launcher is started from another folder on a private
 * X server. The test judges the result by screen grabs and window titles. It looks for the page's
 * background colour, finds the close button in the same grab and clicks it, and the player must
 * then end with code 0. All files go into one temporary folder, apart from the grab kept as an
 * artifact.
 */
#include "testmain.h"

#include "screenparts.h"
#include "xsession.h"

#include "dialogs/cformexport.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "host/ccachecontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "cvariables.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Must stay the same colour as the #206040 that makePackage gives the page, since the test knows
// the page by it.
const QRgb pageColour = qRgb(0x20, 0x60, 0x40);

} // namespace

// An exported bundle as a kiosk runs it: the export of the build (its script
// and player template), then the launcher it wrote, on a private X server,
// until the bar's close button ends it.
class TestBundle : public QObject
{
    Q_OBJECT

    XSession m_x;
    QTemporaryDir m_dir;

    // Returns the path of the package, or an empty string if saving fails or the export does not
    // finish within 10 s.
    QString makePackage()
    {
        // The override has to come first: the project is saved into the cache path, and the
        // package is made by the cache controller from there.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
        CProject *project = CProject::instance();
        project->reset();
        CPage *cover = project->magazine()->createPage();
        cover->setTitle(QStringLiteral("Cover"));
        cover->style()->setProperty(cover->style()->propertyIndex(QStringLiteral("pageBackgroundColor")),
                                    QStringLiteral("#206040"));
        auto *text = new CBlock(cover, CBlock::Text);
        text->setGeometry(0.1, 0.1, 0.5, 0.3);
        text->delegate()->setProperty(text->delegate()->propertyIndex(QStringLiteral("plainText")),
                                      QStringLiteral("Welcome"));
        project->magazine()->setSavedFormat(QStringLiteral(QUILLON_VERSION));
        if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()))
            return QString();
        CCacheController cache;
        QSignalSpy done(&cache, &CCacheController::exportFinished);
        const QString package = m_dir.filePath(QStringLiteral("Spring fair.qlp"));
        cache.saveCacheFile(package);
        return done.wait(10000) ? package : QString();
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the tests of the class too, so a computer without Xvfb
        // reports no failure.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        QVERIFY(m_x.start(QStringLiteral("1024x768x24")));
    }

    void theLauncherShowsTheFirstPage()
    {
        const QString package = makePackage();
        QVERIFY(!package.isEmpty());
        const QString exportName = m_dir.filePath(QStringLiteral("kiosk/Spring fair.app"));
        QDir().mkpath(QFileInfo(exportName).absolutePath());
        CFormExport form(nullptr, CAppPaths::tempPath(), QStringLiteral(QUILLON_BINARY_DIR "/bin"), package, exportName,
                         QString(), QString());
        QVERIFY2(form.startExport(), qPrintable(form.errorText()));

        // A kiosk gets the folder, not the build: the bundle runs from
        // wherever it is put, on what it carries.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("elsewhere"))));
        // The rename does not create parent folders, hence the mkpath before it. Once moved, the
        // bundle fails to start if it relies on the path it was exported to. The space in its name
        // puts the launcher's quoting to the test as well.
        QVERIFY(QDir().rename(m_dir.filePath(QStringLiteral("kiosk/Spring fair")),
                              m_dir.filePath(QStringLiteral("elsewhere/Spring fair"))));
        const QString launcher = m_dir.filePath(QStringLiteral("elsewhere/Spring fair/Spring fair"));
        QVERIFY(QFileInfo(launcher).isExecutable());
        QProcess player;
        player.setProgram(launcher);
        player.setProcessEnvironment(m_x.environment(m_dir.filePath(QStringLiteral("kiosk home"))));
        player.setProcessChannelMode(QProcess::ForwardedChannels);
        player.start();
        QVERIFY(player.waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("Quillon Player"), 60000);
        QVERIFY2(window, "the player's window did not appear");

        QImage screen;
        // The condition assigns screen, so after the wait it holds the grab that passed, and the
        // button is looked for in that one. 10,000 pixels are about 1.3 percent of the 1024 by 768
        // screen.
        QTRY_VERIFY_WITH_TIMEOUT(XSession::countPixels(screen = m_x.grabScreen(), pageColour) > 10000, 30000);
        QDir().mkpath(QStringLiteral(QUILLON_BINARY_DIR "/artifacts"));
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/bundle-first-page.png"));

        // The bar's close button ends the player, as a real click gives it.
        const QPoint close = closeButtonOf(screen);
        QVERIFY2(!close.isNull(), "no close button on the top bar");
        QVERIFY(m_x.click(close.x(), close.y()));
        QVERIFY(player.waitForFinished(20000));
        // Both checks are needed: a player that crashed on the click would have finished as well.
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 0);
    }
};

QUILLON_TEST_MAIN(TestBundle)
#include "tst_bundle.moc"
