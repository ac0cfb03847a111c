import QtQuick 2.15

// The marker: while active, the audience draws over the presentation with
// every finger (or the mouse) in the presentation's marker colour and
// thickness. The drawing goes when the marker is turned off or the page
// changes; while it is on, the page under it takes no input.
Item {
    id: marker

    property bool active: false
    property color color: "#e53935"
    property real lineWidth: 5

    // The bars above and below the page keep their presses while the
    // marker is on, so that the audience can turn it off and turn pages.
    property Item topBar: null
    property Item bottomBar: null
    // How far the bar reaches into the marker from its edge. mapToItem() is
    // read once, not followed, so the bar's place and size and the
    // marker's size are passed in: a change of any of them reads it again.
    function barEdge(bar, top, barY, barHeight, markerWidth, markerHeight) {
        if (!bar || !bar.visible || barHeight <= 0)
            return 0;
        var p = bar.mapToItem(marker, 0, 0);
        return Math.max(0, top ? p.y + barHeight : markerHeight - p.y);
    }
    readonly property real topFree: topBar ? barEdge(topBar, true, topBar.y, topBar.height, width, height) : 0
    readonly property real bottomFree: bottomBar ? barEdge(bottomBar, false, bottomBar.y, bottomBar.height, width, height) : 0

    // Segments waiting to be drawn: [x1, y1, x2, y2] each.
    property var pending: []
    property bool clearPending: false
    // Whether anything is drawn now.
    property bool drawn: false

    function clear() {
        pending = [];
        last = {};
        clearPending = true;
        drawn = false;
        canvas.requestPaint();
    }
    // The last point of each finger drawing, by its id.
    property var last: ({})
    function press(points) {
        for (var i = 0; i < points.length; ++i) {
            var p = points[i];
            last[p.pointId] = Qt.point(p.x, p.y);
            // A touch that does not move leaves a dot.
            pending.push([p.x, p.y, p.x + 0.01, p.y]);
        }
        canvas.requestPaint();
    }
    function move(points) {
        for (var i = 0; i < points.length; ++i) {
            var p = points[i];
            var from = last[p.pointId];
            if (from !== undefined)
                pending.push([from.x, from.y, p.x, p.y]);
            last[p.pointId] = Qt.point(p.x, p.y);
        }
        canvas.requestPaint();
    }
    function release(points) {
        for (var i = 0; i < points.length; ++i)
            delete last[points[i].pointId];
    }

    onActiveChanged: if (!active) clear()
    Connections {
        target: contentController
        function onCurrentPageChanged() { marker.clear(); }
    }

    Canvas {
        id: canvas
        objectName: "markerCanvas"
        anchors.fill: parent
        visible: marker.active
        onPaint: {
            var ctx = getContext("2d");
            if (marker.clearPending) {
                ctx.clearRect(0, 0, width, height);
                marker.clearPending = false;
            }
            if (marker.pending.length === 0)
                return;
            ctx.strokeStyle = marker.color;
            ctx.lineWidth = marker.lineWidth;
            ctx.lineCap = "round";
            ctx.lineJoin = "round";
            ctx.beginPath();
            for (var i = 0; i < marker.pending.length; ++i) {
                var s = marker.pending[i];
                ctx.moveTo(s[0], s[1]);
                ctx.lineTo(s[2], s[3]);
            }
            ctx.stroke();
            marker.pending = [];
            marker.drawn = true;
        }
    }

    MultiPointTouchArea {
        objectName: "markerArea"
        anchors.fill: parent
        anchors.topMargin: marker.topFree
        anchors.bottomMargin: marker.bottomFree
        enabled: marker.active
        visible: enabled
        mouseEnabled: true
        maximumTouchPoints: 10
        onPressed: marker.press(touchPoints)
        onUpdated: marker.move(touchPoints)
        onReleased: marker.release(touchPoints)
        onCanceled: marker.release(touchPoints)
    }
}
