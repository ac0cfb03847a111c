#pragma once

#include "model/cpage.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class CDataAnalizerRules;
class CDataBlockTreeItem;
class CDataProcessor;
class CUndoCommand;
class IEditor;
class QMimeData;
class QProgressDialog;
class QWidget;

// The editor's front of the import.
//
// File queries: a file chosen for, or given to, one property of existing
// objects (a style's background, a page icon, a widget's video, a gallery's
// pictures...) is hashed, cached and converted by the engine and then set
// by one undo command that leaves through execCommand. What the file is for
// is its file role; queries run one after another, the files of one query
// one run each, last first (a gallery's or an animation's files all in one
// run).
//
// Drops and additions: dropped or added files, folders, links and text run
// through the engine once and become sub-pages and widgets on a copy of the
// current page, the working page; the main window lays it out and puts it
// in place of the current page with one command.
//
// Busy from a request until its last run has ended; one drop or addition
// at a time, and none while queries run.
class CEditorDataProcessor : public QObject
{
    Q_OBJECT

public:
    enum QueriedFileType {
        QueriedNone = 0,
        QueriedStyleBlockBackgroundMedia = 1,
        QueriedStyleBlockMaskMedia = 2,
        QueriedStyleBlockOverlayMedia = 3,
        QueriedStyleBlockEffectMedia = 4,
        QueriedStylePageBackgroundMedia = 5,
        QueriedStylePageOverlayMedia = 6,
        QueriedStyleSplashScreen = 7,
        QueriedPageIcon = 8,
        QueriedPageAttachment = 9,
        QueriedToolbarButtonImage = 10,
        QueriedDelegateArticleFile = 11,
        QueriedMapModelAddOrSetImage = 12,
        QueriedUserQml = 13,
        QueriedDelegateModel3DModel = 14,
        QueriedDelegateModel3DTexture = 15,
        QueriedDelegateVideoFile = 16,
        QueriedDelegateAnimationFile = 17,
        QueriedDelegateAudioFile = 18,
        QueriedDelegatePdfFile = 19,
        QueriedDelegateDioramaBackground = 20,
        QueriedDelegateDioramaMask = 21,
        QueriedDelegateWebSnapshotFile = 22,
        QueriedDelegateTableSqliteFile = 23,
        QueriedDelegateTableSqliteImages = 24,
        QueriedDelegateModel3DTextureDiffuse = 25,
        QueriedDelegateModel3DTextureNormal = 26,
        QueriedDelegateModel3DTextureSpecular = 27,
        QueriedDelegateControlsButtonImageFile = 28,
        QueriedDelegateControlsButtonSelectedImageFile = 29,
    };
    Q_ENUM(QueriedFileType)

    enum State { StateIdle = 0, StateBusy = 1 };
    Q_ENUM(State)

    // Why the front last became busy or idle.
    enum StateChangeReason {
        ChangeReasonDragNDrop = 1,
        ChangeReasonAddFiles = 2,
        ChangeReasonQueriedFiles = 3,
        ChangeReasonCanceled = 5,
    };
    Q_ENUM(StateChangeReason)

    // One request for a file role: the objects to change (base paths, or
    // row-qualified ones where a row of a list is meant) and the files still
    // to process.
    struct FileQuery
    {
        QueriedFileType type = QueriedNone;
        QStringList paths;
        QStringList files;
        // Files of the query that were not imported, with the reason.
        QStringList failures;
    };

    // The editor gives the project the roles' commands change and shows
    // the warnings; without one the commands find no target and warnings
    // go to the log only.
    CEditorDataProcessor(IEditor *editor, QWidget *dialogParent, QObject *parent);
    ~CEditorDataProcessor() override;

    void setProgressDialog(QProgressDialog *dialog);
    void setVideoCompatibility(bool compatibility);
    void setImageSize(int imageSize);
    // The page that drops and additions are built on; null when there is
    // no current page.
    void setOriginalPage(CPage *page);
    CPage *originalPage() const { return m_originalPage; }
    // The copy of the original page that holds the last drop or addition;
    // valid until the next one is built.
    CPage *workingPage() const { return m_workingPage; }

    bool isBusy() const { return m_state == StateBusy; }
    State state() const { return m_state; }
    StateChangeReason reason() const { return m_reason; }
    CDataProcessor *engine() const { return m_engine; }

    // The file dialog's name filters of a role.
    static QStringList dialogFilters(QueriedFileType type);

    // Builds the sub-pages and widgets of item and everything below it on
    // page.
    void processNewBlocks(CDataBlockTreeItem *item, CPage *page);

public slots:
    void stop();
    // Queues files that are already chosen; no dialog.
    void cacheFiles(QueriedFileType askType, const QStringList &paths, const QStringList &files);
    // Lets the user choose the file or files of a role, then queues them:
    // true when something was queued. The property changes later, through
    // execCommand.
    bool browseForFile(QueriedFileType askType, const QStringList &paths);
    void processAddFiles(const QStringList &files);
    // The data lives only while the drop runs: connect directly.
    void processDragNDropData(const QMimeData *data);

signals:
    // The receiver takes the command.
    void execCommand(CUndoCommand *command);
    void busyChanged(bool newBusy);
    // A query run ended: its command went out and the next run started.
    void fileHashed(const QString &fileName, const QString &relativePath);
    void videoFound();
    // The result of a drop (1) or an addition (2) is on the working page.
    void blocksProcessingFinished(int reason);
    void cacheSizeChanged();

protected slots:
    void whenDataProcessingFinished(CDataBlockTreeItem *blocksTree);
    void whenDataProcessingCanceled();
    void whenFileHashed(const QString &fileName, const QString &fileHash, const QString &relativePath);

private:
    enum RunKind { NoRun, QueryRun, BlocksRun };

    // Whether a drop or an addition has a page to land on; says why not.
    bool hasPageToFill() const;
    void checkVideoFiles(const QStringList &files);
    void doProgressInQueue();
    void doProgressInQueryFiles();
    void setProcessingState(State state);
    void setProcessingState(State state, StateChangeReason reason);

    // Starts one engine run; false when the engine refused it.
    bool startRun(RunKind kind, const std::function<void()> &start);
    // Runs work once the engine has wound down the jobs of a cancelled run.
    void whenEngineIdle(const std::function<void()> &work);
    void whenBlocksFinished(CDataBlockTreeItem *root);
    // After a drop or an addition: waiting queries run, or the front idles.
    void endBlocksRequest(StateChangeReason reason);
    void whenQueryRunFinished(CDataBlockTreeItem *root);
    // The files of the last run that were not imported, with the reason.
    void takeFailures(QStringList &into) const;
    void warnAboutFailures(const QStringList &failures) const;
    void sendCommand(CUndoCommand *command);
    void clearLayerFolders() const;

    CDataProcessor *m_engine;
    QPointer<CPage> m_originalPage;
    QPointer<CPage> m_workingPage;
    IEditor *m_editor;
    QPointer<QWidget> m_dialogParent;
    QPointer<QProgressDialog> m_progressDialog;
    StateChangeReason m_reason = StateChangeReason(0);
    FileQuery *m_currentQuery = nullptr;
    QList<FileQuery *> m_queue;
    State m_state = StateIdle;

    RunKind m_run = NoRun;
    // The file of the query run under way.
    QString m_runFile;
    bool m_starting = false;
    bool m_refused = false;
    QTimer m_idleWait;
    std::function<void()> m_whenIdle;
};
