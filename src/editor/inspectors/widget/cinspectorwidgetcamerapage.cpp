/*
 * Edits a camera widget's fill mode through a binding and its device through handlers, since the
 * device list comes from the machine. A new current widget first ends the following of the
 * previous one and fills the list if it is empty; binding the content then selects the widget's
 * device and follows its changes. Only a choice made by the user is written back.
 */
#include "cinspectorwidgetcamerapage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetcamera.h"

#include "ccamerasource.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/ceditorutils.h"

CInspectorWidgetCameraPage::CInspectorWidgetCameraPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Camera, holder)
    , ui(new Ui_CInspectorWidgetCamera)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    CEditorUtils::setupFillModeComboBox(ui->delegateCameraFillMode);
    setBindings({
        // Its device goes through its own handlers.
        {ui->delegateCameraFillMode, CCameraDelegate::FillModeProperty, BothWays, nullptr},
    });
}

CInspectorWidgetCameraPage::~CInspectorWidgetCameraPage()
{
    releaseForm();
    delete ui;
}

void CInspectorWidgetCameraPage::whenCurrentBlockChanged(CBlock *block)
{
    // Without this, a change in the previous widget's device would still move the list.
    disconnect(m_cameraFollow);
    QComboBox *box = ui->delegateCameraDevice;
    // If no camera was found the list stays empty, so the next current widget causes another
    // search.
    if (!block || box->count() > 0)
        return;
    // Adding the first item to an empty combo box normally makes it current. The mark keeps the
    // change handler from storing that camera in the selected widgets.
    CEditorUtils::ChangeHelper programmatic(box, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    const QVector<CCameraSource::Camera> cameras = CCameraSource::cameras();
    for (const CCameraSource::Camera &camera : cameras)
        box->addItem(QIcon(), camera.description, camera.deviceName);
}

void CInspectorWidgetCameraPage::whenContentBound(CBlock *block)
{
    // The block must not be null, but a delegate of another type is simply skipped.
    if (const auto *camera = qobject_cast<const CCameraDelegate *>(block->delegate())) {
        selectCameraDevice(camera->deviceId());
        m_cameraFollow = connect(camera, &CCameraDelegate::deviceIdChanged, this,
                                 &CInspectorWidgetCameraPage::selectCameraDevice);
    }
}

void CInspectorWidgetCameraPage::selectCameraDevice(const QString &deviceId)
{
    QComboBox *box = ui->delegateCameraDevice;
    CEditorUtils::ChangeHelper programmatic(box, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    for (int index = 0; index < box->count(); ++index) {
        // Compares the device name stored as item data, not the description the user sees. With
        // devices "a" and "b", the id "b" selects index 1 and an unknown id ends at -1.
        if (box->itemData(index).toString() == deviceId) {
            box->setCurrentIndex(index);
            return;
        }
    }
    // A camera that is not connected is shown as none, so that choosing any
    // one stores it.
    box->setCurrentIndex(-1);
}

void CInspectorWidgetCameraPage::on_delegateCameraDevice_currentIndexChanged(int index)
{
    QComboBox *box = ui->delegateCameraDevice;
    // Fills and selections made by code stop here, so following a device never writes it back.
    if (CEditorUtils::ChangeHelper::getReason(box) == CEditorUtils::ChangeHelper::ProgrammaticalChange || index < 0)
        return;
    setDelegateProperty(selectedPaths(), CCameraDelegate::DeviceIdProperty, box->itemData(index).toString());
}
