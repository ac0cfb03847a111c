import QtQuick 2.15
import Quillon.Runtime 1.0

// An author's script in its place, or, when it does not run, why not.
UserQml {
    id: script

    Rectangle {
        objectName: "scriptNotice"
        visible: script.notice !== ""
        z: 1
        x: 4
        y: 4
        width: Math.min(label.implicitWidth + 12, script.width - 8)
        height: label.implicitHeight + 8
        radius: 3
        color: "#e0303030"
        Text {
            id: label
            objectName: "scriptNoticeText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, script.width - 20)
            color: "white"
            font.pixelSize: 12
            elide: Text.ElideRight
            text: script.notice
        }
    }
}
