#pragma once

#include <QPlainTextEdit>
#include <QWidget>

class CLineNumberArea;

// The plain-text surface of the code editors: a fixed-pitch font, a grey
// palette and a gutter of line numbers on the left. Ctrl+Left and Ctrl+Right
// go to the start and the end of the line.
class CCodeView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CCodeView(QWidget *parent = nullptr);

    // 10 pixels and one "9" of the view's font per digit of the line count.
    int lineNumberAreaWidth() const;
    void lineNumberAreaPaintEvent(QPaintEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateLineNumberAreaWidth();
    void updateLineNumberArea(const QRect &rect, int dy);

private:
    CLineNumberArea *lineNumberArea = nullptr;
};

// The gutter of a CCodeView; the view sizes and paints it.
class CLineNumberArea : public QWidget
{
    Q_OBJECT

public:
    explicit CLineNumberArea(CCodeView *view);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CCodeView *codeView;
};
