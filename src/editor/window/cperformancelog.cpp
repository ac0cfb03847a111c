#include "cperformancelog.h"

#include "project/cprojectfiles.h"
#include "project/csaveworker.h"
#include "window/ceditor.h"

#include <QDebug>
#include <QMutex>
#include <QQuickWindow>

CPerformanceLog *CPerformanceLog::start(CEditor *editor, QQuickWindow *view)
{
    const QString path = qEnvironmentVariable("QUILLON_PERFORMANCE_LOG");
    return path.isEmpty() ? nullptr : new CPerformanceLog(path, editor, view);
}

CPerformanceLog::CPerformanceLog(const QString &path, CEditor *editor, QQuickWindow *view)
    : QObject(editor)
    , m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning() << Q_FUNC_INFO << "cannot write" << path << m_file.errorString();
        return;
    }
    // A tick every 5 ms: a longer gap between two is a wait.
    m_ticker.setInterval(5);
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_lastTick = now();
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        const qint64 tick = now();
        if (tick - m_lastTick > 10)
            line("wait " + QByteArray::number(tick) + ' ' + QByteArray::number(tick - m_lastTick));
        m_lastTick = tick;
    });
    m_ticker.start();
    if (view)
        connect(view, &QQuickWindow::frameSwapped, this, [this] { line("frame " + QByteArray::number(now())); },
                Qt::DirectConnection);
    connect(editor->saveWorker(), &CSaveWorker::autosaveFinished, this,
            [this](bool ok) { line("autosaved " + QByteArray::number(now()) + (ok ? " ok" : " failed")); });
    connect(editor->projectFiles(), &CProjectFiles::projectSaved, this,
            [this] { line("saved " + QByteArray::number(now())); });
}

qint64 CPerformanceLog::now()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

void CPerformanceLog::line(const QByteArray &text)
{
    // The frames come on the render thread.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    m_file.write(text + '\n');
    m_file.flush();
}
