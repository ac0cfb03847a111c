/*
 * Checks a rich text editor through its own controls: helpers find the actions, the boxes and the
 * text edit among the widget's children, the tests operate them and then read the formats back
 * from the document. Each test builds its own editor. What lies outside it, such as the colour
 * chooser's handler, the layout direction and the application palette, is shared and has to be put
 * back.
 */
#include "testmain.h"

#include "seams/ccolordialogseam.h"
#include "controls/ctexteditor.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

namespace {

// The text must match in full, with the ampersand of its shortcut. The result is null if no action
// has it.
QAction *action(CTextEditor *editor, const QString &text)
{
    for (QAction *candidate : editor->findChildren<QAction *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QTextEdit *textEdit(CTextEditor *editor)
{
    return editor->findChild<QTextEdit *>();
}

// Tells the style box from the other combo boxes by its first entry. The tests use its entries by
// number: 0 is the standard paragraph, 1 a disc list and 4 a decimal list.
QComboBox *styleBox(CTextEditor *editor)
{
    for (QComboBox *box : editor->findChildren<QComboBox *>()) {
        if (box->count() > 0 && box->itemText(0) == QLatin1String("Standard"))
            return box;
    }
    return nullptr;
}

void placeCursor(CTextEditor *editor, int position)
{
    // textCursor() returns a copy, so a moved cursor has no effect until it is set again.
    // setPosition() also drops any selection.
    QTextCursor cursor = textEdit(editor)->textCursor();
    cursor.setPosition(position);
    textEdit(editor)->setTextCursor(cursor);
}

QTextCharFormat formatAt(CTextEditor *editor, int position)
{
    QTextCursor cursor(textEdit(editor)->document());
    // A cursor reports the format of the character before it, so the format of character 0 is read
    // from position 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

class TestTextEditor : public QObject
{
    Q_OBJECT

private slots:
    // The handler may refer to local variables of the test that set it, so it must not stay in
    // place for the next one.
    void cleanup() { CColorDialogSeam::setHandler({}); }

    // With the cursor inside "hello" and nothing selected, the whole word, characters 0 to 4,
    // turns bold. Character 7 in "world" stays normal, and no selection may be left behind.
    void boldOnTheWordUnderTheCursor()
    {
        CTextEditor editor;
        editor.setPlainText("hello world");
        placeCursor(&editor, 2);
        action(&editor, "&Bold")->trigger();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(formatAt(&editor, i).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(&editor, 7).fontWeight(), int(QFont::Normal));
        QVERIFY(!textEdit(&editor)->textCursor().hasSelection());
        // What is typed next is bold too.
        QCOMPARE(textEdit(&editor)->currentCharFormat().fontWeight(), int(QFont::Bold));
        // Which of the two numbers stands for bold depends on the Qt release.
        QVERIFY(editor.toRichText().contains("font-weight:600") || editor.toRichText().contains("font-weight:700"));
        QCOMPARE(editor.toPlaintText(), QString("hello world"));
    }

    void sizeBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("size");
        QTest::newRow("fraction") << "10.5" << 10.5;
        QTest::newRow("whole") << "20" << 20.0;
        // An expected size of 0 means that the input is refused and the old size stays.
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-3" << 0.0;
        QTest::newRow("word") << "big" << 0.0;
        QTest::newRow("decimal comma") << "10,5" << 0.0;
    }

    void sizeBox()
    {
        QFETCH(QString, typed);
        QFETCH(double, size);
        CTextEditor editor;
        editor.setPlainText("hello");
        placeCursor(&editor, 2);
        const double before = formatAt(&editor, 1).fontPointSize();
        QComboBox *box = editor.findChild<QComboBox *>("comboSize");
        QVERIFY(box && box->isEditable());
        // Emits the box's signal directly, in place of typing and pressing Enter.
        emit box->textActivated(typed);
        QCOMPARE(formatAt(&editor, 1).fontPointSize(), size > 0 ? size : before);
    }

    // The list takes over the paragraph's indent and adds one level, 2 + 1 = 3, while the
    // paragraph's own indent drops to 0; otherwise both would add up on the page.
    void listFromAnIndentedParagraph()
    {
        CTextEditor editor;
        editor.setPlainText("first\nsecond");
        QTextEdit *edit = textEdit(&editor);
        QTextCursor cursor(edit->document()->findBlockByNumber(1));
        QTextBlockFormat indented = cursor.blockFormat();
        indented.setIndent(2);
        cursor.setBlockFormat(indented);
        edit->setTextCursor(cursor);

        emit styleBox(&editor)->activated(4);
        QTextList *list = edit->textCursor().currentList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(list->format().indent(), 3);
        QCOMPARE(edit->textCursor().blockFormat().indent(), 0);

        // One step back: no list and the old indent.
        edit->undo();
        QVERIFY(!edit->textCursor().currentList());
        QCOMPARE(edit->document()->findBlockByNumber(1).blockFormat().indent(), 2);
    }

    void listStyleOfAListAndStandard()
    {
        CTextEditor editor;
        editor.setPlainText("item");
        QTextEdit *edit = textEdit(&editor);
        emit styleBox(&editor)->activated(1);
        QCOMPARE(edit->textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
        const int indent = edit->textCursor().currentList()->format().indent();

        // The paragraph is in a list already, so only the style may change. Adding a level again,
        // as for a new list, would move the text further in with each choice.
        emit styleBox(&editor)->activated(4);
        QCOMPARE(edit->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(edit->textCursor().currentList()->format().indent(), indent);

        emit styleBox(&editor)->activated(0);
        QVERIFY(!edit->textCursor().currentList());
    }

    void alignmentOrder_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("left to right") << false << QStringList{"&Left", "C&enter", "&Right", "&Justify"};
        QTest::newRow("right to left") << true << QStringList{"&Right", "C&enter", "&Left", "&Justify"};
    }

    void alignmentOrder()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QStringList, texts);
        // The direction belongs to the whole application and matters while the editor is being
        // built. It is reset right after that, before any check can end the test early.
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        CTextEditor editor;
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QStringList shown;
        for (QToolBar *bar : editor.findChildren<QToolBar *>()) {
            for (QAction *a : bar->actions()) {
                // Only the alignment actions may belong to a group, since the list is compared as
                // a whole; another grouped action on a tool bar would show up here.
                if (a->actionGroup())
                    shown << a->text();
            }
        }
        QCOMPARE(shown, texts);

        // The group follows the cursor and sets the paragraph.
        editor.setPlainText("text");
        action(&editor, "C&enter")->trigger();
        QCOMPARE(textEdit(&editor)->alignment(), Qt::AlignHCenter);
        action(&editor, "&Right")->trigger();
        // Without AlignAbsolute, Qt swaps left and right in right-to-left paragraphs.
        QCOMPARE(textEdit(&editor)->alignment(), Qt::AlignRight | Qt::AlignAbsolute);
    }

    void enabledStates()
    {
        CTextEditor editor;
        QAction *paste = action(&editor, "&Paste");
        QAction *cut = action(&editor, "C&ut");
        QAction *copy = action(&editor, "&Copy");
        QAction *undo = action(&editor, "&Undo");

        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // An image alone can't be pasted as text, so the action has to follow the kind of content
        // and not just whether the clipboard is filled.
        QApplication::clipboard()->setImage(image);
        QVERIFY(!paste->isEnabled());
        QApplication::clipboard()->setText("words");
        QVERIFY(paste->isEnabled());

        QVERIFY(!cut->isEnabled());
        QVERIFY(!copy->isEnabled());
        QVERIFY(!undo->isEnabled());
        // Inserted as an edit that can be undone; setPlainText() would clear the undo history
        // instead.
        textEdit(&editor)->insertPlainText("some text");
        QVERIFY(undo->isEnabled());
        textEdit(&editor)->selectAll();
        QVERIFY(cut->isEnabled());
        QVERIFY(copy->isEnabled());
        placeCursor(&editor, 0);
        QVERIFY(!copy->isEnabled());
    }

    void followsTheCursor()
    {
        CTextEditor editor;
        editor.setRichText("<p>plain <b><span style=\"font-size:14pt\">bold</span></b> "
                           "<span style=\"font-size:13pt\">odd</span></p>");
        // The text is "plain bold odd": position 8 lies within "bold" and position 13 within
        // "odd". The size 13 isn't among the box's entries, so the box must then show no entry.
        placeCursor(&editor, 8);
        QVERIFY(action(&editor, "&Bold")->isChecked());
        QComboBox *size = editor.findChild<QComboBox *>("comboSize");
        QCOMPARE(size->currentText(), QString("14"));
        placeCursor(&editor, 13);
        QVERIFY(!action(&editor, "&Bold")->isChecked());
        QCOMPARE(size->currentIndex(), -1);
    }

    void background_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("name") << "red" << true;
        QTest::newRow("colour string") << "#80ff0000" << true;
        // The colour is placed in a style sheet, where this text would close the block and add a
        // rule of its own. Only what reads as a colour is taken; otherwise the earlier sheet
        // stays.
        QTest::newRow("style sheet text") << "red } QWidget { background: blue" << false;
        QTest::newRow("no colour") << "nocolour" << false;
    }

    void background()
    {
        QFETCH(QString, color);
        QFETCH(bool, accepted);
        CTextEditor editor;
        editor.setColor("#00ff00");
        const QString before = textEdit(&editor)->styleSheet();
        const QColor textColor = textEdit(&editor)->textColor();
        editor.setColor(color);
        const QString sheet = textEdit(&editor)->styleSheet();
        QCOMPARE(sheet, accepted ? "QTextEdit { background-color: " + color + " }" : before);
        QCOMPARE(textEdit(&editor)->textColor(), textColor);
    }

    void textColourThroughTheChooser()
    {
        CTextEditor editor;
        editor.setPlainText("hello world");
        placeCursor(&editor, 2);
        QColor offered;
        QColor answer;
        // Captures by reference, so assigning to the answer later changes the next reply. It
        // starts as an invalid colour, which stands for a cancelled dialog and must leave both
        // text and icon as they were.
        CColorDialogSeam::setHandler([&](const QColor &initial, QWidget *, const QString &,
                                         QColorDialog::ColorDialogOptions) {
            offered = initial;
            return answer;
        });
        QAction *color = action(&editor, "&Color...");
        const QImage swatchBefore = color->icon().pixmap(16, 16).toImage();

        color->trigger();
        QCOMPARE(offered, QColor(Qt::black));
        QCOMPARE(formatAt(&editor, 1).foreground().color(), QColor(Qt::black));
        QCOMPARE(color->icon().pixmap(16, 16).toImage(), swatchBefore);

        answer = Qt::blue;
        color->trigger();
        QCOMPARE(formatAt(&editor, 1).foreground().color(), QColor(Qt::blue));
        QCOMPARE(formatAt(&editor, 8).foreground().color(), QColor(Qt::black));
        // Pixel 8, 8 lies in the middle of the 16 x 16 icon, away from any border.
        QCOMPARE(color->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    }

    // The editor is built while the dark palette is in force and must still come out black on
    // white. The application's palette is restored at once, so that a failing check can't leave it
    // dark for later tests.
    void blackTextOnAWhitePageUnderADarkPalette()
    {
        const QPalette application = QApplication::palette();
        QApplication::setPalette(QPalette(QColor("#444")));
        CTextEditor editor;
        QApplication::setPalette(application);
        editor.setRichText("<p>loaded text</p>");
        QCOMPARE(textEdit(&editor)->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(textEdit(&editor)->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // The same editor is shown and closed twice, and the signal must come each time. The object
    // lives on the stack, so closing must not delete it.
    void closedOnEveryClose()
    {
        CTextEditor editor;
        QSignalSpy closed(&editor, &CTextEditor::closed);
        editor.show();
        QVERIFY(editor.close());
        editor.show();
        QVERIFY(editor.close());
        QCOMPARE(closed.size(), 2);
    }
};

QUILLON_TEST_MAIN(TestTextEditor)
#include "tst_texteditor.moc"
