#pragma once

#include "inspectors/iinspector.h"

#include <QVector>

class CBlock;
class CInspectorWidgetArticlePage;
class CInspectorWidgetPage;
class CInspectorWidgetTablePage;
class CInspectorWidgetWebPage;
class Ui_CInspectorWidgetFrame;

// The widget inspector: the Widget page of every inspector window, a frame
// with a header and a stack of pages, one per widget kind, of which it
// shows the current widget's.
//
// Its controls and the model keep in step through the binding processor,
// over the bindings each page lists: widget-to-model bindings are made
// once, in the constructor, and edit the selected widgets of the page's
// kind; model-to-widget bindings are made anew from the current widget at
// every change of the current object.
class CInspectorWidget : public IInspector
{
    Q_OBJECT

public:
    CInspectorWidget(IEditor *editor, Type type, QWidget *parent);
    ~CInspectorWidget() override;

public slots:
    // Shows the page of the current widget's kind and binds it to the
    // current widget; the window calls this first when the current object
    // changes.
    void whenCurrentBaseChanged();
    // The web page's icon row is offered while the project is made for
    // mobile systems.
    void whenMobileOSCompatibilityModeChanged(bool newMobileOSCompatibilityMode);
    // Writes a layout template into the table page's controls, whose
    // bindings make the commands on the selected table widgets.
    void whenSqlTemplateSelected(int newTemplate);

signals:
    // The controls widget's style and font settings are asked for.
    void onControlsStyle();
    void onControlsFont();

protected:
    // Closes and drops the formatted-text editor too.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_pushButtonInfo_clicked();

private:
    // The widget-to-model pass, once.
    void bindUiToSelectedBlocks();
    // The page and header of the current widget's kind.
    void updateBlockTab();
    // The model-to-widget pass over the current widget.
    void updateBlockToUiBindings();
    CInspectorWidgetPage *pageOfKind(int kind) const;

    Ui_CInspectorWidgetFrame *ui;
    // In stack order, without the page of the kinds that have no settings.
    QVector<CInspectorWidgetPage *> m_pages;
    CInspectorWidgetArticlePage *m_articlePage;
    CInspectorWidgetWebPage *m_webPage;
    CInspectorWidgetTablePage *m_tablePage;
};
