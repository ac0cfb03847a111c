#include "cprojectfiles.h"

#include "canalytics.h"
#include "capppaths.h"
#include "host/ccontentcontroller.h"
#include "seams/cfiledialogseam.h"
#include "model/cmagazine.h"
#include "ceditortexts.h"
#include "seams/cmodalseam.h"
#include "cobjectpropertyselector.h"
#include "io/cproject.h"
#include "csaveworker.h"
#include "cselection.h"
#include "cvariables.h"
#include "import/cdatacollection.h"
#include "model/ceditorcontentmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <utility>

CProjectFiles::CProjectFiles(CProject *project, QUndoStack *undoStack, CEditorContentModel *model,
                             CSelection *selection, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_project(project)
    , m_undoStack(undoStack)
    , m_model(model)
    , m_selection(selection)
    , m_window(window)
{
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &CProjectFiles::updateCaption);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &CProjectFiles::doAutosave);
}

void CProjectFiles::setContentController(CContentController *controller)
{
    m_controller = controller;
    if (m_cache)
        disconnect(m_cache, nullptr, this, nullptr);
    m_cache = controller ? controller->cacheController() : nullptr;
    if (!m_cache)
        return;
    connect(m_cache, &CCacheController::cacheImported, this, &CProjectFiles::onImportFinished);
    connect(m_cache, &CCacheController::exportFinished, this, &CProjectFiles::whenExportFinished);
    connect(m_cache, &CCacheController::currentOperationChanged, this,
            &CProjectFiles::whenCacheControllerOperationChanged);
    connect(m_cache, &CCacheController::cacheCleaned, this, &CProjectFiles::whenCleanupFinished);
    connect(m_cache, &CCacheController::importFailed, this, &CProjectFiles::whenImportFailed);
    connect(m_cache, &CCacheController::exportFailed, this, &CProjectFiles::whenExportFailed);
}

void CProjectFiles::setSaveWorker(CSaveWorker *worker)
{
    if (m_saveWorker)
        disconnect(m_saveWorker, nullptr, this, nullptr);
    m_saveWorker = worker;
    if (m_saveWorker)
        connect(m_saveWorker, &CSaveWorker::autosaveFinished, this, &CProjectFiles::whenAutosaveFinished);
}

void CProjectFiles::whenAutosaveFinished(bool ok, const QString &message)
{
    // Said once until a copy is written again, not at every edit.
    if (ok) {
        m_autosaveFailureSaid = false;
        return;
    }
    if (std::exchange(m_autosaveFailureSaid, true))
        return;
    qWarning() << Q_FUNC_INFO << CAutosaver::autosavePath() << message;
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.text = CEditorTexts::tr("<h3>Your work is not being saved automatically</h3>");
    box.informativeText =
        CEditorTexts::tr("The copy that would bring it back after a crash cannot be written to %1: %2<br><br>Save "
                         "the project to keep your work.")
            .arg(QDir::toNativeSeparators(CAutosaver::autosavePath()).toHtmlEscaped(), message.toHtmlEscaped());
    box.buttons = QMessageBox::Ok;
    CModalSeam::exec(box, m_window);
}

bool CProjectFiles::isProjectModified() const
{
    return !m_undoStack->isClean() || m_outsideChanges > 0 || m_restoredUnsaved;
}

void CProjectFiles::setResetInProgress(bool inProgress)
{
    if (m_resetInProgress == inProgress)
        return;
    m_resetInProgress = inProgress;
    emit resetInProgressChanged(inProgress);
}

int CProjectFiles::compareVersions(const QString &a, const QString &b)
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

// ---- new, open ------------------------------------------------------------------

void CProjectFiles::newMagazine()
{
    if (settleChanges(NewProjectFollowUp))
        replaceByNewProject();
}

bool CProjectFiles::escapeOperation()
{
    const CCacheController::CacheControllerState op = m_cache ? m_cache->currentOperation() : CCacheController::Idle;
    if (op == CCacheController::Idle)
        return false;
    // The project that is open stays until the package to replace it has
    // been read: a load stopped in time leaves it as it was. One past its
    // point of no return ends as it would have, inside doAbort.
    if (op == CCacheController::Loading && m_cache->doAbort())
        m_openingFile.clear();
    return true;
}

void CProjectFiles::replaceByNewProject()
{
    setResetInProgress(true);
    m_selection->setSelectedPaths(QStringList{QString()});
    m_cleanupFollowUp = FirstPageFollowUp;
    resetMagazine();
}

void CProjectFiles::resetMagazine()
{
    m_project->reset();
    releaseOpenProject();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (CContentController *controller = m_controller)
        controller->unloadCustomFonts();
    if (m_cache)
        m_cache->cleanupCache();
    else
        whenCleanupFinished();
}

void CProjectFiles::releaseOpenProject()
{
    m_undoStack->clear();
    emit resetting();
    m_selection->setCurrentPath(QString());
    CDataCollection::instance()->clear();
}

void CProjectFiles::whenCleanupFinished()
{
    const int followUp = m_cleanupFollowUp;
    m_cleanupFollowUp = NoCleanupFollowUp;
    if (followUp == LoadFollowUp)
        loadCachePackage(m_fileName);
    else if (followUp == FirstPageFollowUp)
        startNewProject();
}

void CProjectFiles::startNewProject()
{
    m_newProject = true;
    attachFirstPage();
}

void CProjectFiles::attachFirstPage()
{
    if (m_model) {
        if (CBase *page = m_model->attachPage(QModelIndex()))
            page->setTitle(CEditorTexts::tr("The New Page", "Default title of new page"));
    }
    m_customCaption.clear();
    m_fileName.clear();
    updateCaption();
    m_selection->doDelayedSelection(QStringLiteral("0"));
    if (std::exchange(m_newProject, false))
        emit newProjectMade();
    setResetInProgress(false);
}

void CProjectFiles::openMagazineDialog()
{
    const QString fileName = CFileDialogSeam::getOpenFileName(m_window, CEditorTexts::tr("Open Magazine..."),
                                                              m_fileName, CVariables::cachePackageFileFilter());
    openMagazine(fileName);
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Open"), QString(), 0);
}

void CProjectFiles::openMagazine(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    // A save may still wait for the snapshot of its model.
    if ((m_cache && m_cache->currentOperation() != CCacheController::Idle) || m_savingIndex >= 0) {
        CModalSeam::Box box;
        box.text = CEditorTexts::tr("Unable to open the project");
        box.informativeText = CEditorTexts::tr("Another project operation is still running.");
        CModalSeam::exec(box, m_window);
        return;
    }
    // Nothing to open: said before anything is asked about the open project.
    if (!QFileInfo(fileName).isFile()) {
        reportFailedOpen(fileName, CEditorTexts::tr("The file does not exist."));
        return;
    }
    m_pendingOpen = fileName;
    if (settleChanges(OpenFollowUp))
        startOpen(fileName);
}

void CProjectFiles::startOpen(const QString &fileName)
{
    // fileName may be the pending name itself: it is copied before that goes.
    const QString name = fileName;
    m_pendingOpen.clear();
    loadCachePackage(name);
}

void CProjectFiles::reloadPackage()
{
    loadCachePackage(m_fileName);
}

void CProjectFiles::loadCachePackage(const QString &fileName)
{
    if (!m_cache)
        return;
    m_openingFile = fileName;
    if (!fileName.endsWith(CVariables::cacheFileExtension(), Qt::CaseInsensitive)) {
        whenImportFailed(CEditorTexts::tr("\"%1\" is not a project package.").arg(fileName));
        return;
    }
    // The open project stays as it is until the package has been read and
    // checked; only then does it give way (onImportFinished).
    m_cache->loadCacheFile(fileName);
}

void CProjectFiles::onImportFinished(const QString &xmlFilename)
{
    const QString fileName = std::exchange(m_openingFile, QString());
    // The project that is open stays until the new one has read: a model
    // that proves bad gives it back as it was, with its history and its
    // modified state, and the working folder goes back to its files.
    m_replacingProject = true;
    const bool loaded = m_project->loadFromFile(xmlFilename);
    m_replacingProject = false;
    if (!loaded) {
        const QString message =
            CEditorTexts::tr("The project in the package cannot be read: %1").arg(m_project->lastError());
        if (m_cache && m_cache->revertLoad()) {
            if (CContentController *controller = m_controller)
                controller->reloadCustomFonts();
        } else {
            // The old files could not be put back: they are not the
            // project's any more, and the package's files must not stay
            // behind for it. The working folder is emptied once the load
            // has ended, and an empty project takes the place.
            m_clearAfterFailedLoad = true;
            m_fileName.clear();
            m_undoStack->clear();
            m_project->reset();
            attachFirstPage();
        }
        updateCaption();
        reportFailedOpen(fileName, message);
        return;
    }
    // The working folder holds the new package now: what belonged to the
    // project that was open goes.
    releaseOpenProject();
    m_fileName = fileName;
    updateVersionInfo();
    resetUndoState();
    updateCaption();
    emit recentFileUsed(m_fileName);
    emit projectOpened(m_fileName);
}

void CProjectFiles::whenImportFailed(const QString &message)
{
    // The package was refused before the open project was touched: it
    // stays open as it was, under its own name.
    reportFailedOpen(std::exchange(m_openingFile, QString()), message);
}

void CProjectFiles::reportFailedOpen(const QString &fileName, const QString &message)
{
    qWarning() << Q_FUNC_INFO << fileName << message;
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.text = CEditorTexts::tr("<h3>Unable to open the project</h3>");
    box.informativeText = CEditorTexts::tr("%1<br><br>%2").arg(QDir::toNativeSeparators(fileName).toHtmlEscaped(),
                                                               message.toHtmlEscaped());
    box.buttons = QMessageBox::Ok;
    CModalSeam::exec(box, m_window);
    updateCaption();
}

void CProjectFiles::updateVersionInfo()
{
    if (!m_resetInProgress)
        return;
    CMagazine *magazine = m_project->magazine();
    const QString saved = magazine->savedFormat();
    const QString version = QCoreApplication::applicationVersion();
    const int order = compareVersions(saved, version);
    if (order != 0) {
        const QString application = QCoreApplication::applicationName();
        CModalSeam::Box box;
        box.text = (order > 0 ? CEditorTexts::tr("<h3>This file was created by a newer version of ")
                              : CEditorTexts::tr("<h3>This file was created by a older version of "))
                   + application + QLatin1Char(' ') + saved.toHtmlEscaped() + QStringLiteral("</h3>");
        box.informativeText =
            application + QLatin1Char(' ')
            + CEditorTexts::tr(
                "will now convert your file to a current version. Project might not look exactly like the "
                "original version.");
        box.buttons = QMessageBox::Ok;
        CModalSeam::exec(box, m_window);
    }
    magazine->setSavedFormat(version);
}

void CProjectFiles::whenCacheControllerOperationChanged(CCacheController::CacheControllerState op)
{
    const bool busy = op != CCacheController::Idle;
    setResetInProgress(busy);
    emit busyChanged(busy);
    if (!busy && std::exchange(m_clearAfterFailedLoad, false) && m_cache)
        m_cache->cleanupCache();
}

// ---- save -------------------------------------------------------------------------

bool CProjectFiles::saveMagazine()
{
    m_project->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
    if (m_fileName.isEmpty())
        return saveAsMagazine();
    if (!isProjectModified())
        return true;
    return saveCachePackage(m_fileName, false);
}

bool CProjectFiles::saveAsMagazine()
{
    QString fileName = CFileDialogSeam::getSaveFileName(m_window, CEditorTexts::tr("Save Magazine..."), m_fileName,
                                                        CVariables::cachePackageFileFilter());
    if (fileName.isEmpty())
        return false;
    if (!fileName.endsWith(CVariables::cacheFileExtension(), Qt::CaseInsensitive))
        fileName += CVariables::cacheFileExtension();
    // The project takes the name, and the recent files list it, once the
    // package is on disk (whenExportFinished), never before.
    return saveCachePackage(fileName, true);
}

void CProjectFiles::exportMagazine(SaveFollowUp followUp)
{
    // Each export's start is reported with its own action and screen name.
    static const struct {
        SaveFollowUp followUp;
        const char *action;
        const char *screen;
    } exportReports[] = {{ExportWindowsFollowUp, "Export Windows", "export windows"},
                         {ExportMacFollowUp, "Export Mac", "export mac"},
                         {ExportMobileFollowUp, "Export Mobile", "export mobile"}};
    for (const auto &report : exportReports) {
        if (report.followUp == followUp) {
            CAnalytics::sendEvent(QStringLiteral("Form"), QLatin1String(report.action), QStringLiteral("Start"), 0);
            CAnalytics::sendAppview(QLatin1String(report.screen));
        }
    }
    m_saveFollowUp = followUp;
    if (m_undoStack->isClean() && !m_fileName.isEmpty()) {
        saveCachePackage(m_fileName, false);
        return;
    }
    if (!saveMagazine() || m_savingIndex < 0)
        m_saveFollowUp = NoSaveFollowUp;
}

bool CProjectFiles::saveCachePackage(const QString &fileName, bool newName)
{
    if (!fileName.endsWith(CVariables::cacheFileExtension(), Qt::CaseInsensitive))
        return false;
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::NoPick);
    if (!m_cache) {
        whenExportFailed(fileName, m_project->lastError());
        return false;
    }
    // The project counts as saved only once the package is written, and
    // as it stood when the snapshot of its model was taken.
    m_savingIndex = m_undoStack->index();
    m_savingOutsideChanges = m_outsideChanges;
    m_savingFile = fileName;
    m_savingUnderNewName = newName;
    const auto write = [this, fileName](const CXmlData::Snapshot &model) {
        // The package takes the import index as its last import left it.
        CDataCollection::instance()->waitForSaved();
        m_savingIndex = m_undoStack->index();
        m_savingOutsideChanges = m_outsideChanges;
        m_cache->saveCacheFile(fileName, model);
        // Busy from the request on: the write has taken over, or refused.
        whenCacheControllerOperationChanged(m_cache->currentOperation());
    };
    if (m_saveWorker) {
        m_saveWorker->takeSnapshot(this, write);
        // While its snapshot is taken in slices the save is under way as
        // much as while its package is written: nothing may open, replace
        // or close the project meanwhile.
        if (m_saveWorker->isSnapshotPending())
            whenCacheControllerOperationChanged(CCacheController::Saving);
    } else {
        CXmlData::Snapshot model;
        CXmlData::takeSnapshot(m_project->magazine(), -1, &model);
        write(model);
    }
    // A refusal comes through whenExportFailed, at once when the snapshot
    // was.
    return m_savingIndex >= 0;
}

void CProjectFiles::whenExportFinished(const QString &package)
{
    // Only a package this project asked for counts as its save.
    if (m_savingFile.isEmpty() || package != m_savingFile)
        return;
    const QString saved = std::exchange(m_savingFile, QString());
    if (m_savingIndex == m_undoStack->index())
        m_undoStack->setClean();
    if (m_savingOutsideChanges == m_outsideChanges)
        m_outsideChanges = 0;
    m_restoredUnsaved = false;
    m_savingIndex = -1;
    m_fileName = saved;
    if (std::exchange(m_savingUnderNewName, false))
        emit recentFileUsed(saved);
    updateCaption();
    emit projectSaved();
    const int followUp = m_saveFollowUp;
    m_saveFollowUp = NoSaveFollowUp;
    switch (followUp) {
    case CloseFollowUp:
        emit closeRequested();
        break;
    case NewProjectFollowUp:
        replaceByNewProject();
        break;
    case OpenFollowUp:
        startOpen(m_pendingOpen);
        break;
    case ExportWindowsFollowUp:
    case ExportMacFollowUp:
        emit standaloneRequested();
        break;
    case ExportMobileFollowUp:
        emit packageOnlyExported(m_fileName);
        break;
    default:
        break;
    }
}

void CProjectFiles::whenExportFailed(const QString &package, const QString &message)
{
    // The project keeps the name it had, its changes and the question
    // before they are given up.
    m_savingFile.clear();
    m_savingUnderNewName = false;
    m_savingIndex = -1;
    m_saveFollowUp = NoSaveFollowUp;
    m_pendingOpen.clear();
    qWarning() << Q_FUNC_INFO << package << message;
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.text = CEditorTexts::tr("<h3>The project was not saved</h3>");
    box.informativeText = CEditorTexts::tr("%1<br><br>%2").arg(QDir::toNativeSeparators(package).toHtmlEscaped(),
                                                               message.toHtmlEscaped());
    box.buttons = QMessageBox::Ok;
    CModalSeam::exec(box, m_window);
    updateCaption();
}

bool CProjectFiles::settleChanges(SaveFollowUp followUp)
{
    if (!isProjectModified())
        return true;
    emit aboutToAsk();
    CModalSeam::Box box;
    box.text = CEditorTexts::tr("<h3>Do you want to save the changes?</h3>");
    box.informativeText = CEditorTexts::tr("<nobr>Your changes will be lost if you don't save them.</nobr>");
    box.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    box.buttonTexts.insert(QMessageBox::Save, CEditorTexts::tr("Yes"));
    box.buttonTexts.insert(QMessageBox::Discard, CEditorTexts::tr("No"));
    box.buttonTexts.insert(QMessageBox::Cancel, CEditorTexts::tr("Cancel"));
    const QMessageBox::StandardButton answer = CModalSeam::exec(box, m_window);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer == QMessageBox::Save) {
        m_saveFollowUp = followUp;
        saveMagazine();
        // A cancelled name dialog or a failed write keeps the project: the
        // follow-up waits for a save that never comes.
        if (m_savingIndex < 0)
            m_saveFollowUp = NoSaveFollowUp;
    }
    if (m_saveFollowUp == NoSaveFollowUp)
        m_pendingOpen.clear();
    return false;
}

void CProjectFiles::resetUndoState()
{
    m_undoStack->setClean();
    m_outsideChanges = 0;
    m_restoredUnsaved = false;
}

void CProjectFiles::whenProjectReset()
{
    // While a package replaces the project, its load says what is saved.
    if (!m_replacingProject)
        resetUndoState();
    updateCaption();
}

// ---- caption and modified state ----------------------------------------------------

void CProjectFiles::markModifiedOutsideHistory()
{
    ++m_outsideChanges;
    updateCaption();
    doAutosave();
}

void CProjectFiles::setCustomCaption(const QString &caption)
{
    m_customCaption = caption;
    updateCaption();
}

void CProjectFiles::updateCaption()
{
    if (!m_window)
        return;
    const QString dash = QString(QChar(0x2013));
    const QString application = QCoreApplication::applicationName();
    if (!m_customCaption.isEmpty()) {
        m_window->setWindowTitle(QStringLiteral("%1 %2 %3").arg(m_customCaption, dash, application));
    } else if (!m_fileName.isEmpty()) {
        m_window->setWindowTitle(QStringLiteral("%1[*] %2 %3").arg(m_fileName, dash, application));
        m_window->setWindowModified(isProjectModified());
    } else {
        m_window->setWindowTitle(QStringLiteral("%1[*] %2 %3")
                                     .arg(CEditorTexts::tr("Untitled project", "new project name"), dash, application));
        m_window->setWindowModified(true);
    }
    emit captionChanged(m_window->windowTitle());
}

// ---- autosave and restore ------------------------------------------------------------

void CProjectFiles::doAutosave()
{
    if (!isProjectModified() || m_resetInProgress || !m_saveWorker)
        return;
    m_saveWorker->doAutosave();
}

bool CProjectFiles::tryToRestoreSession()
{
    if (!CCacheController::isDirty()) {
        startNewProject();
        return false;
    }
    if (!m_project->testModelFile(CAutosaver::autosavePath())) {
        // Nothing to restore, but the folder may hold the crashed session's
        // media and databases: never delete them without asking.
        CModalSeam::Box box;
        box.icon = QMessageBox::Warning;
        box.text = CEditorTexts::tr("Your last session closed unexpectedly, and its work cannot be restored.");
        box.informativeText =
            CEditorTexts::tr("Discard the files it left behind? Choose No to keep them in a folder of "
                             "their own.");
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        box.defaultButton = QMessageBox::No;
        if (CModalSeam::exec(box, m_window) == QMessageBox::Yes)
            replaceByNewProject();
        else
            keepCrashedSession(CEditorTexts::tr("The files of the last session were kept."));
        return false;
    }
    CAnalytics::sendAppview(QStringLiteral("restore"), QString(), QString());
    QTimer::singleShot(0, this, SLOT(askForRestore()));
    return true;
}

void CProjectFiles::askForRestore()
{
    CModalSeam::Box box;
    box.text = CEditorTexts::tr("Your last session closed unexpectedly.\nRestore previous session?");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.buttonTexts.insert(QMessageBox::Yes, CEditorTexts::tr("Restore"));
    box.buttonTexts.insert(QMessageBox::No, CEditorTexts::tr("New"));
    if (CModalSeam::exec(box, m_window) != QMessageBox::Yes) {
        // The author starts anew, through the templates wizard as New does;
        // what the crashed session left is kept aside until then and after.
        const QString kept = setAsideWorkingFolder();
        if (kept.isEmpty()) {
            const CModalSeam::Box failed =
                crashedSessionBox(CEditorTexts::tr("The files of the last session were not set aside."), kept);
            qWarning() << Q_FUNC_INFO << failed.informativeText;
            CModalSeam::exec(failed, m_window);
        } else {
            qInfo() << Q_FUNC_INFO << "the files of the last session were kept in" << kept;
        }
        emit templatesWizardWanted();
        return;
    }
    if (CContentController *controller = m_controller)
        controller->reloadCustomFonts();
    if (!m_project->loadFromFile(CAutosaver::autosavePath())) {
        keepCrashedSession(CEditorTexts::tr("The last session could not be restored. Its files were kept."));
        return;
    }
    // The restored work has no file yet, and nothing but the working folder
    // holds it: it counts as unsaved until it is saved under a name.
    m_fileName.clear();
    m_undoStack->clear();
    m_restoredUnsaved = true;
    updateCaption();
    emit projectOpened(QString());
}

void CProjectFiles::keepCrashedSession(const QString &text)
{
    const QString reason = m_project->lastError();
    const QString kept = setAsideWorkingFolder();
    m_project->reset();
    m_undoStack->clear();
    attachFirstPage();
    const CModalSeam::Box box = crashedSessionBox(text, kept);
    qWarning() << Q_FUNC_INFO << text << reason << box.informativeText;
    CModalSeam::exec(box, m_window);
}

CModalSeam::Box CProjectFiles::crashedSessionBox(const QString &text, const QString &kept)
{
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.text = text;
    if (kept.isEmpty()) {
        // They could not be moved: the project's next save packs them, and
        // until then closing asks before the working folder is emptied.
        m_restoredUnsaved = true;
        updateCaption();
        box.informativeText = CEditorTexts::tr("They could not be moved and stay in %1. Save the project to keep them.")
                                  .arg(QDir::toNativeSeparators(CAppPaths::cachePath()));
    } else {
        box.informativeText = QDir::toNativeSeparators(kept);
    }
    return box;
}

QString CProjectFiles::setAsideWorkingFolder()
{
    QString folder = CAppPaths::cachePath();
    folder.chop(1);
    const QString stem = CAppPaths::appDataPath() + QStringLiteral("recovered-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("-%1").arg(n);
    if (!QDir().rename(folder, target)) {
        qWarning() << Q_FUNC_INFO << "cannot move" << folder << "to" << target;
        return QString();
    }
    QDir().mkpath(folder);
    return target;
}

// ---- close -------------------------------------------------------------------------

bool CProjectFiles::mayClose()
{
    return settleChanges(CloseFollowUp);
}

void CProjectFiles::shutDown()
{
    if (m_saveWorker)
        m_saveWorker->setEnabled(false);
    replaceByNewProject();
    QElapsedTimer timer;
    timer.start();
    while (m_cache && m_cache->currentOperation() != CCacheController::Idle && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (CContentController *controller = m_controller)
        controller->unloadCustomFonts();
    QDir(CAppPaths::tempPath()).removeRecursively();
}
