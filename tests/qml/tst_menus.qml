import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"
import "qrc:/qml/play"

// The bars' buttons, the contents menu, the circle menu and turning the
// screen while the presentation plays.
Item {
    id: root
    width: 640
    height: 360

    PageView {
        id: view
        anchors.fill: parent
        sizing: "player"
        onBarButtonPressed: controls.barAction(action)
    }
    PageTurner {
        anchors.fill: parent
        pageView: view
    }
    PlayControls {
        id: controls
        anchors.fill: parent
        pageView: view
    }

    TestCase {
        name: "Menus"
        when: windowShown

        function cleanup() {
            controls.contentsMenu.close();
            controls.circleMenu.close();
            controls.markerActive = false;
            controls.quarterTurns = 0;
        }

        function visibleButtons() {
            var found = [];
            var all = findAll(view.bottomBar, "barButton");
            for (var i = 0; i < all.length; ++i) {
                if (all[i].visible)
                    found.push(all[i]);
            }
            return found;
        }
        function findAll(item, name) {
            var found = [];
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i];
                if (child.objectName === name)
                    found.push(child);
                found = found.concat(findAll(child, name));
            }
            return found;
        }
        function button(action) {
            var all = visibleButtons();
            for (var i = 0; i < all.length; ++i) {
                if (all[i].action === action)
                    return all[i];
            }
            return null;
        }

        function pages(titles) {
            var first = fixture.newPage(true);
            fixture.set(fixture.magazine(), "presentation", "pageChangingDuration", "0");
            fixture.set(first, "", "title", titles[0]);
            var list = [first];
            for (var i = 1; i < titles.length; ++i) {
                var page = fixture.addPage();
                fixture.set(page, "", "title", titles[i]);
                list.push(page);
            }
            return list;
        }

        function test_barRows() {
            pages(["One"]);
            fixture.setBarButtons(["contents", "share", "rotate", "marker", "button3"]);
            tryCompare(visibleButtons(), "length", 5);
            waitForRendering(view);
            // The numbered button shows its number.
            var numbered = button("button3");
            verify(numbered !== null);
            var texts = findAll(numbered, "");
            var shown = false;
            for (var i = 0; i < texts.length; ++i)
                shown = shown || (texts[i].text === "3" && texts[i].visible);
            verify(shown, "the number on the button");

            // The Marker button toggles the marker, Contents opens the menu.
            mouseClick(button("marker"));
            verify(controls.markerActive);
            mouseClick(button("marker"));
            verify(!controls.markerActive);
            mouseClick(button("contents"));
            verify(controls.contentsMenu.opened);
            controls.contentsMenu.close();
            mouseClick(button("share"));
            verify(findChild(controls, "sharePrompt").visible);
            findChild(controls, "sharePrompt").visible = false;
            // Actions the controls do not know are the host's.
            verify(!controls.barAction("nextPage"));
        }

        function test_buttonsColour() {
            pages(["One"]);
            fixture.set(fixture.magazine(), "bar", "buttonsColor", "#ff0000");
            var url = runtime.toolbarIconUrl(":/qml/images/toolbar/home.svg", "#ff0000").toString();
            compare(url.indexOf("data:image/svg+xml;base64,"), 0);
            var svg = Qt.atob(url.substring(url.indexOf(",") + 1));
            verify(svg.indexOf("#ff0000") > 0 && svg.indexOf("#ffffff") < 0, svg);
            // An author's image stays as it is; a bad colour keeps the white one.
            compare(runtime.toolbarIconUrl("/tmp/own.png", "#ff0000").toString(), "file:///tmp/own.png");
            compare(runtime.toolbarIconUrl(":/qml/images/toolbar/home.svg", "nonsense").toString(),
                    "qrc:/qml/images/toolbar/home.svg");
        }

        function test_rotate_data() {
            return [
                { tag: "both orientations", allow: "0", turns: true },
                { tag: "current orientation only", allow: "1", turns: false }
            ];
        }
        function test_rotate(data) {
            pages(["One"]);
            fixture.set(fixture.magazine(), "presentation", "orientationChangingDuration", "0");
            fixture.set(fixture.magazine(), "", "allowOrientation", data.allow);
            controls.barAction("rotate");
            if (!data.turns) {
                wait(50);
                compare(view.rotation, 0);
                compare(view.width, root.width);
                return;
            }
            tryCompare(view, "rotation", 90);
            compare(view.width, root.height);
            compare(view.height, root.width);
            compare(view.x, (root.width - root.height) / 2);
            controls.barAction("rotate");
            tryCompare(view, "rotation", 180);
            compare(view.width, root.width);
            compare(view.x, 0);
        }

        function test_contents() {
            var list = pages(["One", "Two", "Three"]);
            fixture.addChildPage(list[0]);
            var menu = controls.contentsMenu;
            controls.barAction("contents");
            verify(menu.opened);
            var entries = findAll(menu, "contentsEntry");
            tryVerify(function() { return findAll(menu, "contentsEntry").length === 4; });
            // Reading order: a page, its child pages, the next page.
            compare(menu.entries[1].depth, 1);
            compare(menu.entries[2].title, "Two");
            entries = findAll(menu, "contentsEntry");
            var three = null;
            for (var i = 0; i < entries.length; ++i) {
                if (entries[i].pageIndex === 3)
                    three = entries[i];
            }
            verify(three !== null);
            mouseClick(three);
            compare(contentController.currentIndex, 3);
            verify(!menu.opened);

            // A press beside the menu closes it.
            controls.barAction("contents");
            mouseClick(findChild(menu, "contentsOutside"), 320, 40);
            verify(!menu.opened);
        }

        function test_contentsEffect() {
            pages(["One"]);
            fixture.set(fixture.magazine(), "presentation", "contentMenuEffect", "3");
            fixture.set(fixture.magazine(), "presentation", "contentMenuColor", "#00ff00");
            controls.barAction("contents");
            wait(50);
            // Blank: the page is covered by the menu's colour.
            compare(fixture.pixel(fixture.grab(root), 320, 100), "#00ff00");
        }

        function test_contentsIcons() {
            var list = pages(["One", "Two"]);
            verify(fixture.writePicture("icon.png", "#ff00ff", 40, 30));
            fixture.set(list[1], "", "icon", "icon.png");
            fixture.set(fixture.magazine(), "presentation", "menuType", "2");
            controls.barAction("contents");
            var menu = controls.contentsMenu;
            tryVerify(function() { return findAll(menu, "contentsEntry").length === 2; });
            compare(menu.entries[1].icon.toString().indexOf("icon.png") > 0, true);
            compare(menu.entries[0].icon.toString(), "");
        }

        function test_circleMenu() {
            var list = pages(["One", "Two", "Three"]);
            var child1 = fixture.addChildPage(list[0]);
            fixture.set(child1, "", "title", "One A");
            fixture.addChildPage(list[0]);
            var circle = controls.circleMenu;

            // Switched off, a long press does nothing.
            mousePress(root, 320, 180);
            wait(1000);
            mouseRelease(root, 320, 180);
            verify(!circle.opened);

            fixture.set(fixture.magazine().styleCircleMenu, "", "enabled", "true");
            mousePress(root, 320, 180);
            tryVerify(function() { return circle.opened; }, 3000);
            mouseRelease(root, 320, 180);
            // Top-level pages on the main ring, the first page's children on the submenu.
            compare(findAll(findChild(circle, "circleMainMenu"), "circleEntry").length, 3);
            compare(circle.subEntries.length, 2);
            verify(findChild(circle, "circleSubMenu").visible);
            compare(circle.chosen.title, "One");

            // A tap on a child page shows it.
            var sub = findAll(findChild(circle, "circleSubMenu"), "circleEntry");
            compare(sub.length, 2);
            mouseClick(sub[0]);
            compare(contentController.currentIndex, 1);
            verify(!circle.opened);
        }

        function test_circleSlider() {
            var titles = [];
            for (var i = 0; i < 30; ++i)
                titles.push("Page " + i);
            pages(titles);
            fixture.set(fixture.magazine().styleCircleMenu, "", "enabled", "true");
            var circle = controls.circleMenu;
            circle.open();
            verify(circle.fits < 30);
            var slider = findChild(findChild(circle, "circleMainMenu"), "circleMainSlider");
            verify(slider.visible);
            compare(slider.position, 0);
            slider.scrollTo(1);
            compare(circle.mainFirst, 30 - circle.fits);
            var ring = findAll(findChild(circle, "circleMainMenu"), "circleEntry");
            compare(ring[ring.length - 1].pageIndex, 29);
            compare(slider.position, 1);
        }
    }
}
