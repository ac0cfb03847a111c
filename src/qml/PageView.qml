import QtQuick 2.15
import QtQuick.Window 2.15
import Quillon.Runtime 1.0

// The page the runtime shows, as the audience sees it: the screen (the
// editor's preview size times its scale, or the window fitted with the
// magazine's proportions), the page style's background and overlay (49-54,
// 68, 69), the page's scrollable area (58, 59, 56, 57) with snapping (70, 71),
// zoom (61, 66, 67) and scroll bar (60, 62-65), the page title in the page
// font (55), the navigation bars of the bar style and toolbar model, and the
// page's items.
Item {
    id: view

    // "editor": sized by the editor's preview and scale; "player": the window.
    property string sizing: "player"
    // The page shown: the current page, held back for a moment by the page
    // turner while it takes the picture of the page being left.
    property var page: contentController.currentPage
    readonly property bool editing: contentController.appMode === 1
    readonly property bool playing: !editing
    readonly property var editorObject: typeof editor !== "undefined" ? editor : null

    readonly property var magazineValues: runtime.magazineValues
    readonly property var mag: magazineValues ? magazineValues.base : null
    readonly property var barValues: magazineValues ? magazineValues.bar : null
    readonly property var pageValues: page ? runtime.values(page) : null
    readonly property var ps: pageValues ? pageValues.style : null

    readonly property real magazineWidth: mag ? mag.width : 1920
    readonly property real magazineHeight: mag ? mag.height : 1080

    // The device the presentation is shown on: the preview resolution,
    // scaled, in the editor (the presentation's own size without the main
    // window); the window in the player.
    readonly property real previewWidth: sizing !== "editor" ? Math.max(1, width)
                                         : editorObject ? editorObject.previewWidth : magazineWidth
    readonly property real previewHeight: sizing !== "editor" ? Math.max(1, height)
                                          : editorObject ? editorObject.previewHeight : magazineHeight
    readonly property real fitScale: Math.min(width / Math.max(1, previewWidth), height / Math.max(1, previewHeight))
    readonly property bool fitting: sizing !== "editor" || !editorObject || !editorObject.properties
                                    || editorObject.properties.scale === 0 || editorObject.playMode
    readonly property real screenScale: fitting ? fitScale : Math.max(0.01, editorObject.scale)
    readonly property real deviceWidth: previewWidth * screenScale
    readonly property real deviceHeight: previewHeight * screenScale
    // Where the presentation stands on the device: stretched, fitted or at
    // its own size (23), placed by the alignments (24, 25).
    readonly property rect fit: runtime.fitRect(mag ? mag.ratioFillMode : 1, mag ? mag.ratioAnchorsHorizontal : 4,
                                                mag ? mag.ratioAnchorsVertical : 128, magazineWidth, magazineHeight,
                                                previewWidth, previewHeight)
    readonly property real screenWidth: fit.width * screenScale
    readonly property real screenHeight: fit.height * screenScale
    // The page's background covers the whole device (27), not only the
    // presentation's part of it.
    readonly property bool backgroundOnDevice: mag !== null && mag.ratioBackground
    // A widget is maximised over the whole device (26).
    readonly property bool maximizedOverDevice: mag !== null && mag.ratioExpanded && scene.maximizedCount > 0

    readonly property alias screen: screen
    readonly property alias contentLayer: flick.contentItem
    readonly property alias itemsLayer: items
    readonly property alias flickable: flick
    readonly property alias topBar: topBar
    readonly property alias bottomBar: bottomBar
    readonly property alias pageTitle: floatingTitle

    // What every page item reads of where and how it is drawn.
    readonly property QtObject scene: QtObject {
        readonly property bool editing: view.editing
        readonly property bool playing: view.playing
        // Screen pixels per magazine pixel: sizes, borders, radii.
        readonly property real pixelScale: Math.min(view.screenWidth / Math.max(1, view.magazineWidth),
                                                    view.screenHeight / Math.max(1, view.magazineHeight))
        // The same for the size of text. With "scale fonts" off (28) the
        // presentation's fit to the screen leaves text at its own size:
        // only the editor's zoom of its preview still scales it.
        readonly property real fontScale: view.mag === null || view.mag.ratioFont ? pixelScale : view.screenScale
        readonly property real contentWidth: flick.contentWidth
        readonly property real contentHeight: flick.contentHeight
        readonly property real viewX: flick.contentX
        readonly property real viewY: flick.contentY
        readonly property real viewWidth: flick.width
        readonly property real viewHeight: flick.height
        readonly property bool moving: flick.moving
        // Where a maximised widget is measured, in the page's content
        // coordinates: the page area in view, or the whole screen when the
        // presentation maximises over it (26).
        readonly property rect maximizedArea: view.mag !== null && view.mag.ratioExpanded
                                              ? Qt.rect(flick.contentX - flick.x - screen.x, flick.contentY - flick.y - screen.y,
                                                        device.width, device.height)
                                              : Qt.rect(flick.contentX, flick.contentY, flick.width, flick.height)
        // How many widgets are shown maximised now.
        property int maximizedCount: 0
        readonly property bool openGL: view.GraphicsInfo.api === GraphicsInfo.OpenGL
        readonly property bool mobileMode: view.editorObject !== null && view.editorObject.properties !== null
                                           && view.editorObject.properties.mobileOSCompatibilityMode
        readonly property bool qmlContent: !(view.editorObject !== null && view.editorObject.disableQmlContent)
        readonly property bool asynchronous: view.mag !== null && view.mag.asynchronous
        readonly property bool showBoundingBoxes: view.editorObject !== null && view.editorObject.showBoundingBoxes
        readonly property var highlightedPaths: view.editorObject !== null ? view.editorObject.highlightedPaths : []
        // Loading while scrolling, for the audience only.
        readonly property bool lazyLoading: view.playing && view.pageValues !== null
                                            && (view.pageValues.base.loadOnlyVisibleBlocks || (view.mag !== null && view.mag.loadOnDemand))
        readonly property int cacheScreens: view.pageValues ? Math.max(0, view.pageValues.base.scrollCacheSize) : 0
        readonly property bool unloadLoaded: view.pageValues !== null && view.pageValues.base.unloadLoaded
        readonly property bool loadOnScrollStop: view.pageValues !== null && view.pageValues.base.loadOnScrollStop
    }

    signal barButtonPressed(string action)

    // Whether a bar button the audience can press stands at x, y of item.
    function barButtonAt(item, x, y) {
        return topBar.hasButtonAt(item, x, y) || bottomBar.hasButtonAt(item, x, y);
    }

    // The device around the presentation: dark bands, or the page's
    // background.
    Item {
        id: device
        objectName: "deviceArea"
        x: (view.width - view.deviceWidth) / 2
        y: (view.height - view.deviceHeight) / 2
        width: view.deviceWidth
        height: view.deviceHeight
        clip: true
        visible: view.page !== null

        Rectangle {
            anchors.fill: parent
            color: view.backgroundOnDevice && view.ps ? view.ps.pageBackgroundColor : "black"
        }
        BackgroundMedia {
            anchors.fill: parent
            visible: view.backgroundOnDevice && view.ps !== null && !view.ps.pageBackgroundFlickable
            name: visible ? view.ps.pageBackgroundMedia : ""
            mode: view.ps ? view.ps.pageBackgroundFillMode : 2
            playing: view.playing
        }
    }

    // The presentation on the device, cut at its edges.
    Item {
        id: screen
        objectName: "pageArea"
        parent: device
        width: view.screenWidth
        height: view.screenHeight
        x: view.fit.x * view.screenScale
        y: view.fit.y * view.screenScale
        clip: !view.maximizedOverDevice
        visible: view.page !== null

        readonly property rect area: runtime.pageArea

        Rectangle {
            anchors.fill: parent
            visible: !view.backgroundOnDevice
            color: view.ps ? view.ps.pageBackgroundColor : "white"
        }

        BackgroundMedia {
            anchors.fill: parent
            visible: view.ps !== null && !view.ps.pageBackgroundFlickable && !view.backgroundOnDevice
            name: visible ? view.ps.pageBackgroundMedia : ""
            mode: view.ps ? view.ps.pageBackgroundFillMode : 2
            playing: view.playing
        }

        Flickable {
            id: flick
            objectName: "pageFlickable"
            x: screen.area.x * screen.width
            y: screen.area.y * screen.height
            width: screen.area.width * screen.width
            height: screen.area.height * screen.height
            contentWidth: width * (view.ps ? view.ps.pageWidth : 100) / 100 * zoom.scale
            contentHeight: height * (view.ps ? view.ps.pageHeight : 100) / 100 * zoom.scale
            clip: !view.maximizedOverDevice
            // Over the bars while a widget is maximised over them.
            z: view.maximizedOverDevice ? 15 : 0
            boundsBehavior: Flickable.StopAtBounds
            interactive: view.playing && (contentWidth > width + 1 || contentHeight > height + 1)
                         && !(pagePlay !== null && pagePlay.verticalScroll === false && pagePlay.horizontalScroll === false)
            // The editor shows a scrollable page whole; scrolling is the
            // audience's.
            flickableDirection: pagePlay === null || (pagePlay.verticalScroll !== false && pagePlay.horizontalScroll !== false)
                                ? Flickable.AutoFlickIfNeeded
                                : pagePlay.verticalScroll === false && pagePlay.horizontalScroll === false ? Flickable.AutoFlickIfNeeded
                                : pagePlay.verticalScroll === false ? Flickable.HorizontalFlick : Flickable.VerticalFlick

            // Where the page starts (56, 57: per cent of the screen).
            function home() {
                contentX = Math.max(0, Math.min(contentWidth - width, (view.ps ? view.ps.pageX : 0) / 100 * width));
                contentY = Math.max(0, Math.min(contentHeight - height, (view.ps ? view.ps.pageY : 0) / 100 * height));
            }
            Connections {
                target: view
                function onPageChanged() { zoom.scale = 1; flick.home(); }
            }
            Component.onCompleted: home()

            // The page's actions: zoom, scrolling and its switches.
            readonly property var pagePlay: view.page ? runtime.values(view.page).play : null
            Connections {
                target: view.playing ? runtime.scripts : null
                function onPageCall(page, name, args) {
                    if (page !== view.page)
                        return;
                    if (name === "zoomOut") {
                        zoom.scale = 1;
                    } else if (name === "scrollToPosition") {
                        flick.contentX = Math.max(0, Math.min(flick.contentWidth - flick.width, args[0] * flick.contentWidth));
                        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, args[1] * flick.contentHeight));
                    } else if (name === "scrollToWidget") {
                        var item = items.itemAt(args[0]);
                        if (item && item.b) {
                            flick.contentX = Math.max(0, Math.min(flick.contentWidth - flick.width, item.b.x * flick.contentWidth));
                            flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, item.b.y * flick.contentHeight));
                        }
                    }
                }
            }

            // Snapping a screen at a time (70, 71).
            onMovementEnded: {
                if (!view.ps)
                    return;
                if (view.ps.pageSnapHorizontally) {
                    snapX.to = Math.round(contentX / width) * width;
                    snapX.restart();
                }
                if (view.ps.pageSnapVertically) {
                    snapY.to = Math.round(contentY / height) * height;
                    snapY.restart();
                }
            }
            NumberAnimation { id: snapX; target: flick; property: "contentX"; duration: 200; easing.type: Easing.OutQuad }
            NumberAnimation { id: snapY; target: flick; property: "contentY"; duration: 200; easing.type: Easing.OutQuad }

            Item {
                id: zoom
                width: flick.contentWidth / scale
                height: flick.contentHeight / scale
                transformOrigin: Item.TopLeft

                BackgroundMedia {
                    anchors.fill: parent
                    visible: view.ps !== null && view.ps.pageBackgroundFlickable
                    name: visible ? view.ps.pageBackgroundMedia : ""
                    mode: view.ps ? view.ps.pageBackgroundFillMode : 2
                    playing: view.playing
                }

                // Presses on the page itself go to its entries.
                MouseArea {
                    objectName: "pagePresses"
                    anchors.fill: parent
                    enabled: view.playing && runtime.scripts.playing && view.page !== null
                    onPressed: {
                        runtime.scripts.raise(view.page, 1, "eventTouchStarted");
                        runtime.scripts.raise(view.page, 1, "eventItemPressed");
                        mouse.accepted = false;
                    }
                }

                ItemsLayer {
                    id: items
                    objectName: "itemsLayer"
                    anchors.fill: parent
                    container: view.page
                    scene: view.scene
                    cachesWarm: view.scene !== null && view.scene.editing
                }

                BackgroundMedia {
                    anchors.fill: parent
                    visible: view.ps !== null && view.ps.pageOverlayFlickable && !view.ps.pageOverlayAboveToolbars
                    name: visible ? view.ps.pageOverlayMedia : ""
                    mode: view.ps ? view.ps.pageOverlayFillMode : 0
                    playing: view.playing
                    z: 2000000
                }
            }

            PinchArea {
                anchors.fill: parent
                enabled: view.playing && view.ps !== null && view.ps.pageZoomable
                pinch.target: zoom
                pinch.minimumScale: view.ps ? Math.min(view.ps.pageMinZoom, view.ps.pageMaxZoom) : 1
                pinch.maximumScale: view.ps ? Math.max(view.ps.pageMinZoom, view.ps.pageMaxZoom) : 1
            }
        }

        BackgroundMedia {
            anchors.fill: flick
            visible: view.ps !== null && !view.ps.pageOverlayFlickable && !view.ps.pageOverlayAboveToolbars
            name: visible ? view.ps.pageOverlayMedia : ""
            mode: view.ps ? view.ps.pageOverlayFillMode : 0
            playing: view.playing
        }

        // The scroll bars of a page larger than the screen (60, 62-65).
        Repeater {
            model: view.ps && view.ps.pageShowScrollBar ? 2 : 0
            Rectangle {
                readonly property bool across: index === 0
                readonly property real size: Math.max(3, (view.ps ? view.ps.pageScrollSize : 0.25) / 100 * Math.min(screen.width, screen.height) * 4)
                visible: across ? flick.contentWidth > flick.width + 1 : flick.contentHeight > flick.height + 1
                x: across ? flick.x : flick.x + flick.width - size
                y: across ? flick.y + flick.height - size : flick.y
                width: across ? flick.width : size
                height: across ? size : flick.height
                radius: size / 2 * (view.ps ? view.ps.pageScrollRadius : 100) / 100
                color: view.ps ? view.ps.pageScrollBackgroundColor : "#1a000000"
                Rectangle {
                    radius: parent.radius
                    color: view.ps ? view.ps.pageScrollColor : "#80000000"
                    x: parent.across ? flick.visibleArea.xPosition * parent.width : 0
                    y: parent.across ? 0 : flick.visibleArea.yPosition * parent.height
                    width: parent.across ? flick.visibleArea.widthRatio * parent.width : parent.width
                    height: parent.across ? parent.height : flick.visibleArea.heightRatio * parent.height
                }
            }
        }

        // The bars; "swap bars" exchanges their buttons.
        readonly property bool swapped: view.mag !== null && view.mag.toolbarsSwap
        readonly property bool titleShown: view.ps !== null && view.ps.pageShowTitle && view.pageValues !== null
                                           && view.pageValues.base.title !== ""
        NavigationBar {
            id: topBar
            visible: runtime.topBar
            atTop: true
            // Scrolling the page hides the bars while the bar style says so.
            hidden: view.barValues !== null && view.barValues.hideOnScroll && flick.moving
            behind: flick
            behindRect: Qt.rect(x - flick.x, y - flick.y, width, height)
            width: screen.width
            height: runtime.barHeight * screen.height
            z: 10
            alignment: screen.swapped ? 64 : 32
            barValues: view.barValues
            interactive: view.playing
            pixelScale: view.scene.pixelScale
            onButtonPressed: { runtime.scripts.barButtonPressed(action); view.barButtonPressed(action); }
        }
        NavigationBar {
            id: bottomBar
            visible: runtime.bottomBar
            atTop: false
            // Scrolling the page hides the bars while the bar style says so.
            hidden: view.barValues !== null && view.barValues.hideOnScroll && flick.moving
            behind: flick
            behindRect: Qt.rect(x - flick.x, y - flick.y, width, height)
            y: screen.height - height
            width: screen.width
            height: runtime.barHeight * screen.height
            z: 10
            alignment: screen.swapped ? 32 : 64
            barValues: view.barValues
            interactive: view.playing
            pixelScale: view.scene.pixelScale
            onButtonPressed: { runtime.scripts.barButtonPressed(action); view.barButtonPressed(action); }
        }

        // The page title, in the page font, at the top of the page.
        StyledText {
            id: floatingTitle
            objectName: "pageTitle"
            visible: screen.titleShown
            x: flick.x
            y: flick.y
            z: 11
            width: flick.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            padding: 8 * view.scene.pixelScale
            text: visible ? view.pageValues.base.title : ""
            fontValues: view.pageValues ? view.pageValues.pageFont : null
            fontScale: view.scene.fontScale
        }

        BackgroundMedia {
            anchors.fill: parent
            visible: view.ps !== null && view.ps.pageOverlayAboveToolbars
            name: visible ? view.ps.pageOverlayMedia : ""
            mode: view.ps ? view.ps.pageOverlayFillMode : 0
            playing: view.playing
            z: 20
        }

        // The scripts of the presentation and of the page.
        Loader {
            anchors.fill: parent
            z: 30
            active: view.scene.qmlContent && view.mag !== null && view.mag.userQml !== ""
            sourceComponent: UserScript {
                source: view.mag.userQml
                values: view.magazineValues
            }
        }
        Loader {
            anchors.fill: flick
            z: 30
            active: view.scene.qmlContent && view.pageValues !== null && view.pageValues.base.userQml !== ""
            sourceComponent: UserScript {
                source: view.pageValues.base.userQml
                values: view.pageValues
            }
        }
    }
}
