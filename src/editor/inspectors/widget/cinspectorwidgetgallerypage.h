#pragma once

#include "cinspectorwidgetpage.h"

class CInspectorWidgetItemList;
class Ui_CInspectorWidgetGallery;

// The gallery page: the image list, the gallery's style with the options of
// that style, album and navigation, and the look and font of the labels.
class CInspectorWidgetGalleryPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    // items: the item list this page and the interactive image page share.
    CInspectorWidgetGalleryPage(IEditor *editor, CInspectorWidgetItemList *items, QWidget *holder);
    ~CInspectorWidgetGalleryPage() override;

    void whenContentBound(CBlock *block) override;

private slots:
    void addImages();
    void on_delegateGalleryRemoveAll_clicked();
    void on_delegateGalleryStyle_currentIndexChanged(int index);

private:
    Ui_CInspectorWidgetGallery *ui;
    CInspectorWidgetItemList *m_items;
};
