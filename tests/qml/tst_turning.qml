import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"
import "qrc:/qml/play"
import "Helpers.js" as H

// Turning pages while the presentation plays: the page animations move the
// page entered into place and leave it whole, and the audience turns with
// the edge swipe areas and the turning buttons as the presentation allows.
Item {
    id: root
    width: 640
    height: 360

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    PageView {
        id: view
        anchors.fill: parent
        sizing: "player"
    }
    SignalSpy {
        id: barSpy
        target: view
        signalName: "barButtonPressed"
    }
    PageTurner {
        id: turner
        anchors.fill: parent
        pageView: view
    }

    TestCase {
        name: "Turning"
        when: windowShown

        readonly property string leftColour: "#ff0000"
        readonly property string enteredColour: "#0000ff"

        function twoPages() {
            var first = fixture.newPage(false);
            fixture.set(first, "style", "pageBackgroundColor", leftColour);
            var second = fixture.addPage();
            fixture.set(second, "style", "pageBackgroundColor", enteredColour);
            tryVerify(function() { return fixture.pixel(fixture.grab(root), 320, 180) === leftColour; });
            wait(50);
        }

        function turnAndHold(progress) {
            verify(contentController.nextPage());
            verify(turner.changing);
            // The page entered shows once the picture of the page left is taken.
            tryVerify(function() { return turner.animation.running; });
            turner.animation.pause();
            turner.progress = progress;
            wait(50);
            return fixture.grab(root);
        }

        function cleanup() {
            turner.animation.complete();
        }

        function test_halfway_data() {
            // Points of the screen and the colour each shows at progress p.
            return [
                { tag: "scale expanding", type: 4, p: 0.75, points: [[320, 180, enteredColour], [20, 20, "#000000"]] },
                { tag: "card second half", type: 5, p: 0.8, points: [[320, 180, enteredColour]] },
                { tag: "transform entered", type: 1, p: 0.9, points: [[320, 180, enteredColour]] },
                { tag: "swipe", type: 2, p: 0.5, points: [[480, 180, enteredColour]] },
                // Under the shade of the page turning away.
                { tag: "flip", type: 0, p: 0.5, points: [[480, 180, "#0000bf"]] },
                // The page left, part-way through: as it looked, not as the page entered.
                { tag: "scale shrinking", type: 4, p: 0.25, points: [[320, 180, leftColour], [20, 20, "#000000"]] },
                { tag: "card first half", type: 5, p: 0.2, points: [[320, 180, leftColour]] },
                { tag: "swipe leaving", type: 2, p: 0.5, points: [[160, 180, leftColour], [480, 180, enteredColour]] },
                { tag: "swipe vertical", type: 2, vertical: true, p: 0.5, points: [[320, 60, leftColour], [320, 300, enteredColour]] },
                { tag: "flip leaving", type: 0, p: 0.5, points: [[100, 180, leftColour]] },
                { tag: "transform leaving", type: 1, p: 0.1, points: [[320, 180, leftColour]] }
            ];
        }

        function test_halfway(data) {
            twoPages();
            fixture.set(fixture.magazine(), "presentation", "pageChangerType", String(data.type));
            fixture.set(fixture.magazine(), "presentation", "pageChangerSwipeDirection", data.vertical ? "2" : "0");
            var image = turnAndHold(data.p);
            for (var i = 0; i < data.points.length; ++i) {
                var pt = data.points[i];
                compare(fixture.pixel(image, pt[0], pt[1]), pt[2], "at " + pt[0] + "," + pt[1]);
            }
            turner.animation.complete();
            tryVerify(function() { return !turner.changing; });
            compare(view.opacity, 1);
            compare(fixture.pixel(fixture.grab(root), 320, 180), enteredColour);
        }

        function test_masks_data() {
            var rows = [];
            for (var m = 0; m <= 8; ++m)
                rows.push({ tag: "mask " + m, mask: m });
            return rows;
        }

        // Every mask starts on the page left and ends on the page entered.
        function test_masks(data) {
            twoPages();
            fixture.set(fixture.magazine(), "presentation", "pageChangerType", "3");
            fixture.set(fixture.magazine(), "presentation", "pageChangerVideoMaskType", String(data.mask));
            var image = turnAndHold(0.02);
            compare(fixture.pixel(image, 320, 180), leftColour, "at the start");
            turner.progress = 0.999;
            wait(50);
            compare(fixture.pixel(fixture.grab(root), 320, 180), enteredColour, "at the end");
            turner.animation.complete();
            tryVerify(function() { return !turner.changing; });
        }

        // Part-way through a wipe across, one side shows each page.
        function test_mask_part_way() {
            twoPages();
            fixture.set(fixture.magazine(), "presentation", "pageChangerType", "3");
            fixture.set(fixture.magazine(), "presentation", "pageChangerVideoMaskType", "8");
            var image = turnAndHold(0.5);
            compare(fixture.pixel(image, 20, 180), enteredColour);
            compare(fixture.pixel(image, 620, 180), leftColour);
        }

        function test_turning_controls() {
            twoPages();
            fixture.set(fixture.magazine(), "presentation", "pageChangingDuration", "0");
            // Swipe on page (the default): the edge areas, no buttons.
            compare(findChild(turner, "turnNextButton"), null);
            var next = findChild(turner, "swipeAreaNext");
            verify(next !== null);
            verify(next.width < 60);
            mouseClick(next, next.width / 2, next.height / 2);
            compare(contentController.currentIndex, 1);
            // Beyond the last page nothing turns.
            mouseClick(next, next.width / 2, next.height / 2);
            compare(contentController.currentIndex, 1);
            var back = findChild(turner, "swipeAreaBack");
            mouseDrag(back, 2, 180, 80, 0);
            compare(contentController.currentIndex, 0);

            // Click on buttons: the buttons, no edge areas; back is spent on the first page.
            fixture.set(fixture.magazine(), "", "pageTurningInteractions", "8");
            tryVerify(function() { return findChild(turner, "turnNextButton") !== null; });
            compare(findChild(turner, "swipeAreaNext"), null);
            var backButton = findChild(turner, "turnBackButton");
            mouseClick(backButton);
            compare(contentController.currentIndex, 0);
            mouseClick(findChild(turner, "turnNextButton"));
            compare(contentController.currentIndex, 1);
        }

        // The close button stands at the top right, home at the top left,
        // both over the edge swipe areas: a click there is the button's.
        function test_bar_buttons_over_the_edges_data() {
            return [
                { tag: "close", action: "close", edge: "swipeAreaNext" },
                { tag: "home", action: "home", edge: "swipeAreaBack" },
            ];
        }
        function test_bar_buttons_over_the_edges(data) {
            fixture.newPage(true);
            fixture.addPage();
            fixture.addPage();
            fixture.set(fixture.magazine(), "presentation", "pageChangingDuration", "0");
            contentController.setCurrentPageNumber(1, false);
            tryCompare(contentController, "currentIndex", 1);
            var button = H.findAll(view.topBar, "barButton").filter(function(b) {
                return b.visible && b.action === data.action; })[0];
            verify(button !== undefined);
            // The bar's row is laid out.
            tryVerify(function() { return button.parent.width > 0; });
            var edge = findChild(turner, data.edge);
            var centre = button.mapToItem(root, button.width / 2, button.height / 2);
            var inEdge = edge.mapFromItem(root, centre.x, centre.y);
            verify(edge.contains(Qt.point(inEdge.x, inEdge.y)));
            barSpy.clear();
            mouseClick(root, centre.x, centre.y);
            compare(barSpy.count, 1);
            compare(barSpy.signalArguments[0][0], data.action);
            // The page view's host acts on the button; the edge turned nothing.
            compare(contentController.currentIndex, 1);
            // Below the bar the edge still turns.
            mouseClick(root, root.width - 4, root.height / 2);
            compare(contentController.currentIndex, 2);
        }
    }
}
