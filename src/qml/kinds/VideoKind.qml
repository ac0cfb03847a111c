import QtQuick 2.15
import QtMultimedia 5.15
import Quillon.Runtime 1.0
import "../Runtime.js" as R
import ".."

// Kind 6: a video of the working folder (0) by fill mode (4), looping (1),
// muted (2), autoplaying (3) for the audience; while editing it stands on
// its first frame.
KindBase {
    id: kind

    readonly property string fileName: boundValues.length > 0 ? boundValues[0] : (content ? content.videoFile : "")
    readonly property url fileUrl: fileName !== "" ? runtime.cacheFileUrl(fileName) : ""

    // Without a file there is nothing to play: no player is made.
    readonly property var video: movie.item
    reason: fileName === "" ? qsTr("No video file")
            : (fileUrl == "" ? fileReason(fileName)
               : (video && video.error !== MediaPlayer.NoError ? video.errorString : ""))

    player: QtObject {
        readonly property bool playing: kind.video !== null && kind.video.playbackState === MediaPlayer.PlayingState
        readonly property real position: kind.video ? kind.video.position : 0
        readonly property real duration: kind.video ? kind.video.duration : 0
        function play() { if (kind.video) kind.video.play(); }
        function pause() { if (kind.video) kind.video.pause(); }
        function seek(position) { if (kind.video) kind.video.seek(position); }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The player is made while editing too, for the first frame: play mode
    // starts an autoplaying video, and editing stops it on its first frame
    // again.
    onEditingChanged: {
        if (!kind.video)
            return;
        if (kind.editing) {
            kind.video.pause();
            kind.video.seek(0);
        } else if (content !== null && content.autoplay) {
            kind.video.play();
        }
    }

    Loader {
        id: movie
        active: kind.fileUrl != ""
        sourceComponent: Media {
            source: kind.fileUrl
            autoPlay: !kind.editing && content !== null && content.autoplay
            loops: content && content.loop ? MediaPlayer.Infinite : 1
            muted: kind.editing || (content ? content.muted : false)
            // Not playing yet, the video shows its first frame: the player
            // stands paused on it.
            function standStill() {
                if (source != "" && !autoPlay && playbackState === MediaPlayer.StoppedState)
                    pause();
            }
            onSourceChanged: standStill()
            onStatusChanged: if (status === MediaPlayer.Loaded) standStill()
            Component.onCompleted: standStill()
        }
    }

    VideoSurface {
        objectName: "video"
        anchors.fill: parent
        source: kind.video
        fillMode: R.videoFillMode(content ? content.fillMode : 1)
    }
}
