import QtQuick 2.15
import Quillon.Runtime 1.0
import "../Runtime.js" as R
import ".."

// Kind 1: the block's pictures (its item list) in one of four styles (12):
// 0 a slider, 1 a book, 2 a carousel, 3 a magazine; an album of thumbnails
// (8, 15); labels (19, 5-7, the plugged label font); navigation icons (4, 10)
// and buttons (3). The picture shown is run-time state ("itemIndex").
KindBase {
    id: kind

    MapItems {
        id: pictures
        source: kind.block ? kind.block.mapModel : null
    }

    readonly property int count: pictures.count
    readonly property int galleryStyle: content ? content.galleryStyle : 0
    readonly property int current: Math.max(0, Math.min(count - 1, content ? content.itemIndex : 0))
    readonly property int fill: content ? content.fillMode : 1
    readonly property bool vertical: content ? content.orientation === 2 : false
    readonly property bool twoPages: content ? content.twoImagesBook : false
    readonly property color pageColor: content ? content.bookPageColor : "white"
    property bool album: content ? content.albumOnStart && content.enableGridView : false

    reason: count === 0 ? qsTr("No pictures") : ""

    function show(index) {
        if (!content || count === 0)
            return;
        var next = (index + count) % count;
        var step = next === (current + 1) % count ? "eventListedForward"
                 : next === (current - 1 + count) % count ? "eventListedBackward" : "";
        content.itemIndex = next;
        content.currentLabel = pictures.get(next).text;
        if (step !== "")
            raise(step, [next]);
        raise("eventItemIndex", [next]);
    }
    // What actions ask of a gallery.
    function listForward() { show(current + 1); }
    function listBackward() { show(current - 1); }
    function showItem(index) { if (index >= 0 && index < count) show(index); }
    function showAlbum() {
        if (content && content.enableGridView) {
            album = true;
            raise("eventShowThumbs");
        }
    }

    Loader {
        id: view
        anchors.fill: parent
        anchors.bottomMargin: icons.visible ? icons.height : 0
        sourceComponent: kind.album ? albumView
                         : (kind.galleryStyle === 2 ? carouselView
                            : (kind.galleryStyle === 1 || kind.galleryStyle === 3 ? bookView : sliderView))
    }

    Component {
        id: sliderView
        ListView {
            id: list
            objectName: "gallerySlider"
            clip: true
            model: pictures
            orientation: kind.vertical ? ListView.Vertical : ListView.Horizontal
            spacing: (content ? content.listSpacing : 0) / 100 * (kind.vertical ? height : width)
            snapMode: content && content.snapOneItem ? ListView.SnapOneItem : ListView.NoSnap
            highlightRangeMode: content && content.snapOneItem ? ListView.StrictlyEnforceRange : ListView.NoHighlightRange
            interactive: kind.playing
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: kind.current
            highlightMoveDuration: kind.playing ? 250 : 0
            onCurrentIndexChanged: if (kind.playing && currentIndex !== kind.current) kind.show(currentIndex)
            delegate: GalleryPicture {
                width: list.width
                height: list.height
                name: model.imageName
                image: model.image
                mode: kind.fill
                pixelScale: kind.pixelScale
            }
        }
    }

    Component {
        id: bookView
        Rectangle {
            objectName: "galleryBook"
            color: kind.pageColor
            clip: true
            readonly property int pagesShown: kind.twoPages ? 2 : 1
            Row {
                anchors.fill: parent
                Repeater {
                    model: parent.parent.pagesShown
                    GalleryPicture {
                        readonly property var entry: kind.current + index < kind.count ? pictures.get(kind.current + index) : null
                        width: parent.width / parent.parent.pagesShown
                        height: parent.height
                        name: entry ? entry.imageName : ""
                        image: entry ? entry.image : ""
                        mode: kind.fill
                        pixelScale: kind.pixelScale
                    }
                }
            }
            // The spine's shadow.
            Rectangle {
                visible: content ? content.shadowEffect : false
                x: kind.twoPages ? parent.width / 2 - width / 2 : 0
                width: parent.width * 0.06
                height: parent.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: kind.twoPages ? "#00000000" : "#60000000" }
                    GradientStop { position: 0.5; color: "#50000000" }
                    GradientStop { position: 1; color: "#00000000" }
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: kind.playing
                property real pressX: 0
                onPressed: pressX = mouse.x
                onReleased: kind.show(kind.current + (mouse.x < pressX ? parent.pagesShown : -parent.pagesShown))
            }
        }
    }

    Component {
        id: carouselView
        PathView {
            id: ring
            objectName: "galleryCarousel"
            model: pictures
            pathItemCount: Math.min(kind.count, content ? content.carousel : 3)
            interactive: kind.playing
            currentIndex: kind.current
            preferredHighlightBegin: 0.5
            preferredHighlightEnd: 0.5
            highlightRangeMode: PathView.StrictlyEnforceRange
            onCurrentIndexChanged: if (kind.playing && currentIndex !== kind.current) kind.show(currentIndex)
            path: Path {
                startX: 0; startY: ring.height / 2
                PathAttribute { name: "itemScale"; value: 0.5 }
                PathAttribute { name: "itemZ"; value: 0 }
                PathLine { x: ring.width / 2; y: ring.height / 2 }
                PathAttribute { name: "itemScale"; value: 1 }
                PathAttribute { name: "itemZ"; value: 10 }
                PathLine { x: ring.width; y: ring.height / 2 }
                PathAttribute { name: "itemScale"; value: 0.5 }
                PathAttribute { name: "itemZ"; value: 0 }
            }
            delegate: GalleryPicture {
                width: ring.width / 2
                height: ring.height * 0.8
                scale: PathView.itemScale !== undefined ? PathView.itemScale : 1
                z: PathView.itemZ !== undefined ? PathView.itemZ : 0
                name: model.imageName
                image: model.image
                mode: kind.fill
                pixelScale: kind.pixelScale
            }
        }
    }

    Component {
        id: albumView
        GridView {
            id: grid
            objectName: "galleryAlbum"
            clip: true
            model: pictures
            interactive: kind.playing
            cellWidth: width / Math.max(1, Math.ceil(Math.sqrt(kind.count)))
            cellHeight: cellWidth * 0.75
            delegate: GalleryPicture {
                width: grid.cellWidth * 0.94
                height: grid.cellHeight * 0.94
                name: model.imageName
                image: model.image
                mode: 2
                pixelScale: kind.pixelScale
                MouseArea {
                    anchors.fill: parent
                    enabled: kind.playing
                    onClicked: { kind.show(index); kind.album = false; }
                }
            }
        }
    }

    // The current picture's caption.
    Rectangle {
        id: label
        objectName: "galleryLabel"
        readonly property string text: kind.count > 0 ? pictures.get(kind.current).text : ""
        visible: !kind.album && content && content.showLabels && text !== ""
        color: content ? content.labelsBackgroundColor : "#80000000"
        width: view.width
        height: Math.min(view.height, caption.implicitHeight + 8 * kind.pixelScale)
        y: content && R.verticalAlignment(content.verticalAlignment) === 32 ? 0
           : (content && R.verticalAlignment(content.verticalAlignment) === 128 ? (view.height - height) / 2 : view.height - height)
        Text {
            id: caption
            anchors.fill: parent
            anchors.margins: 4 * kind.pixelScale
            text: label.text
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            horizontalAlignment: content ? R.horizontalAlignment(content.horizontalAlignment) : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            readonly property var f: kind.rt ? kind.rt.labelFont : null
            color: f ? f.color : "white"
            font.family: f && f.family !== "" ? f.family : "DejaVu Sans"
            font.pixelSize: Math.max(1, (f ? f.size : 14) * kind.fontScale)
            font.bold: f ? f.bold : false
            font.italic: f ? f.italic : false
        }
    }

    // Navigation: dots or thumbnails.
    Rectangle {
        id: icons
        objectName: "galleryIcons"
        visible: content && content.iconsMode > 0 && kind.count > 1 && !kind.album
        anchors.bottom: parent.bottom
        width: parent.width
        height: content && content.iconsMode === 2 ? parent.height * 0.18 : Math.max(8, parent.height * 0.06)
        color: content && content.showIconsBg ? "#80000000" : "transparent"
        Row {
            anchors.centerIn: parent
            spacing: icons.height * 0.3
            Repeater {
                model: content && content.iconsMode === 2 ? pictures : (content && content.iconsMode === 1 ? kind.count : 0)
                Item {
                    width: content && content.iconsMode === 2 ? icons.height * 1.3 : icons.height * 0.45
                    height: content && content.iconsMode === 2 ? icons.height * 0.85 : width
                    Rectangle {
                        anchors.fill: parent
                        visible: content && content.iconsMode === 1
                        radius: width / 2
                        color: index === kind.current ? "white" : "#90ffffff"
                    }
                    Image {
                        anchors.fill: parent
                        visible: content && content.iconsMode === 2
                        source: visible && model.image !== undefined ? model.image : ""
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        clip: true
                        opacity: index === kind.current ? 1 : 0.6
                        sourceSize.width: 96
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: kind.playing
                        onClicked: kind.show(index)
                    }
                }
            }
        }
    }

    // Previous and next.
    Repeater {
        model: content && content.showControls && kind.count > 1 && !kind.album ? 2 : 0
        Rectangle {
            objectName: "galleryButton"
            width: Math.max(12, Math.min(view.width, view.height) * 0.12)
            height: width
            radius: width / 2
            color: "#80000000"
            x: index === 0 ? width * 0.3 : view.width - width * 1.3
            y: (view.height - height) / 2
            Text {
                anchors.centerIn: parent
                text: index === 0 ? "\u2039" : "\u203a"
                color: "white"
                font.pixelSize: parent.height * 0.8
            }
            MouseArea {
                anchors.fill: parent
                enabled: kind.playing
                onClicked: kind.show(kind.current + (index === 0 ? -1 : 1))
            }
        }
    }
}
