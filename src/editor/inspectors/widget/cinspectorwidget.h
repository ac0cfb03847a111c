#pragma once

#include "inspectors/iinspector.h"

namespace Ui {
class CInspectorWidget;
}

// The widget inspector: the Widget page of every inspector window, with
// one page of settings per widget kind, shown for the current widget.
class CInspectorWidget : public IInspector
{
    Q_OBJECT

public:
    CInspectorWidget(IEditor *editor, Type type, QWidget *parent);
    ~CInspectorWidget() override;

public slots:
    // Shows the page of the current widget's kind; the window calls this
    // first when the current object changes.
    void whenCurrentBaseChanged();

signals:
    // The controls widget's style and font settings are asked for.
    void onControlsStyle();
    void onControlsFont();

private slots:
    void on_pushButtonInfo_clicked();
    void on_pushButton_ControlsStyle_clicked();
    void on_pushButton_ControlsFont_clicked();

private:
    void updateBlockTab();

    Ui::CInspectorWidget *ui;
};
