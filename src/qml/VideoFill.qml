import QtQuick 2.15
import QtQuick.Window 2.15
import QtMultimedia 5.15
import Quillon.Runtime 1.0
import "Runtime.js" as R

// A video of the working folder as a background: muted, looping, playing
// for the audience and standing on its first frame while editing.
Item {
    id: video
    property string name: ""
    property int mode: 1
    property bool playing: false

    Media {
        id: player
        source: video.name !== "" ? runtime.cacheFileUrl(video.name) : ""
        muted: true
        loops: MediaPlayer.Infinite
        autoPlay: video.playing
        // Not playing yet, the video shows its first frame: the player
        // stands paused on it.
        function standStill() {
            if (source != "" && !video.playing && playbackState === MediaPlayer.StoppedState)
                pause();
        }
        onSourceChanged: standStill()
        onStatusChanged: if (status === MediaPlayer.Loaded) standStill()
        Component.onCompleted: standStill()
    }
    onPlayingChanged: playing ? player.play() : player.pause()

    VideoSurface {
        anchors.fill: parent
        source: player
        fillMode: R.videoFillMode(video.mode)
    }
}
