import QtQuick 2.15
import QtTest 1.2
import QtMultimedia 5.15
import "qrc:/qml"
import "Helpers.js" as H

// The page as the audience sees it: its style, title and bars, a page
// larger than the screen, the widgets' own style, a block shown for its
// snapshot, and what editing leaves still.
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
        name: "Page"
        when: windowShown

        function cleanup() {
            contentController.appMode = 0;
        }

        function test_background() {
            var page = fixture.newPage(false);
            fixture.set(page, "style", "pageBackgroundColor", "#336699");
            tryVerify(function() { return fixture.pixel(fixture.grab(view), 320, 180) === "#336699"; });
            verify(fixture.writePicture("back.png", "#00ff00", 8, 8));
            fixture.set(page, "style", "pageBackgroundMedia", "back.png");
            fixture.set(page, "style", "pageBackgroundFillMode", "0");
            // Stretched over the page: the picture's white middle at the centre.
            tryVerify(function() { return fixture.pixel(fixture.grab(view), 320, 180) === "#ffffff"; });
            compare(fixture.pixel(fixture.grab(view), 10, 10), "#00ff00");
        }

        function test_title() {
            var page = fixture.newPage(false);
            fixture.set(page, "", "title", "Welcome");
            var title = view.pageTitle;
            tryCompare(title, "visible", true);
            compare(title.text, "Welcome");
            fixture.set(page, "font0", "size", "40");
            fixture.set(page, "font0", "family", "DejaVu Serif");
            tryCompare(title.font, "pixelSize", 40);
            compare(title.font.family, "DejaVu Serif");
            fixture.set(page, "style", "pageShowTitle", "false");
            tryCompare(title, "visible", false);
        }

        function test_bars() {
            fixture.newPage(true);
            fixture.set(fixture.magazine(), "bar", "size", "10");
            fixture.set(fixture.magazine(), "bar", "mainColor", "#ff0000");
            tryCompare(view.topBar, "height", 36);
            verify(view.topBar.visible && view.bottomBar.visible);
            compare(fixture.pixel(fixture.grab(view), 320, 5), "#ff0000");
            compare(fixture.pixel(fixture.grab(view), 320, 355), "#ff0000");
            // The page area lies between them.
            compare(view.itemsLayer.height, 360 - 72);
            // The default buttons stand in the bottom bar.
            var buttons = H.findAll(view.bottomBar, "barButton").filter(function(b) { return b.visible; });
            verify(buttons.length >= 3, buttons.length);
            fixture.set(fixture.magazine(), "bar", "aboveWidgets", "true");
            tryCompare(view.itemsLayer, "height", 360);
            fixture.set(fixture.magazine(), "bar", "hideTopBar", "true");
            tryCompare(view.topBar, "visible", false);
        }

        function test_largerPage() {
            var page = fixture.newPage(false);
            fixture.set(page, "style", "pageWidth", "200");
            fixture.set(page, "style", "pageHeight", "300");
            tryCompare(view.flickable, "contentWidth", 1280);
            compare(view.flickable.contentHeight, 1080);
            compare(view.itemsLayer.width, 1280);
            // Out of range: at most eight screens, at least one.
            fixture.set(page, "style", "pageWidth", "5000");
            tryCompare(view.flickable, "contentWidth", 640 * 8);
            fixture.set(page, "style", "pageWidth", "10");
            tryCompare(view.flickable, "contentWidth", 640);
        }

        function test_blockStyle() {
            fixture.newPage(false);
            var block = fixture.addBlock(0, 0.25, 0.25, 0.5, 0.5, { plainText: "" });
            fixture.set(block, "style", "blockBackgroundColor", "#0000ff");
            tryVerify(function() { return fixture.pixel(fixture.grab(view), 320, 180) === "#0000ff"; });
            fixture.set(block, "style", "blockOpacity", "0");
            tryVerify(function() { return fixture.pixel(fixture.grab(view), 320, 180) === "#ffffff"; });
            fixture.set(block, "style", "blockOpacity", "1");
            // Margins move the content in, by per cent of the widget.
            fixture.set(block, "style", "blockMarginLeft", "10");
            var content = H.find(view, "blockContent");
            tryCompare(content, "x", 32);
            // The title in the header font above the content.
            fixture.set(block, "", "title", "Heading");
            fixture.set(block, "style", "blockShowTitle", "true");
            fixture.set(block, "font1", "size", "30");
            var title = H.find(view, "blockTitle");
            tryVerify(function() { return title.height > 30; });
            verify(content.y >= title.height);
            // A style that inherits takes the page's value.
            fixture.set(block, "style", "blockBackgroundColor", "inherited");
            fixture.set(contentController.currentPage, "style", "blockBackgroundColor", "#00ff00");
            tryVerify(function() { return fixture.pixel(fixture.grab(view), 420, 250) === "#00ff00"; });
        }

        function test_stackingAndRotation() {
            fixture.newPage(false);
            var lower = fixture.addBlock(0, 0.2, 0.2, 0.4, 0.4, {});
            var upper = fixture.addBlock(0, 0.3, 0.3, 0.4, 0.4, {});
            fixture.set(lower, "style", "blockBackgroundColor", "#ff0000");
            fixture.set(upper, "style", "blockBackgroundColor", "#0000ff");
            tryVerify(function() { return fixture.pixel(fixture.grab(view), 250, 150) === "#0000ff"; });
            fixture.set(lower, "", "zOrder", "5");
            tryVerify(function() { return fixture.pixel(fixture.grab(view), 250, 150) === "#ff0000"; });
            // Turned by 90 degrees about its top left corner, the upper block
            // now covers what lies left of that corner.
            fixture.set(upper, "", "rotationSnap", "33");
            fixture.set(upper, "", "rotationZ", "90");
            tryVerify(function() { return fixture.pixel(fixture.grab(view), 100, 300) === "#0000ff"; });
        }

        function test_stackingWhileEditing() {
            // While editing, the items are made between frames, the last
            // first: each still stands by its zOrder, then by its order.
            contentController.appMode = 1;
            fixture.newPage(false);
            var colours = ["#ff0000", "#0000ff", "#00ff00"];
            var blocks = [];
            for (var i = 0; i < 3; ++i) {
                blocks.push(fixture.addBlock(0, 0.2 + i * 0.1, 0.2 + i * 0.1, 0.4, 0.4, {}));
                fixture.set(blocks[i], "style", "blockBackgroundColor", colours[i]);
            }
            fixture.set(blocks[0], "", "zOrder", "5");
            var at = [[230, 130, "#ff0000"], [300, 200, "#ff0000"], [420, 240, "#00ff00"], [420, 120, "#0000ff"]];
            for (var j = 0; j < at.length; ++j) {
                var p = at[j];
                tryVerify(function() { return fixture.pixel(fixture.grab(view), p[0], p[1]) === p[2]; }, 5000,
                          "at " + p[0] + "," + p[1]);
            }
        }

        function test_stillItemsCachedWhileMoving() {
            // Where OpenGL draws the whole page on every frame, the items that
            // stand still while others move are drawn from a cache under the
            // moving ones and one over them; the page end-to-end test looks at
            // the drawing.
            contentController.appMode = 1;
            fixture.newPage(false);
            var blocks = [];
            for (var i = 0; i < 4; ++i)
                blocks.push(fixture.addBlock(0, 0.2 + i * 0.1, 0.2 + i * 0.1, 0.4, 0.4, {}));
            // Stacked 1, 2, 3, 0 from the bottom up.
            fixture.set(blocks[0], "", "zOrder", "5");
            var layer = view.itemsLayer;
            var placeOf = function(block) {
                var items = H.findAll(layer, "pageItem").filter(function(item) { return item.base === block; });
                return items.length === 1 ? items[0].parent : null;
            };
            tryVerify(function() { return blocks.every(function(b) { return placeOf(b) !== null; }); });
            var path = function(i) { return runtime.basePath(blocks[i]); };

            // Once the places are made, the page is drawn once into a cache's
            // texture out of sight, so that the first gesture does not wait
            // for the renderer to ready it; then that texture goes.
            layer.cachesStill = true;
            var warmer = null;
            tryVerify(function() { warmer = H.find(layer.parent, "cacheWarmer"); return warmer !== null; });
            compare(warmer.sourceItem, layer);
            verify(warmer.width <= 1 && warmer.height <= 1 && warmer.parent.z < layer.z);
            tryVerify(function() { return H.find(layer.parent, "cacheWarmer") === null; }, 5000);

            layer.moving = [path(2)];
            var under = placeOf(blocks[1]).parent;
            var over = placeOf(blocks[0]).parent;
            compare(placeOf(blocks[2]).parent, layer);
            verify(under !== layer && over !== layer && under !== over);
            compare(placeOf(blocks[3]).parent, over);
            verify(under.z < placeOf(blocks[2]).z && over.z > placeOf(blocks[2]).z);
            verify(under.layer.enabled && over.layer.enabled);

            // Two moving at once: what stacks between them is drawn as ever.
            layer.moving = [path(1), path(3)];
            compare(placeOf(blocks[1]).parent, layer);
            compare(placeOf(blocks[2]).parent, layer);
            compare(placeOf(blocks[3]).parent, layer);
            compare(placeOf(blocks[0]).parent, over);
            verify(!under.visible && !under.layer.enabled);

            // The gesture over, every place is back in the layer.
            layer.moving = [];
            for (var j = 0; j < blocks.length; ++j)
                compare(placeOf(blocks[j]).parent, layer);
            verify(!over.visible && !over.layer.enabled);
            // Without the caches (the software renderer), nothing moves.
            layer.cachesStill = false;
            layer.moving = [path(2)];
            compare(placeOf(blocks[0]).parent, layer);
            layer.moving = [];
            layer.cachesStill = Qt.binding(function() { return layer.scene !== null && layer.scene.openGL; });
        }

        function test_snapshotShowsTheBlockMaximised() {
            fixture.newPage(false);
            fixture.set(fixture.magazine(), "", "barFillWidth", "50");
            fixture.set(fixture.magazine(), "", "barFillHeight", "40");
            var web = fixture.addBlock(3, 0.05, 0.05, 0.2, 0.2, { webUrl: "" });
            var frame = H.find(view, "pageItem");
            tryCompare(frame, "width", 128);
            web.takeSnapshot(true);
            tryCompare(frame, "x", 160);
            compare(frame.y, 108);
            compare(frame.width, 320);
            compare(frame.height, 144);
            compare(web.maximizedRect(), Qt.rect(0.25, 0.3, 0.5, 0.4));
            web.takeSnapshot(false);
            tryCompare(frame, "x", 32);
        }

        function test_editingLeavesMediaStill() {
            verify(fixture.writeVideo("clip.mp4"));
            contentController.appMode = 1;
            fixture.newPage(false);
            fixture.addBlock(6, 0.1, 0.1, 0.8, 0.8, { videoFile: "clip.mp4", autoplay: "true" });
            // While editing, the page's items are made between frames.
            var surface = null;
            tryVerify(function() { surface = H.find(view, "video"); return surface && surface.source; });
            wait(500);
            verify(surface.source.playbackState !== 1, "plays while editing");
            contentController.appMode = 2;
            fixture.newPage(false);
            fixture.addBlock(6, 0.1, 0.1, 0.8, 0.8, { videoFile: "clip.mp4", autoplay: "true" });
            surface = H.find(view, "video");
            tryVerify(function() { return surface && surface.source && surface.source.playbackState === 1; }, 5000);
        }

        // A video widget the editor made while editing plays when play
        // mode begins, with its sound track where there is no sound device:
        // its frames change. The playback bar's button stops it and starts
        // it again; editing stops it.
        function test_playModePlaysTheVideoMadeWhileEditing() {
            verify(fixture.writeVideo("film.mp4", true, 4));
            contentController.appMode = 1;
            fixture.newPage(false);
            var block = fixture.addBlock(6, 0.1, 0.1, 0.8, 0.8, { videoFile: "film.mp4", autoplay: "true", loop: "true" });
            fixture.set(block, "style", "blockControls", "1");
            var surface = null;
            var frames = null;
            tryVerify(function() {
                surface = H.find(view, "video");
                frames = H.find(view, "videoFrames");
                return surface && surface.source && frames && frames.hasFrame;
            }, 10000);
            var still = fixture.grab(frames);
            wait(500);
            compare(fixture.difference(still, fixture.grab(frames)), 0, "moves while editing");

            contentController.appMode = 2;
            tryCompare(surface.source, "playbackState", MediaPlayer.PlayingState, 5000);
            tryVerify(function() { return fixture.difference(still, fixture.grab(frames)) > 0.02; }, 5000,
                      "the frames do not change in play mode");

            var bar = H.find(view, "playbackToolbar");
            verify(bar !== null, "no playback bar");
            mouseClick(bar, bar.height / 2, bar.height / 2);
            tryCompare(surface.source, "playbackState", MediaPlayer.PausedState);
            // A frame on its way when the button was pressed may still come.
            wait(300);
            var paused = fixture.grab(frames);
            wait(500);
            compare(fixture.difference(paused, fixture.grab(frames)), 0, "moves while paused");
            mouseClick(bar, bar.height / 2, bar.height / 2);
            tryCompare(surface.source, "playbackState", MediaPlayer.PlayingState);
            tryVerify(function() { return fixture.difference(paused, fixture.grab(frames)) > 0.02; }, 5000,
                      "the frames do not change after the bar's button");

            contentController.appMode = 1;
            tryCompare(surface.source, "playbackState", MediaPlayer.PausedState);
        }

        function test_loadingWhileScrolling() {
            var page = fixture.newPage(false);
            fixture.set(page, "style", "pageHeight", "400");
            fixture.set(page, "", "loadOnlyVisibleBlocks", "true");
            fixture.set(page, "", "unloadLoaded", "true");
            var near = fixture.addBlock(0, 0.1, 0.05, 0.5, 0.1, { plainText: "near" });
            var far = fixture.addBlock(0, 0.1, 0.9, 0.5, 0.05, { plainText: "far" });
            var kept = fixture.addBlock(0, 0.1, 0.95, 0.5, 0.05, { plainText: "kept" });
            fixture.set(kept, "", "notUnload", "true");
            var loaded = function() {
                return H.findAll(view, "textColumn").map(function(t) { return t.text; }).sort().join(" ");
            };
            tryVerify(function() { return loaded() === "near"; });
            // Scrolled to the end: the far ones load, the near one goes.
            view.flickable.contentY = view.flickable.contentHeight - view.flickable.height;
            tryVerify(function() { return loaded() === "far kept"; });
            // Back at the top, the one that must stay stays.
            view.flickable.contentY = 0;
            tryVerify(function() { return loaded() === "kept near"; });
            // The editor shows every widget, whatever the page says.
            contentController.appMode = 1;
            tryVerify(function() { return loaded() === "far kept near"; });
        }

        function test_blockBoundToTableCells() {
            verify(fixture.writeTable("cells.sqlite", false));
            fixture.newPage(false);
            var text = fixture.addBlock(0, 0.1, 0.1, 0.8, 0.8, { plainText: "not this" });
            fixture.set(text, "", "database", "cells.sqlite");
            fixture.set(text, "", "dbFieldName", "name");
            fixture.set(text, "", "dbRowStart", "1");
            fixture.set(text, "", "dbRowCount", "2");
            tryVerify(function() { var t = H.find(view, "textColumn"); return t && t.text === "Row 2\nRow 3"; });
            // The row id, when given, picks the row.
            fixture.set(text, "", "dbRowId", "4");
            tryVerify(function() { return H.find(view, "textColumn").text === "Row 4"; });
        }

        function test_groupItemsAndHiddenItems() {
            fixture.newPage(false);
            var group = fixture.addGroup(0.1, 0.1, 0.5, 0.5);
            var hidden = fixture.addBlock(0, 0.7, 0.7, 0.2, 0.2, {});
            fixture.set(hidden, "", "visible", "false");
            tryCompare(H.findAll(view, "pageItem").filter(function(i) { return i.visible; }), "length", 1);
        }
    }
}
