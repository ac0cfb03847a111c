#pragma once

#include "io/cpackage.h"
#include "io/cxmldata.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>

// Moves a project between its package file and its working folder
// (CAppPaths::cachePath()). Each operation runs on a worker thread; its result
// comes back as a signal on the controller's thread. One operation runs at a
// time: a call while another runs is refused with a log line and, for a load
// or a save, at once with its failure signal.
class CCacheController : public QObject
{
    Q_OBJECT
public:
    // The running operation; Idle when none runs.
    enum CacheControllerState { Cleaning = 0, Saving = 1, Loading = 2, Idle = 3 };
    Q_ENUM(CacheControllerState)

    explicit CCacheController(QObject *parent = nullptr);
    // Aborts a running operation and waits for it.
    ~CCacheController() override;

    CacheControllerState currentOperation() const;

    // Runs on the worker right before a load replaces the working folder,
    // with the load's abort flag (tests: hold a load at that point); an
    // empty hook removes it.
    static void setBeforeReplaceHook(const std::function<void(const CPackage::AbortFlag *)> &hook);

    // Whether the working folder holds anything: a clean close leaves it
    // empty, so a full folder at start-up is work left by a crash.
    // Callable from any thread.
    static bool isDirty();

public slots:
    // Empties the working folder, then emits cacheCleaned().
    void cleanupCache();
    // Unpacks `package` beside the working folder, checks that its model
    // file is one of ours (its root and format), and only then makes it the
    // working folder; emits cacheImported() with the model file, or
    // importFailed(). On failure the working folder stays as it was, so the
    // project that is open keeps its files. The folder it replaced is kept
    // while cacheImported() is handled: a receiver that finds the model
    // unreadable further in turns the load down (revertLoad) before it
    // returns; otherwise the old folder goes (on a thread of its own, while
    // the next operation may already run).
    void loadCacheFile(const QString &package);
    // Only while cacheImported() is handled: puts the working folder back as
    // it was before the load. False, with a log line, when it cannot be.
    bool revertLoad();
    // Packs the working folder, all but the autosave file, into `package`,
    // then emits exportFinished() or exportFailed(). On failure an existing
    // package stays as it was.
    void saveCacheFile(const QString &package);
    // The same, with the model file written first into the working folder
    // from model, on the worker thread as well.
    void saveCacheFile(const QString &package, const CXmlData::Snapshot &model);
    // Stops the running operation and waits for it: an aborted load leaves the
    // working folder as it was, an aborted save leaves the old package. No
    // result signal follows; the state goes to Idle before this returns.
    // An operation already past its step that cannot be undone ends as if
    // no abort had been asked for: its result signal comes before this
    // returns, and the answer is false.
    bool doAbort();

signals:
    void currentOperationChanged(CCacheController::CacheControllerState operation);
    void cacheCleaned();
    // Emitted while currentOperation() still reports Loading; Idle follows.
    void cacheImported(const QString &modelFile);
    void importFailed(const QString &message);
    void exportFinished(const QString &package);
    void exportFailed(const QString &package, const QString &message);

private:
    struct Result
    {
        Result(bool ok = false, const QString &message = QString(), const QString &replaced = QString())
            : ok(ok), message(message), replaced(replaced)
        {
        }
        bool ok;
        QString message;
        // A load's: the temporary folder that holds the replaced folder.
        QString replaced;
    };

    bool start(CacheControllerState operation, const QString &package,
               const std::function<Result(CPackage::AbortFlag *)> &work);
    void setState(CacheControllerState state);
    void whenFinished();
    // Hands out the result of the operation that ran.
    void finish();
    // Removes the folder a load leaves over, on a thread of its own.
    void removeLeftOver(const QString &holder);

    static Result cleanup(CPackage::AbortFlag *abort);
    static Result load(const QString &package, CPackage::AbortFlag *abort);
    static Result save(const QString &package, const CXmlData::Snapshot &model, CPackage::AbortFlag *abort);

    CacheControllerState m_state = Idle;
    // While cacheImported() is handled: the folder the load replaced.
    QString m_replaced;
    QString m_package;
    CPackage::AbortFlag m_abort;
    QFutureWatcher<Result> *m_watcher = nullptr;
    QThreadPool m_pool;
    // Removes what loads leave over; waited for when the controller goes.
    QThreadPool m_removals;
};
