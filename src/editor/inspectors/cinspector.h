#pragma once

#include "iinspector.h"

class CFormImportDatabase;
class CFormSqlDataSettings;
class CFormSqlSettings;
class CInspectorWidget;
class CQmlEditor;
class CToolBarModelEditor;
class Ui_CInspector;

// The inspector tool window. One class serves every kind: each window
// carries the whole form, one page per kind. A single-kind window shows its
// page alone at a fixed size; the all-in-one window shows every page as a
// tab, enables the tabs that fit the current object and follows the page
// view's picks. The Widget page holds the widget inspector.
//
// The page members live in cinspector<page>.cpp.
class CInspector : public IInspector
{
    Q_OBJECT

public:
    CInspector(IEditor *editor, Type type, QWidget *parent);
    ~CInspector() override;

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

private:
    // Title, size and page of the window's kind; once, from the
    // constructor.
    void applyInspectorType();
    // Disables, with a note in the tool tip, the controls whose work is not
    // built yet.
    void holdBackUnbuiltControls();
    // Moves the current group along one axis to a fraction of the page.
    void moveCurrentGroup(bool horizontally, double fraction);

    Ui_CInspector *ui;
    CInspectorWidget *m_inspectorWidget;
    bool m_typeApplied;
    CFormImportDatabase *m_importDatabaseForm;
    CFormSqlSettings *m_sqlSettingsForm;
    CFormSqlDataSettings *m_sqlDataSettingsForm;
    CQmlEditor *m_qmlEditor;
    CToolBarModelEditor *m_toolBarModelEditor;
};
