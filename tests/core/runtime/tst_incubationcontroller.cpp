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

#include <memory>

// Objects made asynchronously come in slices between the turns of the event
// loop; the JavaScript heap is not collected within a slice, and is once the
// objects are made and nothing more comes.
class TestIncubationController : public QObject
{
    Q_OBJECT

private slots:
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
