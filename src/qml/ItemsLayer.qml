import QtQuick 2.15

// The page items of a page or group. Every item covers the whole layer and
// places its content by its page fractions; siblings stack by zOrder, then
// in their order.
Item {
    id: itemsLayer

    property var container: null
    property real pageScale: 1

    Repeater {
        model: {
            contentController.itemsRevision;
            return itemsLayer.container ? contentController.itemsOf(itemsLayer.container) : [];
        }

        delegate: PageItemDelegate {
            width: itemsLayer.width
            height: itemsLayer.height
            base: modelData
            pageScale: itemsLayer.pageScale
            z: modelData && modelData.zOrder !== undefined ? modelData.zOrder : 0
            visible: modelData ? modelData.visible : false
        }
    }
}
