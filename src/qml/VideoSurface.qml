import QtQuick 2.15
import QtQuick.Window 2.15
import QtMultimedia 5.15
import Quillon.Runtime 1.0

// The pictures of a media player or camera by a video fill mode: through
// the scene graph where OpenGL is, painted frame by frame elsewhere. The
// choice waits until the item knows its window's renderer, so that the
// player gets one output only.
Item {
    id: surface
    property var source: null
    property int fillMode: 1

    Loader {
        anchors.fill: parent
        active: surface.GraphicsInfo.api !== GraphicsInfo.Unknown
        sourceComponent: surface.GraphicsInfo.api === GraphicsInfo.OpenGL ? output : frames
    }
    Component {
        id: output
        VideoOutput {
            source: surface.source
            fillMode: surface.fillMode
        }
    }
    Component {
        id: frames
        VideoFrames {
            objectName: "videoFrames"
            source: surface.source
            fillMode: surface.fillMode
        }
    }
}
