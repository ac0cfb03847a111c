/*
 * Consumes file-open events as signals, while mouse presses are only observed and go on to their
 * targets. The filter attaches itself to the application on construction and detaches on
 * destruction, so it must be created after the application object.
 */
#include "capplicationeventfilter.h"

#include "ccontentcontroller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileOpenEvent>
#include <QQuickView>
#include <QUrl>
#include <QWindow>

CApplicationEventFilter::CApplicationEventFilter(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    else
        qWarning() << Q_FUNC_INFO << "no application to watch";
}

CApplicationEventFilter::~CApplicationEventFilter()
{
    // The instance is null once the application has been destroyed, so a filter that outlives it
    // skips this.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool CApplicationEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FileOpen: {
        auto *open = static_cast<QFileOpenEvent *>(event);
        const QUrl url = open->url();
        // A file URL also fills file() with its local path, so it ends here; other schemes leave
        // file() empty and reach urlEvent.
        if (!open->file().isEmpty()) {
            emit fileEvent(open->file());
            return true;
        }
        if (url.isValid() && !url.isEmpty()) {
            emit urlEvent(url);
            return true;
        }
        qWarning() << Q_FUNC_INFO << "open request without a file or address";
        return true;
    }
    case QEvent::MouseButtonPress: {
        // A press reaches the window first and then the widget under it;
        // only the window delivery is looked at, so each press counts once.
        if (!watched->isWindowType() || !watched->inherits("QWidgetWindow"))
            break;
        auto *window = static_cast<QWindow *>(watched);
        QQuickView *view = CContentController::instance() ? CContentController::instance()->view() : nullptr;
        // Climbs real parents only: a dialog merely transient for the view counts as outside. With
        // no view set, nothing matches and the signal is emitted.
        for (QWindow *w = window; w; w = w->parent(QWindow::ExcludeTransients)) {
            if (w == view)
                return QObject::eventFilter(watched, event);
        }
        emit pressedOutOfQuickView();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
