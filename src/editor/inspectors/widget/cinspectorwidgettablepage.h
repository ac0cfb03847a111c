#pragma once

#include "cinspectorwidgetpage.h"

class CSqlModel;
class Ui_CInspectorWidgetTable;

// The table page: the database's source and its rows in a result pane, the
// layout of the rows (list, grid or table) with their colours and sizes,
// and the buttons of the database tools, which the inspector window
// answers.
class CInspectorWidgetTablePage : public CInspectorWidgetPage
{
    Q_OBJECT

public:
    CInspectorWidgetTablePage(IEditor *editor, QWidget *holder);
    ~CInspectorWidgetTablePage() override;

    // The result pane shows the rows of block's database.
    void whenContentBound(CBlock *block) override;
    // Writes a layout template into the layout controls, whose bindings
    // make the commands on the selected table widgets.
    void applyLayoutTemplate(int newTemplate);

private slots:
    void on_delegateTableLayoutType_currentIndexChanged(int index);
    void on_delegateTableDelegateSize_clicked(bool checked);

private:
    Ui_CInspectorWidgetTable *ui;
    CSqlModel *m_sqlModel = nullptr;
};
