import QtQuick 2.15

// The widget's own playback bar: play or pause and where the media stands,
// in the colours and height of the widget's style (31-35). player is the
// kind's playing object: playing, position, duration, play(), pause(),
// seek(position).
Rectangle {
    id: bar
    objectName: "playbackToolbar"

    property var player: null
    property var styleValues: null
    property bool interactive: true

    readonly property color buttonColor: styleValues ? styleValues.blockToolbarButtonColor : "white"
    readonly property real progress: player && player.duration > 0 ? Math.min(1, player.position / player.duration) : 0

    color: styleValues ? styleValues.blockToolbarBackgroundColor : "#99000000"

    Item {
        id: button
        width: height
        height: parent.height
        // Pause: two bars; play: a triangle made of bars of falling height.
        Row {
            anchors.centerIn: parent
            spacing: parent.height * 0.12
            visible: bar.player !== null && bar.player.playing
            Repeater {
                model: 2
                Rectangle { width: button.height * 0.14; height: button.height * 0.5; color: bar.buttonColor }
            }
        }
        Row {
            anchors.centerIn: parent
            visible: !(bar.player !== null && bar.player.playing)
            Repeater {
                model: 6
                Rectangle {
                    width: button.height * 0.07
                    height: button.height * 0.5 * (1 - index / 6)
                    anchors.verticalCenter: parent.verticalCenter
                    color: bar.buttonColor
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: bar.interactive && bar.player !== null
            onClicked: bar.player.playing ? bar.player.pause() : bar.player.play()
        }
    }

    Rectangle {
        id: track
        anchors.left: button.right
        anchors.right: parent.right
        anchors.rightMargin: parent.height * 0.4
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(2, parent.height * 0.12)
        radius: height / 2
        color: Qt.rgba(bar.buttonColor.r, bar.buttonColor.g, bar.buttonColor.b, 0.35)
        Rectangle {
            width: parent.width * bar.progress
            height: parent.height
            radius: parent.radius
            color: bar.styleValues ? bar.styleValues.blockToolbarSliderColor : "#0381ef"
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -bar.height * 0.3
            enabled: bar.interactive && bar.player !== null && bar.player.duration > 0
            onClicked: bar.player.seek(bar.player.duration * Math.max(0, Math.min(1, mouse.x / track.width)))
        }
    }
}
