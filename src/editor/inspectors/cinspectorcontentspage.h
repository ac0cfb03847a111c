#pragma once

#include "cinspectortabpage.h"

class Ui_CInspectorContents;

// The Contents page: the presentation's contents menu, its look and the
// navigator, bound for the window's life; its settings panel follows the
// kind of menu.
class CInspectorContentsPage : public CInspectorTabPage
{
    Q_OBJECT

public:
    CInspectorContentsPage(IEditor *editor, QWidget *holder);
    ~CInspectorContentsPage() override;

    void bind() override;

private slots:
    void whenMenuTypeChanged();

private:
    Ui_CInspectorContents *ui;
};
