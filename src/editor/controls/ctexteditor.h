#pragma once

#include <QMainWindow>

class QAction;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextEdit;

// A small rich-text window: one document with an edit toolbar and two
// format toolbars. It knows nothing of the project; its owner loads a text,
// and reads it back when the window sends closed().
class CTextEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit CTextEditor(QWidget *parent = nullptr);

    QString toRichText() const;
    QString toPlaintText() const;

signals:
    void closed();

public slots:
    void setRichText(const QString &text);
    void setPlainText(const QString &text);
    // The background of the text; a text that names no colour leaves it.
    void setColor(const QString &color);

private slots:
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &family);
    void textSize(const QString &size);
    void textStyle(int styleIndex);
    void textColor();
    void textAlign(QAction *align);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupEditActions();
    void setupTextActions();
    void fontChanged(const QFont &font);
    void colorChanged(const QColor &color);
    void alignmentChanged(Qt::Alignment alignment);
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);

    QAction *actionBold = nullptr;
    QAction *actionUnderline = nullptr;
    QAction *actionItalic = nullptr;
    QAction *actionColor = nullptr;
    QAction *actionAlignLeft = nullptr;
    QAction *actionAlignCenter = nullptr;
    QAction *actionAlignRight = nullptr;
    QAction *actionAlignJustify = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionPaste = nullptr;
    QComboBox *comboStyle = nullptr;
    QFontComboBox *comboFont = nullptr;
    QComboBox *comboSize = nullptr;
    QTextEdit *textEdit = nullptr;
};
