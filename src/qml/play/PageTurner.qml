import QtQuick 2.15

// Turns the pages while the presentation plays. The page left is kept as a
// picture of its last look, and the change between it and the page entered
// runs as the presentation's page animation: Flip, Transform, Swipe,
// Transition (the masks), Scale or Card, over its duration. The audience
// turns by swiping on the bottom bar, by swiping in from the page edges or
// with the turning buttons, as the presentation allows.
Item {
    id: turner

    property Item pageView: null
    property bool active: true

    readonly property var pres: runtime.magazineValues ? runtime.magazineValues.presentation : null
    readonly property var mag: runtime.magazineValues ? runtime.magazineValues.base : null
    readonly property int changerType: pres ? pres.pageChangerType : 2
    readonly property int maskType: pres ? pres.pageChangerVideoMaskType : 0
    readonly property int duration: pres ? Math.max(0, pres.pageChangingDuration) : 700
    readonly property bool vertical: pres !== null && pres.pageChangerSwipeDirection === 2
    readonly property bool shadow: pres === null || pres.pageChangerShadow
    readonly property real zoom: pres ? Math.max(1, Math.min(2, pres.pageAnimationCameraEffect)) : 1.2
    readonly property int interactions: mag ? mag.pageTurningInteractions : 7
    readonly property bool toolbarSwipe: (interactions & 3) !== 0
    readonly property bool edgeSwipe: (interactions & 4) !== 0
    readonly property bool buttons: (interactions & 8) !== 0
    readonly property real pixelScale: pageView ? pageView.scene.pixelScale : 1

    // 0 when a change starts, 1 when it is over.
    property real progress: 1
    property bool forward: true
    readonly property bool changing: progress < 1 || takingPicture
    // Progress while the page left is drawn as its picture.
    readonly property bool moving: progress < 1 && !takingPicture
    property int lastIndex: -1
    readonly property alias animation: animation

    function turn(next) {
        if (next)
            contentController.nextPage();
        else
            contentController.previousPage();
    }

    // The page left, as the audience last saw it: a picture taken at each
    // change while the page view still shows it, then moved by the change.
    Item {
        id: leftHolder
        anchors.fill: parent
        z: 1
        rotation: turner.pageView ? turner.pageView.rotation : 0
        opacity: turner.moving && turner.changerType !== 3 ? 1 : 0
    Image {
        id: leftPage
        objectName: "leftPage"
        x: turner.pageView ? turner.pageView.x : 0
        y: turner.pageView ? turner.pageView.y : 0
        width: turner.pageView ? turner.pageView.width : 0
        height: turner.pageView ? turner.pageView.height : 0
        smooth: true
        // The grab the picture comes from; it lives as long as the turn.
        property var grab: null
        transform: [
            Rotation {
                id: leftRotation
                axis { x: 0; y: 1; z: 0 }
            },
            Scale {
                id: leftScale
                origin.x: leftPage.width / 2
                origin.y: leftPage.height / 2
            },
            Translate { id: leftTranslate }
        ]
    }
    }

    Rectangle {
        // The shade the turning page throws on the page under it.
        anchors.fill: parent
        z: 0.5
        color: "black"
        visible: turner.moving && turner.changerType === 0 && turner.shadow
        opacity: 0.5 * (1 - turner.progress)
    }

    // The masks: the page left goes in pieces, each as its mask moves it.
    Item {
        id: mask
        anchors.fill: parent
        z: 1
        rotation: leftHolder.rotation
        visible: turner.moving && turner.changerType === 3
        readonly property int kind: Math.max(0, Math.min(8, turner.maskType))
        readonly property var grid: [[1, 8], [8, 6], [6, 4], [8, 6], [16, 1], [8, 6], [8, 6], [8, 6], [12, 1]][kind]
        readonly property int cols: grid[0]
        readonly property int rows: grid[1]
        Repeater {
            model: mask.visible ? mask.cols * mask.rows : 0
            delegate: Item {
                id: tile
                readonly property int col: index % mask.cols
                readonly property int row: Math.floor(index / mask.cols)
                readonly property real random: {
                    var v = Math.sin(index * 12.9898 + 78.233) * 43758.5453;
                    return v - Math.floor(v);
                }
                readonly property real delay: {
                    var cx = (col + 0.5) / mask.cols - 0.5, cy = (row + 0.5) / mask.rows - 0.5;
                    switch (mask.kind) {
                    case 0: return Math.abs(cy) * 2 * 0.5;
                    case 2: return index / (mask.cols * mask.rows) * 0.5;
                    case 3: return Math.min(1, Math.sqrt(cx * cx + cy * cy) * 1.4) * 0.5;
                    case 5: return (col + row) / Math.max(1, mask.cols + mask.rows - 2) * 0.5;
                    case 7: {
                        var a = (Math.atan2(cy, cx) + Math.PI) / (2 * Math.PI);
                        var d = Math.sqrt(cx * cx + cy * cy) * 1.4;
                        return ((a + d) % 1) * 0.5;
                    }
                    case 8: return col / mask.cols * 0.5;
                    default: return random * 0.5;
                    }
                }
                readonly property real q: Math.max(0, Math.min(1, (turner.progress - delay) / 0.5))
                readonly property real w: mask.width / mask.cols
                readonly property real h: mask.height / mask.rows
                x: col * w
                y: row * h
                width: w
                height: h
                clip: true
                opacity: [1, 1 - q, 1 - q, 1, 1, 1 - q, 1 - q, 1 - q, 1][mask.kind]
                transform: [
                    Scale {
                        origin.x: tile.w / 2
                        origin.y: tile.h / 2
                        xScale: [1, 1, 1, 1 - tile.q, 1, 1 - tile.q, 1, 1 - tile.q, 1 - tile.q][mask.kind]
                        yScale: [1, 1, 1, 1 - tile.q, 1, 1 - tile.q, 1, 1 - tile.q, 1][mask.kind]
                    },
                    Rotation {
                        origin.x: tile.w / 2
                        origin.y: tile.h / 2
                        angle: mask.kind === 6 ? tile.q * (tile.random > 0.5 ? 90 : -90)
                                                     : (mask.kind === 5 ? tile.q * 45 : 0)
                    },
                    Translate {
                        x: mask.kind === 0 ? -(turner.forward ? 1 : -1) * tile.q * mask.width : 0
                        y: mask.kind === 2 ? tile.q * tile.h
                           : (mask.kind === 4 || mask.kind === 6 ? tile.q * mask.height : 0)
                    }
                ]
                Image {
                    x: leftPage.x - tile.x
                    y: leftPage.y - tile.y
                    width: leftPage.width
                    height: leftPage.height
                    source: leftPage.source
                }
            }
        }
    }

    // The page entered moves in by the same animation.
    Translate { id: enteredTranslate }
    Scale {
        id: enteredScale
        origin.x: turner.pageView ? turner.pageView.width / 2 : 0
        origin.y: turner.pageView ? turner.pageView.height / 2 : 0
    }
    Rotation {
        id: enteredRotation
        axis { x: 0; y: 1; z: 0 }
        origin.x: turner.pageView ? turner.pageView.width / 2 : 0
    }

    // Where each page stands at the progress p.
    function place(p) {
        var s = forward ? 1 : -1;
        var w = pageView ? pageView.width : 0, h = pageView ? pageView.height : 0;
        var lt = 0, ls = 1, la = 0, lox = 0, et = 0, es = 1, ea = 0, eo = 1;
        switch (changerType) {
        case 0: // Flip: the page left turns away, into the screen, on its edge
            la = s * 90 * p;
            lox = forward ? 0 : w;
            break;
        case 1: { // Transform: grows away, then the next shrinks into place
            var grow = pres === null || pres.pageAnimationScale;
            ls = grow ? 1 + (zoom - 1) * Math.min(1, 2 * p) : 1;
            la = pres !== null && pres.pageAnimationRotation ? s * 20 * Math.min(1, 2 * p) : 0;
            es = grow ? zoom - (zoom - 1) * Math.max(0, 2 * p - 1) : 1;
            eo = p < 0.5 ? 0 : (pres !== null && pres.pageAnimationFade ? 2 * p - 1 : 1);
            break;
        }
        case 2: // Swipe: a ribbon of pages
            lt = -s * p;
            et = s * (1 - p);
            break;
        case 4: // Scale: shrinks, then the next expands
            ls = Math.max(0, 1 - 2 * p);
            es = Math.max(0, 2 * p - 1);
            break;
        case 5: // Card: turns about its middle
            la = s * 180 * Math.min(0.5, p);
            lox = w / 2;
            ea = -s * 180 * Math.max(0, 0.5 - p) ;
            eo = p < 0.5 ? 0 : 1;
            break;
        }
        if (changerType === 5 && p < 0.5)
            ls = 1;
        leftRotation.angle = la;
        leftRotation.origin.x = lox;
        leftRotation.axis.y = vertical && changerType === 2 ? 0 : 1;
        leftScale.xScale = ls;
        leftScale.yScale = ls;
        leftTranslate.x = vertical ? 0 : lt * w;
        leftTranslate.y = vertical ? lt * h : 0;
        // The page left is gone halfway through Transform and Card.
        leftPage.opacity = changerType === 1 && pres !== null && pres.pageAnimationFade ? 1 - Math.min(1, 2 * p)
                         : ((changerType === 5 || changerType === 1) && p >= 0.5 ? 0 : 1);
        enteredTranslate.x = vertical ? 0 : et * w;
        enteredTranslate.y = vertical ? et * h : 0;
        enteredScale.xScale = es;
        enteredScale.yScale = es;
        enteredRotation.angle = ea;
        if (pageView)
            pageView.opacity = eo;
    }

    // Both pages in place, as while the picture is taken.
    function rest() {
        leftRotation.angle = 0;
        leftScale.xScale = 1;
        leftScale.yScale = 1;
        leftTranslate.x = 0;
        leftTranslate.y = 0;
        leftPage.opacity = 1;
        enteredTranslate.x = 0;
        enteredTranslate.y = 0;
        enteredScale.xScale = 1;
        enteredScale.yScale = 1;
        enteredRotation.angle = 0;
        if (pageView)
            pageView.opacity = 1;
    }

    onProgressChanged: place(progress)

    NumberAnimation {
        id: animation
        target: turner
        property: "progress"
        from: 0
        to: 1
        duration: turner.duration
        easing.type: Easing.InOutQuad
        // The turn over, the picture of the page left and its texture go.
        onRunningChanged: if (!running) turner.dropPicture()
    }
    function dropPicture() {
        leftPage.source = "";
        leftPage.grab = null;
    }

    function attach() {
        if (pageView)
            pageView.transform = [enteredRotation, enteredScale, enteredTranslate];
    }
    onPageViewChanged: attach()

    // A change waits for the picture of the page left, then shows the page
    // entered and runs the animation. Without a frame to take it in (a
    // hidden window) the change goes on after a short wait, without the
    // page left.
    property bool takingPicture: false
    property int picturesAsked: 0
    function showEntered() {
        if (!takingPicture)
            return;
        takingPicture = false;
        pictureWait.stop();
        follow();
        animation.restart();
    }
    function follow() {
        if (pageView)
            pageView.page = Qt.binding(function() { return contentController.currentPage; });
        runtime.holdPage(null);
    }
    Timer {
        id: pictureWait
        interval: 500
        onTriggered: {
            turner.dropPicture();
            turner.showEntered();
        }
    }

    Connections {
        target: contentController
        // The page view keeps the page left until its picture is taken.
        function onCurrentPageAboutToChange(animated) {
            if (animated && turner.active && turner.duration > 0 && turner.pageView !== null && !turner.takingPicture) {
                turner.pageView.page = turner.pageView.page;
                runtime.holdPage(turner.pageView.page);
            }
        }
        function onCurrentPageChanged() {
            var index = contentController.currentIndex;
            var animated = turner.active && contentController.pageChangeAnimated && turner.duration > 0
                           && turner.lastIndex >= 0 && index !== turner.lastIndex && turner.pageView !== null
                           && turner.pageView.page !== null;
            turner.forward = index >= turner.lastIndex;
            turner.lastIndex = index;
            animation.stop();
            if (animated) {
                turner.progress = 1;
                turner.rest();
                if (!turner.takingPicture) {
                    turner.takingPicture = true;
                    pictureWait.restart();
                    var asked = ++turner.picturesAsked;
                    if (!turner.pageView.grabToImage(function(result) {
                        // A picture that comes after the wait is not used.
                        if (!turner.takingPicture || asked !== turner.picturesAsked)
                            return;
                        leftPage.grab = result;
                        leftPage.source = result.url;
                        turner.showEntered();
                    }))
                        pictureWait.triggered();
                }
            } else {
                turner.takingPicture = false;
                pictureWait.stop();
                turner.follow();
                turner.progress = 1;
                turner.place(1);
            }
        }
    }
    Component.onCompleted: {
        lastIndex = contentController.currentIndex;
        attach();
    }

    // Swipes on the bottom bar; its buttons' taps go first.
    Item {
        parent: turner.pageView ? turner.pageView.bottomBar : turner
        anchors.fill: parent
        z: -1
        enabled: turner.active && turner.toolbarSwipe
        DragHandler {
            target: null
            onActiveChanged: {
                if (active)
                    return;
                var d = turner.vertical ? translation.y : translation.x;
                if (Math.abs(d) > 20)
                    turner.turn(d < 0);
            }
        }
    }

    // The swipe areas at the page edges, the area's size in percent of the page.
    Repeater {
        model: turner.active && turner.edgeSwipe ? 2 : 0
        delegate: MouseArea {
            objectName: index === 0 ? "swipeAreaBack" : "swipeAreaNext"
            readonly property real size: Math.max(8, (turner.pres ? turner.pres.turningAreaSize : 5) / 100
                                                  * (turner.vertical ? turner.height : turner.width))
            z: 2
            x: turner.vertical || index === 0 ? 0 : turner.width - size
            y: !turner.vertical || index === 0 ? 0 : turner.height - size
            width: turner.vertical ? turner.width : size
            height: turner.vertical ? size : turner.height
            property real start: 0
            onPressed: {
                // The bars' buttons lie under the edges; theirs is the press.
                if (turner.pageView && turner.pageView.barButtonAt(this, mouse.x, mouse.y)) {
                    mouse.accepted = false;
                    return;
                }
                start = turner.vertical ? mouse.y : mouse.x;
            }
            onReleased: {
                var d = (turner.vertical ? mouse.y : mouse.x) - start;
                // Inward from the edge, or a tap on it.
                if (Math.abs(d) < 20 || (index === 0) === (d > 0))
                    turner.turn(index === 1);
            }
        }
    }

    // The turning buttons.
    Repeater {
        model: turner.active && turner.buttons ? 2 : 0
        delegate: Rectangle {
            objectName: index === 0 ? "turnBackButton" : "turnNextButton"
            readonly property bool atEnd: index === 0 ? contentController.currentIndex <= 0
                                                      : contentController.currentIndex >= contentController.pageCount - 1
            z: 3
            width: Math.max(16, (turner.pres ? turner.pres.turningButtonsSize : 48) * turner.pixelScale)
            height: width
            radius: turner.pres === null || turner.pres.turningButtonsRound ? width / 2 : width / 8
            color: turner.pres ? turner.pres.turningBackgroundColor : "#66000000"
            opacity: atEnd ? 0.35 : 1
            x: turner.vertical ? (turner.width - width) / 2 : (index === 0 ? width / 2 : turner.width - width * 1.5)
            y: !turner.vertical ? (turner.height - height) / 2 : (index === 0 ? height / 2 : turner.height - height * 1.5)
            Text {
                anchors.centerIn: parent
                color: turner.pres ? turner.pres.turningButtonsColor : "#ffffff"
                font.pixelSize: parent.height * 0.6
                text: turner.vertical ? (index === 0 ? "\u25b2" : "\u25bc") : (index === 0 ? "\u25c0" : "\u25b6")
            }
            MouseArea {
                anchors.fill: parent
                enabled: !parent.atEnd
                onClicked: turner.turn(index === 1)
            }
        }
    }
}
