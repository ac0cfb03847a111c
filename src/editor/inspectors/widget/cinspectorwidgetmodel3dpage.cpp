/*
 * Edits 3D model widgets in two ways. View settings such as light, angles, positions and rotation
 * are rows of a binding table that the constructor stores and the widget inspector applies. The
 * files are handled by button slots: choosing one sends a query with the selected paths to the
 * import front, while removing a texture sends an empty file name through the base class, which
 * turns it into a command.
 */
#include "cinspectorwidgetmodel3dpage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetmodel3d.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "import/ceditordataprocessor.h"

CInspectorWidgetModel3dPage::CInspectorWidgetModel3dPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Model3D, holder)
    , ui(new Ui_CInspectorWidgetModel3d)
{
    ui->setupUi(this);
    // Finds the on_ slots below by the object names of their buttons, so it must follow setupUi. A
    // renamed button would lose its slot without a compile error.
    QMetaObject::connectSlotsByName(this);
    // The viewer's rotation lock has no place on the page.
    ui->delegateModel3DUserRotation->hide();
    // Hidden separately, since hiding the control does not hide its label.
    ui->labelUserRotation->hide();
    // The table is only stored here and read later through bindings(). Each row has a null name,
    // so all properties are those of the model's content itself. For each axis the value and the
    // permission to change it are separate properties: the X angle uses XRotationProperty and its
    // check XAllowRotateProperty. Properties are plain ints, so a row with the wrong axis would
    // compile and quietly edit another setting.
    setBindings({
        // The viewer's rotation lock is bound but stays hidden.
        {ui->delegateModel3DLight, CModel3DDelegate::BrightnessProperty, BothWays, nullptr},
        {ui->delegateModel3DRotationSpeed, CModel3DDelegate::AutoRotationSpeedProperty, BothWays, nullptr},
        {ui->delegateModel3DRotationX, CModel3DDelegate::XAutoRotationProperty, BothWays, nullptr},
        {ui->delegateModel3DRotationY, CModel3DDelegate::YAutoRotationProperty, BothWays, nullptr},
        {ui->delegateModel3DRotationZ, CModel3DDelegate::ZAutoRotationProperty, BothWays, nullptr},
        {ui->delegateModel3DXAngle, CModel3DDelegate::XRotationProperty, BothWays, nullptr},
        {ui->delegateModel3DAllowXAngle, CModel3DDelegate::XAllowRotateProperty, BothWays, nullptr},
        {ui->delegateModel3DYAngle, CModel3DDelegate::YRotationProperty, BothWays, nullptr},
        {ui->delegateModel3DAllowYAngle, CModel3DDelegate::YAllowRotateProperty, BothWays, nullptr},
        {ui->delegateModel3DZAngle, CModel3DDelegate::ZRotationProperty, BothWays, nullptr},
        {ui->delegateModel3DAllowZAngle, CModel3DDelegate::ZAllowRotateProperty, BothWays, nullptr},
        {ui->delegateModel3DXPos, CModel3DDelegate::XPositionProperty, BothWays, nullptr},
        {ui->delegateModel3DAllowXPos, CModel3DDelegate::XAllowMoveProperty, BothWays, nullptr},
        {ui->delegateModel3DYPos, CModel3DDelegate::YPositionProperty, BothWays, nullptr},
        {ui->delegateModel3DAllowYPos, CModel3DDelegate::YAllowMoveProperty, BothWays, nullptr},
        {ui->delegateModel3DZPos, CModel3DDelegate::ZPositionProperty, BothWays, nullptr},
        {ui->delegateModel3DAllowZPos, CModel3DDelegate::ZAllowMoveProperty, BothWays, nullptr},
        {ui->delegateModel3DCulling, CModel3DDelegate::CullBackProperty, BothWays, nullptr},
        {ui->delegateModel3DBlending, CModel3DDelegate::BlendingProperty, BothWays, nullptr},
        {ui->delegateModel3DUserRotation, CModel3DDelegate::LockMouseRotationProperty, BothWays, nullptr},
    });
}

CInspectorWidgetModel3dPage::~CInspectorWidgetModel3dPage()
{
    // Comes before the delete, while ui's pointers can still be used. The delete frees just the
    // form object, as the controls belong to the page.
    releaseForm();
    delete ui;
}

void CInspectorWidgetModel3dPage::on_delegateModel3DSelectFile_clicked()
{
    // The whole selection is passed, so one chosen file can serve several widgets; the PDF page,
    // by contrast, sends a single path.
    browseForFile(CEditorDataProcessor::QueriedDelegateModel3DModel, selectedPaths());
}

void CInspectorWidgetModel3dPage::on_delegateModel3DSelectTextureDiffuse_clicked()
{
    // The three texture slots differ only in this query constant, which has to match the button.
    browseForFile(CEditorDataProcessor::QueriedDelegateModel3DTextureDiffuse, selectedPaths());
}

void CInspectorWidgetModel3dPage::on_delegateModel3DRemoveTextureDiffuse_clicked()
{
    // No kind is given, because the base adds the one set in the constructor, CBlock::Model3D.
    // With no current block the base does nothing, so no command is made.
    setDelegateProperty(selectedPaths(), CModel3DDelegate::TextureDiffuseFilenameProperty, QString());
}

void CInspectorWidgetModel3dPage::on_delegateModel3DSelectTextureNormal_clicked()
{
    // Only asks for a file; no property is set in this slot.
    browseForFile(CEditorDataProcessor::QueriedDelegateModel3DTextureNormal, selectedPaths());
}

void CInspectorWidgetModel3dPage::on_delegateModel3DRemoveTextureNormal_clicked()
{
    // Clears this one property and leaves the diffuse and specular file names untouched.
    setDelegateProperty(selectedPaths(), CModel3DDelegate::TextureNormalFilenameProperty, QString());
}

void CInspectorWidgetModel3dPage::on_delegateModel3DSelectTextureSpecular_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateModel3DTextureSpecular, selectedPaths());
}

void CInspectorWidgetModel3dPage::on_delegateModel3DRemoveTextureSpecular_clicked()
{
    // Like the other removals this becomes one command for all selected paths, not one per widget.
    setDelegateProperty(selectedPaths(), CModel3DDelegate::TextureSpecularFilenameProperty, QString());
}
