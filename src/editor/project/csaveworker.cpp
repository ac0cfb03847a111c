/*
 * Turns bursts of autosave requests into single writes, with the snapshot taken on the GUI thread
 * and the file written on another. A request starts a short delay, then a snapshot is built in
 * slices and queued to the writer, whose saved or failed signal comes back and starts the next
 * delay if another request arrived meanwhile. The pending and in-progress flags are touched only
 * on the GUI thread, so they need no lock; the test hook is shared between threads and has one.
 */
#include "csaveworker.h"

#include "capppaths.h"
#include "model/ccontentmodel.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "cvariables.h"

#include <QDebug>
#include <QMutex>
#include <QSaveFile>
#include <QThread>

namespace {

QMutex hookMutex;
std::function<void()> beforeWrite;

} // namespace

CAutosaver::CAutosaver(QObject *parent)
    : QObject(parent)
{
}

QString CAutosaver::autosavePath()
{
    return CAppPaths::cachePath() + CVariables::autosaveFilename();
}

void CAutosaver::setBeforeWriteHook(const std::function<void()> &hook)
{
    QMutexLocker lock(&hookMutex);
    beforeWrite = hook;
}

void CAutosaver::autosave(const CXmlData::Snapshot &model)
{
    // The hook is copied under the lock and called outside it, so a hook that blocks the writer
    // does not also block whoever wants to replace it.
    std::function<void()> hook;
    {
        QMutexLocker lock(&hookMutex);
        hook = beforeWrite;
    }
    if (hook)
        hook();
    const QByteArray data = CXmlData::generateFileContentFromXmlContent(model.bytes(), true);
    // QSaveFile writes to a temporary file, and only commit() puts it in place. The checks stop at
    // the first failure, so commit() is reached only after all bytes were written.
    QSaveFile file(autosavePath());
    if (data.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        const QString reason = data.isEmpty() ? tr("the project gives no model to write") : file.errorString();
        qWarning() << Q_FUNC_INFO << "cannot write" << autosavePath() << reason;
        emit failed(reason);
        return;
    }
    emit saved();
}

CSaveWorker::CSaveWorker(CProject *project, QObject *parent)
    : QObject(parent)
    , m_project(project)
    , m_thread(new QThread)
    , m_autosaver(new CAutosaver)
{
    m_thread->setObjectName(QStringLiteral("autosave"));
    // An object with a parent cannot be moved to another thread, so the autosaver has none and the
    // destructor deletes it.
    m_autosaver->moveToThread(m_thread);
    connect(m_autosaver, SIGNAL(saved()), this, SLOT(whenAutosaved()));
    connect(m_autosaver, &CAutosaver::failed, this, &CSaveWorker::whenAutosaveFailed);
    m_delay.setSingleShot(true);
    m_delay.setInterval(100);
    connect(&m_delay, &QTimer::timeout, this, &CSaveWorker::privateDoAutosave);
    // The next slice as soon as the events that waited are done.
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &CSaveWorker::takeSlice);
    connect(m_project, &CProject::resetInProgressChanged, this, [this] { ++m_resets; });
}

CSaveWorker::~CSaveWorker()
{
    // The writer may still be busy: wait for it to finish before either
    // object goes.
    m_thread->quit();
    m_thread->wait();
    delete m_autosaver;
    delete m_thread;
}

void CSaveWorker::setModel(CContentModel *model)
{
    m_model = model;
}

bool CSaveWorker::isModelResetting() const
{
    return (m_model && m_model->isResetInProgress()) || m_project->isResetInProgress();
}

void CSaveWorker::doAutosave()
{
    // The running delay is not restarted: after edits at 0 and 60 ms the timer still fires at 100
    // ms, so steady editing cannot put the write off for ever.
    if (m_requestPending)
        return;
    m_requestPending = true;
    if (!m_writeInProgress)
        m_delay.start();
}

void CSaveWorker::setEnabled(bool enable)
{
    if (m_enabled == enable)
        return;
    m_enabled = enable;
    if (enable) {
        m_thread->start();
    } else {
        m_thread->quit();
        m_thread->wait(100);
    }
}

void CSaveWorker::takeSnapshot(QObject *context, const SnapshotTaken &taken)
{
    // A caller that comes while slices are running joins them and gets the same snapshot.
    // Otherwise the first slice runs right here, so taken may be called before this method
    // returns.
    m_waiting.append({context, taken});
    if (!m_slices.isActive())
        takeSlice();
}

void CSaveWorker::takeSlice()
{
    CXmlData::Snapshot snapshot;
    if (!CXmlData::takeSnapshot(m_project->magazine(), m_sliceBudget, &snapshot)) {
        m_slices.start();
        return;
    }
    m_slices.stop();
    // The list is emptied before the callbacks run, since one of them may call takeSnapshot()
    // again and would change the list being walked.
    const QVector<Waiting> waiting = std::exchange(m_waiting, {});
    for (const Waiting &w : waiting) {
        if (w.context)
            w.taken(snapshot);
    }
}

void CSaveWorker::privateDoAutosave()
{
    // A request that meets a reset or a disabled worker is dropped, not postponed; a later
    // doAutosave() has to ask again.
    if (!m_enabled || !m_requestPending || isModelResetting()) {
        m_requestPending = false;
        return;
    }
    // Set before the snapshot, not just before the write, so edits made between slices only mark a
    // new request and do not start a second autosave.
    m_writeInProgress = true;
    m_requestPending = false;
    const int resets = m_resets;
    takeSnapshot(this, [this, resets](const CXmlData::Snapshot &model) {
        // The project asked for is gone, or going: nothing of it to keep.
        if (resets != m_resets || isModelResetting() || !m_enabled) {
            // No write follows, so no signal from the writer would clear the flag; left set, it
            // would hold back all later autosaves.
            m_writeInProgress = false;
            if (m_requestPending)
                m_delay.start();
            return;
        }
        writeAutosave(model);
    });
}

void CSaveWorker::writeAutosave(const CXmlData::Snapshot &model)
{
    QMetaObject::invokeMethod(
        m_autosaver, [autosaver = m_autosaver, model] { autosaver->autosave(model); }, Qt::QueuedConnection);
}

void CSaveWorker::whenAutosaved()
{
    // Cleared before the signal, so a listener that calls doAutosave() finds no write running and
    // its request starts the delay.
    m_writeInProgress = false;
    emit autosaveFinished(true, QString());
    if (m_requestPending)
        m_delay.start();
}

void CSaveWorker::whenAutosaveFailed(const QString &message)
{
    // A failed write ends the write all the same, so the next edit is saved.
    m_writeInProgress = false;
    emit autosaveFinished(false, message);
    if (m_requestPending)
        m_delay.start();
}
