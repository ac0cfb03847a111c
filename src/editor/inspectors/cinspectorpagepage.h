#pragma once

#include "cinspectortabpage.h"

class CInspectorStyleBindings;
class Ui_CInspectorPage;

// The Page page: the page style of the selected pages as the current pages
// container shows it (background, overlay, size and scroll bar), and the
// current page's own icon, attachment and loading.
class CInspectorPagePage : public CInspectorTabPage
{
    Q_OBJECT

public:
    CInspectorPagePage(IEditor *editor, QWidget *holder);
    ~CInspectorPagePage() override;

    void bind() override;
    void whenCurrentPagesContainerChanged() override;
    void whenCurrentPageChanged() override;

private slots:
    void on_pageIcon_clicked();
    void on_pageIconClear_clicked();
    void on_takeScreenShot_clicked();
    void on_pageSelectAttachment_clicked();
    void on_pageClearAttachment_clicked();
    void on_stylePageBackgroundMedia_clicked();
    void on_stylePageOverlayMedia_clicked();
    void on_stylePageBackgroundMediaClear_clicked();
    void on_stylePageOverlayMediaClear_clicked();

private:
    // Connected to the signals of every page that has been current; they
    // show the current page's attachment. Not slots: no control of their
    // names exists.
    void on_pageAttachmentChanged();
    void on_pageAttachmentNameChanged();
    void on_stylePageScrollbars_toggled(bool checked);

    Ui_CInspectorPage *ui;
    CInspectorStyleBindings *m_styles;
    // The loading controls write to the selected pages from the first page
    // that was current on.
    bool m_pageControlsBound = false;
};
