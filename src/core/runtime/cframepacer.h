#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>

class QQuickWindow;

// Keeps the GUI thread working while a window's frame is being drawn on the
// render thread. Qt's threaded render loop syncs a window's next frame on
// the GUI thread, and that sync waits until the frame before it is drawn:
// where Mesa draws in software, a frame of a full page takes tens of
// milliseconds, and a page filling in between frames would spend most of its
// time waiting there, not taking input. The pacer holds the window's update
// requests while a frame is being drawn and hands them on once it is on
// screen; a frame that never reports back (the window hidden meanwhile) lets
// them through after a while.
class CFramePacer : public QObject
{
    Q_OBJECT

public:
    // Paces window for as long as it lives; the pacer goes with it.
    static CFramePacer *install(QQuickWindow *window);

    // How long a held request waits at most.
    static constexpr int holdMs = 100;

    // Whether a frame is being drawn now, as far as the pacer knows.
    bool isDrawing() const { return m_drawing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CFramePacer(QQuickWindow *window);
    // Hands a held request on: GUI thread.
    void release();

    QPointer<QQuickWindow> m_window;
    QTimer m_hold;
    // Set and cleared on the render thread, read on the GUI thread.
    std::atomic<bool> m_drawing{false};
    std::atomic<bool> m_held{false};
};
