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
#include "ui_cinspectorwidgetarticle.h"
#include "ui_cinspectorwidgetaudio.h"
#include "ui_cinspectorwidgetcontrols.h"
#include "ui_cinspectorwidgetdiorama.h"
#include "ui_cinspectorwidgetgallery.h"
#include "ui_cinspectorwidgettable.h"

// The widget inspector's form: the frame with the header row and the stack
// of pages, and one form per page laid into its page of the stack. Every
// object of every page is a member, under its object name.
class Ui_CInspectorWidget : public Ui_CInspectorWidgetFrame,
                            public Ui_CInspectorWidgetArticle,
                            public Ui_CInspectorWidgetGallery,
                            public Ui_CInspectorWidgetAudio,
                            public Ui_CInspectorWidgetDiorama,
                            public Ui_CInspectorWidgetTable,
                            public Ui_CInspectorWidgetControls
{
public:
    // Builds the frame on widget and every page into its place in the
    // stack, then connects the widget's slots by object name, once, over
    // everything in it.
    void setupUi(QWidget *widget);
};
