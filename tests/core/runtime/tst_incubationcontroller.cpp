#include "testmain.h"

#include "runtime/cincubationcontroller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// Keeps a window from drawing frames of its own: the test gives its render
// thread's signals.
class NoFrames : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::UpdateRequest; }
};

void handleEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

// Objects made asynchronously come in slices between the turns of the event
// loop; the JavaScript heap is not collected within a slice, and is once the
// objects are made and nothing more comes. After a page is shown the slices
// wait for the window's frame that shows it.
class TestIncubationController : public QObject
{
    Q_OBJECT

    struct Scene
    {
        QQmlEngine engine;
        QQuickWindow window;
        NoFrames noFrames;
        QQmlComponent component{&engine};
        QQmlIncubator incubator{QQmlIncubator::Asynchronous};

        bool start(bool shown)
        {
            CIncubationController::install(&engine);
            CIncubationController::setWindow(&engine, &window);
            if (shown) {
                window.show();
                if (!QTest::qWaitForWindowExposed(&window))
                    return false;
                handleEvents(50);
            }
            window.installEventFilter(&noFrames);
            component.setData("import QtQuick 2.15\nItem {}\n", QUrl());
            if (!component.isReady())
                return false;
            component.create(incubator);
            CIncubationController::awaitFrame(&engine);
            return true;
        }
    };

private slots:
    void aPageShownIsDrawnBeforeWhatIsMadeIntoIt()
    {
        Scene scene;
        QVERIFY(scene.start(true));
        handleEvents(30);
        QVERIFY(scene.incubator.isLoading());
        // A frame synced before the page came, swapped only now, is not its
        // frame.
        emit scene.window.frameSwapped();
        handleEvents(30);
        QVERIFY(scene.incubator.isLoading());
        // The page's frame.
        emit scene.window.afterSynchronizing();
        emit scene.window.frameSwapped();
        QTRY_VERIFY_WITH_TIMEOUT(scene.incubator.isReady(), 2000);
        delete scene.incubator.object();
    }

    // A frame that never comes holds the objects up for a while only; a
    // window not on screen none at all.
    void aFrameThatDoesNotComeHoldsNothingUp_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void aFrameThatDoesNotComeHoldsNothingUp()
    {
        QFETCH(bool, shown);
        Scene scene;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(scene.start(shown));
        const qint64 started = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(scene.incubator.isReady(), 2000);
        const qint64 waited = clock.elapsed() - started;
        if (shown)
            QVERIFY2(waited >= CIncubationController::frameWaitMs - 10, qPrintable(QString::number(waited)));
        else
            QVERIFY2(waited < CIncubationController::frameWaitMs, qPrintable(QString::number(waited)));
        delete scene.incubator.object();
    }

    void theHeapIsCollectedAfterTheObjectsNotWhileTheyAreMade()
    {
        QQmlEngine engine;
        CIncubationController::install(&engine);
        QVERIFY(engine.incubationController());

        // Garbage from the start: an object that only JavaScript held, gone
        // with the first collection.
        QPointer<QObject> garbage = new QObject;
        {
            QJSValue held = engine.newQObject(garbage.data());
            Q_UNUSED(held)
        }
        // Widgets whose bindings leave much garbage behind, enough for the
        // engine to collect several times while they are made.
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\n"
                          "Item {\n"
                          "    Repeater {\n"
                          "        model: 40\n"
                          "        Item {\n"
                          "            property int made: {\n"
                          "                var list = [];\n"
                          "                for (var i = 0; i < 20000; ++i)\n"
                          "                    list.push({ n: i, text: 'entry ' + i });\n"
                          "                return list.length;\n"
                          "            }\n"
                          "        }\n"
                          "    }\n"
                          "}\n",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QQmlIncubator incubator(QQmlIncubator::Asynchronous);
        component.create(incubator);
        QElapsedTimer clock;
        clock.start();
        while (!incubator.isReady() && !incubator.isError() && clock.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(garbage, "the heap was collected while the objects were made");
        }
        QVERIFY2(incubator.isReady(), qPrintable(incubator.errors().isEmpty() ? QString() : incubator.errors().first().toString()));
        std::unique_ptr<QObject> root(incubator.object());

        // Swept once nothing has been made for a while.
        QTRY_VERIFY_WITH_TIMEOUT((QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete), garbage.isNull()),
                                 5000);
    }
};

QUILLON_TEST_MAIN(TestIncubationController)
#include "tst_incubationcontroller.moc"
