import QtQuick 2.15
import "../Runtime.js" as R

// The outlines of a container's page items while the author edits: every
// widget's bounding box when the author wants them, the highlighted items
// and every group. They stand above all the page's widgets, so that a
// widget that draws nothing, or one under another, can still be found. A
// group's items are drawn by a layer of their own, in page coordinates like
// the group itself.
Item {
    id: boxesLayer
    objectName: "boxesLayer"

    property var container: null
    property bool showBoxes: false
    property var highlightedPaths: []

    Repeater {
        model: boxesLayer.container ? runtime.itemsModel(boxesLayer.container) : null

        delegate: Item {
            id: entry
            width: boxesLayer.width
            height: boxesLayer.height

            readonly property var base: model.item
            readonly property bool isGroup: model.kind < 0
            readonly property var b: base ? runtime.values(base).base : null
            readonly property string path: base ? runtime.basePath(base) : ""
            readonly property bool highlighted: boxesLayer.highlightedPaths.indexOf(path) >= 0
            visible: b !== null && b.visible

            Item {
                id: box
                objectName: "boundingBox"
                readonly property var base: entry.base
                readonly property bool highlighted: entry.highlighted
                x: entry.b ? entry.b.x * entry.width : 0
                y: entry.b ? entry.b.y * entry.height : 0
                width: entry.b ? entry.b.width * entry.width : 0
                height: entry.b ? entry.b.height * entry.height : 0
                visible: highlighted || boxesLayer.showBoxes || entry.isGroup
                transform: Rotation {
                    origin.x: box.width * R.pivotX(entry.b && !entry.isGroup ? entry.b.rotationSnap : 0)
                    origin.y: box.height * R.pivotY(entry.b && !entry.isGroup ? entry.b.rotationSnap : 0)
                    angle: entry.b && !entry.isGroup ? entry.b.rotationZ : 0
                }

                // A dark line with a light one inside it: one of the two
                // shows on any page.
                Rectangle {
                    objectName: "boxOutline"
                    anchors.fill: parent
                    color: "transparent"
                    border.width: box.highlighted ? 2 : 1
                    border.color: box.highlighted ? "#0381ef" : (entry.isGroup ? "#60808080" : "#707070")
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    visible: !box.highlighted && !entry.isGroup
                    color: "transparent"
                    border.width: 1
                    border.color: "#d0d0d0"
                }
            }

            Loader {
                anchors.fill: parent
                active: entry.isGroup
                source: "BoxesLayer.qml"
                onLoaded: {
                    item.container = Qt.binding(function() { return entry.base; });
                    item.showBoxes = Qt.binding(function() { return boxesLayer.showBoxes; });
                    item.highlightedPaths = Qt.binding(function() { return boxesLayer.highlightedPaths; });
                }
            }
        }
    }
}
