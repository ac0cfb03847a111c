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
    // while the gesture lasts: the others are drawn from caches meanwhile,
    // where OpenGL draws. The software renderer draws only what changed:
    // there the items are left where they are.
    property alias moving: caches.moving
    property alias cachesStill: caches.enabled
    // Whether the caches are readied while nothing moves: only for the
    // layer whose items an author can move (a group's own layer never
    // caches).
    property alias cachesWarm: caches.warm

    StillCaches {
        id: caches
        host: itemsLayer
        places: places
        enabled: itemsLayer.scene !== null && itemsLayer.scene.openGL
    }

    // The item at index, or null while it is still being made.
    function itemAt(index) {
        var place = places.itemAt(index);
        return place ? place.item : null;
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
