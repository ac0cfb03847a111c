/*
 * Checks the code view and its highlighters from the outside, by geometry, pixels, cursor
 * positions and text formats. The view tests fill a CCodeView and compare its line number gutter
 * with the font's digit width, or send keys and read the cursor back. The highlighter tests need
 * no view: they attach a highlighter to a bare QTextDocument, let the event loop run once so that
 * the first colouring happens, and read the colours through colorAt().
 */
#include "testmain.h"

#include "controls/ccodehighlighter.h"
#include "controls/ccodeview.h"
#include "controls/cqmsyntaxhighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The colour that the highlighter gave the character at position in the
// block; invalid when it left the character alone.
QColor colorAt(const QTextBlock &block, int position)
{
    // QSyntaxHighlighter keeps its colours in the block's layout, not in the document's own
    // character formats, so this is the place to look. A range's end is exclusive: start 4 with
    // length 2 covers positions 4 and 5.
    const QVector<QTextLayout::FormatRange> formats = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : formats) {
        if (position >= range.start && position < range.start + range.length)
            return range.format.foreground().color();
    }
    return QColor();
}

// Puts no newline after the last number, so the document has exactly count lines: lines(3) is 0, 1
// and 2. lines(0) is empty, which a document still holds as one line.
QString lines(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::number(i);
    return list.join(QLatin1Char('\n'));
}

} // namespace

class TestCodeView : public QObject
{
    Q_OBJECT

private slots:
    void gutterFollowsTheLineCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("digits");
        // An empty document has one block, so there is still room for one digit.
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("9") << 9 << 1;
        QTest::newRow("10") << 10 << 2;
        QTest::newRow("99") << 99 << 2;
        QTest::newRow("100") << 100 << 3;
    }

    void gutterFollowsTheLineCount()
    {
        QFETCH(int, count);
        QFETCH(int, digits);
        CCodeView view;
        view.resize(300, 200);
        view.setPlainText(lines(count));
        const int nine = view.fontMetrics().horizontalAdvance(QLatin1Char('9'));
        // A fixed 10 pixels plus one 9 for each digit of the line count: 99 lines need two nines,
        // 100 lines three.
        QCOMPARE(view.lineNumberAreaWidth(), 10 + digits * nine);
        // The text starts right of the gutter.
        QCOMPARE(view.viewport()->geometry().left() - view.contentsRect().left(), view.lineNumberAreaWidth());
    }

    void gutterNarrowsAgain()
    {
        CCodeView view;
        view.setPlainText(lines(99));
        const int narrow = view.lineNumberAreaWidth();
        QTextCursor cursor(view.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText("\nline 100");
        QCOMPARE(view.lineNumberAreaWidth(), narrow + view.fontMetrics().horizontalAdvance(QLatin1Char('9')));
        QCOMPARE(view.viewport()->geometry().left() - view.contentsRect().left(), view.lineNumberAreaWidth());
        view.undo();
        QCOMPARE(view.lineNumberAreaWidth(), narrow);
    }

    void gutterShowsTheNumbers()
    {
        CCodeView view;
        view.resize(300, 200);
        view.setPlainText(lines(3));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QWidget *gutter = view.findChild<CLineNumberArea *>();
        QVERIFY(gutter);
        QCOMPARE(gutter->width(), view.lineNumberAreaWidth());
        QCOMPARE(gutter->sizeHint().width(), view.lineNumberAreaWidth());
        // The row of the cursor's line is highlighted, the others are not.
        const QImage image = gutter->grab().toImage();
        // cursorRect() is in viewport coordinates; only its vertical centre is used, to find the
        // same row in the gutter's image. setPlainText() left the cursor in the first line, so
        // that is the highlighted one.
        const QRect first = view.cursorRect(QTextCursor(view.document()->findBlockByNumber(0)));
        const QRect third = view.cursorRect(QTextCursor(view.document()->findBlockByNumber(2)));
        const QColor highlight = view.palette().color(QPalette::Highlight);
        QCOMPARE(image.pixelColor(1, first.center().y()), highlight);
        QVERIFY(image.pixelColor(1, third.center().y()) != highlight);
    }

    void controlLeftAndRightGoToTheLineEnds_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("position");
        const int ctrl = int(Qt::ControlModifier);
        const int shift = int(Qt::ShiftModifier);
        // The text is first, second, third on three lines and the cursor starts at 8, inside
        // second. That line begins at 6, after the five letters of first and a newline, and ends
        // at 12.
        QTest::newRow("ctrl left") << int(Qt::Key_Left) << ctrl << 6;
        QTest::newRow("ctrl right") << int(Qt::Key_Right) << ctrl << 12;
        QTest::newRow("ctrl shift left") << int(Qt::Key_Left) << (ctrl | shift) << 6;
        QTest::newRow("ctrl shift right") << int(Qt::Key_Right) << (ctrl | shift) << 12;
    }

    void controlLeftAndRightGoToTheLineEnds()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, position);
        CCodeView view;
        view.setPlainText("first\nsecond\nthird");
        QTextCursor cursor = view.textCursor();
        cursor.setPosition(8);
        view.setTextCursor(cursor);
        QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(view.textCursor().position(), position);
        // Holds for the rows with Shift as well: they move the cursor but do not select.
        QVERIFY(!view.textCursor().hasSelection());
    }

    void controlUpIsTheBasesAffair()
    {
        CCodeView view;
        view.setPlainText("first\nsecond");
        QTextCursor cursor = view.textCursor();
        cursor.setPosition(8);
        view.setTextCursor(cursor);
        // Without Control the key keeps its usual meaning, so Shift+Right has to extend the
        // selection.
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(view.textCursor().hasSelection());
    }

    void highlighting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QColor>("color");

        // none is an invalid colour, which is also what colorAt() returns for a character without
        // a format, so the two compare equal.
        const QColor keyword(Qt::darkYellow), comment(Qt::darkGreen), type(Qt::darkMagenta), none;
        QTest::newRow("keyword") << "var x = 1" << 0 << keyword;
        QTest::newRow("declaration") << "property int x" << 0 << keyword;
        // Position 9 is the v of variant, after the eight letters of property and a space.
        QTest::newRow("property type") << "property variant x" << 9 << keyword;
        QTest::newRow("keyword inside a word") << "variable" << 0 << none;
        // Letters of any script belong to the word.
        QTest::newRow("keyword before an accented letter") << "varé = 1" << 0 << none;
        QTest::newRow("keyword after an accented letter") << "évar = 1" << 1 << none;
        QTest::newRow("type name with an umlaut") << "Größe {" << 0 << none;
        QTest::newRow("keyword before a non-Latin word") << "if (Ωmega)" << 0 << keyword;
        QTest::newRow("type name") << "Rectangle {" << 0 << type;
        QTest::newRow("single capital") << "A {" << 0 << none;
        // With the rows around it, this pins down the type rule: Rectangle is coloured, but a lone
        // capital, a name with a digit and one with an umlaut are not.
        QTest::newRow("capital and digit") << "Item2 {" << 0 << none;
        // Position 5 is the i of if: the comment's colour has to win over the keyword's.
        QTest::newRow("keyword in a line comment") << "x // if y" << 5 << comment;
        QTest::newRow("keyword in a string") << "s = \"if\"" << 5 << comment;
        QTest::newRow("between two strings") << "\"a\" + x + \"b\"" << 6 << comment;
        QTest::newRow("plain word") << "width: 3" << 0 << none;
        QTest::newRow("slash star slash") << "/*/ if" << 4 << keyword;
        QTest::newRow("inside a block comment") << "a /* if */ b" << 5 << comment;
        // The comment ends with the slash at 8, so the if at 10 is a keyword again.
        QTest::newRow("after a block comment") << "a /* x */ if" << 10 << keyword;
    }

    void highlighting()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QColor, color);
        QTextDocument document(text);
        // The document becomes the parent and deletes the highlighter, so nothing is leaked here.
        new CQmSyntaxHighlighter(&document);
        // A new highlighter colours on the next turn of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(colorAt(document.firstBlock(), position), color);
    }

    void commentAcrossBlocks()
    {
        QTextDocument document("Item {\n  /* open\n  if inside\n  end */ if\n}");
        new CQmSyntaxHighlighter(&document);
        QCoreApplication::processEvents();
        const QTextBlock open = document.findBlockByNumber(1);
        const QTextBlock inside = document.findBlockByNumber(2);
        const QTextBlock close = document.findBlockByNumber(3);
        QCOMPARE(colorAt(open, 2), QColor(Qt::darkGreen));
        QCOMPARE(colorAt(inside, 2), QColor(Qt::darkGreen));
        // In the line with the end of the comment, 7 is the closing slash and still green, while 9
        // is the i of if behind it.
        QCOMPARE(colorAt(close, 7), QColor(Qt::darkGreen));
        QCOMPARE(colorAt(close, 9), QColor(Qt::darkYellow));
        QCOMPARE(colorAt(document.findBlockByNumber(4), 0), QColor());

        // Closing the comment early recolours the lines after it (edits
        // reach the highlighter once the document has a layout, as in a view).
        document.documentLayout();
        QTextCursor cursor(open);
        cursor.movePosition(QTextCursor::EndOfBlock);
        // Only this line is edited. Its end state changes from inside a comment to outside, which
        // makes QSyntaxHighlighter go on to the next line, where if becomes a keyword. This
        // happens during the edit, without a turn of the event loop.
        cursor.insertText(" */");
        QCOMPARE(colorAt(inside, 2), QColor(Qt::darkYellow));
    }

    void baseHighlighterLeavesTheText()
    {
        // The line holds a type name, a keyword, a string and both kinds of comment, so no formats
        // at all means that CCodeHighlighter brings no colouring rules of its own.
        QTextDocument document("Rectangle { // if \"x\" /* y */ }");
        new CCodeHighlighter(&document);
        QCoreApplication::processEvents();
        QVERIFY(document.firstBlock().layout()->formats().isEmpty());
    }
};

QUILLON_TEST_MAIN(TestCodeView)
#include "tst_codeview.moc"
