#pragma once

#include "cinspectorwidgetpage.h"

class Ui_CInspectorWidgetModel3d;

// The 3D model page: the model and texture files, removal of the textures;
// its view settings are bound.
class CInspectorWidgetModel3dPage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetModel3dPage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetModel3dPage() override;

private slots:
    void on_delegateModel3DSelectFile_clicked();
    void on_delegateModel3DSelectTextureDiffuse_clicked();
    void on_delegateModel3DRemoveTextureDiffuse_clicked();
    void on_delegateModel3DSelectTextureNormal_clicked();
    void on_delegateModel3DRemoveTextureNormal_clicked();
    void on_delegateModel3DSelectTextureSpecular_clicked();
    void on_delegateModel3DRemoveTextureSpecular_clicked();

private:
    Ui_CInspectorWidgetModel3d *ui;
};
