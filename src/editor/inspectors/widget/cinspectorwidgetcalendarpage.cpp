/*
 * Edits a calendar widget's visible parts and colours, almost wholly by tables. Each of the five
 * colour buttons stands in two of them: one gives it a colour picker with a title, the other binds
 * it to its property. The font button changes nothing itself and only emits a signal.
 */
#include "cinspectorwidgetcalendarpage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetcalendar.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/ceditorutils.h"

CInspectorWidgetCalendarPage::CInspectorWidgetCalendarPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Calendar, holder)
    , ui(new Ui_CInspectorWidgetCalendar)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    // The titles are looked up under the CInspectorWidget context. A plain tr() would search under
    // this class's own name and miss translations filed there, leaving the source text.
    CEditorUtils::connectColorPickers(this, {
        {ui->delegateCalendarDayColor, QCoreApplication::translate("CInspectorWidget", "Select day color")},
        {ui->delegateCalendarSelectedDayColor,
         QCoreApplication::translate("CInspectorWidget", "Select selected day color")},
        {ui->delegateCalendarEventDayColor, QCoreApplication::translate("CInspectorWidget", "Select event day color")},
        {ui->delegateCalendarInactiveDayColor,
         QCoreApplication::translate("CInspectorWidget", "Select other month day color")},
        {ui->delegateCalendarGridColor, QCoreApplication::translate("CInspectorWidget", "Select grid color")},
    });
    // A colour button missing from this list would still open its picker, but no binding would
    // carry the chosen colour to the widget.
    setBindings({
        {ui->delegateCalendarShowEvents, CCalendarDelegate::ShowEventsFieldProperty, BothWays, nullptr},
        {ui->delegateCalendarShowSelectMonth, CCalendarDelegate::ShowSelectMonthProperty, BothWays, nullptr},
        {ui->delegateCalendarFrame, CCalendarDelegate::FrameVisibleProperty, BothWays, nullptr},
        {ui->delegateCalendarGrid, CCalendarDelegate::GridVisibleProperty, BothWays, nullptr},
        {ui->delegateCalendarWeek, CCalendarDelegate::WeekNumbersVisibleProperty, BothWays, nullptr},
        {ui->delegateCalendarGridColor, CCalendarDelegate::GridColorProperty, BothWays, nullptr},
        {ui->delegateCalendarDayColor, CCalendarDelegate::ColorProperty, BothWays, nullptr},
        {ui->delegateCalendarSelectedDayColor, CCalendarDelegate::SelectedColorProperty, BothWays, nullptr},
        {ui->delegateCalendarEventDayColor, CCalendarDelegate::EventColorProperty, BothWays, nullptr},
        {ui->delegateCalendarInactiveDayColor, CCalendarDelegate::InactiveColorProperty, BothWays, nullptr},
    });
}

CInspectorWidgetCalendarPage::~CInspectorWidgetCalendarPage()
{
    // The form's pointers must still be valid here, so this comes before the delete.
    releaseForm();
    delete ui;
}

void CInspectorWidgetCalendarPage::on_pushButtonCalendarFont_clicked()
{
    // The controls page emits the same signal from its own font button.
    emit onControlsFont();
}
