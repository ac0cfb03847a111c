/*
 * Builds the widget inspector's form by running the frame's setup and then that of each widget
 * kind on its own holder widget.
 */
#include "cinspectorwidgetform.h"

#include <QMetaObject>

void Ui_CInspectorWidget::setupUi(QWidget *widget)
{
    // The frame goes first, as the calls below pass holder pointers that must be set by then.
    Ui_CInspectorWidgetFrame::setupUi(widget);
    Ui_CInspectorWidgetArticle::setupUi(articleDelegate);
    Ui_CInspectorWidgetGallery::setupUi(galleryDelegate);
    Ui_CInspectorWidgetWeb::setupUi(webDelegate);
    Ui_CInspectorWidgetMap::setupUi(googleMapDelegate);
    Ui_CInspectorWidgetYoutube::setupUi(youTubeDelegate);
    Ui_CInspectorWidgetVideo::setupUi(videoDelegate);
    Ui_CInspectorWidgetAnimation::setupUi(animationDelegate);
    Ui_CInspectorWidgetModel3d::setupUi(model3dDelegate);
    Ui_CInspectorWidgetCharts::setupUi(chartsDelegate);
    Ui_CInspectorWidgetControls::setupUi(controlsDelegate);
    Ui_CInspectorWidgetPdf::setupUi(pdfDelegate);
    Ui_CInspectorWidgetCamera::setupUi(cameraDelegate);
    Ui_CInspectorWidgetAudio::setupUi(audioDelegate);
    Ui_CInspectorWidgetDiorama::setupUi(dioramaDelegate);
    Ui_CInspectorWidgetTable::setupUi(tableDelegate);
    Ui_CInspectorWidgetCalendar::setupUi(calendarDelegate);
    // Matches slots to controls by object name, so it has to wait until all the forms have made
    // theirs.
    QMetaObject::connectSlotsByName(widget);
}

