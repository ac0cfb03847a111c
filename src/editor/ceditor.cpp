/*
 * Builds the editor's main window and ties its parts together. Selection, project files and
 * insertion live in collaborator objects; the window forwards calls to them and repeats their
 * signals as its own. Changes made by the parts arrive as undo commands at execCommand(), which
 * pushes them on the one undo stack and then sets the selection. Tool windows are made on first
 * use and tracked by type in two parallel lists, the windows and their shown marks, which play
 * mode reads to bring them back. The constructor's order of steps matters, so a new connection
 * needs a deliberate place.
 */
#include "ceditor.h"
#include "ui_ceditor.h"

#include "canalytics.h"
#include "capppaths.h"
#include "cbinder.h"
#include "ccachefonts.h"
#include "ccontentcontroller.h"
#include "cdocumentationsite.h"
#include "ceditoreventsfilter.h"
#include "ceditorproperties.h"
#include "cinsertion.h"
#include "cinspectorfactory.h"
#include "cmagazine.h"
#include "cmodalseam.h"
#include "cobjectpropertyselector.h"
#include "cpage.h"
#include "cprojectfiles.h"
#include "cproject.h"
#include "csaveworker.h"
#include "cscriptadaptor.h"
#include "cselection.h"
#include "cstyle.h"
#include "curlseam.h"
#include "actions/cscriptseditor.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorbinder.h"
#include "controls/ceditorutils.h"
#include "controls/cmapmodeleditor.h"
#include "import/cdatacollection.h"
#include "import/ceditordataprocessor.h"
#include "inspectors/cinspector.h"
#include "layout/cpageitemeditor.h"
#include "model/ccontenttreemenu.h"
#include "model/ceditorcontentmodel.h"
#include "model/cmoveitemcommand.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>
#include <QUrl>

namespace {

// The makers' documentation and web sites.
const char *const webSite = "https://quillon.app/";

// The check box, the question in needAlignment() and saveSettings() write this key, and the
// constructor reads it, so its spelling is kept in one place.
const QString alignmentKey = QStringLiteral("alignment");
const QString showBoundingBoxKey = QStringLiteral("ShowBoundingBox");

// Positions of the workspace zoom chooser, and the preview resolution
// chooser's entry for the magazine's own size.
enum ScaleIndex { ScaleFitIndex = 0, Scale100Index = 1 };
// whenModelResetEnd() and whenMagazineGeometryChanged() go back to this entry, because they set
// the preview size to the magazine's own.
const int ownRatioIndex = 0;

// Up to this width the toolbar shows one button for all widgets.
const int narrowWindowWidth = 1199;

// The light look of small menus and check-box squares on the dark window.
const QColor lightBackground(QStringLiteral("#eee"));
const QColor darkText(QStringLiteral("#222"));

} // namespace

// C++ initialises members in the order of their declaration in the class, not of this list, and
// several entries read earlier ones: m_magazine comes from m_project, m_selection takes
// m_contentModel and m_magazine, and m_insertion takes four of them. A change to the declaration
// order can hand out unset pointers. The inspector lists have AllInOne + 1 slots, so that a type
// is itself the index, up to and including AllInOne.
CEditor::CEditor(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::CEditor)
    , m_undoStack(new QUndoStack(this))
    , m_bindingProcessor(new CBindingProcessor(this))
    , m_dataProcessor(new CEditorDataProcessor(this, this))
    , m_contentModel(new CEditorContentModel(this, true))
    , m_project(CProject::instance())
    , m_magazine(m_project->magazine())
    , m_contentTreeMenu(new CContentTreeMenu(this))
    , m_selection(new CSelection(m_contentModel, m_magazine, this))
    , m_saveWorker(new CSaveWorker(this))
    , m_files(new CProjectFiles(m_project, m_undoStack, m_contentModel, m_selection, this, this))
    , m_properties(new CEditorProperties(this))
    , m_insertion(new CInsertion(m_selection, m_magazine, m_dataProcessor, m_properties, this, this))
    , m_placement(this)
    , m_pageItemEditor(new CPageItemEditor(this))
    , m_copiedStyle(new CStyle(CEnums::None, this))
    , m_inspectors(IInspector::AllInOne + 1)
    , m_inspectorShown(IInspector::AllInOne + 1, false)
{
    // Both globals are set before setupUi(), so that whatever runs from here on can find the
    // window through them. The collaborators from the initialiser list were constructed earlier,
    // when the globals did not point here yet.
    IEditor::instance = this;
    CEditorUtils::mainWindow = this;

    m_ui->setupUi(this);

    // Register the system's, the program's and the extracted project fonts
    // in the background; the thread deletes itself when done.
    auto *fonts = new CCacheFonts(true);
    m_fontCache = fonts;
    fonts->setSystemFontPath(CCacheFonts::systemFontFolders());
    fonts->setResourceFontPath(CAppPaths::resourcesPath() + QStringLiteral("fonts/"));
    fonts->setCacheFontPath(CAppPaths::fontsPath());
    // The folders are set before start(), since the thread may read them as soon as it runs.
    fonts->start(QThread::LowPriority);

    m_magazine->plugObject(m_properties, QStringLiteral("editorProperties"));

    m_ui->frameNavigation->setWindowTitle(tr("Content tree"));
    m_ui->presentationFrame->setWindowTitle(tr("Presentation View"));
    m_ui->errorStatus->hide();
    m_ui->fixErrorButton->hide();
    connect(m_ui->fixErrorButton, &QPushButton::clicked, m_contentModel, &CEditorContentModel::fixIntegrity);

    constructUndoView();
    // Qt accepts a limit only while the stack is empty, so it is set before a command can arrive.
    // From the 101st command on, each new one pushes the oldest out.
    m_undoStack->setUndoLimit(100);

    m_saveWorker->setModel(m_contentModel);
    m_saveWorker->setEnabled(true);
    connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { m_saveWorker->setEnabled(false); },
            Qt::DirectConnection);

    CEditorBinder::editor = this;

    // The menu entries and their tool buttons follow each other.
    CBinder::bindProperties(m_ui->actionInspector, "checked", m_ui->buttonOpenInspector, "checked", this);
    CBinder::bindProperties(m_ui->buttonOpenInspector, "checked", m_ui->actionInspector, "checked", this);
    CBinder::bindProperties(m_ui->actionActions, "checked", m_ui->buttonOpenActions, "checked", this);
    CBinder::bindProperties(m_ui->buttonOpenActions, "checked", m_ui->actionActions, "checked", this);
    CBinder::bindProperties(m_ui->buttonPauseActions, "checked", this, "scriptingDisabled", this);
    CBinder::bindProperties(this, "scriptingDisabled", m_ui->buttonPauseActions, "checked", this);

    connect(m_pageItemEditor, &CPageItemEditor::execCommand, this, &CEditor::execCommand);
    // The page view edits the items of a widget through this one, by path.
    m_mapModelEditor = new CMapModelEditor(this);
    connect(m_mapModelEditor, &CMapModelEditor::execCommand, this, &CEditor::execCommand);
    connect(m_contentModel, &CEditorContentModel::execCommand, this, &CEditor::execCommand);

    // The import's progress stays hidden until the import front shows it.
    auto *progress = new QProgressDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // A QProgressDialog can show itself once its minimum duration has passed, even when no
    // progress was reported. cancel() stops that timer, and it comes before the connection to
    // stop() below.
    progress->cancel();
    progress->setWindowModality(Qt::ApplicationModal);
    connect(progress, &QProgressDialog::canceled, m_dataProcessor, &CEditorDataProcessor::stop);
    m_dataProcessor->setProgressDialog(progress);
    // A starting value only: whenModelResetEnd() and whenMagazineGeometryChanged() replace it by
    // the longer side of the magazine.
    m_dataProcessor->setImageSize(1920);

    connect(m_dataProcessor, &CEditorDataProcessor::execCommand, this, &CEditor::execCommand);
    connect(m_dataProcessor, &CEditorDataProcessor::videoFound, this, &CEditor::whenDndVideoFinded);
    connect(m_dataProcessor, &CEditorDataProcessor::blocksProcessingFinished, this,
            &CEditor::whenDndProcessingFinished);
    connect(m_dataProcessor, &CEditorDataProcessor::busyChanged, this, &CEditor::onDataProcessorBusyChanged);
    connect(m_ui->dndWidget, &CDnDWidget::addFiles, m_dataProcessor, &CEditorDataProcessor::processAddFiles);
    // The direct connection makes the processor run inside the signal's emission, while the
    // dropped data is still held by the drop being handled.
    connect(m_ui->dndWidget, &CDnDWidget::addDragNDropData, m_dataProcessor,
            &CEditorDataProcessor::processDragNDropData, Qt::DirectConnection);
    // The import index of the working folder, once the event loop runs.
    QTimer::singleShot(10, CDataCollection::instance(), SLOT(load()));

    // setModel() gives the tree a new selection model, and connectCollaborators() hands that one
    // to CSelection. In the other order the selection would listen to an object the tree no longer
    // uses.
    m_ui->contentsTree->setModel(m_contentModel);
    connectCollaborators();

    // This signal comes while the old items still exist, so the selection can let go of them. Its
    // counterpart, modelReset, leads to whenModelResetEnd() further down.
    connect(m_contentModel, &QAbstractItemModel::modelAboutToBeReset, this, &CEditor::whenModelResetBegin);
    connect(m_contentModel, &CContentModel::wantMoveRows, this, &CEditor::moveItems);

    // Makes both types creatable from QML under these import names and version 1.0. The QML files
    // name them in their import lines, so a change here has to be made there too.
    qmlRegisterType<CPageItemEditor>("BlockEditor", 1, 0, "BlockEditor");
    qmlRegisterType<CEditorProperties>("CEditorProperties", 1, 0, "CEditorProperties");

    connect(this, &CEditor::currentBaseChanged, this, &CEditor::updateContentMenuActions);
    connect(this, &CEditor::currentBaseChanged, this, &CEditor::reconnectAndUpdateActionsNumber);
    connect(this, &CEditor::copiedStyleChanged, this, &CEditor::updateContentMenuActions);

    connect(m_magazine, &CMagazine::pagesCountAbsChanged, this, &CEditor::whenPagesCountAbsChanged);
    connect(m_magazine, &CMagazine::widthChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_magazine, &CMagazine::heightChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_contentModel, &QAbstractItemModel::modelReset, this, &CEditor::whenModelResetEnd);
    connect(m_ui->contentsTree, &QTreeView::doubleClicked, this, &CEditor::whenDoubleClickOnContentTree);
    connect(this, &CEditor::selectedPathsChanged, this, &CEditor::whenSelectionChanged);

    connect(m_contentTreeMenu->addPageAction, &QAction::triggered, this, &CEditor::addPage);
    connect(m_contentTreeMenu->attachPageAction, &QAction::triggered, this, &CEditor::attachPage);
    connect(m_contentTreeMenu->addGroupAction, &QAction::triggered, this, &CEditor::addBlockGroup);
    connect(m_contentTreeMenu->groupBlocksAction, &QAction::triggered, this, &CEditor::createBlockGroupFromSelection);
    connect(m_contentTreeMenu->copyItemAction, &QAction::triggered, this, &CEditor::copyItem);
    connect(m_contentTreeMenu->pasteItemAfterAction, &QAction::triggered, this, &CEditor::pasteItemAfter);
    connect(m_contentTreeMenu->pasteItemIntoAction, &QAction::triggered, this, &CEditor::pasteItemInto);
    connect(m_contentTreeMenu->deleteItemAction, &QAction::triggered, this, &CEditor::deleteSelectedItems);
    connect(m_contentTreeMenu->copyStyleAction, &QAction::triggered, this, &CEditor::copyStyle);
    connect(m_contentTreeMenu->pasteStyleAction, &QAction::triggered, this, &CEditor::pasteStyle);
    connect(m_ui->commandLinkAddPage, &QAbstractButton::clicked, this, &CEditor::addPage);
    connect(m_ui->commandLinkAddGroup, &QAbstractButton::clicked, this, &CEditor::addBlockGroup);
    connect(m_ui->commandLinkButtonDeleteItem, &QAbstractButton::clicked, this, &CEditor::deleteSelectedItems);

    m_ui->scrollAreaWidgetQuick->setMinimumWidth(0);
    m_ui->scrollAreaWidgetQuick->setMinimumHeight(0);

    updateCaption();
    updateContentMenuActions();

    if (QMenu *layoutMenu = m_ui->buttonPageLayoutTool->menu())
        layoutMenu->setStyleSheet(QStringLiteral("QWidget {\n background-color: #333;\n}\n"
                                                 "QMenu::item:selected {\n background-color: #0381ef;\n}\n"));
    applyScale();

    connectMenuActions();

    QSettings settings;
    m_ui->checkBoxCompatibilityMode->hide();
    // setChecked() does not emit triggered, the signal that setVideoCompatibility() is connected
    // to. The stored value is therefore not written back, and the data processor has to be told
    // separately on the next line.
    m_ui->actionConvert->setChecked(settings.value(QStringLiteral("mp4")).toBool());
    m_dataProcessor->setVideoCompatibility(settings.value(QStringLiteral("mp4")).toBool());
    m_ui->checkBoxAlignment->setChecked(settings.value(alignmentKey).toBool());
    // Without the key the entry keeps the state the form gave it; reading a missing value would
    // untick it instead.
    if (settings.contains(QStringLiteral("basicRenderLoop")))
        m_ui->actionFix_fast_render->setChecked(settings.value(QStringLiteral("basicRenderLoop")).toBool());

    // The selection fans out: the binding registry drops the old bindings
    // before any inspector binds anew.
    connect(this, &CEditor::currentBaseChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentBaseChanged);
    // Qt calls slots in the order they were connected. The inspectors are created only from
    // startInspector() on, when the event loop runs, so connections they make to these signals
    // come after the registry's.
    connect(this, &CEditor::currentPagesContainerChanged, m_bindingProcessor,
            &CBindingProcessor::whenCurrentPagesContainerChanged);
    connect(this, &CEditor::currentPageChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentPageChanged);
    connect(this, &CEditor::currentPageChanged, this, &CEditor::whenCurrentPageChanged);
    connect(this, &CEditor::selectedPageItemPathsChanged, m_pageItemEditor, &CPageItemEditor::setItemPaths);
    connect(this, &CEditor::playModeChanged, this, &CEditor::whenPlayModeChanged);
    // The chooser and the scale property are joined in both directions: a choice by the user
    // becomes an undoable CommandEditorProperty, and a change of the property, for example by
    // undo, goes back to the chooser through the second binding.
    m_bindingProcessor->bindUiToGeneratedClass(m_ui->comboBoxScaleWindow, m_properties,
                                               CEditorProperties::ScaleProperty, CommandEditorProperty);
    m_bindingProcessor->bindGeneratedClassToUiComponent(m_properties, CEditorProperties::ScaleProperty,
                                                        m_ui->comboBoxScaleWindow,
                                                        CBindingProcessor::BindingPermanent);
    m_bindingProcessor->bindUiToGeneratedClass(m_ui->checkBoxCompatibilityMode, m_properties,
                                               CEditorProperties::MobileOSCompatibilityModeProperty,
                                               CommandEditorProperty);
    m_bindingProcessor->bindGeneratedClassToUiComponent(m_properties,
                                                        CEditorProperties::MobileOSCompatibilityModeProperty,
                                                        m_ui->checkBoxCompatibilityMode,
                                                        CBindingProcessor::BindingPermanent);

    // A missing key would read as false, so the default of shown boxes is written out on the first
    // start.
    if (!settings.contains(showBoundingBoxKey))
        settings.setValue(showBoundingBoxKey, true);
    // The clicked signal reports the user's clicks but not setChecked(), which is why
    // setShowBoundingBoxes() is called directly after the box is set below.
    connect(m_ui->checkBoxShowBoundingBox, &QCheckBox::clicked, this, &CEditor::setShowBoundingBoxes);
    const bool boxes = settings.value(showBoundingBoxKey).toBool();
    m_ui->checkBoxShowBoundingBox->setChecked(boxes);
    setShowBoundingBoxes(boxes);

    // The zero timer puts off the first inspector until the constructor has returned and the event
    // loop runs, when the window is complete.
    QTimer::singleShot(0, this, SLOT(startInspector()));
    // Despite its name the key holds true after the first start. On that start it is missing and
    // reads as false, so the wizard is called once, half a second later.
    if (!settings.value(QStringLiteral("firstRun")).toBool()) {
        settings.setValue(QStringLiteral("firstRun"), true);
        QTimer::singleShot(500, this, SLOT(showTemplatesWizard()));
    }
    connect(m_properties, &CEditorProperties::scaleChanged, this, &CEditor::applyScale);

    disableUnavailableControls();
    polishLook();
}

CEditor::~CEditor()
{
    // The collaborators speak for this window, which is going.
    for (QObject *sender : std::initializer_list<QObject *>{m_selection, m_files, m_insertion})
        disconnect(sender, nullptr, this, nullptr);
    // Clearing the undo stack announces a change of its clean state, which
    // the caption follows: let that happen while the window is still whole,
    // not among its children's deletion.
    delete m_undoStack;
    // The deleted stack has left the window's list of children, so the base class does not delete
    // it again.
    m_undoStack = nullptr;
    // The font thread deletes itself when done; never leave it running.
    if (m_fontCache) {
        // The request only asks the thread to end; wait() then blocks until it has, since
        // destroying a QThread that still runs aborts the program.
        m_fontCache->requestInterruption();
        m_fontCache->wait();
    }
    // The view belongs to start-up; only its container is ours.
    if (m_view)
        m_view->setParent(static_cast<QWindow *>(nullptr));
    // Deleting a null pointer does nothing, so types that were never opened need no check. The
    // windows go before m_ui, because whenInspectorClosed() reaches a menu entry through it.
    for (int type = IInspector::AllInOne; type >= IInspector::Geometry; --type)
        delete m_inspectors.at(type).data();
    // This frees only the structure of pointers. The widgets it names are children of the window
    // and are deleted by the base class afterwards.
    delete m_ui;
    m_ui = nullptr;
}

// Most connections here join a collaborator's signal to the signal of the same name on the window.
// Listeners can thus stay connected to the editor and need not know which object holds the state.
void CEditor::connectCollaborators()
{
    // This must follow setModel() on the tree, as the selection model does not outlive a change of
    // model.
    m_selection->setTreeSelectionModel(m_ui->contentsTree->selectionModel());
    // The content controller is read once here, and again for the cache controller below. Both
    // objects get null if it does not exist yet, whereas the methods further down look it up at
    // each call.
    m_selection->setContentController(CContentController::m_instance);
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

    m_files->setCacheController(cacheController());
    m_files->setSaveWorker(m_saveWorker);
    connect(m_files, &CProjectFiles::resetInProgressChanged, this, &CEditor::resetInProgressChanged);
    connect(m_files, &CProjectFiles::busyChanged, this, &CEditor::setEditorBusy);
    connect(m_files, &CProjectFiles::captionChanged, this, &CEditor::captionChanged);
    connect(m_files, &CProjectFiles::aboutToAsk, this, &CEditor::leavePlayMode);
    connect(m_files, &CProjectFiles::closeRequested, this, &QWidget::close);
    // When a project is being replaced, the view drops the resources it holds for the old one. A
    // pause of the scripts ends with the project it was set for.
    connect(m_files, &CProjectFiles::resetting, this, [this] {
        if (m_view)
            m_view->releaseResources();
        setScriptingDisabled(false);
    });

    // The insertion gets a function and not a value, because needAlignment() may put a question to
    // the user. It is asked at the moment of an insertion, not at start-up.
    m_insertion->setAlignmentQuery([this] { return needAlignment(); });
    connect(m_insertion, &CInsertion::execCommand, this, &CEditor::execCommand);
    connect(m_insertion, &CInsertion::firstPageNeeded, m_files, &CProjectFiles::attachFirstPage);
    // Only the tick follows here. setChecked() does not emit triggered, so setVideoCompatibility()
    // does not run a second time.
    connect(m_insertion, &CInsertion::videoCompatibilityRemembered, m_ui->actionConvert, &QAction::setChecked);
}

// The answer of the parts that are not built yet. Callers pass Q_FUNC_INFO, so the log names the
// method that was reached.
void CEditor::notAvailable(const char *function) const
{
    qInfo().noquote() << function << "is not available yet";
}

// The view is a child of the window with the Qt::Tool flag, which makes it a separate window that
// stays above its parent. Its visibility and the menu entry follow each other, so closing it by
// its own frame also unticks the entry.
void CEditor::constructUndoView()
{
    m_undoView = new QUndoView(m_undoStack, this);
    m_undoView->setWindowFlags(Qt::Tool);
    m_undoView->setWindowTitle(tr("Undo stack view"));
    m_undoView->setStyleSheet(QStringLiteral("QListView {\n background: #333;\n}\nQListView:item {\n padding: "
                                             "2px;\n}\nQListView::item:selected {\n    background-color: "
                                             "#0381ef;\n}\n"));
    // The loop between entry and view ends by itself: toggled is emitted only when the tick really
    // changes, so the setChecked() coming back from the filter has no further effect.
    connect(m_ui->actionShowUndoActions, &QAction::toggled, m_undoView, &QWidget::setVisible);
    auto *filter = new CEditorEventsFilter(this);
    m_undoView->installEventFilter(filter);
    connect(filter, &CEditorEventsFilter::visibleChanged, m_ui->actionShowUndoActions, &QAction::setChecked);
}

// Replaces the form's undo and redo entries by actions of the undo stack, which enable and disable
// themselves as steps come and go. The pointers in m_ui are redirected to the new actions. Code
// that took the old pointers before this call would be left with deleted objects.
void CEditor::installUndoActions()
{
    struct Entry
    {
        // The address of the member in m_ui, not its value, so that the loop can store the new
        // action there.
        QAction **formAction;
        QAction *stackAction;
        QString prefix;
        QString plain;
        // The undo and the redo entry share one loop, so the signal to follow is kept as a pointer
        // to the member function.
        void (QUndoStack::*textChanged)(const QString &);
        // The text at this moment. The signal reports only later changes, so the first label has
        // to be set from here.
        QString text;
        QKeySequence::StandardKey key;
    };
    const Entry entries[] = {
        {&m_ui->actionUndo, m_undoStack->createUndoAction(this, tr("Undo:")), tr("Undo:"), tr("Undo"),
         &QUndoStack::undoTextChanged, m_undoStack->undoText(), QKeySequence::Undo},
        {&m_ui->actionRedo, m_undoStack->createRedoAction(this, tr("Redo:")), tr("Redo:"), tr("Redo"),
         &QUndoStack::redoTextChanged, m_undoStack->redoText(), QKeySequence::Redo}};
    for (const Entry &entry : entries) {
        QAction *action = entry.stackAction;
        // The new action takes over the object name, so that a search by name still finds the
        // entry.
        action->setObjectName((*entry.formAction)->objectName());
        action->setShortcut(entry.key);
        // "Undo: Add page" while there is a step to undo, the plain word when
        // there is none.
        auto label = [action, prefix = entry.prefix, plain = entry.plain](const QString &command) {
            action->setText(command.isEmpty() ? plain : prefix + QLatin1Char(' ') + command);
        };
        // createUndoAction() and createRedoAction() have already connected their own text update
        // to the same signal. Slots run in the order of connection, so this label is set last and
        // is the one that stays; it is what drops the colon when there is nothing to undo.
        connect(m_undoStack, entry.textChanged, action, label);
        label(entry.text);
        // The old entry serves as the mark for the position in the menu, so it has to be alive
        // here. Deleting it afterwards takes it out of the menu.
        m_ui->menu_Edit->insertAction(*entry.formAction, action);
        delete *entry.formAction;
        *entry.formAction = action;
    }
}

// Entries that only start something use triggered, which comes from the user's action. Entries
// that mirror a state use toggled, which also fires when code changes the tick.
void CEditor::connectMenuActions()
{
    // File
    connect(m_ui->actionNew, &QAction::triggered, this, &CEditor::newMagazine);
    connect(m_ui->actionTemplates, &QAction::triggered, this, &CEditor::showTemplatesWizard);
    connect(m_ui->actionOpen, &QAction::triggered, this, &CEditor::openMagazineDialog);
    connect(m_ui->actionSave, &QAction::triggered, this, &CEditor::saveMagazine);
    connect(m_ui->actionSaveAs, &QAction::triggered, this, &CEditor::saveAsMagazine);
    connect(m_ui->actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->actionRun, &QAction::triggered, this, &CEditor::on_commandLinkButtonPlay_clicked);
    connect(m_ui->actionPrint, &QAction::triggered, this, [] { CEditorUtils::print(); });
    m_ui->actionNew->setShortcut(QKeySequence::New);
    m_ui->actionOpen->setShortcut(QKeySequence::Open);
    m_ui->actionSave->setShortcut(QKeySequence::Save);
    m_ui->actionSaveAs->setShortcut(QKeySequence::SaveAs);
    m_ui->actionQuit->setShortcut(QKeySequence::Quit);

    // Edit
    installUndoActions();
    // Nothing is left without a selection: deselecting falls back to the current page.
    connect(m_ui->actionDeselect, &QAction::triggered, this, &CEditor::selectCurrentPage);
    m_ui->actionDeselect->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    connect(m_ui->actionCopy, &QAction::triggered, this, &CEditor::copyItem);
    connect(m_ui->actionPaste, &QAction::triggered, this, &CEditor::pasteItemAfter);
    connect(m_ui->actionDelete, &QAction::triggered, this, &CEditor::deleteSelectedItems);
    // The triggered signal keeps the setting tied to the user's click. The tick is also set by
    // code, at start-up and by the insertion, and these must not write the setting.
    connect(m_ui->actionConvert, &QAction::triggered, this, &CEditor::setVideoCompatibility);
    connect(m_ui->actionFix_fast_render, &QAction::triggered, this, &CEditor::setBasicRenderLoop);

    // Insert
    connect(m_ui->actionSelect, &QAction::triggered, m_ui->dndWidget, &CDnDWidget::showOpenFilesDialog);
    connect(m_ui->actionAdd_page, &QAction::triggered, this, &CEditor::addPage);
    connect(m_ui->actionAddGroup, &QAction::triggered, this, &CEditor::addBlockGroup);
    connect(m_ui->actionCreateGroupFromSelection, &QAction::triggered, this,
            &CEditor::createBlockGroupFromSelection);
    m_ui->actionCreateGroupFromSelection->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    // One table joins the menu entries to their widget types. A new widget needs a row here and,
    // for the toolbar, a slot of its own at the end of the file.
    const QList<QPair<QAction *, CBlock::DelegateType>> widgetActions = {
        {m_ui->actionArticle, CBlock::Text},          {m_ui->actionGallery, CBlock::Gallery},
        {m_ui->actionAudio, CBlock::Audio},           {m_ui->actionWeb, CBlock::Web},
        {m_ui->actionYouTube, CBlock::OnlineVideo},   {m_ui->actionMap, CBlock::OnlineMap},
        {m_ui->actionVideo, CBlock::Video},           {m_ui->actionAnimation, CBlock::Animation},
        {m_ui->actionCamera, CBlock::Camera},         {m_ui->actionPDF, CBlock::Pdf},
        {m_ui->actionInteractive_image, CBlock::InteractiveImage},
        {m_ui->action3d_model, CBlock::Model3D},      {m_ui->actionChart, CBlock::Chart},
        {m_ui->actionTable, CBlock::Table},           {m_ui->actionControls, CBlock::Controls},
        {m_ui->actionCalendar, CBlock::Calendar}};
    for (const auto &entry : widgetActions) {
        // The lambda captures its own copy of the type. A reference to the loop variable would
        // dangle by the time the entry is used.
        const CBlock::DelegateType type = entry.second;
        connect(entry.first, &QAction::triggered, this, [this, type] { addBlock(type); });
    }

    // Window
    connect(m_ui->actionInspector, &QAction::toggled, this, [this](bool on) {
        if (on)
            showInspector(IInspector::AllInOne);
        else
            hideInspector(IInspector::AllInOne);
    });
    // These entries hold no state of their own: toggleInspector() decides by the shown mark
    // whether the window opens or closes.
    const std::pair<QAction *, IInspector::Type> inspectorActions[] = {
        {m_ui->actionWidget, IInspector::Widget},           {m_ui->actionGeometry, IInspector::Geometry},
        {m_ui->actionAppearance, IInspector::Appearance},   {m_ui->actionInteractive, IInspector::Interactive},
        {m_ui->actionPage, IInspector::Page},               {m_ui->actionPresentation, IInspector::Presentation},
        {m_ui->actionToolbar, IInspector::Toolbar},         {m_ui->actionMenu, IInspector::Contents},
        {m_ui->actionFont, IInspector::Font},               {m_ui->actionEmail, IInspector::Email},
        {m_ui->actionCirclemenu, IInspector::Circlemenu}};
    for (const auto &entry : inspectorActions) {
        const IInspector::Type type = entry.second;
        connect(entry.first, &QAction::triggered, this, [this, type] { toggleInspector(type); });
    }
    // The bool of toggled becomes the parameter of showActionsEditor(), so unticking the entry
    // closes the window.
    connect(m_ui->actionActions, &QAction::toggled, this, &CEditor::showActionsEditor);
    connect(m_ui->actionCopy_style, &QAction::triggered, this, &CEditor::copyStyle);
    connect(m_ui->actionPaste_style, &QAction::triggered, this, &CEditor::pasteStyle);

    // Help
    connect(m_ui->actionQuillon_Help, &QAction::triggered, this, &CEditor::showHelp);
    connect(m_ui->actionService_and_Support, &QAction::triggered, this, &CEditor::serviceSupport);
    connect(m_ui->actionTutorials, &QAction::triggered, this, &CEditor::showTutorials);
}

// Runs near the end of the constructor, when the form, the tree's menu and the replaced undo
// entries exist. Building one of these functions means taking its controls out of the lists here
// as well, otherwise they stay grey.
void CEditor::disableUnavailableControls()
{
    const QString notYet = tr("Not available yet");
    // A control with the tip "Copy" gets "Copy (not available yet)"; one without a tip gets the
    // plain notice.
    auto tip = [&notYet](const QString &name) {
        return name.isEmpty() ? notYet : tr("%1 (not available yet)").arg(name);
    };
    // Each comes with its own part of the editor.
    const QList<QWidget *> widgets = {
        m_ui->buttonAlignLeft, m_ui->buttonAlignH, m_ui->buttonAlignRight, m_ui->buttonAlignTop,
        m_ui->buttonAlignV, m_ui->buttonAlignBottom, m_ui->buttonDistributeH, m_ui->buttonDistributeV,
        m_ui->buttonAlignHeight, m_ui->buttonAlignWidth, m_ui->buttonFillBlockPageWidth,
        m_ui->buttonFillBlockPageHeight, m_ui->commandLinkButtonItemUp, m_ui->commandLinkButtonItemDown,
        m_ui->commandLinkButtonDeleteItem, m_ui->buttonPageLayoutTool, m_ui->toolButtonOpenMenu,
        m_ui->comboBoxRatio, m_ui->buttonOpenWidgets};
    for (QWidget *widget : widgets) {
        widget->setEnabled(false);
        widget->setToolTip(tip(widget->toolTip()));
    }
    // The tree's own menu repeats several of these commands with separate actions, so both sets
    // are listed.
    QList<QAction *> actions = {
        m_ui->actionTemplates, m_ui->actionExport_to_mobile, m_ui->actionExport_to_windows,
        m_ui->actionExport_to_mac, m_ui->actionCopy, m_ui->actionPaste, m_ui->actionDelete,
        m_ui->actionUpdates, m_ui->actionCopy_style, m_ui->actionPaste_style,
        m_ui->actionApply_current_style_to_page, m_ui->actionApply_current_style_to_presentation,
        m_ui->actionSet_style_as_default, m_ui->actionClear_default_style, m_ui->actionNew_style,
        m_ui->actionForward, m_ui->actionBack, m_ui->actionSingle_windows, m_ui->actionAbout,
        m_ui->actionShow_inspectors, m_ui->actionHide_inspectors,
        m_contentTreeMenu->copyItemAction, m_contentTreeMenu->pasteItemAfterAction,
        m_contentTreeMenu->pasteItemIntoAction, m_contentTreeMenu->deleteItemAction,
        m_contentTreeMenu->copyStyleAction, m_contentTreeMenu->pasteStyleAction};
    // A whole menu goes through its widget: an action of a menu follows the
    // menu's enabled state whenever the menu bar is enabled again.
    for (QMenu *menu : {m_ui->menuUsers_style, m_ui->menuAlignment_2, m_ui->menuOrientation}) {
        menu->setEnabled(false);
        // The entries are added to the common list as well, so that each also gets a tip with the
        // reason.
        actions += menu->actions();
        // The ampersand marks the shortcut letter in a menu title and would show up in a tool tip.
        // text() returns a copy, so the title itself keeps it.
        menu->menuAction()->setToolTip(tip(menu->menuAction()->text().remove(QLatin1Char('&'))));
    }
    for (QAction *action : qAsConst(actions)) {
        // The actions gathered from whole menus can include separators, which need neither a state
        // nor a tip.
        if (action->isSeparator())
            continue;
        action->setEnabled(false);
        action->setToolTip(tip(action->toolTip()));
        // Reads back the tip set one line above, so the status bar shows the same reason as the
        // tool tip.
        action->setStatusTip(action->toolTip());
    }
    // Menus show the tool tips, so that a disabled entry says why.
    for (QMenu *menu : findChildren<QMenu *>())
        menu->setToolTipsVisible(true);
    m_contentTreeMenu->setToolTipsVisible(true);
}

void CEditor::polishLook()
{
    // On the dark window a check box's square takes the window's black base
    // and looks ticked either way; it gets the light look of a field.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        // The box's own palette is copied and only two roles are changed: Base fills the square
        // and Text colours the tick. The other colours stay those of the window.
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
// CSelection owns the selection state. The getters here keep no copy, so they cannot differ from
// what the collaborator reports.
QStringList CEditor::selectedPaths() const { return m_selection->selectedPaths(); }
bool CEditor::isPathSelected(const QString &path) const { return m_selection->isPathSelected(path); }
// True only for an upright magazine: 768 by 1024 gives true, while a square one gives false.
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
double CEditor::scale() const { return m_scale; }

void CEditor::setScale(const double &scale)
{
    // The comparison is relative, with room for rounding: 1.0 and 1.0000000000001 count as equal
    // and emit nothing. Without the check, listeners that set the scale again could go round in
    // circles.
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    emit scaleChanged(scale);
}

QWidget *CEditor::quickViewContainer() const { return m_quickViewContainer; }

QWidget *CEditor::mainWidget()
{
    return this;
}

CBindingProcessor *CEditor::bindingProcessor() const { return m_bindingProcessor; }
CEditorDataProcessor *CEditor::dataProcessor() const { return m_dataProcessor; }
CEditorProperties *CEditor::properties() const { return m_properties; }

void CEditor::refactorLockBlockPlacementUpdate()
{
    // The lock is a plain flag and not a counter. Two locks in a row are undone by the first
    // unlock, so nested use needs care.
    QObject::setProperty("disablePlacementUpdate", true);
}

void CEditor::refactorUnlockBlockPlacementUpdate()
{
    QObject::setProperty("disablePlacementUpdate", false);
}

QObject *CEditor::currentBaseObject() const { return m_selection->currentBase(); }

QObject *CEditor::cacheControllerObject() const
{
    // The same object as cacheController(), given as a QObject for callers that do not know its
    // type. It is null under the same condition.
    return cacheController();
}

QObject *CEditor::pageItemEditorObject() const { return m_pageItemEditor; }

QObject *CEditor::mapModelEditorObject() const
{
    return m_mapModelEditor;
}

// The cache controller belongs to the content controller and is looked up at each call. Without a
// content controller the result is null, which callers such as keyPressEvent() have to handle.
CCacheController *CEditor::cacheController() const
{
    CContentController *controller = CContentController::m_instance;
    return controller ? controller->cacheController() : nullptr;
}

bool CEditor::checkForUpdatesEnabled() const
{
    return QSettings().value(QStringLiteral("checkUpdate")).toBool();
}

IInspector *CEditor::inspector(IInspector::Type type) const
{
    // Null stands for three cases: a type outside the list, a window never opened, and one that
    // has been deleted, since QPointer clears itself.
    return type >= 0 && type < m_inspectors.size() ? m_inspectors.at(type).data() : nullptr;
}

// ---- commands -----------------------------------------------------------------

void CEditor::execCommand(CUndoCommand *command)
{
    // A null command is logged and dropped, because the next lines read from it.
    if (!command) {
        qDebug() << "Error: execCommand(null)";
        return;
    }
    // These are the commands after which the new item becomes the selection.
    auto isInsertion = [](int id) {
        return id == CommandInsertItem || id == CommandAddPage || id == CommandAddBlock || id == CommandAddBlockGroup;
    };
    // An insertion may also be wrapped in a larger command, so its direct children are checked
    // too. Deeper levels are not searched. This has to happen before the push, see below.
    bool insertion = isInsertion(command->id());
    for (int i = 0; !insertion && i < command->childCount(); ++i)
        insertion = isInsertion(command->child(i)->id());
    // Moved items are remembered by id, because a move changes the paths by which the selection
    // otherwise names them.
    QList<unsigned int> movedIds;
    if (command->id() == CommandMoveItem) {
        if (auto *move = dynamic_cast<CMoveItemCommand *>(command))
            movedIds = move->movedBaseIds();
    }

    // push() hands the command over to the stack and runs its redo(). The stack may also merge it
    // into the previous command and delete it, so the pointer must not be used after this line.
    // What the selection needs was therefore read above.
    m_undoStack->push(command);

    // Only now do the new items exist and can be selected.
    if (insertion)
        m_selection->selectLastInserted();
    if (!movedIds.isEmpty())
        m_selection->selectByIds(movedIds);
}

void CEditor::showHelpUrl(const QString &url)
{
    CUrlSeam::open(QUrl(url, QUrl::TolerantMode));
}

void CEditor::viewWarning(const QString &text, const QString &informativeText)
{
    // The Yes button merely carries the text "Ok". With a single button there is no choice, so the
    // result of the box is not used.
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
    // The first page is selected by its path, but only when the project has one; an empty project
    // leaves nothing to select.
    if (m_magazine->pagesCount() > 0)
        m_selection->doDelayedSelection(QStringLiteral("0"));
    m_files->whenProjectReset();
    // The calls made during the reset returned early, so the pages of the new project get their
    // connections through this one.
    whenPagesCountAbsChanged();
    // Imported images are measured by the longer side: 1024 by 768 gives 1024, and so does 768 by
    // 1024.
    m_dataProcessor->setImageSize(qMax(m_magazine->width(), m_magazine->height()));
    m_previewWidth = m_magazine->width();
    emit previewWidthChanged(m_previewWidth);
    m_previewHeight = m_magazine->height();
    emit previewHeightChanged(m_previewHeight);
    m_ui->comboBoxRatio->setCurrentIndex(ownRatioIndex);
}

void CEditor::whenPageChangingInProgressChanged(bool inProgress)
{
    m_selection->whenPageChangingInProgressChanged(inProgress);
}

void CEditor::updateContentMenuActions()
{
    // The item clipboard, deletion and copied styles come with their own
    // part of the editor; until then their entries stay disabled.
    m_contentTreeMenu->addGroupAction->setEnabled(m_selection->currentPage() != nullptr);
    // canGroupItems() asks the insertion at each update, so the entry follows the selection and
    // not a stored flag.
    m_contentTreeMenu->groupBlocksAction->setEnabled(canGroupItems());
}

void CEditor::moveItems(const QStringList &paths, const QString &newParent, int firstDestRow)
{
    // An empty list is ignored, as the command below is built from its first path.
    if (paths.isEmpty())
        return;
    // The tree only announces the wish to move; the change itself is a command. It can thus be
    // undone, and execCommand() selects the moved items again by their ids.
    auto *command = new CMoveItemCommand(paths.first());
    command->moveTo(newParent, firstDestRow);
    execCommand(command);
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
    // The result is null when the index stands for no page, and the double click then has no
    // effect here.
    CPage *page = m_contentModel->pageByIndex(index);
    if (page && CContentController::m_instance)
        CContentController::m_instance->setCurrentPageNumber(page->indexAbs(), true);
}

// Enabling a frame does not enable buttons that were disabled one by one. Those switched off in
// disableUnavailableControls() stay grey although their frame follows the selection here.
void CEditor::whenSelectionChanged()
{
    // The item buttons stay disabled until moving items is built.
    m_ui->frameAlign->setEnabled(m_selection->currentPageHaveSelectedItem());
    m_ui->frameResize->setEnabled(m_selection->currentPageHaveSelectedItem());
    // A group can be started from one selected item or more; without a selection the entry is off.
    m_ui->actionCreateGroupFromSelection->setEnabled(!m_selection->selectedPaths().isEmpty());
}

void CEditor::whenCurrentPageChanged()
{
    CPage *page = m_selection->currentPage();
    // The data processor keeps the page that imports go to. A null page is passed on as well, so
    // that it does not hold on to the old one, and the drop area is switched off along with it.
    m_dataProcessor->setOriginalPage(page);
    m_ui->dndWidget->setEnabled(page != nullptr);
}

void CEditor::whenPagesCountAbsChanged()
{
    // While a project loads or empties, its pages come and go one by one:
    // one pass at the end of the reset does for all of them.
    if (m_project->isResetInProgress() || m_contentModel->isResetInProgress())
        return;
    // Child pages come first among a page's children.
    const std::function<void(CBase *)> connectPages = [&](CBase *container) {
        for (CBase *child : container->children()) {
            // The first child that is not a page ends the loop, which spares a walk through the
            // remaining children. It relies on the order named above.
            if (child->objectType() != CEnums::Page)
                break;
            // Each change of the number of pages runs this pass over the whole tree again. The
            // unique connection keeps pages seen before from calling the slot twice.
            connect(static_cast<CPage *>(child), &CPage::blocksCountChanged, this, &CEditor::updateBlocksPlacement,
                    Qt::UniqueConnection);
            // The lambda calls itself for the pages below this one. That is why it is held in a
            // named std::function, which it captures by reference; a lambda kept in an auto
            // variable could not refer to itself.
            connectPages(child);
        }
    };
    connectPages(m_magazine);
}

// Width and height each lead here, so a change of both runs this twice. Each run reads both sides
// anew, and the second one leaves the final values.
void CEditor::whenMagazineGeometryChanged()
{
    if (m_ui->comboBoxScaleWindow->currentIndex() == ScaleFitIndex)
        QTimer::singleShot(0, this, SLOT(applyScale()));
    m_dataProcessor->setImageSize(qMax(m_magazine->width(), m_magazine->height()));
    m_previewWidth = m_magazine->width();
    emit previewWidthChanged(m_previewWidth);
    m_previewHeight = m_magazine->height();
    emit previewHeightChanged(m_previewHeight);
    m_ui->comboBoxRatio->setCurrentIndex(ownRatioIndex);
}

void CEditor::reconnectAndUpdateActionsNumber()
{
    CBase *base = m_selection->currentBase();
    if (base) {
        // The old connection of this base goes first, and the unique connections below cover the
        // adaptor. Selecting an item again therefore does not add a second call per change.
        disconnect(base, nullptr, this, SLOT(updateActionsNumber()));
        // A page reports a change of scripts through its own aggregated signal; another item is
        // followed through the adaptor plugged into it. An item without an adaptor has nothing to
        // follow.
        if (base == m_selection->currentPage()) {
            connect(base, SIGNAL(aggregatedScriptContentChanged()), this, SLOT(updateActionsNumber()),
                    Qt::UniqueConnection);
        } else if (QObject *adaptor = base->getPluggedObject(QStringLiteral("scriptAdaptor"))) {
            // The adaptor is known here only as a QObject, so the signal is named as text and
            // looked up at run time. A misspelt or renamed signal gives a warning in the log and
            // not a build error.
            connect(adaptor, SIGNAL(entriesChanged()), this, SLOT(updateActionsNumber()), Qt::UniqueConnection);
        }
    }
    // Called even without a base, because the label must then be cleared.
    updateActionsNumber();
}

void CEditor::updateActionsNumber()
{
    static bool scheduled = false;
    if (m_project->isResetInProgress()) {
        if (!scheduled) {
            scheduled = true;
            QMetaObject::invokeMethod(this, "updateActionsNumber", Qt::QueuedConnection);
        }
        return;
    }
    scheduled = false;
    CBase *base = m_selection->currentBase();
    // An object that is going down is treated like none, so that its scripts are not counted while
    // it is being taken apart.
    if (!base || base->isGoingDown()) {
        m_ui->labelActionsNumber->clear();
        return;
    }
    // A count of zero leaves the label empty instead of showing "0".
    const int count = CScriptAdaptor::getAffectedScriptsCount(base);
    if (count > 0)
        m_ui->labelActionsNumber->setText(QString::number(count));
    else
        m_ui->labelActionsNumber->clear();
}

void CEditor::on_contentsTree_customContextMenuRequested(const QPoint &pos)
{
    // For a scroll area such as the tree, the position of this signal is relative to the viewport.
    // It must be mapped through the viewport and not the tree, or a header would shift the menu.
    m_contentTreeMenu->showMenu(m_ui->contentsTree->viewport()->mapToGlobal(pos), m_selection->currentBase());
}

// ---- state setters ----------------------------------------------------------

bool CEditor::isUiBlocked() const
{
    // There is no separate flag: setEditorBusy() disables the central widget, and this reads it
    // back. A window without a central widget counts as not blocked.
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
    // The pause button and this property are bound to each other in both directions. Emitting only
    // on a real change lets that exchange come to rest.
    if (m_scriptingDisabled == disabled)
        return;
    m_scriptingDisabled = disabled;
    emit scriptingDisabledChanged(disabled);
}

// Both the project files and the data processor report here. The flag is not a counter, so the
// latest call decides whether the window is usable.
void CEditor::setEditorBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    if (centralWidget())
        centralWidget()->setEnabled(!busy);
    m_ui->dndWidget->setEnabled(!busy);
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
    // Ticking the entry is enough: its toggled signal opens the combined inspector, and the tool
    // button follows through the binding.
    m_ui->actionInspector->setChecked(true);
}

void CEditor::whenInitFinished()
{
    m_initFinished = true;
}

void CEditor::setViewer(QQuickView *view)
{
    // The first view is kept for the life of the window; later ones and null are ignored. The
    // filter and connections below are thus made only once.
    if (!view || m_view)
        return;
    m_view = view;
    CEditorUtils::view = view;
    // The container takes ownership of the view, which the destructor takes back by clearing the
    // view's parent before the container is deleted.
    QWidget *container = QWidget::createWindowContainer(view);
    container->setObjectName(QStringLiteral("quickViewContainer"));
    m_quickViewContainer = container;
    // The scroll area becomes the owner of the container and deletes the widget it held before.
    m_ui->scrollAreaQuick->setWidget(container);
    container->show();
    m_viewFilter = new CEditorEventsFilter(this);
    if (CContentController *controller = CContentController::m_instance)
        m_viewFilter->setPointersModel(controller->pointersModel());
    view->installEventFilter(m_viewFilter);
    // The embedded view is a window of its own and receives its own key events, so Escape pressed
    // there does not reach keyPressEvent(). The filter reports it instead.
    connect(m_viewFilter, &CEditorEventsFilter::escapePressed, this, &CEditor::leavePlayMode);
    // There is no root object before the view has loaded its QML, so setViewer() has to come after
    // that for the size connections to be made.
    if (QQuickItem *root = view->rootObject()) {
        connect(root, &QQuickItem::widthChanged, this, &CEditor::applyScale);
        connect(root, &QQuickItem::heightChanged, this, &CEditor::applyScale);
    }
}

void CEditor::setScaleIndexQuietly(int index)
{
    // Play mode changes the zoom for the show only: the project's own zoom
    // setting follows, but no undo step records it, and the index from before
    // comes back when play mode ends.
    CEditorUtils::ChangeHelper::setProgrammatically(m_ui->comboBoxScaleWindow, "currentIndex", index);
    // The chooser's position is used directly as the mode, so its entries have to stay in the
    // order of the ScaleMode values.
    m_properties->setScale(CEditorProperties::ScaleMode(index));
}

// Hides the editing frames around the page view and fills the screen with it, or brings them back.
// A call with the mode already set does nothing, so Escape may arrive here from several places.
void CEditor::setPlayMode(bool newPlaymode)
{
    if (newPlaymode == m_playMode)
        return;
    if (newPlaymode) {
        // The zoom and the scroll position are noted first, since hiding the frames and going full
        // screen below change the area they refer to.
        m_savedScaleIndex = m_ui->comboBoxScaleWindow->currentIndex();
        m_savedScrollX = m_ui->scrollAreaQuick->horizontalScrollBar()->value();
        m_savedScrollY = m_ui->scrollAreaQuick->verticalScrollBar()->value();
    }
    // The new mode is stored before the window is touched. The switch of window flags below hides
    // the window for a moment, which runs hideEvent() and with it saveSettings(); that skips the
    // window's place only if m_playMode is already set.
    m_playMode = newPlaymode;
    m_ui->frame->setVisible(!m_playMode);
    m_ui->frameStatus->setVisible(!m_playMode);
    m_ui->frameNavigation->setVisible(!m_playMode);
    menuBar()->setVisible(!m_playMode);
    if (m_playMode) {
        // The windows are hidden and not closed. Closing reports to whenInspectorClosed(), which
        // would clear the shown marks that the other branch needs to bring them back.
        for (const QPointer<IInspector> &window : qAsConst(m_inspectors)) {
            if (window)
                window->hide();
        }
        // The script editor and the undo view are really closed, and leaving play mode does not
        // open them again.
        if (m_scriptsEditor && m_scriptsEditor->isVisible())
            m_scriptsEditor->close();
        if (m_undoView && m_undoView->isVisible())
            m_undoView->close();
        setScaleIndexQuietly(ScaleFitIndex);
        // showNormal() ends a maximised state and with it changes the size. The old rectangle is
        // put back, so the window goes to full screen from where it stood.
        const QRect geometry = this->geometry();
        showNormal();
        setGeometry(geometry);
        // Qt hides a window when its flags are set, so this has to come before showFullScreen(),
        // which shows it again.
        if (!(windowFlags() & Qt::WindowFullscreenButtonHint))
            setWindowFlags(windowFlags() | Qt::WindowFullscreenButtonHint);
        if (!(windowState() & Qt::WindowFullScreen))
            showFullScreen();
        CAnalytics::sendEvent(QStringLiteral("Playmode"), QString(), QString(), 0);
        CAnalytics::sendAppview(QStringLiteral("playmode"));
    } else {
        setScaleIndexQuietly(Scale100Index);
        m_ui->scrollAreaQuick->horizontalScrollBar()->setValue(m_savedScrollX);
        m_ui->scrollAreaQuick->verticalScrollBar()->setValue(m_savedScrollY);
        showMaximized();
        // Only windows that were marked as shown return. One that the user had closed before the
        // show keeps its slot in the list but stays hidden.
        for (int type = 0; type < m_inspectors.size(); ++type) {
            if (m_inspectors.at(type) && m_inspectorShown.at(type))
                m_inspectors.at(type)->show();
        }
        CAnalytics::sendAppview(QStringLiteral("main"));
    }
    if (m_quickViewContainer)
        m_quickViewContainer->update();
    if (m_view)
        m_view->update();
    setScaleIndexQuietly(m_savedScaleIndex);
    // Emitted last, so that listeners find the window already rearranged. One of them is
    // whenPlayModeChanged(), which passes the mode to the content controller.
    emit playModeChanged(m_playMode);
}

void CEditor::leavePlayMode()
{
    setPlayMode(false);
}

// Qt connects slots named on_object_signal to the form's widgets by name in setupUi(). Renaming
// this method or the button cuts that link without a build error; the Run entry is connected
// explicitly.
void CEditor::on_commandLinkButtonPlay_clicked()
{
    setPlayMode(!m_playMode);
}

void CEditor::whenPlayModeChanged(bool newPlayMode)
{
    if (CContentController *controller = CContentController::m_instance)
        controller->setAppMode(newPlayMode ? CContentController::EditorPlay : CContentController::Editing);
}

void CEditor::setShowBoundingBoxes(bool show)
{
    if (m_showBoundingBoxes == show)
        return;
    // The setting is not written here but in saveSettings(), which reads the check box.
    m_showBoundingBoxes = show;
    emit showBoundingBoxesChanged(show);
}

void CEditor::onClickedOutOfQuickView()
{
    // A click outside the page view ends the picking of an object or property.
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::NoPick);
}

void CEditor::setGroupX(float x)
{
    m_groupX = x;
    // Emitted even when the value is unchanged, unlike the setters above that compare first. A
    // listener must not answer by setting it again.
    emit groupXChanged(x);
}

void CEditor::setGroupY(float y)
{
    m_groupY = y;
    emit groupYChanged(y);
}

// These slots tell which inspector suits the part clicked in the page view. Both kinds of title
// lead to the font inspector.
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
    // The Delete key comes with deletion, like the entries that delete.
    if (event->key() == Qt::Key_Escape) {
        CCacheController *cache = cacheController();
        // Without a cache controller there can be no load or save under way, so Escape is handled
        // as in the idle state.
        const CCacheController::CacheControllerState op = cache ? cache->currentOperation() : CCacheController::Idle;
        if (op == CCacheController::Idle) {
            // Escape ends play mode first. An import that is still running is stopped only by
            // Escape outside play mode.
            if (m_playMode)
                setPlayMode(false);
            else
                m_dataProcessor->stop();
        } else if (op == CCacheController::Loading) {
            // Escape may stop a load; the project it would replace is gone
            // already, so an empty one takes its place. A save or a clean-up
            // is never interrupted: that could lose the open project.
            cache->doAbort();
            m_files->replaceByNewProject();
        }
    }
    // The event is passed on in every case, Escape included, so the base class still sees each
    // key.
    QWidget::keyPressEvent(event);
}

void CEditor::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The limit is inclusive: at 1199 the single button shows, at 1200 the full row. Exactly one
    // of the two frames is visible.
    const bool narrow = width() <= narrowWindowWidth;
    m_ui->frameWidgetOne->setVisible(narrow);
    m_ui->frameWidgets->setVisible(!narrow);
    QTimer::singleShot(0, this, SLOT(applyScale()));
}

void CEditor::applyScale()
{
    // Zooming the workspace comes with the zoom chooser's own handling; the
    // page view fits itself to the window meanwhile.
}

// ---- settings and help ------------------------------------------------------------

void CEditor::saveSettings()
{
    // In play mode the window covers the screen for the show: its own place
    // is the one from before.
    if (!m_playMode)
        m_placement.save(m_separateWindows);
    // The index in the list is the type of the inspector, the same number that showInspector()
    // hands to restoreToolWindow().
    for (int type = 0; type < m_inspectors.size(); ++type)
        m_placement.saveToolWindow(type, m_inspectors.at(type));
    QSettings settings;
    // Both boxes are stored by their present state, so a change made by code is kept too and not
    // only a click.
    settings.setValue(showBoundingBoxKey, m_ui->checkBoxShowBoundingBox->isChecked());
    settings.setValue(alignmentKey, m_ui->checkBoxAlignment->isChecked());
    // Written out at once, because closeEvent() ends the program soon after.
    settings.sync();
}

// Only the window's place is restored here. The check boxes and menu ticks are read from the
// settings in the constructor.
bool CEditor::loadSettings() { return m_placement.restore(); }

void CEditor::resetSettings()
{
    m_placement.reset();
}

void CEditor::hideEvent(QHideEvent *event)
{
    // The tool windows are windows of their own and would stay on the screen after the main one is
    // gone. As hiding leaves their marks alone, play mode can still bring them back.
    closeAllPanels();
    saveSettings();
    QMainWindow::hideEvent(event);
}

void CEditor::showHelp()
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Help"), QString(), 0);
    CAnalytics::sendAppview(QStringLiteral("help"));
    // The path "/" asks for the start page of the help. The result is empty when the setting holds
    // an unusable root, and nothing is opened then.
    const QUrl url = CDocumentationSite::page(QStringLiteral("/"));
    if (!url.isEmpty())
        showHelpUrl(url.toString());
}

void CEditor::serviceSupport()
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Support"), QString(), 0);
    // The path is resolved against the web site as a relative reference, which replaces whatever
    // follows the last slash of the base. Should the base get a folder, its closing slash has to
    // stay.
    CUrlSeam::open(QUrl(QLatin1String(webSite)).resolved(QUrl(QStringLiteral("contacts/get-in-touch/"))));
}

void CEditor::showTutorials()
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Tutorials"), QString(), 0);
    CUrlSeam::open(QUrl(QLatin1String(webSite)).resolved(QUrl(QStringLiteral("learn/tutorials/"))));
}

void CEditor::setVideoCompatibility()
{
    // Qt has already changed the tick when triggered arrives, so this reads the new state. The
    // same key is read back at the next start.
    const bool on = m_ui->actionConvert->isChecked();
    QSettings().setValue(QStringLiteral("mp4"), on);
    m_dataProcessor->setVideoCompatibility(on);
}

void CEditor::setBasicRenderLoop()
{
    if (CContentController *controller = CContentController::m_instance)
        controller->setBasicRenderLoop(m_ui->actionFix_fast_render->isChecked(), true);
}

void CEditor::on_checkBoxAlignment_clicked(bool checked)
{
    // Written at the click, because needAlignment() reads the setting and not the check box.
    QSettings().setValue(alignmentKey, checked);
}

// ---- parts of the window that are not built yet ---------------------------------

void CEditor::whenOrientationChanged()
{
    notAvailable(Q_FUNC_INFO);
}

void CEditor::updateBlocksPlacement()
{
    // Re-placing a page's blocks after a change comes with the page layouts;
    // until then a page keeps the geometry its commands gave it.
}

void CEditor::onDataProcessorBusyChanged()
{
    // The signal is taken as a notice only; the state itself is asked from the processor.
    setEditorBusy(m_dataProcessor->isBusy());
}

void CEditor::whenTemplatesClosed()
{
    notAvailable(Q_FUNC_INFO);
}

// The constructor calls this by name through a timer, so it has to remain a slot with this exact
// name.
void CEditor::showTemplatesWizard()
{
    notAvailable(Q_FUNC_INFO);
}

void CEditor::checkVersion()
{
    notAvailable(Q_FUNC_INFO);
}

void CEditor::copyItem()
{
    // The entries that lead here are disabled in disableUnavailableControls(). Once copying is
    // built, they have to leave its list too.
    notAvailable(Q_FUNC_INFO);
}

void CEditor::pasteItemAfter()
{
    notAvailable(Q_FUNC_INFO);
}

void CEditor::pasteItemInto()
{
    notAvailable(Q_FUNC_INFO);
}

void CEditor::deleteSelectedItems()
{
    notAvailable(Q_FUNC_INFO);
}

void CEditor::copyStyle()
{
    notAvailable(Q_FUNC_INFO);
}

void CEditor::pasteStyle()
{
    notAvailable(Q_FUNC_INFO);
}

void CEditor::setCurrentPageFontAsDefault()
{
    notAvailable(Q_FUNC_INFO);
}

// ---- tool windows -----------------------------------------------------------------

void CEditor::showInspector(IInspector::Type type)
{
    // The type is used as an index below, so a value outside the list is refused first.
    if (type < 0 || type >= m_inspectors.size())
        return;
    // A window is created on first use and then kept. If it has been deleted meanwhile, the
    // QPointer is null and a new one is made.
    if (!m_inspectors.at(type)) {
        m_inspectors[type] = CInspectorFactory::createInspector(this, type);
        // A new tool window opens where it stood last, or at the right edge
        // of the workspace, clear of the content tree.
        if (!m_placement.restoreToolWindow(type, m_inspectors.at(type))) {
            // For a window whose right edge is at 1919 and an inspector 300 wide, x is 1919 - 300
            // - 10 = 1609. The 140 below the top edge leave room for the bars above the workspace.
            const QRect area = geometry();
            m_inspectors.at(type)->move(area.right() - m_inspectors.at(type)->width() - 10, area.top() + 140);
        }
    }
    // The mark records that the user wants the window open, which is not the same as being
    // visible: play mode hides it and leaves the mark.
    m_inspectorShown[type] = true;
    m_inspectors.at(type)->show();
    m_inspectors.at(type)->raise();
}

void CEditor::hideInspector(IInspector::Type type)
{
    // A window not marked as shown is left alone. This also ends the round trip that starts when
    // the user closes the combined inspector by its own frame, see whenInspectorClosed().
    if (type < 0 || type >= m_inspectorShown.size() || !m_inspectorShown.at(type))
        return;
    // Closing reports back through whenInspectorClosed, which clears the
    // shown mark.
    if (m_inspectors.at(type))
        m_inspectors.at(type)->close();
    m_inspectorShown[type] = false;
}

void CEditor::toggleInspector(IInspector::Type type)
{
    // The mark decides, not isVisible(). A window hidden by closeAllPanels() still counts as shown
    // here.
    if (type >= 0 && type < m_inspectorShown.size() && m_inspectorShown.at(type))
        hideInspector(type);
    else
        showInspector(type);
}

void CEditor::whenInspectorClosed(IInspector::Type type)
{
    // The mark is cleared before the entry is unticked. Unticking emits toggled and calls
    // hideInspector(), which then finds the mark gone and returns, so the window is not closed a
    // second time.
    if (type >= 0 && type < m_inspectorShown.size())
        m_inspectorShown[type] = false;
    if (type == IInspector::AllInOne)
        m_ui->actionInspector->setChecked(false);
}

void CEditor::closeAllPanels()
{
    // Visits each slot of the list, including types never opened, whose pointers are null. The
    // shown marks are left as they are.
    for (const QPointer<IInspector> &window : qAsConst(m_inspectors)) {
        if (window)
            window->hide();
    }
}

void CEditor::showActionsEditor(bool show)
{
    // Closing does not create the window: if it was never opened, there is nothing to do. The
    // object is kept after closing and used again next time.
    if (!show) {
        if (m_scriptsEditor)
            m_scriptsEditor->close();
        return;
    }
    if (!m_scriptsEditor) {
        m_scriptsEditor = new CScriptsEditor(this);
        m_scriptsEditor->resize(640, 490);
        m_scriptsEditor->setWindowFlags(Qt::Tool);
        // The editor can also be shown or closed by other means than the menu. These two keep the
        // tick in step, and a tick that is already right emits nothing further.
        connect(m_scriptsEditor, &CScriptsEditor::showed, this, [this] { m_ui->actionActions->setChecked(true); });
        connect(m_scriptsEditor, &CScriptsEditor::closed, this, [this] { m_ui->actionActions->setChecked(false); });
        connect(m_scriptsEditor, &CScriptsEditor::execCommand, this, &CEditor::execCommand);
        connect(m_scriptsEditor, &CScriptsEditor::showHelp, this, &CEditor::showHelpUrl);
        // Connected inside the creation block, so that it is made once per editor window and not
        // at every opening.
        connect(this, &CEditor::currentBaseChanged, this, &CEditor::updateScriptEditorBase);
        // The signal reports only later changes, so the present selection is handed over here.
        updateScriptEditorBase();
    }
    // showNormal() also brings the window back when it was minimised. Raising and activating then
    // put it in front with the keyboard focus.
    m_scriptsEditor->showNormal();
    m_scriptsEditor->raise();
    m_scriptsEditor->activateWindow();
}

void CEditor::updateScriptEditorBase()
{
    if (!m_scriptsEditor)
        return;
    // When the magazine itself is selected, the editor shows the scripts of the page on display
    // instead.
    if (m_selection->currentBase() == m_magazine)
        m_scriptsEditor->setBase(m_selection->shownPage());
    else
        m_scriptsEditor->setBase(m_selection->currentBase());
}

// ---- project files ----------------------------------------------------------

QString CEditor::fileName() const { return m_files->fileName(); }
void CEditor::newMagazine() { m_files->newMagazine(); }
// The file operations live in CProjectFiles; the names here are the window's interface to them.
// This one adds the first page, the same step that the insertion requests through firstPageNeeded.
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
void CEditor::askForRestore() { m_files->askForRestore(); }

void CEditor::closeEvent(QCloseEvent *event)
{
    // The panels go before the question, so that they do not lie over it. If the user stays, the
    // close event is ignored and the window lives on.
    closeAllPanels();
    if (!m_files->mayClose()) {
        event->ignore();
        return;
    }
    // The project files are shut down only after the close is certain, and the settings are saved
    // while the window still has its place on the screen.
    m_files->shutDown();
    saveSettings();
    event->accept();
    // Ended explicitly, since other top-level windows of the program could otherwise keep the
    // event loop running.
    QCoreApplication::quit();
}

// ---- insertion ------------------------------------------------------------------

void CEditor::addPage() { m_insertion->addPage(); }
void CEditor::attachPage() { m_insertion->attachPage(); }
void CEditor::addBlockGroup() { m_insertion->addBlockGroup(); }
bool CEditor::canGroupItems() const { return m_insertion->canGroupItems(); }
void CEditor::createBlockGroupFromSelection() { m_insertion->createBlockGroupFromSelection(); }
// The menu entries and the toolbar buttons meet here. The insertion answers with a command through
// execCommand(), which also selects the new widget.
void CEditor::addBlock(CBlock::DelegateType type) { m_insertion->addBlock(type); }
void CEditor::message3dWidget() { m_insertion->message3dWidget(); }
void CEditor::convertPdfToGallery() { m_insertion->convertPdfToGallery(); }
void CEditor::whenDndVideoFinded() { m_insertion->whenDndVideoFinded(); }
void CEditor::whenDndProcessingFinished(int reason) { m_insertion->whenDndProcessingFinished(reason); }

bool CEditor::needAlignment()
{
    QSettings settings;
    bool on = false;
    // A missing key reads as false, so the question comes at the first call. From then on the
    // stored answer is used.
    if (settings.value(QStringLiteral("dontAskAlignment2")).toBool()) {
        on = settings.value(alignmentKey).toBool();
    } else {
        CModalSeam::Box box;
        box.text = tr("<h3>Automatically align?</h3><br>If the Alignment field is enabled, all widgets on the page "
                      "are realigned automatically when a new one is added or an existing one deleted.");
        box.iconPixmap = QPixmap(QStringLiteral(":/resources/editor/reorder.png"));
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        box.buttonTexts.insert(QMessageBox::Yes, tr("Yes"));
        box.buttonTexts.insert(QMessageBox::No, tr("No"));
        // Yes alone turns the alignment on; another way out of the box counts as no.
        on = CModalSeam::exec(box, this) == QMessageBox::Yes;
        // Set for either answer, so the question is not repeated after a no. The box in the window
        // lets the user change it later.
        settings.setValue(QStringLiteral("dontAskAlignment2"), true);
        // setChecked() does not emit clicked, so on_checkBoxAlignment_clicked() does not run and
        // the setting is written on the next line.
        m_ui->checkBoxAlignment->setChecked(on);
        settings.setValue(alignmentKey, on);
    }
    // The stored wish alone is not enough: with a free page layout the result is false even after
    // a yes, and the setting keeps the yes for other layouts.
    return on && m_properties->pageLayout() != CEnums::Free;
}

// These slots are also found by name in setupUi(), one for each toolbar button. The button names
// differ in places from the types: Sound adds an Audio widget and DragVideo an Animation.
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
