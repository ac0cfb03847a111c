import QtQuick 2.15
import "../Runtime.js" as R

// Kind 9: the page pictures of a document (0), paged across (1: 1
// horizontally, 2 vertically) by fill mode (3), with the page number.
KindBase {
    id: kind

    readonly property var names: boundValues.length > 0 ? boundValues : R.lines(content ? content.imagesList : "")
    reason: names.length === 0 ? qsTr("No pages") : ""

    Rectangle {
        anchors.fill: parent
        color: "#606060"
    }

    ListView {
        id: pages
        objectName: "pdfPages"
        anchors.fill: parent
        clip: true
        model: kind.names
        orientation: content && content.orientation === 1 ? ListView.Horizontal : ListView.Vertical
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        interactive: kind.playing
        boundsBehavior: Flickable.StopAtBounds
        delegate: GalleryPicture {
            width: pages.width
            height: pages.height
            name: modelData
            image: runtime.cacheFileUrl(modelData)
            mode: content ? content.fillMode : 1
            pixelScale: kind.pixelScale
        }
    }

    Rectangle {
        objectName: "pdfPager"
        visible: kind.names.length > 1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        width: pageText.implicitWidth + 12
        height: pageText.implicitHeight + 6
        radius: height / 2
        color: "#a0000000"
        Text {
            id: pageText
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: Math.max(9, 14 * kind.pixelScale)
            text: (pages.currentIndex + 1) + " / " + kind.names.length
        }
    }
}
