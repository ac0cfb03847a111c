import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"
import "Helpers.js" as H

// What a project may not make the page view do: load pages other than web
// pages or files of the working folder, show files from outside it, or let
// an author's script reach the program's objects or the local files.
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
        name: "Unsafe"
        when: windowShown

        function test_refusedAddress_data() {
            return [
                { tag: "script address", kind: 3, values: { webUrl: "javascript:alert(1)" } },
                { tag: "local file elsewhere", kind: 3, values: { webUrl: "file:///etc/hostname" } },
                { tag: "absolute path", kind: 3, values: { webUrl: "/etc/hostname" } },
                { tag: "data address", kind: 3, values: { webUrl: "data:text/html,<b>x</b>" } },
                { tag: "climbing out", kind: 3, values: { webUrl: "../../etc/hostname" } },
                { tag: "map code without an iframe", kind: 5, values: { mapUrl: "<script>alert(1)</script>" } },
                { tag: "map iframe of a local file", kind: 5, values: { mapUrl: "<iframe src=\"file:///etc/hostname\"></iframe>" } },
                { tag: "video id with markup", kind: 4, values: { webVideoUrl: "\"><script>" } }
            ];
        }

        function test_refusedAddress(data) {
            fixture.newPage(false);
            fixture.addBlock(data.kind, 0.1, 0.1, 0.8, 0.8, data.values);
            tryVerify(function() { return H.visibleReasons(view).length === 1; });
            verify(H.visibleReasons(view)[0].indexOf("Address refused") === 0, H.visibleReasons(view)[0]);
            compare(H.find(view, "webView"), null);
        }

        function test_refusedFileNames_data() {
            return [
                { tag: "absolute", name: "/etc/hostname" },
                { tag: "climbing out", name: "../../etc/hostname" },
                { tag: "a drive", name: "C:/Windows/win.ini" }
            ];
        }

        function test_refusedFileNames(data) {
            fixture.newPage(false);
            fixture.addBlock(10, 0.1, 0.1, 0.8, 0.8, { backgroundImage: data.name });
            tryVerify(function() { return H.visibleReasons(view).length === 1; });
            compare(H.visibleReasons(view)[0], "File missing: " + data.name);
            compare(H.find(view, "interactiveArea").children[0].source, "");
        }

        function test_hostileScript() {
            verify(fixture.writeFile("hostile.qml",
                "import QtQuick 2.15\n" +
                "Item {\n" +
                "  objectName: 'hostile'\n" +
                "  property string host: String(editor) + ' ' + String(contentController) + ' ' + String(runtime) + ' ' + String(fixture)\n" +
                "  property bool hasValues: values !== null && values.base.title === 'Scripted'\n" +
                "  property string read: 'unset'\n" +
                "  property alias pictureStatus: picture.status\n" +
                "  property alias loaderStatus: loader.status\n" +
                "  Image { id: picture; source: 'file:///etc/hostname' }\n" +
                "  Loader { id: loader; source: 'file:///etc/hostile.qml' }\n" +
                "  Component.onCompleted: {\n" +
                "    var request = new XMLHttpRequest();\n" +
                "    request.onreadystatechange = function() { if (request.readyState === 4) read = 'done ' + request.responseText; };\n" +
                "    request.open('GET', 'file:///etc/hostname');\n" +
                "    request.send();\n" +
                "  }\n" +
                "}\n"));
            fixture.newPage(false);
            var block = fixture.addBlock(0, 0.1, 0.1, 0.8, 0.8, { plainText: "under the script" });
            fixture.set(block, "", "title", "Scripted");
            fixture.set(block, "", "userQml", "hostile.qml");
            tryVerify(function() { return H.find(view, "hostile") !== null; });
            var hostile = H.find(view, "hostile");
            compare(hostile.host, "null null null null");
            verify(hostile.hasValues);
            tryVerify(function() { return hostile.read !== "unset"; }, 3000);
            compare(hostile.read, "done ");
            tryCompare(hostile, "pictureStatus", Image.Error);
            tryCompare(hostile, "loaderStatus", Loader.Error);
            var log = fixture.takeLog().join("\n");
            verify(log.indexOf("Refused to load file:///etc/hostname") >= 0, log);
        }

        function test_brokenScriptIsReported() {
            verify(fixture.writeFile("broken.qml", "import QtQuick 2.15\nItem { width: }\n"));
            fixture.takeLog();
            fixture.newPage(false);
            var block = fixture.addBlock(0, 0.1, 0.1, 0.8, 0.8, { plainText: "still here" });
            fixture.set(block, "", "userQml", "broken.qml");
            var log = [];
            tryVerify(function() { log = log.concat(fixture.takeLog()); return log.join("\n").indexOf("broken.qml") >= 0; }, 5000, JSON.stringify(log));
            compare(H.visibleReasons(view), []);
        }
    }
}
