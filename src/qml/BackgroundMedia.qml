import QtQuick 2.15

// A background or overlay of the working folder: a picture, or a video
// when the name says so, by one of the fill modes.
Item {
    id: background
    property string name: ""
    property int mode: 1
    property bool playing: false

    readonly property bool isVideo: /\.(mp4|m4v|mov|avi|webm|mkv|ogv|mpg|mpeg|wmv)$/i.test(name)
    readonly property bool missing: name !== "" && (isVideo ? !runtime.isCacheFile(name) : picture.missing || picture.unreadable)
    visible: name !== ""

    MediaFill {
        id: picture
        anchors.fill: parent
        name: background.isVideo ? "" : background.name
        mode: background.mode
    }

    Loader {
        anchors.fill: parent
        active: background.isVideo && !background.missing
        source: "VideoFill.qml"
        onLoaded: {
            item.name = Qt.binding(function() { return background.name; });
            item.mode = Qt.binding(function() { return background.mode; });
            item.playing = Qt.binding(function() { return background.playing; });
        }
    }
}
