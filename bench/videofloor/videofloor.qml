import QtQuick 2.15
import QtQuick.Window 2.15
import QtMultimedia 5.15
import Floor 1.0

// One video over the whole window, cropped to fill it, as a page's
// background video stands: through the scene graph where OpenGL draws,
// painted frame by frame by the software renderer.
Rectangle {
    id: root
    color: "white"

    Loader {
        anchors.fill: parent
        active: root.GraphicsInfo.api !== GraphicsInfo.Unknown
        sourceComponent: root.GraphicsInfo.api === GraphicsInfo.OpenGL ? output : painted
    }
    Component {
        id: output
        Video {
            source: videoFile
            autoPlay: true
            muted: true
            loops: MediaPlayer.Infinite
            fillMode: VideoOutput.PreserveAspectCrop
        }
    }
    Component {
        id: painted
        PaintedVideo {
            source: videoFile
        }
    }
}
