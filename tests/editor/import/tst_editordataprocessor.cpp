/*
 * Runs a real CEditorDataProcessor against a FakeEditor and records what comes out: signals go
 * into one ordered log, and commands are turned into one-line text before the fake editor executes
 * them. The input files are made once for the whole run, while the project, the front and the logs
 * are renewed before each test. A test queues files, or has a preset answer returned by the file
 * dialog seam, then runs the event loop until the front and its engine are idle. It then compares
 * the log, the described commands, the project model or the cache folder.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "../fakeeditor.h"

#include "model/cblockdelegates.h"
#include "seams/cfiledialogseam.h"
#include "model/cgenericmapmodel.h"
#include "model/cpage.h"
#include "import/cdatacollection.h"
#include "import/cdataprocessor.h"
#include "import/ceditordataprocessor.h"
#include "model/cbasepropertycommand.h"
#include "model/cdelegatepropertycommand.h"
#include "model/cmapmodelcommand.h"
#include "model/cstylepropertycommand.h"
#include "model/ctoolbarcommand.h"

#include <QMimeData>
#include <QProgressDialog>
#include <QRegularExpression>

using Front = CEditorDataProcessor;

namespace {

// Cached names with the content hash masked, one a line joined by "|".
QString masked(const QString &value)
{
    // 32 hex digits are an MD5 digest, which changes with the file's bytes. With it masked, a
    // value of two cached PNG names on two lines reads "#.png|#.png", so the expected texts need
    // no digests.
    static const QRegularExpression hash(QStringLiteral("[0-9a-f]{32}"));
    return QString(value).replace(hash, QStringLiteral("#")).replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// A command in one line: its class, property, targets and value; a macro
// as its text and its children.
QString describe(const QUndoCommand *command)
{
    // The first cast that matches decides the text, so a command class derived from another one
    // has to be tested before its base. The paths and the value go into one arg() call, which
    // fills both places at once; a percent sign in a path is then not taken for the place of the
    // value.
    if (auto *c = dynamic_cast<const CDelegatePropertyCommand *>(command))
        return QStringLiteral("delegate %1.%2 %3 = %4")
            .arg(c->delegateType())
            .arg(c->property())
            .arg(c->paths().join(QLatin1Char(',')), masked(c->value()));
    if (auto *c = dynamic_cast<const CStylePropertyCommand *>(command))
        return QStringLiteral("style %1 %2 = %3").arg(c->property()).arg(c->paths().join(QLatin1Char(',')), masked(c->value()));
    if (auto *c = dynamic_cast<const CBasePropertyCommand *>(command))
        return QStringLiteral("base %1 %2 = %3").arg(c->property()).arg(c->paths().join(QLatin1Char(',')), masked(c->value()));
    if (auto *c = dynamic_cast<const CToolBarCommand *>(command))
        return QStringLiteral("toolbar row %1").arg(c->row());
    // Any action other than AddImage is printed as a set, with its row.
    if (auto *c = dynamic_cast<const CMapModelCommand *>(command))
        return c->action() == CMapModelCommand::AddImage ? QStringLiteral("map add")
                                                         : QStringLiteral("map set row %1").arg(c->row());
    // Whatever matched no cast is treated as a macro and its children are described recursively. A
    // childless command of another class therefore shows up as its quoted text with empty
    // brackets, which makes a comparison fail visibly.
    QStringList children;
    for (int i = 0; i < command->childCount(); ++i)
        children.append(describe(command->child(i)));
    return QStringLiteral("'%1' (%2)").arg(command->text(), children.join(QStringLiteral("; ")));
}

// Gives an empty list for a count of zero or less.
QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list.append(text);
    return list;
}

// The frame names of a video, as the conversion makes them.
QString frames(int count)
{
    // Counts from 1 and pads to ten digits in base 10: frames(2) gives
    // "#.converted.0000000001.jpeg|#.converted.0000000002.jpeg". The "#" and "|" match what
    // masked() puts for the digest and the line break.
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("#.converted.%1.jpeg").arg(i, 10, 10, QLatin1Char('0')));
    return names.join(QLatin1Char('|'));
}

} // namespace

// The import front's file queries with the real engine: the command of
// every file role, the order of queries and runs, the busy state, cancels,
// and what browseForFile makes of the user's choice.
class TestEditorDataProcessor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Lives from initTestCase to cleanupTestCase and is shared by the tests, so init has to empty
    // its stack and warnings.
    FakeEditor *m_editor = nullptr;
    // Made anew in init and deleted in cleanup, so no queue, state or reason carries over from one
    // test to the next.
    Front *m_front = nullptr;
    // Signals in the order they arrive, as "busy", "idle", "video", "command" or "hashed" with the
    // bare file name. Tests compare this order, so a new connection that logs here changes their
    // expected lists.
    QStringList m_log;
    // One pair for each fileHashed signal: the source file, then the cached name relative to the
    // cache folder. The second part can hold several names, one a line, and is empty when the run
    // gave nothing.
    QList<QStringList> m_hashed;
    // The commands as describe() prints them, in the order they were emitted.
    QStringList m_commands;
    // Dialogs opened since init; it tells a refusal without a dialog from a dialog that was
    // cancelled.
    int m_dialogs = 0;
    // The answer to the next dialog, where an empty list stands for Cancel. It is not reset in
    // init, so a test sets it before it browses.
    QStringList m_chosen;
    // Starts as a mode that no test expects, so a match with Open or OpenFiles means the handler
    // has written it.
    CFileDialogSeam::Mode m_dialogMode = CFileDialogSeam::Save;
    QString m_dialogFilter;

    // An empty name gives the folder itself, which initTestCase uses to create it.
    QString file(const QString &name) const { return m_dir.filePath(QStringLiteral("files/") + name); }

    // The page "0" with one widget a kind the roles address.
    void makeProject()
    {
        // The reset comes first so that the page created next is the one at path "0".
        CProject::instance()->reset();
        CPage *page = CProject::instance()->magazine()->createPage();
        // The order of this list is the address of the widgets: "0 0" is the gallery, "0 1" the
        // video, "0 3" the interactive image, and so on to "0 10" for the PDF. The rows of the
        // test table rely on it, so a new kind belongs at the end.
        for (CBlock::DelegateType kind :
             {CBlock::Gallery, CBlock::Video, CBlock::Text, CBlock::InteractiveImage, CBlock::Table, CBlock::Animation,
              CBlock::Audio, CBlock::Model3D, CBlock::Controls, CBlock::Web, CBlock::Pdf})
            new CBlock(page, kind);
    }

    bool waitForIdle()
    {
        // Both have to be idle: the front leaves its busy state before it reports the last file,
        // so its own state alone could end the wait too early. The wait handles events meanwhile
        // and returns false after 60 seconds.
        return QTest::qWaitFor([this] { return !m_front->isBusy() && !m_front->engine()->isRunning(); }, 60000);
    }

    // Looked up on each call, because makeProject replaces the blocks before every test.
    CGenericMapModel *gallery() const { return CProject::instance()->blockByPath(QStringLiteral("0 0"))->mapModel(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The cache is moved into the temporary folder before the first import, so the cached
        // copies go away with it and the user's own cache stays untouched.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("cache")));
        CDataCollection::instance()->clear();
        QVERIFY(QDir().mkpath(file(QString())));
        QVERIFY(QFile::copy(importtest::fixture("photo.png"), file("photo.png")));
        QVERIFY(importtest::writeImage(file("a.png"), 40, 30, Qt::red));
        QVERIFY(importtest::writeImage(file("b.png"), 40, 30, Qt::green));
        QVERIFY(importtest::writeImage(file("c.png"), 40, 30, Qt::blue));
        QVERIFY(importtest::writePdf(file("doc.pdf"), 2));
        QVERIFY(importtest::writePdf(file("pages12.pdf"), 12));
        QVERIFY(importtest::writeVideo(file("clip.mp4"), 3));
        // These bytes are no decodable sound. The audio row needs only the suffix and a cached
        // copy, as it compares the command and not the content.
        QVERIFY(importtest::writeFile(file("sound.mp3"), QByteArray(2048, 'a')));
        QVERIFY(importtest::writeFile(file("addon.qml"), "import QtQuick 2.0\nItem {}\n"));
        QVERIFY(importtest::writeFile(file("model.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"));
        QVERIFY(importtest::writeFile(file("table.sqlite"), "SQLite format 3"));
        // Has the suffix of a picture but no readable size; aFileThatGivesNothing depends on that.
        QVERIFY(importtest::writeFile(file("broken.png"), "not a picture at all"));
        m_editor = new FakeEditor;
        // Answers the file dialogs without a window, and keeps the mode and filter it was asked
        // with. The handler captures this object and stays installed for the whole run, so
        // cleanupTestCase has to take it out again.
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode mode, QWidget *, const QString &, const QString &,
                                           const QString &filter) {
            ++m_dialogs;
            m_dialogMode = mode;
            m_dialogFilter = filter;
            return m_chosen;
        });
    }

    void cleanupTestCase()
    {
        // The handler points to this test object and must not outlive it.
        CFileDialogSeam::setHandler({});
        delete m_editor;
    }

    void init()
    {
        makeProject();
        m_editor->stack.clear();
        m_editor->warnings.clear();
        m_log.clear();
        m_hashed.clear();
        m_commands.clear();
        m_dialogs = 0;
        // The connections below are made before anything is queued, so that the log starts with
        // the first signal.
        m_front = new Front(m_editor, nullptr, nullptr);
        connect(m_front, &Front::execCommand, this, [this](CUndoCommand *command) {
            m_log << QStringLiteral("command");
            // Described before it is handed over: an undo stack owns the commands pushed to it and
            // may merge and delete them, so the pointer is not read afterwards.
            m_commands << describe(command);
            m_editor->execCommand(command);
        });
        connect(m_front, &Front::busyChanged, this,
                [this](bool busy) { m_log << (busy ? QStringLiteral("busy") : QStringLiteral("idle")); });
        connect(m_front, &Front::videoFound, this, [this] { m_log << QStringLiteral("video"); });
        connect(m_front, &Front::fileHashed, this, [this](const QString &fileName, const QString &relativePath) {
            m_log << QStringLiteral("hashed ") + QFileInfo(fileName).fileName();
            m_hashed << QStringList{fileName, relativePath};
        });
    }

    void cleanup()
    {
        // Goes before the next init resets the project, so no front is left working on blocks that
        // are gone.
        delete m_front;
        m_front = nullptr;
    }

    // The role is the number of a Front::QueriedFileType, the files are names in the test folder,
    // and the commands are texts of describe() in order of emission. The last column is the undo
    // text of the newest step; where it is empty, the text is not checked.
    void eachRoleMakesItsCommand_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("text");

        // Read from the fixture, so that the size expected for role 20 follows the picture.
        const QSize photo = QImage(importtest::fixture("photo.png")).size();
        // The file is still cached and reported, but nothing in the project is changed.
        QTest::newRow("0 none") << 0 << QStringList{"photo.png"} << QStringList{"0 0"} << QStringList{} << "";
        // Reads as style property 3 for the targets "0 0" and "0 1", with the cached PNG as the
        // value. Two targets share one command and thus one undo step.
        QTest::newRow("1 block background") << 1 << QStringList{"photo.png"} << QStringList{"0 0", "0 1"}
                                            << QStringList{"style 3 0 0,0 1 = #.png"} << "";
        QTest::newRow("2 block mask") << 2 << QStringList{"photo.png"} << QStringList{"0 0"}
                                      << QStringList{"style 5 0 0 = #.png"} << "";
        QTest::newRow("3 block overlay") << 3 << QStringList{"photo.png"} << QStringList{"0 0"}
                                         << QStringList{"style 7 0 0 = #.png"} << "";
        QTest::newRow("4 block effect") << 4 << QStringList{"photo.png"} << QStringList{"0 0"}
                                        << QStringList{"style 9 0 0 = #.png"} << "";
        QTest::newRow("5 page background, a video: its cached copy")
            << 5 << QStringList{"clip.mp4"} << QStringList{"0"} << QStringList{"style 50 0 = #.mp4"} << "";
        QTest::newRow("6 page overlay") << 6 << QStringList{"photo.png"} << QStringList{"0"}
                                        << QStringList{"style 52 0 = #.png"} << "";
        QTest::newRow("7 splash screen") << 7 << QStringList{"photo.png"} << QStringList{"0"}
                                         << QStringList{"style 72 0 = #.png"} << "";
        QTest::newRow("8 page icon") << 8 << QStringList{"photo.png"} << QStringList{"0"}
                                     << QStringList{"base 3 0 = #.png"} << "";
        // The cached name and the original file name go into two properties, wrapped in a macro so
        // that one undo takes back both. Role 19, by contrast, turns the pages of a PDF into
        // pictures.
        QTest::newRow("9 attachment stays a PDF")
            << 9 << QStringList{"doc.pdf"} << QStringList{"0"}
            << QStringList{"'' (base 4 0 = #.pdf; base 5 0 = doc.pdf)"} << "";
        // The row is the number after the colon, or the whole path if there is no colon, and 0 if
        // that is not a number. So "0 0:4" gives 4, and in the next two rows "3" gives 3 and
        // "left" gives 0.
        QTest::newRow("10 toolbar row after the colon") << 10 << QStringList{"photo.png"} << QStringList{"0 0:4"}
                                                         << QStringList{"toolbar row 4"} << "";
        QTest::newRow("10 toolbar row alone") << 10 << QStringList{"photo.png"} << QStringList{"3"}
                                              << QStringList{"toolbar row 3"} << "";
        QTest::newRow("10 toolbar row not a number") << 10 << QStringList{"photo.png"} << QStringList{"left"}
                                                     << QStringList{"toolbar row 0"} << "";
        QTest::newRow("11 article picture") << 11 << QStringList{"photo.png"} << QStringList{"0 2"}
                                            << QStringList{"delegate 0.2 0 2 = #.png"} << "";
        // A single picture goes out as a bare command; from the row of three pictures on, the
        // additions are children of one macro whose text counts them.
        QTest::newRow("12 one image: no macro") << 12 << QStringList{"a.png"} << QStringList{"0 0"}
                                                << QStringList{"map add"} << "";
        QTest::newRow("12 three images: one step") << 12 << QStringList{"a.png", "b.png", "c.png"}
                                                   << QStringList{"0 0"} << QStringList{"'Added 3 images' (map add; map add; map add)"}
                                                   << "Added 3 images";
        // A row after the colon turns the addition into a change of that row. The gallery is empty
        // at this point, so the row checks the form of the command and not its effect.
        QTest::newRow("12 a row of the list") << 12 << QStringList{"a.png"} << QStringList{"0 0:0"}
                                              << QStringList{"map set row 0"} << "";
        // Without a target there is nothing to change, yet the run is still reported.
        QTest::newRow("12 no target") << 12 << QStringList{"a.png"} << QStringList{} << QStringList{} << "";
        // The page and the block receive the script in one command, as the base property exists on
        // both.
        QTest::newRow("13 user script") << 13 << QStringList{"addon.qml"} << QStringList{"0", "0 1"}
                                        << QStringList{"base 2 0,0 1 = #.qml"} << "Set user script";
        QTest::newRow("14 3D model") << 14 << QStringList{"model.obj"} << QStringList{"0 7"}
                                     << QStringList{"delegate 11.0 0 7 = #.obj"} << "";
        // Makes no command; the textures that do are the roles 25 to 27.
        QTest::newRow("15 3D texture") << 15 << QStringList{"photo.png"} << QStringList{"0 7"} << QStringList{} << "";
        QTest::newRow("16 video") << 16 << QStringList{"clip.mp4"} << QStringList{"0 1"}
                                  << QStringList{"delegate 6.0 0 1 = #.mp4"} << "";
        // The three names form one value with a line each, so there is one command and not one for
        // each picture.
        QTest::newRow("17 animation of pictures") << 17 << QStringList{"a.png", "b.png", "c.png"} << QStringList{"0 5"}
                                                  << QStringList{"delegate 7.0 0 5 = #.png|#.png|#.png"} << "";
        // The clip made in initTestCase yields 15 frames. If it is written differently there, this
        // count has to follow.
        QTest::newRow("17 animation of a video: its frames")
            << 17 << QStringList{"clip.mp4"} << QStringList{"0 5"}
            << QStringList{"delegate 7.0 0 5 = " + frames(15)} << "";
        QTest::newRow("18 audio") << 18 << QStringList{"sound.mp3"} << QStringList{"0 6"}
                                  << QStringList{"delegate 2.0 0 6 = #.mp3"} << "";
        // One addition for each page, all in one macro: 12 pages give 12 children and the count in
        // the text.
        QTest::newRow("19 PDF of 12 pages") << 19 << QStringList{"pages12.pdf"} << QStringList{"0 0"}
                                            << QStringList{"'Added 12 images' (" + repeated("map add", 12).join("; ") + ")"}
                                            << "Added 12 images";
        // A PDF widget holds its pages in its content.
        QTest::newRow("19 PDF into a PDF widget") << 19 << QStringList{"doc.pdf"} << QStringList{"0 10"}
                                                  << QStringList{"delegate 9.0 0 10 = #.converted.0000000001.jpeg|#.converted.0000000002.jpeg"}
                                                  << "";
        // Width and height go out before the picture itself. They are separate commands without a
        // macro, so undoing the import takes three steps.
        QTest::newRow("20 interactive image: three steps")
            << 20 << QStringList{"photo.png"} << QStringList{"0 3"}
            << QStringList{QStringLiteral("delegate 10.8 0 3 = %1").arg(photo.width()),
                           QStringLiteral("delegate 10.9 0 3 = %1").arg(photo.height()), "delegate 10.0 0 3 = #.png"}
            << "";
        QTest::newRow("21 interactive image mask") << 21 << QStringList{"photo.png"} << QStringList{"0 3"}
                                                   << QStringList{"delegate 10.1 0 3 = #.png"} << "";
        QTest::newRow("22 web snapshot") << 22 << QStringList{"photo.png"} << QStringList{"0 9"}
                                         << QStringList{"delegate 3.1 0 9 = #.png"} << "";
        // The same cached name is stored in the delegate and in the block; the macro keeps the two
        // in step on undo.
        QTest::newRow("23 table database") << 23 << QStringList{"table.sqlite"} << QStringList{"0 4"}
                                           << QStringList{"'' (delegate 13.3 0 4 = #.sqlite; base 22 0 4 = #.sqlite)"}
                                           << "";
        // Gives reports but no commands, which is why the tests of the queue and of cancelling use
        // this role as a first query.
        QTest::newRow("24 table images") << 24 << QStringList{"a.png"} << QStringList{"0 4"} << QStringList{} << "";
        QTest::newRow("25 diffuse texture") << 25 << QStringList{"photo.png"} << QStringList{"0 7"}
                                            << QStringList{"delegate 11.1 0 7 = #.png"} << "";
        QTest::newRow("26 normal texture") << 26 << QStringList{"photo.png"} << QStringList{"0 7"}
                                           << QStringList{"delegate 11.2 0 7 = #.png"} << "";
        QTest::newRow("27 specular texture") << 27 << QStringList{"photo.png"} << QStringList{"0 7"}
                                             << QStringList{"delegate 11.3 0 7 = #.png"} << "";
        QTest::newRow("28 button picture") << 28 << QStringList{"photo.png"} << QStringList{"0 8"}
                                           << QStringList{"delegate 14.6 0 8 = #.png"} << "";
        QTest::newRow("29 selected button picture") << 29 << QStringList{"photo.png"} << QStringList{"0 8"}
                                                    << QStringList{"delegate 14.7 0 8 = #.png"} << "";
    }

    void eachRoleMakesItsCommand()
    {
        QFETCH(int, role);
        QFETCH(QStringList, files);
        QFETCH(QStringList, paths);
        QFETCH(QStringList, commands);
        QFETCH(QString, text);
        QStringList absolute;
        // The table holds bare names, because the temporary folder is not known until the test
        // runs.
        for (const QString &name : files)
            absolute << file(name);
        // The cast makes the role numbers of the table depend on the values of the enum;
        // reordering it would make rows test another role.
        m_front->cacheFiles(Front::QueriedFileType(role), paths, absolute);
        QVERIFY(waitForIdle());
        // On failure this prints the commands that came and the warnings, which tell more than the
        // first differing list entry.
        QVERIFY2(m_commands == commands, qPrintable(m_commands.join(',') + " / " + m_editor->warnings.join(',')));
        // Roles without a command still report each run.
        const int runs = role == 12 || role == 17 || role == 19 ? 1 : files.size();
        // Roles 12, 17 and 19 take all their files in one run, the others one file a run. Three
        // pictures for role 12 thus give one report, whose second part holds three names.
        QCOMPARE(m_hashed.size(), runs);
        QVERIFY(!m_hashed.last().at(1).isEmpty());
        // With several names in the report only the first is looked up; section() cuts it off at
        // the line break. The cache path already ends with a separator, so the name is simply
        // appended.
        QVERIFY(QFileInfo::exists(CAppPaths::cachePath() + m_hashed.last().at(1).section(QLatin1Char('\n'), 0, 0)));
        if (!text.isEmpty())
            QCOMPARE(m_editor->stack.text(m_editor->stack.count() - 1), text);
        QVERIFY(m_editor->warnings.isEmpty());
    }

    void theCommandsChangeTheProjectAndUndo()
    {
        // Three pictures: one step, the items in the order of the files.
        m_front->cacheFiles(Front::QueriedMapModelAddOrSetImage, {QStringLiteral("0 0")},
                            {file("a.png"), file("b.png"), file("c.png")});
        QVERIFY(waitForIdle());
        // Three additions, but one entry on the undo stack.
        QCOMPARE(m_editor->stack.count(), 1);
        // The report of the single run lists the cached names in the order of the chosen files,
        // one a line.
        const QStringList names = m_hashed.value(0).value(1).split(QLatin1Char('\n'));
        QCOMPARE(names.size(), 3);
        // A cached name is the MD5 digest of the source's bytes plus its suffix. Comparing the
        // first and the last name shows that the order was not reversed.
        QCOMPARE(names.at(0), QString::fromLatin1(importtest::md5OfFile(file("a.png"))) + QStringLiteral(".png"));
        QCOMPARE(names.at(2), QString::fromLatin1(importtest::md5OfFile(file("c.png"))) + QStringLiteral(".png"));
        QCOMPARE(gallery()->rowCount(), 3);
        // New items start at 0.5 for both coordinates, whatever their place in the list.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(gallery()->items().at(i).image, names.at(i));
            QCOMPARE(gallery()->items().at(i).x, 0.5);
            QCOMPARE(gallery()->items().at(i).y, 0.5);
        }
        // One undo has to take away all three items, since they came as one macro.
        m_editor->stack.undo();
        QCOMPARE(gallery()->rowCount(), 0);

        // The first chosen file of a single-file role is the final value: the
        // runs take the files last to first.
        m_front->cacheFiles(Front::QueriedPageIcon, {QStringLiteral("0")}, {file("a.png"), file("b.png")});
        QVERIFY(waitForIdle());
        CBase *page = CProject::instance()->baseByPath(QStringLiteral("0"));
        // b.png is written first and a.png replaces it, so the property ends with the digest of
        // a.png.
        QCOMPARE(page->propertyValue(3).toString(),
                 QString::fromLatin1(importtest::md5OfFile(file("a.png"))) + QStringLiteral(".png"));
    }

    void queriesRunInTurnWithOneBusySpan()
    {
        // Both queries are queued before the event loop runs, so the second has to wait for the
        // first. That makes five runs: three without a command, then two that each emit one.
        m_front->cacheFiles(Front::QueriedDelegateTableSqliteImages, {QStringLiteral("0 4")},
                            {file("a.png"), file("b.png"), file("c.png")});
        m_front->cacheFiles(Front::QueriedDelegateVideoFile, {QStringLiteral("0 1")},
                            {file("clip.mp4"), file("clip.mp4")});
        QVERIFY(waitForIdle());
        // The video query says so when it is queued (the front is busy
        // already); the first query's files come last first; each command
        // is out before its run's report, and the last run ends the busy
        // span before its report.
        QCOMPARE(m_log, (QStringList{"busy", "video", "hashed c.png", "hashed b.png", "hashed a.png", "command",
                                     "hashed clip.mp4", "command", "idle", "hashed clip.mp4"}));
        // The role makes no command, so its report is the only way to learn the cached name.
        QCOMPARE(m_hashed.at(0).at(0), file("c.png"));
        QVERIFY(m_hashed.at(0).at(1).endsWith(QLatin1String(".png")));
    }

    void aVideoIsReportedBeforeTheRun()
    {
        // A picture comes first and two videos follow, so the check has to look past the first
        // file and still signal only once for the query.
        m_front->cacheFiles(Front::QueriedDelegateVideoFile, {QStringLiteral("0 1")},
                            {file("a.png"), file("clip.mp4"), file("clip.mp4")});
        // Read before waiting: both signals are sent within cacheFiles itself, the video before
        // the busy state.
        QCOMPARE(m_log.mid(0, 2), (QStringList{"video", "busy"}));
        QVERIFY(waitForIdle());
        // Counted again after the runs, as the two clips must not raise the signal a second time.
        QCOMPARE(m_log.count(QStringLiteral("video")), 1);
    }

    void aCancelEndsTheQueryAndTheNextRuns()
    {
        // Three files are queued so that there is a rest of the query for the cancel to drop.
        m_front->cacheFiles(Front::QueriedDelegateTableSqliteImages, {QStringLiteral("0 4")},
                            {file("a.png"), file("b.png"), file("c.png")});
        m_front->cacheFiles(Front::QueriedPageIcon, {QStringLiteral("0")}, {file("photo.png")});
        // Called before the event loop has run, so no file of the first query has been reported
        // yet.
        m_front->stop();
        QVERIFY(waitForIdle());
        // The reason still tells of the cancel, although the second query ran to its end
        // afterwards.
        QCOMPARE(m_front->reason(), Front::ChangeReasonCanceled);
        // The rest of the first query went; the second ran.
        QVERIFY2(m_log.count(QStringLiteral("hashed photo.png")) == 1, qPrintable(m_log.join(',')));
        // The only report is the one for photo.png, so none of the three table images got through.
        QCOMPARE(m_log.filter(QStringLiteral("hashed")).size(), 1);
        QCOMPARE(m_commands, QStringList{"base 3 0 = #.png"});

        // A cancel with nothing behind it: idle at once, and a later query
        // still runs.
        m_log.clear();
        m_front->cacheFiles(Front::QueriedPageIcon, {QStringLiteral("0")}, {file("a.png")});
        m_front->stop();
        // The engine may report the cancel twice: the second changes nothing.
        emit m_front->engine()->canceled();
        // Read without waiting: with an empty queue the front is idle as soon as stop() returns.
        QCOMPARE(m_front->state(), Front::StateIdle);
        QCOMPARE(m_front->reason(), Front::ChangeReasonCanceled);
        // A single "idle", although the cancel was signalled twice.
        QCOMPARE(m_log, (QStringList{"busy", "idle"}));
        m_front->cacheFiles(Front::QueriedPageIcon, {QStringLiteral("0")}, {file("b.png")});
        QVERIFY(waitForIdle());
        // a.png, queued before the cancel, must not turn up with the later query.
        QCOMPARE(m_log.filter(QStringLiteral("hashed")), QStringList{"hashed b.png"});
    }

    void aFileThatGivesNothing()
    {
        // No block at all: the run reports an empty result, the property
        // stays, and the user is told once.
        const QString missing = file("missing.png");
        // The missing file is listed first and therefore runs last. By then a.png has already set
        // the icon, which is what an empty result could overwrite.
        m_front->cacheFiles(Front::QueriedPageIcon, {QStringLiteral("0")}, {missing, file("a.png")});
        QVERIFY(waitForIdle());
        QCOMPARE(m_hashed.size(), 2);
        // The second report belongs to the missing file, with an empty cached name.
        QCOMPARE(m_hashed.at(1), (QStringList{missing, QString()}));
        CBase *page = CProject::instance()->baseByPath(QStringLiteral("0"));
        // Still the icon from a.png, not cleared by the empty result that followed.
        QVERIFY(page->propertyValue(3).toString().endsWith(QLatin1String(".png")));
        QCOMPARE(m_commands.size(), 1);
        // One message for the whole query and without the file's name; the report above carries
        // the name.
        QCOMPARE(m_editor->warnings, QStringList{"Some files were not imported."});

        // A picture whose size cannot be read gives the interactive image no
        // size, rather than -1 by -1.
        m_commands.clear();
        m_front->cacheFiles(Front::QueriedDelegateDioramaBackground, {QStringLiteral("0 3")}, {file("broken.png")});
        QVERIFY(waitForIdle());
        // Only the commands for width and height, properties 8 and 9, are ruled out; whether the
        // picture itself is set is left open here.
        for (const QString &command : qAsConst(m_commands)) {
            QVERIFY2(!command.startsWith(QLatin1String("delegate 10.8")) && !command.startsWith(QLatin1String("delegate 10.9")),
                     qPrintable(command));
        }
    }

    void browsingHandsTheChoiceOn()
    {
        // No target: no dialog.
        QVERIFY(!m_front->browseForFile(Front::QueriedPageIcon, {}));
        // Refused before the handler was asked.
        QCOMPARE(m_dialogs, 0);
        // Cancelled: nothing queued.
        m_chosen.clear();
        QVERIFY(!m_front->browseForFile(Front::QueriedPageIcon, {QStringLiteral("0")}));
        QCOMPARE(m_dialogs, 1);
        // A page icon holds one picture, so the dialog allows a single file.
        QCOMPARE(m_dialogMode, CFileDialogSeam::Open);
        QVERIFY(!m_front->isBusy());
        // Pictures are offered with Photoshop documents; a gallery takes
        // several files.
        QVERIFY(m_dialogFilter.startsWith(QLatin1String("All supported files (")));
        // Filters are separated by ";;", and the first one joins all the suffixes the role
        // accepts.
        QVERIFY(m_dialogFilter.section(QStringLiteral(";;"), 0, 0).contains(QLatin1String("*.psd")));
        m_chosen = QStringList{file("a.png"), file("b.png")};
        QVERIFY(m_front->browseForFile(Front::QueriedMapModelAddOrSetImage, {QStringLiteral("0 0")}));
        QCOMPARE(m_dialogMode, CFileDialogSeam::OpenFiles);
        // The choice is queued inside browseForFile, so the front is busy before the event loop
        // runs.
        QVERIFY(m_front->isBusy());
        QVERIFY(waitForIdle());
        QCOMPARE(m_commands, QStringList{"'Added 2 images' (map add; map add)"});
        // Only one filter for the database role, and no Photoshop documents in it.
        QCOMPARE(Front::dialogFilters(Front::QueriedDelegateTableSqliteFile).size(), 1);
        QVERIFY(!Front::dialogFilters(Front::QueriedDelegateTableSqliteFile).first().contains(QLatin1String("psd")));
    }

    void aPathThatOnlyHoldsPsdIsNoPhotoshopDocument()
    {
        // The folder name contains ".psd." while the file itself is a PNG. A search through the
        // whole path would take it for a Photoshop document; only the file's own suffix may
        // decide.
        const QString picture = m_dir.filePath(QStringLiteral("my.psd.files/photo.png"));
        QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
        QVERIFY(QFile::copy(importtest::fixture("photo.png"), picture));
        m_chosen = QStringList{picture};
        QVERIFY(m_front->browseForFile(Front::QueriedPageIcon, {QStringLiteral("0")}));
        QVERIFY(waitForIdle());
        QCOMPARE(m_hashed.size(), 1);
        // The report names the picked file itself, so it was queued as it is.
        QCOMPARE(m_hashed.first().first(), picture);
    }

    void theInteractiveImageGetsAFreshFullSizeCopy()
    {
        // The temp path ends with a separator too, so names are appended to it directly.
        const QString temp = CAppPaths::tempPath();
        QDir().mkpath(temp);
        // A file of the same name from an earlier pick.
        QVERIFY(importtest::writeImage(temp + QStringLiteral("big.png"), 10, 10, Qt::yellow));
        // Same name as the small yellow picture, but other content and size, so the digest and the
        // size below tell which of the two was imported.
        QVERIFY(importtest::writeImage(file("big.png"), 2600, 1800, Qt::darkCyan));
        m_chosen = QStringList{file("big.png")};
        QVERIFY(m_front->browseForFile(Front::QueriedDelegateDioramaMask, {QStringLiteral("0 3")}));
        QVERIFY(waitForIdle());
        const QString cached = m_hashed.value(0).value(1);
        // The digest is that of the picked file: the copy has the same bytes, and the old file of
        // that name was replaced.
        QCOMPARE(cached, QString::fromLatin1(importtest::md5OfFile(file("big.png"))) + QStringLiteral(".png"));
        // The cached picture keeps its 2600 by 1800 pixels, so it was not scaled down on the way.
        QCOMPARE(QImage(CAppPaths::cachePath() + cached).size(), QSize(2600, 1800));

        // A copy that cannot be made: the user hears of it, nothing is queued.
        m_hashed.clear();
        // A folder with the name of the copy blocks its place, which makes the copying fail.
        QVERIFY(QDir().mkpath(temp + QStringLiteral("c.png")));
        m_chosen = QStringList{file("c.png")};
        QVERIFY(!m_front->browseForFile(Front::QueriedDelegateDioramaBackground, {QStringLiteral("0 3")}));
        QVERIFY(!m_front->isBusy());
        QCOMPARE(m_editor->warnings.size(), 1);
        QVERIFY(m_hashed.isEmpty());
        // Removed again, because the temp folder is shared by the tests and the folder would block
        // later copies of c.png.
        QVERIFY(QDir(temp + QStringLiteral("c.png")).removeRecursively());
    }

    void onlyTheLayerFoldersGoAndOnlyWhenNoQueryNeedsThem()
    {
        const QString temp = CAppPaths::tempPath();
        // A folder named by a number stands for the importer's layers, "keep" for anything else
        // that may lie in the temp folder.
        QVERIFY(importtest::writeFile(temp + QStringLiteral("7/layer-000.png"), "x"));
        QVERIFY(importtest::writeFile(temp + QStringLiteral("keep/file.txt"), "x"));
        // A query waits: the layers stay.
        m_front->cacheFiles(Front::QueriedDelegateTableSqliteImages, {QStringLiteral("0 4")}, {file("a.png")});
        m_chosen = QStringList{file("b.png")};
        QVERIFY(m_front->browseForFile(Front::QueriedPageIcon, {QStringLiteral("0")}));
        // Browsing is what clears the folders, and it has just run; the table query still in the
        // queue held it back.
        QVERIFY(QFileInfo::exists(temp + QStringLiteral("7/layer-000.png")));
        QVERIFY(waitForIdle());
        // Nothing waits: the importer's numbered folders go, others stay.
        QVERIFY(m_front->browseForFile(Front::QueriedPageIcon, {QStringLiteral("0")}));
        // Checked before waiting, so the folder is removed inside browseForFile. The dialog still
        // answers with b.png from above.
        QVERIFY(!QFileInfo::exists(temp + QStringLiteral("7")));
        QVERIFY(QFileInfo::exists(temp + QStringLiteral("keep/file.txt")));
        QVERIFY(waitForIdle());
    }

    void dropsAndAdditionsOnAPage()
    {
        CPage *page = static_cast<CPage *>(CProject::instance()->baseByPath(QStringLiteral("0")));
        // Results are built on a copy of this page, so it has to be set before files are added or
        // dropped.
        m_front->setOriginalPage(page);
        // The spy is not cleared between the steps, so the counts below add up: 0, then 1, then 2.
        QSignalSpy finished(m_front, &Front::blocksProcessingFinished);

        // Nothing usable: busy and at once idle again, no result.
        QMimeData nothing;
        m_front->processDragNDropData(&nothing);
        // The whole busy span passes within the call, without an event loop.
        QCOMPARE(m_log, (QStringList{"busy", "idle"}));
        QCOMPARE(m_front->reason(), Front::ChangeReasonCanceled);

        // A file that is not there: no result, no step; the user hears of it.
        m_log.clear();
        m_front->processAddFiles({file("nowhere.png")});
        QVERIFY(waitForIdle());
        QCOMPARE(finished.size(), 0);
        // A failed addition must not leave a copy of the page behind.
        QVERIFY(!m_front->workingPage());
        QCOMPARE(m_editor->warnings.size(), 1);

        // A drop while a query runs is left out.
        m_front->cacheFiles(Front::QueriedPageIcon, {QStringLiteral("0")}, {file("a.png")});
        QMimeData drop;
        drop.setUrls({QUrl::fromLocalFile(file("b.png"))});
        // The front is busy with the icon query, so the drop is not queued for later either: no
        // result may follow once the front is idle.
        m_front->processDragNDropData(&drop);
        QVERIFY(waitForIdle());
        QVERIFY2(finished.size() == 0, qPrintable(m_log.join(',')));

        // An addition: the result on a copy of the page, the page untouched.
        const int items = page->itemsCount();
        m_front->processAddFiles({file("b.png"), file("clip.mp4")});
        QVERIFY(waitForIdle());
        QCOMPARE(finished.size(), 1);
        // The signal carries the reason, which tells an addition from a drop.
        QCOMPARE(finished.first().first().toInt(), int(Front::ChangeReasonAddFiles));
        QCOMPARE(page->itemsCount(), items);
        CPage *working = m_front->workingPage();
        // The result lives on a separate page, so the count of the original above stays the same.
        QVERIFY(working && working != page);
        QCOMPARE(working->itemsCount(), items + 2);
        // New blocks are appended in the order of the files: b.png is at index items, the clip at
        // items + 1.
        auto *picture = static_cast<CBlock *>(working->itemAt(items));
        QCOMPARE(picture->delegateType(), CBlock::Gallery);
        // The title is the file name without its suffix.
        QCOMPARE(picture->title(), QStringLiteral("b"));
        QCOMPARE(picture->mapModel()->rowCount(), 1);
        auto *video = static_cast<CBlock *>(working->itemAt(items + 1));
        QCOMPARE(video->delegateType(), CBlock::Video);
        QVERIFY(video->delegate()->propertyValue(0).toString().endsWith(QLatin1String(".mp4")));

        // A file that cannot be imported among others: the rest lands, and
        // one warning names what did not.
        m_editor->warnings.clear();
        m_front->processAddFiles({file("nowhere.png"), file("c.png")});
        QVERIFY(waitForIdle());
        QCOMPARE(finished.size(), 2);
        // One more than the original and not three more: a new addition starts from the untouched
        // page, not from the previous result.
        QCOMPARE(m_front->workingPage()->itemsCount(), items + 1);
        QCOMPARE(m_editor->warnings, QStringList{"Some files were not imported."});
        // Kept to show below that a result without a page does not replace it.
        working = m_front->workingPage();

        // No current page: the result is left out and the front idles.
        m_front->setOriginalPage(nullptr);
        m_front->processAddFiles({file("c.png")});
        QVERIFY(waitForIdle());
        QCOMPARE(finished.size(), 2);
        // The earlier working page is still in place, neither replaced nor cleared.
        QCOMPARE(m_front->workingPage(), working);
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included at
// the end, where the class is complete.
QUILLON_TEST_MAIN(TestEditorDataProcessor)
#include "tst_editordataprocessor.moc"
