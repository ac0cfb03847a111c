#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetYoutube;

// The online video page: the video's address and how it plays, bound only.
class CInspectorWidgetYoutubePage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetYoutubePage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetYoutubePage() override;

private:
    Ui_CInspectorWidgetYoutube *ui;
};
