#include "csaveworker.h"

#include "capppaths.h"
#include "model/ccontentmodel.h"
#include "io/cproject.h"
#include "cvariables.h"
#include "io/cxmldata.h"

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

void CAutosaver::autosave(QByteArray content)
{
    std::function<void()> hook;
    {
        QMutexLocker lock(&hookMutex);
        hook = beforeWrite;
    }
    if (hook)
        hook();
    const QByteArray data = CXmlData::generateFileContentFromXmlContent(content, true);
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
    m_autosaver->moveToThread(m_thread);
    connect(m_autosaver, SIGNAL(saved()), this, SLOT(whenAutosaved()));
    connect(m_autosaver, &CAutosaver::failed, this, &CSaveWorker::whenAutosaveFailed);
    m_delay.setSingleShot(true);
    m_delay.setInterval(100);
    connect(&m_delay, &QTimer::timeout, this, &CSaveWorker::privateDoAutosave);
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
    return m_model && m_model->isResetInProgress();
}

void CSaveWorker::doAutosave()
{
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

void CSaveWorker::privateDoAutosave()
{
    if (!m_enabled || !m_requestPending || isModelResetting()) {
        m_requestPending = false;
        return;
    }
    const QByteArray content = m_project->generateXmlContent();
    m_writeInProgress = true;
    QMetaObject::invokeMethod(m_autosaver, "autosave", Qt::QueuedConnection, Q_ARG(QByteArray, content));
    m_requestPending = false;
}

void CSaveWorker::whenAutosaved()
{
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
