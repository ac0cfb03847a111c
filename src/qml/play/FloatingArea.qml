import QtQuick 2.15

// Where the audience takes hold of a floating widget while the
// presentation plays: the whole widget, or only its margins and edges, as
// the presentation's floating mode says. The widget moves by its run-time
// position; the runtime decides whether it may move at all (fixed widgets,
// floating turned off, one widget at a time without several users).
Item {
    id: area
    visible: mode !== 0

    // The widget's PageItem and its content area (inside the margins).
    property Item pageItem: null
    property Item contentArea: null

    readonly property var mag: runtime.magazineValues ? runtime.magazineValues.base : null
    readonly property int mode: {
        if (!pageItem || !pageItem.playing || pageItem.isGroup || !pageItem.b || pageItem.showMaximized)
            return 0;
        if (!runtime.scripts.floatingEnabled || pageItem.b.stationary || !mag)
            return 0;
        var pl = pageItem.pl;
        if (pl !== null && (pl.input === false || pl.enabled === false))
            return 0;
        return mag.floatingBlocks === 2 ? 2 : (mag.floatingBlocks === 1 ? 1 : 0);
    }
    // The grip's handler that holds the widget.
    property var holder: null
    readonly property bool dragging: holder !== null
    property point from
    property real startX: 0
    property real startY: 0

    function begin(handler) {
        if (holder !== null || !runtime.scripts.beginDrag(pageItem.base))
            return;
        holder = handler;
        from = pageItem.pageArea.mapFromItem(null, handler.centroid.scenePressPosition.x, handler.centroid.scenePressPosition.y);
        startX = pageItem.b.x;
        startY = pageItem.b.y;
    }
    function move(handler) {
        if (holder !== handler || pageItem.pageWidth <= 0 || pageItem.pageHeight <= 0)
            return;
        var now = pageItem.pageArea.mapFromItem(null, handler.centroid.scenePosition.x, handler.centroid.scenePosition.y);
        runtime.scripts.dragTo(pageItem.base, startX + (now.x - from.x) / pageItem.pageWidth,
                               startY + (now.y - from.y) / pageItem.pageHeight);
    }
    function end(handler) {
        if (holder === null || (handler !== undefined && holder !== handler))
            return;
        holder = null;
        runtime.scripts.endDrag(pageItem.base);
    }
    onModeChanged: if (mode === 0) end()
    Component.onDestruction: end()

    // The grip: the whole widget, or the four bands between its edges and
    // its content (at least a finger's width where the margins are thin).
    readonly property real band: Math.max(12, Math.min(width, height) * 0.08)
    readonly property var grips: {
        if (mode === 2)
            return [Qt.rect(0, 0, width, height)];
        if (mode !== 1 || !contentArea)
            return [];
        var left = Math.min(width / 2, Math.max(band, contentArea.x));
        var top = Math.min(height / 2, Math.max(band, contentArea.y));
        var right = Math.min(width / 2, Math.max(band, width - contentArea.x - contentArea.width));
        var bottom = Math.min(height / 2, Math.max(band, height - contentArea.y - contentArea.height));
        return [Qt.rect(0, 0, width, top), Qt.rect(0, height - bottom, width, bottom),
                Qt.rect(0, top, left, height - top - bottom), Qt.rect(width - right, top, right, height - top - bottom)];
    }

    Repeater {
        model: area.grips.length
        Item {
            objectName: "floatingGrip"
            readonly property rect r: area.grips[index] || Qt.rect(0, 0, 0, 0)
            x: r.x
            y: r.y
            width: r.width
            height: r.height
            DragHandler {
                id: handler
                target: null
                onActiveChanged: active ? area.begin(handler) : area.end(handler)
                onCentroidChanged: if (active) area.move(handler)
            }
        }
    }
}
