#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of every widget inspector form are translated in the context
// "CInspectorWidget"; uic tags them with this function.
inline QString inspectorWidgetTr(const char *text, const char *comment)
{
    return QCoreApplication::translate("CInspectorWidget", text, comment);
}

#include "ui_cinspectorwidget.h"
#include "ui_cinspectorwidgetanimation.h"
#include "ui_cinspectorwidgetarticle.h"
#include "ui_cinspectorwidgetaudio.h"
#include "ui_cinspectorwidgetcalendar.h"
#include "ui_cinspectorwidgetcamera.h"
#include "ui_cinspectorwidgetcharts.h"
#include "ui_cinspectorwidgetcontrols.h"
#include "ui_cinspectorwidgetdiorama.h"
#include "ui_cinspectorwidgetgallery.h"
#include "ui_cinspectorwidgetmap.h"
#include "ui_cinspectorwidgetmodel3d.h"
#include "ui_cinspectorwidgetpdf.h"
#include "ui_cinspectorwidgettable.h"
#include "ui_cinspectorwidgetvideo.h"
#include "ui_cinspectorwidgetweb.h"
#include "ui_cinspectorwidgetyoutube.h"

// The widget inspector's form: the frame with the header row and the stack
// of pages, and one form per page laid into its page of the stack. Every
// object of every page is a member, under its object name.
class Ui_CInspectorWidget : public Ui_CInspectorWidgetFrame,
                            public Ui_CInspectorWidgetArticle,
                            public Ui_CInspectorWidgetGallery,
                            public Ui_CInspectorWidgetWeb,
                            public Ui_CInspectorWidgetMap,
                            public Ui_CInspectorWidgetYoutube,
                            public Ui_CInspectorWidgetVideo,
                            public Ui_CInspectorWidgetAnimation,
                            public Ui_CInspectorWidgetModel3d,
                            public Ui_CInspectorWidgetCharts,
                            public Ui_CInspectorWidgetControls,
                            public Ui_CInspectorWidgetPdf,
                            public Ui_CInspectorWidgetCamera,
                            public Ui_CInspectorWidgetAudio,
                            public Ui_CInspectorWidgetDiorama,
                            public Ui_CInspectorWidgetTable,
                            public Ui_CInspectorWidgetCalendar
{
public:
    // Builds the frame on widget and every page into its place in the
    // stack, then connects the widget's slots by object name, once, over
    // everything in it.
    void setupUi(QWidget *widget);
};
