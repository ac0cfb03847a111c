/*
 * Looks at events on their way to another object, turns some into signals or pointer positions,
 * and lets them go on. eventFilter calls updatePointers when a model is set and stores the event's
 * type only afterwards, so updatePointers can compare with the event before. Mouse and touch
 * positions are set and cleared separately.
 */
#include "ceditoreventsfilter.h"

#include "cpointersmodel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

namespace {

// Nearest integer, halves upwards (-10.5 gives -10), kept as a double.
double roundHalfUp(double value)
{
    // std::round would take -10.5 to -11; this takes 10.4 to floor(10.9), which is 10.
    return std::floor(value + 0.5);
}

} // namespace

CEditorEventsFilter::CEditorEventsFilter(QObject *parent)
    : QObject(parent)
{
}

void CEditorEventsFilter::setPointersModel(CPointersModel *model)
{
    m_pointersModel = model;
}

bool CEditorEventsFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Close)
        emit visibleChanged(false);
    else if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        emit escapePressed();

    if (m_pointersModel)
        updatePointers(event);

    // Stored last: after TouchBegin, MouseMove, MouseMove the first move is skipped and the second
    // counts.
    m_lastEventType = type;
    return QObject::eventFilter(watched, event);
}

void CEditorEventsFilter::updatePointers(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        m_pointersModel->hideMouse();
        break;
    case QEvent::MouseMove: {
        // The mouse move that the system makes up right after a touch is no
        // mouse of its own.
        if (m_lastEventType == QEvent::TouchBegin || m_lastEventType == QEvent::TouchUpdate)
            break;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Moving without a button is hovering, which shows no pointer.
        if (mouse->buttons() == Qt::NoButton) {
            m_pointersModel->hideMouse();
            break;
        }
        m_pointersModel->setMouseData(roundHalfUp(mouse->localPos().x()), roundHalfUp(mouse->localPos().y()));
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        // Cleared first, so a finger missing from this event leaves no old point behind.
        m_pointersModel->hideTouches();
        const auto *touch = static_cast<QTouchEvent *>(event);
        for (const QTouchEvent::TouchPoint &point : touch->touchPoints())
            m_pointersModel->setTouchesData(point.id(), point.pos().x(), point.pos().y());
        break;
    }
    case QEvent::TouchEnd:
        m_pointersModel->hideTouches();
        break;
    default:
        break;
    }
}
