/*
 * Builds two small projects inside the test process, packs each into a package file, and then
 * starts the real editor and a viewer host on a private X server to judge them by pixels of screen
 * grabs. The page has a background colour of its own: its bounding box tells where the page
 * stands, and pixels that differ from it count as drawn content. The setup has to succeed first,
 * since it makes the packages, the folder for the saved grabs and the X session the tests share.
 * Grabs repeat until a condition holds or the time is up, so each test checks the final grab
 * again.
 */
#include "testmain.h"

#include "xsession.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "host/ccachecontroller.h"
#include "model/cchartmodel.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "cvariables.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

namespace {

// Marks the page on the screen, so no widget content should use it. Grabbed pixels are compared
// with it exactly, alpha included; qRgb() gives the opaque alpha that opaque image pixels have
// too.
const QRgb pageColour = qRgb(0x12, 0x34, 0x56);
// The background of the local page the web widget shows.
const QRgb webPageColour = qRgb(0xff, 0x88, 0x00);

// The cell of kind k on the 4 x 4 grid of the test page, in page fractions.
QRectF cellOf(int kind)
{
    // Column is kind % 4 and row is kind / 4: kind 6 lands in column 2, row 1, at x 0.51 and y
    // 0.265. The last column ends at 0.755 + 0.225 = 0.98, so a strip of page colour stays free
    // around the cells, which pageRect() needs to find the page's edges.
    return QRectF(0.02 + (kind % 4) * 0.245, 0.02 + (kind / 4) * 0.245, 0.225, 0.225);
}

// Writes into the project's working folder, replacing a file of that name. A short write counts as
// failure, just like a file that can't be opened. The name is appended to the path as it is.
bool writeFile(const QString &name, const QByteArray &content)
{
    QFile file(CAppPaths::cachePath() + name);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Makes a picture of one colour with a white disc, so that it shows more than a single flat
// colour. The image format follows from the suffix of the name.
bool savePicture(const QString &name, const QColor &colour)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(40, 20, 80, 80));
    return image.save(CAppPaths::cachePath() + name);
}

// Returns false when ffmpeg is missing, runs longer than a minute or ends with an error. -y
// overwrites an existing output file; without it ffmpeg would stop to ask.
bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error")} + arguments);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// Makes an SQLite file in the working folder, either with dated events or with names and the
// settings of their fields. Any statement that fails stops the rest and gives false, as does a
// database that can't be opened.
bool makeTable(const QString &name, bool calendar)
{
    const QString path = CAppPaths::cachePath() + name;
    bool ok = false;
    {
        // The path doubles as the connection name, which keeps the connections of the two tables
        // apart. Connection and query live in this inner scope because Qt wants no object left
        // that uses a connection when removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (calendar) {
                ok = q.exec(QStringLiteral("CREATE TABLE data (id INTEGER, date TEXT, event TEXT)"));
                const QDate today = QDate::currentDate();
                // Dates count from today, so the entries are current whenever the test runs. Days
                // 0, 3, 6 and so on up to 27 get an event, ten in all; the other rows get a null
                // text.
                for (int day = 0; day < 28 && ok; ++day) {
                    q.prepare(QStringLiteral("INSERT INTO data VALUES (?, ?, ?)"));
                    q.addBindValue(day + 1);
                    q.addBindValue(today.addDays(day).toString(Qt::ISODate));
                    q.addBindValue(day % 3 == 0 ? QStringLiteral("Event %1").arg(day) : QString());
                    ok = q.exec();
                }
            } else {
                // The field "name" takes y 0 to 50 and "city" y 50 to 100, so the two don't
                // overlap. The fields named in settings have to match the columns of data.
                ok = q.exec(QStringLiteral("CREATE TABLE data (id INTEGER, name TEXT, city TEXT)"))
                    && q.exec(QStringLiteral("CREATE TABLE settings (id INTEGER, field TEXT, visible TEXT, type TEXT, "
                                             "x TEXT, y TEXT, width TEXT, height TEXT, fontsize TEXT, fontcolor TEXT, "
                                             "backgroundcolor TEXT)"))
                    && q.exec(QStringLiteral("INSERT INTO settings VALUES (1, 'name', 'Always', 'Text', '0', '0', "
                                             "'100', '50', '24', '#000000', '#ffcc00')"))
                    && q.exec(QStringLiteral("INSERT INTO settings VALUES (2, 'city', 'Always', 'Text', '0', '50', "
                                             "'100', '50', '18', '#333333', 'transparent')"));
                // arg() replaces both places of %1 in the statement: row 0 becomes (1, 'Name 1',
                // 'City 1').
                for (int row = 0; row < 6 && ok; ++row)
                    ok = q.exec(QStringLiteral("INSERT INTO data VALUES (%1, 'Name %1', 'City %1')").arg(row + 1));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(path);
    return ok;
}

// Three widgets one over another: red over green over blue, green
// dragged between them.
struct StackedWidget
{
    QRectF place;
    int zOrder;
    QRgb colour;
};
// Red is on top through its order of 5. Blue and green share order 0, and green is expected over
// blue because it is created later, so the sequence of this array matters. The drag test uses the
// entries by index: 0 is red, 1 is blue, 2 is green.
const StackedWidget stackedWidgets[] = {{QRectF(0.1, 0.1, 0.4, 0.4), 5, qRgb(0xff, 0, 0)},
                                        {QRectF(0.2, 0.3, 0.4, 0.4), 0, qRgb(0, 0, 0xff)},
                                        {QRectF(0.35, 0.2, 0.3, 0.5), 0, qRgb(0, 0xff, 0)}};

// The block's delegate as a T, or null when it is of another class. The callers use the result at
// once, so T has to fit the kind of the block.
template <typename T>
T *content(CBlock *block)
{
    return qobject_cast<T *>(block->delegate());
}

} // namespace

// The real editor's page view, and the player's surface, on a page with one
// widget of each of the sixteen kinds and the media they show, with OpenGL
// (Mesa) on a private X server.
class TestPageViewEndToEnd : public QObject
{
    Q_OBJECT

    XSession m_x;
    // Holds the working folder and both packages, and is deleted together with the test object. It
    // has to outlive the programs that open the packages.
    QTemporaryDir m_dir;
    QString m_package;

    QString m_stackPackage;

    // Both makers return the path of the package, or an empty string as soon as a step fails.
    // makePackage() goes first: it sets and creates the working folder that the other one also
    // saves into.
    QString makePackage();
    QString makeStackPackage();
    // Saves the open project into a package of that name.
    QString savePackage(const QString &name);
    QProcessEnvironment environment() const;
    // The part of the screen that shows the page: where its colour is.
    static QRect pageRect(const QImage &screen);
    // How many pixels of a rectangle differ from the page's colour, out of
    // every fourth pixel.
    static double drawnShare(const QImage &screen, const QRect &rect);
    // Tells a page with content from a blank one: a single flat colour gives one colour, and at
    // least three are wanted among the sampled pixels.
    static bool hasVariety(const QImage &screen, const QRect &rect);
    // A program of the build started on the private X server with a package.
    void start(QProcess *process, const char *program, const QString &package);
    // Grabs the screen every second until done(screen, page) or the time is
    // up; the last grab is saved under name. Returns where the page is.
    QRect grabUntil(const std::function<bool(const QImage &, const QRect &)> &done, int timeoutMs, const QString &name,
                    QImage *screen);

private slots:
    // Qt Test runs this before the tests; when it skips or fails, none of them runs.
    void initTestCase();
    void editorDrawsEveryKind();
    void dragDrawsTheOthersInPlace();
    void viewerIsNotBlank();
};

QString TestPageViewEndToEnd::makePackage()
{
    // Comes before any use of cachePath(), so that media, tables and the project file go into the
    // temporary folder and not into the user's own cache.
    CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
    QDir().mkpath(CAppPaths::cachePath());
    if (!savePicture(QStringLiteral("red.png"), Qt::red) || !savePicture(QStringLiteral("green.png"), Qt::darkGreen)
        || !savePicture(QStringLiteral("blue.png"), Qt::blue))
        return QString();
    // The lavfi sources generate the media, so the test needs no sample files: a test pattern of 2
    // seconds at 10 frames each, 20 frames, and a tone of 1 second. yuv420p is the pixel format
    // that video decoders commonly take; it needs even sides, which 160 x 120 has.
    if (!runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=160x120:rate=10"), QStringLiteral("-t"), QStringLiteral("2"),
                    QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), CAppPaths::cachePath() + QStringLiteral("clip.mp4")})
        || !runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("sine=frequency=440:duration=1"), CAppPaths::cachePath() + QStringLiteral("tone.wav")}))
        return QString();
    // The background has to equal webPageColour, as the editor test looks for it in the middle of
    // the widget; the heading stays at the top. It comes from plain CSS and so shows with scripts
    // refused. The cube has 8 corners and 12 triangles, two for each side.
    if (!writeFile(QStringLiteral("page.html"),
                   "<html><body style='margin:0;background:#ff8800'><h1>Local page</h1></body></html>")
        || !writeFile(QStringLiteral("cube.obj"),
                      "v -1 -1 -1\nv 1 -1 -1\nv 1 1 -1\nv -1 1 -1\nv -1 -1 1\nv 1 -1 1\nv 1 1 1\nv -1 1 1\n"
                      "f 1 2 3\nf 1 3 4\nf 5 6 7\nf 5 7 8\nf 1 2 6\nf 1 6 5\nf 2 3 7\nf 2 7 6\nf 3 4 8\nf 3 8 7\n"
                      "f 4 1 5\nf 4 5 8\n")
        || !makeTable(QStringLiteral("table.sqlite"), false) || !makeTable(QStringLiteral("calendar.sqlite"), true))
        return QString();

    CProject *project = CProject::instance();
    project->reset();
    CMagazine *magazine = project->magazine();
    // With the bars and the page title hidden, what differs from the page colour comes from the
    // widgets.
    magazine->styleBar()->setShowBars(false);
    CPage *page = magazine->createPage();
    page->setTitle(QStringLiteral("Every kind"));
    page->style()->setPageShowTitle(false);
    page->style()->setPageBackgroundColorStr(QColor(pageColour).name());
    // The enum value is the loop number, so kinds 0 to 15 must remain valid values of
    // DelegateType. A new kind needs a larger grid in cellOf() and a higher limit here and in the
    // check of the editor test.
    for (int kind = 0; kind < 16; ++kind) {
        auto *block = new CBlock(page, CBlock::DelegateType(kind));
        const QRectF cell = cellOf(kind);
        block->setGeometry(cell.x(), cell.y(), cell.width(), cell.height());
        block->setTitle(block->typeStr());
    }
    // Index and kind are the same because the loop above created the blocks in that order on an
    // empty page. Kinds 8 and 12 get no content below, yet the editor test expects them to draw
    // something too.
    auto block = [page](int kind) { return static_cast<CBlock *>(page->blockAt(kind)); };
    content<CArticleDelegate>(block(0))->setPlainText(QStringLiteral("Every kind of widget on one page, drawn live."));
    block(0)->style()->setBlockBackgroundColor(QStringLiteral("#ffffff"));
    // Pictures, media and tables are given by bare file name, the names under which they were
    // written into the working folder above.
    for (const QString &picture : {QStringLiteral("red.png"), QStringLiteral("green.png")})
        block(1)->mapModel()->addData(0.5, 0.5, picture, picture);
    content<CAudioDelegate>(block(2))->setAudioFile(QStringLiteral("tone.wav"));
    content<CWebDelegate>(block(3))->setWebUrl(QStringLiteral("page.html"));
    content<CYouTubeDelegate>(block(4))->setWebVideoUrl(QStringLiteral("dQw4w9WgXcQ"));
    content<CGoogleMapsDelegate>(block(5))->setMapUrl(
        QStringLiteral("<iframe src=\"https://www.openstreetmap.org/export/embed.html\"></iframe>"));
    content<CVideoDelegate>(block(6))->setVideoFile(QStringLiteral("clip.mp4"));
    content<CAnimationDelegate>(block(7))->setImagesList(QStringLiteral("red.png\ngreen.png\nblue.png"));
    content<CPdfDelegate>(block(9))->setImagesList(QStringLiteral("blue.png\nred.png"));
    auto *image = content<CInteractiveImageDelegate>(block(10));
    image->setBackgroundImage(QStringLiteral("green.png"));
    block(10)->mapModel()->addData(0.3, 0.4, QStringLiteral("Here"), QString());
    content<CModel3DDelegate>(block(11))->setModelFilename(QStringLiteral("cube.obj"));
    block(13)->setDatabase(QStringLiteral("table.sqlite"));
    content<CControlsDelegate>(block(14))->setLabel(QStringLiteral("Press"));
    block(15)->setDatabase(QStringLiteral("calendar.sqlite"));
    return savePackage(QStringLiteral("kinds.qlp"));
}

// Writes the project file into the working folder, next to the media, and exports only if that
// worked. The caller has to have filled the project already. Gives an empty string when saving
// fails or the export doesn't report within 20 seconds.
QString TestPageViewEndToEnd::savePackage(const QString &name)
{
    CProject *project = CProject::instance();
    project->magazine()->setSavedFormat(QStringLiteral(QUILLON_VERSION));
    if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()))
        return QString();
    CCacheController cache;
    // The spy is connected before the export starts. wait() runs an event loop and counts only a
    // signal that arrives during the wait, so the export has to report after saveCacheFile() has
    // returned.
    QSignalSpy done(&cache, &CCacheController::exportFinished);
    const QString package = m_dir.filePath(name);
    cache.saveCacheFile(package);
    return done.wait(20000) ? package : QString();
}

QString TestPageViewEndToEnd::makeStackPackage()
{
    CProject *project = CProject::instance();
    project->reset();
    CMagazine *magazine = project->magazine();
    magazine->styleBar()->setShowBars(false);
    CPage *page = magazine->createPage();
    page->style()->setPageShowTitle(false);
    page->style()->setPageBackgroundColorStr(QColor(pageColour).name());
    // The blocks are created in array order, which decides between blue and green as both have the
    // same order value.
    for (const StackedWidget &widget : stackedWidgets) {
        auto *block = new CBlock(page, CBlock::Text);
        block->setGeometry(widget.place.x(), widget.place.y(), widget.place.width(), widget.place.height());
        block->setZOrder(widget.zOrder);
        block->style()->setBlockBackgroundColor(QColor(widget.colour).name());
    }
    return savePackage(QStringLiteral("stack.qlp"));
}

QProcessEnvironment TestPageViewEndToEnd::environment() const
{
    // With OpenGL, as on the authors' machines: web pages and 3D need it.
    QProcessEnvironment env = m_x.environment();
    // This variable can force Qt Quick onto a renderer without OpenGL, so it must not be passed
    // on. The one set below makes Mesa render in software, so no graphics card is needed.
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    return env;
}

// Unites every matching sample into one bounding box. Widgets may cover the inside of the page,
// but its edges have to stay visible. Sampling every second pixel costs up to a pixel at the right
// and bottom: a page over x 100 to 499 is found as 100 to 498. Without any match the result is a
// null rectangle of width 0, which is why callers test the width.
QRect TestPageViewEndToEnd::pageRect(const QImage &screen)
{
    QRect found;
    for (int y = 0; y < screen.height(); y += 2) {
        for (int x = 0; x < screen.width(); x += 2) {
            if (screen.pixel(x, y) == pageColour)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The rectangle has to lie within the screen, as the pixels are read without a bounds check. An
// empty one gives 0 and not a division by zero.
double TestPageViewEndToEnd::drawnShare(const QImage &screen, const QRect &rect)
{
    int drawn = 0;
    int all = 0;
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        for (int x = rect.left(); x <= rect.right(); x += 2) {
            ++all;
            drawn += screen.pixel(x, y) != pageColour;
        }
    }
    return all ? double(drawn) / all : 0;
}

bool TestPageViewEndToEnd::hasVariety(const QImage &screen, const QRect &rect)
{
    QSet<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); y += 5) {
        for (int x = rect.left(); x <= rect.right(); x += 5)
            colours.insert(screen.pixel(x, y));
    }
    return colours.size() >= 3;
}

// Returns without waiting, so the caller follows with waitForStarted(). Forwarded channels put the
// program's own messages into the test's output, where they help to explain a failure.
void TestPageViewEndToEnd::start(QProcess *process, const char *program, const QString &package)
{
    process->setProgram(QStringLiteral(QUILLON_BINARY_DIR "/bin/") + QLatin1String(program));
    process->setArguments({package});
    process->setProcessEnvironment(environment());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
}

QRect TestPageViewEndToEnd::grabUntil(const std::function<bool(const QImage &, const QRect &)> &done, int timeoutMs,
                                      const QString &name, QImage *screen)
{
    // Set anew on each grab, so the rectangle returned belongs to the very image left in *screen.
    // After a timeout both come from a grab that did not satisfy done(), so the caller has to
    // check again.
    QRect page;
    *screen = m_x.grabScreenUntil(
        [&page, &done](const QImage &shown) {
            page = pageRect(shown);
            return done(shown, page);
        },
        timeoutMs, 1000);
    screen->save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/") + name);
    return page;
}

void TestPageViewEndToEnd::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(QDir().mkpath(QStringLiteral(QUILLON_BINARY_DIR "/artifacts")));
    QVERIFY(m_dir.isValid());
    m_package = makePackage();
    QVERIFY(!m_package.isEmpty());
    m_stackPackage = makeStackPackage();
    QVERIFY(!m_stackPackage.isEmpty());
    QVERIFY(m_x.start(QStringLiteral("1920x1080x24")));
}

void TestPageViewEndToEnd::editorDrawsEveryKind()
{
    QProcess editor;
    start(&editor, "quillon-vurozire", m_package);
    QVERIFY(editor.waitForStarted(10000));
    const unsigned long window = m_x.waitForWindow(QStringLiteral("kinds.qlp"), 40000);
    QVERIFY2(window, "the project did not open");
    // Its web widget shows a page of the project, which is code: the
    // question comes, and the page shows without its scripts.
    const unsigned long question = m_x.waitForWindow(QStringLiteral("Scripts of this project"), 40000);
    QVERIFY2(question, "the project's page was not asked about");
    // The keyboard focus has to be on the question, or Escape would go to another window and the
    // question would stay open.
    QVERIFY(m_x.focus(question));
    QVERIFY(m_x.pressKey(QStringLiteral("Escape")));
    // Media, web pages and the 3D scene take their time to load.
    QStringList missing;
    auto everyKindDrawn = [&missing](const QImage &screen, const QRect &page) {
        // The list starts afresh with each grab, so at the end it names only the kinds still empty
        // in the last one.
        missing.clear();
        for (int kind = 0; kind < 16 && page.width() > 300; ++kind) {
            // The middle of the widget's rectangle: its outline left out.
            const QRectF cell = cellOf(kind);
            // Leaves 15% out on each side. On a page of 800 x 450, kind 0 is judged from (43, 24)
            // relative to the page's corner, over 126 x 71 pixels.
            const QRect rect(page.x() + qRound((cell.x() + cell.width() * 0.15) * page.width()),
                             page.y() + qRound((cell.y() + cell.height() * 0.15) * page.height()),
                             qRound(cell.width() * 0.7 * page.width()), qRound(cell.height() * 0.7 * page.height()));
            // More than 2% of the samples must differ from the page. For 126 x 71 pixels that is
            // 63 x 36 = 2268 samples, so at least 46 of them.
            if (drawnShare(screen, rect) <= 0.02)
                missing << QString::number(kind);
        }
        return page.width() > 300 && missing.isEmpty();
    };
    QImage screen;
    const QRect page = grabUntil(everyKindDrawn, 90000, QStringLiteral("pageview-editor.png"), &screen);
    // Comes before the checks of the picture: an editor that has ended would fail those too, with
    // a message that hides the cause.
    QVERIFY2(editor.state() == QProcess::Running,
             qPrintable(QStringLiteral("the editor ended: %1, code %2")
                            .arg(editor.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed") : QStringLiteral("exited"))
                            .arg(editor.exitCode())));
    // Has to precede the check of missing, which is also empty when the page was too narrow to
    // look at the widgets at all.
    QVERIFY2(page.width() > 300 && page.height() > 150, "the page is not in view");
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("kinds without content: ") + missing.join(QLatin1Char(' '))));
    // The web widget shows its page, not only a blank view: the web engine
    // starts with the first page that needs it.
    auto webPageDrawn = [](const QImage &shown, const QRect &at) {
        const QRectF cell = cellOf(3);
        // The cell's centre lies at 0.8675 and 0.1325 of the page, which is pixel (694, 60) on a
        // page of 800 x 450.
        const QPoint middle(at.x() + qRound((cell.x() + cell.width() / 2) * at.width()),
                            at.y() + qRound((cell.y() + cell.height() / 2) * at.height()));
        return at.width() > 300 && shown.rect().contains(middle) && shown.pixel(middle) == webPageColour;
    };
    // The lambda takes the image by reference, and grabUntil() has filled it by the time the
    // lambda runs, so the check sees the new grab together with its page rectangle.
    QVERIFY2(webPageDrawn(screen, grabUntil(webPageDrawn, 60000, QStringLiteral("pageview-web.png"), &screen)),
             "the web widget does not show its local page");

    // Play mode shows the page as the audience sees it. The Run button
    // stands at the right end of the toolbar of the maximised window.
    QVERIFY(m_x.click(screen.width() - 146, 56));
    // Play mode is recognised by the page becoming wider than it was in the editing view, and
    // leaving it further down by the page becoming narrower again.
    const QRect playing = grabUntil([&page](const QImage &, const QRect &shown) { return shown.width() > page.width(); },
                                    20000, QStringLiteral("pageview-play.png"), &screen);
    QVERIFY2(playing.width() > page.width(), "play mode does not show the page larger");
    QVERIFY(hasVariety(screen, playing));
    QVERIFY(m_x.focus(window));
    QVERIFY(m_x.pressKey(QStringLiteral("Escape")));
    const QRect left = grabUntil([&playing](const QImage &, const QRect &shown) { return shown.width() < playing.width(); },
                                 20000, QStringLiteral("pageview-left.png"), &screen);
    QVERIFY2(left.width() < playing.width(), "Escape did not leave play mode");

    // What closing asks belongs to the main window's tests.
    editor.kill();
    // The tests share one screen, so this window has to be gone before the next test looks for its
    // page there.
    QVERIFY(editor.waitForFinished(10000));
}

void TestPageViewEndToEnd::dragDrawsTheOthersInPlace()
{
    // While one widget is dragged, the others are drawn from caches under
    // and over it: each still stands where it stood, in its stacking.
    QProcess editor;
    start(&editor, "quillon-vurozire", m_stackPackage);
    QVERIFY(editor.waitForStarted(10000));
    QVERIFY2(m_x.waitForWindow(QStringLiteral("stack.qlp"), 40000), "the project did not open");
    // Outside the screen it gives 0, which has alpha 0 and so equals none of the opaque colours
    // expected.
    auto colourAt = [](const QImage &screen, const QRect &page, double x, double y) {
        const QPoint point(page.x() + qRound(x * page.width()), page.y() + qRound(y * page.height()));
        return screen.rect().contains(point) ? screen.pixel(point) : QRgb(0);
    };
    const QRgb red = stackedWidgets[0].colour;
    const QRgb blue = stackedWidgets[1].colour;
    const QRgb green = stackedWidgets[2].colour;
    // Green moved left by a tenth of the page: page fractions and the
    // colour each shows then.
    struct Point {
        double x;
        double y;
        QRgb colour;
    };
    // Green then covers x 0.25 to 0.55 and y 0.2 to 0.7. Some points change with the move: (0.3,
    // 0.6) goes from blue to green, (0.58, 0.5) from green to blue, and (0.58, 0.25) from green to
    // the page. At (0.3, 0.4) all three overlap, and red has to stay on top.
    const QVector<Point> moved = {{0.3, 0.4, red}, {0.52, 0.4, green}, {0.3, 0.6, green}, {0.22, 0.6, blue},
                                  {0.58, 0.5, blue}, {0.58, 0.25, pageColour}, {0.8, 0.8, pageColour}};
    QRect page;
    auto shows = [&](const QVector<Point> &points) {
        // The points are copied because the returned lambda outlives the parameter. The page is
        // captured by reference and updated with each grab, so the checks after grabUntil() use
        // the latest rectangle and can ignore its return value.
        return [&, points](const QImage &screen, const QRect &at) {
            page = at;
            return at.width() > 300
                && std::all_of(points.cbegin(), points.cend(),
                               [&](const Point &p) { return colourAt(screen, at, p.x, p.y) == p.colour; });
        };
    };
    QImage screen;
    grabUntil(shows({{0.3, 0.4, red}, {0.6, 0.25, green}, {0.22, 0.6, blue}}), 60000, QStringLiteral("drag-before.png"),
              &screen);
    QVERIFY2(page.width() > 300, "the page is not in view");
    // At (0.6, 0.25) only green is present: red ends at x 0.5 and blue begins at y 0.3. So the
    // press takes hold of green.
    const QPoint from(page.x() + qRound(0.6 * page.width()), page.y() + qRound(0.25 * page.height()));
    QVERIFY(m_x.press(from.x(), from.y()));
    const int steps = 10;
    // Moves in ten small steps, as a hand would, rather than in one jump. The product is a double,
    // so nothing is lost before rounding: on a page 1000 pixels wide the steps reach 10, 20 and
    // finally 100 pixels to the left.
    for (int step = 1; step <= steps; ++step)
        QVERIFY(m_x.moveTo(from.x() - qRound(0.1 * page.width() * step / steps), from.y()));
    // Still held.
    grabUntil(shows(moved), 20000, QStringLiteral("drag-held.png"), &screen);
    for (const Point &p : moved)
        QVERIFY2(colourAt(screen, page, p.x, p.y) == p.colour,
                 qPrintable(QStringLiteral("while dragging, %1 at %2, %3").arg(QColor(colourAt(screen, page, p.x, p.y)).name()).arg(p.x).arg(p.y)));
    // The same points are checked again after the release, so the drop must neither shift a widget
    // nor change the stacking.
    QVERIFY(m_x.release());
    grabUntil(shows(moved), 20000, QStringLiteral("drag-done.png"), &screen);
    for (const Point &p : moved)
        QVERIFY2(colourAt(screen, page, p.x, p.y) == p.colour,
                 qPrintable(QStringLiteral("after the drag, %1 at %2, %3").arg(QColor(colourAt(screen, page, p.x, p.y)).name()).arg(p.x).arg(p.y)));
    editor.kill();
    QVERIFY(editor.waitForFinished(10000));
}

void TestPageViewEndToEnd::viewerIsNotBlank()
{
    QProcess viewer;
    start(&viewer, "e2e_viewerhost", m_package);
    QVERIFY(viewer.waitForStarted(10000));
    const unsigned long window = m_x.waitForWindow(QStringLiteral("viewer host"), 30000);
    QVERIFY2(window, "the viewer did not appear");
    QImage screen;
    // Waits for content as well as for the page, since the page's background may appear before its
    // widgets do.
    const QRect page = grabUntil([](const QImage &shown, const QRect &at) { return at.width() > 300 && hasVariety(shown, at); },
                                 30000, QStringLiteral("pageview-viewer.png"), &screen);
    QVERIFY2(page.width() > 300, "the viewer shows no page");
    QVERIFY(hasVariety(screen, page));
    // Unlike the editor, which is killed, the viewer is closed through its window and has to end
    // by itself with code 0; a crash on the way out fails the test.
    QVERIFY(m_x.closeWindow(window));
    QVERIFY(viewer.waitForFinished(20000));
    QCOMPARE(viewer.exitCode(), 0);
}

QUILLON_TEST_MAIN(TestPageViewEndToEnd)
#include "tst_pageview.moc"
