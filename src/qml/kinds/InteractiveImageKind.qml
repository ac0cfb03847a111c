import QtQuick 2.15
import QtGraphicalEffects 1.15
import Quillon.Runtime 1.0
import ".."

// Kind 10: a background picture (0) kept at its own proportions (8, 9)
// with handles on it, the block's item list: each at its place (fractions
// of the picture), with its picture as an icon of iconHeight (11) and its
// text (7). A mask (1) gives every handle its shape, mapWidth by mapHeight
// per cent of the picture (2, 3) with a border (4) and rounded corners (5).
// The audience may drag the handles (6) and zoom the picture (12, 10). The
// handle chosen is run-time state.
KindBase {
    id: kind

    MapItems {
        id: handles
        source: kind.block ? kind.block.mapModel : null
    }

    readonly property string backgroundName: boundValues.length > 0 ? boundValues[0] : (content ? content.backgroundImage : "")
    readonly property url backgroundUrl: backgroundName !== "" ? runtime.cacheFileUrl(backgroundName) : ""
    readonly property url maskUrl: content && content.mapMask !== "" ? runtime.cacheFileUrl(content.mapMask) : ""
    readonly property real aspect: content && content.backgroundWidth > 0 && content.backgroundHeight > 0
                                   ? content.backgroundWidth / content.backgroundHeight
                                   : (background.implicitHeight > 0 ? background.implicitWidth / background.implicitHeight : width / Math.max(1, height))
    // The picture's rectangle in the widget: fitted, centred.
    readonly property real areaWidth: Math.min(width, height * aspect)
    readonly property real areaHeight: aspect > 0 ? areaWidth / aspect : height
    readonly property alias area: area

    reason: backgroundName === "" ? qsTr("No background picture")
            : (backgroundUrl == "" ? fileReason(backgroundName)
               : (background.status === Image.Error ? unreadableReason(backgroundName) : ""))

    // Handle row at a point of the widget, -1 for none (the editor drags
    // handles through this).
    function handleAt(x, y) {
        for (var i = markers.count - 1; i >= 0; --i) {
            var marker = markers.itemAt(i);
            if (!marker)
                continue;
            var p = marker.mapFromItem(kind, x, y);
            if (p.x >= 0 && p.y >= 0 && p.x <= marker.width && p.y <= marker.height)
                return i;
        }
        return -1;
    }
    // The position (fractions of the picture) of a point of the widget.
    function positionAt(x, y) {
        var p = area.mapFromItem(kind, x, y);
        return Qt.point(Math.max(0, Math.min(1, p.x / area.width)), Math.max(0, Math.min(1, p.y / area.height)));
    }

    Flickable {
        id: zoomer
        anchors.fill: parent
        contentWidth: Math.max(width, area.width * area.scale)
        contentHeight: Math.max(height, area.height * area.scale)
        interactive: kind.playing && content !== null && content.enableZoom && area.scale > 1
        clip: true

        PinchArea {
            width: zoomer.contentWidth
            height: zoomer.contentHeight
            enabled: kind.playing && content !== null && content.enableZoom
            pinch.target: area
            pinch.minimumScale: 1
            pinch.maximumScale: 4
        }

        Item {
            id: area
            objectName: "interactiveArea"
            x: (kind.width - width) / 2
            y: (kind.height - height) / 2
            width: kind.areaWidth
            height: kind.areaHeight
            transformOrigin: Item.TopLeft

            Image {
                id: background
                anchors.fill: parent
                source: kind.backgroundUrl
                fillMode: Image.Stretch
                asynchronous: true
                smooth: true
            }

            Repeater {
                id: markers
                model: handles
                Item {
                    id: marker
                    objectName: "handle"
                    readonly property bool masked: kind.maskUrl != ""
                    readonly property real iconSize: Math.max(8, (content ? content.iconHeight : 0.1) * area.height
                                                     / ((content && content.zoomableIcons) ? 1 : area.scale))
                    width: masked ? area.width * (content ? content.mapWidth : 50) / 100 : iconSize
                    height: masked ? area.height * (content ? content.mapHeight : 50) / 100 : iconSize
                    x: model.itemX * area.width - width / 2
                    y: model.itemY * area.height - height / 2
                    z: 1

                    // Without a mask: the handle's picture, or a pin.
                    Image {
                        id: icon
                        anchors.fill: parent
                        visible: !marker.masked && source != ""
                        source: model.image
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: !marker.masked && model.image == ""
                        radius: width / 2
                        color: "#e53935"
                        border.color: "white"
                        border.width: Math.max(1, width * 0.12)
                    }
                    // With a mask: the handle's picture cut to the mask's shape.
                    Item {
                        anchors.fill: parent
                        visible: marker.masked
                        Image {
                            id: maskedPicture
                            anchors.fill: parent
                            source: marker.masked ? model.image : ""
                            fillMode: Image.PreserveAspectCrop
                            visible: !maskEffect.visible
                        }
                        Image {
                            id: maskShape
                            anchors.fill: parent
                            source: kind.maskUrl
                            visible: false
                        }
                        OpacityMask {
                            id: maskEffect
                            anchors.fill: parent
                            visible: kind.scene !== null && kind.scene.openGL
                            source: maskedPicture
                            maskSource: maskShape
                        }
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            radius: Math.min(width, height) / 2 * (content ? content.mapRadius : 0) / 100
                            border.width: content ? content.mapBorderSize * kind.pixelScale : 0
                            border.color: "white"
                        }
                    }
                    Text {
                        visible: content ? content.showLabels && model.text !== "" : false
                        anchors.top: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: model.text
                        color: "white"
                        style: Text.Outline
                        styleColor: "black"
                        font.pixelSize: Math.max(8, 14 * kind.fontScale)
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: kind.playing
                        drag.target: content && content.movable ? marker : null
                        onClicked: {
                            if (content) {
                                content.currentIndex = index;
                                content.currentLabel = model.text;
                            }
                        }
                    }
                }
            }
        }
    }
}
