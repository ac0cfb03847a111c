import QtQuick 2.15

// One item of a table widget: the record of one row, in the item colours
// and borders of the widget (selected or not), with its fields drawn as the
// table's "settings" say, or as a new table places them when it has none.
Rectangle {
    id: record
    // The widget drawing it (TableKind).
    property var owner: null
    property int row: 0
    property var values: []
    readonly property var content: owner ? owner.content : null
    readonly property bool selected: owner !== null && row === owner.current

    color: runtime.color(selected ? (content ? content.selectedItemBackgroundColor : "") : (content ? content.itemBackgroundColor : ""),
                         selected ? "#0381ef" : "white")
    border.width: (selected ? (content ? content.selectedItemBorderSize : 0) : (content ? content.itemBorderSize : 0)) * (owner ? owner.pixelScale : 1)
    border.color: runtime.color(selected ? (content ? content.selectedItemBorderColor : "") : (content ? content.itemBorderColor : ""),
                                selected ? "#0381ef" : "#cccccc")
    clip: true

    function valueOf(name) {
        var column = owner ? owner.columns.indexOf(name) : -1;
        return column >= 0 && values && values[column] !== undefined && values[column] !== null ? String(values[column]) : "";
    }

    Repeater {
        model: record.owner ? record.owner.layout : null
        TableField {
            fieldSettings: model
            present: record.owner.columns.indexOf(model.field) >= 0
            value: record.valueOf(model.field)
            selected: record.selected
            pixelScale: record.owner.pixelScale
            fontScale: record.owner.fontScale
            areaWidth: record.width
            areaHeight: record.height
            pictures: record.owner.table
        }
    }
    Repeater {
        model: record.owner && record.owner.fieldCount === 0 ? record.owner.columns : []
        TableField {
            value: record.valueOf(modelData)
            fieldIndex: index
            fieldCount: record.owner.columns.length
            selected: record.selected
            pixelScale: record.owner.pixelScale
            fontScale: record.owner.fontScale
            areaWidth: record.width
            areaHeight: record.height
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: record.owner !== null && record.owner.playing
        onClicked: record.owner.choose(record.row)
    }
}
