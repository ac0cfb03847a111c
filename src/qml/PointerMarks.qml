import QtQuick 2.15

// Marks where the user points or touches; positions are window pixels, so
// this item must cover the window.
Item {
    id: marks

    Repeater {
        model: contentController.pointersModel

        delegate: Rectangle {
            readonly property real size: model.isMouse ? 24 : 44
            x: model.x - size / 2
            y: model.y - size / 2
            width: size
            height: size
            radius: size / 2
            color: "#400381ef"
            border.color: "#c00381ef"
            border.width: 2
        }
    }
}
