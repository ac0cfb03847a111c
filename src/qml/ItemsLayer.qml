import QtQuick 2.15

// The page items of a page or group. Every item covers the whole layer and
// places its content by its page fractions; siblings stack by zOrder, then
// in their order.
Item {
    id: itemsLayer

    property var container: null
    property var scene: null

    // The item at index, or null.
    function itemAt(index) {
        return repeater.itemAt(index);
    }

    Repeater {
        id: repeater
        model: itemsLayer.container ? runtime.itemsModel(itemsLayer.container) : null

        delegate: PageItem {
            width: itemsLayer.width
            height: itemsLayer.height
            base: model.item
            kind: model.kind
            scene: itemsLayer.scene
        }
    }
}
