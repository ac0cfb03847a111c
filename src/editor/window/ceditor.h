#pragma once

#include "model/cbase.h"
#include "model/cblock.h"
#include "host/ccachecontroller.h"
#include "cenums.h"
#include "project/citemclipboard.h"
#include "model/cpage.h"
#include "chelpmenu.h"
#include "cwindowplacement.h"
#include "ieditor.h"
#include "inspectors/iinspector.h"
#include "model/cundocommand.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class CBase;
class CBlock;
class CContentController;
class CContentTreeMenu;
class CContentTreePanel;
class CEditorContentModel;
class CEditorDialogs;
class CEditorProperties;
class CExporter;
class CFormTemplates;
class CFormWidgets;
class CImportFront;
class CInsertion;
class CInspectorWindows;
class CMapModelEditor;
class CPageItem;
class CPageItemEditor;
class CPageLayouts;
class CPageView;
class CProjectFiles;
class CRecentFiles;
class CSaveWorker;
class CScriptsEditor;
class CSelection;
class CStyle;
class CScriptTrust;
class CStyleSets;
class CUpdateCheck;
class QModelIndex;
class QQuickView;
class QThread;
class QUndoStack;
class QUndoView;
class CWorkspaceScale;

namespace Ui {
class CEditor;
}

// The editor's main window, the one implementation of IEditor, and the hub of
// the editor: it owns the project's undo stack and the form, and keeps the
// slots, signals and properties that the rest of the editor and the page
// view reach it by. Each concern's state and logic lives in a collaborator
// the window owns and forwards to, handed what it works on: the selection
// (CSelection), the project files with autosave and restore (CProjectFiles),
// insertion (CInsertion), the window's places (CWindowPlacement), the menus
// (CEditorMenus), the item clipboard with moves and deletion
// (CItemClipboard), page layouts and alignment (CPageLayouts), the workspace
// zoom (CWorkspaceScale), the hosted page view and play mode (CPageView),
// the content tree's panel (CContentTreePanel), the front of the import
// pipeline with the drop area (CImportFront), the tool windows
// (CInspectorWindows), the styles and style sets (CStyleSets), the export
// of player bundles (CExporter), the recent files (CRecentFiles), the update
// check (CUpdateCheck), the Help menu with the About box (CHelpMenu), and
// the templates wizard and the widget chooser (CEditorDialogs).
class CEditor : public QMainWindow, public IEditor
{
    Q_OBJECT
    friend class CEditorMenus;
    Q_PROPERTY(QString currentPath READ currentPath NOTIFY currentPathChanged)
    Q_PROPERTY(QStringList selectedPaths READ selectedPaths NOTIFY selectedPathsChanged)
    Q_PROPERTY(QStringList highlightedPaths READ highlightedPaths NOTIFY highlightedPathsChanged)
    Q_PROPERTY(QStringList selectedPageItemPaths READ selectedPageItemPaths NOTIFY selectedPageItemPathsChanged)
    Q_PROPERTY(QStringList selectedBlockPaths READ selectedBlockPaths NOTIFY selectedBlockPathsChanged)
    Q_PROPERTY(bool currentPageHaveSelectedItem READ currentPageHaveSelectedItem NOTIFY
                   currentPageHaveSelectedItemChanged)
    Q_PROPERTY(QObject *currentBase READ currentBaseObject NOTIFY currentBaseChanged)
    Q_PROPERTY(QObject *cacheController READ cacheControllerObject CONSTANT)
    Q_PROPERTY(QObject *pageItemEditor READ pageItemEditorObject CONSTANT)
    Q_PROPERTY(CEditorProperties *properties READ properties CONSTANT)
    Q_PROPERTY(QObject *mapModelEditor READ mapModelEditorObject CONSTANT)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(bool resetInProgress READ isResetInProgress NOTIFY resetInProgressChanged)
    Q_PROPERTY(bool disableQmlContent READ isQmlContentDisabled NOTIFY disableQmlContentChanged)
    Q_PROPERTY(bool playMode READ playMode NOTIFY playModeChanged)
    Q_PROPERTY(int previewWidth READ previewWidth NOTIFY previewWidthChanged)
    Q_PROPERTY(int previewHeight READ previewHeight NOTIFY previewHeightChanged)
    Q_PROPERTY(bool showBoundingBoxes READ showBoundingBoxes NOTIFY showBoundingBoxesChanged)
    Q_PROPERTY(bool scriptingDisabled READ isScriptingDisabled WRITE setScriptingDisabled NOTIFY
                   scriptingDisabledChanged)
    Q_PROPERTY(float groupX READ groupX WRITE setGroupX NOTIFY groupXChanged)
    Q_PROPERTY(float groupY READ groupY WRITE setGroupY NOTIFY groupYChanged)

public:
    // The item clipboard: the editor's own copies of pages, groups and
    // widgets.
    using CopyState = CItemClipboard::CopyState;

    explicit CEditor(QWidget *parent = nullptr);
    ~CEditor() override;

    // IEditor
    QString currentPath() const override;
    QStringList selectedPaths() const override;
    Q_INVOKABLE bool isPathSelected(const QString &path) const override;
    bool isTransposeRequired() const override;
    QStringList selectedPagePaths() const override;
    QStringList selectedPageItemPaths() const override;
    QStringList selectedBlockGroupPaths() const override;
    QStringList selectedBlockPaths() const override;
    bool currentPageHaveSelectedItem() const override;
    QStringList selectedDelegatePaths(int delegateType) const override;
    CProject *project() const override;
    CMagazine *magazine() const override;
    CBase *currentBase() const override;
    CPagesContainer *currentPagesContainer() const override;
    CPage *currentPage() const override;
    CBlock *currentBlock() const override;
    CEditorContentModel *contentModel() const override;
    double scale() const override;
    void setScale(const double &scale) override;
    QWidget *quickViewContainer() const override;
    QWidget *mainWidget() override;
    CBindingProcessor *bindingProcessor() const override;
    CEditorDataProcessor *dataProcessor() const override;
    CEditorProperties *properties() const override;
    void refactorLockBlockPlacementUpdate() override;
    void refactorUnlockBlockPlacementUpdate() override;

    Ui::CEditor *form() const { return m_ui; }
    QUndoStack *undoStack() const { return m_undoStack; }
    QUndoView *undoView() const { return m_undoView; }
    CScriptsEditor *scriptsEditor() const;
    CContentTreeMenu *contentTreeMenu() const { return m_contentTreeMenu; }
    CPageItemEditor *pageItemEditor() const { return m_pageItemEditor; }
    QStringList highlightedPaths() const;
    Q_INVOKABLE bool isPathHighlighted(const QString &path) const;
    CSelection *selection() const { return m_selection; }
    CProjectFiles *projectFiles() const { return m_files; }
    CInsertion *insertion() const { return m_insertion; }
    CItemClipboard *clipboard() const { return m_clipboard; }
    CPageLayouts *pageLayouts() const { return m_layouts; }
    CWorkspaceScale *workspaceScale() const { return m_workspaceScale; }
    CInspectorWindows *inspectorWindows() const { return m_windows; }

    bool isResetInProgress() const;
    bool isQmlContentDisabled() const { return m_disableQmlContent; }
    bool isScriptingDisabled() const { return m_scriptingDisabled; }
    bool isBusy() const { return m_busy; }
    bool isInitFinished() const { return m_initFinished; }
    bool isUiBlocked() const;
    bool playMode() const;
    bool showBoundingBoxes() const;
    int previewWidth() const;
    int previewHeight() const;
    float groupX() const;
    float groupY() const;
    IInspector *inspector(IInspector::Type type) const;

    void setResetInProgress(bool inProgress);
    void setDisableQmlContent(bool disable);

    QString fileName() const;
    CSaveWorker *saveWorker() const { return m_saveWorker; }
    virtual bool checkForUpdatesEnabled() const;
    // Versions group by group as numbers ("1.6" after "1.5.0809.16"):
    // negative, zero or positive.
    static int compareVersions(const QString &a, const QString &b);
    CStyleSets *styleSets() const { return m_styleSets; }
    CRecentFiles *recentFiles() const { return m_recentFiles; }
    CUpdateCheck *updateCheck() const { return m_updateCheck; }
    CFormTemplates *templatesWizard() const;
    CFormWidgets *widgetChooser() const;

    // Whether a change of a page's widgets is followed by a re-placement;
    // asks once.
    bool needAlignment();
    QList<CPageItem *> getSelectedPageItems() const;
    double scaleToFit() const;
    QWidget *getInspector(IInspector::Type type);
    void setupPageLayoutToolButton();
    void setupOrientationUi();
    // Every page with as many widgets as the current page takes their
    // geometry. No control of the form offers it, so it is no slot: the
    // form's set-up would look for the control by the name.
    void on_pushButtonOrderToJournal_clicked();
    // False while the keyboard focus is in an inspector or the actions
    // editor.
    bool isMainWindowInFocus() const;

    // The window settings: written on close and hide, read at start.
    void saveSettings();
    // False when no window place was stored yet.
    bool loadSettings();
    void resetSettings();
    void addRecentFile(const QString &fileName);
    void updateRecentFileActions();
    // The style sets kept in the settings.
    void saveNewStyle(const QString &name);
    void loadNewSavedStyle(const QString &name);

public slots:
    void execCommand(CUndoCommand *command) override;
    void showHelpUrl(const QString &url) override;
    void viewWarning(const QString &text, const QString &informativeText) override;
    void markModifiedOutsideHistory() override;
    CScriptTrust *scriptTrust() const override { return m_scriptTrust; }
    // Unsaved changes: undo steps since the last save, or edits outside the
    // history.
    bool isProjectModified() const;
    void setEditorBusy(bool busy);
    void setScriptingDisabled(bool disabled);
    void whenCustomCaptionRequired(const QString &caption);
    void startInspector();
    void whenInitFinished();
    void showHelp();
    void serviceSupport();
    void showTutorials();

    // Selection
    void setSelectedPaths(const QStringList &newPaths);
    void setSelectedPath(const QString &newPath);
    void addPathToSelection(const QString &path);
    void removePathFromSelection(const QString &path);
    bool setCurrentPath(const QString &newCurrentPath);
    void selectCurrentPage();

    // The hosted view and play mode
    void setViewer(QQuickView *view);
    void setPlayMode(bool newPlaymode);
    void leavePlayMode();
    void on_commandLinkButtonPlay_clicked();
    void setShowBoundingBoxes(bool show);
    void onClickedOutOfQuickView();
    void setGroupX(float x);
    void setGroupY(float y);
    void selectQmlPageTitle();
    void selectQmlBlockTitle();
    void selectQmlPageItemGeometry();
    void selectQmlBlockProperties();
    void selectQmlMainBar();
    void selectQmlContentMenu();
    void selectQmlCircleMenu();
    void selectQmlPage();

    // Project files
    void newMagazine();
    void openMagazineDialog();
    void openMagazine(const QString &fileName);
    bool tryToRestoreSession();
    // The start on a package: opens it, and what waits for the page view's
    // first frame waits for its first page instead.
    void openAtStart(const QString &package);
    void doAutosave();
    bool saveMagazine();
    bool saveAsMagazine();

    // Structure, insertion and inspectors that the form and the tree menu reach
    void addPage();
    void attachPage();
    void addBlockGroup();
    void createBlockGroupFromSelection();
    void addBlock(CBlock::DelegateType type);
    void message3dWidget();
    void on_pushButtonBlockText_clicked();
    void on_pushButtonBlockGallery_clicked();
    void on_pushButtonBlockSound_clicked();
    void on_pushButtonBlockWeb_clicked();
    void on_pushButtonBlockYoutube_clicked();
    void on_pushButtonBlockMap_clicked();
    void on_pushButtonBlockVideo_clicked();
    void on_pushButtonBlockDragVideo_clicked();
    void on_pushButtonBlockCamera_clicked();
    void on_pushButtonBlockPDF_clicked();
    void on_pushButtonBlockImgmap_clicked();
    void on_pushButtonBlock3dModel_clicked();
    void on_pushButtonBlockChart_clicked();
    void on_pushButtonBlockTable_clicked();
    void on_pushButtonBlockControls_clicked();
    void on_pushButtonBlockCalendar_clicked();
    void copyStyle();
    void pasteStyle();
    void setCurrentPageFontAsDefault();
    void applyCurrentBlockStyleToPage();
    void setCurrentStyleAsDefault();
    void saveStyleAsDefault();
    void clearSavedDefaultStyle();
    void setNewStyle();
    void setActions();
    void loadSavedDefaultStyle();
    void on_buttonOpenWidgets_clicked();

    // Item clipboard, moves and deletion
    void copyItem();
    bool pasteItemAfter();
    bool pasteItemInto();
    void whenCopyAction();
    void whenPasteAction();
    void deleteSelectedItems();
    void requestPathsToBeDeleted(const QStringList &paths);
    void moveItem(const QString &path, const QString &newParentPath, int destinationRow);
    void on_commandLinkButtonItemUp_clicked();
    void on_commandLinkButtonItemDown_clicked();

    // Page layouts, orientation and alignment
    void setPageLayoutFree();
    void setPageLayoutRandom();
    void setPageLayoutSymmetric();
    void setPageLayoutTable1ToX();
    void setPageLayoutTable2ToX();
    void setPageLayoutTable3ToX();
    void setPageLayoutTableXTo1();
    void setPageLayoutTableXTo2();
    void setPageLayoutTableXTo3();
    void setPageLayout(CEnums::PageLayout layout);
    void updatePageLayout();
    void whenPageLayoutChanged();
    void on_toolButtonOpenMenu_clicked();
    void whenNeedReorderingBlocks(CPage *page);
    void transposePagesLayout();
    void alignBlocks(Qt::Alignment alignment);
    void distributeBlocks(Qt::Orientation orientation);
    void resizeBlocks(Qt::Orientation orientation);
    void fitBlocks(Qt::Orientation orientation);
    void on_buttonAlignLeft_clicked();
    void on_buttonAlignH_clicked();
    void on_buttonAlignRight_clicked();
    void on_buttonAlignTop_clicked();
    void on_buttonAlignV_clicked();
    void on_buttonAlignBottom_clicked();
    void on_buttonDistributeH_clicked();
    void on_buttonDistributeV_clicked();
    void on_buttonAlignHeight_clicked();
    void on_buttonAlignWidth_clicked();
    void on_buttonFillBlockPageWidth_clicked();
    void on_buttonFillBlockPageHeight_clicked();

    // Workspace zoom and preview size
    void applyScale();
    void setPreviewWidth(int width);
    void setPreviewHeight(int height);
    void on_comboBoxScaleWindow_activated(int index);
    void on_comboBoxRatio_currentIndexChanged(int index);

    // Inspector windows, the actions editor and the split view
    void showInspector(IInspector::Type type);
    void hideInspector(IInspector::Type type);
    void toggleInspector(IInspector::Type type);
    void whenInspectorClosed(IInspector::Type type);
    void showInspectorWidget();
    void showInspectorGeometry();
    void showInspectorAppearance();
    void showInspectorInteractive();
    void showInspectorPage();
    void showInspectorPresentation();
    void showInspectorToolbar();
    void showInspectorContents();
    void showInspectorFont();
    void showInspectorEmail();
    void showInspectorCirclemenu();
    void hideInspectors();
    void showInspectors();
    void closeAllPanels();
    void setSplittedView(bool split);
    void showScriptEditor();
    void hideScriptEditor();
    void toggleActionsEditorVisible();

signals:
    void busyChanged(bool state);
    void resetInProgressChanged(bool inProgress);
    void disableQmlContentChanged(bool disable);
    void selectedPathsChanged(const QStringList &newPaths);
    void selectedPagePathsChanged(const QStringList &newPaths);
    void selectedPageItemPathsChanged(const QStringList &newPaths);
    void selectedBlockGroupPathsChanged(const QStringList &newPaths);
    void selectedBlockPathsChanged(const QStringList &newPaths);
    void currentPathChanged(const QString &newPath);
    void currentPageHaveSelectedItemChanged(bool have);
    void highlightedPathsChanged(const QStringList &newPath);
    void currentBaseChanged(CBase *newBase);
    void currentPagesContainerChanged(CPagesContainer *newPagesContainer);
    void currentPageChanged(CPage *newPage);
    void copiedStyleChanged();
    void scaleChanged(double newScale);
    void playModeChanged(bool newPlayMode);
    void previewWidthChanged(int width);
    void previewHeightChanged(int height);
    void showBoundingBoxesChanged(bool newShowBoundingBoxes);
    void currentQmlElementChanged(IInspector::Type newTabIndex);
    void scriptingDisabledChanged(bool enabled);
    void groupXChanged(float x);
    void groupYChanged(float y);
    void captionChanged(const QString &caption);

protected slots:
    void newMagazinePart2();
    void openMagazinePart2();
    void resetMagazine();
    void onImportFinished(const QString &xmlFilename);
    void whenImportFailed(const QString &message);
    void updateVersionInfo();
    void whenCleanupFinished();
    void whenExportFinished(const QString &package);
    void whenExportFailed(const QString &package, const QString &message);
    void whenCacheControllerOperationChanged(CCacheController::CacheControllerState op);
    void updateCaption();
    void askForRestore();

    void updateItemsHighlight();
    void whenModelResetBegin();
    void whenModelResetEnd();
    void whenPageChangingInProgressChanged(bool inProgress);
    void updateContentMenuActions();
    void pasteItemIntoOrAfter();
    void moveItems(const QStringList &paths, const QString &newParent, int firstDestRow);

    void updateCurrentBase();
    void checkSelectedItems();
    void doDelayedSelection(const QString &path);
    void whenDelayedSelectionTriggered();
    void selectLastItem();
    void whenContentSelectionChanged();
    void whenDoubleClickOnContentTree(const QModelIndex &index);
    void whenSelectionChanged();
    void whenCurrentPageChanged();
    // The drop area and "Select file" take files while a page is current
    // and the editor is not busy.
    void updateDropArea();
    void whenPagesCountAbsChanged();
    void whenMagazineGeometryChanged();
    void reconnectAndUpdateActionsNumber();
    void updateActionsNumber();
    void countActionsOfCurrent();
    void updateScriptEditorBase();
    void on_contentsTree_customContextMenuRequested(const QPoint &pos);

    void whenPlayModeChanged(bool newPlayMode);
    void whenOrientationChanged();
    void updateBlocksPlacement();
    void whenDndVideoFinded();
    void whenDndProcessingFinished(int reason);
    void onDataProcessorBusyChanged();
    void convertPdfToGallery();
    void on_checkBoxAlignment_clicked(bool checked);
    void setVideoCompatibility();
    void setBasicRenderLoop();
    void whenTemplatesClosed();
    void showTemplatesWizard();
    void checkVersion();
    void enableCheckForUpdates(bool enable);
    void whenUpdateInfoReceived(const QString &version);
    void exportMagazineWindows();
    void exportMagazineMac();
    void exportMagazineToMobile();
    void saveStandaloneProject();
    void openRecentFile();
    void aboutForm();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QObject *currentBaseObject() const;
    QObject *cacheControllerObject() const;
    QObject *pageItemEditorObject() const;
    QObject *mapModelEditorObject() const;
    CCacheController *cacheController() const;
    void constructUndoView();
    void connectCollaborators();
    // The dark look keeps every text legible.
    void polishLook();

    Ui::CEditor *m_ui = nullptr;
    QUndoStack *m_undoStack;
    QUndoView *m_undoView = nullptr;
    CBindingProcessor *m_bindingProcessor;
    CEditorDataProcessor *m_dataProcessor;
    CEditorContentModel *m_contentModel;
    CProject *m_project;
    // The core's controller, which shows the page view's page; the window
    // hands it to the collaborators that need it.
    QPointer<CContentController> m_controller;
    CMagazine *m_magazine;
    CContentTreeMenu *m_contentTreeMenu;
    CSelection *m_selection;
    CSaveWorker *m_saveWorker;
    CProjectFiles *m_files;
    CEditorProperties *m_properties;
    CInsertion *m_insertion;
    CWindowPlacement m_placement;
    CHelpMenu m_help;
    CItemClipboard *m_clipboard;
    CPageLayouts *m_layouts;
    CWorkspaceScale *m_workspaceScale;
    CInspectorWindows *m_windows = nullptr;
    CPageView *m_pageView = nullptr;
    CContentTreePanel *m_treePanel = nullptr;
    CImportFront *m_importFront = nullptr;

    CPageItemEditor *m_pageItemEditor;
    CMapModelEditor *m_mapModelEditor = nullptr;
    QPointer<QThread> m_fontCache;

    CStyleSets *m_styleSets = nullptr;
    CScriptTrust *m_scriptTrust = nullptr;
    CExporter *m_exporter = nullptr;
    CRecentFiles *m_recentFiles = nullptr;
    CUpdateCheck *m_updateCheck = nullptr;
    CEditorDialogs *m_dialogs = nullptr;
    bool m_initFinished = false;
    bool m_scriptingDisabled = false;
    bool m_busy = false;
    bool m_disableQmlContent = false;
};
