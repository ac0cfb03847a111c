import QtQuick 2.15

// What every widget kind gets from its page item and gives back. A kind
// draws the block's content into its own area from the run-time values in
// rt (rt.content: the numbered properties of the kind; rt.bodyFont, ...),
// and sets reason when it cannot (a missing file, no camera, ...): the page
// item then shows the placeholder with that reason. A kind that plays
// something gives its player (playing, position, duration, play(), pause(),
// seek()) for the playback bar.
Item {
    property var rt: null
    property var block: null
    property var scene: null
    // Texts of the table cells the block is bound to, when it is.
    property var boundValues: []
    property string reason: ""
    // The page item's placeholder stands over the kind, which then needs
    // to make nothing it would draw.
    property bool covered: false
    property var player: null

    readonly property var content: rt ? rt.content : null
    readonly property bool editing: scene ? scene.editing : false
    readonly property bool playing: scene ? scene.playing : true
    readonly property real pixelScale: scene ? scene.pixelScale : 1
    readonly property real fontScale: scene ? scene.fontScale : 1

    // The kind's events go to the presentation's action entries while it
    // plays.
    function raise(event, values) {
        if (playing && !editing && block)
            runtime.scripts.raise(block, 6, event, values || []);
    }

    // What actions ask of a kind that plays something.
    function play() { if (player) player.play(); }
    function pause() { if (player) player.pause(); }
    function stop() {
        if (player) {
            player.pause();
            player.seek(0);
            raise("eventStop");
        }
    }
    readonly property bool playerPlaying: player !== null && player.playing === true
    onPlayerPlayingChanged: raise(playerPlaying ? "eventPlay" : "eventPause")

    function fileReason(name) {
        return qsTr("File missing: %1").arg(name);
    }
    function unreadableReason(name) {
        return qsTr("Cannot read %1").arg(name);
    }
}
