import QtQuick 2.15
import QtQml.Models 2.15

// The page items of a page or group. Every item covers the whole layer and
// places its content by its page fractions; siblings stack by zOrder, then
// in their order (each item's z says both, whenever it was made).
//
// While editing, the items are made a few at a time between frames: a page
// of many widgets shows at once and fills in while the editor still takes
// input. The audience's pages are made whole before they are shown.
Item {
    id: itemsLayer

    property var container: null
    property var scene: null

    // The item at index, or null while it is still being made.
    function itemAt(index) {
        return items.objectAt(index);
    }

    Instantiator {
        id: items
        model: itemsLayer.container ? runtime.itemsModel(itemsLayer.container) : null
        asynchronous: itemsLayer.scene !== null && itemsLayer.scene.editing

        delegate: PageItem {
            width: itemsLayer.width
            height: itemsLayer.height
            base: model.item
            kind: model.kind
            scene: itemsLayer.scene
            order: index
        }

        onObjectAdded: object.parent = itemsLayer
        // A removed item leaves the page at once; it is deleted later. One
        // still being made when its page went has no object yet.
        onObjectRemoved: if (object) object.parent = null
    }
}
