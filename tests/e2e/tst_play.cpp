/*
 * Writes a two-page package through the program's own model classes, then runs the editor on it as
 * a separate process on a private X server and judges it by screenshots and its window title. Each
 * page has its own background colour, so the extent of a colour on the screen tells both which
 * page is shown and how large. Each stage measures against an earlier one: play mode must show the
 * cover wider than the editor did, and leaving it must show the second page narrower than play
 * mode showed the cover. The steps therefore depend on their order.
 */
#include "testmain.h"

#include "playentries.h"
#include "xsession.h"

#include "capppaths.h"
#include "model/cblock.h"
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

// Both colours must equal the page backgrounds set in makePackage, because rectOf compares pixels
// exactly.
const QRgb coverColour = qRgb(0x20, 0x60, 0x40);
const QRgb secondColour = qRgb(0xa0, 0x20, 0x20);

// The bounding rectangle of all sampled pixels of that colour, connected or not. Only every second
// row and column is read, so an edge can come out a pixel short: a page from x = 100 to 899 yields
// 100 to 898, width 799. A colour that is absent gives a null rectangle of width 0.
QRect rectOf(const QImage &screen, QRgb colour)
{
    QRect found;
    for (int y = 0; y < screen.height(); y += 2) {
        for (int x = 0; x < screen.width(); x += 2) {
            if (screen.pixel(x, y) == colour)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

} // namespace

// The real editor's play mode: a click on a widget runs its action entry,
// Escape leaves play mode, and the project stays as it was.
class TestPlayEndToEnd : public QObject
{
    Q_OBJECT

    XSession m_x;
    QTemporaryDir m_dir;

    // Two pages; the cover holds a widget whose click turns to the second.
    QString makePackage()
    {
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
        CProject *project = CProject::instance();
        project->reset();
        CPage *cover = project->magazine()->createPage();
        CPage *second = project->magazine()->createPage();
        // The index is looked up once and used for both pages, which relies on their styles
        // numbering properties alike.
        const int background = cover->style()->propertyIndex(QStringLiteral("pageBackgroundColor"));
        cover->style()->setProperty(background, QStringLiteral("#206040"));
        second->style()->setProperty(background, QStringLiteral("#a02020"));
        auto *button = new CBlock(cover, CBlock::Text);
        // In fractions of the page: from 0.3 to 0.7 both ways, so the widget covers the centre,
        // where the test later clicks.
        button->setGeometry(0.3, 0.3, 0.4, 0.4);
        addNextPageClick(button);
        project->magazine()->setSavedFormat(QStringLiteral(QUILLON_VERSION));
        if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()))
            return QString();
        CCacheController cache;
        // The spy must exist before the export starts, and wait() counts only a signal that
        // arrives while it is waiting.
        QSignalSpy done(&cache, &CCacheController::exportFinished);
        const QString package = m_dir.filePath(QStringLiteral("play.qlp"));
        cache.saveCacheFile(package);
        return done.wait(10000) ? package : QString();
    }

    // A timeout is not reported: the last picture is saved and returned either way, so a caller
    // that needs the condition tests it again.
    QImage grabUntil(const std::function<bool(const QImage &)> &done, int timeoutMs, const QString &name)
    {
        const QImage screen = m_x.grabScreenUntil(done, timeoutMs);
        QDir().mkpath(QStringLiteral(QUILLON_BINARY_DIR "/artifacts"));
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/") + name);
        return screen;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        QVERIFY(m_x.start(QStringLiteral("1920x1080x24")));
    }

    void clickInPlayModeRunsItsAction()
    {
        const QString package = makePackage();
        QVERIFY(!package.isEmpty());
        QProcessEnvironment environment = m_x.environment();
        const QString home = m_dir.filePath(QStringLiteral("home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        // Should a check below return early, destroying this object kills the editor.
        QProcess editor;
        editor.setProgram(QStringLiteral(QUILLON_BINARY_DIR "/bin/quillon-vurozire"));
        editor.setArguments({package});
        editor.setProcessEnvironment(environment);
        editor.setProcessChannelMode(QProcess::ForwardedChannels);
        editor.start();
        QVERIFY(editor.waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("play.qlp"), 40000);
        QVERIFY2(window, "the project did not open");
        QImage screen = grabUntil([](const QImage &shown) { return rectOf(shown, coverColour).width() > 300; }, 30000,
                                  QStringLiteral("play-editor.png"));
        const QRect editing = rectOf(screen, coverColour);
        QVERIFY2(editing.width() > 300, "the page is not in view");

        // The Run button stands at the right end of the toolbar of the
        // maximised window; play mode shows the page larger.
        QVERIFY(m_x.click(screen.width() - 146, 56));
        screen = grabUntil([&](const QImage &shown) { return rectOf(shown, coverColour).width() > editing.width(); }, 20000,
                           QStringLiteral("play-mode.png"));
        const QRect page = rectOf(screen, coverColour);
        QVERIFY2(page.width() > editing.width(), "play mode did not start");
        QVERIFY(m_x.click(page.center().x(), page.center().y()));
        screen = grabUntil([](const QImage &shown) { return rectOf(shown, secondColour).width() > 300; }, 20000,
                           QStringLiteral("play-after-click.png"));
        QVERIFY2(rectOf(screen, secondColour).width() > 300, "the click did not turn the page");

        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("Escape")));
        screen = grabUntil([&](const QImage &shown) { return rectOf(shown, secondColour).width() < page.width() - 10; },
                           20000, QStringLiteral("play-left.png"));
        // Playing changed nothing of the project.
        QVERIFY2(!m_x.windowTitle(window).contains(QLatin1String("play.qlp*")), qPrintable(m_x.windowTitle(window)));
        // Killing skips the normal shutdown, so no exit code is compared.
        editor.kill();
        QVERIFY(editor.waitForFinished(10000));
    }
};

QUILLON_TEST_MAIN(TestPlayEndToEnd)
#include "tst_play.moc"
