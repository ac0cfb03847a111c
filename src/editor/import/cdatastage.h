#pragma once

#include <QAtomicInt>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

class CDataBlockTreeItem;

// What the four stages of an import share: one job at a time on the global
// pool, a cancel flag the job polls, and the number of blocks of the run.
class CDataStage : public QObject
{
    Q_OBJECT

public:
    explicit CDataStage(QObject *parent = nullptr);
    ~CDataStage() override;

    bool isRunning() const { return m_watcher.isRunning(); }
    // Blocks until the job has returned.
    void waitForFinished() { m_watcher.waitForFinished(); }
    // The blocks of the current or last run.
    int total() const { return m_total.loadAcquire(); }

public slots:
    // Asks the running job to stop at its next look at the flag.
    virtual void cancel();

protected:
    bool isCanceled() const { return m_cancelFlag.loadAcquire() != 0; }
    // Clears a cancel left by the last run and counts the blocks of root.
    void prepare(CDataBlockTreeItem *root);
    void watch(const QFuture<void> &job) { m_watcher.setFuture(job); }
    // Stops the job and waits for it; a stage's destructor calls it before
    // the members the job uses go.
    void stop();

    QFutureWatcher<void> m_watcher;
    QAtomicInt m_cancelFlag = 0;

private:
    QAtomicInt m_total = 0;
};
