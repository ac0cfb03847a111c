#include "testmain.h"

#include "playentries.h"
#include "xsession.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "host/ccachecontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylemagazine.h"
#include "cvariables.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QRgb pageColour = qRgb(0x20, 0x60, 0x40);
const QRgb secondColour = qRgb(0xa0, 0x20, 0x20);

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The real player program in an exported folder: "<name>.app/Contents/MacOS"
// holds the program and the mail sender, "Resources/data" beside the bundle
// the presentation.
class TestPlayerEndToEnd : public QObject
{
    Q_OBJECT

    XSession m_x;
    QTemporaryDir m_dir;

    // An exported folder; with a package unless none is given.
    QString makeExport(const QString &name, const QString &package)
    {
        const QString root = m_dir.filePath(name);
        const QString macos = root + QStringLiteral("/Spring fair.app/Contents/MacOS");
        QDir().mkpath(macos);
        // The player and the libraries it carries, as the export lays them.
        const QDir player(QStringLiteral(QUILLON_BINARY_DIR "/Resources/Player/Quillon Player.app/Contents/MacOS"));
        const QStringList files = player.entryList(QDir::Files);
        if (!files.contains(QStringLiteral("quillon-player")))
            return QString();
        for (const QString &file : files) {
            if (!QFile::copy(player.filePath(file), macos + QLatin1Char('/') + file))
                return QString();
        }
        // It keeps the modes and a copy of the settings file it is given.
        const QByteArray mailer = "#!/bin/sh\n"
                                  "[ -f \"$1\" ] && stat -c %a \"$1\" > \"$0.mode\" && cp \"$1\" \"$0.settings\"\n"
                                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.calls\"\n"
                                  "while :; do sleep 0.1; done\n";
        if (!writeFile(macos + QStringLiteral("/QuillonMailer"), mailer))
            return QString();
        QFile::setPermissions(macos + QStringLiteral("/QuillonMailer"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir().mkpath(root + QStringLiteral("/Resources"));
        if (!package.isEmpty() && !QFile::copy(package, root + QStringLiteral("/Resources/data")))
            return QString();
        return macos;
    }

    // With buttons, the cover holds a block whose click turns to the
    // second page, which is red. A turn of slowTurn ms swipes the pages.
    // The presentation fits the screen by the fill mode and vertical
    // alignment given.
    QString makePackage(bool buttons = false, int slowTurn = 0, int fillMode = 1, int vertical = Qt::AlignVCenter)
    {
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
                                      QStringLiteral("Welcome to the fair"));
        CPage *second = project->magazine()->createPage();
        second->setTitle(QStringLiteral("Second"));
        if (buttons) {
            second->style()->setProperty(second->style()->propertyIndex(QStringLiteral("pageBackgroundColor")),
                                         QStringLiteral("#a02020"));
            auto *button = new CBlock(cover, CBlock::Text);
            button->setGeometry(0.05, 0.05, 0.4, 0.9);
            addNextPageClick(button);
        }
        if (slowTurn > 0) {
            CStyleMagazine *style = project->magazine()->styleMagazine();
            style->setProperty(style->propertyIndex(QStringLiteral("pageChangerType")), QStringLiteral("2"));
            style->setProperty(style->propertyIndex(QStringLiteral("pageChangingDuration")), QString::number(slowTurn));
        }
        project->magazine()->setRatioFillMode(fillMode);
        project->magazine()->setRatioAnchorsVertical(vertical);
        project->magazine()->setSavedFormat(QStringLiteral(QUILLON_VERSION));
        // The presentation's mail sender settings, with a folder to scan
        // that the player must not take over.
        if (!writeFile(CAppPaths::cachePath() + CVariables::mailConfigFilename(),
                       "[Server]\nAddress=smtp.fair.example\nPort=2525\n[AuthInfo]\nMail=booth@fair.example\n"
                       "[Files]\nContentsDirectory=/elsewhere\n"))
            return QString();
        if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()))
            return QString();
        CCacheController cache;
        QSignalSpy done(&cache, &CCacheController::exportFinished);
        const QString package = m_dir.filePath(QStringLiteral("fair.qlp"));
        cache.saveCacheFile(package);
        return done.wait(10000) ? package : QString();
    }

    QProcess *startPlayer(const QString &folder, const QString &name)
    {
        auto *player = new QProcess(this);
        player->setProgram(folder + QStringLiteral("/quillon-player"));
        player->setProcessEnvironment(m_x.environment(m_dir.filePath(QStringLiteral("home of ") + name)));
        player->setProcessChannelMode(QProcess::ForwardedChannels);
        player->start();
        return player;
    }

    // Starts the player of a new exported folder and waits for its window,
    // 0 when it shows none.
    unsigned long showExport(const QString &name, const QString &package, QProcess **player, QString *folder)
    {
        *folder = makeExport(name, package);
        *player = folder->isEmpty() ? nullptr : startPlayer(*folder, name);
        if (!*player || !(*player)->waitForStarted(10000))
            return 0;
        return m_x.waitForWindow(QStringLiteral("Quillon Player"), 30000);
    }

    void closeAndWait(QProcess *player, unsigned long window)
    {
        QVERIFY(m_x.closeWindow(window));
        QVERIFY(player->waitForFinished(20000));
        QCOMPARE(player->exitStatus(), QProcess::NormalExit);
        QCOMPARE(player->exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        QVERIFY(m_x.start(QStringLiteral("1024x768x24")));
    }

    void showsTheExportedPresentation()
    {
        const QString package = makePackage();
        QVERIFY(!package.isEmpty());
        QProcess *player = nullptr;
        QString folder;
        const unsigned long window = showExport(QStringLiteral("export"), package, &player, &folder);
        QVERIFY2(window, "the player's window did not appear");

        // The first page, in its own colour, over the whole screen.
        QImage screen;
        QTRY_VERIFY_WITH_TIMEOUT(XSession::countPixels(screen = m_x.grabScreen(), pageColour) > 10000, 20000);
        QDir().mkpath(QStringLiteral(QUILLON_BINARY_DIR "/artifacts"));
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/player-first-page.png"));

        // The mail sender beside the program runs with its two arguments.
        QTRY_COMPARE(QFile(folder + QStringLiteral("/QuillonMailer.calls")).size() > 0, true);
        QFile calls(folder + QStringLiteral("/QuillonMailer.calls"));
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QStringList arguments = QString::fromUtf8(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(arguments.size(), 2);
        QVERIFY(arguments.at(0).endsWith(QLatin1String("/Quillon Player/QuillonMailer.ini")));
        // It found the presentation's settings, owner-only, set to scan the
        // player's own folder.
        QFile mode(folder + QStringLiteral("/QuillonMailer.mode"));
        QVERIFY(mode.open(QIODevice::ReadOnly));
        QCOMPARE(mode.readAll().trimmed(), QByteArray("600"));
        const QSettings settings(folder + QStringLiteral("/QuillonMailer.settings"), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Server/Address")).toString(), QStringLiteral("smtp.fair.example"));
        QCOMPARE(settings.value(QStringLiteral("Server/Port")).toInt(), 2525);
        QCOMPARE(settings.value(QStringLiteral("AuthInfo/Mail")).toString(), QStringLiteral("booth@fair.example"));
        QCOMPARE(settings.value(QStringLiteral("Files/ContentsDirectory")).toString(), arguments.at(1));
        closeAndWait(player, window);
    }

    // A bundle with its splash screen: the splash, then the first page; a
    // click on the block whose entry says "Click: next page" turns to the
    // second page (a click there without the entry would turn back).
    void aClickRunsItsAction()
    {
        const QString package = makePackage(true);
        QVERIFY(!package.isEmpty());
        QProcess *player = nullptr;
        QString folder;
        const QString macos = makeExport(QStringLiteral("buttons"), package);
        QVERIFY(!macos.isEmpty());
        QImage splash(64, 48, QImage::Format_RGB32);
        splash.fill(qRgb(0x20, 0x20, 0xc0));
        QVERIFY(splash.save(m_dir.filePath(QStringLiteral("buttons/Resources/splashscreen.png"))));
        player = startPlayer(macos, QStringLiteral("buttons"));
        QVERIFY(player->waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("Quillon Player"), 30000);
        QVERIFY2(window, "the player's window did not appear");
        QImage screen;
        QTRY_VERIFY_WITH_TIMEOUT(XSession::countPixels(screen = m_x.grabScreen(), pageColour) > 10000, 20000);
        QVERIFY(m_x.click(screen.width() / 4, screen.height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(XSession::countPixels(screen = m_x.grabScreen(), secondColour) > 10000, 20000);
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/player-after-click.png"));
        closeAndWait(player, window);
    }

    // Part-way through a slow swipe the page left and the page entered
    // share the screen, the page left as it looked; then the entered one
    // fills it.
    void aTurnShowsThePageLeftAndThePageEntered()
    {
        const QString package = makePackage(true, 6000);
        QVERIFY(!package.isEmpty());
        QProcess *player = nullptr;
        QString folder;
        const unsigned long window = showExport(QStringLiteral("turning"), package, &player, &folder);
        QVERIFY2(window, "the player's window did not appear");
        QImage screen;
        QTRY_VERIFY_WITH_TIMEOUT(XSession::countPixels(screen = m_x.grabScreen(), pageColour) > 10000, 20000);
        const int whole = XSession::countPixels(screen, pageColour);
        QVERIFY(m_x.click(screen.width() / 4, screen.height() / 2));
        const bool both = QTest::qWaitFor(
            [&] {
                screen = m_x.grabScreen();
                const int left = XSession::countPixels(screen, pageColour);
                const int entered = XSession::countPixels(screen, secondColour);
                return left > whole / 10 && left < whole * 9 / 10 && entered > whole / 10;
            },
            6000);
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/player-turning.png"));
        QVERIFY2(both, "no picture of the turn showed both pages");
        QTRY_VERIFY_WITH_TIMEOUT(XSession::countPixels(screen = m_x.grabScreen(), pageColour) == 0
                                     && XSession::countPixels(screen, secondColour) > whole * 9 / 10,
                                 20000);
        closeAndWait(player, window);
    }

    // A 1920 x 1080 presentation on the 1024 x 768 screen: stretched over
    // it, or fitted at the top with a dark band below.
    void fillsTheScreenAsThePresentationSays_data()
    {
        QTest::addColumn<int>("fillMode");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<QRgb>("top");
        QTest::addColumn<QRgb>("bottom");
        QTest::newRow("stretch") << 0 << int(Qt::AlignVCenter) << pageColour << pageColour;
        QTest::newRow("fit at the top") << 1 << int(Qt::AlignTop) << pageColour << qRgb(0, 0, 0);
    }

    void fillsTheScreenAsThePresentationSays()
    {
        QFETCH(int, fillMode);
        QFETCH(int, vertical);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        const QString package = makePackage(false, 0, fillMode, vertical);
        QVERIFY(!package.isEmpty());
        QProcess *player = nullptr;
        QString folder;
        const unsigned long window = showExport(QStringLiteral("fill %1").arg(fillMode), package, &player, &folder);
        QVERIFY2(window, "the player's window did not appear");
        QImage screen;
        QTRY_VERIFY_WITH_TIMEOUT(XSession::countPixels(screen = m_x.grabScreen(), pageColour) > 10000, 20000);
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/player-fill-%1.png").arg(fillMode));
        closeAndWait(player, window);
        // Below the top bar, and above where the bottom bar of a stretched
        // presentation begins.
        QCOMPARE(screen.size(), QSize(1024, 768));
        QCOMPARE(screen.pixel(512, 80) & 0xffffff, top & 0xffffff);
        QCOMPARE(screen.pixel(512, 700) & 0xffffff, bottom & 0xffffff);
    }

    void aMissingPresentationIsSaidSo()
    {
        QProcess *player = nullptr;
        QString folder;
        const unsigned long window = showExport(QStringLiteral("empty"), QString(), &player, &folder);
        QVERIFY2(window, "the player's window did not appear");
        // White text on the black screen, not a blank screen.
        QImage screen;
        QTRY_VERIFY_WITH_TIMEOUT(XSession::countPixels(screen = m_x.grabScreen(), qRgb(255, 255, 255)) > 20, 20000);
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/player-no-presentation.png"));
        closeAndWait(player, window);
    }
};

QUILLON_TEST_MAIN(TestPlayerEndToEnd)
#include "tst_endtoend.moc"
