#pragma once

#include "cinspectortabpage.h"

class CToolBarModelEditor;
class QModelIndex;
class Ui_CInspectorToolbar;

// The Toolbar page: the look of the navigation bars, and their buttons in a
// table with the first selected button's alignment and visibility.
class CInspectorToolbarPage : public CInspectorTabPage
{
    Q_OBJECT

public:
    CInspectorToolbarPage(IEditor *editor, QWidget *holder);
    ~CInspectorToolbarPage() override;

    // The buttons table on the toolbar model.
    void bind() override;
    // The bars' look, bound for good; only the windows that show the page
    // bind it.
    void bindBarStyle();

private slots:
    // The controls show the first selected button and change it by one
    // command each.
    void updateToolbarButtonMenu();
    void on_toolbarButtonsView_clicked(const QModelIndex &);
    void on_toolbarButtonsView_doubleClicked(const QModelIndex &index);
    void on_toolbarButtonVerticalAlignmentComboBox_activated(int row);
    void on_toolbarButtonHorizontalAlignmentComboBox_activated(int row);
    void on_toolbarButtonVisibility_stateChanged(int);

private:
    // The toolbar row of the first selected button; -1 without one.
    int selectedToolbarRow() const;

    Ui_CInspectorToolbar *ui;
    CToolBarModelEditor *m_toolBarModelEditor = nullptr;
};
