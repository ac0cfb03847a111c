// The floor of a page filling in: the page's widgets, the same QML the page
// view makes of them, made at once in a bare QQuickView of the given size.
// "quillon-page-floor <package> <width> <height>" opens the package and
// shows its first page; a digit key shows the page of that number.
#include "host/ccontentcontroller.h"

#include <QApplication>
#include <QQuickView>
#include <QUrl>

int main(int argc, char **argv)
{
    CContentController::prepareProcess();
    // Charts draw through Qt Widgets.
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    CContentController::prepare(&app, CContentController::Player);
    if (CContentController::init(CContentController::Player, &app, nullptr) != 0)
        return 1;
    CContentController *controller = CContentController::instance();
    QQuickView view(controller->engine(), nullptr);
    view.setTitle(QStringLiteral("Quillon page floor"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(arguments.at(2).toInt(), arguments.at(3).toInt());
    view.setSource(QUrl(QStringLiteral("qrc:/pagefloor.qml")));
    if (view.status() != QQuickView::Ready)
        return 3;
    controller->setView(&view);
    view.show();
    controller->openPackage(arguments.at(1));
    const int code = app.exec();
    controller->shutdown();
    return code;
}
