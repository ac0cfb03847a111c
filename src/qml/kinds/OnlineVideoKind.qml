import QtQuick 2.15

// Kind 4: the video host's embeddable player page for a video id, address
// or channel (0), looping (1), autoplaying (2) for the audience, in HD (3).
KindBase {
    id: kind

    readonly property string address: boundValues.length > 0 ? boundValues[0] : (content ? content.webVideoUrl : "")
    readonly property url target: content ? runtime.onlineVideoUrl(address, content.autoplay && !kind.editing, content.loop, content.hd) : ""

    reason: address === "" ? qsTr("No video")
            : (target == "" ? qsTr("Address refused: %1").arg(address)
               : (web.item && web.item.problem !== "" ? web.item.problem
                  : (!runtime.networkAvailable || (web.item && web.item.networkFailed) ? qsTr("No network connection") : "")))

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Loader {
        id: web
        anchors.fill: parent
        active: kind.target != "" && runtime.networkAvailable
        source: "WebPage.qml"
        onLoaded: {
            item.url = Qt.binding(function() { return kind.target; });
            item.interactive = Qt.binding(function() { return !kind.editing; });
        }
    }
}
