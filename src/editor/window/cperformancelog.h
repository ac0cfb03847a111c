#pragma once

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QWaitCondition>

#include <thread>

class CEditor;
class QQuickWindow;

// What the bench reads of a running editor: with QUILLON_PERFORMANCE_LOG
// naming a file, every wait of the GUI thread longer than 10 ms, every
// frame the page view draws and the end of every autosave and save, one
// line each: "wait <end> <milliseconds>", "frame <time>", "autosaved
// <time> <ok>", "saved <time>"; and the first frame after the editor came
// to rest on the first page with the tree holding every page, "ready <time>
// <pages>". Times are milliseconds of the monotonic clock, which every
// program of the machine shares.
class CPerformanceLog : public QObject
{
    Q_OBJECT

public:
    // A log when the variable asks for one, else null.
    static CPerformanceLog *start(CEditor *editor, QQuickWindow *view);
    ~CPerformanceLog() override;

private:
    CPerformanceLog(const QString &path, CEditor *editor, QQuickWindow *view);
    void line(const QByteArray &text);
    static qint64 now();

    // Lines gather here and a thread of the log's own writes them out: a
    // write to a disk busy with a save's sync would otherwise stop the
    // threads whose waits the log measures.
    QFile m_file;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QByteArray m_pending;
    bool m_stopping = false;
    std::thread m_writer;
    QTimer m_ticker;
    qint64 m_lastTick = 0;
    bool m_ready = false;
    // The pages of a rest not yet drawn; written on the GUI thread, read
    // on the render thread.
    QAtomicInt m_readyPages;
};
