/*
 * Checks how mouse and touch events become the rows of the pointers model, and how the player's
 * window deals with its screen. Most rules are a table of short event texts: makeEvent turns each
 * into a Qt event, the filter gets them in order, and shown writes the model's final rows as text
 * to compare. Further cases put the filter on a real window, leave out the model, pass on a URL
 * and emit the screen's signals by hand.
 */
#include "queuedwork.h"
#include "testmain.h"

#include "cpointersmodel.h"
#include "cquickview.h"
#include "cviewereventsfilter.h"

#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

namespace {

QTouchDevice *touchScreen()
{
    // Touch events need a device. The static one is registered once and shared by every event made
    // in this program.
    static QTouchDevice *device = QTest::createTouchDevice();
    return device;
}

// One event for the filter, written as a short text: "move L 10.5 20.4"
// (a mouse move with the left button held), "move - 3 4" (no button),
// "release", "press", "begin 1:10.25:5.75 2:30.5:40.5" (touch points as
// id:x:y), "update ...", "end", "cancel", "other".
std::unique_ptr<QEvent> makeEvent(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    const QString kind = parts.first();
    if (kind == QLatin1String("move") || kind == QLatin1String("press") || kind == QLatin1String("release")) {
        // A missing field falls back to 1, so a bare "press" or "release" lands at 1,1 without
        // reading past the list.
        const QPointF at(parts.value(2, QStringLiteral("1")).toDouble(), parts.value(3, QStringLiteral("1")).toDouble());
        const Qt::MouseButtons held = parts.value(1) == QLatin1String("L") ? Qt::LeftButton : Qt::NoButton;
        const QEvent::Type type = kind == QLatin1String("move")    ? QEvent::MouseMove
                                  : kind == QLatin1String("press") ? QEvent::MouseButtonPress
                                                                   : QEvent::MouseButtonRelease;
        // In Qt a move is caused by no button. What is held during a drag is given only in the
        // buttons argument.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        return std::make_unique<QMouseEvent>(type, at, at, at, button, held, Qt::NoModifier);
    }
    const QMap<QString, QEvent::Type> touchTypes{{QStringLiteral("begin"), QEvent::TouchBegin},
                                                 {QStringLiteral("update"), QEvent::TouchUpdate},
                                                 {QStringLiteral("end"), QEvent::TouchEnd},
                                                 {QStringLiteral("cancel"), QEvent::TouchCancel}};
    if (touchTypes.contains(kind)) {
        QList<QTouchEvent::TouchPoint> points;
        for (const QString &point : parts.mid(1)) {
            const QStringList fields = point.split(QLatin1Char(':'));
            // All three fields have to be there: at() does not allow an index past the end, unlike
            // value() above.
            QTouchEvent::TouchPoint touch(fields.at(0).toInt());
            touch.setPos(QPointF(fields.at(1).toDouble(), fields.at(2).toDouble()));
            touch.setState(Qt::TouchPointMoved);
            points.append(touch);
        }
        return std::make_unique<QTouchEvent>(touchTypes.value(kind), touchScreen(), Qt::NoModifier,
                                             Qt::TouchPointMoved, points);
    }
    // Any unknown word, "other" among them, ends up here as an event that is neither mouse nor
    // touch.
    return std::make_unique<QEvent>(QEvent::UpdateRequest);
}

// The model's rows as text: "mouse 11 20", "touch 1 10.25 5.75".
QStringList shown(const CPointersModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const bool mouse = model.data(index, CPointersModel::IsMouseRole).toBool();
        // Only touch rows carry an id, so a mouse row has two numbers and a touch row three.
        QString line = mouse ? QStringLiteral("mouse") : QStringLiteral("touch ") + model.data(index, CPointersModel::IdRole).toString();
        line += QLatin1Char(' ') + model.data(index, CPointersModel::XRole).toString() + QLatin1Char(' ')
                + model.data(index, CPointersModel::YRole).toString();
        rows.append(line);
    }
    return rows;
}

} // namespace

// The player's window and its pointer filter: what the pointer overlay of
// the presentation shows for mouse and touch input, and how the window
// follows its screen.
class TestPlayerPointers : public QObject
{
    Q_OBJECT

private slots:
    void pointerRules_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("expected");

        // 10.5 becomes 11 and 20.4 becomes 20, while the touch rows below keep their fractions.
        QTest::newRow("drag shows the rounded position")
            << QStringList{"press", "move L 10.5 20.4"} << QStringList{"mouse 11 20"};
        // -0.4 has to give 0 and not -1, so this is rounding to the nearest number and not down.
        QTest::newRow("halves round upward") << QStringList{"move L 2.5 -0.4"} << QStringList{"mouse 3 0"};
        QTest::newRow("the last move of a drag counts")
            << QStringList{"move L 1 1", "move L 30 40"} << QStringList{"mouse 30 40"};
        QTest::newRow("release hides the mouse") << QStringList{"move L 10 20", "release"} << QStringList{};
        QTest::newRow("a move without a button hides it")
            << QStringList{"move L 10 20", "move - 12 22"} << QStringList{};
        QTest::newRow("a press alone shows nothing") << QStringList{"press 1 5 5"} << QStringList{};
        QTest::newRow("touch begin: hidden first, then each point unrounded")
            << QStringList{"begin 1:10.25:5.75 2:30.5:40.5"} << QStringList{"touch 1 10.25 5.75", "touch 2 30.5 40.5"};
        QTest::newRow("touch update replaces the points")
            << QStringList{"begin 1:1:1 2:2:2", "update 2:5:6"} << QStringList{"touch 2 5 6"};
        QTest::newRow("touch end hides them all") << QStringList{"begin 1:1:1 2:2:2", "end"} << QStringList{};
        QTest::newRow("a touch cancel changes nothing")
            << QStringList{"begin 1:1:1", "cancel"} << QStringList{"touch 1 1 1"};
        // The ignored move leaves no mouse row, although the left button is held. What counts is
        // the event just before it, as the row with "other" in between shows.
        QTest::newRow("a move right after a touch update is ignored")
            << QStringList{"begin 1:1:1", "update 1:4:4", "move L 9 9"} << QStringList{"touch 1 4 4"};
        QTest::newRow("a move right after a touch begin is ignored")
            << QStringList{"begin 1:1:1", "move - 9 9"} << QStringList{"touch 1 1 1"};
        // The mouse row comes before the touch rows, though the touch came first.
        QTest::newRow("a move after any other event counts")
            << QStringList{"begin 1:1:1", "update 1:4:4", "other", "move L 9 9"}
            << QStringList{"mouse 9 9", "touch 1 4 4"};
        // Unlike a move, the release still acts after a touch. If it were ignored, "mouse 3 3"
        // would stay in the list.
        QTest::newRow("a release hides the mouse even after a touch")
            << QStringList{"move L 3 3", "begin 1:1:1", "release"} << QStringList{"touch 1 1 1"};
    }

    void pointerRules()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, expected);
        CPointersModel model;
        CViewerEventsFilter filter;
        filter.setPointersModel(&model);
        // The filter is called directly, so a plain object can stand for the window.
        QObject watched;
        for (const QString &text : events) {
            std::unique_ptr<QEvent> event = makeEvent(text);
            // Every event goes on to the window.
            QVERIFY(!filter.eventFilter(&watched, event.get()));
            // Checked after each event and not just at the end, because whether a move counts
            // depends on the event before it.
            QCOMPARE(filter.lastEventType(), int(event->type()));
        }
        QCOMPARE(shown(model), expected);
    }

    // No model is set here, so the filter has nowhere to show pointers. It must still let the
    // events pass and remember the last type.
    void withoutAModelOnlyWatches()
    {
        CViewerEventsFilter filter;
        QObject watched;
        for (const QString &text : {QStringLiteral("move L 1 1"), QStringLiteral("begin 1:1:1"), QStringLiteral("end")}) {
            std::unique_ptr<QEvent> event = makeEvent(text);
            QVERIFY(!filter.eventFilter(&watched, event.get()));
        }
        QCOMPARE(filter.lastEventType(), int(QEvent::TouchEnd));
    }

    void theFilterSeesTheWindowsEvents()
    {
        QQmlEngine engine;
        CQuickView view(&engine, nullptr);
        CPointersModel model;
        // The view is the parent and deletes the filter.
        auto *filter = new CViewerEventsFilter(&view);
        filter->setPointersModel(&model);
        view.installEventFilter(filter);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy moved(&view, &CQuickView::mouseMoved);
        QSignalSpy touched(&view, &CQuickView::touched);
        QMouseEvent drag(QEvent::MouseMove, QPointF(40.6, 20.2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &drag);
        // 40.6 rounds to 41 and 20.2 to 20, as in the table, but this time the event came through
        // the window.
        QCOMPARE(shown(model), QStringList{"mouse 41 20"});
        // The window's own signal shows that the filter did not swallow the event.
        QCOMPARE(moved.size(), 1);
        // The temporary sequence sends its event when it is destroyed at the end of the statement,
        // so press and release arrive as two events.
        QTest::touchEvent(&view, touchScreen()).press(3, QPoint(10, 12), &view);
        QTest::touchEvent(&view, touchScreen()).release(3, QPoint(10, 12), &view);
        QCOMPARE(touched.size(), 2);
        // The release lifted the only finger, which makes it a touch end and clears the point.
        QCOMPARE(model.touchesCount(), 0);
    }

    void anOpenRequestOfAnAddressGoesOnWhole()
    {
        CViewerEventsFilter filter;
        QSignalSpy incoming(&filter, &CViewerEventsFilter::incomingURL);
        // The blank in the file name is deliberate: it shows whether the address arrives uncut.
        filter.handleURL(QUrl::fromLocalFile(QStringLiteral("/shows/Spring fair.qlp")));
        QCOMPARE(incoming.size(), 1);
        QCOMPARE(incoming.first().first().toString(), QStringLiteral("file:///shows/Spring fair.qlp"));
    }

    void theWindowFollowsItsScreen()
    {
        QQmlEngine engine;
        CQuickView view(&engine, nullptr);
        QScreen *screen = view.screen();
        QVERIFY(screen);
        QCOMPARE(view.trackedScreen(), screen);
        // A removed screen (null) and the same screen again change nothing.
        emit view.screenChanged(nullptr);
        // Emitted by hand, so the case needs no second screen.
        emit view.screenChanged(screen);
        QCOMPARE(view.trackedScreen(), screen);
        const QRect geometry = view.geometry();
        // A resize put off to the event loop would show only after this, so the geometry is
        // compared afterwards.
        QVERIFY(runQueuedWork());
        QCOMPARE(view.geometry(), geometry);
        // A new resolution of the screen: the window covers it.
        const QRect resized(0, 0, 640, 480);
        // The real screen keeps its size. The window has to take over the rectangle that the
        // signal carries, and at once, since no events run before the check.
        emit screen->geometryChanged(resized);
        QCOMPARE(view.geometry(), resized);
    }
};

QUILLON_TEST_MAIN(TestPlayerPointers)
#include "tst_pointers.moc"
