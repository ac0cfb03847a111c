import QtQuick 2.15
import Quillon.Runtime 1.0
import "Runtime.js" as R
import "play"

// One block or group. The item stands at its geometry, in fractions of
// the page (or the group's page layer), turned about its rotation snap,
// stacked by zOrder. A block draws its style (background, mask, overlay with its blend mode, blur
// mask, border, opacity, margins, title in the header font), its kind's
// content and its playback bar. A block shown maximised, or for its
// snapshot, stands at the maximised rectangle.
//
// A loader or area with nothing to show is kept out of the view (visible
// false): the software renderer walks every node of the scene on every
// frame, and a page of many widgets would pay for each empty one whenever
// anything on it moves.
Item {
    id: pageItem

    property var base: null
    property int kind: -1
    property var scene: null
    // The page (or the group's page layer) whose fractions place the item.
    property Item pageArea: null
    readonly property real pageWidth: pageArea ? pageArea.width : 0
    readonly property real pageHeight: pageArea ? pageArea.height : 0

    readonly property var rt: base ? runtime.values(base) : null
    readonly property var b: rt ? rt.base : null
    readonly property var st: rt ? rt.style : null
    // What the presentation's actions set while it plays.
    readonly property var pl: rt ? rt.play : null
    readonly property bool playing: scene !== null && scene.playing && runtime.scripts.playing
    readonly property bool isGroup: kind < 0
    readonly property bool snapshot: !isGroup && base !== null && base.snapshotShown === true
    readonly property bool showMaximized: snapshot || (!isGroup && scene !== null && !scene.editing && b !== null && b.maximized)
    readonly property real pixelScale: scene ? scene.pixelScale : 1
    readonly property real fontScale: scene ? scene.fontScale : 1
    readonly property string path: base ? runtime.basePath(base) : ""

    visible: b ? b.visible : false
    // The view lets a widget maximised over the whole screen out of the
    // page area while any is.
    property bool countedMaximized: false
    function countMaximized() {
        var now = showMaximized && scene !== null;
        if (now !== countedMaximized && scene !== null) {
            scene.maximizedCount += now ? 1 : -1;
            countedMaximized = now;
        }
    }
    onShowMaximizedChanged: countMaximized()
    Component.onDestruction: {
        if (countedMaximized && scene !== null)
            scene.maximizedCount -= 1;
    }
    // The item's place among its siblings.
    property int order: 0
    z: (isGroup || !b ? 0 : b.zOrder) + order * 1e-6 + (showMaximized ? 1000000 : 0)
    // A group's children take its style's opacity; a widget's content
    // takes it inside, and a widget turned off by the actions is dimmed.
    // A group turned off dims its own drawing only (its body).
    opacity: isGroup ? (st ? st.blockOpacity : 1) : (pl !== null && pl.enabled === false ? 0.5 : 1)

    // Loading while the audience scrolls (the page's loadOnlyVisibleBlocks,
    // scrollCacheSize, unloadLoaded and loadOnScrollStop, the magazine's
    // loadOnDemand, the block's notUnload): a block's content is made when
    // it comes near the view and, with unloading, goes when it leaves,
    // unless it must stay.
    property bool everLoaded: false
    property bool contentActive: false
    readonly property bool inView: {
        if (!scene || !scene.lazyLoading)
            return true;
        var reach = scene.cacheScreens;
        var left = scene.viewX - reach * scene.viewWidth;
        var top = scene.viewY - reach * scene.viewHeight;
        var right = scene.viewX + (1 + reach) * scene.viewWidth;
        var bottom = scene.viewY + (1 + reach) * scene.viewHeight;
        return x < right && x + width > left && y < bottom && y + height > top;
    }
    readonly property bool wanted: inView || (everLoaded && scene !== null && (!scene.unloadLoaded || (b !== null && b.notUnload)))
    // A new block gets its place just after it is made: loading is decided
    // from then on.
    property bool placed: false
    function updateLoading() {
        if (scene && scene.lazyLoading && !placed)
            return;
        if (scene && scene.lazyLoading && scene.loadOnScrollStop && scene.moving && !contentActive)
            return;
        contentActive = wanted;
        if (wanted)
            everLoaded = true;
    }
    onWantedChanged: updateLoading()
    Connections {
        target: pageItem.scene
        function onMovingChanged() { pageItem.updateLoading(); }
    }
    function place() {
        placed = true;
        updateLoading();
    }
    Component.onCompleted: {
        countMaximized();
        scene && scene.lazyLoading ? Qt.callLater(place) : place();
    }

    // A block bound to table cells takes its text or file from them.
    readonly property bool boundToTable: !isGroup && kind !== Block.Table && kind !== Block.Calendar && b !== null
                                         && b.database !== ""
                                         && (b.dbField >= 0 || b.dbFieldName !== "")
    Loader {
        id: cells
        visible: false
        active: pageItem.boundToTable
        sourceComponent: Item {
            property alias table: table
            TableData {
                id: table
                database: pageItem.b.database
                query: pageItem.b.sqlQuery
            }
        }
    }
    readonly property var boundValues: cells.item && cells.item.table.status === TableData.Ready
                                       ? cells.item.table.boundCells(b.dbField, b.dbFieldName, b.dbRowStart, b.dbRowCount, b.dbRowId)
                                       : []

    // By widget kind (Block.DelegateType), from Block.Text up.
    readonly property var kindFiles: ["TextKind", "GalleryKind", "AudioKind", "WebKind", "OnlineVideoKind", "OnlineMapKind",
                                      "VideoKind", "AnimationKind", "CameraKind", "PdfKind", "InteractiveImageKind",
                                      "Model3DKind", "ChartKind", "TableKind", "ControlsKind", "CalendarKind"]
    readonly property string kindFile: kind >= 0 && kind < kindFiles.length ? kindFiles[kind] : "FrameKind"
    readonly property bool playsMedia: kind === Block.Audio || kind === Block.Video || kind === Block.Animation

    // The item stands at its geometry itself: one level the less for
    // every widget in the view, which the software renderer walks whole on
    // every frame.
    objectName: "pageItem"
    readonly property alias kindItem: kindLoader.item
    readonly property alias titleArea: title.item
    readonly property alias contentArea: contentArea

    readonly property rect maxRect: runtime.maximizedRect
    x: b ? b.x * pageWidth : 0
    y: b ? b.y * pageHeight : 0
    width: b ? b.width * pageWidth : 0
    height: b ? b.height * pageHeight : 0

    // Maximised, the block stands at the maximised rectangle of the
    // view; going there and back animates by the style's resize
    // duration and curve, except for a snapshot.
    states: State {
        name: "maximized"
        when: pageItem.showMaximized && scene !== null
        PropertyChanges {
            target: pageItem
            x: scene.maximizedArea.x + pageItem.maxRect.x * scene.maximizedArea.width
            y: scene.maximizedArea.y + pageItem.maxRect.y * scene.maximizedArea.height
            width: pageItem.maxRect.width * scene.maximizedArea.width
            height: pageItem.maxRect.height * scene.maximizedArea.height
        }
    }
    transitions: Transition {
        enabled: scene !== null && !scene.editing && !pageItem.snapshot && st !== null && st.blockResizeDuration > 0
        NumberAnimation {
            properties: "x,y,width,height"
            duration: st ? st.blockResizeDuration : 0
            easing.type: st ? st.blockResizeAnimation : Easing.Linear
        }
    }

    transform: [
        Rotation {
            axis { x: 1; y: 0; z: 0 }
            origin.x: pageItem.width * (b && !pageItem.isGroup ? b.rotationXOriginX : 0.5)
            origin.y: pageItem.height * (b && !pageItem.isGroup ? b.rotationXOriginY : 0.5)
            angle: b && !pageItem.isGroup && !pageItem.showMaximized ? b.rotationX : 0
        },
        Rotation {
            axis { x: 0; y: 1; z: 0 }
            origin.x: pageItem.width * (b && !pageItem.isGroup ? b.rotationYOriginX : 0.5)
            origin.y: pageItem.height / 2
            angle: b && !pageItem.isGroup && !pageItem.showMaximized ? b.rotationY : 0
        },
        Rotation {
            origin.x: pageItem.width * R.pivotX(b && !pageItem.isGroup ? b.rotationSnap : 0)
            origin.y: pageItem.height * R.pivotY(b && !pageItem.isGroup ? b.rotationSnap : 0)
            angle: b && !pageItem.isGroup && !pageItem.showMaximized ? b.rotationZ : 0
        },
        // The flip action's turn.
        Rotation {
            id: flipRotation
            origin.x: pageItem.width / 2
            origin.y: pageItem.height / 2
            axis { x: 0; y: 1; z: 0 }
        }
    ]

    Item {
        id: body
        anchors.fill: parent
        opacity: pageItem.isGroup ? (pl !== null && pl.enabled === false ? 0.5 : 1) : (st ? st.blockOpacity : 1)
        // The flip action's turn of a group: its own drawing turns, not
        // its children.
        transform: Rotation {
            id: groupFlip
            origin.x: body.width / 2
            origin.y: body.height / 2
            axis { x: 0; y: 1; z: 0 }
        }
        // The style's mask and blur mask work on the drawn widget as a
        // whole, where OpenGL is; elsewhere the widget is drawn whole.
        readonly property bool effects: scene !== null && scene.openGL && !pageItem.isGroup && st !== null
                                        && (st.blockMaskMedia !== "" || st.blockEffectMedia !== "")
        visible: !effects

        Rectangle {
            objectName: "blockBackground"
            anchors.fill: parent
            visible: color.a > 0
            color: st ? st.blockBackgroundColor : "transparent"
            radius: (st ? st.blockBorderRadius : 0) * pageItem.pixelScale
        }

        Loader {
            anchors.fill: parent
            visible: item !== null
            active: st !== null && st.blockBackgroundMedia !== ""
            sourceComponent: BackgroundMedia {
                name: st.blockBackgroundMedia
                mode: st.blockBackgroundFillMode
                playing: scene !== null && scene.playing
            }
        }

        // The header font's title, above or below the content. The
        // loader places it and hands it to the body, out of the view
        // itself, as the content's loaders do.
        Loader {
            id: title
            visible: false
            objectName: "blockTitle"
            readonly property bool shown: !pageItem.isGroup && st !== null && b !== null && b.title !== ""
                                          && (pl !== null && pl.title !== undefined ? pl.title : st.blockShowTitle)
            readonly property bool atBottom: st ? R.verticalAlignment(st.blockTitlePlacement) === 64 : false
            active: shown
            width: parent.width
            // The height the title takes of the body. The text keeps its
            // own: were it cut to the body's, its height would change what
            // it lays out.
            readonly property real span: item ? Math.min(parent.height, item.implicitHeight) : 0
            y: atBottom ? parent.height - span : 0
            onLoaded: {
                item.y = Qt.binding(function() { return title.y; });
                item.parent = body;
            }
            // The text stands in the whole title, its margins as its
            // padding, over the title's background, which is left out
            // of the view when it has no colour: one item the less
            // for each widget.
            sourceComponent: StyledText {
                objectName: "blockTitleText"
                leftPadding: st.blockTitleMarginLeft * pageItem.pixelScale
                topPadding: st.blockTitleMarginTop * pageItem.pixelScale
                rightPadding: st.blockTitleMarginRight * pageItem.pixelScale
                bottomPadding: st.blockTitleMarginBottom * pageItem.pixelScale
                fontValues: rt.headerFont
                fontScale: pageItem.fontScale
                text: b.title
                wrapMode: st.blockTitleWrap ? Text.WordWrap : Text.NoWrap
                elide: st.blockTitleWrap ? Text.ElideNone : Text.ElideRight
                horizontalAlignment: R.horizontalAlignment(st.blockTitlePlacement)

                Rectangle {
                    width: parent.width
                    height: title.span
                    // Under the text.
                    z: -1
                    color: st.blockTitleBackgroundColor
                    visible: color.a > 0
                }
            }
        }

        Item {
            id: contentArea
            objectName: "blockContent"
            // Over the title, which comes last into the body.
            z: 1
            readonly property real leftGap: (st ? st.blockMarginLeft : 0) / 100 * body.width
            readonly property real rightGap: (st ? st.blockMarginRight : 0) / 100 * body.width
            readonly property real topGap: (st ? st.blockMarginTop : 0) / 100 * body.height + (title.atBottom ? 0 : title.span)
            readonly property real bottomGap: (st ? st.blockMarginBottom : 0) / 100 * body.height + (title.atBottom ? title.span : 0)
            x: leftGap
            y: topGap
            width: Math.max(0, body.width - leftGap - rightGap)
            height: Math.max(0, body.height - topGap - bottomGap)
            clip: !pageItem.isGroup

            // The kind's item and the placeholder stand in the content
            // area itself, stacked by z, their loaders out of the view:
            // the software renderer walks every item shown on every
            // frame, and a page of many widgets pays for each level.
            Loader {
                id: kindLoader
                visible: false
                anchors.fill: parent
                active: !pageItem.isGroup && pageItem.contentActive
                // While editing, made between frames, as the page items are.
                asynchronous: scene !== null && (scene.asynchronous || scene.editing)
                // The kind knows its block and scene from the start: made
                // over several frames, it must not first act as if playing.
                readonly property url kindSource: active ? Qt.resolvedUrl("kinds/" + pageItem.kindFile + ".qml") : ""
                function load() {
                    if (kindSource == "")
                        source = "";
                    else if (source != kindSource)
                        setSource(kindSource, { "rt": pageItem.rt, "block": pageItem.base, "scene": pageItem.scene });
                }
                onKindSourceChanged: load()
                Component.onCompleted: load()
                onLoaded: {
                    item.boundValues = Qt.binding(function() { return pageItem.boundValues; });
                    item.covered = Qt.binding(function() { return placeholder.active; });
                    item.visible = Qt.binding(function() { return !placeholder.active; });
                    item.parent = contentArea;
                }
            }

            Loader {
                id: placeholder
                anchors.fill: parent
                visible: false
                onLoaded: item.parent = contentArea
                readonly property string why: kindLoader.status === Loader.Error ? qsTr("This widget cannot be shown here")
                                              : (kindLoader.item ? kindLoader.item.reason : "")
                active: !pageItem.isGroup && why !== ""
                sourceComponent: Placeholder {
                    // Over the kind's item, under the tint.
                    z: 1
                    // The content area clips it already.
                    clip: false
                    icon: runtime.blockIconUrl(pageItem.kind)
                    title: b ? b.title : ""
                    reason: placeholder.why
                    pixelScale: pageItem.pixelScale
                }
            }

            // The overlay colour tints the content.
            Rectangle {
                anchors.fill: parent
                z: 2
                visible: !pageItem.isGroup && st !== null && R.colorAlpha(st.blockOverlayColor) > 0
                color: st ? st.blockOverlayColor : "transparent"
            }
        }

        // The overlay picture over the content, blended by the style's
        // mode where OpenGL is, drawn plainly elsewhere.
        Loader {
            id: overlay
            objectName: "blockOverlay"
            z: 1
            anchors.fill: parent
            visible: item !== null
            readonly property string name: !pageItem.isGroup && st ? st.blockOverlayMedia : ""
            readonly property string blendMode: R.blendMode(st ? st.blockOverlayBlendMode : "")
            readonly property bool blended: scene !== null && scene.openGL && blendMode !== "normal"
            active: name !== ""
            source: blended ? "BlendedOverlay.qml" : "BackgroundMedia.qml"
            onLoaded: {
                item.name = Qt.binding(function() { return overlay.name; });
                item.mode = Qt.binding(function() { return st ? st.blockOverlayFillMode : 0; });
                if (blended) {
                    item.content = contentArea;
                    item.blendMode = Qt.binding(function() { return overlay.blendMode; });
                } else {
                    item.playing = Qt.binding(function() { return scene !== null && scene.playing; });
                }
            }
        }

        Rectangle {
            objectName: "blockBorder"
            z: 1
            anchors.fill: parent
            color: "transparent"
            radius: (st ? st.blockBorderRadius : 0) * pageItem.pixelScale
            border.width: (st ? st.blockBorderWidth : 0) / 100 * Math.min(body.width, body.height)
            border.color: st ? st.blockBorderColor : "transparent"
            visible: border.width > 0
        }
    }

    Loader {
        anchors.fill: parent
        visible: item !== null
        active: body.effects
        source: "BlockEffects.qml"
        onLoaded: {
            item.source = body;
            item.maskName = Qt.binding(function() { return st ? st.blockMaskMedia : ""; });
            item.maskMode = Qt.binding(function() { return st ? st.blockMaskFillMode : 0; });
            item.blurName = Qt.binding(function() { return st ? st.blockEffectMedia : ""; });
            item.blurMode = Qt.binding(function() { return st ? st.blockEffectFillMode : 0; });
            item.strength = Qt.binding(function() { return st ? st.blockEffectStrength : 0; });
        }
    }

    Loader {
        readonly property int controls: st ? st.blockControls : 0
        visible: item !== null
        active: pageItem.playsMedia && kindLoader.item !== null && kindLoader.item.player !== null
                 && kindLoader.item.reason === "" && (controls === 1 || (controls === 0 && pageItem.showMaximized))
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(12, (st ? st.blockToolbarHeight : 0.1) * parent.height)
        sourceComponent: PlaybackToolbar {
            player: kindLoader.item ? kindLoader.item.player : null
            styleValues: st
            interactive: scene !== null && scene.playing
        }
    }

    // While playing: presses of an interactive block with an action go
    // to its entries; a block whose input actions turned off takes
    // every press itself.
    MouseArea {
        objectName: "blockPresses"
        anchors.fill: parent
        z: 3
        readonly property bool raises: pageItem.playing && !pageItem.isGroup && b !== null && b.interactive && b.action
        readonly property bool blocked: pageItem.playing && pl !== null && (pl.input === false || pl.enabled === false)
        enabled: raises || blocked
        visible: enabled
        onPressed: if (raises && !blocked) runtime.scripts.raise(pageItem.base, 1, "eventItemPressed")
        onClicked: if (raises && !blocked) runtime.scripts.raise(pageItem.base, 1, "eventItemClicked")
        onDoubleClicked: if (raises && !blocked) runtime.scripts.raise(pageItem.base, 1, "eventItemDoublePressed")
    }

    // The audience drags a floating widget by its run-time position.
    FloatingArea {
        anchors.fill: parent
        z: 4
        pageItem: pageItem
        contentArea: contentArea
    }

    // The audience maximises an expansible widget by a tap or a double
    // tap, as the presentation allows, and puts it back the same way.
    readonly property int expanding: {
        var m = runtime.magazineValues ? runtime.magazineValues.base : null;
        return m ? m.blockExpandingOptions : 0;
    }
    TapHandler {
        enabled: pageItem.playing && !pageItem.isGroup && b !== null && b.expansible
                 && runtime.scripts.maximizingEnabled && (pageItem.expanding & 5) !== 0
                 && !(pl !== null && (pl.input === false || pl.enabled === false))
        onTapped: if (pageItem.expanding & 1) runtime.scripts.toggleMaximized(pageItem.base)
        onDoubleTapped: if (!(pageItem.expanding & 1)) runtime.scripts.toggleMaximized(pageItem.base)
    }

    // Actions that call the widget kind's component by the function
    // their row names; a kind without it does nothing.
    Connections {
        target: pageItem.playing ? runtime.scripts : null
        function onKindCall(base, name, args) {
            var item = kindLoader.item;
            if (base === pageItem.base && item && typeof item[name] === "function")
                item[name].apply(item, args);
        }
        function onItemCall(base, name, args, easing, duration) {
            if (base !== pageItem.base)
                return;
            // A widget plays the effect whole; a group on its own drawing,
            // not on its children.
            var flip = pageItem.isGroup ? groupFlip : flipRotation;
            actionEffect.easing.type = easing;
            actionEffect.duration = duration;
            if (name === "blink") {
                actionEffect.property = "opacity";
                actionEffect.from = Math.max(0, Math.min(1, args[0]));
                actionEffect.to = 1;
            } else if (name === "squeeze") {
                actionEffect.property = "scale";
                actionEffect.from = Math.max(0, args[0]);
                actionEffect.to = 1;
            } else if (name === "flip") {
                flip.axis.x = args[0] ? 1 : 0;
                flip.axis.y = args[0] ? 0 : 1;
                actionEffect.target = flip;
                actionEffect.property = "angle";
                actionEffect.from = 0;
                actionEffect.to = 360;
                actionEffect.restart();
                return;
            } else {
                return;
            }
            actionEffect.target = pageItem.isGroup ? body : pageItem;
            actionEffect.restart();
        }
    }
    NumberAnimation { id: actionEffect }

    // The author's own script over the object.
    Loader {
        anchors.fill: parent
        visible: item !== null
        active: scene !== null && scene.qmlContent && b !== null && b.userQml !== ""
        sourceComponent: UserScript {
            source: b.userQml
            values: pageItem.rt
        }
    }

    // A group's own items, in page coordinates like the group itself.
    Loader {
        x: -pageItem.x
        y: -pageItem.y
        width: pageItem.pageWidth
        height: pageItem.pageHeight
        visible: item !== null
        active: pageItem.isGroup
        source: "ItemsLayer.qml"
        onLoaded: {
            item.container = Qt.binding(function() { return pageItem.base; });
            item.scene = Qt.binding(function() { return pageItem.scene; });
        }
    }
}
