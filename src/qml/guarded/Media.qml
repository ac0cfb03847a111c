import QtMultimedia 5.15
import Quillon.Runtime 1.0

// A media player whose source is checked whenever it changes, from QML or
// from code: files of the working folder play, web addresses once their
// host is known not to be on this computer or its local network; anything
// else leaves the player empty, and the author's log says so. This source
// stands in for the player's own, which only the check sets.
MediaPlayer {
    id: player
    property url source
    onSourceChanged: ScriptGuard.setMediaSource(player, source)
}
