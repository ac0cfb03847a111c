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

    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 4

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: placeholder.icon
            visible: source != "" && placeholder.height > 60 * placeholder.pixelScale
            width: Math.min(48 * Math.max(placeholder.pixelScale, 0.5), placeholder.width / 2)
            height: width
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            visible: text !== ""
            color: "#303030"
            font.bold: true
            font.pixelSize: Math.max(8, 14 * Math.max(placeholder.pixelScale, 0.6))
            text: placeholder.title
        }
        Text {
            objectName: "placeholderReason"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: "#7a2020"
            font.pixelSize: Math.max(8, 12 * Math.max(placeholder.pixelScale, 0.6))
            text: placeholder.reason
        }
    }
}
