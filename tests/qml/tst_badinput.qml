import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"
import "Helpers.js" as H

// What a widget shows when it cannot show its content: its icon, title
// and the one reason, and nothing breaks. Missing files are never made.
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
        name: "BadInput"
        when: windowShown

        function initTestCase() {
            verify(fixture.writeFile("noise.png", "not a picture"));
            verify(fixture.writeFile("noise.mp4", "not a video"));
        }

        function cleanup() {
            fixture.setNetwork(true);
        }

        function test_reason_data() {
            return [
                { tag: "audio file missing", kind: 2, values: { audioFile: "gone.wav" }, reason: "File missing: gone.wav" },
                { tag: "video file missing", kind: 6, values: { videoFile: "gone.mp4" }, reason: "File missing: gone.mp4" },
                { tag: "video that does not play", kind: 6, values: { videoFile: "noise.mp4" }, reason: "" , anyReason: true },
                { tag: "frames missing", kind: 7, values: { imagesList: "a.png\nb.png" }, reason: "File missing: a.png" },
                { tag: "background missing", kind: 10, values: { backgroundImage: "gone.png" }, reason: "File missing: gone.png" },
                { tag: "background unreadable", kind: 10, values: { backgroundImage: "noise.png" }, reason: "Cannot read noise.png" },
                { tag: "model missing", kind: 11, values: { modelFilename: "gone.obj" }, reason: "File missing: gone.obj" },
                { tag: "no OpenGL for 3D", kind: 11, values: { modelFilename: "noise.png" }, reason: "3D needs OpenGL", software: true },
                { tag: "no camera", kind: 8, values: {}, reason: "No camera" },
                { tag: "camera not connected", kind: 8, values: { deviceId: "/dev/video9" }, reason: "No camera" },
                { tag: "no network for an online video", kind: 4, values: { webVideoUrl: "dQw4w9WgXcQ" }, offline: true, reason: "No network connection" },
                { tag: "no network for a map", kind: 5, values: { mapUrl: "https://maps.example.com/embed" }, offline: true, reason: "No network connection" },
                { tag: "no network for a web page", kind: 3, values: { webUrl: "https://example.com/" }, offline: true, reason: "No network connection" },
                { tag: "table database missing", kind: 13, database: "gone.sqlite", values: {}, reason: "File missing: gone.sqlite", notCreated: "gone.sqlite" },
                { tag: "table database outside", kind: 13, database: "../gone.sqlite", values: {}, reason: "Not a file of the project: ../gone.sqlite" },
                { tag: "table query of two statements", kind: 13, database: "table.sqlite", query: "SELECT * FROM data; DELETE FROM data", values: {}, reason: "The query must be one statement" },
                { tag: "calendar database missing", kind: 15, database: "gone-calendar.sqlite", values: {}, reason: "File missing: gone-calendar.sqlite", notCreated: "gone-calendar.sqlite" }
            ];
        }

        function test_reason(data) {
            if (data.software && view.scene.openGL)
                skip("OpenGL is there");
            if (data.offline)
                fixture.setNetwork(false);
            if (data.database === "table.sqlite")
                verify(fixture.writeTable("table.sqlite", false));
            fixture.newPage(false);
            var block = fixture.addBlock(data.kind, 0.1, 0.1, 0.8, 0.8, data.values);
            fixture.set(block, "", "title", "The widget");
            if (data.database)
                fixture.set(block, "", "database", data.database);
            if (data.query)
                fixture.set(block, "", "sqlQuery", data.query);
            if (data.anyReason) {
                tryVerify(function() { return H.visibleReasons(view).length === 1; }, 8000);
            } else {
                tryVerify(function() { return H.visibleReasons(view)[0] === data.reason; }, 8000,
                          "shows " + JSON.stringify(H.visibleReasons(view)));
                compare(H.visibleReasons(view).length, 1);
            }
            // The icon and title stand beside the reason.
            var placeholder = H.find(view, "placeholder");
            verify(placeholder);
            compare(placeholder.title, "The widget");
            verify(placeholder.icon != "");
            if (data.notCreated)
                verify(!fixture.fileExists(data.notCreated));
        }

        function test_networkReturns() {
            fixture.setNetwork(false);
            fixture.newPage(false);
            fixture.addBlock(4, 0.1, 0.1, 0.8, 0.8, { webVideoUrl: "dQw4w9WgXcQ" });
            tryVerify(function() { return H.visibleReasons(view)[0] === "No network connection"; });
            compare(H.find(view, "webView"), null);
            // Back on the network the page loads (and says so only if it
            // then fails).
            fixture.setNetwork(true);
            tryVerify(function() { return H.find(view, "webView") !== null; }, 8000);
        }

        function test_missingPictureInAList() {
            verify(fixture.writePicture("red.png", "red"));
            fixture.newPage(false);
            var gallery = fixture.addBlock(1, 0.1, 0.1, 0.8, 0.8, {});
            fixture.addMapItem(gallery, 0.5, 0.5, "", "gone.png");
            fixture.addMapItem(gallery, 0.5, 0.5, "", "red.png");
            tryVerify(function() { return H.visibleReasons(view)[0] === "File missing: gone.png"; });
        }

        function test_outOfRangeValues() {
            fixture.newPage(false);
            var text = fixture.addBlock(0, 0.1, 0.1, 0.8, 0.8, { plainText: "columns", columns: "-4" });
            fixture.set(text, "style", "blockOpacity", "7");
            fixture.setNumber(text, "width", NaN);
            tryVerify(function() { return H.findAll(view, "textColumn").length === 1; });
            var frame = H.find(view, "pageItem");
            // NaN counts as the default width, 0.3 of the page.
            tryCompare(frame, "width", 0.3 * view.itemsLayer.width);
            compare(H.find(frame, "blockContent").parent.opacity, 1);
            compare(H.visibleReasons(view), []);
        }
    }
}
