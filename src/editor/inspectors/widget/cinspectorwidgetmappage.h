#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetMap;

// The online map page: the map's address and its scaling, bound only.
class CInspectorWidgetMapPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetMapPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetMapPage() override;

private:
    Ui_CInspectorWidgetMap *ui;
};
