/*
 * Feeds mouse and touch positions into the pointer model and passes the event on through
 * QObject::eventFilter, which returns false, so the watched object still gets it. The type kept
 * from the previous event decides whether a mouse move counts or is dropped as an echo of a touch.
 * Apart from that, handleURL sends a URL on as text.
 */
#include "cviewereventsfilter.h"

#include "cpointersmodel.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QUrl>

CViewerEventsFilter::CViewerEventsFilter(QObject *parent)
    : QObject(parent)
{
}

CViewerEventsFilter::~CViewerEventsFilter() = default;

void CViewerEventsFilter::setPointersModel(CPointersModel *model)
{
    m_pointersModel = model;
}

bool CViewerEventsFilter::eventFilter(QObject *watched, QEvent *event)
{
    const int type = event->type();
    // Null without a model or once it is destroyed, since the member is a QPointer.
    CPointersModel *model = m_pointersModel;
    switch (type) {
    case QEvent::MouseButtonRelease:
        if (model)
            model->hideMouse();
        break;
    case QEvent::MouseMove:
        // A touch screen sends a mouse move after each touch step; the touch
        // points show already.
        if (m_lastEventType == QEvent::TouchBegin || m_lastEventType == QEvent::TouchUpdate || !model)
            break;
        if (auto *mouse = static_cast<QMouseEvent *>(event); mouse->buttons() != Qt::NoButton)
            model->setMouseData(qRound(mouse->localPos().x()), qRound(mouse->localPos().y()));
        else
            model->hideMouse();
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        if (model) {
            // Cleared first, so a finger missing from this event leaves no point behind.
            model->hideTouches();
            for (const QTouchEvent::TouchPoint &point : static_cast<QTouchEvent *>(event)->touchPoints())
                model->setTouchesData(point.id(), point.pos().x(), point.pos().y());
        }
        break;
    case QEvent::TouchEnd:
        if (model)
            model->hideTouches();
        break;
    default:
        break;
    }
    // Set after the switch, which needs the previous type.
    m_lastEventType = type;
    return QObject::eventFilter(watched, event);
}

void CViewerEventsFilter::handleURL(const QUrl &url)
{
    emit incomingURL(url.toString());
}
