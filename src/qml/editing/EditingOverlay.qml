import QtQuick 2.15
import QtQuick.Controls 2.15
import Quillon.Runtime 1.0

// The editor's hands on the page: a click selects the topmost item there
// (Ctrl adds or takes it away, Shift adds; inside a selected group the
// item in it; on the empty page the page), a drag moves the selected items,
// the handles resize them (Alt: about the centre) and turn them, and the
// handles of a selected interactive image move. Each gesture is one undo
// step. A double click opens the inspector tab of what it hits; Delete
// deletes the selected items. Everything goes through the main window's
// slots and its geometry and item editors; what is drawn follows the model.
Item {
    id: overlay
    objectName: "editingOverlay"

    property var pageView: null
    readonly property var page: pageView ? pageView.page : null
    readonly property var pageLayer: pageView ? pageView.itemsLayer : null
    readonly property var geometry: editor ? editor.pageItemEditor : null
    readonly property var selection: editor ? editor.selectedPaths : []
    readonly property var selectedItems: editor ? editor.selectedPageItemPaths : []

    focus: true
    Keys.onDeletePressed: editor.deleteSelectedItems()

    // While a gesture moves, resizes or turns the selection, the page's
    // layer and the boxes draw the items that stand still from caches.
    readonly property var moving: hands.moved && (hands.gesture === "move" || hands.gesture === "resize"
                                                  || hands.gesture === "rotate") ? selectedItems : []
    Binding {
        target: overlay.pageLayer
        when: overlay.pageLayer !== null
        property: "moving"
        value: overlay.moving
    }

    // Every item's outline, over all the widgets and under the selection.
    BoxesLayer {
        parent: overlay.pageLayer
        anchors.fill: parent
        z: 2999999
        container: overlay.page
        showBoxes: overlay.pageView ? overlay.pageView.scene.showBoundingBoxes : false
        highlightedPaths: overlay.pageView ? overlay.pageView.scene.highlightedPaths : []
        moving: overlay.moving
        cachesStill: overlay.pageLayer !== null && overlay.pageLayer.cachesStill
    }

    // The outlines of the selected items, drawn in the page's own layer.
    Item {
        parent: overlay.pageLayer
        anchors.fill: parent
        z: 3000000
        Repeater {
            id: frames
            model: overlay.pageLayer ? overlay.selectedItems : []
            SelectionFrame {
                base: runtime.baseAt(modelData)
                active: index === 0
                layerWidth: overlay.pageLayer ? overlay.pageLayer.width : 1
                layerHeight: overlay.pageLayer ? overlay.pageLayer.height : 1
            }
        }
    }
    readonly property var activeFrame: frames.count > 0 ? frames.itemAt(0) : null

    // A single selected group gets fields for its position in per cent.
    readonly property var selectedGroup: {
        if (selection.length !== 1 || selectedItems.length !== 1)
            return null;
        var base = runtime.baseAt(selection[0]);
        return base && base.kind === undefined ? base : null;
    }
    Row {
        id: groupFields
        objectName: "groupFields"
        visible: overlay.selectedGroup !== null && overlay.activeFrame !== null
        spacing: 4
        z: 10
        readonly property point at: visible ? overlay.activeFrame.mapToItem(overlay, 0, 0) : Qt.point(0, 0)
        x: Math.max(0, Math.min(overlay.width - width, at.x))
        y: Math.max(0, at.y - height - 8)
        readonly property var groupValues: overlay.selectedGroup ? runtime.values(overlay.selectedGroup).base : null
        Repeater {
            model: ["x", "y"]
            TextField {
                objectName: "group" + modelData.toUpperCase()
                width: 80
                selectByMouse: true
                validator: DoubleValidator { bottom: -1000; top: 1000; decimals: 2 }
                text: groupFields.groupValues ? (groupFields.groupValues[modelData] * 100).toFixed(2) : ""
                leftPadding: 22
                Text { x: 6; anchors.verticalCenter: parent.verticalCenter; text: modelData.toUpperCase(); color: "#808080" }
                Text { anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; text: "%"; color: "#808080" }
                onEditingFinished: {
                    var value = parseFloat(text.replace(",", "."));
                    if (!isFinite(value))
                        return;
                    if (modelData === "x")
                        editor.groupX = value;
                    else
                        editor.groupY = value;
                }
            }
        }
    }

    // The handle of an interactive image being dragged.
    Rectangle {
        id: ghost
        objectName: "handleGhost"
        visible: false
        width: 16
        height: 16
        radius: 8
        color: "#800381ef"
        border.color: "white"
        z: 11
    }

    // The page item frame (in the page's layers) of a base.
    function frameOf(item, base) {
        if (!item)
            return null;
        var children = item.children;
        for (var i = 0; i < children.length; ++i) {
            var child = children[i];
            if (child.objectName === "pageItem" && child.base === base)
                return child;
            var found = frameOf(child, base);
            if (found)
                return found;
        }
        return null;
    }

    function layerPoint(x, y) {
        return pageLayer.mapFromItem(overlay, x, y);
    }
    function pathAt(x, y, selected) {
        var p = layerPoint(x, y);
        return runtime.pathAt(page, p.x, p.y, pageLayer.width, pageLayer.height, selected);
    }
    function contains(item, x, y) {
        if (!item || !item.visible)
            return false;
        var p = item.mapFromItem(overlay, x, y);
        return p.x >= 0 && p.y >= 0 && p.x <= item.width && p.y <= item.height;
    }

    // What a press on a selected interactive image's handle takes.
    function imageHandleAt(x, y) {
        var blocks = editor.selectedBlockPaths;
        for (var i = 0; i < blocks.length; ++i) {
            var base = runtime.baseAt(blocks[i]);
            if (!base || base.kind !== Block.InteractiveImage)
                continue;
            var frame = frameOf(pageLayer, base);
            var kind = frame ? frame.kindItem : null;
            if (!kind || !kind.handleAt)
                continue;
            var p = kind.mapFromItem(overlay, x, y);
            var row = kind.handleAt(p.x, p.y);
            if (row >= 0)
                return { "path": blocks[i], "row": row, "kind": kind };
        }
        return null;
    }

    MouseArea {
        id: hands
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        enabled: overlay.page !== null && overlay.pageLayer !== null

        // The gesture under way: "" (none), "press", "move", "resize",
        // "rotate" or "handle".
        property string gesture: ""
        property point start
        property point last
        property var startRect
        property real startAngle: 0
        property var handle: null
        property var imageHandle: null
        property string releaseSelects: ""
        property bool moved: false

        cursorShape: {
            if (gesture === "move")
                return Qt.ClosedHandCursor;
            var h = overlay.activeFrame && containsMouse ? overlay.activeFrame.handleAt(overlay, mouseX, mouseY) : null;
            if (h === "rotate")
                return Qt.PointingHandCursor;
            if (h)
                return h.sx === 0 ? Qt.SizeVerCursor : (h.sy === 0 ? Qt.SizeHorCursor
                       : (h.sx === h.sy ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor));
            return Qt.ArrowCursor;
        }

        onPressed: {
            overlay.forceActiveFocus();
            gesture = "";
            moved = false;
            releaseSelects = "";
            start = Qt.point(mouse.x, mouse.y);
            last = start;

            var h = overlay.activeFrame ? overlay.activeFrame.handleAt(overlay, mouse.x, mouse.y) : null;
            if (h && !(mouse.modifiers & (Qt.ControlModifier | Qt.ShiftModifier))) {
                var b = overlay.activeFrame.b;
                startRect = { "w": b.width, "h": b.height };
                if (h === "rotate") {
                    gesture = "rotate";
                    startAngle = b.rotationZ;
                } else {
                    gesture = "resize";
                    handle = h;
                }
                overlay.geometry.beginGesture();
                return;
            }

            imageHandle = overlay.imageHandleAt(mouse.x, mouse.y);
            if (imageHandle && !(mouse.modifiers & (Qt.ControlModifier | Qt.ShiftModifier))) {
                gesture = "handle";
                return;
            }

            var inner = overlay.pathAt(mouse.x, mouse.y, overlay.selection);
            var outer = overlay.pathAt(mouse.x, mouse.y, []);
            if (mouse.modifiers & Qt.ControlModifier) {
                if (editor.isPathSelected(inner))
                    editor.removePathFromSelection(inner);
                else
                    editor.addPathToSelection(inner);
                return;
            }
            if (mouse.modifiers & Qt.ShiftModifier) {
                editor.addPathToSelection(inner);
                return;
            }
            var onPage = inner === runtime.basePath(overlay.page);
            if (editor.isPathSelected(inner) && !onPage) {
                // Keep the selection for a drag; a plain click picks the one.
                if (overlay.selection.length > 1)
                    releaseSelects = inner;
            } else if (outer !== inner && editor.isPathSelected(outer)) {
                // A press inside a selected group: drag the group, or pick
                // the item in it with a click.
                releaseSelects = inner;
            } else {
                editor.setSelectedPath(inner);
            }
            gesture = onPage ? "" : "press";
        }

        onPositionChanged: {
            if (!pressed || gesture === "")
                return;
            var p = Qt.point(mouse.x, mouse.y);
            if (!moved && Math.abs(p.x - start.x) < 3 && Math.abs(p.y - start.y) < 3)
                return;
            var layerW = overlay.pageLayer.width;
            var layerH = overlay.pageLayer.height;
            if (gesture === "press") {
                gesture = "move";
                overlay.geometry.beginGesture();
            }
            moved = true;
            if (gesture === "move") {
                var from = overlay.layerPoint(last.x, last.y);
                var to = overlay.layerPoint(p.x, p.y);
                overlay.geometry.relativeMove((to.x - from.x) / layerW, (to.y - from.y) / layerH);
                last = p;
            } else if (gesture === "resize") {
                var a0 = overlay.layerPoint(start.x, start.y);
                var a1 = overlay.layerPoint(p.x, p.y);
                // The drag in the item's own (unturned) directions.
                var angle = -overlay.activeFrame.angle * Math.PI / 180;
                var dx = (a1.x - a0.x) * Math.cos(angle) - (a1.y - a0.y) * Math.sin(angle);
                var dy = (a1.x - a0.x) * Math.sin(angle) + (a1.y - a0.y) * Math.cos(angle);
                var fromCenter = (mouse.modifiers & Qt.AltModifier) !== 0;
                var factor = fromCenter ? 2 : 1;
                var w = Math.max(0.005, startRect.w + handle.sx * factor * dx / layerW);
                var h = Math.max(0.005, startRect.h + handle.sy * factor * dy / layerH);
                if (fromCenter) {
                    overlay.geometry.resizeFromCenter(w, h);
                } else {
                    var anchor = (handle.sx > 0 ? Qt.AlignLeft : (handle.sx < 0 ? Qt.AlignRight : Qt.AlignHCenter))
                               | (handle.sy > 0 ? Qt.AlignTop : (handle.sy < 0 ? Qt.AlignBottom : Qt.AlignVCenter));
                    overlay.geometry.resize(w, h, anchor);
                }
            } else if (gesture === "rotate") {
                var pivot = overlay.activeFrame.mapToItem(overlay, overlay.activeFrame.pivotX, overlay.activeFrame.pivotY);
                var begin = Math.atan2(start.y - pivot.y, start.x - pivot.x);
                var now = Math.atan2(p.y - pivot.y, p.x - pivot.x);
                var turned = startAngle + (now - begin) * 180 / Math.PI;
                while (turned > 180) turned -= 360;
                while (turned <= -180) turned += 360;
                if (mouse.modifiers & Qt.ShiftModifier)
                    turned = Math.round(turned / 15) * 15;
                overlay.geometry.setRotationZ(turned);
            } else if (gesture === "handle") {
                ghost.x = p.x - ghost.width / 2;
                ghost.y = p.y - ghost.height / 2;
                ghost.visible = true;
            }
        }

        onReleased: {
            if (gesture === "handle" && moved && imageHandle) {
                var kind = imageHandle.kind;
                var local = kind.mapFromItem(overlay, mouse.x, mouse.y);
                var at = kind.positionAt(local.x, local.y);
                if (editor.mapModelEditor)
                    editor.mapModelEditor.moveItem(imageHandle.path, imageHandle.row, at.x, at.y);
            } else if (!moved && releaseSelects !== "") {
                editor.setSelectedPath(releaseSelects);
            }
            ghost.visible = false;
            gesture = "";
            imageHandle = null;
        }

        onCanceled: {
            ghost.visible = false;
            gesture = "";
        }

        onDoubleClicked: {
            var view = overlay.pageView;
            if (overlay.contains(view.topBar, mouse.x, mouse.y) || overlay.contains(view.bottomBar, mouse.x, mouse.y)) {
                var bar = overlay.contains(view.topBar, mouse.x, mouse.y) ? view.topBar : view.bottomBar;
                if (overlay.barButtonAt(bar, mouse.x, mouse.y) === "contents")
                    editor.selectQmlContentMenu();
                else
                    editor.selectQmlMainBar();
                return;
            }
            if (overlay.contains(view.pageTitle, mouse.x, mouse.y)) {
                editor.selectQmlPageTitle();
                return;
            }
            if (overlay.activeFrame && overlay.activeFrame.handleAt(overlay, mouse.x, mouse.y)) {
                editor.selectQmlPageItemGeometry();
                return;
            }
            var path = overlay.pathAt(mouse.x, mouse.y, overlay.selection);
            if (path === runtime.basePath(overlay.page)) {
                editor.selectQmlPage();
                return;
            }
            var frame = overlay.frameOf(overlay.pageLayer, runtime.baseAt(path));
            if (frame && frame.titleArea && frame.titleArea.height > 0 && overlay.contains(frame.titleArea, mouse.x, mouse.y))
                editor.selectQmlBlockTitle();
            else
                editor.selectQmlBlockProperties();
        }
    }

    // The action of the bar button under a point, or "".
    function barButtonAt(bar, x, y) {
        var buttons = [];
        collect(bar, buttons);
        for (var i = 0; i < buttons.length; ++i) {
            if (buttons[i].visible && contains(buttons[i], x, y))
                return buttons[i].action;
        }
        return "";
    }
    function collect(item, list) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i];
            if (child.objectName === "barButton")
                list.push(child);
            collect(child, list);
        }
    }
}
