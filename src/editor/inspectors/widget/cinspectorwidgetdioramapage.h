#pragma once

#include "cinspectorwidgetpage.h"

class CInspectorWidgetItemList;
class Ui_CInspectorWidgetDiorama;

// The interactive image page: background, mask, the handles in the item
// list and their look.
class CInspectorWidgetDioramaPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    // items: the item list this page and the gallery page share.
    CInspectorWidgetDioramaPage(IEditor *editor, CInspectorWidgetItemList *items, QWidget *holder);
    ~CInspectorWidgetDioramaPage() override;

    void whenContentBound(CBlock *block) override;

private slots:
    void addMapModelText();
    void on_delegateDioramaSelectBackgroundButton_clicked();
    void on_delegateDioramaSelectMaskButton_clicked();
    void on_mapMaskRemove_clicked();

private:
    Ui_CInspectorWidgetDiorama *ui;
    CInspectorWidgetItemList *m_items;
};
