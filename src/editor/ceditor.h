/*
 * Ties the C++ side of the editor to QML and the widget form: properties expose the window's
 * state, slots change it, and notify signals tell bindings to read it again. Selection is kept as
 * path strings, from which the current objects are looked up, so both have to be kept in step.
 * Changes to the project are either undo steps or edits marked through
 * markModifiedOutsideHistory(), and isProjectModified() takes both into account. Import, cleanup
 * and export report back through slots, so members carry what is needed from the start of such an
 * operation to its end.
 */
#pragma once

#include "cbase.h"
#include "cblock.h"
#include "ccachecontroller.h"
#include "cpage.h"
#include "model/cundocommand.h"
#include "ieditor.h"
#include "inspectors/iinspector.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class CBase;
class CBlock;
class CContentTreeMenu;
class CEditorContentModel;
class CEditorEventsFilter;
class CEditorProperties;
class CMapModelEditor;
class CPageItemEditor;
class CSaveWorker;
class CScriptsEditor;
class CStyle;
class QModelIndex;
class QQuickView;
class QThread;
class QTimer;
class QUndoStack;
class QUndoView;

namespace Ui {
// The class that uic generates from the form. It shares its name with the window class but is a
// different type, and declaring it here keeps the generated header out of everything that includes
// this one.
class CEditor;
}

// The editor's main window, the one implementation of IEditor: it owns the
// project's undo stack, the selection, the content tree and the hosted page
// view, and carries the project through new, open, save and autosave.
class CEditor : public QMainWindow, public IEditor
{
    Q_OBJECT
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
    explicit CEditor(QWidget *parent = nullptr);
    // Defined out of line because Ui::CEditor is incomplete here, and deleting m_ui needs the full
    // type.
    ~CEditor() override;

    // IEditor
    QString currentPath() const override;
    QStringList selectedPaths() const override;
    // Callable from QML, but a binding that only calls this is not evaluated again when the
    // selection changes, since a call has no notify signal. Such a binding also has to read
    // selectedPaths.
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
    // Held in a QPointer, so this gives null before a container exists and again after it has been
    // destroyed.
    QWidget *quickViewContainer() const override;
    QWidget *mainWidget() override;
    CBindingProcessor *bindingProcessor() const override;
    CEditorDataProcessor *dataProcessor() const override;
    CEditorProperties *properties() const override;
    void refactorLockBlockPlacementUpdate() override;
    void refactorUnlockBlockPlacementUpdate() override;

    // These getters are const only for the window itself: the pointers they return give full write
    // access to the objects behind them, and no ownership passes to the caller.
    Ui::CEditor *form() const { return m_ui; }
    QUndoStack *undoStack() const { return m_undoStack; }
    QUndoView *undoView() const { return m_undoView; }
    CScriptsEditor *scriptsEditor() const { return m_scriptsEditor; }
    CContentTreeMenu *contentTreeMenu() const { return m_contentTreeMenu; }
    CPageItemEditor *pageItemEditor() const { return m_pageItemEditor; }
    QStringList highlightedPaths() const { return m_highlightedPaths; }
    Q_INVOKABLE bool isPathHighlighted(const QString &path) const;

    bool isResetInProgress() const { return m_resetInProgress; }
    bool isQmlContentDisabled() const { return m_disableQmlContent; }
    bool isScriptingDisabled() const { return m_scriptingDisabled; }
    bool isBusy() const { return m_busy; }
    bool isInitFinished() const { return m_initFinished; }
    bool isUiBlocked() const;
    bool playMode() const { return m_playMode; }
    bool showBoundingBoxes() const { return m_showBoundingBoxes; }
    int previewWidth() const { return m_previewWidth; }
    int previewHeight() const { return m_previewHeight; }
    float groupX() const { return m_groupX; }
    float groupY() const { return m_groupY; }
    // The inspectors are held as QPointers, so one that was destroyed elsewhere reads as null
    // instead of dangling.
    IInspector *inspector(IInspector::Type type) const;

    // This setter and the two after it are neither slots nor invokable, and their properties have
    // no WRITE, so QML can read these states but only C++ can change them.
    void setResetInProgress(bool inProgress);
    void setDisableQmlContent(bool disable);
    void setCurrenPageHaveSelectedItems(bool have);

    QString fileName() const { return m_projectFileName; }
    CSaveWorker *saveWorker() const { return m_saveWorker; }
    // Virtual, so a subclass can decide differently. A call made while the CEditor constructor
    // runs still reaches this version, as the subclass part does not exist yet.
    virtual bool checkForUpdatesEnabled() const;

    // Compares two versions group by group as numbers ("2.2" > "2.1.10");
    // missing groups count as 0. Negative, zero or positive.
    static int compareVersions(const QString &a, const QString &b);
    // Whether path names an object on the page at pagePath (or below it),
    // comparing whole path numbers.
    static bool isPathOnPage(const QString &path, const QString &pagePath);

public slots:
    void execCommand(CUndoCommand *command) override;
    void showHelpUrl(const QString &url) override;
    void viewWarning(const QString &text, const QString &informativeText) override;
    // An edit that makes no undo step leaves the undo stack's index where it was, so the stack
    // alone would still report a saved project. Code that changes the project without a command
    // has to call this.
    void markModifiedOutsideHistory() override;
    // Unsaved changes: undo steps since the last save, or edits outside the
    // history.
    bool isProjectModified() const;
    // The busy property has no WRITE, yet as a public slot this can still be called from QML as
    // well as from C++.
    void setEditorBusy(bool busy);
    void setScriptingDisabled(bool disabled);
    void whenCustomCaptionRequired(const QString &caption);
    void startInspector();
    void whenInitFinished();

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
    // Qt connects slots named on_object_signal by name when the form is set up. Renaming the
    // button in the form breaks the link at run time without a compile error, and an explicit
    // connect() in addition would run the slot twice per click. The same holds for the other on_
    // slots in this class.
    void on_commandLinkButtonPlay_clicked();
    void setShowBoundingBoxes(bool show);
    void onClickedOutOfQuickView();
    // QML numbers are doubles and are narrowed to float here: 0.1 written to groupX reads back as
    // about 0.1000000015. Compare such values with a tolerance, not for equality.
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
    void doAutosave();
    // Edits can arrive while a save runs, and its outcome is delivered to whenExportFinished() or
    // whenExportFailed(). Code that depends on the package being written has to wait for those
    // slots rather than rely on the return from this call.
    bool saveMagazine();
    bool saveAsMagazine();

    // Structure, insertion and inspectors that the form and the tree menu reach
    void addPage();
    void attachPage();
    void addBlockGroup();
    void createBlockGroupFromSelection();
    // The nested enum is why cblock.h has to be included: the forward declaration of CBlock is not
    // enough to name DelegateType.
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
    void copyItem();
    void pasteItemAfter();
    void pasteItemInto();
    void deleteSelectedItems();
    void copyStyle();
    void pasteStyle();
    void setCurrentPageFontAsDefault();
    void whenInspectorClosed(IInspector::Type type);
    void showInspector(IInspector::Type type);
    void showActionsEditor(bool show);
    void applyScale();

signals:
    void startTest();
    void stopTest();
    // A binding reads the getter as soon as its notify signal arrives, so a member has to hold its
    // new value before the signal is emitted; otherwise QML keeps showing the old one.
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
    // Carries an inspector type, the same enumeration that showInspector() takes, and not a bare
    // tab number.
    void currentQmlElementChanged(IInspector::Type newTabIndex);
    // Notifies scriptingDisabled. Bindings ignore the argument and read isScriptingDisabled()
    // again.
    void scriptingDisabledChanged(bool enabled);
    void groupXChanged(float x);
    void groupYChanged(float y);
    void captionChanged(const QString &caption);

protected slots:
    void newMagazinePart2();
    // Takes no argument, unlike openMagazine(), so the file name has to be kept in a member
    // between the two halves.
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
    void moveItems(const QStringList &paths, const QString &newParent, int firstDestRow);

    void updateCurrentBase();
    void checkSelectedItems();
    void doDelayedSelection(const QString &path);
    void whenDelayedSelectionTriggered();
    void selectLastItem();
    void whenContentSelectionChanged();
    // A QModelIndex is good only until the model next changes. Turn it into a path at once and do
    // not store it.
    void whenDoubleClickOnContentTree(const QModelIndex &index);
    void whenSelectionChanged();
    void whenCurrentPageChanged();
    void whenPagesCountAbsChanged();
    void whenMagazineGeometryChanged();
    void reconnectAndUpdateActionsNumber();
    void updateActionsNumber();
    void updateScriptEditorBase();
    // Qt emits this signal only while the widget's context menu policy is Qt::CustomContextMenu.
    // For a scroll area such as a tree view, pos is relative to the viewport, so map it from there
    // to place a menu on screen.
    void on_contentsTree_customContextMenuRequested(const QPoint &pos);

    void whenPlayModeChanged(bool newPlayMode);
    void whenOrientationChanged();
    void updateBlocksPlacement();
    void whenDndVideoFinded();
    void whenDndProcessingFinished(int reason);
    void onDataProcessorBusyChanged();
    void convertPdfToGallery();
    void whenTemplatesClosed();
    void showTemplatesWizard();
    void checkVersion();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Qt delivers the event accepted, so the window closes unless the event is ignored here. A
    // save that is still running when this returns can hold the window open only in that way.
    void closeEvent(QCloseEvent *event) override;

private:
    // These four serve as READ functions for properties typed QObject*. Converting a pointer such
    // as CPageItemEditor* to its base needs the full class, which is only forward-declared here,
    // so the bodies cannot be inline. They can stay private because the code moc generates belongs
    // to the class.
    QObject *currentBaseObject() const;
    QObject *cacheControllerObject() const;
    QObject *pageItemEditorObject() const;
    QObject *mapModelEditorObject() const;
    CCacheController *cacheController() const;
    void constructUndoView();
    void connectMenuActions();
    void loadCachePackage(const QString &fileName);
    void saveCachePackage(const QString &fileName);
    // Keeps what a crashed session left behind in a folder of its own.
    QString setAsideWorkingFolder();
    bool canGroupItems() const;
    // Whether a change of a page's blocks is followed by a re-placement;
    // asks once.
    bool needAlignment();
    // Where a new block goes: pageX, pageY, 100 / pageWidth, 100 / pageHeight
    // of the current base's style, the whole page where a size is unusable.
    QList<double> newBlockGeometry() const;
    // Logs that a feature of the window is not built yet.
    void notAvailable(const char *function) const;

    // The generated form class is not a QObject, so Qt's parent-child cleanup does not delete it,
    // although it does delete the widgets the form created.
    Ui::CEditor *m_ui = nullptr;
    // Pointers declared without a default value hold garbage until the constructor sets them, so
    // they cannot be tested for null before that. Members are initialised in the order declared
    // here, whatever order an initialiser list uses; keep that in mind when moving one that
    // another depends on.
    QUndoStack *m_undoStack;
    // Null until the view is built, so undoView() can return null early on.
    QUndoView *m_undoView = nullptr;
    CBindingProcessor *m_bindingProcessor;
    CEditorDataProcessor *m_dataProcessor;
    CEditorContentModel *m_contentModel;
    CProject *m_project;
    CMagazine *m_magazine;
    CContentTreeMenu *m_contentTreeMenu;

    QString m_projectFileName;
    // A plain pointer, as are the three after it: unlike m_view, they do not clear themselves when
    // the object is deleted. They have to be refreshed before anything reads them after a deletion
    // or a model reset.
    CBase *m_currentBase;
    CPagesContainer *m_currentPagesContainer = nullptr;
    CPage *m_currentPage = nullptr;
    CBlock *m_currentBlock = nullptr;
    // The view is handed in through setViewer() and can be destroyed outside this class; the
    // QPointer then becomes null, so test it before each use.
    QPointer<QQuickView> m_view;
    QPointer<QWidget> m_quickViewContainer;
    QTimer *m_delayedSelectionTimer;
    CSaveWorker *m_saveWorker;
    CEditorProperties *m_properties;
    CPageItemEditor *m_pageItemEditor;
    CMapModelEditor *m_mapModelEditor = nullptr;
    CEditorEventsFilter *m_viewFilter = nullptr;
    CScriptsEditor *m_scriptsEditor = nullptr;
    // Becomes null once the thread object is deleted. Destroying a QThread that is still running
    // aborts the program, so it has to finish first.
    QPointer<QThread> m_fontCache;

    // Holds a single path for the delayed selection, so requests do not queue: of two made before
    // the timer fires, only one can be kept here.
    QString m_pendingSelectionPath;
    QString m_customCaption;
    QString m_currentPath;
    QStringList m_selectedPaths;
    QStringList m_highlightedPaths;
    // This list and the next three hold selected paths by kind, each with a change signal of its
    // own. They have to agree with m_selectedPaths by the time listeners read them together.
    QStringList m_selectedPagePaths;
    QStringList m_selectedPageItemPaths;
    QStringList m_selectedBlockGroupPaths;
    QStringList m_selectedBlockPaths;
    bool m_currentPageHaveSelectedItems = false;
    CStyle *m_copiedStyle;
    // Starts at -1, the state before any style has been copied.
    int m_copiedStyleKind = -1;
    // A factor, where 1.0 means unscaled. m_savedScaleIndex is a position in a list of scales, so
    // the two cannot be assigned to each other.
    double m_scale = 1.0;
    bool m_initFinished = false;
    bool m_playMode = false;
    bool m_showBoundingBoxes = false;
    bool m_scriptingDisabled = false;
    bool m_separateWindows = false;
    bool m_busy = false;
    bool m_resetInProgress = false;
    bool m_disableQmlContent = false;
    // The starting size is landscape at 16:9, as 1920 / 1080 = 16 / 9.
    int m_previewWidth = 1920;
    int m_previewHeight = 1080;
    // whenCleanupFinished() receives no argument and whenExportFinished() only the package name,
    // so neither is told why the work was started. This field and the next keep what is to happen
    // afterwards.
    int m_cleanupFollowUp = 0;
    int m_saveFollowUp = 0;
    // Undo stack indexes start at 0, so -1 matches none of them. A step made during a save moves
    // the stack's index on, while the save covers only the state it began with.
    int m_savingIndex = -1;
    // Edits outside the undo history since the last save; a save clears the
    // mark only when no such edit arrived while it ran.
    int m_outsideChanges = 0;
    // The value of m_outsideChanges that the running save covers. If that was 2 at the start and
    // m_outsideChanges is 3 at the end, the third edit came too late for the package and the
    // project stays modified.
    int m_savingOutsideChanges = 0;
    // Both vectors start empty and have to be sized before an element is accessed by index. The
    // shown flags are separate from the pointers, so a flag remains when its inspector is
    // destroyed and the pointer turns null.
    QVector<QPointer<IInspector>> m_inspectors;
    QVector<bool> m_inspectorShown;
    float m_groupX = 0;
    float m_groupY = 0;

    // Saved when play mode starts.
    int m_savedScaleIndex = 0;
    // A scroll position fits only the scale it was read at. Qt scroll bars clamp to their current
    // range, so 900 set while the maximum is 400 becomes 400; the scale has to be restored first.
    int m_savedScrollX = 0;
    int m_savedScrollY = 0;
};
