import QtQuick 2.15
import QtMultimedia 5.15
import "Runtime.js" as R

// A video of the working folder as a background: muted, looping, playing
// for the audience and standing on its first frame while editing.
Video {
    id: video
    property string name: ""
    property int mode: 1
    property bool playing: false

    source: name !== "" ? runtime.cacheFileUrl(name) : ""
    fillMode: R.videoFillMode(mode)
    muted: true
    loops: MediaPlayer.Infinite
    autoPlay: playing
    onPlayingChanged: playing ? play() : pause()
    onStatusChanged: {
        if (status === MediaPlayer.Loaded && !playing)
            pause();
    }
}
