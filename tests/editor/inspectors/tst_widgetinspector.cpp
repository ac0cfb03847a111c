/*
 * Drives a CInspectorWidget through its own child controls and checks what reaches the blocks of
 * the project. init() builds a project, a counting editor and an inspector anew before each test
 * or data row. A test prepares the content directly, calls select() to store and announce a
 * selection, then works a control found by object name. The resulting commands are counted in the
 * editor and taken back through its stack. Project, editor pointer and both dialog handlers are
 * global, so cleanup() resets them between tests.
 */
#include "namedchild.h"
#include "testmain.h"

#include "widgetinspectorhelpers.h"

#include "capppaths.h"
#include "model/cblockdelegates.h"
#include "seams/ccolordialogseam.h"
#include "cdocumentationsite.h"
#include "model/cgenericmapmodel.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "controls/ccoloredbutton.h"
#include "controls/ceditorbinder.h"
#include "controls/ceditorutils.h"
#include "controls/ciconedbutton.h"
#include "controls/cmapmodeleditor.h"
#include "controls/ctableview.h"
#include "controls/ctexteditor.h"
#include "inspectors/widget/cinspectorwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>


using namespace widgettest;

// The widget inspector over a stand-in main window and a page of widgets of
// several kinds: the frame, both binding passes, and each page's own
// handlers, commands and undo.
//
// The page "0": text widgets "0 0" and "0 1" (plain), "0 2" and "0 3"
// (formatted), galleries "0 4" and "0 5", audio widgets "0 6" and "0 7",
// interactive images "0 8" and "0 9", a PDF "0 10" and a QML add-on "0 11".
class TestWidgetInspector : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created by init() and deleted by cleanup(), after the inspector that was given this pointer.
    CountingEditor *m_editor = nullptr;
    // Has no parent, so cleanup() has to delete it by hand.
    CInspectorWidget *m_widget = nullptr;

    // Searches below m_widget, so it works only between init() and cleanup(). It takes a C string;
    // tests that read a control's name from a data row as a QString call findChild() themselves.
    template <typename T>
    T *child(const char *name) const
    {
        return namedChild<T>(m_widget, name);
    }

    // A path is the page's index and the block's index on it, both from zero: "0 4" is the fifth
    // block of the first page. content() dereferences the result unchecked, so the path must
    // exist.
    CBlock *block(const QString &path) const { return CProject::instance()->blockByPath(path); }
    CGeneratedClass *content(const QString &path) const { return block(path)->delegate(); }
    // The content of a widget, or the object it plugs under a name.
    CGeneratedClass *edited(const QString &path, const QString &plugged) const
    {
        // The property numbers used with the result depend on the name: 4 is the proportion on a
        // text widget's delegate, but the label colour on the object a gallery plugs as "font".
        CGeneratedClass *delegate = content(path);
        return plugged.isEmpty() ? delegate : qobject_cast<CGeneratedClass *>(delegate->getPluggedObject(plugged));
    }
    template <typename T>
    T *contentOf(const QString &path) const
    {
        // The cast gives null when the delegate has another type, and callers use the result at
        // once, so T must fit the kind that init() puts at this path.
        return qobject_cast<T *>(content(path));
    }

    // The paths selected, the first one current, as the main window
    // announces a change of the current object.
    void select(const QStringList &paths)
    {
        // Neither announcement carries the paths, so the selection has to be in the editor before
        // they are made. An empty list means that nothing is current.
        m_editor->selection = paths;
        m_editor->processor.whenCurrentBaseChanged();
        m_widget->whenCurrentBaseChanged();
    }

    int currentBaseBindings() const
    {
        // Counts the bindings that fill controls from the current widget. They come and go with
        // the page, so the number also shows whether those of the previous page were dropped.
        return m_editor->processor.binders(CBindingProcessor::BindingCurrentBase).size();
    }

    QString stackPage() const { return child<QStackedWidget>("delegatesStackWidget")->currentWidget()->objectName(); }

    // Items "0.png" to "4.png" in a widget's item list.
    void fillItems(const QString &path, int count)
    {
        // Inserts straight into the model, past the editor, so the command count stays at zero.
        // Expects an empty list: item i goes to row i with x = 0.1 * i, so a count of 3 gives x
        // values 0.0, 0.1 and 0.2, all at y = 0.2.
        CGenericMapModel *items = block(path)->mapModel();
        for (int i = 0; i < count; ++i)
            items->insertItem(i, {0.1 * i, 0.2, QStringLiteral("item %1").arg(i), QStringLiteral("%1.png").arg(i)});
    }

private slots:
    // Runs once, before the first init().
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The working folder is a subfolder, which leaves room beside it for a file that lies
        // outside; picturesStayInTheWorkingFolder() relies on that. Only the path is set here, and
        // that test creates the folder.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
    }

    void init()
    {
        // The paths count on the new page being the magazine's first child, so whatever an earlier
        // test left has to go first.
        CProject::instance()->reset();
        m_editor = new CountingEditor;
        // Set before the inspector is built and cleared in cleanup() before the editor is deleted,
        // so the global pointer does not outlive its target.
        CEditorBinder::editor = m_editor;
        auto *page = new CPage(CProject::instance()->magazine());
        // The order of this list is what gives the blocks their paths, "0 0" to "0 11". Inserting
        // or moving an entry shifts the paths used throughout the tests; a block appended later,
        // as in pageSwitch(), becomes "0 12".
        for (CBlock::DelegateType kind : {CBlock::Text, CBlock::Text, CBlock::Text, CBlock::Text, CBlock::Gallery,
                                          CBlock::Gallery, CBlock::Audio, CBlock::Audio, CBlock::InteractiveImage,
                                          CBlock::InteractiveImage, CBlock::Pdf, CBlock::QmlAddon})
            new CBlock(page, kind);
        // Two different texts, so that a conversion or an undo that mixes up the selected widgets
        // shows.
        contentOf<CArticleDelegate>("0 0")->setPlainText(QStringLiteral("first"));
        contentOf<CArticleDelegate>("0 1")->setPlainText(QStringLiteral("second"));
        // The format is set on the delegates while there is no inspector yet, so its handler
        // cannot ask about a conversion or issue a command.
        for (const char *path : {"0 2", "0 3"})
            contentOf<CArticleDelegate>(path)->setTextFormat(1);
        // Tags and the entity make the stored text differ from the visible one: the plain forms
        // are "bold one" and "two & more".
        contentOf<CArticleDelegate>("0 2")->setRichText(QStringLiteral("<p><b>bold</b> one</p>"));
        contentOf<CArticleDelegate>("0 3")->setRichText(QStringLiteral("<p><i>two &amp; more</i></p>"));
        m_widget = new CInspectorWidget(m_editor, IInspector::Widget, nullptr);
        // Commands that the inspector emits as a signal reach the counting editor only through
        // this connection. With m_widget as the context object, the connection ends when the
        // inspector is deleted.
        connect(m_widget, &IInspector::execCommand, m_widget, [this](CUndoCommand *command) {
            m_editor->execCommand(command);
        });
    }

    void cleanup()
    {
        // The inspector goes first because it was built with a pointer to the editor.
        delete m_widget;
        m_widget = nullptr;
        // Handlers set by the tests capture local variables by reference, and those are gone once
        // the test has returned.
        CModalSeam::setHandler({});
        CColorDialogSeam::setHandler({});
        CEditorBinder::editor = nullptr;
        delete m_editor;
        CProject::instance()->reset();
    }

    // Without a current widget the inspector shows the article page under
    // its first header and binds nothing to the model; its controls are
    // bound to the selection all the same.
    void madeWithNothingCurrent()
    {
        QCOMPARE(stackPage(), QStringLiteral("articleDelegate"));
        QCOMPARE(child<QLabel>("labelWidget")->text(), QStringLiteral("Widget"));
        QCOMPARE(currentBaseBindings(), 0);
        const int uiBindings = m_editor->processor.binders(CBindingProcessor::BindingUiToModel).size();
        // An exact total for the whole inspector, so adding or removing a bound control means
        // changing this number. It is far above the count of a single page, as the controls of
        // hidden pages are bound too.
        QCOMPARE(uiBindings, 134);
        // A second widget brings its own.
        CInspectorWidget second(m_editor, IInspector::AllInOne, nullptr);
        // The second inspector lives on the stack and is destroyed at the end of this function,
        // before cleanup() deletes the editor it uses.
        QCOMPARE(m_editor->processor.binders(CBindingProcessor::BindingUiToModel).size(), 2 * uiBindings);
    }

    // The page, header and documentation page of every kind, and the
    // model-to-widget bindings the page makes.
    void pageSwitch_data()
    {
        // Kind is the delegate type's number and index the place of its page in the stack; the two
        // differ, as with kind 2 on page 13. Together the rows visit each stack index from 0 to 16
        // once, and no row has kind 16.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("help");
        QTest::addColumn<int>("bindings");
        const struct
        {
            int kind;
            int index;
            const char *page;
            const char *header;
            const char *help;
            int bindings;
        } rows[] = {
            {0, 0, "articleDelegate", "Article", "text_box_inspector.html", 10},
            {1, 1, "galleryDelegate", "Gallery", "gallery_inspector.html", 25},
            {2, 13, "audioDelegate", "Audio", "audio_inspector.html", 7},
            {3, 2, "webDelegate", "Web", "web_inspector.html", 3},
            {4, 4, "youTubeDelegate", "YouTube", "youtube_inspector.html", 4},
            {5, 3, "googleMapDelegate", "Online map", "online_map_inspector.html", 2},
            {6, 5, "videoDelegate", "Video", "video_inspector.html", 4},
            {7, 6, "animationDelegate", "Animation", "animation_inspector.html", 5},
            {8, 12, "cameraDelegate", "Camera", "camera_inspector.html", 1},
            {9, 11, "pdfDelegate", "Pdf", "widget_inspector.html", 0},
            {10, 14, "dioramaDelegate", "Interactive image", "interactive_image_inspector.html", 9},
            {11, 8, "model3dDelegate", "3d model", "3d_model_inspector.html", 20},
            {12, 9, "chartsDelegate", "Charts", "charts_inspector.html", 4},
            // Its delegate's 22 and the result pane's database.
            {13, 15, "tableDelegate", "Table", "table_inspector.html", 23},
            {14, 10, "controlsDelegate", "Controls", "controls_inspector.html", 10},
            {15, 16, "calendarDelegate", "Calendar", "widget_inspector.html", 10},
            // The header stays that of the widget current before.
            {17, 7, "unknownDelegate", "Audio", "widget_inspector.html", 0},
        };
        for (const auto &row : rows)
            QTest::newRow(row.page) << row.kind << row.index << row.page << row.header << row.help << row.bindings;
    }

    void pageSwitch()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, page);
        QFETCH(QString, header);
        QFETCH(QString, help);
        QFETCH(int, bindings);
        // The address of the help page is put together from this setting, so it must be stored
        // before the button is clicked.
        QSettings().setValue(QLatin1String(CDocumentationSite::settingsKey()), QStringLiteral("https://docs.example.org/quillon/"));
        // The thirteenth block on the page, hence the path "0 12" below.
        new CBlock(static_cast<CPage *>(CProject::instance()->magazine()->childAt(0)), CBlock::DelegateType(kind));
        // Starts from the audio page, so that the switch has 7 bindings to drop and a header to
        // replace. The row for kind 17 expects to find that "Audio" header still in place.
        select({QStringLiteral("0 6")});
        select({QStringLiteral("0 12")});

        auto *stack = child<QStackedWidget>("delegatesStackWidget");
        QCOMPARE(stack->count(), 17);
        QCOMPARE(stack->currentIndex(), index);
        QCOMPARE(stackPage(), page);
        QCOMPARE(child<QLabel>("labelWidget")->text(), header);
        // Bindings left over from the audio page would show here: the gallery would count 32
        // instead of 25.
        QCOMPARE(currentBaseBindings(), bindings);
        if (kind == 17)
            QCOMPARE(child<QLabel>("label_85")->text(), QStringLiteral("There is no properties for selected block"));

        child<QPushButton>("pushButtonInfo")->click();
        // Compares the whole list, so a second page opened by the same click would fail as well.
        QCOMPARE(m_editor->helpUrls,
                 QStringList{QStringLiteral("https://docs.example.org/quillon/reference/inspector/widget/") + help});
        // Stored settings outlive the test, so the key is taken out again for those that follow.
        QSettings().remove(QLatin1String(CDocumentationSite::settingsKey()));
    }

    // Every value control of a page is bound to the selection: a change is
    // one command on every selected widget of the page's kind and on no
    // other, and undo gives the old values back.
    void eachControlMakesOneCommand_data()
    {
        // The middle widget of each selection is of another kind, so a command that treats the
        // selection as one unbroken run of the same kind is caught. The counts match the bindings
        // in pageSwitch_data(), except for text: 9 instead of 10, because the format box is left
        // out.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<int>("controls");
        QTest::newRow("text") << "articleDelegate" << QStringList{"0 0", "0 4", "0 1"} << 9;
        QTest::newRow("gallery") << "galleryDelegate" << QStringList{"0 4", "0 0", "0 5"} << 25;
        QTest::newRow("audio") << "audioDelegate" << QStringList{"0 6", "0 8", "0 7"} << 7;
        QTest::newRow("interactive image") << "dioramaDelegate" << QStringList{"0 8", "0 6", "0 9"} << 9;
    }

    void eachControlMakesOneCommand()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, selection);
        QFETCH(int, controls);
        select(selection);
        QCOMPARE(stackPage(), page);

        QList<QWidget *> edited = valueControls(m_widget->findChild<QWidget *>(page));
        // The format has its own handler, which converts the text.
        edited.removeAll(child<QWidget>("delegateArticleTextFormat"));
        // Without this count, a page on which no controls were found would pass, since there would
        // be nothing left to try.
        QCOMPARE(edited.size(), controls);
        expectOneCommandEach(m_editor, edited, {block(selection[0]), block(selection[1]), block(selection[2])});
    }

    // A control shows the current widget's value, converted for it; the
    // user's change reaches both selected widgets of the kind, and undo
    // shows the old value again.
    void authorsRoad_data()
    {
        // Stored is what the model holds at first and shown is what the control makes of it;
        // changed is the value set in the control and written is what the model must hold
        // afterwards.
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("plugged");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QVariant>("changed");
        QTest::addColumn<QString>("written");
        // In these four lists the first two widgets are of the kind under test and the third is
        // not, so the third has to keep its values.
        const QStringList text{"0 0", "0 1", "0 4"};
        const QStringList gallery{"0 4", "0 5", "0 0"};
        const QStringList audio{"0 6", "0 7", "0 4"};
        const QStringList image{"0 8", "0 9", "0 4"};
        QTest::newRow("text") << text << "delegateArticlePlainText" << "" << 0 << "first" << QVariant("first")
                              << QVariant("first line") << "first line";
        // The model holds a fraction and the control whole per cent: 0.35 shows as 35, and 50 is
        // written as 0.5.
        QTest::newRow("image size in per cent") << text << "delegateArticleProportion" << "" << 4 << "0.35"
                                                << QVariant(35) << QVariant(50) << "0.5";
        // The list entry's own value is stored, not its index: 64 shows as entry 1, and choosing
        // entry 3 writes 2.
        QTest::newRow("image position from its list") << text << "delegateArticleImagePlacement" << "" << 3 << "64"
                                                      << QVariant(1) << QVariant(3) << "2";
        // 0.3 has no exact binary form, so this row also checks that the number is written in its
        // short form.
        QTest::newRow("column spacing") << text << "delegateArticleColumnMargins" << "" << 8 << "2.5"
                                        << QVariant(2.5) << QVariant(0.3) << "0.3";
        QTest::newRow("gallery fill mode") << gallery << "delegateGalleryFillMode" << "" << 2 << "2" << QVariant(2)
                                           << QVariant(0) << "0";
        // Index and value differ here too: 2 is entry 1, and entry 0 writes 1.
        QTest::newRow("gallery orientation") << gallery << "delegateGalleryOrientation" << "" << 0 << "2"
                                             << QVariant(1) << QVariant(0) << "1";
        QTest::newRow("gallery style, its own index") << gallery << "delegateGalleryStyle" << "" << 12 << "3"
                                                      << QVariant(3) << QVariant(2) << "2";
        QTest::newRow("gallery album") << gallery << "delegateGalleryAlbumOnStart" << "" << 15 << "true"
                                       << QVariant(true) << QVariant(false) << "false";
        // An opaque colour has six digits; a translucent one has its alpha in front, here 80.
        QTest::newRow("book page colour") << gallery << "delegateGalleryBookColor" << "" << 17 << "#ff0000"
                                          << QVariant("#ff0000") << QVariant("#80102030") << "#80102030";
        QTest::newRow("label font colour") << gallery << "delegateGalleryFontColor" << "font" << 4 << "#ffffff"
                                           << QVariant("#ffffff") << QVariant("#123456") << "#123456";
        QTest::newRow("label font size") << gallery << "delegateGalleryFontSize" << "font" << 1 << "14"
                                         << QVariant(14) << QVariant(20) << "20";
        QTest::newRow("label font italic") << gallery << "delegateGalleryFontItalic" << "font" << 3 << "false"
                                           << QVariant(false) << QVariant(true) << "true";
        QTest::newRow("carousel items") << gallery << "delegateGalleryCarousel" << "" << 1 << "4" << QVariant(4)
                                        << QVariant(6) << "6";
        // 1024 is the upper end of the control's range, which equalizer() checks from the other
        // side.
        QTest::newRow("bar width") << audio << "delegateAudioStyleRows" << "" << 6 << "100" << QVariant(100)
                                   << QVariant(1024) << "1024";
        QTest::newRow("equalizer colour") << audio << "delegateAudioStyleColor" << "" << 7 << "#ffffff"
                                          << QVariant("#ffffff") << QVariant("#00ff00") << "#00ff00";
        QTest::newRow("handle icon height") << image << "delegateDioramaIconHeight" << "" << 11 << "0.25"
                                            << QVariant(0.25) << QVariant(0.5) << "0.5";
        QTest::newRow("handle drag") << image << "delegateDioramaMovable" << "" << 6 << "false" << QVariant(false)
                                     << QVariant(true) << "true";
        QTest::newRow("mask width") << image << "mapWidth" << "" << 2 << "60" << QVariant(60) << QVariant(70)
                                    << "70";
    }

    void authorsRoad()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, control);
        QFETCH(QString, plugged);
        QFETCH(int, property);
        QFETCH(QString, stored);
        QFETCH(QVariant, shown);
        QFETCH(QVariant, changed);
        QFETCH(QString, written);
        const auto object = [&](const QString &path) { return edited(path, plugged); };
        // Only the current widget gets the stored value, and it gets it before select(), because
        // the control is filled when the selection is announced. Set directly, it does not count
        // as a command.
        QVERIFY(object(selection[0])->setProperty(property, stored));
        const QStringList other = contentValues(block(selection[2]));
        select(selection);

        expectRoad(m_editor, m_widget->findChild<QWidget *>(control), {object(selection[0]), object(selection[1])},
                   block(selection[2]), other, {property, stored, shown, changed, written});
    }

    // Each selected text widget converts its own text to the format chosen,
    // in one step; one already in that format keeps its text.
    void formatSwitch_data()
    {
        // The third widget of each row already has the target format. Its text is listed as well,
        // since all three are read back after the switch.
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("to formatted") << QStringList{"0 0", "0 1", "0 2"} << 1 << "Change text format to rich text"
                                      << QStringList{"first", "second", "bold one"};
        QTest::newRow("to plain, yes") << QStringList{"0 2", "0 3", "0 0"} << 0 << "Change text format to plain text"
                                       << QStringList{"bold one", "two & more", "first"};
    }

    void formatSwitch()
    {
        QFETCH(QStringList, selection);
        QFETCH(int, to);
        QFETCH(QString, step);
        QFETCH(QStringList, texts);
        int questions = 0;
        // Agrees only to the exact title and wording. With another text the answer is No, the
        // conversion does not happen and the checks below fail.
        CModalSeam::setHandler([&](const CModalSeam::Box &box, QWidget *, bool *) {
            ++questions;
            if (box.title != QLatin1String("Convert to plain text?")
                || box.text != QLatin1String("Making a rich text document plain will lose all text styles."))
                return QMessageBox::No;
            return QMessageBox::Yes;
        });
        const QString untouched = contentOf<CArticleDelegate>(selection[2])->richText();
        select(selection);
        auto *format = child<QComboBox>("delegateArticleTextFormat");
        // The formats are numbered 0 and 1, so 1 - to is the one the widgets start from.
        QCOMPARE(format->currentIndex(), 1 - to);

        format->setCurrentIndex(to);
        // Only the way to plain text loses styles and asks first, and it asks once for the
        // selection, not once for each widget.
        QCOMPARE(questions, to == 0 ? 1 : 0);
        QCOMPARE(m_editor->commands, 1);
        QCOMPARE(m_editor->stack.text(0), step);
        for (int i = 0; i < 3; ++i) {
            const auto *article = contentOf<CArticleDelegate>(selection[i]);
            QCOMPARE(article->textFormat(), to);
            if (to == 1) {
                // Stored rich text can carry markup of its own around the words, so the visible
                // text is compared rather than the HTML.
                QTextDocument document;
                document.setHtml(article->richText());
                QCOMPARE(document.toPlainText(), texts[i]);
            } else {
                QCOMPARE(article->plainText(), texts[i]);
            }
        }
        QCOMPARE(contentOf<CArticleDelegate>(selection[2])->richText(), untouched);
        QCOMPARE(child<QStackedWidget>("delegateArticleTextStack")->currentIndex(), to);
        // isHidden() tells the button's own state, whether or not the inspector itself is on
        // screen.
        QCOMPARE(child<QWidget>("delegateArticleOpenTextEditor")->isHidden(), to == 0);

        m_editor->stack.undo();
        QCOMPARE(contentOf<CArticleDelegate>(selection[0])->textFormat(), 1 - to);
        QCOMPARE(contentOf<CArticleDelegate>(selection[1])->textFormat(), 1 - to);
        // Undo also takes back the text that the conversion wrote: "0 0" has "first" again, while
        // "0 2", formatted from the start, is back to an empty plain text.
        QCOMPARE(contentOf<CArticleDelegate>(selection[0])->plainText(), to == 1 ? QStringLiteral("first") : QString());
        QCOMPARE(format->currentIndex(), 1 - to);
    }

    // Plain text turns into formatted text as it stands, markup characters
    // included.
    void plainMarkupStaysText()
    {
        // Taken for HTML, the "<b>" would vanish as a tag. It survives the round trip only if the
        // characters are escaped during conversion.
        contentOf<CArticleDelegate>("0 0")->setPlainText(QStringLiteral("<b>& x"));
        select({QStringLiteral("0 0")});
        child<QComboBox>("delegateArticleTextFormat")->setCurrentIndex(1);
        QTextDocument document;
        document.setHtml(contentOf<CArticleDelegate>("0 0")->richText());
        QCOMPARE(document.toPlainText(), QStringLiteral("<b>& x"));
    }

    void formatSwitchRefused()
    {
        CModalSeam::setHandler([](const CModalSeam::Box &, QWidget *, bool *) { return QMessageBox::No; });
        select({QStringLiteral("0 2"), QStringLiteral("0 3")});
        auto *format = child<QComboBox>("delegateArticleTextFormat");
        // The box has already moved to "plain" when the question comes, so a refusal must set it
        // back to 1 as well as leave the texts alone.
        format->setCurrentIndex(0);
        QCOMPARE(m_editor->commands, 0);
        QCOMPARE(format->currentIndex(), 1);
        QCOMPARE(child<QStackedWidget>("delegateArticleTextStack")->currentIndex(), 1);
        QVERIFY(!child<QWidget>("delegateArticleOpenTextEditor")->isHidden());
        QCOMPARE(contentOf<CArticleDelegate>("0 2")->textFormat(), 1);
    }

    // A widget of the other format becoming current only shows or hides
    // the editor's button.
    void formatFollowsTheCurrentWidget()
    {
        select({QStringLiteral("0 2")});
        QVERIFY(!child<QWidget>("delegateArticleOpenTextEditor")->isHidden());
        // The box moves from formatted to plain here as well, but because of the new selection and
        // not by the user's choice. Treated as a choice, it would ask a question or issue a
        // conversion command.
        select({QStringLiteral("0 0")});
        QVERIFY(child<QWidget>("delegateArticleOpenTextEditor")->isHidden());
        QCOMPARE(child<QStackedWidget>("delegateArticleTextStack")->currentIndex(), 0);
        QCOMPARE(m_editor->commands, 0);
    }

    // The formatted-text editor shows the current widget's text; closed as
    // it was it makes no step, changed it writes every selected text
    // widget; the widget's close takes it away.
    void textEditor_data()
    {
        // Property 0 is the plain text and 1 the formatted one; the current widget's format
        // decides which of them the editor reads and writes.
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<int>("property");
        QTest::newRow("plain") << QStringList{"0 0", "0 1", "0 4"} << 0;
        QTest::newRow("formatted") << QStringList{"0 2", "0 3", "0 4"} << 1;
    }

    void textEditor()
    {
        QFETCH(QStringList, selection);
        QFETCH(int, property);
        select(selection);
        const QStringList other = contentValues(block(selection[2]));
        child<QPushButton>("delegateArticleOpenTextEditor")->click();
        // Turns null when the window is deleted, which the last check of this test depends on.
        QPointer<CTextEditor> editor;
        // The editor opens as a window of its own, so it is looked for among the application's
        // top-level widgets.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *text = qobject_cast<CTextEditor *>(window))
                editor = text;
        }
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        // The window is modal, yet click() has already returned: it is shown without waiting for
        // the user, and its result arrives only when it is closed.
        QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
        const QString expected = property == 0 ? QStringLiteral("first") : QStringLiteral("bold one");
        QCOMPARE(editor->toPlaintText(), expected);

        editor->close();
        QCOMPARE(m_editor->commands, 0);

        child<QPushButton>("delegateArticleOpenTextEditor")->click();
        // The pointer from the first click must still be good, because closing keeps the window
        // and the next click shows the same one.
        QVERIFY(editor);
        editor->setPlainText(QStringLiteral("rewritten"));
        editor->close();
        QCOMPARE(m_editor->commands, 1);
        for (int i = 0; i < 2; ++i) {
            const QString stored = content(selection[i])->getProperty(property);
            QTextDocument document;
            document.setHtml(stored);
            // Plain text is compared as stored, formatted text by its visible words.
            QCOMPARE(property == 0 ? stored : document.toPlainText(), QStringLiteral("rewritten"));
        }
        QCOMPARE(contentValues(block(selection[2])), other);

        // Opened once more so that the inspector is closed while the editor is still up.
        child<QPushButton>("delegateArticleOpenTextEditor")->click();
        m_widget->close();
        // The editor must be gone as soon as close() returns, since the test runs no event loop of
        // its own before this check.
        QVERIFY(!editor);
    }

    // The removal buttons empty their property on the selected widgets of
    // their kind only, in one step.
    void removals_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("property");
        // Property 2 is the picture of a text widget; in the next row, 1 is the mask of an
        // interactive image. The widget in the middle is of another kind and must keep its values.
        QTest::newRow("picture") << QStringList{"0 0", "0 4", "0 1"} << "delegateArticleRemoveImage" << 2;
        QTest::newRow("mask") << QStringList{"0 8", "0 4", "0 9"} << "mapMaskRemove" << 1;
    }

    void removals()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, button);
        QFETCH(int, property);
        // Only the first widget gets a file name, so the undo below has a value to bring back.
        content(selection[0])->setProperty(property, QStringLiteral("a.png"));
        select(selection);
        const QStringList other = contentValues(block(selection[1]));
        m_widget->findChild<QPushButton *>(button)->click();
        QCOMPARE(m_editor->commands, 1);
        QCOMPARE(content(selection[0])->getProperty(property), QString());
        QCOMPARE(content(selection[2])->getProperty(property), QString());
        QCOMPARE(contentValues(block(selection[1])), other);
        m_editor->stack.undo();
        QCOMPARE(content(selection[0])->getProperty(property), QStringLiteral("a.png"));
    }

    // With nothing current the page shows what it showed before, and its
    // buttons change nothing.
    void nothingCurrentChangesNothing()
    {
        fillItems(QStringLiteral("0 4"), 3);
        select({QStringLiteral("0 4")});
        select({});
        QCOMPARE(stackPage(), QStringLiteral("galleryDelegate"));
        QCOMPARE(currentBaseBindings(), 0);
        // The buttons belong to three different pages, two of them hidden. click() works on a
        // hidden button as long as it is enabled, so their handlers have to cope with nothing
        // being current.
        for (const char *button : {"delegateGalleryRemoveAll", "delegateGalleryAddItem", "delegateArticleRemoveImage",
                                   "mapMaskRemove", "delegateDioramaAddItem"})
            m_widget->findChild<QPushButton *>(QLatin1String(button))->click();
        child<QComboBox>("delegateGalleryFillMode")->setCurrentIndex(0);
        QCOMPARE(m_editor->commands, 0);
        QCOMPARE(block(QStringLiteral("0 4"))->mapModel()->rowCount(), 3);
    }

    // The colour buttons ask for a colour under their own title; the choice
    // is one command through the button's binding, a cancel is none.
    void colourChoice_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("plugged");
        QTest::addColumn<int>("property");
        const QStringList gallery{"0 4", "0 5"};
        QTest::newRow("label font") << gallery << "delegateGalleryFontColor" << "Select gallery labels font color"
                                    << "font" << 4;
        QTest::newRow("label background") << gallery << "delegateGalleryBackgroundColor"
                                          << "Select gallery labels background color" << "" << 5;
        QTest::newRow("book page") << gallery << "delegateGalleryBookColor" << "Select gallery labels background color"
                                   << "" << 17;
        QTest::newRow("equalizer") << QStringList{"0 6", "0 7"} << "delegateAudioStyleColor" << "Select equalizer color"
                                   << "" << 7;
    }

    void colourChoice()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, plugged);
        QFETCH(int, property);
        const auto object = [&](const QString &path) { return edited(path, plugged); };
        select(selection);
        const QString before = object(selection[0])->getProperty(property);
        QStringList titles;
        // A colour made without arguments is invalid, which stands for a cancelled dialog. The
        // handler captures the variable by reference, so assigning to it later changes the next
        // answer.
        QColor answer;
        CColorDialogSeam::setHandler([&](const QColor &, QWidget *, const QString &caption, QColorDialog::ColorDialogOptions) {
            titles.append(caption);
            return answer;
        });
        auto *colour = m_widget->findChild<CColoredButton *>(button);
        colour->click();
        // After the cancelled dialog, neither a command nor a changed value may be found.
        QCOMPARE(m_editor->commands, 0);
        QCOMPARE(object(selection[0])->getProperty(property), before);
        answer = QColor(0x12, 0x34, 0x56, 0x80);
        colour->click();
        QCOMPARE(titles, (QStringList{title, title}));
        QCOMPARE(m_editor->commands, 1);
        // Alpha 0x80 comes first in the stored text, followed by red 12, green 34 and blue 56.
        for (const QString &path : selection)
            QCOMPARE(object(path)->getProperty(property), QStringLiteral("#80123456"));
    }

    // One option frame shows, chosen by the style of the current gallery.
    void styleOptions_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("frame");
        // Styles 1 and 3 share the book frame, so four styles are spread over three frames.
        QTest::newRow("slider") << 0 << "frameGallerySliderSettings";
        QTest::newRow("book") << 1 << "frameGalleryBookSettings";
        QTest::newRow("carousel") << 2 << "frameGalleryCarouselSettings";
        QTest::newRow("magazine") << 3 << "frameGalleryBookSettings";
    }

    void styleOptions()
    {
        QFETCH(int, style);
        QFETCH(QString, frame);
        contentOf<CGalleryDelegate>("0 4")->setGalleryStyle(style);
        // The second gallery gets another style and is selected first, so the frames have to
        // change on the way to "0 4". For style 0 the book frame shows first and must give way to
        // the slider's.
        contentOf<CGalleryDelegate>("0 5")->setGalleryStyle(style == 0 ? 1 : 0);
        select({QStringLiteral("0 5")});
        select({QStringLiteral("0 4")});
        for (const char *name : {"frameGallerySliderSettings", "frameGalleryBookSettings", "frameGalleryCarouselSettings"})
            QCOMPARE(child<QFrame>(name)->isHidden(), frame != QLatin1String(name));
    }

    // "Remove all" empties the current gallery's list in one step.
    void removeAllImages()
    {
        // Different lengths tell the two lists apart: 5 items go, while the 2 of the other
        // selected gallery stay.
        fillItems(QStringLiteral("0 4"), 5);
        fillItems(QStringLiteral("0 5"), 2);
        select({QStringLiteral("0 4"), QStringLiteral("0 5")});
        child<QPushButton>("delegateGalleryRemoveAll")->click();
        QCOMPARE(m_editor->commands, 1);
        QCOMPARE(block(QStringLiteral("0 4"))->mapModel()->rowCount(), 0);
        QCOMPARE(block(QStringLiteral("0 5"))->mapModel()->rowCount(), 2);
        m_editor->stack.undo();
        QCOMPARE(block(QStringLiteral("0 4"))->mapModel()->rowCount(), 5);
    }

    // A handle needs a background; it goes to the current interactive
    // image alone, at its centre.
    void addHandle()
    {
        select({QStringLiteral("0 8"), QStringLiteral("0 9")});
        auto *add = child<QPushButton>("delegateDioramaAddItem");
        // No background is set yet, so this click must not issue a command.
        add->click();
        QCOMPARE(m_editor->commands, 0);

        contentOf<CInteractiveImageDelegate>("0 8")->setBackgroundImage(QStringLiteral("bg.png"));
        add->click();
        QCOMPARE(m_editor->commands, 1);
        const CGenericMapModel *handles = block(QStringLiteral("0 8"))->mapModel();
        QCOMPARE(handles->rowCount(), 1);
        // Positions are fractions of the image, so 0.5 and 0.5 is the centre whatever its size.
        // The empty last field means the new handle has no picture.
        QCOMPARE(handles->items().first(), (CGenericMapModel::MapModelItem{0.5, 0.5, QStringLiteral("Information"), QString()}));
        QCOMPARE(block(QStringLiteral("0 9"))->mapModel()->rowCount(), 0);
        m_editor->stack.undo();
        QCOMPARE(handles->rowCount(), 0);
    }

    // One item table serves both lists and shows the current widget's
    // items, without x and y; edits in it are commands on that widget.
    void sharedItemList()
    {
        // 4 items against 2, so the row count alone tells which widget's list the table shows.
        fillItems(QStringLiteral("0 4"), 4);
        fillItems(QStringLiteral("0 8"), 2);
        select({QStringLiteral("0 4")});
        auto *galleryView = child<CTableView>("delegateGalleryMapView");
        auto *handlesView = child<CTableView>("delegateDioramaMapView");
        // The view does not hold the block's list itself but an editor model placed over it;
        // mapModel() gives the list currently behind it.
        auto *items = qobject_cast<CMapModelEditor *>(galleryView->model());
        QVERIFY(items);
        QCOMPARE(items->rowCount(), 4);
        QCOMPARE(galleryView->columnWidth(CGenericMapModel::ImageColumn), 140);
        QCOMPARE(galleryView->verticalHeader()->defaultSectionSize(), 80);

        select({QStringLiteral("0 8")});
        // The same object as before, so the pointer kept from the gallery stays valid and only its
        // source has changed.
        QCOMPARE(handlesView->model(), items);
        QCOMPARE(items->mapModel(), block(QStringLiteral("0 8"))->mapModel());
        QCOMPARE(items->rowCount(), 2);
        QVERIFY(handlesView->isColumnHidden(CGenericMapModel::XColumn));
        QVERIFY(handlesView->isColumnHidden(CGenericMapModel::YColumn));
        QVERIFY(!handlesView->isColumnHidden(CGenericMapModel::TextColumn));

        // The edit goes through the editor model, which turns it into a command; writing to the
        // block's own list, as fillItems() does, would not be counted.
        QVERIFY(items->setData(items->index(1, CGenericMapModel::TextColumn), QStringLiteral("renamed")));
        QCOMPARE(m_editor->commands, 1);
        QCOMPARE(block(QStringLiteral("0 8"))->mapModel()->items().at(1).text, QStringLiteral("renamed"));
        // The remove button works on the selected row, so one has to be chosen first. The command
        // count runs on from the renaming above.
        handlesView->selectRow(0);
        child<QPushButton>("delegateDioramaRemoveItem")->click();
        QCOMPARE(m_editor->commands, 2);
        QCOMPARE(block(QStringLiteral("0 8"))->mapModel()->rowCount(), 1);
    }

    // Names of pictures come from project files: the picture button and the
    // item list show what lies in the working folder and nothing outside it.
    void picturesStayInTheWorkingFolder()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("work")));
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        // The same picture is saved inside and beside the working folder. Both files exist, so an
        // empty icon further down is due to the place and not to an unreadable file.
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("work/inside.png"))));
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("outside.png"))));
        const QString outside = QStringLiteral("../outside.png");
        contentOf<CArticleDelegate>("0 0")->setPictureFile(QStringLiteral("inside.png"));
        contentOf<CArticleDelegate>("0 1")->setPictureFile(outside);
        CGenericMapModel *items = block(QStringLiteral("0 4"))->mapModel();
        items->insertItem(0, {0.5, 0.5, QStringLiteral("in"), QStringLiteral("inside.png")});
        items->insertItem(1, {0.5, 0.5, QStringLiteral("out"), outside});
        // Two ways to the same outside file: a relative path that climbs out of the folder, and an
        // absolute one.
        items->insertItem(2, {0.5, 0.5, QStringLiteral("absolute"), m_dir.filePath(QStringLiteral("outside.png"))});

        auto *button = child<CIconedButton>("delegateArticleImage");
        // The picture from inside comes first, so the next selection also has to clear an icon
        // that is already set.
        select({QStringLiteral("0 0")});
        QVERIFY(!button->icon().isNull());
        // Must come before the selection that causes the warning. It also makes the test fail if
        // no such warning arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the working folder")));
        select({QStringLiteral("0 1")});
        // The name stays on the button as stored; only the image is withheld.
        QCOMPARE(button->imageFileName(), outside);
        QVERIFY(button->icon().isNull());

        select({QStringLiteral("0 4")});
        const QAbstractItemModel *shown = child<CTableView>("delegateGalleryMapView")->model();
        const auto thumbnail = [&](int row) {
            // A table cell hands out its picture under the decoration role; a null pixmap means
            // that nothing is shown.
            return shown->index(row, CGenericMapModel::ImageColumn).data(Qt::DecorationRole).value<QPixmap>();
        };
        QVERIFY(!thumbnail(0).isNull());
        QVERIFY(thumbnail(1).isNull());
        QVERIFY(thumbnail(2).isNull());
        QCOMPARE(m_editor->commands, 0);
    }

    // The equalizer's settings can be changed only while it is shown, and
    // keep their values meanwhile; the bar width stays in its range.
    void equalizer()
    {
        auto *audio = contentOf<CAudioDelegate>("0 6");
        audio->setShowEqualizer(false);
        // 2 lies below the spin box's minimum of 4. The box can only show 4, but showing it must
        // not write that back, so the model still has 2 and no command is issued.
        audio->setStyleRows(2);
        select({QStringLiteral("0 6")});
        auto *frame = child<QFrame>("frameAudioEq");
        auto *rows = child<QSpinBox>("delegateAudioStyleRows");
        QVERIFY(!frame->isEnabled());
        QCOMPARE(rows->value(), 4);
        QCOMPARE(audio->styleRows(), 2);
        QCOMPARE(m_editor->commands, 0);
        // setValue() works on a disabled box too and cuts the number to the range, so 5000 becomes
        // 1024.
        rows->setValue(5000);
        QCOMPARE(rows->value(), 1024);

        // Ticking the box has to do two things: write the property on the current widget and
        // enable the frame with the settings.
        child<QCheckBox>("audioShowEqualizer")->setChecked(true);
        QVERIFY(frame->isEnabled());
        QCOMPARE(audio->showEqualizer(), true);
    }
};

// The class is declared in a source file and not in a header, so its moc output has to be included
// after it.
QUILLON_TEST_MAIN(TestWidgetInspector)
#include "tst_widgetinspector.moc"
