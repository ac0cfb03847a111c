#pragma once

#include "iinspector.h"

class CInspectorAppearancePage;
class CInspectorDatabaseTools;
class CInspectorFontPage;
class CInspectorGeometryPage;
class CInspectorInteractionPage;
class CInspectorTabPage;
class CInspectorWidget;
class QComboBox;
class Ui_CInspectorShell;

// The inspector tool window. One class serves every kind: each window makes
// every page, one per kind in a tab of its own, the Widget page being the
// widget inspector. A single-kind window shows its page alone at a fixed
// size; the all-in-one window shows every page as a tab, enables the tabs
// that fit the current object and follows the page view's picks.
//
// The window is a frame: it tells its pages when the main window's current
// objects change, passes their commands on and answers by name the buttons
// of the database tools.
class CInspector : public IInspector
{
    Q_OBJECT

public:
    CInspector(IEditor *editor, Type type, QWidget *parent);
    ~CInspector() override;

    // Fill a combo box of the presentation with its choices and their model
    // values ("uiValuesList"), replacing what it held.
    static void setupMenuTypeBox(QComboBox *box);
    static void setupSwipeDirectionsBox(QComboBox *box);
    static void setupMagazineUnfocusedEffectBox(QComboBox *box);
    static void setupBlockExpandingOptionsBox(QComboBox *box);
    static void setupTurningInteractionTypeBox(QComboBox *box);
    static void setupNavigatorOrientationBox(QComboBox *box);
    static void setupFloatingBox(QComboBox *box);
    static void setupProjectOrientation(QComboBox *box);
    static void setupRatioFillMode(QComboBox *box);
    static void setupRatioHorizontalAlignment(QComboBox *box);
    static void setupRatioVerticalAlignment(QComboBox *box);

public slots:
    void whenCurrentBaseChanged();
    void whenCurrentPagesContainerChanged();
    void whenCurrentPageChanged();
    void whenCurrentQmlElementChanged(IInspector::Type newTabIndex);
    void whenGroupXChanged(float newX);
    void whenGroupYChanged(float newY);

signals:
    void setCurrentPageFontAsDefault();

private slots:
    // Enables the window, or in the all-in-one window the tabs, for the
    // kind of the current object.
    void updateTabsEnablement();
    // The documentation of the page shown, whichever help button asked.
    void showHelpForTab();
    void on_mainTabWidget_tabBarClicked(int index);
    // The Appearance page on its Controls tab; the Font page on Body.
    void openControlsStyle();
    void openControlsFont();

    // The database tools of the current widget, asked for by the buttons
    // of the widget inspector's table page and of the Interactive page.
    void on_delegateTableSelectDatabase_clicked();
    void on_integrationSqlSettingsPushButton_clicked();
    void on_delegateTableSqlSettingsPushButton_clicked();
    void on_sqlSettingsPushButton_clicked();
    void on_pushButtonTemplate_1_clicked();
    void on_pushButtonTemplate_2_clicked();
    void on_pushButtonTemplate_3_clicked();
    void on_pushButtonTemplate_4_clicked();
    void on_pushButtonTemplate_5_clicked();
    void on_pushButtonTemplate_6_clicked();
    void on_pushButtonTemplate_7_clicked();

private:
    // Title, size and page of the window's kind; once, from the
    // constructor.
    void applyInspectorType();
    // Every page shows the current object; the widget inspector does so on
    // its own.
    void showCurrentBase();

    Ui_CInspectorShell *ui;
    CInspectorWidget *m_inspectorWidget;
    bool m_typeApplied;
    // By kind; none for the Widget page, which is the widget inspector.
    CInspectorTabPage *m_pages[AllInOne] = {};
    CInspectorGeometryPage *m_geometryPage;
    CInspectorAppearancePage *m_appearancePage;
    CInspectorInteractionPage *m_interactionPage;
    CInspectorFontPage *m_fontPage;
    CInspectorDatabaseTools *m_databaseTools;
};
