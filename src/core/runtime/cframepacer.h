#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>

class QQmlEngine;
class QQuickWindow;

// Paces a window's frames so that the GUI thread keeps working while the
// page fills in.
//
// Qt's threaded render loop syncs a window's next frame on the GUI thread,
// and that sync waits until the frame before it is drawn: where Mesa draws in
// software, a frame of a full page takes tens of milliseconds, and a page
// filling in between frames would spend most of its time waiting there, not
// taking input. The pacer holds the window's update requests while a frame
// is being drawn and hands them on once it is on screen; a frame that never
// reports back (the window hidden meanwhile) lets them through after a while.
//
// While the engine makes objects between frames, a frame is drawn at most
// every fillFrameMs: each frame of a page filling in costs a walk over all
// that the page holds (on the GUI thread, where the software renderer draws),
// and the page is made the sooner for drawing a little less often.
class CFramePacer : public QObject
{
    Q_OBJECT

public:
    // Paces window for as long as it lives, the frames of a page filling in
    // by engine's incubation when one is given; the pacer goes with the
    // window.
    static CFramePacer *install(QQuickWindow *window, QQmlEngine *engine = nullptr);

    // How long a request held for a frame being drawn waits at most.
    static constexpr int holdMs = 100;
    // The least time between two frames while the engine makes objects.
    static constexpr int fillFrameMs = 50;

    // Whether a frame is being drawn now, as far as the pacer knows.
    bool isDrawing() const { return m_drawing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CFramePacer(QQuickWindow *window, QQmlEngine *engine);
    bool isFilling() const;
    // Hands a held request on: GUI thread.
    void release();

    QPointer<QQuickWindow> m_window;
    QPointer<QQmlEngine> m_engine;
    QTimer m_hold;
    QTimer m_fill;
    QElapsedTimer m_clock;
    // Set on the render thread, read on the GUI thread.
    std::atomic<bool> m_drawing{false};
    std::atomic<bool> m_held{false};
    // When the last frame was swapped, by m_clock.
    std::atomic<qint64> m_lastFrame{0};
};
