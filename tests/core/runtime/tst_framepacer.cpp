#include "testmain.h"

#include "runtime/cframepacer.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickWindow>

namespace {

// Counts the update requests that reach the window past the pacer.
class RequestCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

} // namespace

// The pacer holds a window's update requests while its frame is drawn on
// the render thread, and hands one on when it is swapped or after a while;
// while the engine makes objects, frames come at most every so often. The
// render thread's signals are given by the test.
class TestFramePacer : public QObject
{
    Q_OBJECT

    void request(QQuickWindow &window)
    {
        QEvent event(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &event);
    }

private slots:
    void requestsWaitForTheFrameBeingDrawn()
    {
        QQuickWindow window;
        // Installed first, it sees what the pacer lets through.
        RequestCounter counter;
        window.installEventFilter(&counter);
        CFramePacer *pacer = CFramePacer::install(&window);
        QVERIFY(pacer);

        // No frame drawn: a request goes through at once.
        request(window);
        QCOMPARE(counter.count, 1);

        emit window.beforeRendering();
        QVERIFY(pacer->isDrawing());
        request(window);
        request(window);
        QCOMPARE(counter.count, 1);
        // The frame on screen: the requests held become one.
        emit window.frameSwapped();
        QVERIFY(!pacer->isDrawing());
        QTRY_COMPARE(counter.count, 2);
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 2);

        // A frame swapped with nothing held sends nothing.
        emit window.beforeRendering();
        emit window.frameSwapped();
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 2);
    }

    void aFrameThatNeverReportsBackHoldsNoRequestForLong()
    {
        QQuickWindow window;
        RequestCounter counter;
        window.installEventFilter(&counter);
        CFramePacer *pacer = CFramePacer::install(&window);
        emit window.beforeRendering();
        QVERIFY(pacer->isDrawing());
        QElapsedTimer held;
        held.start();
        request(window);
        QCOMPARE(counter.count, 0);
        QTRY_COMPARE_WITH_TIMEOUT(counter.count, 1, 5000);
        QVERIFY(held.elapsed() >= CFramePacer::holdMs - 10);
    }

    void framesWhileTheEngineMakesObjectsComeSeldomer()
    {
        QQmlEngine engine;
        // A controller that makes nothing by itself: the object stays
        // being made until the test lets it.
        QQmlIncubationController controller;
        engine.setIncubationController(&controller);
        QQuickWindow window;
        RequestCounter counter;
        window.installEventFilter(&counter);
        CFramePacer::install(&window, &engine);

        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nQtObject {}", QUrl());
        QQmlIncubator incubator(QQmlIncubator::Asynchronous);
        component.create(incubator);
        QCOMPARE(controller.incubatingObjectCount(), 1);
        // A frame, then a request at once: it waits for its turn.
        emit window.beforeRendering();
        emit window.frameSwapped();
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        request(window);
        QCOMPARE(counter.count, 0);
        QTRY_COMPARE_WITH_TIMEOUT(counter.count, 1, 5000);
        QVERIFY(sinceFrame.elapsed() >= CFramePacer::fillFrameMs - 10);

        // Nothing being made: a request right after a frame goes through.
        controller.incubateFor(1000);
        QVERIFY(incubator.isReady());
        emit window.beforeRendering();
        emit window.frameSwapped();
        request(window);
        QCOMPARE(counter.count, 2);
        delete incubator.object();
    }
};

QUILLON_TEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
