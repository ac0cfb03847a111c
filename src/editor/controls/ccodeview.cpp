/*
 * Draws a line-number gutter beside a plain-text editor. The gutter is a child widget lying in a
 * left viewport margin, and both take their width from lineNumberAreaWidth, so they agree. Changes
 * in the line count adjust the margin, and the editor's update requests scroll or repaint the
 * gutter along with the text. The gutter passes its paint event back to the view, because the
 * block geometry needed for it is available only there.
 */
#include "ccodeview.h"

#include <QPainter>
#include <QTextBlock>

CCodeView::CCodeView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    QFont codeFont;
    codeFont.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    codeFont.setFixedPitch(true);
    setFont(codeFont);

    QPalette grey(QColor(QStringLiteral("#bbb")));
    grey.setBrush(QPalette::Highlight, QBrush(QColor(QStringLiteral("#aaa"))));
    setPalette(grey);

    // Created before the connections, since updateLineNumberArea uses it without a null test.
    lineNumberArea = new CLineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CCodeView::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CCodeView::updateLineNumberArea);
    // No count change has been signalled yet, so the first margin is set by hand.
    updateLineNumberAreaWidth();
}

int CCodeView::lineNumberAreaWidth() const
{
    int digits = 1;
    // Counts digits by dividing: 120 becomes 12 and then 1, which makes 3 digits; 99 makes 2.
    for (int count = qMax(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return 10 + digits * fontMetrics().horizontalAdvance(QLatin1Char('9'));
}

void CCodeView::updateLineNumberAreaWidth()
{
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}

void CCodeView::updateLineNumberArea(const QRect &rect, int dy)
{
    // A non-zero dy is a vertical scroll, where the drawn numbers can be moved; otherwise just the
    // strip beside the changed text is repainted.
    if (dy)
        lineNumberArea->scroll(0, dy);
    else
        lineNumberArea->update(0, rect.y(), lineNumberArea->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth();
}

void CCodeView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect contents = contentsRect();
    // The viewport margin only reserves room, so the gutter has to be placed there at each resize.
    lineNumberArea->setGeometry(QRect(contents.left(), contents.top(), lineNumberAreaWidth(), contents.height()));
}

void CCodeView::keyPressEvent(QKeyEvent *event)
{
    // Handled before the base class, whose own action for these keys would be a move by words. The
    // test also matches with Shift held, and MoveAnchor then drops the selection instead of
    // extending it.
    if (event->modifiers().testFlag(Qt::ControlModifier)
        && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(event->key() == Qt::Key_Left ? QTextCursor::StartOfLine : QTextCursor::EndOfLine,
                            QTextCursor::MoveAnchor);
        setTextCursor(cursor);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CCodeView::lineNumberAreaPaintEvent(QPaintEvent *event)
{
    QPainter painter(lineNumberArea);

    const QTextBlock current = textCursor().block();
    QRectF currentRect = blockBoundingGeometry(current).translated(contentOffset());
    if (current == document()->lastBlock())
        currentRect.setHeight(currentRect.height() - document()->documentMargin());

    // The background goes first, then the band of the cursor's block, then the numbers, so that
    // each stays visible on top of the last.
    painter.fillRect(event->rect(), palette().color(QPalette::Light).lighter(150));
    painter.fillRect(QRectF(0, currentRect.top(), lineNumberArea->width(), currentRect.height()),
                     palette().color(QPalette::Highlight));

    QTextBlock block = firstVisibleBlock();
    // Block numbers start at 0, the shown ones at 1. Starting from the first visible block avoids
    // walking the text above it.
    int number = block.blockNumber() + 1;
    int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + int(blockBoundingRect(block).height());
    painter.setPen(Qt::black);
    while (block.isValid() && top <= event->rect().bottom()) {
        // A hidden block, or one above the area to paint, draws nothing but still advances the
        // number, so later lines keep theirs.
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(3, top, lineNumberArea->width(), fontMetrics().height(), Qt::AlignLeft,
                             QString::number(number));
        block = block.next();
        top = bottom;
        bottom = top + int(blockBoundingRect(block).height());
        ++number;
    }
}

CLineNumberArea::CLineNumberArea(CCodeView *view)
    : QWidget(view)
    , codeView(view)
{
}

QSize CLineNumberArea::sizeHint() const
{
    return QSize(codeView->lineNumberAreaWidth(), 0);
}

void CLineNumberArea::paintEvent(QPaintEvent *event)
{
    codeView->lineNumberAreaPaintEvent(event);
}
