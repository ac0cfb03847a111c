import QtQuick 2.15

// What lies over the whole window while the presentation plays: the
// marker the audience draws with (turned on by its "active"), the trails of
// touches and, unless the presentation shows it, no mouse cursor.
Item {
    id: overlay

    // Whether the presentation plays here (the editor's play mode).
    property bool playing: true
    // The page view whose bars stay pressable under the marker.
    property Item pageView: null
    // Whether the audience has turned the marker on (the bars' Marker button).
    property bool markerOn: false
    readonly property alias marker: marker

    readonly property var presentation: runtime.magazineValues ? runtime.magazineValues.presentation : null

    Marker {
        id: marker
        objectName: "marker"
        anchors.fill: parent
        color: overlay.presentation ? runtime.color(overlay.presentation.painterColor, "#e53935") : "#e53935"
        lineWidth: overlay.presentation ? Math.max(1, overlay.presentation.painterSize) : 5
        topBar: overlay.pageView ? overlay.pageView.topBar : null
        bottomBar: overlay.pageView ? overlay.pageView.bottomBar : null
        active: overlay.markerOn && overlay.playing
    }

    TouchTrails {
        objectName: "touchTrails"
        anchors.fill: parent
        active: overlay.playing && overlay.presentation !== null && overlay.presentation.particlesVisible
        color: overlay.presentation ? runtime.color(overlay.presentation.particlesColor, "#0381ef") : "#0381ef"
        randomColor: overlay.presentation !== null && overlay.presentation.particlesRandomColor
        size: overlay.presentation ? Math.max(1, overlay.presentation.particlesSize) : 16
    }

    // Over everything, a cursor that shows nothing; presses pass through.
    Loader {
        anchors.fill: parent
        active: overlay.playing && overlay.presentation !== null && !overlay.presentation.showCursor
        sourceComponent: MouseArea {
            objectName: "cursorHider"
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.BlankCursor
        }
    }
}
