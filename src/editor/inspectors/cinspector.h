#pragma once

#include "iinspector.h"

#include <QVector>

class CColoredButton;
class CDrawnFont;
class CFormImportDatabase;
class CMailSenderSettings;
class CStyle;
class QComboBox;
class QDoubleSpinBox;
class QModelIndex;
class QTableView;
class QSpinBox;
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

    // The style controls show the current object's style.
    void updateBaseToUiBindings();

    // The Geometry page: the per-cent fields show the current group or
    // widget, the widget-only controls the current widget; the pixel fields
    // follow the per-cent ones and a typed pixel value becomes per cent.
    void updatePageItemToUiBindings();
    void updateBlockToUiBindings();
    void onGeometryChanged();
    void on_blockXPx_editingFinished();
    void on_blockYPx_editingFinished();
    void on_blockWidthPx_editingFinished();
    void on_blockHeightPx_editingFinished();

    // The Appearance page's images: chosen through the import front,
    // cleared by a command on the selection.
    void on_styleBlockBackgroundMedia_clicked();
    void on_styleBlockMaskMedia_clicked();
    void on_styleBlockOverlayMedia_clicked();
    void on_styleBlockEffectMedia_clicked();
    void on_styleBlockBackgroundMediaClear_clicked();
    void on_styleBlockMaskMediaClear_clicked();
    void on_styleBlockOverlayMediaClear_clicked();
    void on_styleBlockEffectMediaClear_clicked();

    // The Page page: the style of the current pages container and its page
    // font, the current page's own controls; its icon, screenshot,
    // attachment and media.
    void updateContainerToUiBindings();
    void updatePageToUiBindings();
    void on_pageIcon_clicked();
    void on_pageIconClear_clicked();
    void on_takeScreenShot_clicked();
    void on_pageSelectAttachment_clicked();
    void on_pageClearAttachment_clicked();
    void on_stylePageBackgroundMedia_clicked();
    void on_stylePageOverlayMedia_clicked();
    void on_stylePageBackgroundMediaClear_clicked();
    void on_stylePageOverlayMediaClear_clicked();

    // The Font page: the title's settings follow whether it shows; the
    // current page's font for every page.
    void on_styleBlockShowTitle_stateChanged(int);
    void on_applyPageFontsToPresentation_clicked();

    // One colour dialog per colour button; the button's binding carries the
    // pick to the model.
    void selectControlSliderColor();
    void selectControlSliderSelectedColor();
    void selectControlColor();
    void selectControlSelectedColor();
    void selectControlBorderColor();
    void selectControlBorderSelectedColor();
    void selectControlSelectedFontColor();
    void selectBlockToolbarBackgroundColor();
    void selectBlockToolbarButtonColor();
    void selectBlockToolbarSliderColor();
    void selectBlockBackgroundColor();
    void selectBlockBorderColor();
    void selectBlockOverlayColor();
    void selectPageBackgroundColor();
    void selectPageScrollColor();
    void selectBlockTitleBackgroundColor();
    void selectBlockFontBackgroundColor();
    void selectPageScrollBackgroundColor();
    void selectContentMenuColor();
    void selectContentMenuFontColor();
    void selectParticlesColor();
    void selectTurningButtonsColor();
    void selectTurningBackgroundButtonsColor();
    void selectToolbarColor();
    void selectToolbarButtonsColor();
    void selectCircleMenuColor();
    void selectCircleMenuHighlightColor();
    void selectCircleMenuBorderColor();
    void selectCircleMenuFontColor();
    void selectCircleMenuSliderBackgroundColor();
    void selectCircleMenuSliderPinColor();
    void selectCircleMenuSliderBorderColor();
    void selectCircleMenuSliderFontColor();
    void selectMagazineStylePainterColor();
    void on_styleFontPageColor_clicked();
    void on_styleFontHeaderColor_clicked();

    // The Presentation page: its Settings tab and the panels that follow
    // the magazine's values; the Contents page's panel.
    void on_magazineScreensaverActivationTime_valueChanged(int value);
    void on_screenResolutionCombo_currentIndexChanged(int index);
    void whenParticlesVisibleChanged();
    void whenPageTurningInteractionsChanged();
    void whenPageChangerTypeChanged();
    void on_comboBoxTransformType_currentIndexChanged(int index);
    void whenMenuTypeChanged();

    // The Interactive page's user script, of the current base; the
    // presentation's, of the magazine; both edited in the window's QML
    // editor, whose save becomes the script of the base it was opened on.
    void updateUserQmlWidgets();
    // Under "Actions" while it is off for the current widget: how many of
    // its action entries, those its presses raise, do not run.
    void updateActionsOffNote();
    void on_interactionUserQmlAdd_clicked();
    void on_interactionUserQmlEdit_clicked();
    void on_interactionUserQmlClear_clicked();
    void whenQmlEditorSaved(const QString &fileName);
    void updateMagazineUserQmlWidgets();
    void on_magazineUserQmlAdd_clicked();
    void on_magazineUserQmlEdit_clicked();
    void on_magazineUserQmlClear_clicked();
    // Both pages offer to run the scripts of a project whose scripts do not
    // run.
    void updateScriptTrustWidgets();
    void on_interactionScriptsRun_clicked();
    void on_magazineScriptsRun_clicked();
    // The presentation's splash screen.
    void on_styleSplashScreen_clicked();
    void on_styleSplashScreenClear_clicked();

    // The Toolbar page's buttons: the controls show the first selected
    // button and change it by one command each.
    void updateToolbarButtonMenu();
    void on_toolbarButtonsView_clicked(const QModelIndex &);
    void on_toolbarButtonsView_doubleClicked(const QModelIndex &index);
    void on_toolbarButtonVerticalAlignmentComboBox_activated(int row);
    void on_toolbarButtonHorizontalAlignmentComboBox_activated(int row);
    void on_toolbarButtonVisibility_stateChanged(int);

    // The Circlemenu page: presets, and the tabs follow the enable flag.
    void on_circleMenuGeometryPresets_activated(int row);
    void on_circleMenuColorPresets_activated(int row);
    void on_circleMenuEnabled_toggled(bool checked);

    // The database tools of the current widget.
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

    // The Email page and the exit password.
    void saveSettings();
    void loadSettings(bool reloaded);
    void saveExitPassword();
    void showExitPassword();

private:
    // One style or style-font control: the property it edits in the styles
    // of the selection, and whose style it shows.
    struct StyleBinding
    {
        enum { NoFont = -1, PageFont = 0, TitleFont = 1, BodyFont = 2 };
        enum Reader { ReadsCurrentBase, ReadsPagesContainer };
        QObject *control;
        int font; // NoFont, or the font of the style
        int property;
        Reader reader;
        bool writes; // the image buttons only show
    };
    struct ColourButton;
    static const ColourButton colourButtons[];

    void setUpStyleBindings();
    // Every style control writes to the styles of the selection.
    void bindUiToSelectedStyle();
    // The controls of reader show base's style and the fonts base is drawn
    // with, in the binding list bindingType.
    void bindStyleToUi(CBase *base, StyleBinding::Reader reader, int bindingType);
    // The permanent bindings of the presentation style and of the magazine.
    void bindMagazineStyleUi();
    void bindMagazine();
    void connectMagazineSignals();
    void connectColourButtons();
    void pickColour(void (CInspector::*slot)());
    void connectMailSettings();
    // The bar style's and the circle menu's controls, bound for good; the
    // buttons table on the toolbar model; the splash screen shows the
    // magazine's.
    void bindBarStyleUi();
    void bindCircleMenuUi();
    void setupToolbarModel(QTableView *view);
    void bindSplashScreen();
    // The current base's script shows, and follows its changes until the
    // current base changes.
    void followCurrentUserQml();
    void followScriptTrust();
    // The same for the note under "Actions": its switch and its entries.
    void followCurrentActionSwitch();
    CQmlEditor *getQmlEditor();
    // Opens the script of base in the QML editor.
    void editUserQml(CBase *base);
    void showSqlSettings();
    // The field editor for the current widget, on template templateIndex
    // (0: the field list).
    void showDatabaseSettings(int templateIndex);
    // The toolbar row of the first selected button; -1 without one.
    int selectedToolbarRow() const;

    // Title, size and page of the window's kind; once, from the
    // constructor.
    void applyInspectorType();
    // Moves the current group along one axis to a fraction of the page.
    void moveCurrentGroup(bool horizontally, double fraction);
    // The position and size fields write to the selected groups and
    // widgets, the widget-only controls to the selected widgets.
    void bindUiToSelectedBase();
    void bindUiToSelectedBlocks();
    // The per-cent field of a typed pixel value, against the presentation's
    // width or height.
    void pixelsToPerCent(const QSpinBox *pixels, QDoubleSpinBox *perCent, bool horizontal);

    // A file for role (CEditorDataProcessor::QueriedFileType) on paths,
    // through the import front; one command that empties style property
    // of paths, none without paths.
    void browseForFile(int role, const QStringList &paths);
    void clearStyleMedia(int property, const QStringList &paths);
    // Connected to the signals of every page that has been current; they
    // show the current page's attachment. Not slots: no control of their
    // names exists.
    void on_pageAttachmentChanged();
    void on_pageAttachmentNameChanged();
    void on_stylePageScrollbars_toggled(bool checked);

    Ui_CInspector *ui;
    CInspectorWidget *m_inspectorWidget;
    bool m_typeApplied;
    CFormImportDatabase *m_importDatabaseForm;
    CFormSqlSettings *m_sqlSettingsForm;
    CFormSqlDataSettings *m_sqlDataSettingsForm;
    CQmlEditor *m_qmlEditor;
    CToolBarModelEditor *m_toolBarModelEditor;
    // The base whose script the QML editor holds: by id, so that a save
    // finds it wherever it has moved since.
    unsigned int m_qmlEditorBaseId = 0;
    QVector<StyleBinding> m_styleBindings;
    // What the font rows show, per reader and font; made on first need.
    CDrawnFont *m_drawnFonts[2][3] = {};
    // The loading controls write to the selected pages from the first page
    // that was current on.
    bool m_pageControlsBound = false;
    CMailSenderSettings *m_mailSettings;
};
