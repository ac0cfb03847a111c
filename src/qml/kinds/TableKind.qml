import QtQuick 2.15
import ".."

// Kind 13: the rows the block's stored query selects from its table
// database, laid out (9) as a list (1), a flowing grid (0) of gridRows by
// gridColumns (20, 21) or a table (2), scrolling one way (22), snapping
// (10), with the item colours, borders and sizes of 11-28. Each record is
// drawn by the database's "settings" (TableRecord, TableField). The rows
// come from the block's table model, which reads them as the views show
// them. The row chosen is run-time state ("currentIndex"), which actions
// move too (setRow).
KindBase {
    id: kind

    readonly property var table: block && block.sqlModel ? block.sqlModel : null
    readonly property var layout: table ? table.settings : null
    readonly property var columns: table ? table.columns : []
    // The settings rows; none: every field is drawn, as a new table's
    // settings would place it.
    readonly property int fieldCount: layout ? layout.count : 0

    readonly property int layoutType: content ? content.tableLayoutType : 1
    readonly property bool horizontal: content ? content.scrollOrientation === 1 : false
    readonly property int current: content ? content.currentIndex : -1

    reason: !table || table.database === "" ? qsTr("No table yet") : table.errorString

    function choose(row) {
        if (content && kind.playing) {
            content.currentIndex = row;
            raise("eventItemIndex", [row]);
        }
    }
    // The row an action asks for; rows beyond the table do nothing.
    function setRow(row) {
        if (table && table.fetchTo(row))
            choose(row);
    }

    readonly property real margin: (content ? content.itemMargins : 1) / 100 * Math.min(width, height)
    readonly property real cellWidth: content && content.fixedItemSize
                                      ? content.itemWidth / 100 * (content.sizeRelativeToPage && scene ? scene.contentWidth : width)
                                      : (layoutType === 0 ? width / Math.max(1, content ? content.gridColumns : 2) : width)
    readonly property real cellHeight: content && content.fixedItemSize
                                       ? content.itemHeight / 100 * (content.sizeRelativeToPage && scene ? scene.contentHeight : height)
                                       : (layoutType === 0 ? height / Math.max(1, content ? content.gridRows : 2)
                                          : height / Math.max(1, Math.min(table ? table.count : 0, 5)))
    readonly property real cacheLength: Math.max(0, content ? content.cachedPages : 2) * (horizontal ? width : height)

    ListView {
        id: list
        objectName: "tableList"
        anchors.fill: parent
        visible: kind.layoutType === 1
        clip: true
        model: visible ? kind.table : null
        orientation: kind.horizontal ? ListView.Horizontal : ListView.Vertical
        snapMode: content && content.snapToItems ? ListView.SnapToItem : ListView.NoSnap
        interactive: kind.playing
        cacheBuffer: kind.cacheLength
        delegate: Item {
            width: kind.horizontal ? kind.cellWidth : list.width
            height: kind.horizontal ? list.height : kind.cellHeight
            TableRecord {
                anchors.fill: parent
                anchors.margins: kind.margin
                owner: kind
                row: index
                values: model.values
            }
        }
    }

    GridView {
        id: grid
        objectName: "tableGrid"
        anchors.fill: parent
        visible: kind.layoutType === 0
        clip: true
        model: visible ? kind.table : null
        flow: kind.horizontal ? GridView.FlowTopToBottom : GridView.FlowLeftToRight
        cellWidth: Math.max(1, kind.cellWidth)
        cellHeight: Math.max(1, kind.cellHeight)
        snapMode: content && content.snapToItems ? GridView.SnapToRow : GridView.NoSnap
        interactive: kind.playing
        cacheBuffer: kind.cacheLength
        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight
            TableRecord {
                anchors.fill: parent
                anchors.margins: kind.margin
                owner: kind
                row: index
                values: model.values
            }
        }
    }

    // The table style: a header of the shown fields and one line per row,
    // alternating colours.
    readonly property var tableFields: {
        var result = [];
        if (layoutType !== 2)
            return result;
        if (fieldCount === 0) {
            for (var c = 0; c < columns.length; ++c)
                result.push({ "name": columns[c], "column": c });
            return result;
        }
        for (var i = 0; i < fieldCount; ++i) {
            var s = layout.get(i);
            var column = columns.indexOf(s.field);
            if (column >= 0 && s.visible !== "Never")
                result.push({ "name": s.field, "column": column });
        }
        return result;
    }
    Column {
        anchors.fill: parent
        visible: kind.layoutType === 2
        readonly property real rowHeight: Math.max(8, (content ? content.rowHeight : 10) / 100 * kind.height)
        readonly property real fieldWidth: kind.width / Math.max(1, kind.tableFields.length)
        Row {
            id: header
            objectName: "tableHeader"
            Repeater {
                model: kind.tableFields
                Rectangle {
                    width: parent.parent.fieldWidth
                    height: parent.parent.rowHeight
                    color: "#d0d0d0"
                    Text {
                        anchors.fill: parent
                        anchors.margins: 2
                        textFormat: Text.PlainText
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
            model: parent.visible ? kind.table : null
            interactive: kind.playing
            cacheBuffer: kind.cacheLength
            delegate: Rectangle {
                width: rows.width
                height: rows.parent.rowHeight
                color: index === kind.current ? runtime.color(content ? content.selectedRowColor : "", "#0381ef")
                                              : (index % 2 ? runtime.color(content ? content.alternateRowColor : "", "#f0f0f0") : "white")
                readonly property var rowValues: model.values
                Row {
                    Repeater {
                        model: kind.tableFields
                        Text {
                            width: rows.parent.fieldWidth
                            height: rows.parent.rowHeight
                            leftPadding: 2
                            textFormat: Text.PlainText
                            text: parent.parent.rowValues[modelData.column] !== undefined && parent.parent.rowValues[modelData.column] !== null
                                  ? String(parent.parent.rowValues[modelData.column]) : ""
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
