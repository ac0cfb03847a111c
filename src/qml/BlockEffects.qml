import QtQuick 2.15
import QtGraphicalEffects 1.15

// A widget drawn through its style's mask (only what the mask covers
// shows) and blur mask (blurred where the mask is, by the strength).
// Loaded only where OpenGL is.
Item {
    id: effects
    property var source: null
    property string maskName: ""
    property int maskMode: 0
    property string blurName: ""
    property int blurMode: 0
    property int strength: 0

    MediaFill {
        id: maskPicture
        anchors.fill: parent
        name: effects.maskName
        mode: effects.maskMode
        visible: false
    }
    MediaFill {
        id: blurPicture
        anchors.fill: parent
        name: effects.blurName
        mode: effects.blurMode
        visible: false
    }
    MaskedBlur {
        id: blurred
        anchors.fill: parent
        visible: effects.maskName === ""
        source: effects.blurName !== "" ? effects.source : null
        maskSource: blurPicture
        radius: effects.strength
        samples: 16
    }
    OpacityMask {
        anchors.fill: parent
        visible: effects.maskName !== ""
        source: effects.blurName !== "" ? blurredSource : effects.source
        maskSource: maskPicture
    }
    ShaderEffectSource {
        id: blurredSource
        anchors.fill: parent
        visible: false
        sourceItem: effects.blurName !== "" && effects.maskName !== "" ? blurred : null
    }
}
