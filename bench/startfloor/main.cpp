// The floor of the editor's start: a bare Qt Widgets main window holding a
// QQuickView with one rectangle, shown maximised, nothing else. The start
// bench times it beside the editor, from the command to a window on screen.
#include <QApplication>
#include <QMainWindow>
#include <QQuickView>
#include <QUrl>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillon start floor"));
    auto *view = new QQuickView;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/startfloor.qml")));
    window.setCentralWidget(QWidget::createWindowContainer(view, &window));
    window.showMaximized();
    return app.exec();
}
