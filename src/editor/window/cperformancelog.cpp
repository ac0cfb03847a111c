/*
 * Turns what happens in a running editor into lines of text and appends them to a file. A short
 * timer on the GUI thread measures its own lateness and also watches for the editor coming to
 * rest, while signals of the view, the save worker and the project files supply the rest. Every
 * source ends in line(), which only adds to a buffer under the mutex; a separate thread empties
 * that buffer into the file. The ready line needs both threads: the timer leaves a page count, and
 * the next swapped frame takes it.
 */
#include "cperformancelog.h"

#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "project/cprojectfiles.h"
#include "project/csaveworker.h"
#include "window/ceditor.h"

#include <QAbstractItemView>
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
    // When the file can't be opened, no thread, timer or connection is made, so nothing calls
    // line() and the buffer stays empty.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning() << Q_FUNC_INFO << "cannot write" << path << m_file.errorString();
        return;
    }
    m_writer = std::thread([this] {
        QMutexLocker lock(&m_mutex);
        for (;;) {
            while (m_pending.isEmpty() && !m_stopping)
                m_wake.wait(&m_mutex);
            // The buffer is swapped out under the lock and written without it, so line() doesn't
            // wait for the disk. The stop flag is read under that same lock; text added during the
            // last write makes the loop go round once more.
            const QByteArray lines = std::exchange(m_pending, QByteArray());
            const bool last = m_stopping;
            lock.unlock();
            m_file.write(lines);
            m_file.flush();
            lock.relock();
            if (last && m_pending.isEmpty())
                return;
        }
    });
    // A tick every 5 ms: a longer gap between two is a wait.
    m_ticker.setInterval(5);
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_lastTick = now();
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        const qint64 tick = now();
        // Ticks at 100 and 130 give "wait 130 30"; the length includes the timer's normal
        // interval.
        if (tick - m_lastTick > 10)
            line("wait " + QByteArray::number(tick) + ' ' + QByteArray::number(tick - m_lastTick));
        m_lastTick = tick;
    });
    // The first frame after the editor came to rest on its project's first
    // page with the tree holding every page, each time it comes to rest.
    auto *tree = editor->findChild<QAbstractItemView *>(QStringLiteral("contentsTree"));
    connect(&m_ticker, &QTimer::timeout, this, [this, editor, tree, view] {
        CContentController *controller = CContentController::instance();
        CMagazine *magazine = CProject::instance()->magazine();
        const int pages = tree && tree->model() ? tree->model()->rowCount() : 0;
        // Without the tree or its model pages is 0, so the editor never counts as ready.
        const bool ready = !editor->isBusy() && !editor->isResetInProgress() && controller && magazine
                           && pages > 0 && pages == magazine->pagesCount()
                           && controller->currentPage() == magazine->pageAt(0);
        // Only the change from not ready to ready leaves a count. It is stored before the update
        // is requested, so that the frame asked for finds it.
        if (ready && !m_ready) {
            m_readyPages = pages;
            if (view)
                view->update();
        }
        m_ready = ready;
    });
    m_ticker.start();
    if (view)
        connect(
            view, &QQuickWindow::frameSwapped, this,
            [this] {
                const qint64 time = now();
                line("frame " + QByteArray::number(time));
                // Taking the count also puts back 0, so one rest gives one ready line however many
                // frames follow.
                if (const int pages = m_readyPages.fetchAndStoreRelaxed(0))
                    line("ready " + QByteArray::number(time) + ' ' + QByteArray::number(pages));
            },
            Qt::DirectConnection);
    connect(editor->saveWorker(), &CSaveWorker::autosaveFinished, this,
            [this](bool ok) { line("autosaved " + QByteArray::number(now()) + (ok ? " ok" : " failed")); });
    connect(editor->projectFiles(), &CProjectFiles::projectSaved, this,
            [this] { line("saved " + QByteArray::number(now())); });
}

qint64 CPerformanceLog::now()
{
    // A timer just started holds the present moment as its start, which msecsSinceReference()
    // returns.
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

CPerformanceLog::~CPerformanceLog()
{
    {
        // The flag is set under the mutex, so the writer can't miss the wake between its test and
        // its wait. The join comes before the members the thread uses are destroyed.
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeOne();
    }
    if (m_writer.joinable())
        m_writer.join();
}

void CPerformanceLog::line(const QByteArray &text)
{
    // The frames come on the render thread.
    QMutexLocker lock(&m_mutex);
    m_pending += text + '\n';
    m_wake.wakeOne();
}
