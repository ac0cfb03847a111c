/*
 * Feeds events to CEditorEventsFilter and checks three things: what reaches the pointers model,
 * which signals are emitted, and that eventFilter() answers false so the event goes on to its
 * target. Most slots call the filter directly through Feeder, without an event loop or window,
 * which gives exact control over positions, buttons and touch states. rows() then reads the model
 * back through its roles. The last slot installs the filter on a real window and lets Qt do the
 * delivery.
 */
#include "window/ceditoreventsfilter.h"
#include "cpointersmodel.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTouchEvent>
#include <QWidget>

#include "testmain.h"

namespace {

// One finger in a made-up touch event. The same position serves as local and as screen position.
struct Touch
{
    int id;
    QPointF position;
};

// Builds events and hands them straight to the filter. The target is only named as the watched
// object and receives nothing itself. Both are held by reference and must outlive the feeder.
class Feeder
{
public:
    Feeder(CEditorEventsFilter &filter, QObject &target)
        : m_filter(filter), m_target(target)
    {
        m_device = QTest::createTouchDevice();
    }

    // The filter's answer: true would stop the event before its target.
    bool send(QEvent &event) { return m_filter.eventFilter(&m_target, &event); }

    bool mouse(QEvent::Type type, const QPointF &position, Qt::MouseButtons buttons)
    {
        // Qt separates the button that caused an event from those held during it. A move is caused
        // by none, even in a drag; a release names the left button while buttons no longer
        // contains it.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, position, position, position, button, buttons, Qt::NoModifier);
        return send(event);
    }

    bool touch(QEvent::Type type, const QList<Touch> &touches)
    {
        QList<QTouchEvent::TouchPoint> points;
        Qt::TouchPointStates states;
        for (const Touch &touch : touches) {
            QTouchEvent::TouchPoint point(touch.id);
            point.setPos(touch.position);
            point.setScreenPos(touch.position);
            // The event type sets the state of all its points, so an event mixing pressed and
            // moved fingers can't be built here.
            const Qt::TouchPointState state = type == QEvent::TouchBegin ? Qt::TouchPointPressed
                : type == QEvent::TouchEnd                             ? Qt::TouchPointReleased
                                                                       : Qt::TouchPointMoved;
            point.setState(state);
            // QTouchEvent also wants the union of the states of its points.
            states |= state;
            points << point;
        }
        QTouchEvent event(type, m_device, Qt::NoModifier, states, points);
        return send(event);
    }

    bool key(QEvent::Type type, int key)
    {
        QKeyEvent event(type, key, Qt::NoModifier);
        return send(event);
    }

private:
    CEditorEventsFilter &m_filter;
    QObject &m_target;
    QTouchDevice *m_device = nullptr;
};

// A row of the pointers model copied into plain values, so that tests can compare them field by
// field.
struct Row
{
    int id;
    double x;
    double y;
    bool isMouse;
};

// Reads through index and role, as a view would, and keeps the model's row order.
QList<Row> rows(const CPointersModel &model)
{
    QList<Row> result;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        result << Row{index.data(CPointersModel::IdRole).toInt(), index.data(CPointersModel::XRole).toDouble(),
                      index.data(CPointersModel::YRole).toDouble(),
                      index.data(CPointersModel::IsMouseRole).toBool()};
    }
    return result;
}

} // namespace

class TestEventsFilter : public QObject
{
    Q_OBJECT

private slots:
    void mouse_data();
    void mouse();
    void touches();
    void reports_data();
    void reports();
    void withoutPointersModel();
    void installedOnWindow();
};

// Steps: "drag:x,y" (move with the left button held), "move:x,y" (no button),
// "release", "touchBegin", "touchUpdate", "touchEnd".
void TestEventsFilter::mouse_data()
{
    QTest::addColumn<QStringList>("steps");
    // x and y are only compared when the mouse is expected to be visible; the other rows just fill
    // them with zeros.
    QTest::addColumn<bool>("mouseVisible");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // Halves go towards the larger number, not away from zero: 10.5 becomes 11 and -10.5 becomes
    // -10.
    QTest::newRow("drag rounds halves up") << QStringList{"drag:10.5,-10.5"} << true << 11.0 << -10.0;
    QTest::newRow("drag rounds to nearest") << QStringList{"drag:2.4,7.6"} << true << 2.0 << 8.0;
    QTest::newRow("drag follows the pointer") << QStringList{"drag:1,1", "drag:30.2,40.7"} << true << 30.0 << 41.0;
    QTest::newRow("move without button hides") << QStringList{"drag:1,1", "move:5,5"} << false << 0.0 << 0.0;
    QTest::newRow("release hides") << QStringList{"drag:1,1", "release"} << false << 0.0 << 0.0;
    // Qt can make up mouse moves from touches, so a move that follows a touch begin or update is
    // not taken for the real mouse.
    QTest::newRow("move after touch begin ignored") << QStringList{"touchBegin", "drag:5,5"} << false << 0.0 << 0.0;
    // This move has no button held and would normally hide the mouse. Being ignored, it leaves the
    // mouse at 1,1 where the drag put it.
    QTest::newRow("move after touch update ignored")
        << QStringList{"drag:1,1", "touchUpdate", "move:5,5"} << true << 1.0 << 1.0;
    QTest::newRow("move after touch end handled")
        << QStringList{"touchBegin", "touchEnd", "drag:5,5"} << true << 5.0 << 5.0;
    // Only moves are ignored after a touch; a release still hides the mouse.
    QTest::newRow("release after touch still hides")
        << QStringList{"drag:1,1", "touchUpdate", "release"} << false << 0.0 << 0.0;
}

void TestEventsFilter::mouse()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, mouseVisible);
    QFETCH(double, x);
    QFETCH(double, y);

    CEditorEventsFilter filter;
    CPointersModel model;
    filter.setPointersModel(&model);
    QObject target;
    Feeder feed(filter, target);
    for (const QString &step : steps) {
        const QString kind = step.section(QLatin1Char(':'), 0, 0);
        // "drag:10.5,-10.5" yields two numbers. A step without a colon, such as "release", yields
        // one empty piece, so its position stays at the default and goes unused.
        const QStringList numbers = step.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
        const QPointF position = numbers.size() == 2 ? QPointF(numbers.at(0).toDouble(), numbers.at(1).toDouble())
                                                     : QPointF();
        // Starts at the value that fails the check below, so only an answer from the filter can
        // make the step pass.
        bool filtered = true;
        if (kind == QLatin1String("drag"))
            filtered = feed.mouse(QEvent::MouseMove, position, Qt::LeftButton);
        else if (kind == QLatin1String("move"))
            filtered = feed.mouse(QEvent::MouseMove, position, Qt::NoButton);
        else if (kind == QLatin1String("release"))
            filtered = feed.mouse(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::NoButton);
        else if (kind == QLatin1String("touchBegin"))
            filtered = feed.touch(QEvent::TouchBegin, {{1, {3, 3}}});
        else if (kind == QLatin1String("touchUpdate"))
            filtered = feed.touch(QEvent::TouchUpdate, {{1, {4, 4}}});
        else if (kind == QLatin1String("touchEnd"))
            filtered = feed.touch(QEvent::TouchEnd, {{1, {4, 4}}});
        else
            QFAIL(qPrintable(step));
        QVERIFY2(!filtered, qPrintable(step));
    }

    QCOMPARE(model.isMouseVisible(), mouseVisible);
    if (mouseVisible) {
        // The mouse comes ahead of the touches: one data row ends with both in the model and still
        // expects the mouse first.
        const Row mouseRow = rows(model).first();
        QVERIFY(mouseRow.isMouse);
        QCOMPARE(mouseRow.x, x);
        QCOMPARE(mouseRow.y, y);
    }
}

void TestEventsFilter::touches()
{
    CEditorEventsFilter filter;
    CPointersModel model;
    filter.setPointersModel(&model);
    QObject target;
    Feeder feed(filter, target);

    QVERIFY(!feed.touch(QEvent::TouchBegin, {{1, {10.25, 20.75}}, {2, {30, 40}}}));
    QCOMPARE(model.touchesCount(), 2);

    // An update replaces every touch point, in the event's order, unrounded.
    QVERIFY(!feed.touch(QEvent::TouchUpdate, {{9, {1.5, 2.5}}, {7, {3.25, 4.75}}, {8, {-5.5, 6}}}));
    const QList<Row> touched = rows(model);
    QCOMPARE(touched.size(), 3);
    // The ids are deliberately out of order and the fractions kept, to catch sorting, or the
    // rounding that mouse positions get.
    const Row expected[] = {{9, 1.5, 2.5, false}, {7, 3.25, 4.75, false}, {8, -5.5, 6, false}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(touched.at(i).id, expected[i].id);
        QCOMPARE(touched.at(i).x, expected[i].x);
        QCOMPARE(touched.at(i).y, expected[i].y);
        QVERIFY(!touched.at(i).isMouse);
    }

    // The mouse is left alone by touches.
    QVERIFY(!feed.mouse(QEvent::MouseMove, QPointF(1, 1), Qt::LeftButton)); // right after an update: ignored
    QVERIFY(!model.isMouseVisible());
    // The end event names only one of the three fingers, yet the model must be empty afterwards.
    QVERIFY(!feed.touch(QEvent::TouchEnd, {{9, {1.5, 2.5}}}));
    QCOMPARE(model.touchesCount(), 0);
    QCOMPARE(model.rowCount(), 0);
}

void TestEventsFilter::reports_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("key");
    // Expected number of escapePressed and visibleChanged emissions. The key column is only used
    // for key events and is 0 in the others.
    QTest::addColumn<int>("escapes");
    QTest::addColumn<int>("hidden");

    QTest::newRow("Escape pressed") << int(QEvent::KeyPress) << int(Qt::Key_Escape) << 1 << 0;
    QTest::newRow("Escape released") << int(QEvent::KeyRelease) << int(Qt::Key_Escape) << 0 << 0;
    QTest::newRow("other key") << int(QEvent::KeyPress) << int(Qt::Key_A) << 0 << 0;
    QTest::newRow("close") << int(QEvent::Close) << 0 << 0 << 1;
    QTest::newRow("hide is no close") << int(QEvent::Hide) << 0 << 0 << 0;
}

void TestEventsFilter::reports()
{
    QFETCH(int, eventType);
    QFETCH(int, key);
    QFETCH(int, escapes);
    QFETCH(int, hidden);

    // Runs once with and once without a model, because the signals must not depend on one being
    // set.
    for (const bool withModel : {true, false}) {
        CEditorEventsFilter filter;
        CPointersModel model;
        if (withModel)
            filter.setPointersModel(&model);
        QSignalSpy escapeSpy(&filter, &CEditorEventsFilter::escapePressed);
        QSignalSpy visibleSpy(&filter, &CEditorEventsFilter::visibleChanged);
        QObject target;
        Feeder feed(filter, target);

        const auto type = QEvent::Type(eventType);
        bool filtered = true;
        // Key events are sent as real QKeyEvents, since the filter needs the key to recognise
        // Escape. For close and hide the type alone is enough.
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            filtered = feed.key(type, key);
        } else {
            QEvent event(type);
            filtered = feed.send(event);
        }
        QVERIFY(!filtered);
        QCOMPARE(escapeSpy.count(), escapes);
        QCOMPARE(visibleSpy.count(), hidden);
        // The first argument of the first emission: closing reports visible as false.
        if (hidden)
            QCOMPARE(visibleSpy.first().first().toBool(), false);
        // Neither keys nor closing may add a pointer, and a model that was never set stays empty
        // as well.
        QCOMPARE(model.rowCount(), 0);
    }
}

void TestEventsFilter::withoutPointersModel()
{
    // The undo-history window's filter: pointer events pass and change nothing.
    CEditorEventsFilter filter;
    CPointersModel unused;
    QObject target;
    Feeder feed(filter, target);
    QVERIFY(!feed.mouse(QEvent::MouseMove, QPointF(3, 4), Qt::LeftButton));
    QVERIFY(!feed.mouse(QEvent::MouseButtonRelease, QPointF(3, 4), Qt::NoButton));
    QVERIFY(!feed.touch(QEvent::TouchBegin, {{1, {1, 1}}}));
    QVERIFY(!feed.touch(QEvent::TouchUpdate, {{1, {2, 2}}}));
    QVERIFY(!feed.touch(QEvent::TouchEnd, {{1, {2, 2}}}));
    QCOMPARE(unused.rowCount(), 0);

    // A model set later is fed from then on.
    filter.setPointersModel(&unused);
    // Handled at once because the last touch event above was an end. After a begin or update this
    // move would be ignored.
    QVERIFY(!feed.mouse(QEvent::MouseMove, QPointF(3, 4), Qt::LeftButton));
    QVERIFY(unused.isMouseVisible());
}

// Runs the filter under Qt's own delivery, where an answer of true would really keep an event from
// the window.
void TestEventsFilter::installedOnWindow()
{
    // Installed on a window, the filter reports its closing and lets the
    // close and every other event through.
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CEditorEventsFilter filter;
    CPointersModel model;
    filter.setPointersModel(&model);
    window.installEventFilter(&filter);
    QAction shown;
    shown.setCheckable(true);
    shown.setChecked(true);
    // Stands in for a checkable menu entry that shows whether a window is open; closing the window
    // has to untick it.
    connect(&filter, &CEditorEventsFilter::visibleChanged, &shown, &QAction::setChecked);
    QSignalSpy escapeSpy(&filter, &CEditorEventsFilter::escapePressed);

    QTest::mouseMove(&window, QPoint(12, 13));
    // keyClick() sends a press and a release, so a count of 1 confirms that only the press is
    // reported.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(escapeSpy.count(), 1);

    // Built by hand to have the left button held and a position with fractions: 20.5 and 21.5 must
    // arrive as 21 and 22. sendEvent() delivers before it returns, so the model can be checked
    // straight away.
    QMouseEvent drag(QEvent::MouseMove, QPointF(20.5, 21.5), QPointF(20.5, 21.5), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drag);
    QVERIFY(model.isMouseVisible());
    QCOMPARE(rows(model).first().x, 21.0);
    QCOMPARE(rows(model).first().y, 22.0);

    // close() returns true only if the close event was accepted, so this also shows that the
    // filter didn't hold it back.
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(!shown.isChecked());
}

QUILLON_TEST_MAIN(TestEventsFilter)
#include "tst_eventsfilter.moc"
