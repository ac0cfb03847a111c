#pragma once

#include "host/ccontentcontroller.h"
#include "window/ceditor.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

// The real main window with its page view, set up as the program does: the
// editor's QML surface over the core's engine, handed to the core and to
// the window, both shown. Null when the surface does not load or does not
// show.
inline QQuickView *showPageView(CEditor *editor)
{
    QQmlEngine *engine = CContentController::instance()->engine();
    engine->rootContext()->setContextProperty(QStringLiteral("editor"), editor);
    auto *view = new QQuickView(engine, nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
    if (view->status() != QQuickView::Ready) {
        delete view;
        return nullptr;
    }
    CContentController::instance()->setView(view);
    editor->resize(1200, 800);
    editor->show();
    editor->setViewer(view);
    return QTest::qWaitForWindowExposed(view) ? view : nullptr;
}
