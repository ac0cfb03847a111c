import QtQuick 2.15
import ".."
import "../Runtime.js" as R

// The outlines of a container's page items while the author edits: every
// widget's bounding box when the author wants them, the highlighted items
// and every group. They stand above all the page's widgets, so that a
// widget that draws nothing, or one under another, can still be found. A
// group's items are drawn by a layer of their own, in page coordinates like
// the group itself. Like the page's items, the boxes are made a few at a
// time between frames.
Item {
    id: boxesLayer
    objectName: "boxesLayer"

    property var container: null
    property bool showBoxes: false
    property var highlightedPaths: []
    // The paths of the items being moved, and whether the other boxes are
    // drawn from caches meanwhile.
    property alias moving: caches.moving
    property alias cachesStill: caches.enabled

    StillCaches {
        id: caches
        host: boxesLayer
        places: places
    }

    // Each box stands in a place of its own, made at once in the items'
    // order: boxes made between frames come last first, and as siblings
    // each would displace, and have drawn again, all those made before.
    Repeater {
        id: places
        model: boxesLayer.container ? runtime.itemsModel(boxesLayer.container) : null

        delegate: Loader {
            // Stacked in the items' order, whatever order they are made in.
            z: index
            asynchronous: true
            // A box not shown keeps its place out of the view too.
            visible: item === null || item.shown

            // Each box is its dark line, with the light one inside it: one of
            // the two shows on any page. A group's box holds the layer of the
            // group's items, in page coordinates.
            sourceComponent: Rectangle {
                id: box
                objectName: "boundingBox"
                readonly property var base: model.item
                readonly property bool isGroup: model.kind < 0
                readonly property var b: base ? runtime.values(base).base : null
                readonly property string path: base ? runtime.basePath(base) : ""
                readonly property bool highlighted: boxesLayer.highlightedPaths.indexOf(path) >= 0
                readonly property bool shown: b !== null && b.visible && (highlighted || boxesLayer.showBoxes || isGroup)
                visible: shown
                x: b ? b.x * boxesLayer.width : 0
                y: b ? b.y * boxesLayer.height : 0
                width: b ? b.width * boxesLayer.width : 0
                height: b ? b.height * boxesLayer.height : 0
                transform: Rotation {
                    origin.x: box.width * R.pivotX(box.b && !box.isGroup ? box.b.rotationSnap : 0)
                    origin.y: box.height * R.pivotY(box.b && !box.isGroup ? box.b.rotationSnap : 0)
                    angle: box.b && !box.isGroup ? box.b.rotationZ : 0
                }
                color: "transparent"
                border.width: highlighted ? 2 : 1
                border.color: highlighted ? "#0381ef" : (isGroup ? "#60808080" : "#707070")

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    visible: !box.highlighted && !box.isGroup
                    color: "transparent"
                    border.width: 1
                    border.color: "#d0d0d0"
                }

                // Empty but for a group, and then out of the view.
                Loader {
                    x: -box.x
                    y: -box.y
                    width: boxesLayer.width
                    height: boxesLayer.height
                    visible: item !== null
                    active: box.isGroup
                    source: "BoxesLayer.qml"
                    onLoaded: {
                        item.container = Qt.binding(function() { return box.base; });
                        item.showBoxes = Qt.binding(function() { return boxesLayer.showBoxes; });
                        item.highlightedPaths = Qt.binding(function() { return boxesLayer.highlightedPaths; });
                    }
                }
            }
        }
    }
}
