#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetCalendar;

// The calendar page: the calendar's parts and colours, and the way to the
// font settings.
class CInspectorWidgetCalendarPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetCalendarPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetCalendarPage() override;

private slots:
    void on_pushButtonCalendarFont_clicked();

private:
    Ui_CInspectorWidgetCalendar *ui;
};
