#pragma once

#include "cinspectortabpage.h"

class CInspectorUserScripts;
class Ui_CInspectorPresentation;

// The Presentation page: the magazine's settings, its presentation style
// and the style of its widgets' animation, bound for the window's life;
// the panels that follow the kind of page change, the turning interactions
// and the particles; the presentation's own script, its splash screen and
// its exit password, which is not undoable: setting it marks the project
// modified instead.
class CInspectorPresentationPage : public CInspectorTabPage
{
    Q_OBJECT

public:
    // scripts: the window's user scripts, which the Interactive page
    // shares.
    CInspectorPresentationPage(IEditor *editor, CInspectorUserScripts *scripts, QWidget *holder);
    ~CInspectorPresentationPage() override;

    void bind() override;

private slots:
    void on_magazineScreensaverActivationTime_valueChanged(int value);
    void on_screenResolutionCombo_currentIndexChanged(int index);
    void whenParticlesVisibleChanged();
    void whenPageTurningInteractionsChanged();
    void whenPageChangerTypeChanged();
    void on_comboBoxTransformType_currentIndexChanged(int index);
    void updateMagazineUserQmlWidgets();
    void updateScriptTrustWidgets();
    void on_magazineUserQmlAdd_clicked();
    void on_magazineUserQmlEdit_clicked();
    void on_magazineUserQmlClear_clicked();
    void on_magazineScriptsRun_clicked();
    void on_styleSplashScreen_clicked();
    void on_styleSplashScreenClear_clicked();
    void saveExitPassword();
    void showExitPassword();

private:
    // The bindings to the magazine and its styles, and the connections that
    // follow its values.
    void bindMagazine(CMagazine *magazine);

    Ui_CInspectorPresentation *ui;
    CInspectorUserScripts *m_scripts;
};
