import QtQuick 2.15
import QtQuick.Window 2.15

// The editor's view of the page being edited.
Item {
    id: root
    objectName: "editorRoot"
    width: 800
    height: 600

    Rectangle {
        anchors.fill: parent
        color: "#505050"
    }

    PageView {
        id: pageView
        objectName: "pageView"
        anchors.fill: parent
    }

    PointerMarks {
        anchors.fill: parent
    }
}
