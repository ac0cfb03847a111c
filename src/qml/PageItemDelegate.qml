import QtQuick 2.15

// One block or group. This item covers the page; the frame stands at the
// item's geometry, which is given in fractions of the page.
Item {
    id: delegateRoot

    property var base: null
    property real pageScale: 1

    readonly property bool isGroup: contentController.isGroup(base)
    readonly property int kind: base && base.kind !== undefined ? base.kind : -1
    readonly property url picture: {
        contentController.contentRevision;
        return kind === 1 || kind === 10 ? contentController.firstPictureOf(base) : "";
    }

    Item {
        id: frame
        objectName: "pageItem"
        property var base: delegateRoot.base
        x: base ? base.x * delegateRoot.width : 0
        y: base ? base.y * delegateRoot.height : 0
        width: base ? base.width * delegateRoot.width : 0
        height: base ? base.height * delegateRoot.height : 0
        rotation: base && base.rotationZ !== undefined ? base.rotationZ : 0

        // In the editor: every item's bounding box when the author wants
        // them, and the selected items outlined.
        readonly property bool inEditor: typeof editor !== "undefined" && editor !== null
        readonly property bool highlighted: {
            contentController.itemsRevision;
            return inEditor && editor.highlightedPaths.indexOf(contentController.basePath(delegateRoot.base)) >= 0;
        }

        Rectangle {
            objectName: "boundingBox"
            anchors.fill: parent
            z: 1
            color: "transparent"
            visible: frame.highlighted || (frame.inEditor && editor.showBoundingBoxes && !editor.playMode)
            border.width: frame.highlighted ? 2 : 1
            border.color: frame.highlighted ? "#0381ef" : "#a0a0a0"
        }

        Loader {
            anchors.fill: parent
            sourceComponent: {
                if (!delegateRoot.base)
                    return null;
                if (delegateRoot.isGroup)
                    return groupFrame;
                if (delegateRoot.kind === 0)
                    return textContent;
                if (delegateRoot.picture != "")
                    return pictureContent;
                return labelledFrame;
            }
        }
    }

    // A group's own items, in page coordinates like the group itself.
    Loader {
        anchors.fill: parent
        active: delegateRoot.isGroup
        source: "ItemsLayer.qml"
        onLoaded: {
            item.container = Qt.binding(function() { return delegateRoot.base; });
            item.pageScale = Qt.binding(function() { return delegateRoot.pageScale; });
        }
    }

    Component {
        id: groupFrame
        Rectangle {
            color: "transparent"
            border.color: "#60808080"
            border.width: 1
        }
    }

    Component {
        id: textContent
        Text {
            readonly property var content: delegateRoot.base ? delegateRoot.base.delegate : null
            // Rich text wins when the widget is set to it, or when it is all
            // there is.
            readonly property bool rich: content !== null
                                         && content.richText !== ""
                                         && (content.textFormat !== Text.PlainText || content.plainText === "")
            text: content ? (rich ? content.richText : content.plainText) : ""
            textFormat: rich ? Text.RichText : Text.PlainText
            wrapMode: Text.Wrap
            clip: true
            color: "#202020"
            font.pixelSize: Math.max(1, 16 * delegateRoot.pageScale)
        }
    }

    Component {
        id: pictureContent
        Image {
            source: delegateRoot.picture
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }

    Component {
        id: labelledFrame
        Rectangle {
            color: "#20808080"
            border.color: "#808080"
            border.width: 1
            clip: true

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 2

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: delegateRoot.base ? contentController.blockIconUrl(delegateRoot.base.typeStr) : ""
                    visible: source != ""
                    width: Math.min(48 * delegateRoot.pageScale, parent.width)
                    height: width
                    fillMode: Image.PreserveAspectFit
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: "#404040"
                    font.pixelSize: Math.max(1, 14 * delegateRoot.pageScale)
                    text: delegateRoot.base ? (delegateRoot.base.title !== "" ? delegateRoot.base.title
                                                                              : delegateRoot.base.typeStr) : ""
                }
            }
        }
    }
}
