/*
 * Runs the QML tests inside a started player controller whose cache is a temporary folder. The
 * test runner hands its engine to Setup, which applies the controller's engine setup, publishes
 * the fixture to QML and collects the engine's warnings in it.
 */
#include "qmlfixture.h"

#include "capppaths.h"
#include "host/ccontentcontroller.h"
#include "runtime/cengineguard.h"
#include "runtime/cuserqmlitem.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

// The QML tests' engines get what the program's engine has, and the
// fixture.
class Setup : public QObject
{
    Q_OBJECT

public:
    QmlFixture fixture;

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        CEngineGuard *guard = CContentController::instance()->setUpEngine(engine);
        // The tests' own files.
        guard->allowFolder(QStringLiteral(QUICK_TEST_SOURCE_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &fixture);
        QObject::connect(engine, &QQmlEngine::warnings, &fixture, &QmlFixture::addWarnings);
    }
};

int main(int argc, char **argv)
{
    // Comes before anything asks for a standard path, so those paths lead to Qt's test locations
    // and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    CContentController::prepareProcess();
    QApplication app(argc, argv);
    QTemporaryDir work;
    CAppPaths::setCachePathOverride(work.path());
    CContentController::prepare(&app, CContentController::Player);
    if (CContentController::init(CContentController::Player, &app, nullptr) != 0)
        return 1;
    // An author's script must not see the tests' fixture either.
    CUserQmlItem::addHiddenName(QStringLiteral("fixture"));
    Setup setup;
    setup.fixture.setScriptsTrusted(true);
    setup.fixture.startLogging();
    const int result = quick_test_main_with_setup(argc, argv, "quillon_qml", QUICK_TEST_SOURCE_DIR, &setup);
    // The application, the folder and the fixture are locals that live until main returns, so all
    // of them still exist during the shutdown.
    CContentController::instance()->shutdown();
    return result;
}

#include "main.moc"
