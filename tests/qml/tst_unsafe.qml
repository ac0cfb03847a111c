import QtQuick 2.15
import QtMultimedia 5.15
import QtTest 1.2
import "qrc:/qml"
import "Helpers.js" as H

// What a project may not make the page view do: load pages other than web
// pages or files of the working folder, show files from outside it, or let
// an author's script run untrusted, import what presentations may not, or
// reach the program's objects or the local files.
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
            // The loader of a script loads no file at all.
            compare(hostile.loaderStatus, Loader.Null);
            var log = fixture.takeLog().join("\n");
            verify(log.indexOf("Refused to load file:///etc/hostname") >= 0, log);
            verify(log.indexOf("Refused to load file:///etc/hostile.qml") >= 0, log);
        }

        function cleanup() {
            fixture.setScriptsTrusted(true);
        }

        // A widget over which the script of that name and text stands.
        function scriptOnBlock(name, text) {
            verify(fixture.writeFile(name, text));
            fixture.newPage(false);
            var block = fixture.addBlock(0, 0.1, 0.1, 0.8, 0.8, { plainText: "under the script" });
            fixture.set(block, "", "userQml", name);
            return block;
        }

        function test_untrustedScriptIsNotRun() {
            fixture.setScriptsTrusted(false);
            scriptOnBlock("marker.qml", "import QtQuick 2.15\nItem { objectName: 'ran' }\n");
            tryVerify(function() { return H.visibleTexts(view, "scriptNoticeText").length === 1; });
            compare(H.visibleTexts(view, "scriptNoticeText"), ["Script not run"]);
            compare(H.find(view, "ran"), null);
            fixture.setScriptsTrusted(true);
            tryVerify(function() { return H.find(view, "ran") !== null; });
            compare(H.visibleTexts(view, "scriptNoticeText"), []);
        }

        function test_refusedModule_data() {
            return [
                { tag: "web engine", line: "import QtWebEngine 1.10", shown: "QtWebEngine 1.10" },
                { tag: "multimedia", line: "import QtMultimedia 5.15", shown: "QtMultimedia 5.15" },
                { tag: "labs", line: "import Qt.labs.folderlistmodel 2.15", shown: "Qt.labs.folderlistmodel 2.15" },
                { tag: "local storage", line: "import QtQuick.LocalStorage 2.15", shown: "QtQuick.LocalStorage 2.15" },
                { tag: "file dialogs", line: "import QtQuick.Dialogs 1.3", shown: "QtQuick.Dialogs 1.3" },
                { tag: "a folder", line: "import \"helpers\"", shown: "\"helpers\"" },
                { tag: "Qt Quick by another name", line: "import QtQuick 2.15 as Quick", shown: "QtQuick 2.15 as Quick" }
            ];
        }

        function test_refusedModule(data) {
            fixture.takeLog();
            scriptOnBlock("refused.qml", "import QtQuick 2.15\n" + data.line + "\nItem { objectName: 'ran' }\n");
            var notice = "This script uses a module that presentations may not use: " + data.shown;
            tryVerify(function() { return H.visibleTexts(view, "scriptNoticeText").length === 1; });
            compare(H.visibleTexts(view, "scriptNoticeText"), [notice]);
            compare(H.find(view, "ran"), null);
            verify(fixture.takeLog().join("\n").indexOf(notice) >= 0);
        }

        function test_canvasWritesStayInTheWorkingFolder() {
            scriptOnBlock("writer.qml",
                "import QtQuick 2.15\n" +
                "Canvas {\n" +
                "  objectName: 'canvas'\n" +
                "  width: 20; height: 20\n" +
                "  property bool painted: false\n" +
                "  onPaint: { var c = getContext('2d'); c.fillStyle = 'red'; c.fillRect(0, 0, 20, 20); painted = true; }\n" +
                "}\n");
            tryVerify(function() { var c = H.find(view, "canvas"); return c !== null && c.painted; });
            var canvas = H.find(view, "canvas");
            var outside = fixture.outsideFolder() + "canvas.png";
            verify(!canvas.save(outside));
            verify(!canvas.save("../climbed.png"));
            verify(!fixture.fileExists(outside));
            verify(!fixture.fileExists(fixture.workingFolder() + "../climbed.png"));
            verify(canvas.save("drawn.png"));
            verify(fixture.fileExists("drawn.png"));
        }

        function test_canvasDrawsOnlyPicturesItMayLoad() {
            var outside = "file://" + fixture.outsideFolder() + "blue.png";
            verify(fixture.writePicture(fixture.outsideFolder() + "blue.png", "#0000ff", 20, 20));
            verify(fixture.writePicture("green.png", "#00ff00", 20, 20));
            fixture.takeLog();
            scriptOnBlock("reader.qml",
                "import QtQuick 2.15\n" +
                "Canvas {\n" +
                "  objectName: 'canvas'\n" +
                "  width: 40; height: 20\n" +
                "  property string outside: ''\n" +
                "  property var seen: []\n" +
                "  onPaint: {\n" +
                "    var c = getContext('2d');\n" +
                "    c.clearRect(0, 0, 40, 20);\n" +
                "    if (outside === '') return;\n" +
                "    c.drawImage(outside, 0, 0);\n" +
                "    c.drawImage('green.png', 20, 0);\n" +
                "    seen = [c.getImageData(1, 1, 1, 1).data[2], c.getImageData(21, 1, 1, 1).data[1]];\n" +
                "  }\n" +
                "}\n");
            tryVerify(function() { return H.find(view, "canvas") !== null && H.find(view, "canvas").available; });
            var canvas = H.find(view, "canvas");
            canvas.outside = outside;
            canvas.loadImage(outside);
            canvas.loadImage("green.png");
            tryVerify(function() { canvas.requestPaint(); return canvas.seen.length === 2 && canvas.seen[1] === 255; });
            compare(canvas.seen[0], 0);
            verify(!canvas.isImageLoaded(outside));
            var log = [];
            tryVerify(function() { log = log.concat(fixture.takeLog()); return log.join("\n").indexOf("Refused to load " + outside) >= 0; });
        }

        function test_mediaSourceIsCheckedFromCode() {
            verify(fixture.writeVideo("clip.mp4"));
            fixture.takeLog();
            scriptOnBlock("media.qml",
                "import QtQuick 2.15\n" +
                "import Quillon.Runtime 1.0\n" +
                "Item {\n" +
                "  objectName: 'player'\n" +
                "  property alias media: media\n" +
                "  Media { id: media }\n" +
                "}\n");
            tryVerify(function() { return H.find(view, "player") !== null; });
            var media = H.find(view, "player").media;
            var outside = "file://" + fixture.outsideFolder() + "clip.mp4";
            media.source = outside;
            compare(media.status, MediaPlayer.NoMedia);
            var log = [];
            tryVerify(function() { log = log.concat(fixture.takeLog()); return log.join("\n").indexOf("Refused to load " + outside) >= 0; });
            media.source = "file://" + fixture.workingFolder() + "clip.mp4";
            tryVerify(function() { return media.status !== MediaPlayer.NoMedia; });
        }

        // A file handed to the desktop could be a program it would start,
        // even one the package brought into the working folder.
        function test_filesAreNotHandedToTheDesktop() {
            verify(fixture.writeFile("launcher.desktop", "[Desktop Entry]\nType=Application\nExec=true\n"));
            fixture.takeLog();
            scriptOnBlock("opener.qml",
                "import QtQuick 2.15\n" +
                "Item { objectName: 'opener'; Component.onCompleted: Qt.openUrlExternally(Qt.resolvedUrl('launcher.desktop')) }\n");
            tryVerify(function() { return H.find(view, "opener") !== null; });
            var launcher = "file://" + fixture.workingFolder() + "launcher.desktop";
            verify(fixture.takeLog().join("\n").indexOf("Refused to open " + launcher + " outside the program") >= 0);
        }

        // QML text and files reach the engine for a script only as its own
        // imports would: Qt.createQmlObject's text is checked and compiled
        // as the script's is, and no file loads as code (a component, a
        // stack view's page, a loader's source); a picture set from code
        // is checked, also in what the script made. The program's own QML
        // still makes its objects (the charts' axes, elsewhere).
        function test_textReachesTheEngineOnlyAsChecked() {
            var outside = "file://" + fixture.outsideFolder() + "animated.png";
            verify(fixture.writePicture(fixture.outsideFolder() + "animated.png", "#0000ff", 20, 20));
            verify(fixture.writeCreatorScript("creator.qml"));
            fixture.takeLog();
            fixture.newPage(false);
            var block = fixture.addBlock(0, 0.1, 0.1, 0.8, 0.8, { plainText: "under the script" });
            fixture.set(block, "", "userQml", "creator.qml");
            tryVerify(function() { return H.find(view, "creator") !== null; });
            var creator = H.find(view, "creator");
            creator.run(outside);
            var refusedModule = "refused: This script uses a module that presentations may not use: ";
            compare(creator.outcome["web view"], refusedModule + "QtWebEngine 1.10");
            compare(creator.outcome["player"], refusedModule + "QtMultimedia 5.15");
            compare(creator.outcome["rectangle"], "made");
            verify(String(creator.outcome["component"]).indexOf("refused: A script loads no QML file") === 0,
                   creator.outcome["component"]);
            compare(creator.outcome["stacked page"], "nothing");
            compare(creator.outcome["made picture"], "nothing");
            compare(H.find(view, "webView"), null);
            compare(creator.loaderStatus, Loader.Null);
            verify(creator.pictureStatus !== AnimatedImage.Ready);
            var log = [];
            tryVerify(function() {
                log = log.concat(fixture.takeLog());
                return log.join("\n").indexOf("Refused to load " + outside) >= 0
                    && log.join("\n").indexOf("Refused to load qrc:/qml/kinds/WebPage.qml") >= 0;
            }, 5000, "the refusals are in the author's log");
        }

        // A picture of an item is saved only into the project's folder and
        // under a picture's suffix; a save refused leaves the file as it
        // was, whatever it held.
        function test_grabsSaveOnlyPicturesIntoTheProject() {
            verify(fixture.writeFile(fixture.outsideFolder() + "secret.txt", "of the user"));
            verify(fixture.writeFile("notes.txt", "of the project"));
            scriptOnBlock("grabber.qml",
                "import QtQuick 2.15\n" +
                "Rectangle {\n" +
                "  objectName: 'grabber'\n" +
                "  color: 'red'\n" +
                "  property var saved: null\n" +
                "  function grabAll(outside) {\n" +
                "    grabToImage(function(result) {\n" +
                "      saved = { outsideText: result.saveToFile(outside + 'secret.txt'),\n" +
                "                outsidePicture: result.saveToFile(outside + 'grab.png'),\n" +
                "                projectText: result.saveToFile('notes.txt'),\n" +
                "                projectPicture: result.saveToFile('grab.png') };\n" +
                "    });\n" +
                "  }\n" +
                "}\n");
            tryVerify(function() { return H.find(view, "grabber") !== null; });
            var grabber = H.find(view, "grabber");
            fixture.takeLog();
            grabber.grabAll(fixture.outsideFolder());
            tryVerify(function() { return grabber.saved !== null; });
            compare(grabber.saved, { outsideText: false, outsidePicture: false, projectText: false, projectPicture: true });
            compare(fixture.readFile(fixture.outsideFolder() + "secret.txt"), "of the user");
            compare(fixture.readFile("notes.txt"), "of the project");
            verify(!fixture.fileExists(fixture.outsideFolder() + "grab.png"));
            verify(fixture.fileExists("grab.png"));
            verify(fixture.takeLog().join("\n").indexOf("Refused to save a picture of an item as notes.txt") >= 0);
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
