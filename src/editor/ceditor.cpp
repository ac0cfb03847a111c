#include "ceditor.h"

#include "capppaths.h"
#include "cblock.h"
#include "ccachefonts.h"
#include "ccachecontroller.h"
#include "ccontentcontroller.h"
#include "ceditorproperties.h"
#include "cmagazine.h"
#include "cmodalseam.h"
#include "cobjectpropertyselector.h"
#include "cpage.h"
#include "cproject.h"
#include "cundocommand.h"
#include "cvariables.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenuBar>
#include <QQuickView>
#include <QScrollArea>
#include <QUndoStack>
#include <QUrl>

CEditor::CEditor(QWidget *parent)
    : QMainWindow(parent)
    , m_project(CProject::instance())
    , m_magazine(m_project->magazine())
    , m_undoStack(new QUndoStack(this))
    , m_properties(new CEditorProperties(this))
    , m_scrollAreaQuick(new QScrollArea(this))
{
    IEditor::instance = this;
    setObjectName(QStringLiteral("CEditor"));
    m_undoStack->setUndoLimit(100);
    m_magazine->plugObject(m_properties, QStringLiteral("editorProperties"));

    m_scrollAreaQuick->setObjectName(QStringLiteral("scrollAreaQuick"));
    m_scrollAreaQuick->setWidgetResizable(true);
    m_scrollAreaQuick->setFrameShape(QFrame::NoFrame);
    setCentralWidget(m_scrollAreaQuick);

    connect(m_undoStack, &QUndoStack::cleanChanged, this, &CEditor::updateCaption);
    connect(m_project, &CProject::resetInProgressChanged, this, &CEditor::setResetInProgress);
    if (CContentController *controller = CContentController::m_instance) {
        if (CCacheController *cache = controller->cacheController()) {
            connect(cache, &CCacheController::cacheImported, this, &CEditor::whenCacheImported);
            connect(cache, &CCacheController::importFailed, this, &CEditor::whenImportFailed);
        }
    }
    // Register the system's, the program's and the extracted project fonts
    // in the background; the thread deletes itself when done.
    auto *fonts = new CCacheFonts(true);
    fonts->setSystemFontPath(CCacheFonts::systemFontFolders());
    fonts->setResourceFontPath(CAppPaths::resourcesPath() + QStringLiteral("fonts/"));
    fonts->setCacheFontPath(CAppPaths::fontsPath());
    fonts->start(QThread::LowPriority);

    updateCaption();
}

CEditor::~CEditor()
{
    // The view belongs to start-up; only its container is ours.
    if (m_quickViewContainer && m_view)
        m_view->setParent(static_cast<QWindow *>(nullptr));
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

namespace {

QStringList pathsOfType(const QStringList &paths, const CProject *project, int type)
{
    QStringList result;
    for (const QString &path : paths) {
        const CBase *base = project->baseByPath(path);
        if (base && (type < 0 ? base->objectType() == CEnums::Group || base->objectType() == CEnums::Block
                              : base->objectType() == type))
            result.append(path);
    }
    return result;
}

} // namespace

QStringList CEditor::selectedPagePaths() const
{
    return pathsOfType(m_selectedPaths, m_project, CEnums::Page);
}

QStringList CEditor::selectedPageItemPaths() const
{
    return pathsOfType(m_selectedPaths, m_project, -1);
}

QStringList CEditor::selectedBlockGroupPaths() const
{
    return pathsOfType(m_selectedPaths, m_project, CEnums::Group);
}

QStringList CEditor::selectedBlockPaths() const
{
    return pathsOfType(m_selectedPaths, m_project, CEnums::Block);
}

bool CEditor::currentPageHaveSelectedItem() const
{
    return m_currentPageHaveSelectedItems;
}

QStringList CEditor::selectedDelegatePaths(int delegateType) const
{
    QStringList result;
    for (const QString &path : selectedBlockPaths()) {
        const CBlock *block = m_project->blockByPath(path);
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
    CBase *base = m_project->baseByPath(m_currentPath);
    return base ? base : m_magazine;
}

CPagesContainer *CEditor::currentPagesContainer() const
{
    for (CBase *base = currentBase(); base; base = base->parentBase()) {
        if (auto *container = dynamic_cast<CPagesContainer *>(base))
            return container;
    }
    return nullptr;
}

CPage *CEditor::currentPage() const
{
    for (CBase *base = currentBase(); base; base = base->parentBase()) {
        if (base->objectType() == CEnums::Page)
            return static_cast<CPage *>(base);
    }
    return nullptr;
}

CBlock *CEditor::currentBlock() const
{
    CBase *base = currentBase();
    return base && base->objectType() == CEnums::Block ? static_cast<CBlock *>(base) : nullptr;
}

CEditorContentModel *CEditor::contentModel() const
{
    return nullptr;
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
    return nullptr;
}

CEditorDataProcessor *CEditor::dataProcessor() const
{
    return nullptr;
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

void CEditor::execCommand(CUndoCommand *command)
{
    if (!command) {
        qDebug() << "Error: execCommand(null)";
        return;
    }
    m_undoStack->push(command);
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
    if (QWidget *dnd = findChild<QWidget *>(QStringLiteral("dndWidget")))
        dnd->setEnabled(!busy);
    menuBar()->setEnabled(!busy);
    emit busyChanged(busy);
}

void CEditor::whenCustomCaptionRequired(const QString &caption)
{
    m_customCaption = caption;
    updateCaption();
}

void CEditor::updateCaption()
{
    const QString name = m_fileName.isEmpty() ? tr("Untitled") : QFileInfo(m_fileName).fileName();
    QString caption = m_customCaption.isEmpty() ? name + QStringLiteral("[*]") : m_customCaption;
    setWindowTitle(caption + QStringLiteral(" - ") + QCoreApplication::applicationName());
    setWindowModified(!m_undoStack->isClean());
    emit captionChanged(windowTitle());
}

// ---- start-up ---------------------------------------------------------------

void CEditor::startInspector()
{
    qInfo() << Q_FUNC_INFO << "the inspector windows are not available yet";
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
    QWidget *container = QWidget::createWindowContainer(view);
    container->setObjectName(QStringLiteral("quickViewContainer"));
    container->setMinimumSize(320, 240);
    m_quickViewContainer = container;
    m_scrollAreaQuick->setWidget(container);
    container->show();
}

void CEditor::onClickedOutOfQuickView()
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::PropertyValueType(0));
}

void CEditor::newMagazine()
{
    m_project->reset();
    m_undoStack->clear();
    m_magazine->createPage();
    m_fileName.clear();
    m_currentPath.clear();
    m_selectedPaths.clear();
    m_undoStack->setClean();
    updateCaption();
}

void CEditor::tryToRestoreSession()
{
    // Offering the autosaved work of a crashed session comes with autosave;
    // until then start anew, and never touch what the working folder holds.
    newMagazine();
}

void CEditor::openMagazine(const QString &fileName)
{
    CContentController *controller = CContentController::m_instance;
    CCacheController *cache = controller ? controller->cacheController() : nullptr;
    if (!cache) {
        qWarning() << Q_FUNC_INFO << "no cache controller";
        return;
    }
    if (cache->currentOperation() != CCacheController::Idle) {
        viewWarning(tr("Unable to open the project"), tr("Another project operation is still running."));
        return;
    }
    m_pendingFileName = fileName;
    setEditorBusy(true);
    cache->loadCacheFile(fileName);
}

void CEditor::whenCacheImported(const QString &modelFile)
{
    const QString fileName = m_pendingFileName;
    m_pendingFileName.clear();
    if (!m_project->loadFromFile(modelFile)) {
        whenImportFailed(m_project->lastError());
        return;
    }
    setEditorBusy(false);
    m_magazine->setSavedFormat(QCoreApplication::applicationVersion());
    m_undoStack->clear();
    m_fileName = fileName;
    m_currentPath.clear();
    m_selectedPaths.clear();
    updateCaption();
}

void CEditor::whenImportFailed(const QString &message)
{
    const QString fileName = m_pendingFileName;
    m_pendingFileName.clear();
    setEditorBusy(false);
    qWarning() << Q_FUNC_INFO << fileName << message;
    viewWarning(tr("Unable to open the project"), message);
    // Leave an empty, untitled project rather than nothing.
    if (m_magazine->pagesCount() == 0)
        newMagazine();
}

void CEditor::closeEvent(QCloseEvent *event)
{
    event->accept();
}
