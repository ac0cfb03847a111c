#include "cframepacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>

CFramePacer *CFramePacer::install(QQuickWindow *window, QQmlEngine *engine)
{
    return window ? new CFramePacer(window, engine) : nullptr;
}

CFramePacer::CFramePacer(QQuickWindow *window, QQmlEngine *engine)
    : QObject(window)
    , m_window(window)
    , m_engine(engine)
{
    m_clock.start();
    m_hold.setSingleShot(true);
    m_hold.setInterval(holdMs);
    // A frame that has not reported back by then is taken as drawn.
    connect(&m_hold, &QTimer::timeout, this, [this] {
        m_drawing = false;
        release();
    });
    m_fill.setSingleShot(true);
    connect(&m_fill, &QTimer::timeout, this, &CFramePacer::release);
    // Only a frame that is drawn is swapped: a sync that changed nothing
    // draws nothing, so the drawing counts from its start.
    connect(window, &QQuickWindow::beforeRendering, this, [this] { m_drawing = true; }, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        m_lastFrame = m_clock.elapsed();
        m_drawing = false;
        if (m_held)
            QMetaObject::invokeMethod(this, &CFramePacer::release, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    window->installEventFilter(this);
}

bool CFramePacer::isFilling() const
{
    QQmlIncubationController *controller = m_engine ? m_engine->incubationController() : nullptr;
    return controller && controller->incubatingObjectCount() > 0;
}

bool CFramePacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest)
        return QObject::eventFilter(watched, event);
    if (m_drawing) {
        if (!m_held.exchange(true))
            m_hold.start();
        return true;
    }
    const qint64 due = m_lastFrame + fillFrameMs - m_clock.elapsed();
    if (due > 0 && isFilling()) {
        m_held = true;
        if (!m_fill.isActive())
            m_fill.start(int(due));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CFramePacer::release()
{
    if (!m_held.exchange(false) || !m_window)
        return;
    m_hold.stop();
    m_fill.stop();
    // Straight to the window: a request through the platform would wait for
    // its timer first.
    QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest));
}
