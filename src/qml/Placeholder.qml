import QtQuick 2.15

// What a widget shows when it cannot show its content: its icon, its
// title and the one reason why.
Rectangle {
    id: placeholder
    objectName: "placeholder"

    property url icon: ""
    property string title: ""
    property string reason: ""
    property real pixelScale: 1

    color: "#e8e8e8"
    border.color: "#b0b0b0"
    border.width: 1
    clip: true

    // The icon, the title and the reason one under the other, centred as
    // a block: placed by hand, which costs the view less than a column.
    readonly property real spacing: 4
    readonly property real blockHeight: (iconImage.visible ? iconImage.height + spacing : 0)
                                        + (titleText.visible ? titleText.height + spacing : 0) + reasonText.height
    // Whole pixels, as a centred item stands.
    readonly property real blockTop: Math.round((height - blockHeight) / 2)

    Image {
        id: iconImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: placeholder.blockTop
        // Too small for the icon, the placeholder loads none.
        readonly property bool shown: placeholder.icon != "" && placeholder.height > 60 * placeholder.pixelScale
        source: shown ? placeholder.icon : ""
        visible: shown
        width: Math.min(48 * Math.max(placeholder.pixelScale, 0.5), placeholder.width / 2)
        height: width
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Text {
        id: titleText
        x: 4
        y: placeholder.blockTop + (iconImage.visible ? iconImage.height + placeholder.spacing : 0)
        width: placeholder.width - 8
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        visible: text !== ""
        color: "#303030"
        font.bold: true
        font.pixelSize: Math.max(8, 14 * Math.max(placeholder.pixelScale, 0.6))
        text: placeholder.title
    }
    Text {
        id: reasonText
        objectName: "placeholderReason"
        x: 4
        y: titleText.visible ? titleText.y + titleText.height + placeholder.spacing : titleText.y
        width: placeholder.width - 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: "#7a2020"
        font.pixelSize: Math.max(8, 12 * Math.max(placeholder.pixelScale, 0.6))
        text: placeholder.reason
    }
}
