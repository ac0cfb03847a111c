import QtQuick 2.15
import QtGraphicalEffects 1.15

// The overlay picture blended over the widget's content by a blend mode
// ("normal", "multiply", "screen", "subtract", ...). Loaded only where
// OpenGL is.
Item {
    id: overlay
    property string name: ""
    property int mode: 0
    property var content: null
    property string blendMode: "normal"

    MediaFill {
        id: picture
        anchors.fill: parent
        name: overlay.name
        mode: overlay.mode
        visible: false
    }
    ShaderEffectSource {
        id: under
        anchors.fill: parent
        visible: false
        sourceItem: overlay.content
        hideSource: true
        sourceRect: overlay.content ? Qt.rect(-overlay.content.x, -overlay.content.y, overlay.width, overlay.height) : Qt.rect(0, 0, 0, 0)
    }
    Blend {
        anchors.fill: parent
        source: under
        foregroundSource: picture
        mode: overlay.blendMode
    }
}
