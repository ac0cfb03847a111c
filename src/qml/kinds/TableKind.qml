import QtQuick 2.15
import Quillon.Runtime 1.0
import "../Runtime.js" as R
import ".."

// Kind 13: the rows the block's stored query selects from its table
// database, laid out (9) as a list (1), a flowing grid (0) of gridRows by
// gridColumns (20, 21) or a table (2), scrolling one way (22), snapping
// (10), with the item colours, borders and sizes of 11-28. Each record is
// drawn by the database's "settings": where each field stands, its font,
// colours and kind (text, picture, video, audio, web page). The row chosen
// is run-time state ("currentIndex").
KindBase {
    id: kind

    TableData {
        id: table
        database: kind.block ? kind.block.database : ""
        query: kind.block ? kind.block.sqlQuery : ""
    }

    readonly property int layoutType: content ? content.tableLayoutType : 1
    readonly property bool horizontal: content ? content.scrollOrientation === 1 : false
    readonly property int current: content ? content.currentIndex : -1
    // The fields that are drawn: those with a settings row, when there are
    // settings; else every field.
    readonly property var shownFields: {
        var settings = table.settings;
        var result = [];
        for (var i = 0; i < table.fields.length; ++i) {
            var name = table.fields[i];
            var entry = null;
            for (var j = 0; j < settings.length; ++j) {
                if (settings[j].field === name) {
                    entry = settings[j];
                    break;
                }
            }
            if (settings.length === 0 || entry !== null)
                result.push({ "column": i, "name": name, "settings": entry });
        }
        return result;
    }
    readonly property bool laidOut: {
        for (var i = 0; i < shownFields.length; ++i) {
            var s = shownFields[i].settings;
            if (s && s.width !== undefined && s.height !== undefined)
                return true;
        }
        return false;
    }

    reason: table.status === TableData.NoDatabase ? qsTr("No table yet")
            : (table.status === TableData.Ready ? "" : table.errorString)

    function choose(row) {
        if (content && kind.playing) {
            content.currentIndex = row;
            raise("eventItemIndex", [row]);
        }
    }
    // The row an action asks for; rows beyond the table do nothing.
    function setRow(row) {
        if (row >= 0 && row < table.count)
            choose(row);
    }

    readonly property real margin: (content ? content.itemMargins : 1) / 100 * Math.min(width, height)
    readonly property real cellWidth: content && content.fixedItemSize
                                      ? content.itemWidth / 100 * (content.sizeRelativeToPage && scene ? scene.contentWidth : width)
                                      : (layoutType === 0 ? width / (content ? content.gridColumns : 2) : width)
    readonly property real cellHeight: content && content.fixedItemSize
                                       ? content.itemHeight / 100 * (content.sizeRelativeToPage && scene ? scene.contentHeight : height)
                                       : (layoutType === 0 ? height / (content ? content.gridRows : 2)
                                          : height / Math.max(1, Math.min(table.count, 5)))

    Component {
        id: recordView
        Rectangle {
            id: cellFrame
            property int row: 0
            property var values: []
            readonly property bool selected: row === kind.current
            color: selected ? (content ? content.selectedItemBackgroundColor : "#0381ef")
                            : (content ? content.itemBackgroundColor : "white")
            border.width: (selected ? (content ? content.selectedItemBorderSize : 0) : (content ? content.itemBorderSize : 0)) * kind.pixelScale
            border.color: selected ? (content ? content.selectedItemBorderColor : "#0381ef") : (content ? content.itemBorderColor : "#ccc")
            clip: true

            Repeater {
                model: kind.shownFields
                TableField {
                    fieldSettings: modelData.settings
                    value: cellFrame.values[modelData.column] !== undefined ? String(cellFrame.values[modelData.column]) : ""
                    fieldName: modelData.name
                    laidOut: kind.laidOut
                    fieldIndex: index
                    fieldCount: kind.shownFields.length
                    selected: cellFrame.selected
                    pixelScale: kind.pixelScale
                    playing: kind.playing
                    areaWidth: cellFrame.width
                    areaHeight: cellFrame.height
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: kind.playing
                onClicked: kind.choose(cellFrame.row)
            }
        }
    }

    ListView {
        id: list
        objectName: "tableList"
        anchors.fill: parent
        visible: kind.layoutType === 1
        clip: true
        model: visible ? table : null
        orientation: kind.horizontal ? ListView.Horizontal : ListView.Vertical
        snapMode: content && content.snapToItems ? ListView.SnapToItem : ListView.NoSnap
        interactive: kind.playing
        cacheBuffer: (content ? content.cachedPages : 2) * (kind.horizontal ? width : height)
        delegate: Loader {
            width: kind.horizontal ? kind.cellWidth : list.width
            height: kind.horizontal ? list.height : kind.cellHeight
            sourceComponent: recordView
            onLoaded: {
                item.anchors.fill = this;
                item.anchors.margins = Qt.binding(function() { return kind.margin; });
                item.row = index;
                item.values = Qt.binding(function() { return model.values; });
            }
        }
    }

    GridView {
        id: grid
        objectName: "tableGrid"
        anchors.fill: parent
        visible: kind.layoutType === 0
        clip: true
        model: visible ? table : null
        flow: kind.horizontal ? GridView.FlowTopToBottom : GridView.FlowLeftToRight
        cellWidth: kind.cellWidth
        cellHeight: kind.cellHeight
        snapMode: content && content.snapToItems ? GridView.SnapToRow : GridView.NoSnap
        interactive: kind.playing
        cacheBuffer: (content ? content.cachedPages : 2) * (kind.horizontal ? width : height)
        delegate: Loader {
            width: grid.cellWidth
            height: grid.cellHeight
            sourceComponent: recordView
            onLoaded: {
                item.anchors.fill = this;
                item.anchors.margins = Qt.binding(function() { return kind.margin; });
                item.row = index;
                item.values = Qt.binding(function() { return model.values; });
            }
        }
    }

    // The table style: a header and one line per row, alternating colours.
    Column {
        anchors.fill: parent
        visible: kind.layoutType === 2
        readonly property real rowHeight: Math.max(8, (content ? content.rowHeight : 10) / 100 * kind.height)
        Row {
            id: header
            objectName: "tableHeader"
            Repeater {
                model: kind.shownFields
                Rectangle {
                    width: kind.width / Math.max(1, kind.shownFields.length)
                    height: parent.parent.rowHeight
                    color: "#d0d0d0"
                    Text {
                        anchors.fill: parent
                        anchors.margins: 2
                        text: modelData.name
                        font.bold: true
                        font.pixelSize: Math.max(6, height * 0.5)
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
        ListView {
            id: rows
            objectName: "tableRows"
            width: kind.width
            height: kind.height - header.height
            clip: true
            model: parent.visible ? table : null
            interactive: kind.playing
            delegate: Rectangle {
                width: rows.width
                height: rows.parent.rowHeight
                color: index === kind.current ? (content ? content.selectedRowColor : "#0381ef")
                                              : (index % 2 ? (content ? content.alternateRowColor : "#f0f0f0") : "white")
                readonly property var rowValues: model.values
                Row {
                    Repeater {
                        model: kind.shownFields
                        Text {
                            width: rows.width / Math.max(1, kind.shownFields.length)
                            height: rows.parent.rowHeight
                            leftPadding: 2
                            text: parent.parent.rowValues[modelData.column] !== undefined ? String(parent.parent.rowValues[modelData.column]) : ""
                            font.pixelSize: Math.max(6, height * 0.5)
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: kind.playing
                    onClicked: kind.choose(index)
                }
            }
        }
    }
}
