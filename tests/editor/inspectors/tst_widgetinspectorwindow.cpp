/*
 * Works named controls of the inspector pages in the windows an EditorFixture supplies, then
 * compares the stored block properties, the controls of a second window and the undo stack.
 * initTestCase() builds one page for the whole run and puts handlers in place of the browser, the
 * camera list and the file chooser; cleanupTestCase() takes them out before the fixture stops. A
 * test selects paths, usually through select(), and drives a control as a user would. The blocks
 * are shared by the tests, so a change that one test does not undo is still there for the next.
 */
#include "testmain.h"

#include "editorfixture.h"

#include "model/cblockdelegates.h"
#include "cdocumentationsite.h"
#include "ceditorproperties.h"
#include "seams/cfiledialogseam.h"
#include "model/cgenericmapmodel.h"
#include "controls/ctableview.h"
#include "seams/curlseam.h"
#include "import/ceditordataprocessor.h"
#include "inspectors/widget/ccamerasource.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

// The widget inspector in the inspector windows of the real main window:
// edits travel to the undo stack and every window follows them, files come
// through the import front, help opens the page's documentation.
//
// Beside the fixture's objects, the page holds galleries "0 4" and "0 5",
// an interactive image "0 6", a text widget "0 7", an audio widget "0 8",
// cameras "0 9" and "0 10", a web widget "0 11" and a calendar "0 12".
class TestWidgetInspectorWindow : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    // The addresses that would go to the system's browser.
    QList<QUrl> m_urls;
    // Holds the source files the chooser answers with; the folder is removed together with the
    // test object.
    QTemporaryDir m_files;
    // What the file chooser answers, and how often it was asked.
    QStringList m_chosen;
    // Counted by the chooser's handler and set back to 0 by init(), so a test can compare it with
    // an absolute number.
    int m_dialogs = 0;

    CEditor *editor() const { return m_fixture.editor; }
    // A path is the page's index and then the block's: "0 4" is the fifth child of page 0. The
    // block is looked up on each call.
    CBlock *block(const QString &path) const { return CProject::instance()->blockByPath(path); }

    // The lookup matches the object name and the type together, so T has to be the control's class
    // or a base of it; otherwise the result is null.
    template <typename T>
    T *control(IInspector::Type type, const char *name)
    {
        return m_fixture.window(type)->findChild<T *>(QLatin1String(name));
    }

    // The first path becomes the current widget, so the order of the list matters. For an empty
    // list value(0) gives an empty path instead of failing.
    void select(const QStringList &paths)
    {
        editor()->setSelectedPaths(paths);
        editor()->setCurrentPath(paths.value(0));
    }

    // As the user does it: a click, then the second click of a double one.
    static void doubleClick(QAbstractItemView *view, const QModelIndex &index)
    {
        // visualRect() is in the viewport's coordinates, which is why the clicks go to viewport()
        // and not to the view. The item has to be scrolled into sight first.
        const QPoint centre = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }

    QString file(const char *name) const { return m_files.filePath(QLatin1String(name)); }

    bool importDone() const
    {
        // Events are processed while waiting, up to 60 seconds. If no import was started the
        // answer is true at once, so this also serves after a cancelled chooser.
        return QTest::qWaitFor([this] { return !editor()->dataProcessor()->isBusy(); }, 60000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        auto *page = static_cast<CPage *>(m_fixture.magazine()->childAt(0));
        // The order of the kinds fixes the paths that the tests use: the fixture's objects take "0
        // 0" to "0 3", so the first gallery becomes "0 4" and the calendar "0 12". A kind put in
        // between would shift those behind it.
        for (CBlock::DelegateType kind :
             {CBlock::Gallery, CBlock::Gallery, CBlock::InteractiveImage, CBlock::Text, CBlock::Audio, CBlock::Camera,
              CBlock::Camera, CBlock::Web, CBlock::Calendar})
            new CBlock(page, kind);
        // The address is collected in m_urls and no browser is started. The list grows over the
        // whole run, so help() empties it just before its click.
        CUrlSeam::setHandler([this](const QUrl &url) {
            m_urls.append(url);
            return true;
        });

        QVERIFY(m_files.isValid());
        // Gives a.png, b.png and c.png, since 'a' + i walks through the letters. The size of 40 x
        // 30 is what interactiveImageBackground() expects to find stored.
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(colours[i]);
            QVERIFY(image.save(m_files.filePath(QStringLiteral("%1.png").arg(QChar('a' + i)))));
        }
        // The content is 2048 letters and no sound; the audio row compares just the ending of the
        // stored name. The file is closed so that its bytes are on disk before an import reads
        // them.
        QFile sound(file("sound.mp3"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write(QByteArray(2048, 'a'));
        sound.close();
        CCameraSource::setHandler([] {
            return QVector<CCameraSource::Camera>{{QStringLiteral("Front camera"), QStringLiteral("/dev/video0")},
                                                  {QStringLiteral("Back camera"), QStringLiteral("/dev/video1")}};
        });
        // Answers in every mode with m_chosen; an empty list plays the cancelled dialog.
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) {
            ++m_dialogs;
            return m_chosen;
        });
    }

    void cleanupTestCase()
    {
        // The handlers are set outside this object and two of them capture it, so they must go
        // before it does.
        CCameraSource::setHandler({});
        CFileDialogSeam::setHandler({});
        CUrlSeam::setHandler({});
        m_fixture.stop();
    }

    // Runs before each test function and each data row. Clearing the stack forgets the commands
    // without undoing them, so the blocks keep their values.
    void init()
    {
        editor()->undoStack()->clear();
        m_dialogs = 0;
    }

    // With the Widget and the all-in-one windows open, a change in one is
    // one undo step, and both show it and its undo.
    void twoWindowsFollowOneEdit()
    {
        // "0 4" is the current gallery and "0 5" is selected with it. Both windows must show index
        // 1 before the change, or the comparison after undo would prove nothing.
        select({QStringLiteral("0 4"), QStringLiteral("0 5")});
        auto *mine = control<QComboBox>(IInspector::Widget, "delegateGalleryFillMode");
        auto *theirs = control<QComboBox>(IInspector::AllInOne, "delegateGalleryFillMode");
        QCOMPARE(mine->currentIndex(), 1);
        QCOMPARE(theirs->currentIndex(), 1);

        // Setting the index stands for the user's choice. Two galleries change, yet the stack must
        // hold one command, so that a single undo takes both back.
        mine->setCurrentIndex(2);
        QCOMPARE(editor()->undoStack()->count(), 1);
        QCOMPARE(theirs->currentIndex(), 2);
        for (const char *path : {"0 4", "0 5"})
            QCOMPARE(block(QLatin1String(path))->delegate()->getProperty(2), QStringLiteral("2"));

        editor()->undoStack()->undo();
        QCOMPARE(mine->currentIndex(), 1);
        QCOMPARE(theirs->currentIndex(), 1);
    }

    // The page's own commands travel through the window to the main
    // window's undo stack.
    void pageCommandsReachTheUndoStack()
    {
        // The picture is set on the delegate itself and so makes no command; the one counted below
        // comes from the button alone.
        auto *image = qobject_cast<CInteractiveImageDelegate *>(block(QStringLiteral("0 6"))->delegate());
        image->setBackgroundImage(QStringLiteral("bg.png"));
        select({QStringLiteral("0 6")});
        control<QPushButton>(IInspector::Widget, "delegateDioramaAddItem")->click();
        QCOMPARE(editor()->undoStack()->count(), 1);
        QCOMPARE(editor()->undoStack()->text(0), QStringLiteral("Add text item on delegate"));
        QCOMPARE(block(QStringLiteral("0 6"))->mapModel()->rowCount(), 1);
        editor()->undoStack()->undo();
        QCOMPARE(block(QStringLiteral("0 6"))->mapModel()->rowCount(), 0);
    }

    // "Add" puts the chosen images into the current gallery, whatever
    // else is selected, and in which order.
    void addImagesToTheCurrentGallery()
    {
        // select() is not used here because it would make the first path current. The current
        // gallery is the last in this list, behind a text widget and another gallery, so taking
        // the first selected widget or the first gallery would be noticed.
        editor()->setSelectedPaths({QStringLiteral("0 7"), QStringLiteral("0 5"), QStringLiteral("0 4")});
        editor()->setCurrentPath(QStringLiteral("0 4"));
        m_chosen = QStringList{file("a.png"), file("b.png")};
        control<QPushButton>(IInspector::Widget, "delegateGalleryAddItem")->click();
        QCOMPARE(m_dialogs, 1);
        QVERIFY(importDone());
        // Two files were chosen but they are added as one step, so one undo must empty the gallery
        // again.
        QCOMPARE(editor()->undoStack()->count(), 1);
        QCOMPARE(block(QStringLiteral("0 4"))->mapModel()->rowCount(), 2);
        QCOMPARE(block(QStringLiteral("0 5"))->mapModel()->rowCount(), 0);
        editor()->undoStack()->undo();
        QCOMPARE(block(QStringLiteral("0 4"))->mapModel()->rowCount(), 0);
    }

    // A double click on an image chooses that row's new image; one on its
    // text edits the text in place.
    void doubleClickOnAnItem()
    {
        CGenericMapModel *images = block(QStringLiteral("0 5"))->mapModel();
        // The rows go straight into the model, past the undo stack. The last two values of a row
        // are its text and its image, which the columns below address.
        for (int i = 0; i < 4; ++i)
            images->insertItem(i, {0.5, 0.5, QStringLiteral("image %1").arg(i), QStringLiteral("old.png")});
        select({QStringLiteral("0 5"), QStringLiteral("0 4")});
        // The in-place editor checked below counts as visible only while all its parents are, so
        // the tab is chosen before any click.
        control<QTabWidget>(IInspector::Widget, "tabWidget_2")->setCurrentIndex(0);
        auto *view = control<CTableView>(IInspector::Widget, "delegateGalleryMapView");
        m_chosen = QStringList{file("c.png")};

        // Row 3 is the last of four, so a click that acted on the first row instead would be
        // noticed. It may lie below the visible part, hence the scrolling.
        const QModelIndex text = view->model()->index(3, CGenericMapModel::TextColumn);
        view->scrollTo(text);
        doubleClick(view, text);
        QCOMPARE(m_dialogs, 0);
        auto *editorOfText = view->viewport()->findChild<QLineEdit *>();
        QVERIFY(editorOfText && editorOfText->isVisible());
        QCOMPARE(editorOfText->text(), QStringLiteral("image 3"));
        // Escape closes the in-place editor without storing its text, so it is out of the way
        // before the image cell gets its double click.
        QTest::keyClick(editorOfText, Qt::Key_Escape);

        const QModelIndex image = view->model()->index(3, CGenericMapModel::ImageColumn);
        doubleClick(view, image);
        QCOMPARE(m_dialogs, 1);
        QVERIFY(importDone());
        QCOMPARE(images->rowCount(), 4);
        // Rows 0 to 2 must keep their image. For row 3 the name given by the import is not
        // assumed: it has to end in .png and differ from the old one.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(images->items().at(i).image, QStringLiteral("old.png"));
        QVERIFY(images->items().at(3).image.endsWith(QLatin1String(".png")));
        QVERIFY(images->items().at(3).image != QLatin1String("old.png"));
        QCOMPARE(block(QStringLiteral("0 4"))->mapModel()->rowCount(), 0);
    }

    // The background writes the picture's size before its name, each its
    // own step.
    void interactiveImageBackground()
    {
        auto *image = qobject_cast<CInteractiveImageDelegate *>(block(QStringLiteral("0 6"))->delegate());
        // pageCommandsReachTheUndoStack() leaves "bg.png" here, as its undo takes back just the
        // item. The name is emptied so that the last undo below has an empty name to return to.
        image->setBackgroundImage(QString());
        select({QStringLiteral("0 6"), QStringLiteral("0 4")});
        m_chosen = QStringList{file("b.png")};
        control<QPushButton>(IInspector::Widget, "delegateDioramaSelectBackgroundButton")->click();
        QVERIFY(importDone());
        // The three steps are width, height and name. The name is written last, so one undo clears
        // it while the width of 40 from b.png stays.
        QCOMPARE(editor()->undoStack()->count(), 3);
        QCOMPARE(image->backgroundWidth(), 40);
        QCOMPARE(image->backgroundHeight(), 30);
        QVERIFY(!image->backgroundImage().isEmpty());
        editor()->undoStack()->undo();
        QCOMPARE(image->backgroundImage(), QString());
        QCOMPARE(image->backgroundWidth(), 40);
    }

    // The other file buttons set their file on the selected widgets of
    // their kind; a cancelled chooser sets nothing.
    void fileButtons_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        // The index handed to getProperty() for the value that the button fills; each kind of
        // delegate numbers its own properties.
        QTest::addColumn<int>("property");
        QTest::newRow("article picture") << QStringList{"0 7", "0 0"} << "delegateArticleImage" << "a.png" << 2;
        QTest::newRow("audio file") << QStringList{"0 8"} << "delegateAudioSelectFileButton" << "sound.mp3" << 0;
        QTest::newRow("mask") << QStringList{"0 6"} << "delegateDioramaSelectMaskButton" << "c.png" << 1;
    }

    void fileButtons()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, button);
        // This local hides the method file() inside the function, so the full path is built with
        // m_files.filePath() further down.
        QFETCH(QString, file);
        QFETCH(int, property);
        select(selection);
        auto *push = m_fixture.window(IInspector::Widget)->findChild<QPushButton *>(button);
        // The first click meets an empty answer: the chooser is asked once, but no command may
        // follow. The second click, with a file, has to make exactly one.
        m_chosen.clear();
        push->click();
        QCOMPARE(m_dialogs, 1);
        QVERIFY(importDone());
        QCOMPARE(editor()->undoStack()->count(), 0);

        m_chosen = QStringList{m_files.filePath(file)};
        push->click();
        QVERIFY(importDone());
        QCOMPARE(editor()->undoStack()->count(), 1);
        for (const QString &path : selection) {
            const QString name = block(path)->delegate()->getProperty(property);
            // The stored name need not be the chosen one, so just the part after the last dot is
            // compared: "sound.mp3" gives "mp3".
            QVERIFY2(name.endsWith(file.section(QLatin1Char('.'), -1)), qPrintable(name));
        }
    }

    // A camera chosen in one window is one undo step; every window shows
    // it and its undo.
    void cameraChoiceInTwoWindows()
    {
        // "0 10" already has the second camera while the current "0 9" has none, so the list
        // starts at -1. Undo has to give each its own old value: "0 10" keeps /dev/video1 though
        // the list shows -1 again.
        block(QStringLiteral("0 10"))->delegate()->setProperty(1, QStringLiteral("/dev/video1"));
        select({QStringLiteral("0 9"), QStringLiteral("0 10")});
        auto *mine = control<QComboBox>(IInspector::Widget, "delegateCameraDevice");
        auto *theirs = control<QComboBox>(IInspector::AllInOne, "delegateCameraDevice");
        QCOMPARE(mine->count(), 2);
        QCOMPARE(mine->currentIndex(), -1);
        mine->setCurrentIndex(1);
        QCOMPARE(editor()->undoStack()->count(), 1);
        QCOMPARE(theirs->currentIndex(), 1);
        for (const char *path : {"0 9", "0 10"})
            QCOMPARE(block(QLatin1String(path))->delegate()->getProperty(1), QStringLiteral("/dev/video1"));
        editor()->undoStack()->undo();
        QCOMPARE(mine->currentIndex(), -1);
        QCOMPARE(block(QStringLiteral("0 10"))->delegate()->getProperty(1), QStringLiteral("/dev/video1"));
    }

    // The web page's icon row follows the project's mobile mode in every
    // window.
    void iconRowFollowsTheMobileMode()
    {
        select({QStringLiteral("0 11")});
        // isHidden() tells whether the frame itself was hidden. isVisible() would also be false
        // when a parent, such as a tab in the background, is not shown.
        QVERIFY(control<QWidget>(IInspector::Widget, "frameWebSnapshot")->isHidden());
        editor()->properties()->setMobileOSCompatibilityMode(true);
        QVERIFY(!control<QWidget>(IInspector::Widget, "frameWebSnapshot")->isHidden());
        QVERIFY(!control<QWidget>(IInspector::AllInOne, "frameWebSnapshot")->isHidden());
        editor()->properties()->setMobileOSCompatibilityMode(false);
        QVERIFY(control<QWidget>(IInspector::Widget, "frameWebSnapshot")->isHidden());
        QVERIFY(control<QWidget>(IInspector::AllInOne, "frameWebSnapshot")->isHidden());
    }

    // The calendar's font button opens the window's body font.
    void calendarFont()
    {
        select({QStringLiteral("0 12")});
        CInspector *window = m_fixture.window(IInspector::AllInOne);
        window->findChild<QAbstractButton *>("pushButtonCalendarFont")->click();
        // The main tabs are in the order of the IInspector types, so the enum value serves as the
        // tab index. Inside the font tab, index 2 is the body font.
        QCOMPARE(window->findChild<QTabWidget *>("mainTabWidget")->currentIndex(), int(IInspector::Font));
        QCOMPARE(window->findChild<QTabWidget *>("fontsStack")->currentIndex(), 2);
    }

    void help_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        // The addresses begin with the base that help() writes into the settings; the last part
        // depends on the kind of the current widget.
        QTest::newRow("gallery") << "0 4"
                                 << "https://docs.example.org/quillon/reference/inspector/widget/gallery_inspector.html";
        QTest::newRow("interactive image")
            << "0 6" << "https://docs.example.org/quillon/reference/inspector/widget/interactive_image_inspector.html";
    }

    void help()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        // The base address is stored before the click that reads it, and the key is removed at the
        // end so that it does not stay in the user settings.
        QSettings().setValue(QLatin1String(CDocumentationSite::settingsKey()), QStringLiteral("https://docs.example.org/quillon/"));
        select({path});
        m_urls.clear();
        control<QPushButton>(IInspector::Widget, "pushButtonInfo")->click();
        QCOMPARE(m_urls, QList<QUrl>{QUrl(url)});
        QSettings().remove(QLatin1String(CDocumentationSite::settingsKey()));
    }
};

// The moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QUILLON_TEST_MAIN(TestWidgetInspectorWindow)
#include "tst_widgetinspectorwindow.moc"
