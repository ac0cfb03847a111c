#pragma once

#include <QBasicTimer>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>

#include <atomic>
#include <cstddef>

class QQmlEngine;
class QQuickWindow;
namespace QV4 {
class MemoryManager;
}

// Makes what QML creates asynchronously (the page items while editing, a
// Loader's content when asked) in short slices, one per turn of the event
// loop: input and frames go between the slices, so a page of many widgets
// fills in without holding the program up. The JavaScript heap is not
// collected within a slice; when the objects made have grown it, it is
// collected once nothing has been made for a while.
class CIncubationController : public QObject, public QQmlIncubationController
{
public:
    // How long one slice incubates.
    static constexpr int sliceMs = 5;

    // How long the program must make nothing before the garbage is
    // collected.
    static constexpr int idleMs = 250;

    // Installs a controller on engine unless it has one; it goes with the
    // engine.
    static void install(QQmlEngine *engine);
    // Collects engine's JavaScript garbage once the objects it makes next
    // are done and nothing has been made for a while, and not before
    // afterMs: after a page switch, when the new page has filled in (and
    // the page turn is over). The old page's widgets leave their objects
    // behind; swept then, in a quiet moment, with the new page's objects
    // counted as live, the next page's filling in finds the room it needs
    // and seldom holds a slice for a collection of its own. A page made at
    // once, as the audience's are, is done already: the quiet counts from
    // the call. What the sweep and the page left freed then goes back to
    // the system (CMemoryRelease).
    static void collectWhenIdle(QQmlEngine *engine, int afterMs = 0);

    // The window whose frames awaitFrame waits for.
    static void setWindow(QQmlEngine *engine, QQuickWindow *window);
    // What engine makes between frames waits for the window's next frame
    // before its next slice: a page just shown is drawn before its widgets
    // are made into it. The page's own frame is quick; the first frame of
    // its widgets can take a renderer that draws in software a quarter of
    // a second to ready, and the page would not show before them. A frame
    // that does not come within frameWaitMs (the window hidden meanwhile)
    // is waited for no longer.
    static void awaitFrame(QQmlEngine *engine);
    static constexpr int frameWaitMs = 100;

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    explicit CIncubationController(QObject *parent);
    static CIncubationController *of(QQmlEngine *engine);
    QV4::MemoryManager *memoryManager() const;
    // The slices go on once the frame awaited is drawn: the frame that
    // synced the scene the frame-th time.
    void whenDrawn(int frame);
    // Notes the heap's size and makes the first slice on the next turn.
    void startSlices();

    QBasicTimer m_timer;
    QBasicTimer m_idle;
    QBasicTimer m_frameWait;
    QPointer<QQuickWindow> m_window;
    // How often the window's scene was synced, counted on the render thread,
    // and the first sync after the frame was asked for.
    std::atomic<int> m_synced{0};
    int m_awaited = 0;
    // Whether the garbage is to be collected once the objects being made
    // are done.
    bool m_collect = false;
    // The collection waits at least until then.
    QDeadlineTimer m_notBefore;
    // The heap's size when the objects being made were started.
    std::size_t m_heapBefore = 0;
};
