// The 3D model page: the model and texture files, removal of the textures;
// its view settings are bound.

#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"

#include "cblock.h"
#include "cblockdelegates.h"
#include "import/ceditordataprocessor.h"

void CInspectorWidget::setupModel3DPage()
{
    // The viewer's rotation lock has no place on the page.
    ui->delegateModel3DUserRotation->hide();
    // The label is a widget of its own and would stay behind if only the control were hidden.
    ui->labelUserRotation->hide();
}

void CInspectorWidget::on_delegateModel3DSelectFile_clicked()
{
    // Hands over every selected path, not just the current widget's, and makes no check of kind
    // here.
    browseForFile(CEditorDataProcessor::QueriedDelegateModel3DModel, selectedPaths());
}

void CInspectorWidget::on_delegateModel3DSelectTextureDiffuse_clicked()
{
    // The query constant is what tells the import front which of the three textures the file is
    // for.
    browseForFile(CEditorDataProcessor::QueriedDelegateModel3DTextureDiffuse, selectedPaths());
}

void CInspectorWidget::on_delegateModel3DRemoveTextureDiffuse_clicked()
{
    // Removing a texture means storing an empty file name in its property. The kind passed along
    // says that the property number belongs to 3D model content.
    setDelegateProperty(selectedPaths(), CBlock::Model3D, CModel3DDelegate::TextureDiffuseFilenameProperty,
                        QString());
}

void CInspectorWidget::on_delegateModel3DSelectTextureNormal_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateModel3DTextureNormal, selectedPaths());
}

void CInspectorWidget::on_delegateModel3DRemoveTextureNormal_clicked()
{
    // Clears only the normal texture; the other two have properties of their own and stay as they
    // are.
    setDelegateProperty(selectedPaths(), CBlock::Model3D, CModel3DDelegate::TextureNormalFilenameProperty,
                        QString());
}

void CInspectorWidget::on_delegateModel3DSelectTextureSpecular_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateModel3DTextureSpecular, selectedPaths());
}

void CInspectorWidget::on_delegateModel3DRemoveTextureSpecular_clicked()
{
    // An empty name again stands for no texture, set on the whole selection.
    setDelegateProperty(selectedPaths(), CBlock::Model3D, CModel3DDelegate::TextureSpecularFilenameProperty,
                        QString());
}
