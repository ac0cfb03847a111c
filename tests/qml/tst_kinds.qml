import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"
import "Helpers.js" as H

// Every widget kind, drawn from its properties in the player's page view:
// each draws something where the empty page was, and says nothing is wrong.
Item {
    id: root
    width: 640
    height: 360

    PageView {
        id: view
        anchors.fill: parent
        sizing: "player"
    }

    TestCase {
        name: "Kinds"
        when: windowShown

        function initTestCase() {
            verify(fixture.writePicture("red.png", "red"));
            verify(fixture.writePicture("blue.png", "blue"));
            verify(fixture.writeVideo("clip.mp4"));
            verify(fixture.writeTable("table.sqlite", false));
            verify(fixture.writeTable("calendar.sqlite", true));
            verify(fixture.writeFile("tone.txt", "not audio"));
        }

        function test_drawn_data() {
            return [
                // Text covers little of its widget.
                { tag: "text", kind: 0, share: 0.004, values: { plainText: "Hello, audience, and welcome to the show of the year" } },
                { tag: "formatted text", kind: 0, share: 0.004, values: { textFormat: "1", richText: "<h1>Big</h1><p>text</p>" } },
                { tag: "text in columns", kind: 0, share: 0.004, values: { plainText: "one two three four five six seven eight nine ten", columns: "3" } },
                { tag: "text with a picture", kind: 0, values: { plainText: "Beside", pictureFile: "red.png", picturePlacement: "2" } },
                { tag: "gallery slider", kind: 1, items: ["red.png", "blue.png"], values: {} },
                { tag: "gallery book", kind: 1, items: ["red.png", "blue.png"], values: { galleryStyle: "1", twoImagesBook: "true" } },
                { tag: "gallery carousel", kind: 1, items: ["red.png", "blue.png", "red.png"], values: { galleryStyle: "2" } },
                { tag: "gallery album", kind: 1, items: ["red.png", "blue.png"], values: { enableGridView: "true", albumOnStart: "true" } },
                { tag: "gallery dots", kind: 1, items: ["red.png", "blue.png"], values: { iconsMode: "1" } },
                // Before it plays, its first frame: not the black behind it.
                { tag: "video", kind: 6, notAtCentre: "#000000", values: { videoFile: "clip.mp4" } },
                { tag: "animation", kind: 7, values: { imagesList: "red.png\nblue.png" } },
                { tag: "PDF pages", kind: 9, values: { imagesList: "blue.png\nred.png" } },
                { tag: "interactive image", kind: 10, items: [""], values: { backgroundImage: "blue.png" } },
                { tag: "chart lines", kind: 12, values: { chartType: "2" } },
                { tag: "chart pie", kind: 12, values: { chartType: "3" } },
                { tag: "chart bars", kind: 12, values: { chartType: "5" } },
                { tag: "table list", kind: 13, database: "table.sqlite", values: { tableLayoutType: "1" } },
                { tag: "table flow", kind: 13, database: "table.sqlite", values: { tableLayoutType: "0" } },
                { tag: "table table", kind: 13, database: "table.sqlite", values: { tableLayoutType: "2" } },
                { tag: "button", kind: 14, values: { controlType: "0", label: "Press" } },
                { tag: "slider", kind: 14, values: { controlType: "5", value: "40" } },
                { tag: "text area", kind: 14, values: { controlType: "7", value: "Typed" } },
                { tag: "text field", kind: 14, values: { controlType: "8", value: "Typed" } },
                { tag: "tumbler", kind: 14, values: { controlType: "9", text: "one\ntwo\nthree" } },
                { tag: "image button", kind: 14, values: { controlType: "10", buttonImage: "red.png" } },
                { tag: "switch", kind: 14, values: { controlType: "11", value: "true", label: "On" } },
                { tag: "calendar", kind: 15, database: "calendar.sqlite", values: {} },
                { tag: "QML add-on", kind: 17, values: {} }
            ];
        }

        function test_drawn(data) {
            fixture.newPage(false);
            wait(50);
            var empty = fixture.grab(view);
            var block = fixture.addBlock(data.kind, 0.1, 0.1, 0.8, 0.8, data.values);
            verify(block);
            if (data.items) {
                for (var i = 0; i < data.items.length; ++i)
                    fixture.addMapItem(block, 0.5, 0.5, "item " + i, data.items[i]);
            }
            if (data.database)
                fixture.set(block, "", "database", data.database);
            var share = data.share !== undefined ? data.share : 0.05;
            tryVerify(function() { return fixture.difference(empty, fixture.grab(view)) > share; }, 8000,
                      "nothing is drawn");
            if (data.notAtCentre) {
                tryVerify(function() {
                    return fixture.pixel(fixture.grab(view), view.width / 2, view.height / 2) !== data.notAtCentre;
                }, 8000, "the content is not drawn");
            }
            wait(200);
            compare(H.visibleReasons(view), []);
        }

        function colourShare(image, colour) {
            var found = 0;
            for (var y = 0; y < view.height; y += 2) {
                for (var x = 0; x < view.width; x += 2)
                    found += fixture.pixel(image, x, y) === colour;
            }
            return found;
        }

        // The calendar marks its event days, and no day without one.
        function test_calendarMarks() {
            fixture.newPage(false);
            var block = fixture.addBlock(15, 0.05, 0.05, 0.9, 0.9, { eventColor: "#e53935" });
            verify(block);
            verify(fixture.set(block, "", "database", "calendar.sqlite"));
            tryVerify(function() { return colourShare(fixture.grab(view), "#e53935") > 0; }, 8000, "no event day is marked");
            verify(fixture.set(block, "", "database", ""));
            tryVerify(function() { return colourShare(fixture.grab(view), "#e53935") === 0; }, 8000,
                      "a day without an event is marked");
        }

        // Actions reach a kind through the functions their rows name; a
        // gallery wraps, a table row beyond the end does nothing.
        function test_actionCalls() {
            fixture.newPage(false);
            var gallery = fixture.addBlock(1, 0.1, 0.1, 0.4, 0.4, {});
            for (var i = 0; i < 3; ++i)
                fixture.addMapItem(gallery, 0.5, 0.5, "item " + i, i % 2 ? "blue.png" : "red.png");
            var table = fixture.addBlock(13, 0.5, 0.5, 0.4, 0.4, {});
            fixture.set(table, "", "database", "table.sqlite");
            wait(300);
            var pictures = runtime.values(gallery).content;
            compare(pictures.itemIndex, 0);
            runtime.scripts.kindCall(gallery, "listForward", []);
            compare(pictures.itemIndex, 1);
            runtime.scripts.kindCall(gallery, "listBackward", []);
            runtime.scripts.kindCall(gallery, "listBackward", []);
            compare(pictures.itemIndex, 2);
            runtime.scripts.kindCall(gallery, "showItem", [7]);
            compare(pictures.itemIndex, 2);
            runtime.scripts.kindCall(gallery, "noSuchFunction", []);
            var rows = runtime.values(table).content;
            // The table reads its rows in the background.
            tryVerify(function() { runtime.scripts.kindCall(table, "setRow", [1]); return rows.currentIndex === 1; }, 5000);
            runtime.scripts.kindCall(table, "setRow", [99]);
            compare(rows.currentIndex, 1);
        }
    }
}
