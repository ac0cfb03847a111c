#include "ceditor.h"

#include "capppaths.h"
#include "canalytics.h"
#include "cblock.h"
#include "ccachefonts.h"
#include "ccachecontroller.h"
#include "ccontentcontroller.h"
#include "ceditorproperties.h"
#include "cmagazine.h"
#include "cfiledialogseam.h"
#include "cmodalseam.h"
#include "cobjectpropertyselector.h"
#include "cpage.h"
#include "cproject.h"
#include "csaveworker.h"
#include "cundocommand.h"
#include "cvariables.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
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
    , m_saveWorker(new CSaveWorker(this))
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
    connect(m_undoStack, &QUndoStack::indexChanged, this, &CEditor::doAutosave);
    if (CCacheController *cache = cacheController()) {
        connect(cache, &CCacheController::cacheImported, this, &CEditor::onImportFinished);
        connect(cache, &CCacheController::exportFinished, this, &CEditor::whenExportFinished);
        connect(cache, &CCacheController::currentOperationChanged, this,
                &CEditor::whenCacheControllerOperationChanged);
        connect(cache, &CCacheController::cacheCleaned, this, &CEditor::whenCleanupFinished);
        connect(cache, &CCacheController::importFailed, this, &CEditor::whenImportFailed);
        connect(cache, &CCacheController::exportFailed, this, &CEditor::whenExportFailed);
    }
    m_saveWorker->setEnabled(true);
    connect(qApp, &QCoreApplication::aboutToQuit, m_saveWorker, [this] { m_saveWorker->setEnabled(false); },
            Qt::DirectConnection);
    // Register the system's, the program's and the extracted project fonts
    // in the background; the thread deletes itself when done.
    auto *fonts = new CCacheFonts(true);
    m_fontCache = fonts;
    fonts->setSystemFontPath(CCacheFonts::systemFontFolders());
    fonts->setResourceFontPath(CAppPaths::resourcesPath() + QStringLiteral("fonts/"));
    fonts->setCacheFontPath(CAppPaths::fontsPath());
    fonts->start(QThread::LowPriority);

    updateCaption();
}

CEditor::~CEditor()
{
    // The font thread deletes itself when done; never leave it running.
    if (m_fontCache) {
        m_fontCache->requestInterruption();
        m_fontCache->wait();
    }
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
    const QString dash = QString(QChar(0x2013));
    const QString application = QCoreApplication::applicationName();
    if (!m_customCaption.isEmpty()) {
        setWindowTitle(QStringLiteral("%1 %2 %3").arg(m_customCaption, dash, application));
    } else if (!m_projectFileName.isEmpty()) {
        setWindowTitle(QStringLiteral("%1[*] %2 %3").arg(m_projectFileName, dash, application));
        setWindowModified(!m_undoStack->isClean());
    } else {
        setWindowTitle(QStringLiteral("%1[*] %2 %3")
                           .arg(tr("Untitled project", "new project name"), dash, application));
        setWindowModified(true);
    }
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
    m_selectedPaths = QStringList{QString()};
    m_cleanupFollowUp = 1;
    resetMagazine();
}

void CEditor::resetMagazine()
{
    m_project->reset();
    m_undoStack->clear();
    if (m_view)
        m_view->releaseResources();
    m_currentPath.clear();
    emit currentPathChanged(m_currentPath);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (CContentController *controller = CContentController::m_instance)
        controller->unloadCustomFonts();
    if (CCacheController *cache = cacheController())
        cache->cleanupCache();
    else
        whenCleanupFinished();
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
    if (CPage *page = m_magazine->createPage())
        page->setTitle(tr("The New Page", "Default title of new page"));
    m_customCaption.clear();
    m_projectFileName.clear();
    m_undoStack->clear();
    m_undoStack->setClean();
    updateCaption();
    m_currentPath = QStringLiteral("0");
    m_selectedPaths = QStringList{m_currentPath};
    emit currentPathChanged(m_currentPath);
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
    m_undoStack->clear();
    m_undoStack->setClean();
    m_currentPath = m_magazine->pagesCount() > 0 ? QStringLiteral("0") : QString();
    m_selectedPaths = QStringList{m_currentPath};
    emit currentPathChanged(m_currentPath);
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
    if (m_undoStack->isClean())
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
    cache->saveCacheFile(fileName);
}

void CEditor::whenExportFinished(const QString &package)
{
    Q_UNUSED(package)
    if (m_savingIndex == m_undoStack->index())
        m_undoStack->setClean();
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
    if (m_undoStack->isClean() || m_resetInProgress)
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
            m_projectFileName.clear();
            m_undoStack->clear();
            // The restored work is not saved anywhere yet.
            m_currentPath = m_magazine->pagesCount() > 0 ? QStringLiteral("0") : QString();
            m_selectedPaths = QStringList{m_currentPath};
            emit currentPathChanged(m_currentPath);
            updateCaption();
            return;
        }
    }
    // The user chose a new project.
    newMagazine();
}

void CEditor::closeEvent(QCloseEvent *event)
{
    if (!m_undoStack->isClean()) {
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
