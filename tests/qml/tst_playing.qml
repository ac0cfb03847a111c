import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"
import "qrc:/qml/play"
import "Helpers.js" as H

// What the audience does beside the actions: dragging floating widgets,
// drawing with the marker, the trails and the cursor; and how the
// presentation fits screens of other proportions.
Item {
    id: root
    width: 640
    height: 360

    PageView {
        id: view
        anchors.fill: parent
        sizing: "player"
    }
    PlayOverlay {
        id: overlay
        anchors.fill: parent
        pageView: view
    }

    TestCase {
        name: "Playing"
        when: windowShown

        function cleanup() {
            overlay.markerOn = false;
            root.width = 640;
            root.height = 360;
        }

        function frameOf(block) {
            var frames = H.findAll(view, "pageItem");
            for (var i = 0; i < frames.length; ++i) {
                if (frames[i].base === block)
                    return frames[i];
            }
            return null;
        }

        function test_floating_data() {
            // Where the drag starts, in fractions of the widget.
            return [
                { tag: "whole widget", mode: 2, at: [0.5, 0.5], moves: true },
                { tag: "margins only, at the edge", mode: 1, at: [0.02, 0.5], moves: true },
                { tag: "margins only, in the content", mode: 1, at: [0.5, 0.5], moves: false },
                { tag: "floating disabled", mode: 0, at: [0.5, 0.5], moves: false },
                { tag: "fixed widget", mode: 2, at: [0.5, 0.5], moves: false, stationary: true }
            ];
        }

        function test_floating(data) {
            var page = fixture.newPage(false);
            fixture.set(fixture.magazine(), "", "floatingBlocks", String(data.mode));
            var block = fixture.addBlock(14, 0.25, 0.25, 0.5, 0.5);
            if (data.stationary)
                fixture.set(block, "", "stationary", "true");
            var frame = null;
            tryVerify(function() { frame = frameOf(block); return frame !== null && frame.width > 0; });
            wait(50);
            // Dragged on the window: the widget moves under the pointer.
            var start = frame.mapToItem(root, data.at[0] * frame.width, data.at[1] * frame.height);
            mouseDrag(root, start.x, start.y, 64, 36, Qt.LeftButton, Qt.NoModifier, 5);
            var values = runtime.values(block).base;
            if (data.moves) {
                tryVerify(function() { return Math.abs(values.x - 0.35) < 0.01; }, 1000, "x " + values.x);
                verify(Math.abs(values.y - 0.35) < 0.01, "y " + values.y);
            } else {
                compare(values.x, 0.25);
                compare(values.y, 0.25);
            }
            // The project keeps the author's place.
            compare(block.x, 0.25);
        }

        function test_marker() {
            fixture.newPage(false);
            fixture.addPage();
            fixture.set(fixture.magazine(), "presentation", "painterColor", "#00ff00");
            fixture.set(fixture.magazine(), "presentation", "painterSize", "12");
            var area = H.find(overlay, "markerArea");
            // Off, the marker takes nothing and draws nothing.
            verify(!area.enabled);
            overlay.markerOn = true;
            tryVerify(function() { return area.enabled; });
            // The bars keep their presses: the marker can be turned off.
            fixture.set(fixture.magazine(), "bar", "showBars", "true");
            tryVerify(function() { return view.topBar.visible && view.bottomBar.visible && view.topBar.height > 0; });
            compare(area.mapToItem(root, 0, 0).y, view.topBar.mapToItem(root, 0, view.topBar.height).y);
            compare(area.mapToItem(root, 0, area.height).y, view.bottomBar.mapToItem(root, 0, 0).y);
            mouseDrag(area, 100, 100, 200, 0, Qt.LeftButton, Qt.NoModifier, 5);
            tryVerify(function() { return overlay.marker.drawn; });
            tryVerify(function() { return fixture.pixel(fixture.grab(root), 200, 100) === "#00ff00"; });
            // A page change wipes the drawing.
            verify(contentController.nextPage());
            tryVerify(function() { return !overlay.marker.drawn; });
            tryVerify(function() { return fixture.pixel(fixture.grab(root), 200, 100) !== "#00ff00"; });
            mouseDrag(area, 100, 150, 200, 0, Qt.LeftButton, Qt.NoModifier, 5);
            tryVerify(function() { return fixture.pixel(fixture.grab(root), 200, 150) === "#00ff00"; });
            // Turned off, it goes too.
            overlay.markerOn = false;
            tryVerify(function() { return fixture.pixel(fixture.grab(root), 200, 150) !== "#00ff00"; });
        }

        function test_trailsAndCursor() {
            fixture.newPage(false);
            var trails = H.find(overlay, "touchTrails");
            verify(!trails.active);
            fixture.set(fixture.magazine(), "presentation", "particlesVisible", "true");
            fixture.set(fixture.magazine(), "presentation", "particlesColor", "#ff8800");
            fixture.set(fixture.magazine(), "presentation", "particlesSize", "30");
            tryVerify(function() { return trails.active; });
            compare(String(trails.color), "#ff8800");
            compare(trails.size, 30);

            // The cursor shows unless the presentation hides it.
            compare(H.find(overlay, "cursorHider"), null);
            fixture.set(fixture.magazine(), "presentation", "showCursor", "false");
            tryVerify(function() { return H.find(overlay, "cursorHider") !== null; });
            compare(H.find(overlay, "cursorHider").cursorShape, Qt.BlankCursor);
            // Not playing, nothing is hidden or trailed.
            overlay.playing = false;
            compare(H.find(overlay, "cursorHider"), null);
            verify(!trails.active);
            overlay.playing = true;
        }

        function test_fit_data() {
            // Window sizes for a 640 x 360 presentation, and where its page
            // area lands.
            return [
                { tag: "fit, wider screen", mode: 1, w: 800, h: 360, rect: [80, 0, 640, 360] },
                { tag: "fit, taller screen, top", mode: 1, w: 640, h: 600, v: 32, rect: [0, 0, 640, 360] },
                { tag: "fit, taller screen, bottom", mode: 1, w: 640, h: 600, v: 64, rect: [0, 240, 640, 360] },
                { tag: "fit, half size", mode: 1, w: 320, h: 400, rect: [0, 110, 320, 180] },
                { tag: "stretch", mode: 0, w: 800, h: 600, rect: [0, 0, 800, 600] },
                { tag: "pad, right", mode: 2, w: 800, h: 600, hor: 2, rect: [160, 120, 640, 360] },
                { tag: "pad, smaller screen, left top", mode: 2, w: 320, h: 200, hor: 1, v: 32, rect: [0, 0, 640, 360] }
            ];
        }

        function test_fit(data) {
            var page = fixture.newPage(false);
            fixture.set(page, "style", "pageBackgroundColor", "#ff0000");
            var mag = fixture.magazine();
            fixture.set(mag, "", "ratioFillMode", String(data.mode));
            fixture.set(mag, "", "ratioAnchorsHorizontal", String(data.hor || 4));
            fixture.set(mag, "", "ratioAnchorsVertical", String(data.v || 128));
            root.width = data.w;
            root.height = data.h;
            var area = H.find(view, "pageArea");
            tryVerify(function() {
                var p = area.mapToItem(root, 0, 0);
                return Math.abs(p.x - data.rect[0]) < 0.5 && Math.abs(p.y - data.rect[1]) < 0.5
                        && Math.abs(area.width - data.rect[2]) < 0.5 && Math.abs(area.height - data.rect[3]) < 0.5;
            }, 1000, "page area at " + area.mapToItem(root, 0, 0) + " " + area.width + "x" + area.height);
            if (data.rect[0] > 0 || data.rect[1] > 0) {
                // The bands show black, or the page's background when it
                // covers the whole screen.
                var image = fixture.grab(root);
                compare(fixture.pixel(image, 2, 2), "#000000");
                fixture.set(mag, "", "ratioBackground", "true");
                tryVerify(function() { return fixture.pixel(fixture.grab(root), 2, 2) === "#ff0000"; });
                fixture.set(mag, "", "ratioBackground", "false");
            }
        }
        function test_scaleFonts_data() {
            // The fonts at 20 magazine pixels, the widget half the page wide;
            // size: the text's pixel size, frame: the widget's width.
            return [
                { tag: "fit, own size", mode: 1, w: 640, h: 360, scaled: true, size: 20, frame: 320 },
                { tag: "fit, own size, fonts kept", mode: 1, w: 640, h: 360, scaled: false, size: 20, frame: 320 },
                { tag: "fit, half size", mode: 1, w: 320, h: 400, scaled: true, size: 10, frame: 160 },
                { tag: "fit, half size, fonts kept", mode: 1, w: 320, h: 400, scaled: false, size: 20, frame: 160 },
                { tag: "fit, double size", mode: 1, w: 1280, h: 900, scaled: true, size: 40, frame: 640 },
                { tag: "fit, double size, fonts kept", mode: 1, w: 1280, h: 900, scaled: false, size: 20, frame: 640 },
                { tag: "stretch, fonts kept", mode: 0, w: 1280, h: 720, scaled: false, size: 20, frame: 640 },
                { tag: "own size, fonts kept", mode: 2, w: 1280, h: 720, scaled: false, size: 20, frame: 320 }
            ];
        }

        // The switch takes the fit out of the size of text only: the page
        // title, a widget's title and its text; the widget itself still
        // follows the fit.
        function test_scaleFonts(data) {
            var page = fixture.newPage(false);
            var mag = fixture.magazine();
            fixture.set(mag, "", "ratioFillMode", String(data.mode));
            fixture.set(mag, "", "ratioFont", String(data.scaled));
            fixture.set(page, "", "title", "Title");
            fixture.set(page, "font0", "size", "20");
            var block = fixture.addBlock(0, 0.25, 0.25, 0.5, 0.5, { plainText: "Text" });
            fixture.set(block, "font2", "size", "20");
            fixture.set(block, "font1", "size", "20");
            fixture.set(block, "", "title", "Heading");
            fixture.set(block, "style", "blockShowTitle", "true");
            root.width = data.w;
            root.height = data.h;
            var frame = null;
            tryVerify(function() { frame = frameOf(block); return frame !== null && Math.abs(frame.width - data.frame) < 0.5; },
                      1000, "widget " + (frame ? frame.width : "missing"));
            var text = H.find(view, "textColumn");
            var title = H.find(view, "blockTitle");
            verify(text !== null && title !== null);
            tryCompare(text.font, "pixelSize", data.size);
            compare(H.find(view, "blockTitleText").font.pixelSize, data.size);
            compare(view.pageTitle.font.pixelSize, data.size);
        }

        function test_maximizedOverTheScreen_data() {
            return [
                { tag: "within the page", expanded: false, rect: [80, 0, 640, 360] },
                { tag: "over the whole screen", expanded: true, rect: [0, 0, 800, 360] }
            ];
        }

        function test_maximizedOverTheScreen(data) {
            fixture.newPage(false);
            var mag = fixture.magazine();
            fixture.set(mag, "", "ratioExpanded", String(data.expanded));
            root.width = 800;
            var block = fixture.addBlock(14, 0.25, 0.25, 0.25, 0.25);
            var frame = null;
            tryVerify(function() { frame = frameOf(block); return frame !== null && frame.width > 0; });
            runtime.values(block).base.maximized = true;
            tryVerify(function() {
                var p = frame.mapToItem(root, 0, 0);
                return Math.abs(p.x - data.rect[0]) < 0.5 && Math.abs(p.y - data.rect[1]) < 0.5
                        && Math.abs(frame.width - data.rect[2]) < 0.5 && Math.abs(frame.height - data.rect[3]) < 0.5;
            }, 2000, "maximised at " + frame.mapToItem(root, 0, 0) + " " + frame.width + "x" + frame.height);
            runtime.values(block).base.maximized = false;
            tryVerify(function() { return Math.abs(frame.width - 160) < 0.5; }, 2000);
            compare(H.find(view, "pageArea").clip, true);
        }
    }
}
