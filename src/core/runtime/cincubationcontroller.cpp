#include "cincubationcontroller.h"

#include "cmemoryrelease.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QTimerEvent>

#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

CIncubationController::CIncubationController(QObject *parent)
    : QObject(parent)
{
}

void CIncubationController::install(QQmlEngine *engine)
{
    if (engine && !engine->incubationController())
        engine->setIncubationController(new CIncubationController(engine));
}

CIncubationController *CIncubationController::of(QQmlEngine *engine)
{
    return engine ? dynamic_cast<CIncubationController *>(engine->incubationController()) : nullptr;
}

void CIncubationController::setWindow(QQmlEngine *engine, QQuickWindow *window)
{
    CIncubationController *controller = of(engine);
    if (!controller || controller->m_window == window)
        return;
    if (controller->m_window)
        disconnect(controller->m_window, nullptr, controller, nullptr);
    controller->m_window = window;
    if (!window)
        return;
    // Both on the render thread, one frame after the other: a frame swapped
    // is the one synced last. The slices go on on this thread.
    connect(window, &QQuickWindow::afterSynchronizing, controller, [controller] { ++controller->m_synced; },
            Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, controller,
        [controller] {
            const int frame = controller->m_synced;
            QMetaObject::invokeMethod(controller, [controller, frame] { controller->whenDrawn(frame); },
                                      Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void CIncubationController::awaitFrame(QQmlEngine *engine)
{
    CIncubationController *controller = of(engine);
    if (!controller || !controller->m_window || !controller->m_window->isExposed())
        return;
    // The scene is synced while this thread waits: the next sync is the
    // first with what changed now.
    controller->m_awaited = controller->m_synced + 1;
    controller->m_frameWait.start(frameWaitMs, controller);
    controller->m_window->update();
}

void CIncubationController::whenDrawn(int frame)
{
    if (!m_frameWait.isActive() || frame < m_awaited)
        return;
    m_frameWait.stop();
    if (incubatingObjectCount() > 0 && !m_timer.isActive())
        startSlices();
}

void CIncubationController::startSlices()
{
    m_heapBefore = memoryManager()->getAllocatedMem();
    // A zero timer fires once the events waiting have been handled.
    m_timer.start(0, this);
}

void CIncubationController::collectWhenIdle(QQmlEngine *engine, int afterMs)
{
    CIncubationController *controller = of(engine);
    if (!controller)
        return;
    controller->m_collect = true;
    controller->m_notBefore.setRemainingTime(afterMs);
    controller->m_idle.start(qMax(idleMs, afterMs), controller);
}

void CIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_timer.isActive() && !m_frameWait.isActive())
        startSlices();
    // The quiet counts from the last object made.
    if (m_collect)
        m_idle.start(qMax<qint64>(idleMs, m_notBefore.remainingTime()), this);
}

void CIncubationController::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_idle.timerId()) {
        if (incubatingObjectCount() > 0)
            return;
        m_idle.stop();
        m_collect = false;
        engine()->collectGarbage();
        // After the objects the sweep handed to deleteLater.
        QMetaObject::invokeMethod(this, [] { CMemoryRelease::releaseFreed(); }, Qt::QueuedConnection);
        return;
    }
    if (event->timerId() == m_frameWait.timerId()) {
        whenDrawn(m_awaited);
        return;
    }
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Until the frame awaited is drawn.
    if (m_frameWait.isActive()) {
        m_timer.stop();
        return;
    }
    {
        // A collection of the JavaScript heap marks all that the program
        // holds: within a slice it would hold input and frames up for tens
        // of milliseconds. The objects being made leave their garbage to
        // the collection once they are done.
        const QScopedValueRollback<bool> held(memoryManager()->gcBlocked, true);
        incubateFor(sliceMs);
    }
    if (incubatingObjectCount() > 0)
        return;
    m_timer.stop();
    // The heap grew where a collection would have made room: swept once
    // the program is quiet.
    if (memoryManager()->getAllocatedMem() > m_heapBefore) {
        m_collect = true;
        m_idle.start(qMax<qint64>(idleMs, m_notBefore.remainingTime()), this);
    }
}

QV4::MemoryManager *CIncubationController::memoryManager() const
{
    return engine()->handle()->memoryManager;
}
