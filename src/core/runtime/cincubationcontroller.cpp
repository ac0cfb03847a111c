#include "cincubationcontroller.h"

#include "cmemoryrelease.h"

#include <QQmlEngine>
#include <QTimerEvent>

CIncubationController::CIncubationController(QObject *parent)
    : QObject(parent)
{
}

void CIncubationController::install(QQmlEngine *engine)
{
    if (engine && !engine->incubationController())
        engine->setIncubationController(new CIncubationController(engine));
}

void CIncubationController::collectWhenIdle(QQmlEngine *engine, int afterMs)
{
    auto *controller = engine ? dynamic_cast<CIncubationController *>(engine->incubationController()) : nullptr;
    if (!controller)
        return;
    controller->m_collect = true;
    controller->m_notBefore.setRemainingTime(afterMs);
    controller->m_idle.start(qMax(idleMs, afterMs), controller);
}

void CIncubationController::incubatingObjectCountChanged(int count)
{
    // A zero timer fires once the events waiting have been handled.
    if (count > 0 && !m_timer.isActive())
        m_timer.start(0, this);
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
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    incubateFor(sliceMs);
    if (incubatingObjectCount() == 0)
        m_timer.stop();
}
