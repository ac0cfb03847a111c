import QtQuick 2.15

// The page the runtime shows, fitted into this item with the magazine's
// aspect ratio kept and centred.
Item {
    id: view

    readonly property var page: contentController.currentPage
    readonly property var magazine: contentController.magazine
    readonly property real magazineWidth: magazine && magazine.width > 0 ? magazine.width : 1
    readonly property real magazineHeight: magazine && magazine.height > 0 ? magazine.height : 1
    // Screen pixels per magazine pixel.
    readonly property real pageScale: Math.min(width / magazineWidth, height / magazineHeight)

    Item {
        id: pageArea
        objectName: "pageArea"
        width: view.magazineWidth * view.pageScale
        height: view.magazineHeight * view.pageScale
        anchors.centerIn: parent
        clip: true
        visible: view.page !== null

        Rectangle {
            anchors.fill: parent
            color: contentController.pageBackgroundColor
        }

        Image {
            anchors.fill: parent
            source: contentController.pageBackgroundSource
            fillMode: contentController.pageBackgroundFillMode
            visible: source != ""
            smooth: true
        }

        ItemsLayer {
            anchors.fill: parent
            container: view.page
            pageScale: view.pageScale
        }
    }
}
