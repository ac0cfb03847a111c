#pragma once

#include "cinspectorwidgetpage.h"

#include <QMetaObject>

class Ui_CInspectorWidgetCamera;

// The camera page: how the picture fills the widget, and the device, chosen
// from the machine's cameras.
class CInspectorWidgetCameraPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetCameraPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetCameraPage() override;

    // The camera list is filled once, when a first widget becomes current.
    void whenCurrentBlockChanged(CBlock *block) override;
    // The list shows the camera's device and follows it.
    void whenContentBound(CBlock *block) override;

private slots:
    void on_delegateCameraDevice_currentIndexChanged(int index);

private:
    // Shows the camera of that device name, or none.
    void selectCameraDevice(const QString &deviceId);

    Ui_CInspectorWidgetCamera *ui;
    // The list follows the current camera widget's device.
    QMetaObject::Connection m_cameraFollow;
};
