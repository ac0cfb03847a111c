import QtQuick 2.15

// Kind 5: the map of an embed code (0), of which only its iframe's address
// is used. With smartScale (1) the page keeps its layout while the widget
// is being resized and lays out again once the size settles.
KindBase {
    id: kind

    readonly property string code: boundValues.length > 0 ? boundValues[0] : (content ? content.mapUrl : "")
    readonly property url target: runtime.mapEmbedSource(code)
    readonly property bool smart: content ? content.smartScale : true

    reason: code === "" ? qsTr("No map")
            : (target == "" ? qsTr("Address refused: %1").arg(code.length > 60 ? code.substr(0, 60) + "\u2026" : code)
               : (web.item && web.item.problem !== "" ? web.item.problem
                  : (!runtime.networkAvailable || (web.item && web.item.networkFailed) ? qsTr("No network connection") : "")))

    property real settledWidth: width
    property real settledHeight: height
    onWidthChanged: smart ? settle.restart() : (settledWidth = width)
    onHeightChanged: smart ? settle.restart() : (settledHeight = height)
    Timer {
        id: settle
        interval: 400
        onTriggered: { kind.settledWidth = kind.width; kind.settledHeight = kind.height; }
    }

    Loader {
        id: web
        width: kind.settledWidth
        height: kind.settledHeight
        // Until the page lays out again, it is scaled into the new size.
        transform: Scale {
            xScale: kind.settledWidth > 0 ? kind.width / kind.settledWidth : 1
            yScale: kind.settledHeight > 0 ? kind.height / kind.settledHeight : 1
        }
        active: kind.target != "" && runtime.networkAvailable
        source: "WebPage.qml"
        onLoaded: {
            item.url = Qt.binding(function() { return kind.target; });
            item.interactive = Qt.binding(function() { return !kind.editing; });
        }
    }
}
