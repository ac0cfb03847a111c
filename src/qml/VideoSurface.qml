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
    // The output keeps the size of the video's own pictures and is placed
    // and scaled by the fill mode around it. It does not follow a size of
    // its own after the player's first end of media: the player then no
    // longer counts its surface as active, and an output resized after that
    // goes on drawing at the place and size it had before (a video that
    // played or looped in play mode would stand too big and off-centre on
    // the editor's page).
    Component {
        id: output
        Item {
            clip: true
            VideoOutput {
                id: video
                readonly property bool sized: implicitWidth > 0 && implicitHeight > 0
                readonly property rect placed: runtime.videoRect(surface.fillMode, width, height,
                                                                 parent.width, parent.height)
                width: sized ? implicitWidth : parent.width
                height: sized ? implicitHeight : parent.height
                source: surface.source
                fillMode: VideoOutput.Stretch
                transform: [
                    Scale {
                        xScale: video.width > 0 ? video.placed.width / video.width : 1
                        yScale: video.height > 0 ? video.placed.height / video.height : 1
                    },
                    Translate {
                        x: video.placed.x
                        y: video.placed.y
                    }
                ]
            }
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
