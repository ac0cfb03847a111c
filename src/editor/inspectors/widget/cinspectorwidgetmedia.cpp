// The video, animation, camera and PDF pages: their files through the
// import front, the animation's frame rate and the camera's device.

#include "cinspectorwidget.h"

#include "ccamerasource.h"
#include "cinspectorwidgetform.h"

#include "cblock.h"
#include "cblockdelegates.h"
#include "controls/ceditorutils.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"

void CInspectorWidget::setupDragVideoFpsComboBox(QComboBox *box)
{
    box->clear();
    box->addItem(tr("1", "Frame per seconds"));
    box->addItem(tr("10", "Frame per seconds"));
    box->addItem(tr("24", "Frame per seconds"));
    box->addItem(tr("25", "Frame per seconds"));
    box->addItem(tr("30", "Frame per seconds"));
    box->addItem(tr("50", "Frame per seconds"));
    box->addItem(tr("60", "Frame per seconds"));
    box->setProperty(CEditorUtils::uiValuesListProperty(), QVariantList{1, 10, 24, 25, 30, 50, 60});
}

void CInspectorWidget::on_delegateVideoSelectButton_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateVideoFile, selectedPaths());
}

void CInspectorWidget::on_delegateAnimationSelectButton_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateAnimationFile, selectedPaths());
}

void CInspectorWidget::on_delegatePdfSelectPdfButton_clicked()
{
    // The pages go to one widget: the PDF widget shown, not whatever was
    // selected first.
    const CBlock *block = currentBlock();
    if (!block || block->kind() != CBlock::Pdf)
        return;
    browseForFile(CEditorDataProcessor::QueriedDelegatePdfFile, {pathByBase(block)});
}

void CInspectorWidget::setupCameraDevice()
{
    QComboBox *box = ui->delegateCameraDevice;
    if (box->count() > 0)
        return;
    CEditorUtils::ChangeHelper programmatic(box, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    const QVector<CCameraSource::Camera> cameras = CCameraSource::cameras();
    for (const CCameraSource::Camera &camera : cameras)
        box->addItem(QIcon(), camera.description, camera.deviceName);
}

void CInspectorWidget::selectCameraDevice(const QString &deviceId)
{
    QComboBox *box = ui->delegateCameraDevice;
    CEditorUtils::ChangeHelper programmatic(box, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    for (int index = 0; index < box->count(); ++index) {
        if (box->itemData(index).toString() == deviceId) {
            box->setCurrentIndex(index);
            return;
        }
    }
    // A camera that is not connected is shown as none, so that choosing any
    // one stores it.
    box->setCurrentIndex(-1);
}

void CInspectorWidget::on_delegateCameraDevice_currentIndexChanged(int index)
{
    QComboBox *box = ui->delegateCameraDevice;
    if (CEditorUtils::ChangeHelper::getReason(box) == CEditorUtils::ChangeHelper::ProgrammaticalChange || index < 0)
        return;
    setDelegateProperty(selectedPaths(), CBlock::Camera, CCameraDelegate::DeviceIdProperty,
                        box->itemData(index).toString());
}
