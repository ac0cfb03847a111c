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

    // The presentation's own settings. Not named "presentation": inside a
    // Loader's component, a property of that name would hide the page view
    // that the editor names so, and pageView would get these settings.
    readonly property var shownValues: runtime.magazineValues ? runtime.magazineValues.presentation : null

    Marker {
        id: marker
        objectName: "marker"
        anchors.fill: parent
        color: overlay.shownValues ? runtime.color(overlay.shownValues.painterColor, "#e53935") : "#e53935"
        lineWidth: overlay.shownValues ? Math.max(1, overlay.shownValues.painterSize) : 5
        topBar: overlay.pageView ? overlay.pageView.topBar : null
        bottomBar: overlay.pageView ? overlay.pageView.bottomBar : null
        active: overlay.markerOn && overlay.playing
    }

    TouchTrails {
        objectName: "touchTrails"
        anchors.fill: parent
        active: overlay.playing && overlay.shownValues !== null && overlay.shownValues.particlesVisible
        color: overlay.shownValues ? runtime.color(overlay.shownValues.particlesColor, "#0381ef") : "#0381ef"
        randomColor: overlay.shownValues !== null && overlay.shownValues.particlesRandomColor
        size: overlay.shownValues ? Math.max(1, overlay.shownValues.particlesSize) : 16
    }

    // Over everything, a cursor that shows nothing; presses pass through.
    Loader {
        anchors.fill: parent
        active: overlay.playing && overlay.shownValues !== null && !overlay.shownValues.showCursor
        sourceComponent: MouseArea {
            objectName: "cursorHider"
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.BlankCursor
        }
    }
}
