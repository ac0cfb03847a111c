#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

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

public slots:
    // Writes content, the project's XML, as the autosave file. The file is
    // replaced whole or not at all.
    void autosave(QByteArray content);

signals:
    void saved();
    // The file could not be written; message says why.
    void failed(const QString &message);
};

// Throttles autosave requests: at most one request waits and at most one
// write runs, so a burst of edits gives one write 100 ms after its first
// edit, and edits during a write give one more write after it. It writes
// the project it is handed.
class CSaveWorker : public QObject
{
    Q_OBJECT

public:
    explicit CSaveWorker(CProject *project, QObject *parent = nullptr);
    ~CSaveWorker() override;

    void setModel(CContentModel *model);
    bool isEnabled() const { return m_enabled; }
    bool isRequestPending() const { return m_requestPending; }
    bool isWriteInProgress() const { return m_writeInProgress; }
    // Whether a write waits for its 100 ms. With neither a request pending,
    // a write in progress nor a write waiting, nothing more is written.
    bool isWriteScheduled() const { return m_delay.isActive(); }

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
    bool isModelResetting() const;

    CProject *m_project;
    QPointer<CContentModel> m_model;
    QThread *m_thread;
    CAutosaver *m_autosaver;
    QTimer m_delay;
    bool m_requestPending = false;
    bool m_writeInProgress = false;
    bool m_enabled = false;
};
