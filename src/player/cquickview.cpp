/*
 * Reports mouse and touch activity by signal and still passes the events on to Qt Quick. It
 * listens to one screen at a time, the one in m_trackedScreen.
 */
#include "cquickview.h"

#include <QScreen>

CQuickView::CQuickView(QQmlEngine *engine, QWindow *parent)
    : QQuickView(engine, parent)
{
    connect(this, SIGNAL(screenChanged(QScreen *)), this, SLOT(on_screenChanged(QScreen *)));
    // The first screen brings no change signal, so it is taken up by hand.
    on_screenChanged(screen());
}

CQuickView::~CQuickView() = default;

void CQuickView::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QQuickView::mouseMoveEvent(event);
}

bool CQuickView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        emit touched();
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

void CQuickView::on_screenGeometryChanged(QRect geometry)
{
    setGeometry(geometry);
}

void CQuickView::on_screenChanged(QScreen *screen)
{
    // A removed screen reports null: the window keeps following the last one.
    if (!screen || screen == m_trackedScreen)
        return;
    // Otherwise a new resolution on the screen left behind would still move the window there.
    if (m_trackedScreen)
        disconnect(m_trackedScreen, SIGNAL(geometryChanged(QRect)), this, SLOT(on_screenGeometryChanged(QRect)));
    m_trackedScreen = screen;
    connect(screen, SIGNAL(geometryChanged(QRect)), this, SLOT(on_screenGeometryChanged(QRect)));
}
