#include "cinspectorwidgetform.h"

#include <QMetaObject>

void Ui_CInspectorWidget::setupUi(QWidget *widget)
{
    Ui_CInspectorWidgetFrame::setupUi(widget);
    Ui_CInspectorWidgetArticle::setupUi(articleDelegate);
    Ui_CInspectorWidgetGallery::setupUi(galleryDelegate);
    Ui_CInspectorWidgetControls::setupUi(controlsDelegate);
    Ui_CInspectorWidgetAudio::setupUi(audioDelegate);
    Ui_CInspectorWidgetDiorama::setupUi(dioramaDelegate);
    Ui_CInspectorWidgetTable::setupUi(tableDelegate);
    QMetaObject::connectSlotsByName(widget);
}

