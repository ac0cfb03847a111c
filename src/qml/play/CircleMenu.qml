import QtQuick 2.15
import QtQuick.Shapes 1.15

// The circle menu: around the content area, which shows the icon of the
// page chosen, a ring of the presentation's top-level pages (the main menu)
// and a ring of the chosen page's child pages (the submenu), each scrolled
// by its slider when it holds more pages than fit. The circle menu style
// draws it all. A tap on a page shows it; a tap beside the menu closes it.
Item {
    id: circle
    objectName: "circleMenu"

    property Item pageView: null
    property bool opened: false
    readonly property var cm: contentController.magazine ? contentController.magazine.styleCircleMenu : null
    readonly property bool available: cm !== null && cm.enabled
    readonly property real s: pageView ? pageView.scene.pixelScale : 1
    readonly property real fs: pageView ? pageView.scene.fontScale : 1

    property var mainEntries: []
    property var subEntries: []
    // The page whose icon the content area shows, and the top-level page
    // whose children the submenu holds.
    property var chosen: null
    property var parentEntry: null
    property int mainFirst: 0
    property int subFirst: 0

    visible: opened

    function open() {
        mainEntries = runtime.pageEntries(-1, false);
        // The page shown, or the top-level page it lies under, is chosen.
        var current = contentController.currentIndex, best = null;
        for (var i = 0; i < mainEntries.length; ++i) {
            if (mainEntries[i].index <= current)
                best = mainEntries[i];
        }
        choose(best, true);
        mainFirst = 0;
        opened = true;
    }
    function close() {
        opened = false;
    }
    function choose(entry, main) {
        chosen = entry;
        if (main) {
            parentEntry = entry;
            subEntries = entry && entry.children > 0 ? runtime.pageEntries(entry.index, false) : [];
            subFirst = 0;
        }
    }
    // A tap on an entry: a top-level page with children opens its submenu
    // first; a second tap, or a page without children, shows it.
    function tapped(entry, main) {
        if (main && entry.children > 0 && (parentEntry === null || parentEntry.index !== entry.index)) {
            choose(entry, true);
            return;
        }
        contentController.setCurrentPageNumber(entry.index, true);
        close();
    }

    readonly property real cx: width / 2
    readonly property real cy: height / 2
    readonly property real radius: Math.min(width, height) * 0.32
    readonly property real ringWidth: (cm ? cm.width : 100) * s
    readonly property real itemSize: Math.max(8, (cm ? cm.height : 60) * s)
    // Degrees between neighbours on the ring, and the arc each menu spans.
    readonly property real step: Math.max(1, itemSize * 1.15 / (radius + ringWidth / 2) * 180 / Math.PI)
    readonly property real spread: Math.max(step, 2 * (cm ? cm.radius : 45))
    readonly property int fits: Math.max(1, Math.floor(spread / step) + 1)

    MouseArea {
        objectName: "circleOutside"
        anchors.fill: parent
        onClicked: circle.close()
    }
    Rectangle {
        anchors.fill: parent
        color: "#66000000"
    }

    // The content area and the chosen page's icon, faded in on a change.
    Rectangle {
        id: content
        objectName: "circleContent"
        readonly property real side: 2 * circle.radius * 0.72
        width: side * (circle.cm ? circle.cm.delegateWidth : 60) / 100
        height: side * (circle.cm ? circle.cm.delegateHeight : 60) / 100
        x: circle.cx - width / 2 + (circle.cm ? circle.cm.delegateX : 0) * circle.s
        y: circle.cy - height / 2 + (circle.cm ? circle.cm.delegateY : 0) * circle.s
        radius: Math.min(width, height) / 2
        clip: true
        color: circle.cm ? circle.cm.color : "#2b2b2b"
        border.color: circle.cm ? circle.cm.borderColor : "#e0e0e0"
        border.width: circle.cm ? circle.cm.borderSize * circle.s : 2
        Image {
            id: contentIcon
            objectName: "circleContentIcon"
            anchors.fill: parent
            anchors.margins: parent.radius * 0.3
            fillMode: Image.PreserveAspectFit
            source: circle.chosen ? circle.chosen.icon : ""
            sourceSize.width: width
            sourceSize.height: height
            opacity: 0
            onSourceChanged: fade.restart()
            NumberAnimation on opacity {
                id: fade
                from: 0
                to: 1
                duration: circle.cm ? Math.max(0, circle.cm.delegateSpeed) : 500
            }
        }
        Text {
            anchors.fill: parent
            anchors.margins: parent.radius * 0.3
            visible: contentIcon.status !== Image.Ready
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: circle.cm ? circle.cm.fontColor : "white"
            font.pixelSize: Math.max(6, (circle.cm ? circle.cm.fontSize : 14) * circle.fs * 1.4)
            text: circle.chosen ? circle.chosen.title : ""
        }
        MouseArea {
            anchors.fill: parent
            enabled: circle.chosen !== null
            onClicked: circle.tapped(circle.chosen, false)
        }
    }

    // The two rings. In the vertical layout the main menu stands left and
    // the submenu right, in the horizontal one above and below.
    Repeater {
        model: 2
        delegate: Item {
            id: ring
            readonly property bool main: index === 0
            objectName: main ? "circleMainMenu" : "circleSubMenu"
            anchors.fill: parent
            visible: main || circle.subEntries.length > 0 && (circle.cm !== null && circle.cm.showSubMenu || circle.parentEntry !== null)
            readonly property var entries: main ? circle.mainEntries : circle.subEntries
            readonly property int first: main ? circle.mainFirst : circle.subFirst
            readonly property bool vertical: circle.cm === null || circle.cm.vertical
            readonly property real middle: (main ? (vertical ? 180 : 270) : (vertical ? 0 : 90))
                                           + (circle.cm ? (main ? circle.cm.angle : circle.cm.angleRight) : 0)
            readonly property bool reverse: circle.cm !== null && (main ? circle.cm.reverse : circle.cm.reverseRight)
            // Entries in reading order: top to bottom beside the content,
            // left to right above and below it.
            readonly property real direction: (reverse ? -1 : 1) * (main || !vertical ? -1 : 1)
            readonly property real ox: (circle.cm ? (main ? circle.cm.leftMargin : circle.cm.rightMargin) : 0) * circle.s
            readonly property real oy: (circle.cm ? (main ? circle.cm.leftMarginY : circle.cm.rightMarginY) : 0) * circle.s
            readonly property int shown: Math.min(circle.fits, entries.length - first)
            Repeater {
                model: Math.max(0, ring.shown)
                delegate: Rectangle {
                    id: entryBox
                    objectName: "circleEntry"
                    readonly property var entry: ring.entries[ring.first + index]
                    readonly property int pageIndex: entry ? entry.index : -1
                    readonly property bool highlighted: entry && (pageIndex === contentController.currentIndex
                                                                  || (circle.chosen && circle.chosen.index === pageIndex))
                    // The middle of the ring's arc holds the middle entry.
                    readonly property real angle: ring.middle + ring.direction * circle.step * (index - (ring.shown - 1) / 2)
                    readonly property real rad: angle * Math.PI / 180
                    readonly property real r: circle.radius + circle.ringWidth / 2
                    width: circle.ringWidth
                    height: circle.itemSize
                    x: circle.cx + ring.ox + r * Math.cos(rad) - width / 2
                    y: circle.cy + ring.oy + r * Math.sin(rad) - height / 2
                    // Along the radius, the text never upside down.
                    rotation: angle + (Math.cos(rad) < -0.01 ? 180 : 0)
                    radius: height / 4
                    color: highlighted && circle.cm ? circle.cm.highlightColor : (circle.cm ? circle.cm.color : "#2b2b2b")
                    gradient: circle.cm && circle.cm.gradient > 0 ? shade : null
                    Gradient {
                        id: shade
                        GradientStop { position: 0; color: Qt.lighter(entryBox.color, 1 + 0.15 * circle.cm.gradient) }
                        GradientStop { position: 1; color: Qt.darker(entryBox.color, 1 + 0.15 * circle.cm.gradient) }
                    }
                    border.color: circle.cm ? circle.cm.borderColor : "#e0e0e0"
                    border.width: circle.cm ? circle.cm.borderSize * circle.s : 2
                    Text {
                        anchors.fill: parent
                        anchors.margins: 4
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: circle.cm ? circle.cm.fontColor : "white"
                        font.family: circle.cm && circle.cm.fontFamily !== "" ? circle.cm.fontFamily : font.family
                        font.pixelSize: Math.max(6, (circle.cm ? circle.cm.fontSize : 14) * circle.fs)
                        font.bold: circle.cm !== null && circle.cm.fontBold
                        font.italic: circle.cm !== null && circle.cm.fontItalic
                        text: parent.entry ? (parent.entry.title !== "" ? parent.entry.title : qsTr("Page %1").arg(parent.pageIndex + 1)) : ""
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: circle.tapped(parent.entry, ring.main)
                    }
                }
            }

            // The ring's slider: an arc whose pin says, and sets, how far
            // the ring is scrolled; shown only when not all entries fit.
            Item {
                id: slider
                objectName: ring.main ? "circleMainSlider" : "circleSubSlider"
                visible: ring.entries.length > circle.fits
                readonly property int range: Math.max(0, ring.entries.length - circle.fits)
                readonly property real sliderRadius: circle.radius + circle.ringWidth + thickness
                readonly property real thickness: (circle.cm ? circle.cm.sliderWidth : 40) * circle.s
                readonly property real span: circle.cm ? circle.cm.sliderAngle : 30
                readonly property real middle: ring.middle + (circle.cm ? (ring.main ? circle.cm.sliderAngleLeft : circle.cm.sliderAngleRight - 180) : 0)
                // The sliders' default places (x -100 and 100) centre them
                // on the rings; other values move them by the difference.
                readonly property real sx: circle.cx + (circle.cm ? (ring.main ? circle.cm.sliderLeftX + 100 : circle.cm.sliderRightX - 100) : 0) * circle.s
                readonly property real sy: circle.cy + (circle.cm ? (ring.main ? circle.cm.sliderLeftY : circle.cm.sliderRightY) : 0) * circle.s
                readonly property real position: range > 0 ? ring.first / range : 0
                anchors.fill: parent

                function scrollTo(fraction) {
                    var first = Math.round(Math.max(0, Math.min(1, fraction)) * range);
                    if (ring.main)
                        circle.mainFirst = first;
                    else
                        circle.subFirst = first;
                }

                Shape {
                    anchors.fill: parent
                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: circle.cm ? circle.cm.sliderBorderColor : "#e0e0e0"
                        strokeWidth: slider.thickness + 2 * (circle.cm ? circle.cm.sliderBorderSize * circle.s : 2)
                        capStyle: ShapePath.RoundCap
                        PathAngleArc {
                            centerX: slider.sx
                            centerY: slider.sy
                            radiusX: slider.sliderRadius
                            radiusY: slider.sliderRadius
                            startAngle: slider.middle - slider.span / 2
                            sweepAngle: slider.span
                        }
                    }
                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: circle.cm ? circle.cm.sliderBackgroundColor : "#cc2b2b2b"
                        strokeWidth: slider.thickness
                        capStyle: ShapePath.RoundCap
                        PathAngleArc {
                            centerX: slider.sx
                            centerY: slider.sy
                            radiusX: slider.sliderRadius
                            radiusY: slider.sliderRadius
                            startAngle: slider.middle - slider.span / 2
                            sweepAngle: slider.span
                        }
                    }
                }
                Rectangle {
                    id: pin
                    objectName: "circleSliderPin"
                    readonly property real angle: (slider.middle - slider.span / 2 + slider.span * slider.position) * Math.PI / 180
                    width: Math.max(6, slider.thickness * Math.max(10, circle.cm ? circle.cm.sliderPinSize * 2 : 60) / 100)
                    height: width
                    radius: width / 2
                    x: slider.sx + slider.sliderRadius * Math.cos(angle) - width / 2
                    y: slider.sy + slider.sliderRadius * Math.sin(angle) - height / 2
                    color: circle.cm ? circle.cm.sliderPinColor : "#0381ef"
                    gradient: circle.cm && circle.cm.sliderPinGradient > 0 ? pinShade : null
                    Gradient {
                        id: pinShade
                        GradientStop { position: 0; color: Qt.lighter(pin.color, 1 + circle.cm.sliderPinGradient / 100) }
                        GradientStop { position: 1; color: Qt.darker(pin.color, 1 + circle.cm.sliderPinGradient / 100) }
                    }
                    Text {
                        anchors.centerIn: parent
                        color: circle.cm ? circle.cm.sliderFontColor : "white"
                        font.pixelSize: Math.max(6, (circle.cm ? circle.cm.sliderFontSize : 12) * circle.fs)
                        text: (ring.first + 1) + "/" + (slider.range + 1)
                    }
                }
                // Dragging along the arc moves the pin.
                MouseArea {
                    x: pin.x - pin.width
                    y: pin.y - pin.height
                    width: pin.width * 3
                    height: pin.height * 3
                    visible: slider.visible
                    preventStealing: true
                    onPositionChanged: {
                        var p = mapToItem(slider, mouse.x, mouse.y);
                        var a = Math.atan2(p.y - slider.sy, p.x - slider.sx) * 180 / Math.PI;
                        var from = slider.middle - slider.span / 2;
                        var d = ((a - from) % 360 + 540) % 360 - 180;
                        slider.scrollTo(d / Math.max(1, slider.span));
                    }
                }
            }
        }
    }
}
