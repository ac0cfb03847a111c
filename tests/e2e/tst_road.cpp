#include "testmain.h"

#include "lockedfolder.h"
#include "screenparts.h"
#include "programs.h"
#include "xsession.h"

#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// The picture the author brings along.
const QRgb pictureColour = qRgb(0x30, 0x70, 0xc0);
// The clip the author brings along: a square moving over this colour.
const QRgb clipColour = qRgb(0xc0, 0x30, 0x20);
// The square crossing it.
const QRgb squareColour = qRgb(0xff, 0xff, 0x00);
// How far a decoded frame's colour may stray.
constexpr int clipTolerance = 24;
// How far a scaled picture's colour may stray.
constexpr int tolerance = 6;
constexpr int windowTimeoutMs = 30000;
constexpr int stepTimeoutMs = 20000;

} // namespace

// A new author's first hour, in the real programs on a private X server,
// with the keyboard and the mouse only: a new project, a picture from the
// disk, a second page, an action entry that turns the page on a click,
// play mode and its close button, a video on a page of its own that plays
// and loops in play mode and stands on its first frame again after it,
// save, reopen, export, and the exported player started by its launcher,
// where a click turns the page and the bar's close button ends it. Then the same author's bad moments: a save
// into a folder that cannot be written and a damaged package opened with
// work open, where nothing is lost and nothing claims success.
class TestRoad : public QObject
{
    Q_OBJECT

    XSession m_x;
    QTemporaryDir m_dir;
    QString m_home;

    QString artifact(const QString &name) const
    {
        QDir().mkpath(QStringLiteral(QUILLON_BINARY_DIR "/artifacts"));
        return QStringLiteral(QUILLON_BINARY_DIR "/artifacts/road-") + name + QStringLiteral(".png");
    }

    QProcess *start(const QString &program, const QStringList &arguments = QStringList())
    {
        auto *process = new QProcess(this);
        process->setProgram(program);
        process->setArguments(arguments);
        // The programs draw as they do for an author, under the scene
        // graph's default renderer: OpenGL, drawn in software where there
        // is no GPU.
        QProcessEnvironment environment = m_x.environment(m_home);
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start();
        return process->waitForStarted(10000) ? process : nullptr;
    }

    // Grabs the screen until ready says yes; the last grab, also kept as an
    // artifact.
    QImage grabUntil(const std::function<bool(const QImage &)> &ready, const QString &name,
                     int timeoutMs = stepTimeoutMs)
    {
        const QImage screen = m_x.grabScreenUntil(ready, timeoutMs, 200);
        screen.save(artifact(name));
        return screen;
    }

    // Grabs the screen until ready says yes and area (the whole screen
    // unless given) has stopped changing: a page turn's animation has ended.
    QImage grabSettled(const std::function<bool(const QImage &)> &ready, const QString &name,
                       const QRect &area = QRect())
    {
        QImage last;
        return grabUntil(
            [&](const QImage &shown) {
                const QImage part = area.isNull() ? shown : shown.copy(area);
                const bool settled = ready(shown) && part == last;
                last = part;
                return settled;
            },
            name);
    }

    // Grabs the screen until area looks other than in before, and has
    // stopped changing.
    QImage grabChanged(const QImage &before, const QRect &area, const QString &name)
    {
        return grabSettled([&](const QImage &shown) { return shown.copy(area) != before.copy(area); }, name, area);
    }

    static QRect pictureIn(const QImage &screen) { return rectOfColour(screen, pictureColour, tolerance); }

    // The clip's frame on the screen, below the editor's tool bar, whose
    // icons have reds of their own.
    static QRect clipIn(const QImage &screen)
    {
        const int top = 140;
        return rectOfColour(screen.copy(0, top, screen.width(), screen.height() - top), clipColour, clipTolerance)
            .translated(0, top);
    }

    // The menus shown. Tool tips, which the pointer left over a button can
    // raise meanwhile, are no menus.
    int menusShown() const
    {
        int count = 0;
        for (unsigned long popup : m_x.windows(true))
            count += m_x.isMenu(popup);
        return count;
    }

    // A menu of the main window by its letter, then keys in it; the menus
    // are gone again afterwards. Submenus open on "Right".
    bool menu(unsigned long window, const QString &letter, const QStringList &keys)
    {
        if (!m_x.focus(window) || !m_x.pressKey(letter, {QStringLiteral("Alt")}))
            return false;
        int open = 1;
        // Keys pressed before the menu holds the keyboard go to the window
        // below it, and the menu then lands on another entry.
        if (!waitFor([&] { return menusShown() == open && m_x.isKeyboardGrabbed(); }))
            return false;
        for (const QString &key : keys) {
            if (!m_x.pressKey(key))
                return false;
            if (key == QLatin1String("Right") && !waitFor([&] { return menusShown() == open + 1; }))
                return false;
            if (key == QLatin1String("Right"))
                ++open;
        }
        return waitFor([&] { return menusShown() == 0; });
    }

    // A new window of exactly that title.
    unsigned long waitForTitled(const QString &title, const QList<unsigned long> &known)
    {
        unsigned long found = 0;
        waitFor([&] {
            for (unsigned long window : m_x.windows()) {
                if (!known.contains(window) && m_x.windowTitle(window) == title)
                    found = window;
            }
            return found != 0;
        });
        return found;
    }

    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = stepTimeoutMs)
    {
        return QTest::qWaitFor(condition, timeoutMs);
    }

    // A chooser or box: a window other than those known.
    unsigned long waitForNew(const QList<unsigned long> &known)
    {
        return m_x.waitForOtherWindow(known, stepTimeoutMs);
    }

    // Types an answer into a file chooser that has just opened and takes it.
    bool answer(unsigned long chooser, const QString &path)
    {
        return m_x.answerChooser(chooser, path, stepTimeoutMs);
    }

    // Whether the check box around point shows its light tick.
    static bool isTicked(const QImage &screen, const QPoint &point)
    {
        for (int y = point.y() - 5; y <= point.y() + 5; ++y) {
            for (int x = point.x() - 5; x <= point.x() + 5; ++x) {
                const QRgb pixel = screen.pixel(x, y);
                if (qRed(pixel) >= 0x90 && qGreen(pixel) >= 0x90 && qBlue(pixel) >= 0x90)
                    return true;
            }
        }
        return false;
    }

    bool doubleClick(const QPoint &point) { return m_x.click(point.x(), point.y()) && m_x.click(point.x(), point.y()); }

    // The picture the author brings along, on the disk.
    QString picture()
    {
        const QString path = m_dir.filePath(QStringLiteral("material/sea.png"));
        if (!QFile::exists(path)) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QImage sea(400, 300, QImage::Format_RGB32);
            sea.fill(pictureColour);
            sea.save(path);
        }
        return path;
    }

    // The clip the author brings along, on the disk: three seconds of a
    // square crossing the picture from left to right, with a sound track.
    QString clip()
    {
        const QString path = m_dir.filePath(QStringLiteral("material/crossing.mp4"));
        if (QFile::exists(path))
            return path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=c=0x%1:s=320x240:r=25").arg(clipColour & 0xffffff, 6, 16, QLatin1Char('0')),
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=c=yellow:s=40x40:r=25"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                      QStringLiteral("-i"), QStringLiteral("sine=frequency=440"), QStringLiteral("-filter_complex"),
                      QStringLiteral("[0][1]overlay=x='t*95':y=100:shortest=1[v]"), QStringLiteral("-map"),
                      QStringLiteral("[v]"), QStringLiteral("-map"), QStringLiteral("2"), QStringLiteral("-t"),
                      QStringLiteral("3"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                      QStringLiteral("-shortest"), path});
        return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0
                   ? path
                   : QString();
    }

    // A message box of the editor's that has just appeared: its window.
    unsigned long waitForBox(const QList<unsigned long> &known)
    {
        return waitForTitled(QStringLiteral("Quillon Vurozire"), known);
    }

    // Answers a box with keys; true once it is gone.
    bool answerBox(unsigned long box, const QStringList &keys)
    {
        if (!box || !m_x.focus(box))
            return false;
        for (const QString &key : keys) {
            if (!m_x.pressKey(key))
                return false;
        }
        return waitFor([&] { return !m_x.windows().contains(box); });
    }

    // Whether the title names the project and shows the modified mark.
    bool titleIs(unsigned long window, const QString &name, bool modified) const
    {
        const QString title = m_x.windowTitle(window);
        return title.contains(name) && title.contains(QLatin1Char('*')) == modified;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        // A 16:9 screen: the presentation fills it, in play mode and in the
        // player.
        QVERIFY(m_x.start(QStringLiteral("1920x1080x24")));
        m_home = m_dir.filePath(QStringLiteral("author"));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Documents")));
    }

    // An editor left running would hold the instance lock.
    void cleanup() { endPrograms(this); }

    void fromAnEmptyProjectToAKioskThatCanBeClosed()
    {
        const QString picture = m_dir.filePath(QStringLiteral("material/sea.png"));
        QDir().mkpath(QFileInfo(picture).absolutePath());
        QImage sea(400, 300, QImage::Format_RGB32);
        sea.fill(pictureColour);
        QVERIFY(sea.save(picture));
        const QString project = m_dir.filePath(QStringLiteral("shows/road.qlp"));
        QVERIFY(QDir().mkpath(QFileInfo(project).absolutePath()));
        const QString editorProgram = QStringLiteral(QUILLON_BINARY_DIR "/bin/quillon-vurozire");

        // The first start.
        QProcess *editor = start(editorProgram);
        QVERIFY(editor);
        unsigned long window = m_x.waitForWindow(QStringLiteral("Untitled project"), windowTimeoutMs);
        QVERIFY2(window, "the editor did not start");
        QVERIFY(m_x.waitForWindow(QStringLiteral("Inspector"), windowTimeoutMs));

        // A new project: File > New, the wizard's empty project.
        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("n"), {QStringLiteral("Control")}));
        const unsigned long wizard = m_x.waitForWindow(QStringLiteral("Create new project"), stepTimeoutMs);
        QVERIFY2(wizard, "no new-project wizard");
        const QRect tiles = m_x.geometry(wizard);
        QVERIFY(m_x.click(tiles.x() + 163, tiles.y() + 175));
        QVERIFY(waitFor([&] { return !m_x.findWindow(QStringLiteral("Create new project")); }));

        // A second page, then back to the first.
        const QRect tree(0, 100, 340, 400);
        QImage screen = m_x.grabScreen();
        QVERIFY(menu(window, QStringLiteral("i"), {QStringLiteral("a")}));
        screen = grabChanged(screen, tree, QStringLiteral("second-page"));
        QVERIFY(menu(window, QStringLiteral("p"), {QStringLiteral("b")}));
        screen = grabChanged(screen, tree, QStringLiteral("first-page"));

        // A picture from the disk: Insert > Select file, then the question
        // of the first widget.
        QList<unsigned long> known = m_x.windows();
        QVERIFY(menu(window, QStringLiteral("i"), {QStringLiteral("s")}));
        QVERIFY2(answer(waitForNew(known), picture), "no file chooser for the picture");
        const unsigned long question = waitForTitled(QStringLiteral("Quillon Vurozire"), known);
        QVERIFY2(question, "no question about aligning the widgets");
        QVERIFY(m_x.focus(question));
        QVERIFY(m_x.pressKey(QStringLiteral("Escape")));
        screen = grabUntil([](const QImage &shown) { return pictureIn(shown).width() > 300; }, QStringLiteral("picture"));
        const QRect editing = pictureIn(screen);
        QVERIFY2(editing.width() > 300, "the picture is not on the page");
        QVERIFY(waitFor([&] { return !m_x.windows().contains(question); }));

        // Selected with a click, the widget gets an action entry: a click
        // on it turns to the next page.
        QVERIFY(m_x.click(editing.center().x(), editing.center().y()));
        screen = grabChanged(screen, tree, QStringLiteral("selected"));
        QVERIFY(menu(window, QStringLiteral("v"), {QStringLiteral("a")}));
        const unsigned long actions = m_x.waitForWindow(QStringLiteral("Actions"), stepTimeoutMs);
        QVERIFY2(actions, "no actions window");
        const QRect table = m_x.geometry(actions);
        screen = m_x.grabScreen();
        QVERIFY(m_x.click(table.x() + 50, table.bottom() - 24)); // Add
        screen = grabChanged(screen, table, QStringLiteral("entry-added"));
        const auto cell = [&table](int column) { return QPoint(table.x() + 86 + 150 * column, table.y() + 44); };
        QVERIFY(doubleClick(cell(1))); // Event
        screen = grabChanged(screen, table, QStringLiteral("event-editor"));
        QVERIFY(m_x.typeText(QStringLiteral("Click")));
        QVERIFY(m_x.pressKey(QStringLiteral("Return")));
        QVERIFY(doubleClick(cell(2))); // Target: the project
        QVERIFY(waitFor([&] { return menusShown() == 1; }));
        QVERIFY(m_x.pressKey(QStringLiteral("Down")));
        QVERIFY(m_x.pressKey(QStringLiteral("Return")));
        QVERIFY(waitFor([&] { return menusShown() == 0; }));
        QVERIFY(doubleClick(cell(3))); // Action: Actions > Next page
        QVERIFY(waitFor([&] { return menusShown() == 1; }));
        QVERIFY(m_x.pressKey(QStringLiteral("Up")));
        QVERIFY(m_x.pressKey(QStringLiteral("Right")));
        QVERIFY(waitFor([&] { return menusShown() == 2; }));
        for (const char *key : {"Down", "Down", "Return"})
            QVERIFY(m_x.pressKey(QLatin1String(key)));
        QVERIFY(waitFor([&] { return menusShown() == 0; }));
        screen = grabChanged(screen, table, QStringLiteral("entry"));
        QVERIFY(m_x.focus(actions));
        QVERIFY(m_x.pressKey(QStringLiteral("Escape")));
        QVERIFY(waitFor([&] { return !m_x.findWindow(QStringLiteral("Actions")); }));

        // Making the entry marked its widget for actions: "Actions" on the
        // Interaction page of the Inspector is ticked, with nothing to do.
        const unsigned long inspector = m_x.findWindow(QStringLiteral("Inspector"));
        QVERIFY(inspector);
        const QRect pages = m_x.geometry(inspector);
        screen = m_x.grabScreen();
        QVERIFY(m_x.click(pages.x() + 21, pages.y() + 155));
        screen = grabChanged(screen, pages, QStringLiteral("interaction-page"));
        const QPoint actionsSwitch(pages.x() + 170, pages.y() + 109);
        QVERIFY2(isTicked(screen, actionsSwitch), "the entry did not mark its widget for actions");

        // Play: the page fills the screen; a click on the picture turns the
        // page, the bar's close button ends play mode.
        const QList<unsigned long> beforePlay = m_x.windows();
        QVERIFY(menu(window, QStringLiteral("f"), {QStringLiteral("r")}));
        screen = grabUntil([&](const QImage &shown) { return pictureIn(shown).width() > editing.width(); },
                           QStringLiteral("play"));
        const QRect playing = pictureIn(screen);
        QVERIFY2(playing.width() > editing.width(), "play mode did not start");
        QVERIFY(m_x.click(playing.center().x(), playing.center().y()));
        screen = grabSettled([](const QImage &shown) { return pictureIn(shown).isNull(); }, QStringLiteral("play-turned"));
        QVERIFY2(pictureIn(screen).isNull(), "the click did not turn the page");
        QPoint close = closeButtonOf(screen);
        QVERIFY2(!close.isNull(), "no close button in play mode");
        QVERIFY(m_x.click(close.x(), close.y()));
        QVERIFY2(m_x.waitForWindow(QStringLiteral("Inspector"), stepTimeoutMs), "play mode did not end");
        // Every window that play mode hid is back before a chooser is
        // looked for: one shown late is not the chooser.
        QVERIFY2(waitFor([&] {
                     const QList<unsigned long> shown = m_x.windows();
                     return std::all_of(beforePlay.begin(), beforePlay.end(),
                                        [&](unsigned long w) { return shown.contains(w); });
                 }),
                 "a window hidden by play mode did not come back");

        m_x.grabScreen().save(artifact(QStringLiteral("play-ended")));

        // A video on a page of its own, after the second: Page > Turn
        // forward, Insert > Add page, then Insert > Select file. Not
        // converted, the video shows its first frame.
        const QString film = clip();
        QVERIFY2(!film.isEmpty(), "ffmpeg made no clip");
        screen = m_x.grabScreen();
        QVERIFY(menu(window, QStringLiteral("p"), {QStringLiteral("f")}));
        screen = grabChanged(screen, tree, QStringLiteral("video-second-page"));
        QVERIFY(menu(window, QStringLiteral("i"), {QStringLiteral("a")}));
        screen = grabChanged(screen, tree, QStringLiteral("video-page"));
        known = m_x.windows();
        QVERIFY(menu(window, QStringLiteral("i"), {QStringLiteral("s")}));
        QVERIFY2(answer(waitForNew(known), film), "no file chooser for the video");
        QVERIFY2(answerBox(waitForBox(known), {QStringLiteral("Escape")}), "no question about converting the video");
        screen = grabUntil([](const QImage &shown) { return clipIn(shown).width() > 300; }, QStringLiteral("video"));
        const QRect still = clipIn(screen);
        QVERIFY2(still.width() > 300, "the video's first frame is not on the page");
        // Fit: a 4:3 picture in a wider widget, with black bars on both sides.
        const auto barred = [](const QImage &shown, const QRect &picture) {
            const int y = picture.center().y();
            return isNear(shown.pixel(picture.left() - 8, y), qRgb(0, 0, 0), tolerance)
                   && isNear(shown.pixel(picture.right() + 8, y), qRgb(0, 0, 0), tolerance);
        };
        QVERIFY2(barred(screen, still), "the video's first frame has no bars beside it");

        // Selected with a click, the video shows its own page of the
        // Inspector: Autoplay and Loop are ticked there.
        QVERIFY(m_x.click(still.center().x(), still.center().y()));
        screen = grabChanged(screen, tree, QStringLiteral("video-selected"));
        QVERIFY(m_x.click(pages.x() + 21, pages.y() + 25));
        screen = grabChanged(screen, pages, QStringLiteral("video-inspector"));
        const QPoint autoplay(pages.x() + 179, pages.y() + 91);
        const QPoint loop(pages.x() + 179, pages.y() + 112);
        QVERIFY(m_x.click(autoplay.x(), autoplay.y()));
        QVERIFY(m_x.click(loop.x(), loop.y()));
        screen = grabUntil([&](const QImage &shown) { return isTicked(shown, autoplay) && isTicked(shown, loop); },
                           QStringLiteral("video-ticked"));
        QVERIFY2(isTicked(screen, autoplay) && isTicked(screen, loop), "Autoplay and Loop are not ticked");

        // Play starts on the video's page, and the video plays: once the
        // page stands still on the screen, its frames change.
        const QList<unsigned long> beforeVideo = m_x.windows();
        QVERIFY(menu(window, QStringLiteral("f"), {QStringLiteral("r")}));
        QRect frame;
        screen = grabUntil(
            [&](const QImage &shown) {
                const QRect now = clipIn(shown);
                const bool settled = now.width() > still.width() && now == frame;
                frame = now;
                return settled;
            },
            QStringLiteral("video-play"));
        QVERIFY2(frame.width() > still.width(), "play mode did not show the video");
        // The square crosses the frame, and comes back to its left as the
        // video loops.
        int changes = 0;
        bool crossed = false;
        bool looped = false;
        QImage seen = screen.copy(frame);
        waitFor([&] {
            const QImage now = m_x.grab(frame);
            changes += now != seen;
            seen = now;
            const QRect square = rectOfColour(now, squareColour, clipTolerance);
            if (square.isValid() && square.center().x() > frame.width() * 3 / 4)
                crossed = true;
            else if (crossed && square.isValid() && square.center().x() < frame.width() / 4)
                looped = true;
            return looped;
        });
        m_x.grabScreen().save(artifact(QStringLiteral("video-playing")));
        QVERIFY2(changes >= 3, qPrintable(QStringLiteral("the video's frames changed %1 times").arg(changes)));
        QVERIFY2(crossed, "the video's square did not cross its frame");
        QVERIFY2(looped, "the video did not loop");

        // Escape ends play mode; the video stands on its first frame again,
        // where it stood before.
        QVERIFY(m_x.pressKey(QStringLiteral("Escape")));
        QVERIFY2(m_x.waitForWindow(QStringLiteral("Inspector"), stepTimeoutMs), "play mode did not end");
        QVERIFY2(waitFor([&] {
                     const QList<unsigned long> shown = m_x.windows();
                     return std::all_of(beforeVideo.begin(), beforeVideo.end(),
                                        [&](unsigned long w) { return shown.contains(w); });
                 }),
                 "a window hidden by play mode did not come back");
        screen = grabSettled([&](const QImage &shown) { return clipIn(shown) == still && barred(shown, still); },
                             QStringLiteral("video-stopped"));
        QVERIFY2(clipIn(screen) == still,
                 qPrintable(QStringLiteral("after play mode the first frame stands at %1,%2 %3x%4, not at %5,%6 %7x%8")
                                .arg(clipIn(screen).x()).arg(clipIn(screen).y()).arg(clipIn(screen).width())
                                .arg(clipIn(screen).height()).arg(still.x()).arg(still.y()).arg(still.width())
                                .arg(still.height())));

        // Save under a name; closing asks nothing.
        known = m_x.windows();
        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("s"), {QStringLiteral("Control")}));
        const unsigned long chooser = waitForNew(known);
        QVERIFY2(answer(chooser, project), qPrintable(QStringLiteral("no name asked for (chooser: %1; windows: %2)")
                                                          .arg(chooser ? m_x.windowTitle(chooser) : QStringLiteral("none"),
                                                               m_x.windowTitles())));
        QVERIFY(waitFor([&] {
            const QString title = m_x.windowTitle(window);
            return title.contains(QLatin1String("road.qlp")) && !title.contains(QLatin1Char('*'));
        }));
        QVERIFY(m_x.closeWindow(window));
        QVERIFY(editor->waitForFinished(20000));
        QCOMPARE(editor->exitCode(), 0);

        // Reopen it in a new start: File > Open.
        editor = start(editorProgram);
        QVERIFY(editor);
        window = m_x.waitForWindow(QStringLiteral("Untitled project"), windowTimeoutMs);
        QVERIFY2(window, "the editor did not start again");
        QVERIFY(m_x.waitForWindow(QStringLiteral("Inspector"), windowTimeoutMs));
        known = m_x.windows();
        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("o"), {QStringLiteral("Control")}));
        QVERIFY2(answer(waitForNew(known), project), "no file chooser to open");
        QVERIFY(waitFor([&] { return m_x.windowTitle(window).contains(QLatin1String("road.qlp")); }));
        screen = grabUntil([](const QImage &shown) { return pictureIn(shown).width() > 300; }, QStringLiteral("reopened"));
        QVERIFY2(pictureIn(screen).width() > 300, "the reopened project does not show the picture");

        // Export to Windows: the name, then the box that says where the
        // bundle is and how it starts.
        const QString exportName = m_dir.filePath(QStringLiteral("kiosk/Road show.app"));
        QVERIFY(QDir().mkpath(QFileInfo(exportName).absolutePath()));
        QVERIFY(menu(window, QStringLiteral("f"),
                     {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                      QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Down"),
                      QStringLiteral("Return")}));
        QVERIFY2(answer(m_x.waitForWindow(QStringLiteral("Export project..."), stepTimeoutMs), exportName),
                 "no export name asked for");
        const unsigned long exported = m_x.waitForWindow(QStringLiteral("Presentation exported"), 60000);
        QVERIFY2(exported, "the export said nothing at its end");
        m_x.grabScreen().save(artifact(QStringLiteral("exported")));
        const QString launcher = m_dir.filePath(QStringLiteral("kiosk/Road show/Road show"));
        QVERIFY(QFileInfo(launcher).isExecutable());
        QVERIFY(m_x.focus(exported));
        QVERIFY(m_x.pressKey(QStringLiteral("Return")));
        QVERIFY(waitFor([&] { return !m_x.findWindow(QStringLiteral("Presentation exported")); }));
        QVERIFY(m_x.closeWindow(window));
        QVERIFY(editor->waitForFinished(20000));
        QCOMPARE(editor->exitCode(), 0);

        // The kiosk: the launcher starts the player on the first page; a
        // click on the picture turns the page; the bar's X ends it.
        QProcess *player = start(launcher);
        QVERIFY(player);
        QVERIFY2(m_x.waitForWindow(QStringLiteral("Quillon Player"), 60000), "the player's window did not appear");
        screen = grabUntil([](const QImage &shown) { return pictureIn(shown).width() > 300; }, QStringLiteral("player"));
        const QRect shown = pictureIn(screen);
        QVERIFY2(shown.width() > 300, "the player does not show the first page");
        QVERIFY(m_x.click(shown.center().x(), shown.center().y()));
        screen = grabSettled([](const QImage &now) { return pictureIn(now).isNull(); }, QStringLiteral("player-turned"));
        QVERIFY2(pictureIn(screen).isNull(), "the click did not turn the page in the player");
        close = closeButtonOf(screen);
        QVERIFY2(!close.isNull(), "no close button in the player");
        QVERIFY(m_x.click(close.x(), close.y()));
        QVERIFY(player->waitForFinished(20000));
        QCOMPARE(player->exitStatus(), QProcess::NormalExit);
        QCOMPARE(player->exitCode(), 0);
    }

    void aFailedSaveOrOpenLosesNothing()
    {
        const QString editorProgram = QStringLiteral(QUILLON_BINARY_DIR "/bin/quillon-vurozire");
        LockedFolder locked(m_dir.filePath(QStringLiteral("locked shows")));
        QVERIFY2(locked.isLocked(), qPrintable(locked.why()));
        const QString kept = m_dir.filePath(QStringLiteral("shows/kept.qlp"));
        QVERIFY(QDir().mkpath(QFileInfo(kept).absolutePath()));

        QProcess *editor = start(editorProgram);
        QVERIFY(editor);
        const unsigned long window = m_x.waitForWindow(QStringLiteral("Untitled project"), windowTimeoutMs);
        QVERIFY2(window, "the editor did not start");
        QVERIFY(m_x.waitForWindow(QStringLiteral("Inspector"), windowTimeoutMs));

        // Work: a picture from the disk. A first run asks about aligning.
        QList<unsigned long> known = m_x.windows();
        QVERIFY(menu(window, QStringLiteral("i"), {QStringLiteral("s")}));
        QVERIFY2(answer(waitForNew(known), picture()), "no file chooser for the picture");
        QImage screen = grabUntil(
            [&](const QImage &shown) {
                return pictureIn(shown).width() > 300 || waitForTitled(QStringLiteral("Quillon Vurozire"), known) != 0;
            },
            QStringLiteral("failures-picture"));
        if (const unsigned long question = m_x.findWindow(QStringLiteral("Quillon Vurozire"));
            question && question != window && !m_x.windowTitle(question).contains(QLatin1String("Untitled"))) {
            QVERIFY(m_x.focus(question));
            QVERIFY(m_x.pressKey(QStringLiteral("Escape")));
        }
        screen = grabUntil([](const QImage &shown) { return pictureIn(shown).width() > 300; },
                           QStringLiteral("failures-work"));
        QVERIFY2(pictureIn(screen).width() > 300, "the picture is not on the page");
        QVERIFY(titleIs(window, QStringLiteral("Untitled project"), true));

        // Save into a folder that cannot be written: the box says so, and
        // the project stays untitled and unsaved.
        known = m_x.windows();
        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("s"), {QStringLiteral("Control")}));
        QVERIFY2(answer(waitForNew(known), locked.filePath(QStringLiteral("road.qlp"))), "no name asked for");
        unsigned long box = waitForBox(known);
        QVERIFY2(box, qPrintable(QStringLiteral("the failed save said nothing (windows: %1)").arg(m_x.windowTitles())));
        m_x.grabScreen().save(artifact(QStringLiteral("failures-save-refused")));
        QVERIFY(answerBox(box, {QStringLiteral("Return")}));
        QVERIFY2(titleIs(window, QStringLiteral("Untitled project"), true), qPrintable(m_x.windowTitle(window)));
        QVERIFY(!QFile::exists(locked.filePath(QStringLiteral("road.qlp"))));

        // Closing still asks; Cancel keeps the window.
        known = m_x.windows();
        QVERIFY(m_x.closeWindow(window));
        box = waitForBox(known);
        QVERIFY2(box, "closing asked nothing after the failed save");
        QVERIFY(answerBox(box, {QStringLiteral("Escape")}));
        QCOMPARE(editor->state(), QProcess::Running);

        // Saved where it can be, then changed again: the picture once more.
        known = m_x.windows();
        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("s"), {QStringLiteral("Control")}));
        QVERIFY2(answer(waitForNew(known), kept), "no name asked for");
        QVERIFY(waitFor([&] { return titleIs(window, QStringLiteral("kept.qlp"), false); }));
        known = m_x.windows();
        QVERIFY(menu(window, QStringLiteral("i"), {QStringLiteral("s")}));
        QVERIFY2(answer(waitForNew(known), picture()), "no file chooser for the picture");
        QVERIFY(waitFor([&] { return titleIs(window, QStringLiteral("kept.qlp"), true); }));

        // A package cut short, opened with that work open: the save
        // question is answered No, the box says the package is damaged, and
        // the work is still open, unsaved, under its own name.
        const QString truncated = m_dir.filePath(QStringLiteral("shows/truncated.qlp"));
        {
            QFile whole(kept);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            const QByteArray bytes = whole.readAll();
            QFile cut(truncated);
            QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(bytes.left(bytes.size() / 2)) == bytes.size() / 2);
        }
        known = m_x.windows();
        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("o"), {QStringLiteral("Control")}));
        QVERIFY2(answer(waitForNew(known), truncated), "no file chooser to open");
        box = waitForBox(known);
        QVERIFY2(box, "no question about the changes");
        // Yes has the focus; No is the next button.
        QVERIFY(answerBox(box, {QStringLiteral("Tab"), QStringLiteral("space")}));
        box = waitForBox(known);
        QVERIFY2(box, "the failed open said nothing");
        m_x.grabScreen().save(artifact(QStringLiteral("failures-open-refused")));
        QVERIFY(answerBox(box, {QStringLiteral("Return")}));
        QVERIFY2(titleIs(window, QStringLiteral("kept.qlp"), true), qPrintable(m_x.windowTitle(window)));
        QVERIFY(!m_x.windowTitle(window).contains(QLatin1String("truncated")));
        screen = grabUntil([](const QImage &shown) { return pictureIn(shown).width() > 300; },
                           QStringLiteral("failures-kept"));
        QVERIFY2(pictureIn(screen).width() > 300, "the work open before the failed open is gone");

        // Closing asks; Yes saves the work and ends the editor.
        const auto bytesOf = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray saved = bytesOf(kept);
        known = m_x.windows();
        QVERIFY(m_x.closeWindow(window));
        box = waitForBox(known);
        QVERIFY2(box, "closing asked nothing with unsaved work");
        QVERIFY(answerBox(box, {QStringLiteral("Return")}));
        QVERIFY(editor->waitForFinished(20000));
        QCOMPARE(editor->exitCode(), 0);
        // The package now holds the second picture too.
        QVERIFY(!bytesOf(kept).isEmpty() && bytesOf(kept) != saved);
        QVERIFY(!QFile::exists(locked.filePath(QStringLiteral("road.qlp"))));
    }
};

QUILLON_TEST_MAIN(TestRoad)
#include "tst_road.moc"
