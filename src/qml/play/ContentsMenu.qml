import QtQuick 2.15
import QtGraphicalEffects 1.15

// The presentation's contents: the pages in reading order, as titles or as
// their icons (the contents menu style), along the left edge or the bottom
// of the screen as the presentation places it, over the page with the
// chosen effect behind (none, blurred, grey or blank). A page picked is
// shown; a press beside the menu closes it.
Item {
    id: menu
    objectName: "contentsMenu"

    property Item pageView: null
    property bool opened: false
    readonly property var mag: runtime.magazineValues ? runtime.magazineValues.base : null
    readonly property var pres: runtime.magazineValues ? runtime.magazineValues.presentation : null
    readonly property bool icons: pres !== null && pres.menuType === 2
    readonly property bool atLeft: mag !== null && mag.navigatorOrientation === 1
    readonly property int effect: pres ? pres.contentMenuEffect : 1
    readonly property real pixelScale: pageView ? pageView.scene.pixelScale : 1
    readonly property real fontScale: pageView ? pageView.scene.fontScale : 1
    readonly property real elementWidth: Math.max(40, (mag ? mag.navigatorElementsWidth : 160) * pixelScale)
    readonly property real elementHeight: Math.max(24, (icons ? (mag ? mag.navigatorElementsHeight : 120) : 48) * pixelScale)
    property var entries: []

    visible: opened

    function open() {
        if (opened)
            return;
        entries = runtime.pageEntries(-1, true);
        opened = true;
        runtime.scripts.raiseProject("eventOpenedContents");
    }
    function close() {
        if (!opened)
            return;
        opened = false;
        runtime.scripts.raiseProject("eventClosedContents");
    }
    function toggle() {
        if (opened)
            close();
        else
            open();
    }
    function show(index) {
        contentController.setCurrentPageNumber(index, true);
        close();
    }

    // The effect behind the menu.
    ShaderEffectSource {
        id: behind
        objectName: "contentsEffect"
        anchors.fill: parent
        visible: menu.opened && (menu.effect === 1 || menu.effect === 2)
        sourceItem: menu.opened && (menu.effect === 1 || menu.effect === 2) ? menu.pageView : null
        live: true
        // Drawn from a small picture, the page goes out of focus.
        textureSize: menu.effect === 1 ? Qt.size(Math.max(1, width / 24), Math.max(1, height / 24)) : Qt.size(0, 0)
        smooth: true
    }
    Desaturate {
        anchors.fill: parent
        visible: menu.opened && menu.effect === 2 && menu.pageView !== null
                 && menu.pageView.scene.openGL
        source: behind
        desaturation: 1
    }
    Rectangle {
        // Grey without shaders; the blank fill in the menu's colour.
        anchors.fill: parent
        visible: menu.opened && (menu.effect === 3 || (menu.effect === 2 && menu.pageView !== null && !menu.pageView.scene.openGL))
        color: menu.effect === 3 ? (menu.pres ? menu.pres.contentMenuColor : "#cc000000") : "#99808080"
    }

    MouseArea {
        objectName: "contentsOutside"
        anchors.fill: parent
        onClicked: menu.close()
    }

    Rectangle {
        id: strip
        color: menu.pres ? menu.pres.contentMenuColor : "#cc000000"
        x: 0
        y: menu.atLeft ? 0 : parent.height - height
        width: menu.atLeft ? menu.elementWidth + 16 : parent.width
        height: menu.atLeft ? parent.height : menu.elementHeight + 16
        MouseArea { anchors.fill: parent } // presses on the strip stay in the menu

        ListView {
            id: list
            objectName: "contentsList"
            anchors.fill: parent
            anchors.margins: 8
            orientation: menu.atLeft ? ListView.Vertical : ListView.Horizontal
            spacing: 8
            clip: true
            model: menu.entries
            currentIndex: {
                for (var i = 0; i < menu.entries.length; ++i) {
                    if (menu.entries[i].index === contentController.currentIndex)
                        return i;
                }
                return -1;
            }
            onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
            delegate: Rectangle {
                objectName: "contentsEntry"
                readonly property int pageIndex: modelData.index
                readonly property bool current: pageIndex === contentController.currentIndex
                width: menu.elementWidth
                height: menu.elementHeight
                radius: 4
                color: current ? Qt.rgba(1, 1, 1, 0.25) : "transparent"
                border.width: current ? 2 : 0
                border.color: menu.pres ? menu.pres.contentMenuFontColor : "#ffffff"
                Image {
                    id: pageIcon
                    anchors.fill: parent
                    anchors.margins: 4
                    anchors.bottomMargin: title.visible ? title.height + 4 : 4
                    visible: menu.icons && status === Image.Ready
                    source: menu.icons ? modelData.icon : ""
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                Text {
                    id: title
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: menu.icons ? parent.bottom : undefined
                    anchors.verticalCenter: menu.icons ? undefined : parent.verticalCenter
                    anchors.leftMargin: 6 + (menu.icons ? 0 : modelData.depth * 12 * menu.pixelScale)
                    anchors.rightMargin: 6
                    horizontalAlignment: menu.icons ? Text.AlignHCenter : Text.AlignLeft
                    elide: Text.ElideRight
                    color: menu.pres ? menu.pres.contentMenuFontColor : "#ffffff"
                    font.family: menu.pres && menu.pres.contentMenuFont !== "" ? menu.pres.contentMenuFont : font.family
                    font.pixelSize: Math.max(6, (menu.pres ? menu.pres.contentMenuFontSize : 14) * menu.fontScale)
                    text: modelData.title !== "" ? modelData.title : qsTr("Page %1").arg(modelData.index + 1)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: menu.show(parent.pageIndex)
                }
            }
        }
    }
}
