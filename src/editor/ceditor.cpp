#include "ceditor.h"
#include "ui_ceditor.h"

#include "canalytics.h"
#include "capppaths.h"
#include "cbinder.h"
#include "controls/cbindingprocessor.h"
#include "cblock.h"
#include "model/caddremoveitemcommand.h"
#include "cblockgroup.h"
#include "layout/cblockplacer.h"
#include "cgenericmapmodel.h"
#include "ccachefonts.h"
#include "ccontentcontroller.h"
#include "cdatabaseconverter.h"
#include "model/ccontenttreemenu.h"
#include "model/ccreateitemcommand.h"
#include "controls/ceditorbinder.h"
#include "model/ceditorcontentmodel.h"
#include "import/cdatacollection.h"
#include "import/ceditordataprocessor.h"
#include "ceditoreventsfilter.h"
#include "ceditorproperties.h"
#include "controls/ceditorutils.h"
#include "cfiledialogseam.h"
#include "inspectors/cinspector.h"
#include "cmagazine.h"
#include "controls/cmapmodeleditor.h"
#include "cmodalseam.h"
#include "model/cmoveitemcommand.h"
#include "cobjectpropertyselector.h"
#include "cpage.h"
#include "layout/cpageitemeditor.h"
#include "cproject.h"
#include "csaveworker.h"
#include "actions/cscriptseditor.h"
#include "cscriptadaptor.h"
#include "cstyle.h"
#include "model/cundocommand.h"
#include "cvariables.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMenu>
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
    , m_currentBase(m_magazine)
    , m_delayedSelectionTimer(new QTimer(this))
    , m_saveWorker(new CSaveWorker(this))
    , m_properties(new CEditorProperties(this))
    , m_pageItemEditor(new CPageItemEditor(this))
    , m_copiedStyle(new CStyle(CEnums::None, this))
    , m_inspectors(IInspector::AllInOne + 1)
    , m_inspectorShown(IInspector::AllInOne + 1, false)
{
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
    fonts->start(QThread::LowPriority);

    m_magazine->plugObject(m_properties, QStringLiteral("editorProperties"));

    m_ui->frameNavigation->setWindowTitle(tr("Content tree"));
    m_ui->presentationFrame->setWindowTitle(tr("Presentation View"));
    m_ui->errorStatus->hide();
    m_ui->fixErrorButton->hide();
    connect(m_ui->fixErrorButton, &QPushButton::clicked, m_contentModel, &CEditorContentModel::fixIntegrity);

    constructUndoView();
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
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &CEditor::updateCaption);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &CEditor::doAutosave);

    // The import's progress stays hidden until the import front shows it.
    auto *progress = new QProgressDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress->cancel();
    progress->setWindowModality(Qt::ApplicationModal);
    connect(progress, &QProgressDialog::canceled, m_dataProcessor, &CEditorDataProcessor::stop);
    m_dataProcessor->setProgressDialog(progress);
    m_dataProcessor->setImageSize(1920);

    connect(m_dataProcessor, &CEditorDataProcessor::execCommand, this, &CEditor::execCommand);
    connect(m_dataProcessor, &CEditorDataProcessor::videoFound, this, &CEditor::whenDndVideoFinded);
    connect(m_dataProcessor, &CEditorDataProcessor::blocksProcessingFinished, this,
            &CEditor::whenDndProcessingFinished);
    connect(m_dataProcessor, &CEditorDataProcessor::busyChanged, this, &CEditor::onDataProcessorBusyChanged);
    connect(m_ui->dndWidget, &CDnDWidget::addFiles, m_dataProcessor, &CEditorDataProcessor::processAddFiles);
    connect(m_ui->dndWidget, &CDnDWidget::addDragNDropData, m_dataProcessor,
            &CEditorDataProcessor::processDragNDropData, Qt::DirectConnection);
    // The import index of the working folder, once the event loop runs.
    QTimer::singleShot(10, CDataCollection::instance(), SLOT(load()));

    m_ui->contentsTree->setModel(m_contentModel);

    connect(m_contentModel, &QAbstractItemModel::modelAboutToBeReset, this, &CEditor::whenModelResetBegin);
    connect(m_contentModel, &CContentModel::wantMoveRows, this, &CEditor::moveItems);
    if (CContentController *controller = CContentController::m_instance)
        connect(controller, &CContentController::pageChangingInProgressChanged, this,
                &CEditor::whenPageChangingInProgressChanged);

    qmlRegisterType<CPageItemEditor>("BlockEditor", 1, 0, "BlockEditor");
    qmlRegisterType<CEditorProperties>("CEditorProperties", 1, 0, "CEditorProperties");

    connect(this, &CEditor::currentBaseChanged, this, &CEditor::updateContentMenuActions);
    connect(this, &CEditor::currentBaseChanged, this, &CEditor::reconnectAndUpdateActionsNumber);
    connect(this, &CEditor::copiedStyleChanged, this, &CEditor::updateContentMenuActions);

    m_delayedSelectionTimer->setInterval(0);
    m_delayedSelectionTimer->setSingleShot(true);
    connect(m_delayedSelectionTimer, &QTimer::timeout, this, &CEditor::whenDelayedSelectionTriggered);

    if (CCacheController *cache = cacheController()) {
        connect(cache, &CCacheController::cacheImported, this, &CEditor::onImportFinished);
        connect(cache, &CCacheController::exportFinished, this, &CEditor::whenExportFinished);
        connect(cache, &CCacheController::currentOperationChanged, this,
                &CEditor::whenCacheControllerOperationChanged);
        connect(cache, &CCacheController::cacheCleaned, this, &CEditor::whenCleanupFinished);
        connect(cache, &CCacheController::importFailed, this, &CEditor::whenImportFailed);
        connect(cache, &CCacheController::exportFailed, this, &CEditor::whenExportFailed);
    }
    connect(m_magazine, &CMagazine::pagesCountAbsChanged, this, &CEditor::whenPagesCountAbsChanged);
    connect(m_magazine, &CMagazine::widthChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_magazine, &CMagazine::heightChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_contentModel, &QAbstractItemModel::modelReset, this, &CEditor::whenModelResetEnd);
    connect(m_ui->contentsTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CEditor::whenContentSelectionChanged);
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
    m_ui->actionConvert->setChecked(settings.value(QStringLiteral("mp4")).toBool());
    m_dataProcessor->setVideoCompatibility(settings.value(QStringLiteral("mp4")).toBool());
    m_ui->checkBoxAlignment->setChecked(settings.value(QStringLiteral("alignment")).toBool());
    if (settings.contains(QStringLiteral("basicRenderLoop")))
        m_ui->actionFix_fast_render->setChecked(settings.value(QStringLiteral("basicRenderLoop")).toBool());

    // The selection fans out: the binding registry drops the old bindings
    // before any inspector binds anew.
    connect(this, &CEditor::currentBaseChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentBaseChanged);
    connect(this, &CEditor::currentPagesContainerChanged, m_bindingProcessor,
            &CBindingProcessor::whenCurrentPagesContainerChanged);
    connect(this, &CEditor::currentPageChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentPageChanged);
    connect(this, &CEditor::currentPageChanged, this, &CEditor::whenCurrentPageChanged);
    connect(this, &CEditor::selectedPageItemPathsChanged, m_pageItemEditor, &CPageItemEditor::setItemPaths);
    connect(this, &CEditor::playModeChanged, this, &CEditor::whenPlayModeChanged);
    m_bindingProcessor->bindUiToGeneratedClass(m_ui->comboBoxScaleWindow, m_properties, 2, CommandEditorProperty);
    m_bindingProcessor->bindGeneratedClassToUiComponent(m_properties, 2, m_ui->comboBoxScaleWindow,
                                                        CBindingProcessor::BindingPermanent);
    m_bindingProcessor->bindUiToGeneratedClass(m_ui->checkBoxCompatibilityMode, m_properties, 1,
                                               CommandEditorProperty);
    m_bindingProcessor->bindGeneratedClassToUiComponent(m_properties, 1, m_ui->checkBoxCompatibilityMode,
                                                        CBindingProcessor::BindingPermanent);

    if (!settings.contains(QStringLiteral("ShowBoundingBox")))
        settings.setValue(QStringLiteral("ShowBoundingBox"), true);
    connect(m_ui->checkBoxShowBoundingBox, &QCheckBox::clicked, this, &CEditor::setShowBoundingBoxes);
    const bool boxes = settings.value(QStringLiteral("ShowBoundingBox")).toBool();
    m_ui->checkBoxShowBoundingBox->setChecked(boxes);
    setShowBoundingBoxes(boxes);

    QTimer::singleShot(0, this, SLOT(startInspector()));
    if (!settings.value(QStringLiteral("firstRun")).toBool()) {
        settings.setValue(QStringLiteral("firstRun"), true);
        QTimer::singleShot(500, this, SLOT(showTemplatesWizard()));
    }
    connect(m_properties, &CEditorProperties::scaleChanged, this, &CEditor::applyScale);
}

CEditor::~CEditor()
{
    // The font thread deletes itself when done; never leave it running.
    if (m_fontCache) {
        m_fontCache->requestInterruption();
        m_fontCache->wait();
    }
    // The view belongs to start-up; only its container is ours.
    if (m_view)
        m_view->setParent(static_cast<QWindow *>(nullptr));
    for (int type = IInspector::AllInOne; type >= IInspector::Geometry; --type)
        delete m_inspectors.at(type).data();
    delete m_ui;
}

void CEditor::notAvailable(const char *function) const
{
    qInfo().noquote() << function << "is not available yet";
}

void CEditor::constructUndoView()
{
    m_undoView = new QUndoView(m_undoStack, this);
    m_undoView->setWindowFlags(Qt::Tool);
    m_undoView->setWindowTitle(tr("Undo stack view"));
    m_undoView->setStyleSheet(QStringLiteral("QListView {\n background: #333;\n}\nQListView:item {\n padding: "
                                             "2px;\n}\nQListView::item:selected {\n    background-color: "
                                             "#0381ef;\n}\n"));
    connect(m_ui->actionShowUndoActions, &QAction::toggled, m_undoView, &QWidget::setVisible);
    auto *filter = new CEditorEventsFilter(this);
    m_undoView->installEventFilter(filter);
    connect(filter, &CEditorEventsFilter::visibleChanged, m_ui->actionShowUndoActions, &QAction::setChecked);
}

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
    m_ui->actionNew->setShortcut(QKeySequence::New);
    m_ui->actionOpen->setShortcut(QKeySequence::Open);
    m_ui->actionSave->setShortcut(QKeySequence::Save);
    m_ui->actionSaveAs->setShortcut(QKeySequence::SaveAs);
    m_ui->actionQuit->setShortcut(QKeySequence::Quit);

    // Edit
    connect(m_ui->actionUndo, &QAction::triggered, m_undoStack, &QUndoStack::undo);
    connect(m_ui->actionRedo, &QAction::triggered, m_undoStack, &QUndoStack::redo);
    connect(m_undoStack, &QUndoStack::canUndoChanged, m_ui->actionUndo, &QAction::setEnabled);
    connect(m_undoStack, &QUndoStack::canRedoChanged, m_ui->actionRedo, &QAction::setEnabled);
    m_ui->actionUndo->setEnabled(m_undoStack->canUndo());
    m_ui->actionRedo->setEnabled(m_undoStack->canRedo());
    m_ui->actionUndo->setShortcut(QKeySequence::Undo);
    m_ui->actionRedo->setShortcut(QKeySequence::Redo);
    connect(m_ui->actionDeselect, &QAction::triggered, this, &CEditor::selectCurrentPage);
    m_ui->actionDeselect->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    connect(m_ui->actionCopy, &QAction::triggered, this, &CEditor::copyItem);
    connect(m_ui->actionPaste, &QAction::triggered, this, &CEditor::pasteItemAfter);
    connect(m_ui->actionDelete, &QAction::triggered, this, &CEditor::deleteSelectedItems);

    // Insert
    connect(m_ui->actionSelect, &QAction::triggered, m_ui->dndWidget, &CDnDWidget::showOpenFilesDialog);
    connect(m_ui->actionAdd_page, &QAction::triggered, this, &CEditor::addPage);
    connect(m_ui->actionAddGroup, &QAction::triggered, this, &CEditor::addBlockGroup);
    connect(m_ui->actionCreateGroupFromSelection, &QAction::triggered, this,
            &CEditor::createBlockGroupFromSelection);
    m_ui->actionCreateGroupFromSelection->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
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
        const CBlock::DelegateType type = entry.second;
        connect(entry.first, &QAction::triggered, this, [this, type] { addBlock(type); });
    }

    // Window
    connect(m_ui->actionInspector, &QAction::toggled, this, [this](bool on) {
        if (on) {
            showInspector(IInspector::AllInOne);
        } else if (IInspector *window = inspector(IInspector::AllInOne)) {
            window->hide();
        }
    });
    connect(m_ui->actionActions, &QAction::toggled, this, &CEditor::showActionsEditor);
    connect(m_ui->actionCopy_style, &QAction::triggered, this, &CEditor::copyStyle);
    connect(m_ui->actionPaste_style, &QAction::triggered, this, &CEditor::pasteStyle);

    // Everything else comes with its own part of the editor.
    const QList<QAction *> pending = {
        m_ui->actionExport_to_mobile, m_ui->actionExport_to_windows, m_ui->actionExport_to_mac,
        m_ui->actionPrint, m_ui->actionUpdates,
        m_ui->actionApply_current_style_to_page, m_ui->actionApply_current_style_to_presentation,
        m_ui->actionSet_style_as_default, m_ui->actionClear_default_style, m_ui->actionNew_style,
        m_ui->actionForward, m_ui->actionBack, m_ui->actionAbout, m_ui->actionQuillon_Help,
        m_ui->actionTutorials};
    for (QAction *action : pending) {
        connect(action, &QAction::triggered, this,
                [action] { qInfo().noquote() << action->objectName() << "is not available yet"; });
    }
}

// ---- IEditor ----------------------------------------------------------------

QString CEditor::currentPath() const
{
    return m_currentPath;
}

QStringList CEditor::selectedPaths() const
{
    return m_selectedPaths;
}

bool CEditor::isPathSelected(const QString &path) const
{
    return m_selectedPaths.contains(path);
}

bool CEditor::isTransposeRequired() const
{
    return m_magazine->height() > m_magazine->width();
}

QStringList CEditor::selectedPagePaths() const
{
    return m_selectedPagePaths;
}

QStringList CEditor::selectedPageItemPaths() const
{
    return m_selectedPageItemPaths;
}

QStringList CEditor::selectedBlockGroupPaths() const
{
    return m_selectedBlockGroupPaths;
}

QStringList CEditor::selectedBlockPaths() const
{
    return m_selectedBlockPaths;
}

bool CEditor::currentPageHaveSelectedItem() const
{
    return m_currentPageHaveSelectedItems;
}

QStringList CEditor::selectedDelegatePaths(int delegateType) const
{
    QStringList result;
    for (const QString &path : m_selectedBlockPaths) {
        const CBlock *block = m_contentModel->blockByPath(path);
        if (block && block->delegateType() == delegateType)
            result.append(path);
    }
    return result;
}

CProject *CEditor::project() const
{
    return m_project;
}

CMagazine *CEditor::magazine() const
{
    return m_magazine;
}

CBase *CEditor::currentBase() const
{
    return m_currentBase;
}

CPagesContainer *CEditor::currentPagesContainer() const
{
    return m_currentPagesContainer;
}

CPage *CEditor::currentPage() const
{
    return m_currentPage;
}

CBlock *CEditor::currentBlock() const
{
    return m_currentBlock;
}

CEditorContentModel *CEditor::contentModel() const
{
    return m_contentModel;
}

double CEditor::scale() const
{
    return m_scale;
}

void CEditor::setScale(const double &scale)
{
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    emit scaleChanged(scale);
}

QWidget *CEditor::quickViewContainer() const
{
    return m_quickViewContainer;
}

QWidget *CEditor::mainWidget()
{
    return this;
}

CBindingProcessor *CEditor::bindingProcessor() const
{
    return m_bindingProcessor;
}

CEditorDataProcessor *CEditor::dataProcessor() const
{
    return m_dataProcessor;
}

CEditorProperties *CEditor::properties() const
{
    return m_properties;
}

void CEditor::refactorLockBlockPlacementUpdate()
{
    QObject::setProperty("disablePlacementUpdate", true);
}

void CEditor::refactorUnlockBlockPlacementUpdate()
{
    QObject::setProperty("disablePlacementUpdate", false);
}

QObject *CEditor::currentBaseObject() const
{
    return m_currentBase;
}

QObject *CEditor::cacheControllerObject() const
{
    return cacheController();
}

QObject *CEditor::pageItemEditorObject() const
{
    return m_pageItemEditor;
}

QObject *CEditor::mapModelEditorObject() const
{
    return m_mapModelEditor;
}

bool CEditor::checkForUpdatesEnabled() const
{
    return QSettings().value(QStringLiteral("checkUpdate")).toBool();
}

IInspector *CEditor::inspector(IInspector::Type type) const
{
    return type >= 0 && type < m_inspectors.size() ? m_inspectors.at(type).data() : nullptr;
}

// ---- commands -----------------------------------------------------------------

void CEditor::execCommand(CUndoCommand *command)
{
    if (!command) {
        qDebug() << "Error: execCommand(null)";
        return;
    }
    auto isInsertion = [](int id) {
        return id == CommandInsertItem || id == CommandAddPage || id == CommandAddBlock || id == CommandAddBlockGroup;
    };
    bool insertion = isInsertion(command->id());
    for (int i = 0; !insertion && i < command->childCount(); ++i)
        insertion = isInsertion(command->child(i)->id());
    QList<unsigned int> movedIds;
    if (command->id() == CommandMoveItem) {
        if (auto *move = dynamic_cast<CMoveItemCommand *>(command))
            movedIds = move->movedBaseIds();
    }

    m_undoStack->push(command);

    if (insertion) {
        if (CBase *inserted = m_contentModel->lastInsertedBase())
            setCurrentPath(pathByBase(inserted));
    }
    if (!movedIds.isEmpty()) {
        QStringList paths;
        for (unsigned int id : qAsConst(movedIds)) {
            CBase *base = m_project->baseById(id, nullptr);
            if (!base) {
                qWarning().noquote() << Q_FUNC_INFO << "Could not resolve base by id after move.";
                return;
            }
            paths.append(pathByBase(base));
        }
        setSelectedPaths(paths);
    }
}

void CEditor::showHelpUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void CEditor::viewWarning(const QString &text, const QString &informativeText)
{
    CModalSeam::Box box;
    box.text = text;
    box.informativeText = informativeText;
    box.buttons = QMessageBox::Yes;
    box.buttonTexts.insert(QMessageBox::Yes, tr("Ok"));
    CModalSeam::exec(box, this);
}

void CEditor::updateItemsHighlight()
{
    QStringList paths;
    CContentController *controller = CContentController::m_instance;
    CPage *page = controller ? controller->m_currentPage : nullptr;
    if (page) {
        for (CBase::Container<CBase *>::iterator it(page, 0, true), end(page, -1, true); it != end; ++it) {
            CBase *base = *it;
            if (base == page)
                continue;
            const QString path = pathByBase(base);
            if (base->objectType() == CEnums::Group && m_selectedPaths.contains(path)) {
                paths.append(path);
                for (CBase::Container<CBase *>::iterator in(base, 0), stop(base, -1); in != stop; ++in) {
                    if (*in != base)
                        paths.append(pathByBase(*in));
                }
            } else if (base->objectType() == CEnums::Block && m_selectedPaths.contains(path)) {
                paths.append(path);
            }
        }
    }
    if (paths == m_highlightedPaths)
        return;
    m_highlightedPaths = paths;
    emit highlightedPathsChanged(m_highlightedPaths);
}

void CEditor::whenModelResetBegin()
{
    m_currentPage = nullptr;
    m_currentBlock = nullptr;
}

void CEditor::whenModelResetEnd()
{
    if (m_magazine->pagesCount() > 0)
        doDelayedSelection(QStringLiteral("0"));
    m_undoStack->setClean();
    m_outsideChanges = 0;
    updateCaption();
    m_dataProcessor->setImageSize(qMax(m_magazine->width(), m_magazine->height()));
    m_previewWidth = m_magazine->width();
    emit previewWidthChanged(m_previewWidth);
    m_previewHeight = m_magazine->height();
    emit previewHeightChanged(m_previewHeight);
    m_ui->comboBoxRatio->setCurrentIndex(0);
}

bool CEditor::isPathOnPage(const QString &path, const QString &pagePath)
{
    if (pagePath.isEmpty())
        return true;
    const QStringList page = pagePath.split(QLatin1Char(' '));
    const QStringList parts = path.split(QLatin1Char(' '));
    if (path.isEmpty() || parts.size() < page.size())
        return false;
    for (int i = 0; i < page.size(); ++i) {
        if (parts.at(i) != page.at(i))
            return false;
    }
    return true;
}

void CEditor::whenPageChangingInProgressChanged(bool inProgress)
{
    if (inProgress)
        return;
    CContentController *controller = CContentController::m_instance;
    CPage *page = controller ? controller->m_currentPage : nullptr;
    if (!page) {
        qDebug().noquote() << Q_FUNC_INFO << "warning: no page";
        return;
    }
    const QString pagePath = pathByBase(page);
    if (isPathOnPage(m_currentPath, pagePath))
        return;
    doDelayedSelection(pagePath);
    checkSelectedItems();
}

void CEditor::updateContentMenuActions()
{
    m_contentTreeMenu->pasteStyleAction->setEnabled(m_copiedStyleKind >= 1
                                                    && (!m_currentBlock || m_copiedStyleKind != 1));
    // The item clipboard comes with copy and paste; until then there is
    // nothing to paste.
    m_contentTreeMenu->pasteItemIntoAction->setEnabled(false);
    m_contentTreeMenu->pasteItemAfterAction->setEnabled(false);
    m_contentTreeMenu->addGroupAction->setEnabled(m_currentPage != nullptr);
    m_contentTreeMenu->groupBlocksAction->setEnabled(canGroupItems());
}

void CEditor::moveItems(const QStringList &paths, const QString &newParent, int firstDestRow)
{
    if (paths.isEmpty())
        return;
    auto *command = new CMoveItemCommand(paths.first());
    command->moveTo(newParent, firstDestRow);
    execCommand(command);
}

// ---- selection -----------------------------------------------------------------

void CEditor::setSelectedPaths(const QStringList &newPaths)
{
    m_selectedPaths = newPaths;
    QItemSelection selection;
    QStringList pages, pageItems, groups, blocks;
    for (const QString &path : qAsConst(m_selectedPaths)) {
        const QModelIndex index = m_contentModel->indexByPath(path);
        if (index.isValid())
            selection.merge(QItemSelection(index, index), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const CBase *base = index.isValid() ? m_contentModel->baseByIndex(index) : nullptr;
        if (!base)
            continue;
        switch (base->objectType()) {
        case CEnums::Page:
            pages.append(path);
            break;
        case CEnums::Group:
            pageItems.append(path);
            groups.append(path);
            break;
        case CEnums::Block:
            pageItems.append(path);
            blocks.append(path);
            break;
        default:
            break;
        }
    }
    m_ui->contentsTree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect
                                                                | QItemSelectionModel::Rows);
    if (!newPaths.contains(m_currentPath)) {
        if (newPaths.isEmpty())
            setCurrentPath(QString());
        else
            setCurrentPath(m_selectedPaths.value(0));
    }
    if (pages != m_selectedPagePaths) {
        m_selectedPagePaths = pages;
        emit selectedPagePathsChanged(m_selectedPagePaths);
    }
    if (pageItems != m_selectedPageItemPaths) {
        m_selectedPageItemPaths = pageItems;
        emit selectedPageItemPathsChanged(m_selectedPageItemPaths);
    }
    if (groups != m_selectedBlockGroupPaths) {
        m_selectedBlockGroupPaths = groups;
        emit selectedBlockGroupPathsChanged(m_selectedBlockGroupPaths);
    }
    if (blocks != m_selectedBlockPaths) {
        m_selectedBlockPaths = blocks;
        emit selectedBlockPathsChanged(m_selectedBlockPaths);
    }
    checkSelectedItems();
    updateItemsHighlight();
    emit selectedPathsChanged(m_selectedPaths);
}

void CEditor::setSelectedPath(const QString &newPath)
{
    setSelectedPaths(QStringList{newPath});
}

void CEditor::addPathToSelection(const QString &path)
{
    if (!m_selectedPaths.contains(path))
        setSelectedPaths(m_selectedPaths + QStringList{path});
}

void CEditor::removePathFromSelection(const QString &path)
{
    if (!m_selectedPaths.contains(path))
        return;
    QStringList rest = m_selectedPaths;
    rest.removeAll(path);
    setSelectedPaths(rest);
}

bool CEditor::setCurrentPath(const QString &newCurrentPath)
{
    const bool named = m_contentModel->baseByPath(newCurrentPath) != nullptr;
    const QString path = named ? newCurrentPath : QString();
    if (path == m_currentPath) {
        if (m_contentModel->baseByPath(m_currentPath) == m_currentBase)
            return named;
        m_currentPath = path;
        updateCurrentBase();
    } else {
        m_currentPath = path;
        updateCurrentBase();
        emit currentPathChanged(m_currentPath);
        const QModelIndex index = m_contentModel->indexByPath(m_currentPath);
        m_ui->contentsTree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Current);
    }
    if (!m_selectedPaths.contains(m_currentPath))
        setSelectedPaths(QStringList{m_currentPath});
    return named;
}

void CEditor::selectCurrentPage()
{
    if (m_currentPage)
        setSelectedPaths(QStringList{pathByBase(m_currentPage)});
}

void CEditor::updateCurrentBase()
{
    CBase *base = m_contentModel->baseByPath(m_currentPath);
    if (!base)
        base = m_magazine;
    if (base == m_currentBase)
        return;
    m_currentBase = base;
    CPagesContainer *oldContainer = m_currentPagesContainer;
    CPage *oldPage = m_currentPage;
    if (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block) {
        m_currentBlock = base->objectType() == CEnums::Block ? static_cast<CBlock *>(base) : nullptr;
        m_currentPage = static_cast<CPageItem *>(base)->page();
    } else {
        m_currentBlock = nullptr;
        m_currentPage = base->objectType() == CEnums::Page ? static_cast<CPage *>(base) : nullptr;
    }
    m_currentPagesContainer = m_currentPage ? static_cast<CPagesContainer *>(m_currentPage)
                                            : static_cast<CPagesContainer *>(m_magazine);
    emit currentBaseChanged(m_currentBase);
    if (m_currentPagesContainer != oldContainer)
        emit currentPagesContainerChanged(m_currentPagesContainer);
    if (m_currentPage != oldPage)
        emit currentPageChanged(m_currentPage);
}

void CEditor::checkSelectedItems()
{
    CContentController *controller = CContentController::m_instance;
    CPage *shown = controller ? controller->m_currentPage : nullptr;
    bool have = false;
    for (const QString &path : qAsConst(m_selectedPaths)) {
        const CBase *base = m_contentModel->baseByPath(path);
        if (base && (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block)
            && static_cast<const CPageItem *>(base)->page() == shown && shown) {
            have = true;
            break;
        }
    }
    setCurrenPageHaveSelectedItems(have);
}

void CEditor::doDelayedSelection(const QString &path)
{
    qDebug().noquote() << Q_FUNC_INFO << QStringLiteral("\"%1\"").arg(path);
    m_pendingSelectionPath = path;
    m_delayedSelectionTimer->start();
}

void CEditor::whenDelayedSelectionTriggered()
{
    if (m_contentModel->isResetInProgress())
        return;
    setSelectedPaths(QStringList{m_pendingSelectionPath});
}

void CEditor::selectLastItem()
{
    doDelayedSelection(pathByBase(m_contentModel->lastInsertedBase()));
}

void CEditor::whenContentSelectionChanged()
{
    QStringList paths;
    const QModelIndexList indexes = m_ui->contentsTree->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        const QString path = pathByBase(m_contentModel->baseByIndex(index));
        if (!paths.contains(path))
            paths.append(path);
    }
    setSelectedPaths(paths);
}

void CEditor::whenDoubleClickOnContentTree(const QModelIndex &index)
{
    CPage *page = m_contentModel->pageByIndex(index);
    if (page && CContentController::m_instance)
        CContentController::m_instance->setCurrentPageNumber(page->indexAbs(), true);
}

void CEditor::whenSelectionChanged()
{
    const int count = m_selectedPaths.size();
    m_ui->commandLinkButtonItemUp->setEnabled(count == 1);
    m_ui->commandLinkButtonItemDown->setEnabled(count == 1);
    m_ui->frameAlign->setEnabled(m_currentPageHaveSelectedItems);
    m_ui->frameResize->setEnabled(m_currentPageHaveSelectedItems);
    m_ui->actionCreateGroupFromSelection->setEnabled(count != 0);
}

void CEditor::whenCurrentPageChanged()
{
    m_dataProcessor->setOriginalPage(m_currentPage);
    m_ui->dndWidget->setEnabled(m_currentPage != nullptr);
}

void CEditor::whenPagesCountAbsChanged()
{
    for (int i = 0; i < m_magazine->pagesCountAbs(); ++i) {
        if (CPage *page = m_magazine->pageAtAbs(i))
            connect(page, &CPage::blocksCountChanged, this, &CEditor::updateBlocksPlacement, Qt::UniqueConnection);
    }
}

void CEditor::whenMagazineGeometryChanged()
{
    if (m_ui->comboBoxScaleWindow->currentIndex() == 0)
        QTimer::singleShot(0, this, SLOT(applyScale()));
    m_dataProcessor->setImageSize(qMax(m_magazine->width(), m_magazine->height()));
    m_previewWidth = m_magazine->width();
    emit previewWidthChanged(m_previewWidth);
    m_previewHeight = m_magazine->height();
    emit previewHeightChanged(m_previewHeight);
    m_ui->comboBoxRatio->setCurrentIndex(0);
}

void CEditor::reconnectAndUpdateActionsNumber()
{
    if (m_currentBase) {
        disconnect(m_currentBase, nullptr, this, SLOT(updateActionsNumber()));
        if (m_currentBase == m_currentPage) {
            connect(m_currentPage, SIGNAL(aggregatedScriptContentChanged()), this, SLOT(updateActionsNumber()),
                    Qt::UniqueConnection);
        } else if (QObject *adaptor = m_currentBase->getPluggedObject(QStringLiteral("scriptAdaptor"))) {
            connect(adaptor, SIGNAL(entriesChanged()), this, SLOT(updateActionsNumber()), Qt::UniqueConnection);
        }
    }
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
    if (!m_currentBase || m_currentBase->isGoingDown()) {
        m_ui->labelActionsNumber->clear();
        return;
    }
    const int count = CScriptAdaptor::getAffectedScriptsCount(m_currentBase);
    if (count > 0)
        m_ui->labelActionsNumber->setText(QString::number(count));
    else
        m_ui->labelActionsNumber->clear();
}

void CEditor::on_contentsTree_customContextMenuRequested(const QPoint &pos)
{
    m_contentTreeMenu->showMenu(m_ui->contentsTree->viewport()->mapToGlobal(pos), m_currentBase);
}

// ---- state setters ----------------------------------------------------------

bool CEditor::isPathHighlighted(const QString &path) const
{
    return m_highlightedPaths.contains(path);
}

bool CEditor::isUiBlocked() const
{
    return centralWidget() && !centralWidget()->isEnabled();
}

void CEditor::setResetInProgress(bool inProgress)
{
    if (m_resetInProgress == inProgress)
        return;
    m_resetInProgress = inProgress;
    emit resetInProgressChanged(inProgress);
}

void CEditor::setDisableQmlContent(bool disable)
{
    if (m_disableQmlContent == disable)
        return;
    m_disableQmlContent = disable;
    emit disableQmlContentChanged(disable);
}

void CEditor::setCurrenPageHaveSelectedItems(bool have)
{
    if (m_currentPageHaveSelectedItems == have)
        return;
    m_currentPageHaveSelectedItems = have;
    emit currentPageHaveSelectedItemChanged(have);
}

void CEditor::setScriptingDisabled(bool disabled)
{
    if (m_scriptingDisabled == disabled)
        return;
    m_scriptingDisabled = disabled;
    emit scriptingDisabledChanged(disabled);
}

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

void CEditor::whenCustomCaptionRequired(const QString &caption)
{
    m_customCaption = caption;
    updateCaption();
}

bool CEditor::isProjectModified() const
{
    return !m_undoStack->isClean() || m_outsideChanges > 0;
}

void CEditor::markModifiedOutsideHistory()
{
    ++m_outsideChanges;
    updateCaption();
    doAutosave();
}

void CEditor::updateCaption()
{
    const QString dash = QString(QChar(0x2013));
    const QString application = QCoreApplication::applicationName();
    if (!m_customCaption.isEmpty()) {
        setWindowTitle(QStringLiteral("%1 %2 %3").arg(m_customCaption, dash, application));
    } else if (!m_projectFileName.isEmpty()) {
        setWindowTitle(QStringLiteral("%1[*] %2 %3").arg(m_projectFileName, dash, application));
        setWindowModified(isProjectModified());
    } else {
        setWindowTitle(QStringLiteral("%1[*] %2 %3")
                           .arg(tr("Untitled project", "new project name"), dash, application));
        setWindowModified(true);
    }
    emit captionChanged(windowTitle());
}

// ---- start-up, view and play mode ----------------------------------------------

void CEditor::startInspector()
{
    m_ui->actionInspector->setChecked(true);
}

void CEditor::whenInitFinished()
{
    m_initFinished = true;
}

void CEditor::setViewer(QQuickView *view)
{
    if (!view || m_view)
        return;
    m_view = view;
    CEditorUtils::view = view;
    QWidget *container = QWidget::createWindowContainer(view);
    container->setObjectName(QStringLiteral("quickViewContainer"));
    m_quickViewContainer = container;
    m_ui->scrollAreaQuick->setWidget(container);
    container->show();
    m_viewFilter = new CEditorEventsFilter(this);
    if (CContentController *controller = CContentController::m_instance)
        m_viewFilter->setPointersModel(controller->pointersModel());
    view->installEventFilter(m_viewFilter);
    connect(m_viewFilter, &CEditorEventsFilter::escapePressed, this, &CEditor::leavePlayMode);
    if (QQuickItem *root = view->rootObject()) {
        connect(root, &QQuickItem::widthChanged, this, &CEditor::applyScale);
        connect(root, &QQuickItem::heightChanged, this, &CEditor::applyScale);
    }
}

void CEditor::setPlayMode(bool newPlaymode)
{
    if (newPlaymode == m_playMode)
        return;
    if (newPlaymode) {
        m_savedScaleIndex = m_ui->comboBoxScaleWindow->currentIndex();
        m_savedScrollX = m_ui->scrollAreaQuick->horizontalScrollBar()->value();
        m_savedScrollY = m_ui->scrollAreaQuick->verticalScrollBar()->value();
    }
    m_playMode = newPlaymode;
    m_ui->frame->setVisible(!m_playMode);
    m_ui->frameStatus->setVisible(!m_playMode);
    m_ui->frameNavigation->setVisible(!m_playMode);
    menuBar()->setVisible(!m_playMode);
    if (m_playMode) {
        for (const QPointer<IInspector> &window : qAsConst(m_inspectors)) {
            if (window)
                window->hide();
        }
        if (m_scriptsEditor && m_scriptsEditor->isVisible())
            m_scriptsEditor->close();
        if (m_undoView && m_undoView->isVisible())
            m_undoView->close();
        m_ui->comboBoxScaleWindow->setCurrentIndex(0);
        const QRect geometry = this->geometry();
        showNormal();
        setGeometry(geometry);
        if (!(windowFlags() & Qt::WindowFullscreenButtonHint))
            setWindowFlags(windowFlags() | Qt::WindowFullscreenButtonHint);
        if (!(windowState() & Qt::WindowFullScreen))
            showFullScreen();
        CAnalytics::sendEvent(QStringLiteral("Playmode"), QString(), QString(), 0);
        CAnalytics::sendAppview(QStringLiteral("playmode"));
    } else {
        m_ui->comboBoxScaleWindow->setCurrentIndex(1);
        m_ui->scrollAreaQuick->horizontalScrollBar()->setValue(m_savedScrollX);
        m_ui->scrollAreaQuick->verticalScrollBar()->setValue(m_savedScrollY);
        showMaximized();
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
    m_ui->comboBoxScaleWindow->setCurrentIndex(m_savedScaleIndex);
    emit playModeChanged(m_playMode);
}

void CEditor::leavePlayMode()
{
    setPlayMode(false);
}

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
    m_showBoundingBoxes = show;
    emit showBoundingBoxesChanged(show);
}

void CEditor::onClickedOutOfQuickView()
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::PropertyValueType(0));
}

void CEditor::setGroupX(float x)
{
    m_groupX = x;
    emit groupXChanged(x);
}

void CEditor::setGroupY(float y)
{
    m_groupY = y;
    emit groupYChanged(y);
}

void CEditor::selectQmlPageTitle()
{
    emit currentQmlElementChanged(IInspector::Font);
}

void CEditor::selectQmlBlockTitle()
{
    emit currentQmlElementChanged(IInspector::Font);
}

void CEditor::selectQmlPageItemGeometry()
{
    emit currentQmlElementChanged(IInspector::Geometry);
}

void CEditor::selectQmlBlockProperties()
{
    emit currentQmlElementChanged(IInspector::Widget);
}

void CEditor::selectQmlMainBar()
{
    emit currentQmlElementChanged(IInspector::Toolbar);
}

void CEditor::selectQmlContentMenu()
{
    emit currentQmlElementChanged(IInspector::Contents);
}

void CEditor::selectQmlCircleMenu()
{
    emit currentQmlElementChanged(IInspector::Circlemenu);
}

void CEditor::selectQmlPage()
{
    emit currentQmlElementChanged(IInspector::Page);
}

void CEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Delete))
        deleteSelectedItems();
    if (event->key() == Qt::Key_Escape) {
        CCacheController *cache = cacheController();
        const CCacheController::CacheControllerState op = cache ? cache->currentOperation() : CCacheController::Idle;
        if (op == CCacheController::Idle) {
            if (m_playMode)
                setPlayMode(false);
            else
                m_dataProcessor->stop();
        } else if (op == CCacheController::Loading) {
            // Escape may stop a load; the project it would replace is gone
            // already, so an empty one takes its place. A save or a clean-up
            // is never interrupted: that could lose the open project.
            cache->doAbort();
            newMagazine();
        }
    }
    QWidget::keyPressEvent(event);
}

void CEditor::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const bool narrow = width() <= 1199;
    m_ui->frameWidgetOne->setVisible(narrow);
    m_ui->frameWidgets->setVisible(!narrow);
    QTimer::singleShot(0, this, SLOT(applyScale()));
}

void CEditor::applyScale()
{
    // Zooming the workspace comes with the zoom chooser's own handling; the
    // page view fits itself to the window meanwhile.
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
    setEditorBusy(m_dataProcessor->isBusy());
}

void CEditor::whenTemplatesClosed()
{
    notAvailable(Q_FUNC_INFO);
}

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

void CEditor::showInspector(IInspector::Type type)
{
    if (type < 0 || type >= m_inspectors.size())
        return;
    if (!m_inspectors.at(type)) {
        m_inspectors[type] = CInspectorFactory::createInspector(this, type);
        // A new tool window opens at the right edge of the workspace, clear
        // of the content tree.
        const QRect area = geometry();
        m_inspectors.at(type)->move(area.right() - m_inspectors.at(type)->width() - 10, area.top() + 140);
    }
    m_inspectorShown[type] = true;
    m_inspectors.at(type)->show();
    m_inspectors.at(type)->raise();
}

void CEditor::whenInspectorClosed(IInspector::Type type)
{
    if (type >= 0 && type < m_inspectorShown.size())
        m_inspectorShown[type] = false;
    if (type == IInspector::AllInOne)
        m_ui->actionInspector->setChecked(false);
}

// ---- project files ----------------------------------------------------------

CCacheController *CEditor::cacheController() const
{
    CContentController *controller = CContentController::m_instance;
    return controller ? controller->cacheController() : nullptr;
}

int CEditor::compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        const qlonglong l = left.value(i).trimmed().toLongLong();
        const qlonglong r = right.value(i).trimmed().toLongLong();
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

void CEditor::newMagazine()
{
    setResetInProgress(true);
    setSelectedPaths(QStringList{QString()});
    m_cleanupFollowUp = 1;
    resetMagazine();
}

void CEditor::resetMagazine()
{
    m_project->reset();
    m_undoStack->clear();
    if (m_view)
        m_view->releaseResources();
    setCurrentPath(QString());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (CContentController *controller = CContentController::m_instance)
        controller->unloadCustomFonts();
    if (CCacheController *cache = cacheController())
        cache->cleanupCache();
    else
        whenCleanupFinished();
    CDataCollection::instance()->clear();
    setScriptingDisabled(false);
}

void CEditor::whenCleanupFinished()
{
    const int followUp = m_cleanupFollowUp;
    m_cleanupFollowUp = 0;
    if (followUp == 2)
        loadCachePackage(m_projectFileName);
    else if (followUp == 1)
        newMagazinePart2();
}

void CEditor::newMagazinePart2()
{
    if (CBase *page = m_contentModel->attachPage(QModelIndex()))
        page->setTitle(tr("The New Page", "Default title of new page"));
    m_customCaption.clear();
    m_projectFileName.clear();
    updateCaption();
    doDelayedSelection(QStringLiteral("0"));
    setResetInProgress(false);
}

void CEditor::openMagazineDialog()
{
    const QString fileName = CFileDialogSeam::getOpenFileName(this, tr("Open Magazine..."), m_projectFileName,
                                                              CVariables::cachePackageFileFilter());
    openMagazine(fileName);
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Open"), QString(), 0);
}

void CEditor::openMagazine(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    CCacheController *cache = cacheController();
    if (cache && cache->currentOperation() != CCacheController::Idle) {
        viewWarning(tr("Unable to open the project"), tr("Another project operation is still running."));
        return;
    }
    m_projectFileName = fileName;
    m_cleanupFollowUp = 2;
    resetMagazine();
}

void CEditor::openMagazinePart2()
{
    loadCachePackage(m_projectFileName);
}

void CEditor::loadCachePackage(const QString &fileName)
{
    CCacheController *cache = cacheController();
    if (!cache)
        return;
    if (!fileName.endsWith(CVariables::cacheFileExtension(), Qt::CaseInsensitive)) {
        whenImportFailed(tr("\"%1\" is not a project package.").arg(fileName));
        return;
    }
    cache->loadCacheFile(fileName);
}

void CEditor::onImportFinished(const QString &xmlFilename)
{
    if (!m_project->loadFromFile(xmlFilename)) {
        whenImportFailed(m_project->lastError());
        return;
    }
    updateVersionInfo();
    m_undoStack->setClean();
    m_outsideChanges = 0;
    updateCaption();
}

void CEditor::whenImportFailed(const QString &message)
{
    const QString fileName = m_projectFileName;
    qWarning() << Q_FUNC_INFO << fileName << message;
    CModalSeam::Box box;
    box.text = tr("<h3>Unable to open the project</h3>");
    box.informativeText = tr("%1<br><br>%2").arg(fileName.toHtmlEscaped(), message.toHtmlEscaped());
    box.buttons = QMessageBox::Ok;
    CModalSeam::exec(box, this);
    // The failed file is not this project: a later save must never
    // overwrite it. Leave an empty, untitled project.
    m_projectFileName.clear();
    if (m_magazine->pagesCount() == 0)
        newMagazinePart2();
    updateCaption();
}

void CEditor::updateVersionInfo()
{
    if (!m_resetInProgress)
        return;
    const QString saved = m_magazine->savedFormat();
    const QString version = QCoreApplication::applicationVersion();
    const int order = compareVersions(saved, version);
    if (order != 0) {
        const QString application = QCoreApplication::applicationName();
        CModalSeam::Box box;
        box.text = (order > 0 ? tr("<h3>This file was created by a newer version of ")
                              : tr("<h3>This file was created by a older version of "))
            + application + QLatin1Char(' ') + saved.toHtmlEscaped() + QStringLiteral("</h3>");
        box.informativeText = application + QLatin1Char(' ')
            + tr("will now convert your file to a current version. Project might not look exactly like the "
                 "original version.");
        box.buttons = QMessageBox::Ok;
        CModalSeam::exec(box, this);
    }
    m_magazine->setSavedFormat(version);
}

void CEditor::whenCacheControllerOperationChanged(CCacheController::CacheControllerState op)
{
    const bool busy = op != CCacheController::Idle;
    setResetInProgress(busy);
    setEditorBusy(busy);
}

bool CEditor::saveMagazine()
{
    m_magazine->setSavedFormat(QCoreApplication::applicationVersion());
    if (m_projectFileName.isEmpty())
        return saveAsMagazine();
    if (!isProjectModified())
        return true;
    saveCachePackage(m_projectFileName);
    return true;
}

bool CEditor::saveAsMagazine()
{
    QString fileName = CFileDialogSeam::getSaveFileName(this, tr("Save Magazine..."), m_projectFileName,
                                                        CVariables::cachePackageFileFilter());
    if (fileName.isEmpty())
        return false;
    if (!fileName.endsWith(CVariables::cacheFileExtension(), Qt::CaseInsensitive))
        fileName += CVariables::cacheFileExtension();
    m_projectFileName = fileName;
    updateCaption();
    saveCachePackage(m_projectFileName);
    return true;
}

void CEditor::saveCachePackage(const QString &fileName)
{
    if (!fileName.endsWith(CVariables::cacheFileExtension(), Qt::CaseInsensitive))
        return;
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::PropertyValueType(0));
    CCacheController *cache = cacheController();
    if (!m_project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()) || !cache) {
        whenExportFailed(fileName, m_project->lastError());
        return;
    }
    // The project counts as saved only once the package is written.
    m_savingIndex = m_undoStack->index();
    m_savingOutsideChanges = m_outsideChanges;
    cache->saveCacheFile(fileName);
}

void CEditor::whenExportFinished(const QString &package)
{
    Q_UNUSED(package)
    if (m_savingIndex == m_undoStack->index())
        m_undoStack->setClean();
    if (m_savingOutsideChanges == m_outsideChanges)
        m_outsideChanges = 0;
    m_savingIndex = -1;
    updateCaption();
    const int followUp = m_saveFollowUp;
    m_saveFollowUp = 0;
    if (followUp == 1)
        close();
}

void CEditor::whenExportFailed(const QString &package, const QString &message)
{
    m_savingIndex = -1;
    m_saveFollowUp = 0;
    qWarning() << Q_FUNC_INFO << package << message;
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.text = tr("<h3>The project was not saved</h3>");
    box.informativeText = tr("%1<br><br>%2").arg(package.toHtmlEscaped(), message.toHtmlEscaped());
    box.buttons = QMessageBox::Ok;
    CModalSeam::exec(box, this);
    updateCaption();
}

// ---- autosave and restore ------------------------------------------------------

void CEditor::doAutosave()
{
    if (!isProjectModified() || m_resetInProgress)
        return;
    m_saveWorker->doAutosave();
}

bool CEditor::tryToRestoreSession()
{
    if (!CCacheController::isDirty()) {
        newMagazinePart2();
        return false;
    }
    if (!m_project->testModelFile(CAutosaver::autosavePath())) {
        // Nothing to restore, but the folder may hold the crashed session's
        // media and databases: never delete them without asking.
        CModalSeam::Box box;
        box.icon = QMessageBox::Warning;
        box.text = tr("Your last session closed unexpectedly, and its work cannot be restored.");
        box.informativeText = tr("Discard the files it left behind? Choose No to keep them in a folder of "
                                 "their own.");
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        box.defaultButton = QMessageBox::No;
        if (CModalSeam::exec(box, this) == QMessageBox::Yes) {
            newMagazine();
        } else {
            const QString kept = setAsideWorkingFolder();
            m_project->reset();
            m_undoStack->clear();
            newMagazinePart2();
            if (!kept.isEmpty())
                viewWarning(tr("The files of the last session were kept."), kept);
        }
        return false;
    }
    CAnalytics::sendAppview(QStringLiteral("restore"), QString(), QString());
    QTimer::singleShot(0, this, SLOT(askForRestore()));
    return true;
}

QString CEditor::setAsideWorkingFolder()
{
    QString folder = CAppPaths::cachePath();
    folder.chop(1);
    const QString target = CAppPaths::appDataPath() + QStringLiteral("recovered-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (!QDir().rename(folder, target)) {
        qWarning() << Q_FUNC_INFO << "cannot move" << folder << "to" << target;
        return QString();
    }
    QDir().mkpath(folder);
    return target;
}

void CEditor::askForRestore()
{
    CModalSeam::Box box;
    box.text = tr("Your last session closed unexpectedly.\nRestore previous session?");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.buttonTexts.insert(QMessageBox::Yes, tr("Restore"));
    box.buttonTexts.insert(QMessageBox::No, tr("New"));
    if (CModalSeam::exec(box, this) == QMessageBox::Yes) {
        if (CContentController *controller = CContentController::m_instance)
            controller->reloadCustomFonts();
        if (m_project->loadFromFile(CAutosaver::autosavePath())) {
            // The restored work has no file yet: the next save asks for one.
            m_projectFileName.clear();
            m_undoStack->clear();
            updateCaption();
            return;
        }
    }
    // The user chose a new project.
    newMagazine();
}

void CEditor::closeEvent(QCloseEvent *event)
{
    for (const QPointer<IInspector> &window : qAsConst(m_inspectors)) {
        if (window)
            window->hide();
    }
    if (isProjectModified()) {
        setPlayMode(false);
        CModalSeam::Box box;
        box.text = tr("<h3>Do you want to save the changes?</h3>");
        box.informativeText = tr("<nobr>Your changes will be lost if you don't save them.</nobr>");
        box.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        box.buttonTexts.insert(QMessageBox::Save, tr("Yes"));
        box.buttonTexts.insert(QMessageBox::Discard, tr("No"));
        box.buttonTexts.insert(QMessageBox::Cancel, tr("Cancel"));
        const QMessageBox::StandardButton answer = CModalSeam::exec(box, this);
        if (answer == QMessageBox::Save) {
            m_saveFollowUp = 1;
            // A cancelled name dialog is a cancelled close, never a close
            // without saving.
            saveMagazine();
            event->ignore();
            if (m_savingIndex < 0 && m_saveFollowUp == 1)
                m_saveFollowUp = 0;
            return;
        }
        if (answer != QMessageBox::Discard) {
            event->ignore();
            return;
        }
    }
    // Leave the working folder clean, so the next start finds no crash.
    m_saveWorker->setEnabled(false);
    newMagazine();
    QElapsedTimer timer;
    timer.start();
    CCacheController *cache = cacheController();
    while (cache && cache->currentOperation() != CCacheController::Idle && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (CContentController *controller = CContentController::m_instance)
        controller->unloadCustomFonts();
    QDir(CAppPaths::tempPath()).removeRecursively();
    event->accept();
    QCoreApplication::quit();
}

// ---- insertion ------------------------------------------------------------------

void CEditor::addPage()
{
    CBase *target = m_currentPage ? m_currentBase->parentBase() : m_currentBase;
    if (!target)
        target = m_magazine;
    execCommand(CCreateItemCommand::addPage(target, nullptr));
}

void CEditor::attachPage()
{
    execCommand(CCreateItemCommand::addPage(m_currentBase ? m_currentBase : m_magazine, nullptr));
}

void CEditor::addBlockGroup()
{
    CAnalytics::sendEvent(QStringLiteral("WidgetGroup"), QString(), QString(), 0);
    CBase *container = nullptr;
    if (dynamic_cast<CItemsContainer *>(m_currentBase))
        container = m_currentBase;
    else if (m_currentBlock)
        container = m_currentBlock->parentBase();
    if (!container)
        return;
    execCommand(CCreateItemCommand::addBlockGroup(container, -1, nullptr));
}

bool CEditor::canGroupItems() const
{
    if (m_selectedPaths.isEmpty())
        return false;
    const CPage *page = nullptr;
    for (const QString &path : m_selectedPaths) {
        const CBase *base = m_project->baseByPath(path);
        if (!base || (base->objectType() != CEnums::Group && base->objectType() != CEnums::Block))
            return false;
        const CPage *itemPage = static_cast<const CPageItem *>(base)->page();
        if (!itemPage || (page && itemPage != page))
            return false;
        page = itemPage;
    }
    return true;
}

void CEditor::createBlockGroupFromSelection()
{
    CAnalytics::sendEvent(QStringLiteral("GroupFromSelection"), QString(), QString(), 0);
    if (!m_currentBase || !canGroupItems())
        return;
    QList<CPageItem *> items;
    CBase *container = nullptr;
    auto depth = [](const CBase *base) {
        int d = 0;
        for (const CBase *b = base; b; b = b->parentBase())
            ++d;
        return d;
    };
    for (const QString &path : qAsConst(m_selectedPaths)) {
        CBase *base = m_project->baseByPath(path);
        if (!base || (base->objectType() != CEnums::Group && base->objectType() != CEnums::Block))
            return;
        items.append(static_cast<CPageItem *>(base));
        CBase *itemContainer = base->parentBase();
        if (!container || depth(itemContainer) < depth(container))
            container = itemContainer;
    }
    execCommand(CCreateItemCommand::addBlockGroupWithItems(container, items, nullptr));
}

QList<double> CEditor::newBlockGeometry() const
{
    const CStyle *style = m_currentBase ? m_currentBase->style() : nullptr;
    auto number = [](const QString &text, double fallback) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && qIsFinite(value) ? value : fallback;
    };
    // A size of 0 or one that does not read as a number would divide by
    // zero: the block then takes the whole page, the magazine's own size.
    auto fraction = [&number](const QString &text) {
        const double percent = number(text, 0.0);
        return percent > 0.0 ? 100.0 / percent : 1.0;
    };
    if (!style)
        return {0.0, 0.0, 1.0, 1.0};
    return {number(style->pageXStr(), 0.0), number(style->pageYStr(), 0.0), fraction(style->pageWidthStr()),
            fraction(style->pageHeightStr())};
}

bool CEditor::needAlignment()
{
    QSettings settings;
    bool on = false;
    if (settings.value(QStringLiteral("dontAskAlignment2")).toBool()) {
        on = settings.value(QStringLiteral("alignment")).toBool();
    } else {
        CModalSeam::Box box;
        box.text = tr("<h3>Automatically align?</h3><br>If the Alignment field is enabled, all widgets on the page "
                      "are realigned automatically when a new one is added or an existing one deleted.");
        box.iconPixmap = QPixmap(QStringLiteral(":/resources/editor/reorder.png"));
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        box.buttonTexts.insert(QMessageBox::Yes, tr("Yes"));
        box.buttonTexts.insert(QMessageBox::No, tr("No"));
        on = CModalSeam::exec(box, this) == QMessageBox::Yes;
        settings.setValue(QStringLiteral("dontAskAlignment2"), true);
        m_ui->checkBoxAlignment->setChecked(on);
        settings.setValue(QStringLiteral("alignment"), on);
    }
    return on && m_properties->pageLayout() != CEnums::Free;
}

void CEditor::addBlock(CBlock::DelegateType type)
{
    CAnalytics::sendEvent(QStringLiteral("Widget"), QString::number(int(type)), QString(), 0);
    if (type == CBlock::Model3D) {
        message3dWidget();
        return;
    }
    // A project without pages gets its first page now, so the widget has
    // somewhere to go.
    if (m_magazine->pagesCount() == 0) {
        newMagazinePart2();
        setCurrentPath(QStringLiteral("0"));
    }
    CBase *container = nullptr;
    int row = -1;
    if (dynamic_cast<CItemsContainer *>(m_currentBase)) {
        container = m_currentBase;
    } else if (m_currentBlock && m_currentBlock->parentBase()) {
        container = m_currentBlock->parentBase();
        row = m_currentBlock->blockIndexInPage() + 1;
    } else {
        CContentController *controller = CContentController::m_instance;
        container = m_currentPage ? m_currentPage : (controller ? controller->m_currentPage : nullptr);
    }
    if (!container)
        return;

    static const int roles[] = {12, 18, 0, 0, 0, 16, 17, 0, 19, 20};
    const int role = type >= 1 && type <= 10 ? roles[type - 1] : 0;
    const CBlock::DelegateType created = type == CBlock::Pdf ? CBlock::Gallery : type;
    CCreateItemCommand *command = CCreateItemCommand::addBlock(container, row, created, newBlockGeometry(), nullptr);
    if (!command)
        return;
    const QString createdPath = command->createdPath();
    execCommand(command);
    if (container->objectType() == CEnums::Page && needAlignment()) {
        if (CCreateItemCommand *placement = CCreateItemCommand::updatePlacement(
                static_cast<CPage *>(container), m_properties->pageLayout(), nullptr))
            execCommand(placement);
    }
    if (role != 0)
        m_dataProcessor->browseForFile(CEditorDataProcessor::QueriedFileType(role), QStringList{createdPath});
    if (type == CBlock::Calendar) {
        CBlock *calendar = m_currentBlock;
        addBlock(CBlock::Table);
        CBlock *table = m_currentBlock;
        if (calendar && table && table != calendar) {
            CBinder::bindProperties(table, "database", calendar, "database", nullptr);
            CDatabaseConverter converter;
            converter.calendarDatabase();
            if (converter.fillDatabase())
                m_dataProcessor->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteFile,
                                            QStringList{pathByBase(table)},
                                            QStringList{CAppPaths::tempPath() + converter.databaseFileName()});
        }
    }
}

void CEditor::message3dWidget()
{
    CModalSeam::Box box;
    box.text = tr("<h3>Temporarily disabled support for the 3D widget</h3>"
                  "<p>Please add your 3D models through the online service Sketchfab (https://sketchfab.com) and "
                  "show them with a web widget. We are glad to help you port 3D models from the previous "
                  "version.</p><a style=\"color:#0381ef;\" href=\"%1\">How to use sketchfab</a>")
                   .arg(QStringLiteral("https://help.quillon.app/editor/widgets/using_sketchfab.html"));
    box.textFormat = Qt::RichText;
    box.buttons = QMessageBox::Close;
    CModalSeam::exec(box, this);
}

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

void CEditor::convertPdfToGallery()
{
    for (int i = 0; i < m_magazine->pagesCountAbs(); ++i) {
        CPage *page = m_magazine->pageAtAbs(i);
        if (!page)
            continue;
        for (int b = 0; b < page->blocksCountWithoutShadows(); ++b) {
            CBlock *pdf = page->blockAtIndexWithoutShadows(b);
            if (!pdf || pdf->delegateType() != CBlock::Pdf)
                continue;
            CCreateItemCommand *command = CCreateItemCommand::addBlock(page, -1, CBlock::Gallery, newBlockGeometry(),
                                                                       nullptr);
            if (!command)
                continue;
            const QString createdPath = command->createdPath();
            execCommand(command);
            setCurrentPath(createdPath);
            CBlock *gallery = m_currentBlock;
            if (!gallery || !gallery->mapModel())
                continue;
            // Empty parts of the list name no picture: leave them out.
            const QString images = pdf->delegate()->property("imagesList").toString();
            for (const QString &image : images.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                gallery->mapModel()->addData(0.5, 0.5, QString(), image);
            gallery->setGeometry(pdf->x(), pdf->y(), pdf->width(), pdf->height());
            gallery->setTitle(pdf->title());
        }
        QStringList pdfPaths;
        for (int b = 0; b < page->blocksCountWithoutShadows(); ++b) {
            CBlock *block = page->blockAtIndexWithoutShadows(b);
            if (block && block->delegateType() == CBlock::Pdf)
                pdfPaths.append(pathByBase(block));
        }
        if (!pdfPaths.isEmpty())
            execCommand(CAddRemoveItemCommand::remove(pdfPaths, nullptr));
    }
}

void CEditor::whenDndVideoFinded()
{
    QSettings settings;
    if (settings.value(QStringLiteral("dontAskMp4")).toBool())
        return;
    CModalSeam::Box box;
    box.text = tr("<h3>Convert video for better compatibility?</h3>");
    box.informativeText = tr("<nobr>If you want your videos to have highest compatibility with target devices</nobr> "
                             "(Mac OS X, older iOS versions or all Android devices)");
    box.checkBoxText = tr("Remember my choice");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.buttonTexts.insert(QMessageBox::Yes, tr("Yes"));
    box.buttonTexts.insert(QMessageBox::No, tr("No"));
    bool remember = false;
    const bool compatibility = CModalSeam::exec(box, this, &remember) == QMessageBox::Yes;
    if (remember) {
        settings.setValue(QStringLiteral("dontAskMp4"), true);
        settings.setValue(QStringLiteral("mp4"), compatibility);
        m_ui->actionConvert->setChecked(compatibility);
    }
    m_dataProcessor->setVideoCompatibility(compatibility);
}

void CEditor::whenDndProcessingFinished(int reason)
{
    CPage *working = m_dataProcessor->workingPage();
    if (!working || !m_currentPage)
        return;
    CBlockPlacer::setLayout(working, m_properties->pageLayout());
    for (int i = 0; i < working->pagesCountAbs(); ++i)
        CBlockPlacer::setLayout(working->pageAtAbs(i), m_properties->pageLayout());
    CCreateItemCommand *command = CCreateItemCommand::replacePage(m_currentPage, working, nullptr);
    if (!command)
        return;
    if (reason == 1)
        command->setText(tr("Drag'n'drop"));
    else if (reason == 2)
        command->setText(tr("Files addition"));
    execCommand(command);
}

void CEditor::showActionsEditor(bool show)
{
    if (!show) {
        if (m_scriptsEditor)
            m_scriptsEditor->close();
        return;
    }
    if (!m_scriptsEditor) {
        m_scriptsEditor = new CScriptsEditor(this);
        connect(m_scriptsEditor, &CScriptsEditor::showed, this, [this] { m_ui->actionActions->setChecked(true); });
        connect(m_scriptsEditor, &CScriptsEditor::closed, this, [this] { m_ui->actionActions->setChecked(false); });
        connect(m_scriptsEditor, &CScriptsEditor::execCommand, this, &CEditor::execCommand);
        connect(m_scriptsEditor, &CScriptsEditor::showHelp, this, &CEditor::showHelpUrl);
        connect(this, &CEditor::currentBaseChanged, this, &CEditor::updateScriptEditorBase);
        updateScriptEditorBase();
    }
    m_scriptsEditor->show();
    m_scriptsEditor->raise();
}

void CEditor::updateScriptEditorBase()
{
    if (!m_scriptsEditor)
        return;
    CContentController *controller = CContentController::m_instance;
    if (m_currentBase == m_magazine)
        m_scriptsEditor->setBase(controller ? controller->m_currentPage : nullptr);
    else
        m_scriptsEditor->setBase(m_currentBase);
}
