#pragma once

#include "cinspectorwidgetpage.h"

class CTextEditor;
class Ui_CInspectorWidgetArticle;

// The article page: text widgets' text, plain or formatted, their columns,
// margins and picture; the formatted text is written in a window of its
// own.
class CInspectorWidgetArticlePage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetArticlePage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetArticlePage() override;

    // Closes and drops the formatted-text editor, if one is open.
    void closeTextEditor();

private slots:
    void whenDelegateArticleOpenTextEditorClicked();
    void whenTextEditorClosed();
    void whenDelegateArticleTextFormatChanged(int index);
    void on_delegateArticleImage_clicked();
    void on_delegateArticleRemoveImage_clicked();
    void on_pushButtonTextFont_clicked();

private:
    Ui_CInspectorWidgetArticle *ui;
    CTextEditor *m_textEditor = nullptr;
    // What the formatted-text editor held when it was last filled from a
    // text widget, in the form it gives its text back.
    QString m_textEditorLoadedText;
};
