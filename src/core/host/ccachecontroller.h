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

    // Whether the working folder holds anything: a clean close leaves it
    // empty, so a full folder at start-up is work left by a crash.
    // Callable from any thread.
    static bool isDirty();

public slots:
    // Empties the working folder, then emits cacheCleaned().
    void cleanupCache();
    // Unpacks `package` and makes it the working folder, then emits
    // cacheImported() with the model file, or importFailed(). On failure the
    // working folder stays as it was. The model file is checked by the
    // load that follows: a package whose model does not read leaves its
    // files in the working folder, for the receiver to clear.
    void loadCacheFile(const QString &package);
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
    void doAbort();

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
        bool ok = false;
        QString message;
    };

    bool start(CacheControllerState operation, const QString &package,
               const std::function<Result(CPackage::AbortFlag *)> &work);
    void setState(CacheControllerState state);
    void whenFinished();

    static Result cleanup(CPackage::AbortFlag *abort);
    static Result load(const QString &package, CPackage::AbortFlag *abort);
    static Result save(const QString &package, const CXmlData::Snapshot &model, CPackage::AbortFlag *abort);

    CacheControllerState m_state = Idle;
    QString m_package;
    CPackage::AbortFlag m_abort;
    QFutureWatcher<Result> *m_watcher = nullptr;
    QThreadPool m_pool;
};
