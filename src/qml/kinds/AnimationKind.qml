import QtQuick 2.15
import "../Runtime.js" as R

// Kind 7: frames of the working folder (0) shown one after another at
// frameRate (5), backwards when inverted (1), autoplaying (2) and looping
// (3) for the audience, by fill mode (4). Dragging across the widget runs
// the frames by hand.
KindBase {
    id: kind

    readonly property var names: boundValues.length > 0 ? boundValues : R.lines(content ? content.imagesList : "")
    readonly property var frames: {
        var list = [];
        for (var i = 0; i < names.length; ++i) {
            var url = runtime.cacheFileUrl(names[i]);
            if (url != "")
                list.push(url);
        }
        return list;
    }
    readonly property bool inverted: content ? content.inverted : false
    property int frame: 0
    readonly property int shownFrame: frames.length === 0 ? 0 : (inverted ? frames.length - 1 - frame : frame)

    reason: names.length === 0 ? qsTr("No frames") : (frames.length === 0 ? fileReason(names[0]) : "")

    player: QtObject {
        readonly property bool playing: ticker.running
        readonly property real position: kind.frame
        readonly property real duration: Math.max(1, kind.frames.length - 1)
        function play() { if (kind.frame >= kind.frames.length - 1) kind.frame = 0; ticker.start(); }
        function pause() { ticker.stop(); }
        function seek(position) { kind.frame = Math.max(0, Math.min(kind.frames.length - 1, Math.round(position))); }
    }

    Timer {
        id: ticker
        interval: Math.max(4, 1000 / (content ? content.frameRate : 25))
        repeat: true
        running: !kind.editing && content !== null && content.autoplay && kind.frames.length > 1
        onTriggered: {
            if (kind.frame + 1 < kind.frames.length)
                ++kind.frame;
            else if (content && content.loop)
                kind.frame = 0;
            else
                stop();
        }
    }

    Image {
        id: picture
        objectName: "animationFrame"
        anchors.fill: parent
        source: kind.frames.length > 0 ? kind.frames[kind.shownFrame] : ""
        fillMode: R.imageFillMode(content ? content.fillMode : 1)
        cache: true
        smooth: true
        clip: true
    }

    MouseArea {
        anchors.fill: parent
        enabled: kind.playing && kind.frames.length > 1
        property real startX: 0
        property int startFrame: 0
        onPressed: { startX = mouse.x; startFrame = kind.frame; ticker.stop(); }
        onPositionChanged: {
            var step = width / kind.frames.length;
            kind.player.seek(startFrame + (mouse.x - startX) / Math.max(1, step));
        }
    }
}
