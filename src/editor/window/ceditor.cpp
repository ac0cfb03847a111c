/*
 * Builds the editor's main window, ties its helper objects together and passes the window's slots
 * on to them. User actions arrive at slots here and go to the helper that does the work; a change
 * to the project comes back as an undo command and ends in execCommand, which pushes it on the
 * undo stack. The selection, page view, scale and file helpers hold the state, and the window
 * re-emits their signals as its own, so inspectors and panels need only connect to the window. The
 * constructor's order matters, since later helpers take earlier ones or widgets of the form as
 * arguments. The destructor cuts the helpers' signals before it takes the window apart.
 */
#include "ceditor.h"
#include "ui_ceditor.h"

#include "canalytics.h"
#include "capppaths.h"
#include "cbinder.h"
#include "ccachefonts.h"
#include "host/ccontentcontroller.h"
#include "ccontenttreepanel.h"
#include "runtime/cruntime.h"
#include "runtime/cscriptruntime.h"
#include "ceditoreventsfilter.h"
#include "ceditordialogs.h"
#include "ceditormenus.h"
#include "ceditorproperties.h"
#include "chelpmenu.h"
#include "project/cexporter.h"
#include "project/cinsertion.h"
#include "cimportfront.h"
#include "cinspectorfactory.h"
#include "cinspectorwindows.h"
#include "project/citemclipboard.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "model/cpageitem.h"
#include "cpageview.h"
#include "project/cpagelayouts.h"
#include "project/cprojectfiles.h"
#include "io/cproject.h"
#include "project/crecentfiles.h"
#include "project/csaveworker.h"
#include "model/cscriptadaptor.h"
#include "project/cscripttrust.h"
#include "project/cselection.h"
#include "model/cstyle.h"
#include "project/cstylesets.h"
#include "project/cupdatecheck.h"
#include "project/cupdater.h"
#include "cworkspacescale.h"
#include "actions/cscriptseditor.h"
#include "controls/cactiongroup.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorbinder.h"
#include "controls/ceditorutils.h"
#include "controls/cmapmodeleditor.h"
#include "import/ceditordataprocessor.h"
#include "inspectors/cinspector.h"
#include "model/cpageitemeditor.h"
#include "model/ccontenttreemenu.h"
#include "model/ceditorcontentmodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickView>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>
#include <QUrl>

namespace {

// The constructor reads this key; saveSettings and on_checkBoxAlignment_clicked write it. Changing
// the text makes users lose their stored choice.
const QString alignmentKey = QStringLiteral("alignment");

// Up to this width the toolbar shows one button for all widgets.
const int narrowWindowWidth = 1199;

// The light look of small menus and check-box squares on the dark window.
const QColor lightBackground(QStringLiteral("#eee"));
const QColor darkText(QStringLiteral("#222"));

} // namespace

// C++ initialises members in the order the class declares them, not in the order of this list. The
// list leans on that order: m_magazine is read from m_project, m_selection takes m_contentModel
// and m_magazine, and m_insertion takes m_selection, m_dataProcessor and m_properties. Moving a
// declaration in the class can therefore pass an uninitialised pointer here.
CEditor::CEditor(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::CEditor)
    , m_undoStack(new QUndoStack(this))
    , m_bindingProcessor(new CBindingProcessor(this))
    , m_dataProcessor(new CEditorDataProcessor(this, this, this))
    , m_contentModel(new CEditorContentModel(CProject::instance(), this))
    , m_project(CProject::instance())
    , m_controller(CContentController::instance())
    , m_magazine(m_project->magazine())
    , m_contentTreeMenu(new CContentTreeMenu(this))
    , m_selection(new CSelection(m_contentModel, m_magazine, this))
    , m_saveWorker(new CSaveWorker(m_project, this))
    , m_files(new CProjectFiles(m_project, m_undoStack, m_contentModel, m_selection, this, this))
    , m_properties(new CEditorProperties(this))
    , m_insertion(new CInsertion(m_selection, m_contentModel, m_dataProcessor, m_properties, this, this))
    , m_placement(this)
    , m_help(this)
    , m_clipboard(new CItemClipboard(m_selection, m_contentModel, m_magazine, m_properties, this, this))
    , m_layouts(new CPageLayouts(m_selection, m_contentModel, m_magazine, m_properties, this, this))
    , m_pageItemEditor(new CPageItemEditor(m_contentModel, this))
{
    becomeMainWindow();
    CEditorUtils::mainWindow = this;

    // The helpers made after this line take widgets of the form, so they can't move into the
    // initialiser list. The set-up also ties the slots named on_object_signal by the object's
    // name: renaming a widget in the form cuts its slot off without a compile error.
    m_ui->setupUi(this);
    m_styleSets = new CStyleSets(this, m_ui->menuUsers_style, this, this);
    m_scriptTrust = new CScriptTrust(m_project, this, this);
    m_exporter = new CExporter(m_magazine, this, this);
    m_recentFiles = new CRecentFiles(m_ui->menu_File, m_ui->actionRun, this, this);
    m_updateCheck = new CUpdateCheck(m_ui->actionUpdates, this, this);
    m_dialogs = new CEditorDialogs(this, m_files, m_scriptTrust, m_insertion, this);
    m_workspaceScale = new CWorkspaceScale(m_magazine, m_properties, m_ui->scrollAreaQuick, this);
    m_workspaceScale->setRatioChooser(m_ui->comboBoxRatio);

    // Register the system's, the program's and the extracted project fonts
    // in the background; the thread deletes itself when done. It starts once
    // the page view has drawn: each font it adds takes the font database's
    // lock and empties its caches, which held up the main window's first
    // layout and the page's first frame by tens of milliseconds.
    auto *fonts = new CCacheFonts(true);
    // The member follows the thread's life and turns null once the thread has deleted itself. The
    // start below and the destructor therefore test it first and don't touch a thread that is
    // gone.
    m_fontCache = fonts;
    fonts->setSystemFontPath(CCacheFonts::systemFontFolders());
    fonts->setResourceFontPath(CAppPaths::resourcesPath() + QStringLiteral("fonts/"));
    fonts->setCacheFontPath(CAppPaths::fontsPath());
    // The page view is made further down in this constructor, so the lambda waits for the event
    // loop, when m_pageView is set. The tests inside let the thread start only if it still exists
    // and has neither run nor begun to.
    QTimer::singleShot(0, this, [this] {
        m_pageView->whenDrawn([this] {
            if (m_fontCache && !m_fontCache->isRunning() && !m_fontCache->isFinished())
                m_fontCache->start(QThread::LowPriority);
        });
    });

    m_magazine->plugObject(m_properties, QStringLiteral("editorProperties"));

    m_ui->frameNavigation->setWindowTitle(tr("Content tree"));
    m_ui->presentationFrame->setWindowTitle(tr("Presentation View"));
    m_ui->errorStatus->hide();

    constructUndoView();
    // Qt accepts a limit only while the stack is empty, so it is set before a command can be
    // pushed. With 100, the 101st command drops the oldest one. If the saved state lay before the
    // dropped command, undoing as far as possible no longer brings the stack back to clean.
    m_undoStack->setUndoLimit(100);
    // Takes the undo view among its controls, so constructUndoView has to run first; the page view
    // made next takes these windows in turn. The lambda gives the windows a way to make an
    // inspector for a type with this window as its editor.
    m_windows = new CInspectorWindows(
        this, [this](IInspector::Type type) -> QWidget * { return CInspectorFactory::createInspector(this, type); },
        &m_placement, m_selection, m_magazine, CInspectorWindows::Controls::ofForm(m_ui, m_undoView), this);
    m_pageView = new CPageView(this, m_ui, m_windows, m_undoView, m_workspaceScale, m_properties, m_controller, this);
    // The page view keeps the play state, the bounding boxes and the group position. The window
    // only repeats its signals, and its getters such as playMode and groupX read from the page
    // view, so there is no second copy to keep in step.
    connect(m_pageView, &CPageView::playingChanged, this, &CEditor::playModeChanged);
    connect(m_pageView, &CPageView::showBoundingBoxesChanged, this, &CEditor::showBoundingBoxesChanged);
    connect(m_pageView, &CPageView::groupXChanged, this, &CEditor::groupXChanged);
    connect(m_pageView, &CPageView::groupYChanged, this, &CEditor::groupYChanged);
    // Several of the window's slots, updateContentMenuActions and whenSelectionChanged among them,
    // use this panel without a null check. It therefore has to exist before the connections below
    // can call them.
    m_treePanel = new CContentTreePanel(m_ui, m_contentTreeMenu, m_selection, m_contentModel, m_project, m_styleSets,
                                        m_clipboard, m_insertion, m_controller, this);
    setupOrientationUi();
    setupPageLayoutToolButton();

    m_saveWorker->setModel(m_contentModel);
    m_saveWorker->setEnabled(true);
    connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { m_saveWorker->setEnabled(false); },
            Qt::DirectConnection);

    CEditorBinder::editor = this;

    // Two one-way bindings make the button and the property follow each other. The round trip ends
    // because setScriptingDisabled returns early on an unchanged value: a press sets the property
    // to true, the echo finds true already there, and nothing more is emitted. Without that early
    // return the two could keep calling each other.
    CBinder::bindProperties(m_ui->buttonPauseActions, "checked", this, "scriptingDisabled", this);
    CBinder::bindProperties(this, "scriptingDisabled", m_ui->buttonPauseActions, "checked", this);

    connect(m_pageItemEditor, &CPageItemEditor::execCommand, this, &CEditor::execCommand);
    // The page view edits the items of a widget through this one, by path.
    m_mapModelEditor = new CMapModelEditor(this, this);
    connect(m_mapModelEditor, &CMapModelEditor::execCommand, this, &CEditor::execCommand);
    connect(m_contentModel, &CEditorContentModel::execCommand, this, &CEditor::execCommand);
    // The model can't reach the window's placement flag itself, so it asks by signal: true sets
    // the flag and false clears it.
    connect(m_contentModel, &CEditorContentModel::placementLockRequested, this, [this](bool locked) {
        if (locked)
            refactorLockBlockPlacementUpdate();
        else
            refactorUnlockBlockPlacementUpdate();
    });

    // Made before the data processor's busy signal is connected below. That signal leads through
    // setEditorBusy to updateDropArea, which uses m_importFront without a check.
    m_importFront = new CImportFront(this, m_ui, m_dataProcessor, m_selection, m_magazine, this);

    connect(m_dataProcessor, &CEditorDataProcessor::execCommand, this, &CEditor::execCommand);
    connect(m_dataProcessor, &CEditorDataProcessor::videoFound, this, &CEditor::whenDndVideoFinded);
    connect(m_dataProcessor, &CEditorDataProcessor::blocksProcessingFinished, this,
            &CEditor::whenDndProcessingFinished);
    connect(m_dataProcessor, &CEditorDataProcessor::busyChanged, this, &CEditor::onDataProcessorBusyChanged);

    // Qt gives the tree a new selection model when its model is set. This has to come before
    // connectCollaborators, which hands that selection model to m_selection; the other way round,
    // the selection would listen to an object the tree no longer uses.
    m_ui->contentsTree->setModel(m_contentModel);
    connectCollaborators();

    // Qt calls slots in the order they were connected. connectCollaborators has already tied the
    // clipboard's clear to this signal, so at a reset the clipboard is emptied first and the
    // selection is told next.
    connect(m_contentModel, &QAbstractItemModel::modelAboutToBeReset, this, &CEditor::whenModelResetBegin);
    connect(m_contentModel, &CContentModel::wantMoveRows, this, &CEditor::moveItems);

    connect(this, &CEditor::currentBaseChanged, this, &CEditor::updateContentMenuActions);
    connect(this, &CEditor::currentBaseChanged, this, &CEditor::reconnectAndUpdateActionsNumber);
    connect(this, &CEditor::copiedStyleChanged, this, &CEditor::updateContentMenuActions);

    connect(m_magazine, &CMagazine::pagesCountAbsChanged, this, &CEditor::whenPagesCountAbsChanged);
    connect(m_magazine, &CMagazine::widthChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_magazine, &CMagazine::heightChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_contentModel, &QAbstractItemModel::modelReset, this, &CEditor::whenModelResetEnd);
    connect(m_ui->contentsTree, &QTreeView::doubleClicked, this, &CEditor::whenDoubleClickOnContentTree);
    connect(this, &CEditor::selectedPathsChanged, this, &CEditor::whenSelectionChanged);

    connect(m_ui->commandLinkAddPage, &QAbstractButton::clicked, this, &CEditor::addPage);
    connect(m_ui->commandLinkAddGroup, &QAbstractButton::clicked, this, &CEditor::addBlockGroup);
    connect(m_ui->commandLinkButtonDeleteItem, &QAbstractButton::clicked, this, &CEditor::deleteSelectedItems);

    m_ui->scrollAreaWidgetQuick->setMinimumWidth(0);
    m_ui->scrollAreaWidgetQuick->setMinimumHeight(0);

    updateCaption();
    updateContentMenuActions();

    m_ui->menuAlignment_2->setStyleSheet(QStringLiteral("QWidget {\n background-color: #333;\n}\n"
                                                        "QMenu::item:selected {\n background-color: #0381ef;\n}\n"));
    applyScale();

    CEditorMenus::connectMenus(this);
    enableCheckForUpdates(checkForUpdatesEnabled());

    QSettings settings;
    m_ui->checkBoxCompatibilityMode->hide();
    // A missing key reads as false, so the box starts unticked on a first run. setChecked doesn't
    // emit clicked, so restoring the value doesn't write it back through
    // on_checkBoxAlignment_clicked.
    m_ui->checkBoxAlignment->setChecked(settings.value(alignmentKey).toBool());

    // The selection fans out: the binding registry drops the old bindings
    // before any inspector binds anew.
    connect(this, &CEditor::currentBaseChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentBaseChanged);
    connect(this, &CEditor::currentPagesContainerChanged, m_bindingProcessor,
            &CBindingProcessor::whenCurrentPagesContainerChanged);
    connect(this, &CEditor::currentPageChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentPageChanged);
    connect(this, &CEditor::currentPageChanged, this, &CEditor::whenCurrentPageChanged);
    connect(this, &CEditor::selectedPageItemPathsChanged, m_pageItemEditor, &CPageItemEditor::setItemPaths);
    connect(this, &CEditor::playModeChanged, this, &CEditor::whenPlayModeChanged);
    m_workspaceScale->setScaleChooser(m_ui->comboBoxScaleWindow, m_bindingProcessor);
    m_bindingProcessor->bindUiToGeneratedClass(m_ui->checkBoxCompatibilityMode, m_properties,
                                               CEditorProperties::MobileOSCompatibilityModeProperty,
                                               CommandEditorProperty);
    m_bindingProcessor->bindGeneratedClassToUiComponent(m_properties,
                                                        CEditorProperties::MobileOSCompatibilityModeProperty,
                                                        m_ui->checkBoxCompatibilityMode,
                                                        CBindingProcessor::BindingPermanent);

    // The clicked signal comes from the user's click and not from setChecked, so code that ticks
    // the box to show the current state doesn't come back through the setter.
    connect(m_ui->checkBoxShowBoundingBox, &QCheckBox::clicked, this, &CEditor::setShowBoundingBoxes);
    m_pageView->restoreBoundingBoxes();

    // The SLOT form looks the name up at run time. If startInspector is renamed or leaves the
    // slots section, this still compiles, but the inspectors no longer open. The same holds for
    // the delayed calls of applyScale.
    QTimer::singleShot(0, this, SLOT(startInspector()));
    m_dialogs->welcomeAtFirstRun();
    connect(m_properties, &CEditorProperties::scaleChanged, this, &CEditor::applyScale);

    CEditorMenus::showToolTips(this);
    // The search for check boxes inside finds only those that exist at this moment, so this comes
    // at the end, after the form and the helpers are made. Boxes created later aren't reached.
    polishLook();
}

CEditor::~CEditor()
{
    // The collaborators speak for this window, which is going.
    for (QObject *sender : std::initializer_list<QObject *>{m_selection, m_files, m_insertion, m_clipboard, m_layouts,
                                                             m_workspaceScale, m_windows, m_styleSets, m_exporter,
                                                             m_recentFiles, m_pageView}) {
        // The null arguments are wildcards: they drop the connections from any signal of this
        // sender to the window, including lambdas that have the window as their context.
        // Connections between two helpers, such as the one from m_files to m_exporter, stay.
        if (sender)
            disconnect(sender, nullptr, this, nullptr);
    }
    // Clearing the undo stack announces a change of its clean state, which
    // the caption follows: let that happen while the window is still whole,
    // not among its children's deletion.
    delete m_undoStack;
    // Deleting a child object takes it off its parent's list, so the window's base destructor
    // won't delete the stack again. The inspector windows deleted further down rely on the same
    // rule if they are children of this window.
    m_undoStack = nullptr;
    // The font thread deletes itself when done; never leave it running.
    if (m_fontCache) {
        // The interruption is only a request that the thread's work has to look for. The wait that
        // follows has no time limit, so closing takes as long as the thread needs to notice. For a
        // thread that was never started, the wait returns at once.
        m_fontCache->requestInterruption();
        m_fontCache->wait();
        // One that never started has no end to delete it.
        if (!m_fontCache->isFinished())
            delete m_fontCache.data();
    }
    // The view belongs to start-up; only its container is ours.
    if (QQuickView *view = m_pageView->view())
        view->setParent(static_cast<QWindow *>(nullptr));
    // Goes backwards from AllInOne to Widget, so the enum has to keep these two as its ends, with
    // only valid inspector types between them; saveSettings walks the same range forwards.
    // Deleting a null pointer does nothing, so a type without a window needs no check.
    for (int type = IInspector::AllInOne; type >= IInspector::Widget; --type)
        delete m_windows->window(IInspector::Type(type));
    // Frees the form's struct of pointers, not the widgets. Those are children of the window and
    // go later, in the base class destructor, so nothing that runs from then on may reach a widget
    // through m_ui.
    delete m_ui;
    m_ui = nullptr;
}

// Most of these connections join a helper's signal to the window's signal of the same name. A new
// current object, for example, goes from m_selection to the window's currentBaseChanged, and from
// there to the tree panel, the binding processor and the actions editor. It runs once, from the
// constructor, after the tree has its model and the helpers exist; a second run would double the
// connections.
void CEditor::connectCollaborators()
{
    m_selection->setTreeSelectionModel(m_ui->contentsTree->selectionModel());
    m_selection->setContentController(m_controller);
    connect(m_selection, &CSelection::selectedPathsChanged, this, &CEditor::selectedPathsChanged);
    connect(m_selection, &CSelection::selectedPagePathsChanged, this, &CEditor::selectedPagePathsChanged);
    connect(m_selection, &CSelection::selectedPageItemPathsChanged, this, &CEditor::selectedPageItemPathsChanged);
    connect(m_selection, &CSelection::selectedBlockGroupPathsChanged, this,
            &CEditor::selectedBlockGroupPathsChanged);
    connect(m_selection, &CSelection::selectedBlockPathsChanged, this, &CEditor::selectedBlockPathsChanged);
    connect(m_selection, &CSelection::currentPathChanged, this, &CEditor::currentPathChanged);
    connect(m_selection, &CSelection::currentPageHaveSelectedItemChanged, this,
            &CEditor::currentPageHaveSelectedItemChanged);
    connect(m_selection, &CSelection::highlightedPathsChanged, this, &CEditor::highlightedPathsChanged);
    connect(m_selection, &CSelection::currentBaseChanged, this, &CEditor::currentBaseChanged);
    connect(m_selection, &CSelection::currentPagesContainerChanged, this, &CEditor::currentPagesContainerChanged);
    connect(m_selection, &CSelection::currentPageChanged, this, &CEditor::currentPageChanged);

    m_files->setContentController(m_controller);
    m_files->setSaveWorker(m_saveWorker);
    connect(m_files, &CProjectFiles::resetInProgressChanged, this, &CEditor::resetInProgressChanged);
    connect(m_files, &CProjectFiles::busyChanged, this, &CEditor::setEditorBusy);
    connect(m_files, &CProjectFiles::captionChanged, this, &CEditor::captionChanged);
    connect(m_files, &CProjectFiles::aboutToAsk, this, &CEditor::leavePlayMode);
    // Closing through close() runs closeEvent like the window's own button does, so mayClose still
    // decides whether the window goes and the settings are still saved.
    connect(m_files, &CProjectFiles::closeRequested, this, &QWidget::close);
    connect(m_files, &CProjectFiles::standaloneRequested, this, &CEditor::saveStandaloneProject);
    connect(m_files, &CProjectFiles::packageOnlyExported, m_exporter, &CExporter::reportPackageOnly);
    connect(m_files, &CProjectFiles::recentFileUsed, this, &CEditor::addRecentFile);
    connect(m_files, &CProjectFiles::templatesWizardWanted, this, &CEditor::showTemplatesWizard);
    // A new project starts from the default style set, which makes it no
    // less new.
    connect(m_files, &CProjectFiles::newProjectMade, this, [this] {
        loadSavedDefaultStyle();
        // This marks the stack's present position as the saved one, so it has to follow the
        // loading of the style. In the other order, a command pushed by the style would leave a
        // fresh project looking modified.
        m_undoStack->setClean();
    });
    connect(m_files, &CProjectFiles::resetting, this, [this] {
        if (QQuickView *view = m_pageView->view())
            view->releaseResources();
        // A pause doesn't carry over into the next project. Going through the setter also frees
        // the suspended script runtime and lets the pause button follow by its binding.
        setScriptingDisabled(false);
    });
    // The page view runs the project's scripts once they are trusted.
    m_scriptTrust->setApply([this](bool trusted) {
        if (CContentController *controller = m_controller)
            controller->runtime()->setScriptsTrusted(trusted);
    });
    m_scriptTrust->follow(m_files, m_saveWorker);

    connect(m_styleSets, &CStyleSets::copiedStyleChanged, this, &CEditor::copiedStyleChanged);
    connect(m_exporter, &CExporter::busyChanged, this, &CEditor::setEditorBusy);
    connect(m_recentFiles, &CRecentFiles::openRequested, this, &CEditor::openMagazine);

    // Handed over as a function rather than a value, so the answer is worked out by needAlignment
    // when it is asked for and can't go stale after the user changes the box. The clipboard gets
    // the same function below.
    m_insertion->setAlignmentQuery([this] { return needAlignment(); });
    connect(m_insertion, &CInsertion::execCommand, this, &CEditor::execCommand);
    connect(m_insertion, &CInsertion::videoCompatibilityRemembered, m_ui->actionConvert, &QAction::setChecked);

    m_clipboard->setAlignmentQuery([this] { return needAlignment(); });
    connect(m_clipboard, &CItemClipboard::execCommand, this, &CEditor::execCommand);
    connect(m_clipboard, &CItemClipboard::changed, this, &CEditor::updateContentMenuActions);
    connect(m_contentModel, &QAbstractItemModel::modelAboutToBeReset, m_clipboard, &CItemClipboard::clear);

    m_layouts->setAlignmentBox(m_ui->checkBoxAlignment);
    connect(m_layouts, &CPageLayouts::execCommand, this, &CEditor::execCommand);
    connect(m_layouts->orientationGroup(), &CActionGroup::checkedActionIdChanged, this,
            &CEditor::whenOrientationChanged);

    connect(m_workspaceScale, &CWorkspaceScale::scaleChanged, this, &CEditor::scaleChanged);
    connect(m_workspaceScale, &CWorkspaceScale::previewWidthChanged, this, &CEditor::previewWidthChanged);
    connect(m_workspaceScale, &CWorkspaceScale::previewHeightChanged, this, &CEditor::previewHeightChanged);

    connect(m_windows, &CInspectorWindows::execCommand, this, &CEditor::execCommand);
    connect(m_windows, &CInspectorWindows::showHelp, this, &CEditor::showHelpUrl);
    // The actions editor follows the current object after the windows made
    // before it.
    connect(m_windows, &CInspectorWindows::scriptsEditorMade, this, [this] {
        // Each emission of scriptsEditorMade adds another connection, so the signal should come
        // once for the window's lifetime; a second one would update the editor's base twice for
        // each change.
        connect(this, &CEditor::currentBaseChanged, m_windows, &CInspectorWindows::updateScriptEditorBase);
    });
}

void CEditor::constructUndoView()
{
    m_undoView = new QUndoView(m_undoStack, this);
    // The view has the main window as its parent and would be drawn inside it. The tool flag makes
    // it a window of its own that stays with the main window.
    m_undoView->setWindowFlags(Qt::Tool);
    m_undoView->setWindowTitle(tr("Undo stack view"));
    m_undoView->setStyleSheet(QStringLiteral("QListView {\n background: #333;\n}\nQListView:item {\n padding: "
                                             "2px;\n}\nQListView::item:selected {\n    background-color: "
                                             "#0381ef;\n}\n"));
    connect(m_ui->actionShowUndoActions, &QAction::toggled, m_undoView, &QWidget::setVisible);
    auto *filter = new CEditorEventsFilter(this);
    m_undoView->installEventFilter(filter);
    // The way back from the view to the menu entry: when the view is closed by its own button, the
    // entry loses its tick. The pair doesn't run in circles, because setting a tick that is
    // already there emits nothing.
    connect(filter, &CEditorEventsFilter::visibleChanged, m_ui->actionShowUndoActions, &QAction::setChecked);
}

void CEditor::polishLook()
{
    // On the dark window a check box's square takes the window's black base
    // and looks ticked either way; it gets the light look of a field.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        // Starts from the box's own palette, so the roles that aren't set here keep their colours.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, lightBackground);
        palette.setColor(QPalette::Text, darkText);
        box->setPalette(palette);
    }
    // The tree's menu is a light menu with black entries; where the platform
    // lacks its style, it would take the window's dark background.
    m_contentTreeMenu->setPalette(QPalette(lightBackground));
}

// ---- IEditor ----------------------------------------------------------------

QString CEditor::currentPath() const { return m_selection->currentPath(); }
QStringList CEditor::selectedPaths() const { return m_selection->selectedPaths(); }
bool CEditor::isPathSelected(const QString &path) const { return m_selection->isPathSelected(path); }
// True only for an upright magazine: 768 wide and 1024 high gives true, 1024 by 768 gives false,
// and a square gives false as well.
bool CEditor::isTransposeRequired() const { return m_magazine->height() > m_magazine->width(); }
QStringList CEditor::selectedPagePaths() const { return m_selection->selectedPagePaths(); }
QStringList CEditor::selectedPageItemPaths() const { return m_selection->selectedPageItemPaths(); }
QStringList CEditor::selectedBlockGroupPaths() const { return m_selection->selectedBlockGroupPaths(); }
QStringList CEditor::selectedBlockPaths() const { return m_selection->selectedBlockPaths(); }
bool CEditor::currentPageHaveSelectedItem() const { return m_selection->currentPageHaveSelectedItem(); }

QStringList CEditor::selectedDelegatePaths(int delegateType) const
{
    return m_selection->selectedDelegatePaths(delegateType);
}

CProject *CEditor::project() const { return m_project; }
CMagazine *CEditor::magazine() const { return m_magazine; }
CBase *CEditor::currentBase() const { return m_selection->currentBase(); }
CPagesContainer *CEditor::currentPagesContainer() const { return m_selection->currentPagesContainer(); }
CPage *CEditor::currentPage() const { return m_selection->currentPage(); }
CBlock *CEditor::currentBlock() const { return m_selection->currentBlock(); }
CEditorContentModel *CEditor::contentModel() const { return m_contentModel; }
double CEditor::scale() const { return m_workspaceScale->scale(); }
void CEditor::setScale(const double &scale) { m_workspaceScale->setScale(scale); }

QWidget *CEditor::quickViewContainer() const { return m_pageView->viewContainer(); }

QWidget *CEditor::mainWidget()
{
    return this;
}

CBindingProcessor *CEditor::bindingProcessor() const { return m_bindingProcessor; }
CEditorDataProcessor *CEditor::dataProcessor() const { return m_dataProcessor; }
CEditorProperties *CEditor::properties() const { return m_properties; }

void CEditor::refactorLockBlockPlacementUpdate()
{
    // A plain flag, not a count. After two locks, the first unlock already sets it to false, so
    // locked stretches must not be nested.
    QObject::setProperty("disablePlacementUpdate", true);
}

void CEditor::refactorUnlockBlockPlacementUpdate()
{
    QObject::setProperty("disablePlacementUpdate", false);
}

QObject *CEditor::currentBaseObject() const { return m_selection->currentBase(); }

QObject *CEditor::cacheControllerObject() const
{
    return cacheController();
}

QObject *CEditor::pageItemEditorObject() const { return m_pageItemEditor; }

QObject *CEditor::mapModelEditorObject() const
{
    return m_mapModelEditor;
}

CCacheController *CEditor::cacheController() const
{
    // Without a controller the result is null, and cacheControllerObject passes that null on, so
    // callers of both have to check it.
    CContentController *controller = m_controller;
    return controller ? controller->cacheController() : nullptr;
}

bool CEditor::checkForUpdatesEnabled() const
{
    return CUpdateCheck::isEnabled();
}

int CEditor::compareVersions(const QString &a, const QString &b)
{
    return CProjectFiles::compareVersions(a, b);
}

IInspector *CEditor::inspector(IInspector::Type type) const
{
    // Gives null when there is no window for the type, and also when the window doesn't implement
    // IInspector, so the result needs a check before use.
    return qobject_cast<IInspector *>(m_windows->window(type));
}

CScriptsEditor *CEditor::scriptsEditor() const { return m_windows->scriptsEditor(); }
int CEditor::previewWidth() const { return m_workspaceScale->previewWidth(); }
int CEditor::previewHeight() const { return m_workspaceScale->previewHeight(); }

// ---- commands -----------------------------------------------------------------

void CEditor::execCommand(CUndoCommand *command)
{
    // Stands before beginCommand on purpose: a return between beginCommand and endCommand would
    // leave the layouts waiting for the end of a command.
    if (!command) {
        qDebug() << "Error: execCommand(null)";
        return;
    }
    // The follow-up is read before the push, because the stack owns the command from then on. Qt
    // deletes a command at once if the previous one takes it in by merging, so the pointer must
    // not be used after the push. From here only the copied follow-up is needed.
    const CSelection::CommandFollowUp followUp = CSelection::followUpOf(command);
    // A page whose widgets the command changes is re-placed once it is done.
    m_layouts->beginCommand(command);
    // The push also carries the command out, so the model has changed when this line returns. The
    // selection can then follow to items that now exist, and the layouts place the result last. A
    // later undo or redo works on the stack itself and doesn't pass through this method.
    m_undoStack->push(command);
    m_selection->follow(followUp);
    m_layouts->endCommand();
}

void CEditor::showHelpUrl(const QString &url) { CHelpMenu::openUrl(url); }

void CEditor::viewWarning(const QString &text, const QString &informativeText)
{
    CModalSeam::Box box;
    box.text = text;
    box.informativeText = informativeText;
    box.buttons = QMessageBox::Yes;
    box.buttonTexts.insert(QMessageBox::Yes, tr("Ok"));
    CModalSeam::exec(box, this);
}

void CEditor::updateItemsHighlight() { m_selection->updateItemsHighlight(); }
void CEditor::whenModelResetBegin() { m_selection->whenModelResetBegin(); }

void CEditor::whenModelResetEnd()
{
    // A project without pages has nothing to select at path 0, so no selection is asked for then.
    if (m_magazine->pagesCount() > 0)
        m_selection->doDelayedSelection(QStringLiteral("0"));
    m_files->whenProjectReset();
    // While the project was being reset, this method returned early for each page that came or
    // went. This call makes the one pass for them all, and it only has an effect if the project no
    // longer reports a reset in progress by now.
    whenPagesCountAbsChanged();
    m_importFront->followMagazineSize();
    m_workspaceScale->resetPreview();
    m_layouts->syncOrientation();
}

void CEditor::whenPageChangingInProgressChanged(bool inProgress)
{
    m_selection->whenPageChangingInProgressChanged(inProgress);
}

void CEditor::updateContentMenuActions() { m_treePanel->updateContentMenuActions(); }

void CEditor::moveItems(const QStringList &paths, const QString &newParent, int firstDestRow)
{
    if (!paths.isEmpty())
        moveItem(paths.first(), newParent, firstDestRow);
}

// ---- selection -----------------------------------------------------------------

void CEditor::setSelectedPaths(const QStringList &newPaths) { m_selection->setSelectedPaths(newPaths); }
void CEditor::setSelectedPath(const QString &newPath) { m_selection->setSelectedPath(newPath); }
void CEditor::addPathToSelection(const QString &path) { m_selection->addPathToSelection(path); }
void CEditor::removePathFromSelection(const QString &path) { m_selection->removePathFromSelection(path); }
bool CEditor::setCurrentPath(const QString &newCurrentPath) { return m_selection->setCurrentPath(newCurrentPath); }
void CEditor::selectCurrentPage() { m_selection->selectCurrentPage(); }
void CEditor::updateCurrentBase() { m_selection->updateCurrentBase(); }
void CEditor::checkSelectedItems() { m_selection->checkSelectedItems(); }
void CEditor::doDelayedSelection(const QString &path) { m_selection->doDelayedSelection(path); }
void CEditor::whenDelayedSelectionTriggered() { m_selection->whenDelayedSelectionTriggered(); }
void CEditor::selectLastItem() { m_selection->selectLastItem(); }
void CEditor::whenContentSelectionChanged() { m_selection->whenContentSelectionChanged(); }
QStringList CEditor::highlightedPaths() const { return m_selection->highlightedPaths(); }
bool CEditor::isPathHighlighted(const QString &path) const { return m_selection->isPathHighlighted(path); }

void CEditor::whenDoubleClickOnContentTree(const QModelIndex &index)
{
    m_treePanel->whenDoubleClickOnContentTree(index);
}

void CEditor::whenSelectionChanged() { m_treePanel->whenSelectionChanged(); }

void CEditor::whenCurrentPageChanged() { m_importFront->whenCurrentPageChanged(m_busy); }
void CEditor::updateDropArea() { m_importFront->updateDropArea(m_busy); }

void CEditor::whenPagesCountAbsChanged()
{
    // While a project loads or empties, its pages come and go one by one:
    // one pass at the end of the reset does for all of them.
    if (!m_project->isResetInProgress())
        m_layouts->followPages();
}

void CEditor::whenMagazineGeometryChanged()
{
    // The chooser's index is compared with an enum value, so the order of its entries has to match
    // the enum. The scale is put off to the next turn because width and height announce themselves
    // separately: going from 1024 by 768 to 768 by 1024, the first signal can still see 768 by
    // 768. If both are set in one turn, the delayed call sees the final size.
    if (m_ui->comboBoxScaleWindow->currentIndex() == CEditorProperties::ScaleToFit)
        QTimer::singleShot(0, this, SLOT(applyScale()));
    m_importFront->followMagazineSize();
    m_workspaceScale->resetPreview();
    m_layouts->syncOrientation();
}

void CEditor::reconnectAndUpdateActionsNumber() { m_treePanel->reconnectAndUpdateActionsNumber(); }
void CEditor::updateActionsNumber() { m_treePanel->updateActionsNumber(); }
void CEditor::countActionsOfCurrent() { m_treePanel->countActionsOfCurrent(); }

void CEditor::on_contentsTree_customContextMenuRequested(const QPoint &pos)
{
    m_treePanel->showContextMenu(pos);
}

// ---- state setters ----------------------------------------------------------

bool CEditor::isUiBlocked() const
{
    // Read from the central widget, which setEditorBusy switches off and on, so there is no
    // separate flag to keep in step. A window without a central widget counts as not blocked.
    return centralWidget() && !centralWidget()->isEnabled();
}

bool CEditor::isResetInProgress() const { return m_files->isResetInProgress(); }
void CEditor::setResetInProgress(bool inProgress) { m_files->setResetInProgress(inProgress); }

void CEditor::setDisableQmlContent(bool disable)
{
    if (m_disableQmlContent == disable)
        return;
    m_disableQmlContent = disable;
    emit disableQmlContentChanged(disable);
}

void CEditor::setScriptingDisabled(bool disabled)
{
    if (m_scriptingDisabled == disabled)
        return;
    m_scriptingDisabled = disabled;
    // The runtime is told before the signal goes out, so listeners find the scripts already
    // suspended or resumed. Without a controller the flag still changes and is still announced.
    if (CContentController *controller = m_controller)
        controller->runtime()->scripts()->setSuspended(disabled);
    emit scriptingDisabledChanged(disabled);
}

void CEditor::setEditorBusy(bool busy)
{
    // The project files, the exporter and the data processor all report here. The flag isn't a
    // count, so the latest report decides. A repeated value stops here and causes no second
    // signal.
    if (m_busy == busy)
        return;
    m_busy = busy;
    // This blocks the workspace, and isUiBlocked reads the same state. The menu bar lies outside
    // the central widget, so it has to be switched separately below.
    if (centralWidget())
        centralWidget()->setEnabled(!busy);
    // Hands m_busy on to the import front, so the new value has to be stored before this call.
    updateDropArea();
    menuBar()->setEnabled(!busy);
    emit busyChanged(busy);
}

void CEditor::whenCustomCaptionRequired(const QString &caption) { m_files->setCustomCaption(caption); }
bool CEditor::isProjectModified() const { return m_files->isProjectModified(); }
void CEditor::markModifiedOutsideHistory() { m_files->markModifiedOutsideHistory(); }
void CEditor::updateCaption() { m_files->updateCaption(); }

// ---- start-up, view and play mode ----------------------------------------------

void CEditor::startInspector()
{
    // The inspectors take longer to make than the whole main window: they
    // open once the page view is on screen, not before it.
    m_pageView->whenDrawn([this] {
        // The action's tick is set inside the function handed to openWithoutFocus, so that
        // whatever the tick sets off happens while that call is in charge of the focus.
        m_windows->openWithoutFocus([this] { m_ui->actionInspector->setChecked(true); });
    });
}

void CEditor::whenInitFinished()
{
    m_initFinished = true;
}

void CEditor::setViewer(QQuickView *view) { m_pageView->setViewer(view); }
bool CEditor::playMode() const { return m_pageView->isPlaying(); }
void CEditor::setPlayMode(bool newPlaymode) { m_pageView->setPlaying(newPlaymode); }
void CEditor::leavePlayMode() { m_pageView->leave(); }
void CEditor::on_commandLinkButtonPlay_clicked() { setPlayMode(!m_pageView->isPlaying()); }

void CEditor::whenPlayModeChanged(bool newPlayMode)
{
    // The last step of a play change: setPlayMode asks the page view, its playingChanged becomes
    // the window's playModeChanged, and that arrives here. A change made by the page view itself
    // takes the same way, so the controller's mode follows in both cases.
    if (CContentController *controller = m_controller)
        controller->setAppMode(newPlayMode ? CContentController::EditorPlay : CContentController::Editing);
}

void CEditor::setShowBoundingBoxes(bool show) { m_pageView->setShowBoundingBoxes(show); }
void CEditor::onClickedOutOfQuickView() { m_pageView->whenPressedOutside(); }
void CEditor::setGroupX(float x) { m_pageView->setGroupX(x); }
void CEditor::setGroupY(float y) { m_pageView->setGroupY(y); }
bool CEditor::showBoundingBoxes() const { return m_pageView->showBoundingBoxes(); }
float CEditor::groupX() const { return m_pageView->groupX(); }
float CEditor::groupY() const { return m_pageView->groupY(); }

// These slots open nothing themselves; they announce which inspector type suits the chosen
// element. A page title and a widget title both lead to the font inspector.
void CEditor::selectQmlPageTitle() { emit currentQmlElementChanged(IInspector::Font); }
void CEditor::selectQmlBlockTitle() { emit currentQmlElementChanged(IInspector::Font); }
void CEditor::selectQmlPageItemGeometry() { emit currentQmlElementChanged(IInspector::Geometry); }
void CEditor::selectQmlBlockProperties() { emit currentQmlElementChanged(IInspector::Widget); }
void CEditor::selectQmlMainBar() { emit currentQmlElementChanged(IInspector::Toolbar); }
void CEditor::selectQmlContentMenu() { emit currentQmlElementChanged(IInspector::Contents); }
void CEditor::selectQmlCircleMenu() { emit currentQmlElementChanged(IInspector::Circlemenu); }
void CEditor::selectQmlPage() { emit currentQmlElementChanged(IInspector::Page); }

void CEditor::keyPressEvent(QKeyEvent *event)
{
    // The standard key sequence is used instead of a fixed key, so the platform's own delete
    // shortcuts count too. In play mode the key deletes nothing.
    if (event->matches(QKeySequence::Delete) && !playMode())
        deleteSelectedItems();
    // Escape stops a running package operation first.
    if (event->key() == Qt::Key_Escape && !m_files->escapeOperation()) {
        // One press of Escape does one thing. If escapeOperation reports that it has dealt with
        // the key, nothing here runs; otherwise play mode is left, and only outside play mode is
        // the data processor stopped. For other keys escapeOperation isn't called at all.
        if (playMode())
            setPlayMode(false);
        else
            m_dataProcessor->stop();
    }
    QWidget::keyPressEvent(event);
}

void CEditor::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The limit itself still counts as narrow: at 1199 the single button shows, at 1200 the full
    // row. The two frames are set to opposite values, so one of them is on at a time.
    const bool narrow = width() <= narrowWindowWidth;
    m_ui->frameWidgetOne->setVisible(narrow);
    m_ui->frameWidgets->setVisible(!narrow);
    // Swapping the frames changes the layout, which settles only after this event. A scale worked
    // out right here could be based on the old size of the work area.
    QTimer::singleShot(0, this, SLOT(applyScale()));
}

void CEditor::applyScale() { m_workspaceScale->applyScale(); }
double CEditor::scaleToFit() const { return m_workspaceScale->scaleToFit(); }
void CEditor::setPreviewWidth(int width) { m_workspaceScale->setPreviewWidth(width); }
void CEditor::setPreviewHeight(int height) { m_workspaceScale->setPreviewHeight(height); }

void CEditor::on_comboBoxScaleWindow_activated(int) { m_workspaceScale->whenScaleChosen(); }

void CEditor::on_comboBoxRatio_currentIndexChanged(int index)
{
    // The form's set-up fills the chooser before the window's zoom exists.
    if (m_workspaceScale)
        m_workspaceScale->whenRatioChosen(index);
}

// ---- settings and help ------------------------------------------------------------

void CEditor::saveSettings()
{
    // In play mode the window covers the screen for the show: its own place
    // is the one from before.
    if (!playMode())
        m_placement.save(m_windows->isSplit());
    // Includes both ends of the range, so the combined window's place is kept as well as those of
    // the single inspectors.
    for (int type = IInspector::Widget; type <= IInspector::AllInOne; ++type)
        m_placement.saveToolWindow(type, m_windows->window(IInspector::Type(type)));
    m_pageView->saveBoundingBoxes();
    QSettings settings;
    settings.setValue(alignmentKey, m_ui->checkBoxAlignment->isChecked());
    // Writes the values out now instead of leaving it to the event loop, which closeEvent ends
    // right after this method.
    settings.sync();
}

bool CEditor::loadSettings() { return m_placement.restore(); }

void CEditor::resetSettings()
{
    m_placement.reset();
}

void CEditor::hideEvent(QHideEvent *event)
{
    // Qt hides the window after an accepted close, so this can run a second time straight after
    // closeEvent. That is no problem as long as closing the panels and saving the settings can be
    // repeated.
    closeAllPanels();
    saveSettings();
    QMainWindow::hideEvent(event);
}

void CEditor::showHelp() { m_help.showHelp(); }
void CEditor::serviceSupport() { m_help.serviceSupport(); }
void CEditor::showTutorials() { m_help.showTutorials(); }

void CEditor::setVideoCompatibility() { m_importFront->setVideoCompatibility(); }

bool CEditor::isMainWindowInFocus() const { return CItemClipboard::isMainWindowInFocus(this); }

void CEditor::setBasicRenderLoop()
{
    if (CContentController *controller = m_controller)
        controller->setBasicRenderLoop(m_ui->actionFix_fast_render->isChecked(), true);
}

void CEditor::on_checkBoxAlignment_clicked(bool checked)
{
    QSettings().setValue(alignmentKey, checked);
}

// ---- page layouts, orientation and alignment ---------------------------------------

void CEditor::setupPageLayoutToolButton()
{
    m_layouts->setupPageLayoutToolButton(m_ui->buttonPageLayoutTool, m_ui->menuAlignment_2);
}

void CEditor::setupOrientationUi()
{
    m_layouts->setupOrientationUi(m_ui->actionPortraitOrientation, m_ui->actionLandscapeOrientation);
}

void CEditor::setPageLayoutFree() { m_layouts->choosePageLayout(CEnums::Free); }
void CEditor::setPageLayoutRandom() { m_layouts->choosePageLayout(CEnums::Random); }
void CEditor::setPageLayoutSymmetric() { m_layouts->choosePageLayout(CEnums::Symmetric); }
void CEditor::setPageLayoutTable1ToX() { m_layouts->choosePageLayout(CEnums::Table1ToX); }
void CEditor::setPageLayoutTable2ToX() { m_layouts->choosePageLayout(CEnums::Table2ToX); }
void CEditor::setPageLayoutTable3ToX() { m_layouts->choosePageLayout(CEnums::Table3ToX); }
void CEditor::setPageLayoutTableXTo1() { m_layouts->choosePageLayout(CEnums::TableXTo1); }
void CEditor::setPageLayoutTableXTo2() { m_layouts->choosePageLayout(CEnums::TableXTo2); }
void CEditor::setPageLayoutTableXTo3() { m_layouts->choosePageLayout(CEnums::TableXTo3); }
// Sets the property directly, while the menu slots above go through choosePageLayout of m_layouts.
// Use those when the choice should be treated as the user's.
void CEditor::setPageLayout(CEnums::PageLayout layout) { m_properties->setPageLayout(layout); }
void CEditor::updatePageLayout() { m_layouts->updatePageLayout(); }
void CEditor::whenPageLayoutChanged() { m_layouts->whenPageLayoutChanged(); }
void CEditor::on_toolButtonOpenMenu_clicked() { m_ui->buttonPageLayoutTool->showMenu(); }
bool CEditor::needAlignment() { return m_layouts->needAlignment(); }
void CEditor::whenNeedReorderingBlocks(CPage *page) { m_layouts->whenNeedReorderingBlocks(page); }
// The page is taken from the sender, so this slot has to be connected to a signal of a CPage.
// Another kind of sender, or none, hands a null to requestPlacement.
void CEditor::updateBlocksPlacement() { m_layouts->requestPlacement(qobject_cast<CPage *>(sender())); }
void CEditor::whenOrientationChanged() { m_layouts->whenOrientationChanged(); }
void CEditor::transposePagesLayout() { m_layouts->transposePagesLayout(); }
void CEditor::on_pushButtonOrderToJournal_clicked() { m_layouts->copyCurrentPageGeometry(); }
QList<CPageItem *> CEditor::getSelectedPageItems() const { return m_layouts->getSelectedPageItems(); }
void CEditor::alignBlocks(Qt::Alignment alignment) { m_layouts->alignBlocks(alignment); }
void CEditor::distributeBlocks(Qt::Orientation orientation) { m_layouts->distributeBlocks(orientation); }
void CEditor::resizeBlocks(Qt::Orientation orientation) { m_layouts->resizeBlocks(orientation); }
void CEditor::fitBlocks(Qt::Orientation orientation) { m_layouts->fitBlocks(orientation); }
void CEditor::on_buttonAlignLeft_clicked() { alignBlocks(Qt::AlignLeft); }
void CEditor::on_buttonAlignH_clicked() { alignBlocks(Qt::AlignHCenter); }
void CEditor::on_buttonAlignRight_clicked() { alignBlocks(Qt::AlignRight); }
void CEditor::on_buttonAlignTop_clicked() { alignBlocks(Qt::AlignTop); }
void CEditor::on_buttonAlignV_clicked() { alignBlocks(Qt::AlignVCenter); }
void CEditor::on_buttonAlignBottom_clicked() { alignBlocks(Qt::AlignBottom); }
void CEditor::on_buttonDistributeH_clicked() { distributeBlocks(Qt::Horizontal); }
void CEditor::on_buttonDistributeV_clicked() { distributeBlocks(Qt::Vertical); }
// The orientation names the direction in which the size changes, so matching heights is vertical
// and matching widths is horizontal. The two fit slots below follow the same rule.
void CEditor::on_buttonAlignHeight_clicked() { resizeBlocks(Qt::Vertical); }
void CEditor::on_buttonAlignWidth_clicked() { resizeBlocks(Qt::Horizontal); }
void CEditor::on_buttonFillBlockPageWidth_clicked() { fitBlocks(Qt::Horizontal); }
void CEditor::on_buttonFillBlockPageHeight_clicked() { fitBlocks(Qt::Vertical); }

// ---- item clipboard, moves and deletion ------------------------------------------------

void CEditor::copyItem() { m_clipboard->copyItem(); }
bool CEditor::pasteItemAfter() { return m_clipboard->pasteItemAfter(); }
bool CEditor::pasteItemInto() { return m_clipboard->pasteItemInto(); }
void CEditor::pasteItemIntoOrAfter() { m_clipboard->pasteItemIntoOrAfter(); }
void CEditor::whenCopyAction() { m_clipboard->whenCopyAction(); }
void CEditor::whenPasteAction() { m_clipboard->whenPasteAction(); }
// The clipboard doesn't touch the undo stack itself. The commands it emits are connected to
// execCommand, which pushes them and then brings selection and placement up to date.
void CEditor::deleteSelectedItems() { m_clipboard->deleteSelectedItems(); }
void CEditor::requestPathsToBeDeleted(const QStringList &paths) { m_clipboard->requestPathsToBeDeleted(paths); }

void CEditor::moveItem(const QString &path, const QString &newParentPath, int destinationRow)
{
    m_clipboard->moveItem(path, newParentPath, destinationRow);
}

void CEditor::on_commandLinkButtonItemUp_clicked() { m_clipboard->moveCurrentUp(); }
void CEditor::on_commandLinkButtonItemDown_clicked() { m_clipboard->moveCurrentDown(); }

// ---- the data processor --------------------------------------------------------

void CEditor::onDataProcessorBusyChanged()
{
    // The signal only says that something changed, so the state is read from the processor here.
    setEditorBusy(m_dataProcessor->isBusy());
}

// ---- templates, styles, export, recent files, updates ------------------------------

CFormTemplates *CEditor::templatesWizard() const { return m_dialogs->templatesWizard(); }
CFormWidgets *CEditor::widgetChooser() const { return m_dialogs->widgetChooser(); }
void CEditor::whenTemplatesClosed() { m_dialogs->whenTemplatesClosed(); }
void CEditor::showTemplatesWizard() { m_dialogs->showTemplatesWizard(); }

void CEditor::checkVersion()
{
    if (CUpdater *updater = m_updateCheck->updater())
        updater->checkVersion();
}

void CEditor::enableCheckForUpdates(bool enable) { m_updateCheck->enable(enable); }
void CEditor::whenUpdateInfoReceived(const QString &version) { m_updateCheck->whenUpdateInfoReceived(version); }

void CEditor::copyStyle()
{
    m_styleSets->copyStyle();
    // Called directly so that the menu's entries are refreshed even if copying leads to no
    // copiedStyleChanged signal.
    updateContentMenuActions();
}

void CEditor::pasteStyle() { m_styleSets->pasteStyle(); }
void CEditor::setCurrentPageFontAsDefault() { m_styleSets->setCurrentPageFontAsDefault(); }
void CEditor::applyCurrentBlockStyleToPage() { m_styleSets->applyCurrentBlockStyleToPage(); }
void CEditor::setCurrentStyleAsDefault() { m_styleSets->setCurrentStyleAsDefault(); }
void CEditor::saveStyleAsDefault() { m_styleSets->saveStyleAsDefault(); }
void CEditor::clearSavedDefaultStyle() { m_styleSets->clearSavedDefaultStyle(); }
void CEditor::setNewStyle() { m_styleSets->setNewStyle(); }
// One slot serves all the entries for user styles and tells them apart by the sender. Called by
// anything but a QAction, it passes a null on.
void CEditor::setActions() { m_styleSets->chooseUserStyle(qobject_cast<QAction *>(sender())); }
void CEditor::loadSavedDefaultStyle() { m_styleSets->loadSavedDefaultStyle(); }
void CEditor::saveNewStyle(const QString &name) { m_styleSets->saveSet(name); }
void CEditor::loadNewSavedStyle(const QString &name) { m_styleSets->loadSet(name); }

// The three exports take the same way through m_files and differ only in the follow-up value they
// hand over.
void CEditor::exportMagazineWindows() { m_files->exportMagazine(CProjectFiles::ExportWindowsFollowUp); }
void CEditor::exportMagazineMac() { m_files->exportMagazine(CProjectFiles::ExportMacFollowUp); }
void CEditor::exportMagazineToMobile() { m_files->exportMagazine(CProjectFiles::ExportMobileFollowUp); }
void CEditor::saveStandaloneProject() { m_exporter->saveStandaloneProject(fileName()); }
void CEditor::addRecentFile(const QString &fileName) { m_recentFiles->addRecentFile(fileName); }
void CEditor::updateRecentFileActions() { m_recentFiles->updateRecentFileActions(); }

void CEditor::openRecentFile()
{
    // The file name comes from the action's data, not from its visible text, so the text can be
    // shortened or numbered freely. A call that doesn't come from an action is ignored.
    if (auto *action = qobject_cast<QAction *>(sender()))
        m_recentFiles->open(action->data().toString());
}

void CEditor::aboutForm() { m_help.showAbout(); }

void CEditor::on_buttonOpenWidgets_clicked() { m_dialogs->showWidgetChooser(); }

// ---- tool windows -----------------------------------------------------------------

QWidget *CEditor::getInspector(IInspector::Type type) { return m_windows->getInspector(type); }
void CEditor::showInspector(IInspector::Type type) { m_windows->showInspector(type); }
void CEditor::hideInspector(IInspector::Type type) { m_windows->hideInspector(type); }
void CEditor::toggleInspector(IInspector::Type type) { m_windows->toggleInspector(type); }
void CEditor::whenInspectorClosed(IInspector::Type type) { m_windows->whenInspectorClosed(type); }
// In spite of their names, this slot and those below it toggle their inspector. Code that needs a
// window to be open should call showInspector with the type instead.
void CEditor::showInspectorWidget() { toggleInspector(IInspector::Widget); }
void CEditor::showInspectorGeometry() { toggleInspector(IInspector::Geometry); }
void CEditor::showInspectorAppearance() { toggleInspector(IInspector::Appearance); }
void CEditor::showInspectorInteractive() { toggleInspector(IInspector::Interactive); }
void CEditor::showInspectorPage() { toggleInspector(IInspector::Page); }
void CEditor::showInspectorPresentation() { toggleInspector(IInspector::Presentation); }
void CEditor::showInspectorToolbar() { toggleInspector(IInspector::Toolbar); }
void CEditor::showInspectorContents() { toggleInspector(IInspector::Contents); }
void CEditor::showInspectorFont() { toggleInspector(IInspector::Font); }
void CEditor::showInspectorEmail() { toggleInspector(IInspector::Email); }
void CEditor::showInspectorCirclemenu() { toggleInspector(IInspector::Circlemenu); }
void CEditor::hideInspectors() { m_windows->hideInspectors(); }
void CEditor::showInspectors() { m_windows->showInspectors(); }
void CEditor::closeAllPanels() { m_windows->closeAllPanels(); }
void CEditor::setSplittedView(bool split) { m_windows->setSplittedView(split); }
void CEditor::showScriptEditor() { m_windows->showScriptEditor(); }
void CEditor::hideScriptEditor() { m_windows->hideScriptEditor(); }
void CEditor::toggleActionsEditorVisible() { m_windows->toggleActionsEditorVisible(); }
void CEditor::updateScriptEditorBase() { m_windows->updateScriptEditorBase(); }

// ---- project files ----------------------------------------------------------

QString CEditor::fileName() const { return m_files->fileName(); }
void CEditor::newMagazine() { m_files->newMagazine(); }
void CEditor::newMagazinePart2() { m_files->attachFirstPage(); }
void CEditor::openMagazineDialog() { m_files->openMagazineDialog(); }
void CEditor::openMagazine(const QString &fileName) { m_files->openMagazine(fileName); }
void CEditor::openMagazinePart2() { m_files->reloadPackage(); }
void CEditor::resetMagazine() { m_files->resetMagazine(); }
bool CEditor::saveMagazine() { return m_files->saveMagazine(); }
bool CEditor::saveAsMagazine() { return m_files->saveAsMagazine(); }
void CEditor::onImportFinished(const QString &xmlFilename) { m_files->onImportFinished(xmlFilename); }
void CEditor::whenImportFailed(const QString &message) { m_files->whenImportFailed(message); }
void CEditor::updateVersionInfo() { m_files->updateVersionInfo(); }
void CEditor::whenCleanupFinished() { m_files->whenCleanupFinished(); }
void CEditor::whenExportFinished(const QString &package) { m_files->whenExportFinished(package); }

void CEditor::whenExportFailed(const QString &package, const QString &message)
{
    m_files->whenExportFailed(package, message);
}

void CEditor::whenCacheControllerOperationChanged(CCacheController::CacheControllerState op)
{
    m_files->whenCacheControllerOperationChanged(op);
}

void CEditor::doAutosave() { m_files->doAutosave(); }
bool CEditor::tryToRestoreSession() { return m_files->tryToRestoreSession(); }

void CEditor::openAtStart(const QString &package)
{
    // Has to be matched by releaseFirstFrame, which the timer below calls. A change that lets the
    // timer end without that call would leave the page view waiting.
    m_pageView->holdFirstFrame();
    QTimer::singleShot(0, this, [this, package] {
        openMagazine(package);
        // The first frame counts once the package is loaded and its page
        // made, or once it was refused and the new project stays.
        auto *poll = new QTimer(this);
        // The timer asks again every 5 milliseconds, which adds only a few milliseconds to the
        // wait for the first frame. Being a child of the window, it goes with the window if that
        // closes first.
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            CContentController *controller = m_controller;
            const QQmlEngine *engine = controller ? controller->engine() : nullptr;
            // The engine or its incubation controller may be absent, and then nothing counts as
            // being made. A count above zero means that QML objects are still being created in the
            // background.
            const bool making = engine && engine->incubationController()
                                && engine->incubationController()->incubatingObjectCount() > 0;
            // All three have to be over in the same tick: a running operation, a project reset and
            // items still being made. After a refused package none of them need hold, so the first
            // tick can already release the frame.
            if (isBusy() || isResetInProgress() || making)
                return;
            // The timer is deleted only once control is back in the event loop, so the rest of
            // this function can still run. Stopping it as well rules out another tick and a second
            // release.
            poll->deleteLater();
            poll->stop();
            m_pageView->releaseFirstFrame();
        });
        poll->start();
    });
}

void CEditor::askForRestore() { m_files->askForRestore(); }

void CEditor::closeEvent(QCloseEvent *event)
{
    closeAllPanels();
    // A refusal leaves the window open and returns before shutDown, so the project files stay in
    // use and the program goes on.
    if (!m_files->mayClose()) {
        event->ignore();
        return;
    }
    // Reached only after mayClose has agreed, so shutDown need not ask again.
    m_files->shutDown();
    saveSettings();
    event->accept();
    // Ends the program even if tool windows are still open; Qt's own rule would wait until the
    // last window is closed. Quitting also sends aboutToQuit, at which the save worker is switched
    // off.
    QCoreApplication::quit();
}

// ---- insertion ------------------------------------------------------------------

void CEditor::addPage() { m_insertion->addPage(); }
void CEditor::attachPage() { m_insertion->attachPage(); }
void CEditor::addBlockGroup() { m_insertion->addBlockGroup(); }
void CEditor::createBlockGroupFromSelection() { m_insertion->createBlockGroupFromSelection(); }
// The insertion works from the current selection and sends its commands back through the
// execCommand signal, so what it adds by command can be undone like any other change.
void CEditor::addBlock(CBlock::DelegateType type) { m_insertion->addBlock(type); }
void CEditor::message3dWidget() { m_insertion->message3dWidget(); }
void CEditor::convertPdfToGallery() { m_insertion->convertPdfToGallery(); }
void CEditor::whenDndVideoFinded() { m_insertion->whenDndVideoFinded(); }
void CEditor::whenDndProcessingFinished(int reason) { m_insertion->whenDndProcessingFinished(reason); }

// The slots from here on are found by the buttons' names in the form, and those don't all match
// the widget types: Sound adds Audio, DragVideo adds Animation and Imgmap adds InteractiveImage. A
// new button needs a slot that follows the same naming pattern.
void CEditor::on_pushButtonBlockText_clicked() { addBlock(CBlock::Text); }
void CEditor::on_pushButtonBlockGallery_clicked() { addBlock(CBlock::Gallery); }
void CEditor::on_pushButtonBlockSound_clicked() { addBlock(CBlock::Audio); }
void CEditor::on_pushButtonBlockWeb_clicked() { addBlock(CBlock::Web); }
void CEditor::on_pushButtonBlockYoutube_clicked() { addBlock(CBlock::OnlineVideo); }
void CEditor::on_pushButtonBlockMap_clicked() { addBlock(CBlock::OnlineMap); }
void CEditor::on_pushButtonBlockVideo_clicked() { addBlock(CBlock::Video); }
void CEditor::on_pushButtonBlockDragVideo_clicked() { addBlock(CBlock::Animation); }
void CEditor::on_pushButtonBlockCamera_clicked() { addBlock(CBlock::Camera); }
void CEditor::on_pushButtonBlockPDF_clicked() { addBlock(CBlock::Pdf); }
void CEditor::on_pushButtonBlockImgmap_clicked() { addBlock(CBlock::InteractiveImage); }
void CEditor::on_pushButtonBlock3dModel_clicked() { addBlock(CBlock::Model3D); }
void CEditor::on_pushButtonBlockChart_clicked() { addBlock(CBlock::Chart); }
void CEditor::on_pushButtonBlockTable_clicked() { addBlock(CBlock::Table); }
void CEditor::on_pushButtonBlockControls_clicked() { addBlock(CBlock::Controls); }
void CEditor::on_pushButtonBlockCalendar_clicked() { addBlock(CBlock::Calendar); }
