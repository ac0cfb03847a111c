#pragma once

#include "inspectors/iinspector.h"

#include <QModelIndex>
#include <QVector>

class CMapModelEditor;
class CTableView;
class CTextEditor;
class QComboBox;
class QPushButton;
class QTableView;
class Ui_CInspectorWidget;

// The widget inspector: the Widget page of every inspector window, with
// one page of settings per widget kind, shown for the current widget.
//
// Its controls and the model keep in step through the binding processor:
// widget-to-model bindings are made once, in the constructor, and edit the
// selected widgets of the page's kind; model-to-widget bindings are made
// anew from the current widget at every change of the current object. Both
// passes read one table of bindings (cinspectorwidgetbindings.cpp).
//
// The frame lives in cinspectorwidget.cpp; each page's slots in
// cinspectorwidget<page>.cpp, the item list that galleries and interactive
// images share in cinspectorwidgetitemlist.cpp.
class CInspectorWidget : public IInspector
{
    Q_OBJECT

public:
    // Which passes bind a control.
    enum Direction {
        UiToModel = 1,
        ModelToUi = 2,
        BothWays = UiToModel | ModelToUi,
    };

    // One control bound to a numbered property of the content of widgets of
    // one kind, or of the object that content plugs under a name.
    struct Binding
    {
        QObject *control;
        int kind;
        int property;
        Direction direction;
        const char *plugged;
    };

    CInspectorWidget(IEditor *editor, Type type, QWidget *parent);
    ~CInspectorWidget() override;

    // Fills an orientation choice: horizontal, vertical.
    static void setupListViewOrientations(QComboBox *box);

public slots:
    // Shows the page of the current widget's kind and binds it to the
    // current widget; the window calls this first when the current object
    // changes.
    void whenCurrentBaseChanged();

signals:
    // The controls widget's style and font settings are asked for.
    void onControlsStyle();
    void onControlsFont();

protected:
    // Closes and drops the formatted-text editor too.
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Item list of galleries and interactive images.
    void addMapModelItem();
    void addMapModelText();
    void whenMapViewDoubleClicked(const QModelIndex &index);

    // Article page.
    void whenDelegateArticleOpenTextEditorClicked();
    void whenTextEditorClosed();
    void whenDelegateArticleTextFormatChanged(int index);
    void on_delegateArticleImage_clicked();
    void on_delegateArticleRemoveImage_clicked();
    void on_pushButtonTextFont_clicked();

    // Gallery page.
    void selectDelegateGalleryFontColor();
    void selectDelegateGalleryBackgroundColor();
    void selectDelegateGalleryBookColor();
    void on_delegateGalleryRemoveAll_clicked();
    void on_delegateGalleryStyle_currentIndexChanged(int index);

    // Audio page.
    void selectAudioStyleColor();
    void on_audioShowEqualizer_stateChanged(int state);
    void on_delegateAudioSelectFileButton_clicked();

    // Interactive image page.
    void on_delegateDioramaSelectBackgroundButton_clicked();
    void on_delegateDioramaSelectMaskButton_clicked();
    void on_mapMaskRemove_clicked();

    // Controls page.
    void on_pushButton_ControlsStyle_clicked();
    void on_pushButton_ControlsFont_clicked();

    void on_pushButtonInfo_clicked();

private:
    // Each page's connections and the looks its form can not say.
    void setupArticlePage();
    void setupGalleryPage();
    void setupAudioPage();
    void setupDioramaPage();

    // The widget-to-model pass, once.
    void bindUiToSelectedBlocks();
    // The page and header of the current widget's kind.
    void updateBlockTab();
    // The item list shows no widget's items.
    void updateBaseToUiBindings();
    // The model-to-widget pass over the current widget.
    void updateBlockToUiBindings();
    // What a kind's page binds or sets up after the content's own
    // properties and before its plugged objects.
    void setupPageAfterBindings(int kind);

    // A page's item list: its view, and its buttons to add an item and to
    // remove the selected ones.
    void setupItemList(CTableView *view, QPushButton *add, QPushButton *remove);
    // The item list of the current widget in view.
    void setupMapView(QTableView *view);
    CMapModelEditor *mapModelEditor();

    // Hands a file choice for the paths to the import front; its command
    // follows once the file is cached.
    void browseForFile(int fileType, const QStringList &paths);
    // Makes and hands on the command that sets property of the content of
    // the widgets of kind among paths to value.
    void setDelegateProperty(const QStringList &paths, int kind, int property, const QVariant &value);

    Ui_CInspectorWidget *ui;
    CMapModelEditor *m_mapModelEditor;
    CTextEditor *m_textEditor;
    // What the formatted-text editor held when it was last filled from a
    // text widget, in the form it gives its text back.
    QString m_textEditorLoadedText;
    QVector<Binding> m_bindings;
};
