import QtQuick 2.15

// The page items of a page or group. Every item stands by its fractions
// of the layer; siblings stack by zOrder, then
// in their order (each item's z says both, whenever it was made).
//
// While editing, the items are made a few at a time between frames: a page
// of many widgets shows at once and fills in while the editor still takes
// input. The audience's pages are made whole before they are shown.
Item {
    id: itemsLayer

    property var container: null
    property var scene: null
    // The paths of the items the author is moving, resizing or turning,
    // while the gesture lasts. Where OpenGL draws the whole scene on every
    // frame, the items that stand still meanwhile are drawn from two cached
    // layers, one under the moving items and one over them, each drawn
    // again only when something in it changes; the moving items are drawn
    // between them as ever.
    property var moving: []
    // The software renderer draws only what changed: there the items are
    // left where they are.
    property bool cachesStill: scene !== null && scene.openGL
    readonly property bool caching: moving.length > 0 && cachesStill
    onCachingChanged: arrange()
    onMovingChanged: arrange()

    // The item at index, or null while it is still being made.
    function itemAt(index) {
        var place = places.itemAt(index);
        return place ? place.item : null;
    }

    // The places of the items that stand still, under and over the moving
    // ones.
    Item {
        id: under
        anchors.fill: parent
        visible: children.length > 0
        layer.enabled: visible
    }
    Item {
        id: over
        anchors.fill: parent
        visible: children.length > 0
        layer.enabled: visible
    }

    // Puts every place back into the layer, then, while caching, the places
    // that stand still under or over the moving ones into their caches. A
    // place is moving when its item is, or holds one that is.
    property string arranged: ""
    function arrange() {
        var key = caching ? moving.join("\n") : "";
        if (key === arranged)
            return;
        arranged = key;
        var i;
        for (var cache of [under, over]) {
            for (i = cache.children.length - 1; i >= 0; --i)
                cache.children[i].parent = itemsLayer;
        }
        if (!caching)
            return;
        var still = [];
        var low = Infinity;
        var high = -Infinity;
        for (i = 0; i < places.count; ++i) {
            var place = places.itemAt(i);
            if (!place)
                continue;
            var path = place.item && place.item.base ? runtime.basePath(place.item.base) : "";
            var movingPlace = path !== "" && moving.some(function(moved) {
                return moved === path || moved.startsWith(path + " ");
            });
            if (movingPlace) {
                low = Math.min(low, place.z);
                high = Math.max(high, place.z);
            } else {
                still.push(place);
            }
        }
        if (low > high)
            return;
        for (i = 0; i < still.length; ++i) {
            var target = still[i].z < low ? under : still[i].z > high ? over : null;
            if (target) {
                still[i].parent = target;
                // Any of its places stands on the right side of the moving ones.
                target.z = still[i].z;
            }
        }
    }

    // Each item stands in a place of its own, made at once in the items'
    // order, and is made into it. Items made between frames come last
    // first; were they siblings, every one made would stand before those
    // already there, and the scene graph would take all of those out, put
    // them back and draw them again whole, for every item added.
    Repeater {
        id: places
        model: itemsLayer.container ? runtime.itemsModel(itemsLayer.container) : null

        // A place takes the size of its item.
        delegate: Loader {
            // The item's stacking, the same before it is made: a place that
            // moved among its siblings would have them all drawn again.
            z: item ? item.z : (model.kind >= 0 && model.item ? model.item.zOrder : 0) + index * 1e-6
            asynchronous: itemsLayer.scene !== null && itemsLayer.scene.editing
            sourceComponent: PageItem {
                pageArea: itemsLayer
                base: model.item
                kind: model.kind
                scene: itemsLayer.scene
                order: index
            }
        }
    }
}
