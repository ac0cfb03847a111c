import QtQuick 2.15
import "qrc:/qml"

// The page as the audience sees it and nothing else; a digit key shows the
// page of that number, its widgets made at once.
Item {
    focus: true
    Keys.onPressed: {
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9)
            contentController.setCurrentPageNumber(event.key - Qt.Key_0, false);
    }

    PageView {
        anchors.fill: parent
        sizing: "player"
    }
}
