import QtQuick 2.15
import ".."

// One picture of a gallery or PDF: the file by the widget's fill mode, or,
// when the file is missing, a small placeholder saying so.
Item {
    id: picture
    property string name: ""
    property url image: ""
    property int mode: 1
    property real pixelScale: 1

    Image {
        id: shown
        anchors.fill: parent
        source: picture.image
        fillMode: mode >= 0 && mode <= 6 ? picture.mode : Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        clip: true
        sourceSize.width: Math.max(64, width * 1.5)
    }
    Placeholder {
        anchors.fill: parent
        visible: picture.name !== "" && (picture.image == "" || shown.status === Image.Error)
        pixelScale: picture.pixelScale
        reason: picture.image == "" ? qsTr("File missing: %1").arg(picture.name) : qsTr("Cannot read %1").arg(picture.name)
    }
}
