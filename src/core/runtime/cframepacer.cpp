#include "cframepacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

CFramePacer *CFramePacer::install(QQuickWindow *window)
{
    return window ? new CFramePacer(window) : nullptr;
}

CFramePacer::CFramePacer(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    m_hold.setSingleShot(true);
    m_hold.setInterval(holdMs);
    // A frame that has not reported back by then is taken as drawn.
    connect(&m_hold, &QTimer::timeout, this, [this] {
        m_drawing = false;
        release();
    });
    // Only a frame that is drawn is swapped: a sync that changed nothing
    // draws nothing, so the drawing counts from its start.
    connect(window, &QQuickWindow::beforeRendering, this, [this] { m_drawing = true; }, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        m_drawing = false;
        if (m_held)
            QMetaObject::invokeMethod(this, &CFramePacer::release, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    window->installEventFilter(this);
}

bool CFramePacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest && m_drawing) {
        if (!m_held.exchange(true))
            m_hold.start();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CFramePacer::release()
{
    if (!m_held.exchange(false) || !m_window)
        return;
    m_hold.stop();
    // Straight to the window: a request through the platform would wait for
    // its timer first.
    QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest));
}
