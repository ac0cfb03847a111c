// The player's QML surface in a window of its own, opening the package named
// on the command line: what the player program does, for the end-to-end
// tests of the page view.
#include "host/ccontentcontroller.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>

int main(int argc, char **argv)
{
    CContentController::prepareProcess();
    QApplication app(argc, argv);
    CContentController::prepare(&app, CContentController::Player);
    if (CContentController::init(CContentController::Player, &app, nullptr) != 0)
        return 1;
    QQuickView view(CContentController::instance()->engine(), nullptr);
    view.setTitle(QStringLiteral("Quillon viewer host"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1024, 600);
    view.setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    if (view.status() != QQuickView::Ready)
        return 3;
    CContentController::instance()->setView(&view);
    view.show();
    if (argc > 1)
        view.rootObject()->setProperty("packageFile", QString::fromLocal8Bit(argv[1]));
    const int code = app.exec();
    CContentController::instance()->shutdown();
    return code;
}
