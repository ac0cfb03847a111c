#pragma once

#include "cinspectortabpage.h"

class CInspectorStyleBindings;
class CInspectorUserScripts;
class Ui_CInspectorInteraction;

// The Interactive page: how the selected widgets answer the visitor, their
// 3D controls, the user script of the current page, group or widget, the
// offer to run the scripts of a project whose scripts do not run, and the
// database frame, whose button the window answers.
class CInspectorInteractionPage : public CInspectorTabPage
{
    Q_OBJECT

public:
    // scripts: the window's user scripts, which the Presentation page
    // shares.
    CInspectorInteractionPage(IEditor *editor, CInspectorUserScripts *scripts, QWidget *holder);
    ~CInspectorInteractionPage() override;

    void bind() override;
    // The options and the script follow the current object until it
    // changes.
    void whenCurrentBaseChanged() override;

    // The widget options and the database frame show for a widget alone.
    void showWidgetOptions(bool shown);

private slots:
    void updateUserQmlWidgets();
    // Under "Actions" while it is off for the current widget: how many of
    // its action entries, those its presses raise, do not run.
    void updateActionsOffNote();
    void updateScriptTrustWidgets();
    void on_interactionUserQmlAdd_clicked();
    void on_interactionUserQmlEdit_clicked();
    void on_interactionUserQmlClear_clicked();
    void on_interactionScriptsRun_clicked();

private:
    QVector<Row> widgetRows() const;

    Ui_CInspectorInteraction *ui;
    CInspectorUserScripts *m_scripts;
    CInspectorStyleBindings *m_styles;
};
