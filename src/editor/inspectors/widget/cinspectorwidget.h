#pragma once

#include "inspectors/iinspector.h"

#include <QModelIndex>
#include <QVector>

class CChartEditor;
class CMapModelEditor;
class CSqlModel;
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
    // Fills a frame rate choice, in frames per second.
    static void setupDragVideoFpsComboBox(QComboBox *box);
    // Fills a chart legend's place: top, right, bottom, left.
    static void setupChartsAlignmentComboBox(QComboBox *box);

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

    // Web page.
    void on_delegateWebCreateSnapshot_clicked();
    void on_delegateWebClearSnapshot_clicked();

    // Video, animation, camera and PDF pages.
    void on_delegateVideoSelectButton_clicked();
    void on_delegateAnimationSelectButton_clicked();
    void on_delegatePdfSelectPdfButton_clicked();
    void on_delegateCameraDevice_currentIndexChanged(int index);

    // 3D model page.
    void on_delegateModel3DSelectFile_clicked();
    void on_delegateModel3DSelectTextureDiffuse_clicked();
    void on_delegateModel3DRemoveTextureDiffuse_clicked();
    void on_delegateModel3DSelectTextureNormal_clicked();
    void on_delegateModel3DRemoveTextureNormal_clicked();
    void on_delegateModel3DSelectTextureSpecular_clicked();
    void on_delegateModel3DRemoveTextureSpecular_clicked();

    // Chart page.
    void on_delegateChartsOpenTable_clicked();

    // Table page.
    void on_delegateTableLayoutType_currentIndexChanged(int index);
    void on_delegateTableDelegateSize_clicked(bool checked);
    void selectTableDelegateColor();
    void selectTableDelegateSelectedColor();
    void selectTableBorderColor();
    void selectTableBorderSelectedColor();
    void selectTableRowColor();
    void selectTableRowAlternateColor();

    // Controls page.
    void on_pushButton_ControlsStyle_clicked();
    void on_pushButton_ControlsFont_clicked();
    void on_delegateControlsButtonImage_clicked();
    void on_delegateControlsButtonSelectedImage_clicked();
    void on_delegateControlsRemoveButtonImage_clicked();
    void on_delegateControlsRemoveSelectedImage_clicked();

    // Calendar page.
    void selectCalendarDelegateDayColor();
    void selectCalendarDelegateSelectedDayColor();
    void selectCalendarDelegateEventDayColor();
    void selectCalendarDelegateInactiveDayColor();
    void selectCalendarGridColor();
    void on_pushButtonCalendarFont_clicked();

    void on_pushButtonInfo_clicked();

private:
    // Each page's connections and the looks its form can not say.
    void setupArticlePage();
    void setupGalleryPage();
    void setupAudioPage();
    void setupDioramaPage();
    void setupWebPage();
    void setupModel3DPage();
    void setupTablePage();
    void setupCalendarPage();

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

    // The camera list, filled once from the machine's cameras.
    void setupCameraDevice();
    // Shows the camera of that device name, or none.
    void selectCameraDevice(const QString &deviceId);
    // The chart data window follows the current widget while it is open.
    void updateChartEditorModel();
    // The result pane shows the rows of the current table widget's database.
    void setupResultPane(const CBlock *block);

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
    CChartEditor *m_chartEditor;
    CSqlModel *m_sqlModel = nullptr;
    // What the formatted-text editor held when it was last filled from a
    // text widget, in the form it gives its text back.
    QString m_textEditorLoadedText;
    QVector<Binding> m_bindings;
    // The camera list follows the current camera widget's device.
    QMetaObject::Connection m_cameraFollow;
    // While a web widget's icon is being taken.
    bool m_takingSnapshot = false;
};
