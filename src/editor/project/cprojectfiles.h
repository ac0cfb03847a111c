#pragma once

#include "host/ccachecontroller.h"
#include "seams/cmodalseam.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CContentController;
class CEditorContentModel;
class CProject;
class CSaveWorker;
class CSelection;
class QUndoStack;
class QWidget;

// The project-file lifecycle of the main window: new project, open, save,
// save as, the question before unsaved changes are given up, the autosave
// trigger and the restore of a crashed session, the modified state and the
// window caption.
//
// The package work runs asynchronously in the core's cache controller; what
// follows an operation is recorded before it starts (cleanupFollowUp,
// saveFollowUp) and acted on by the slot of its completion signal.
//
// One of the main window's collaborators: the window owns it and forwards
// its slots; it is handed the project, the undo stack, the content model,
// the selection and the window it asks its questions over.
class CProjectFiles : public QObject
{
    Q_OBJECT

public:
    // What follows the next clean-up of the working folder.
    enum CleanupFollowUp { NoCleanupFollowUp = 0, FirstPageFollowUp = 1, LoadFollowUp = 2 };
    // What follows the next package written.
    enum SaveFollowUp {
        NoSaveFollowUp = 0,
        CloseFollowUp = 1,
        ExportWindowsFollowUp = 3,
        ExportMacFollowUp = 4,
        ExportMobileFollowUp = 5,
        NewProjectFollowUp = 6,
        OpenFollowUp = 7,
    };

    CProjectFiles(CProject *project, QUndoStack *undoStack, CEditorContentModel *model, CSelection *selection,
                  QWidget *window, QObject *parent = nullptr);

    // The core's controller: its cache controller is the package worker
    // (without one nothing is loaded or written), and it keeps the
    // project's fonts.
    void setContentController(CContentController *controller);
    void setSaveWorker(CSaveWorker *worker);

    // The name the project was last opened or saved under; empty while
    // it is untitled.
    QString fileName() const { return m_fileName; }
    // Unsaved changes: undo steps since the last save, edits outside the
    // history, or restored work that was never saved under a name.
    bool isProjectModified() const;
    bool isResetInProgress() const { return m_resetInProgress; }
    void setResetInProgress(bool inProgress);
    int saveFollowUp() const { return m_saveFollowUp; }

    // Compares two versions group by group as numbers ("2.2" > "2.1.10");
    // missing groups count as 0. Negative, zero or positive.
    static int compareVersions(const QString &a, const QString &b);

public slots:
    // Both ask first when the project has unsaved changes: Yes saves (and a
    // cancelled or failed save keeps everything), No gives the changes up,
    // Cancel keeps everything.
    void newMagazine();
    // The open project gives way only once the package has been read: a
    // file that is missing or does not read is said, and the open project
    // stays as it was, with its name and its history.
    void openMagazine(const QString &fileName);
    void openMagazineDialog();
    // Both true when a write has started; the project counts as saved, and
    // takes a new name, once the package is on disk.
    bool saveMagazine();
    bool saveAsMagazine();
    // Writes the package for an export (follow-up 3, 4 or 5): again under
    // its name when it is saved and named, else through Save (as). After
    // the package is written, 3 and 4 ask for the bundle
    // (standaloneRequested), 5 ends with the package (packageOnlyExported).
    // The start is reported to the usage statistics.
    void exportMagazine(SaveFollowUp followUp);
    // A new project without a question: for a project that is gone already
    // or given up.
    void replaceByNewProject();
    // Escape while a package operation runs: a load stops and the open
    // project stays as it was; a save or a clean-up is never interrupted,
    // as that could lose the open project. False when no operation runs.
    bool escapeOperation();
    // The first page of a new project, without an undo step.
    void attachFirstPage();
    void reloadPackage();
    void resetMagazine();

    bool tryToRestoreSession();
    void askForRestore();
    void doAutosave();
    void markModifiedOutsideHistory();

    void updateCaption();
    void setCustomCaption(const QString &caption);
    // The content model finished a reset: the project is as loaded.
    void whenProjectReset();

    // The close question. True: the window may close now. False: it stays;
    // after Yes it closes by itself once the package is written
    // (closeRequested).
    bool mayClose();
    // Leaves the working folder clean for the next start and drops the
    // temporary files.
    void shutDown();

    void onImportFinished(const QString &xmlFilename);
    void whenImportFailed(const QString &message);
    void updateVersionInfo();
    void whenCleanupFinished();
    void whenExportFinished(const QString &package);
    void whenExportFailed(const QString &package, const QString &message);
    void whenCacheControllerOperationChanged(CCacheController::CacheControllerState op);
    // The autosave's report: a copy that cannot be written is said, once
    // until one is written again.
    void whenAutosaveFinished(bool ok, const QString &message);

signals:
    void resetInProgressChanged(bool inProgress);
    // A package operation started (true) or ended (false).
    void busyChanged(bool busy);
    void captionChanged(const QString &caption);
    // Before a question: the window leaves play mode.
    void aboutToAsk();
    // The project is being emptied: drop what refers to it.
    void resetting();
    void closeRequested();
    // The package just written is to become a player bundle.
    void standaloneRequested();
    // An export for mobile devices wrote the package, and only that.
    void packageOnlyExported(const QString &package);
    // A project file was opened, or written under the name chosen in Save
    // as.
    void recentFileUsed(const QString &fileName);
    // A new project has its first page; the end of its reset follows.
    void newProjectMade();
    // The author asked for a new project at the restore question: the
    // templates wizard is to ask which.
    void templatesWizardWanted();
    // A project was loaded from fileName, or restored (an empty name).
    void projectOpened(const QString &fileName);
    // The project's package was written.
    void projectSaved();

private:
    // Settles unsaved changes before the project goes. True: go on now.
    // False: stop; after Yes the save runs and followUp continues it.
    bool settleChanges(SaveFollowUp followUp);
    void startOpen(const QString &fileName);
    // Starts reading the package that is to replace the open project.
    void loadCachePackage(const QString &fileName);
    // Starts writing the package; newName when it is to become the
    // project's name. False when nothing could be started (said already).
    bool saveCachePackage(const QString &fileName, bool newName);
    void reportFailedOpen(const QString &fileName, const QString &message);
    // Drops what belongs to the open project besides its tree: its history,
    // the current object and the import index.
    void releaseOpenProject();
    // Keeps what a crashed session left behind in a folder of its own,
    // starts a new project and says where the files went.
    void keepCrashedSession(const QString &reason);
    // Moves the working folder aside; the new folder's path, or empty.
    QString setAsideWorkingFolder();
    // What the author is told about the files set aside in kept; when
    // they could not be moved (kept empty) they count as unsaved work.
    CModalSeam::Box crashedSessionBox(const QString &text, const QString &kept);
    void resetUndoState();
    void startNewProject();

    CProject *m_project;
    QUndoStack *m_undoStack;
    QPointer<CEditorContentModel> m_model;
    CSelection *m_selection;
    QWidget *m_window;
    QPointer<CContentController> m_controller;
    QPointer<CCacheController> m_cache;
    QPointer<CSaveWorker> m_saveWorker;

    QString m_fileName;
    QString m_customCaption;
    // The package to open once the changes are saved.
    QString m_pendingOpen;
    // The package being read to replace the open project; empty while none is.
    QString m_openingFile;
    // The package being written, and whether it is to become the project's
    // name; empty while none is.
    QString m_savingFile;
    bool m_savingUnderNewName = false;
    int m_cleanupFollowUp = NoCleanupFollowUp;
    int m_saveFollowUp = NoSaveFollowUp;
    bool m_resetInProgress = false;
    // The undo index of the package being written; -1 while none is.
    int m_savingIndex = -1;
    // Edits outside the undo history since the last save; a save clears the
    // mark only when no such edit arrived while it ran.
    int m_outsideChanges = 0;
    int m_savingOutsideChanges = 0;
    bool m_restoredUnsaved = false;
    bool m_autosaveFailureSaid = false;
    // A package is being read into the project.
    bool m_replacingProject = false;
    bool m_newProject = false;
    // A package unpacked but not loaded: its files go when the load ends.
    bool m_clearAfterFailedLoad = false;
};
