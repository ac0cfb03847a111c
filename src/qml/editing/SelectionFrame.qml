import QtQuick 2.15
import "../Runtime.js" as R

// The outline of one selected page item, turned with it; the active item
// (the one the geometry editor shows) also gets its eight resize handles
// and, for a block, the rotation handle.
Item {
    id: frame
    objectName: "selectionFrame"

    property var base: null
    property bool active: false
    property real layerWidth: 1
    property real layerHeight: 1
    property real handleSize: 9

    readonly property var b: base ? runtime.values(base).base : null
    readonly property bool isBlock: base !== null && base.kind !== undefined
    readonly property real angle: isBlock && b ? b.rotationZ : 0
    readonly property real pivotX: width * R.pivotX(isBlock && b ? b.rotationSnap : 0)
    readonly property real pivotY: height * R.pivotY(isBlock && b ? b.rotationSnap : 0)

    x: b ? b.x * layerWidth : 0
    y: b ? b.y * layerHeight : 0
    width: b ? b.width * layerWidth : 0
    height: b ? b.height * layerHeight : 0
    transform: Rotation { origin.x: frame.pivotX; origin.y: frame.pivotY; angle: frame.angle }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        color: "transparent"
        border.color: "#0381ef"
        border.width: 2
    }

    // The handles, each with the side it moves: sx, sy of -1, 0, 1.
    Repeater {
        id: handles
        model: frame.active ? [[-1, -1], [0, -1], [1, -1], [1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0]] : []
        Rectangle {
            objectName: "resizeHandle"
            readonly property int sx: modelData[0]
            readonly property int sy: modelData[1]
            width: frame.handleSize
            height: frame.handleSize
            x: (sx + 1) / 2 * frame.width - width / 2
            y: (sy + 1) / 2 * frame.height - height / 2
            color: "white"
            border.color: "#0381ef"
            border.width: 1
        }
    }

    Rectangle {
        id: rotationHandle
        objectName: "rotationHandle"
        visible: frame.active && frame.isBlock
        width: frame.handleSize + 2
        height: width
        radius: width / 2
        x: frame.width / 2 - width / 2
        y: -frame.handleSize * 3 - height / 2
        color: "#0381ef"
        border.color: "white"
        Rectangle {
            width: 1
            height: frame.handleSize * 2
            x: parent.width / 2
            y: parent.height
            color: "#0381ef"
        }
    }

    // What a point (in item's coordinates) hits: a resize handle as
    // {sx, sy}, "rotate", or null.
    function handleAt(item, px, py) {
        if (!active)
            return null;
        var margin = handleSize / 2;
        for (var i = 0; i < handles.count; ++i) {
            var h = handles.itemAt(i);
            var p = h.mapFromItem(item, px, py);
            if (p.x >= -margin && p.y >= -margin && p.x <= h.width + margin && p.y <= h.height + margin)
                return { "sx": h.sx, "sy": h.sy };
        }
        if (rotationHandle.visible) {
            var r = rotationHandle.mapFromItem(item, px, py);
            if (r.x >= -margin && r.y >= -margin && r.x <= rotationHandle.width + margin && r.y <= rotationHandle.height + margin)
                return "rotate";
        }
        return null;
    }
}
