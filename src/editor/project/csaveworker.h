#pragma once

#include "io/cxmldata.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <functional>

class CContentModel;
class CProject;
class QThread;

// Writes the autosave file on the worker's thread.
class CAutosaver : public QObject
{
    Q_OBJECT

public:
    explicit CAutosaver(QObject *parent = nullptr);

    static QString autosavePath();
    // Runs on the writer's thread before each write (tests: holds a write
    // while the editor goes on); an empty hook removes it.
    static void setBeforeWriteHook(const std::function<void()> &hook);

    // Writes the model file of the snapshot as the autosave file, on the
    // calling thread. The file is replaced whole or not at all.
    void autosave(const CXmlData::Snapshot &model);

signals:
    void saved();
    // The file could not be written; message says why.
    void failed(const QString &message);
};

// Throttles autosave requests: at most one request waits and at most one
// write runs, so a burst of edits gives one write 100 ms after its first
// edit, and edits during a write give one more write after it. It writes
// the project it is handed.
//
// What is written is a snapshot of the project's model file, taken on the
// GUI thread from the texts the model keeps of each base, and written out
// on the writer's thread. Texts that went stale are made again in slices of
// the GUI thread's time between its events, so that no wait grows with the
// project; the snapshot is the project as it stands when the last slice
// ends. Saves take their snapshots here too.
class CSaveWorker : public QObject
{
    Q_OBJECT

public:
    using SnapshotTaken = std::function<void(const CXmlData::Snapshot &)>;

    explicit CSaveWorker(CProject *project, QObject *parent = nullptr);
    ~CSaveWorker() override;

    void setModel(CContentModel *model);
    bool isEnabled() const { return m_enabled; }
    bool isRequestPending() const { return m_requestPending; }
    bool isWriteInProgress() const { return m_writeInProgress; }
    // Whether a write waits for its 100 ms. With neither a request pending,
    // a write in progress nor a write waiting, nothing more is written.
    bool isWriteScheduled() const { return m_delay.isActive(); }

    // Hands taken a snapshot of the project's model file: at once when
    // its texts are nearly current, else once the slices have made them so,
    // unless context is gone by then. Works whether autosaving is enabled
    // or not.
    void takeSnapshot(QObject *context, const SnapshotTaken &taken);
    // Whether a snapshot is being taken in slices.
    bool isSnapshotPending() const { return !m_waiting.isEmpty(); }

    // The most of the GUI thread's time one slice takes, in nanoseconds
    // (4 ms unless set; tests set less). A slice makes one text at least.
    void setSliceBudget(qint64 nanoseconds) { m_sliceBudget = nanoseconds; }

public slots:
    void doAutosave();
    void setEnabled(bool enable);

signals:
    // After each write attempt; a failed one says why in message.
    void autosaveFinished(bool ok, const QString &message);

private slots:
    void privateDoAutosave();
    void whenAutosaved();
    void whenAutosaveFailed(const QString &message);

private:
    struct Waiting
    {
        QPointer<QObject> context;
        SnapshotTaken taken;
    };

    bool isModelResetting() const;
    // One slice; hands out the snapshot when it is complete.
    void takeSlice();
    void writeAutosave(const CXmlData::Snapshot &model);

    CProject *m_project;
    QPointer<CContentModel> m_model;
    QThread *m_thread;
    CAutosaver *m_autosaver;
    QTimer m_delay;
    QTimer m_slices;
    QVector<Waiting> m_waiting;
    qint64 m_sliceBudget = 4 * 1000 * 1000;
    // Counts the project's resets: an autosave asked for before one is
    // not the open project's.
    int m_resets = 0;
    bool m_requestPending = false;
    bool m_writeInProgress = false;
    bool m_enabled = false;
};
