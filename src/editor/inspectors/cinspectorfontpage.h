#pragma once

#include "cinspectortabpage.h"

class CInspectorStyleBindings;
class Ui_CInspectorFont;

// The Font page: the page font of the selected pages, as the current pages
// container shows it, and whether pages show their title; the title of the
// selected widgets, its font and the body font, as the current object
// shows them.
class CInspectorFontPage : public CInspectorTabPage
{
    Q_OBJECT

public:
    CInspectorFontPage(IEditor *editor, QWidget *holder);
    ~CInspectorFontPage() override;

    void bind() override;
    void whenCurrentBaseChanged() override;
    void whenCurrentPagesContainerChanged() override;

    // The Page tab serves a page, the Title tab a widget; Body serves all.
    void enableFontTabs(bool isPage, bool isBlock);
    // The Body tab, which the widgets' font buttons ask for.
    void showBodyTab();

signals:
    // The current page's font is to become that of every page.
    void setCurrentPageFontAsDefault();

private slots:
    void on_styleBlockShowTitle_stateChanged(int);
    void on_applyPageFontsToPresentation_clicked();

private:
    Ui_CInspectorFont *ui;
    CInspectorStyleBindings *m_baseStyles;
    CInspectorStyleBindings *m_containerStyles;
};
