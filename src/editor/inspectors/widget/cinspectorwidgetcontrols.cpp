// The controls and calendar pages: the control's type, value, range and
// button images, the calendar's parts and colours, and the way to the
// style and font settings they share with the window.

#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"

#include "cblock.h"
#include "cblockdelegates.h"
#include "controls/ceditorutils.h"
#include "import/ceditordataprocessor.h"

// Only passes the request on; whoever is connected to the signal shows the style settings.
void CInspectorWidget::on_pushButton_ControlsStyle_clicked()
{
    emit onControlsStyle();
}

void CInspectorWidget::on_pushButton_ControlsFont_clicked()
{
    emit onControlsFont();
}

void CInspectorWidget::on_delegateControlsButtonImage_clicked()
{
    // The query kind tells the two button images apart, and the paths name the widgets selected at
    // the moment of the click.
    browseForFile(CEditorDataProcessor::QueriedDelegateControlsButtonImageFile, selectedPaths());
}

void CInspectorWidget::on_delegateControlsButtonSelectedImage_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateControlsButtonSelectedImageFile, selectedPaths());
}

void CInspectorWidget::on_delegateControlsRemoveButtonImage_clicked()
{
    // An empty string stands for no image. The widget kind is passed along because this class
    // edits several kinds, and a property belongs to one of them.
    setDelegateProperty(selectedPaths(), CBlock::Controls, CControlsDelegate::ButtonImageProperty, QString());
}

void CInspectorWidget::on_delegateControlsRemoveSelectedImage_clicked()
{
    setDelegateProperty(selectedPaths(), CBlock::Controls, CControlsDelegate::ButtonSelectedImageProperty,
                        QString());
}

// Pairs each colour button with the method that opens its picker, and connects them in a loop. A
// new colour needs a row here and a method of its own.
void CInspectorWidget::setupCalendarPage()
{
    const struct
    {
        CColoredButton *button;
        // The methods take no arguments, so the checked flag that clicked carries is dropped on
        // connection.
        void (CInspectorWidget::*select)();
    } colours[] = {
        {ui->delegateCalendarDayColor, &CInspectorWidget::selectCalendarDelegateDayColor},
        {ui->delegateCalendarSelectedDayColor, &CInspectorWidget::selectCalendarDelegateSelectedDayColor},
        {ui->delegateCalendarEventDayColor, &CInspectorWidget::selectCalendarDelegateEventDayColor},
        {ui->delegateCalendarInactiveDayColor, &CInspectorWidget::selectCalendarDelegateInactiveDayColor},
        {ui->delegateCalendarGridColor, &CInspectorWidget::selectCalendarGridColor},
    };
    // The array may go out of scope afterwards, because connect copies the method pointer and the
    // buttons belong to the form.
    for (const auto &colour : colours)
        connect(colour.button, &QPushButton::clicked, this, colour.select);
}

void CInspectorWidget::selectCalendarDelegateDayColor()
{
    // The picker works on the button, which holds the colour; this method writes nothing to the
    // widget itself.
    CEditorUtils::selectColorHelper(ui->delegateCalendarDayColor, tr("Select day color"));
}

void CInspectorWidget::selectCalendarDelegateSelectedDayColor()
{
    CEditorUtils::selectColorHelper(ui->delegateCalendarSelectedDayColor, tr("Select selected day color"));
}

void CInspectorWidget::selectCalendarDelegateEventDayColor()
{
    CEditorUtils::selectColorHelper(ui->delegateCalendarEventDayColor, tr("Select event day color"));
}

void CInspectorWidget::selectCalendarDelegateInactiveDayColor()
{
    CEditorUtils::selectColorHelper(ui->delegateCalendarInactiveDayColor, tr("Select other month day color"));
}

void CInspectorWidget::selectCalendarGridColor()
{
    CEditorUtils::selectColorHelper(ui->delegateCalendarGridColor, tr("Select grid color"));
}

void CInspectorWidget::on_pushButtonCalendarFont_clicked()
{
    // The same signal as the controls page's font button, so a receiver cannot tell from it which
    // page asked.
    emit onControlsFont();
}
