import QtQuick 2.15
import QtMultimedia 5.15
import Quillon.Runtime 1.0

// Kind 2: an audio file of the working folder (0) with autoplay (1) and
// loop (2), and an equaliser (3) drawn from the sound as it plays: bars or
// dots (4), from the bottom or symmetric (5), styleRows bars (6) in
// styleColor (7). While editing it neither plays nor moves.
KindBase {
    id: kind

    readonly property string fileName: boundValues.length > 0 ? boundValues[0] : (content ? content.audioFile : "")
    readonly property url fileUrl: fileName !== "" ? runtime.cacheFileUrl(fileName) : ""
    readonly property int bars: content ? content.styleRows : 10

    // Without a file, or while editing, there is nothing to play: no player
    // is made.
    readonly property var audio: sound.item
    reason: fileName === "" ? qsTr("No audio file")
            : (fileUrl == "" ? fileReason(fileName)
               : (audio && audio.error !== MediaPlayer.NoError ? audio.errorString : ""))

    player: QtObject {
        readonly property bool playing: kind.audio !== null && kind.audio.playbackState === MediaPlayer.PlayingState
        readonly property real position: kind.audio ? kind.audio.position : 0
        readonly property real duration: kind.audio ? kind.audio.duration : 0
        function play() { if (kind.audio) kind.audio.play(); }
        function pause() { if (kind.audio) kind.audio.pause(); }
        function seek(position) { if (kind.audio) kind.audio.seek(position); }
    }

    Loader {
        id: sound
        active: !kind.editing && kind.fileUrl != ""
        sourceComponent: Media {
            source: kind.fileUrl
            autoPlay: content !== null && content.autoplay
            loops: content && content.loop ? MediaPlayer.Infinite : 1
        }
    }

    AudioLevels {
        id: levels
        player: kind.audio
        bands: kind.bars
    }

    Item {
        id: equalizer
        objectName: "equalizer"
        visible: content ? content.showEqualizer : true
        anchors.fill: parent
        readonly property bool moving: kind.player.playing && levels.probing
        // Bars are made only where they are seen: not under the
        // placeholder, not with the equaliser off.
        readonly property bool shown: (content ? content.showEqualizer : true) && !kind.covered
        Row {
            anchors.fill: parent
            Repeater {
                model: equalizer.shown ? kind.bars : 0
                Item {
                    width: equalizer.width / kind.bars
                    height: equalizer.height
                    // While silent the bars stand as a quiet curve.
                    readonly property real level: equalizer.moving ? Number(levels.levels[index] || 0)
                                                  : 0.15 + 0.35 * Math.abs(Math.sin((index + 1) * 1.7))
                    readonly property real barHeight: Math.max(2, level * height)
                    readonly property bool dots: content ? content.styleDots : false
                    Rectangle {
                        visible: !parent.dots
                        width: parent.width * 0.7
                        x: parent.width * 0.15
                        height: parent.barHeight
                        y: content && content.styleSymmetric ? (parent.height - height) / 2 : parent.height - height
                        color: content ? content.styleColor : "white"
                    }
                    Column {
                        visible: parent.dots
                        width: parent.width
                        anchors.bottom: content && content.styleSymmetric ? undefined : parent.bottom
                        anchors.verticalCenter: content && content.styleSymmetric ? parent.verticalCenter : undefined
                        spacing: width * 0.2
                        Repeater {
                            model: parent.parent.dots ? Math.max(1, Math.floor(parent.parent.barHeight / (parent.width * 0.9))) : 0
                            Rectangle {
                                width: parent.width * 0.7
                                height: width
                                x: parent.width * 0.15
                                radius: width / 2
                                color: content ? content.styleColor : "white"
                            }
                        }
                    }
                }
            }
        }
    }
}
