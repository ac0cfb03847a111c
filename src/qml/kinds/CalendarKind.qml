import QtQuick 2.15
import QtQuick.Layouts 1.15
import Qt.labs.calendar 1.0
import Quillon.Runtime 1.0
import ".."

// Kind 15: a month with a month chooser (0), week numbers (9), a grid (11,
// 10) and a frame (8), days in the colours of 2-5, event days marked from
// the calendar's table, and the chosen day's event (1). The chosen day and
// event are run-time state.
KindBase {
    id: kind

    TableData {
        id: table
        database: kind.block ? kind.block.database : ""
        query: "SELECT * FROM data"
    }
    readonly property var events: table.status === TableData.Ready ? table.events() : ({})
    property date shown: new Date()
    readonly property string selected: content ? content.selectedDate : ""
    property bool complete: false
    Component.onCompleted: complete = true

    reason: table.status === TableData.Missing || table.status === TableData.Failed || table.status === TableData.Refused
            ? table.errorString : ""

    function iso(date) {
        return Qt.formatDate(date, "yyyy-MM-dd");
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: content && content.frameVisible ? Math.max(1, kind.pixelScale) : 0
        border.color: content ? content.gridColor : "#ccc"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4 * kind.pixelScale
        spacing: 2 * kind.pixelScale

        RowLayout {
            objectName: "calendarMonth"
            visible: content ? content.showSelectMonth : true
            Layout.fillWidth: true
            Text {
                text: "\u2039"
                font.pixelSize: title.font.pixelSize * 1.4
                color: title.color
                MouseArea { anchors.fill: parent; enabled: kind.playing; onClicked: kind.shown = new Date(kind.shown.getFullYear(), kind.shown.getMonth() - 1, 1) }
            }
            StyledText {
                id: title
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                fontValues: kind.rt ? kind.rt.bodyFont : null
                fontScale: kind.fontScale
                font.bold: true
                text: Qt.formatDate(kind.shown, "MMMM yyyy")
            }
            Text {
                text: "\u203a"
                font.pixelSize: title.font.pixelSize * 1.4
                color: title.color
                MouseArea { anchors.fill: parent; enabled: kind.playing; onClicked: kind.shown = new Date(kind.shown.getFullYear(), kind.shown.getMonth() + 1, 1) }
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            Layout.leftMargin: weeks.visible ? weeks.width : 0
            delegate: StyledText {
                text: model.shortName
                fontValues: kind.rt ? kind.rt.bodyFont : null
                fontScale: kind.fontScale * 0.8
                horizontalAlignment: Text.AlignHCenter
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            WeekNumberColumn {
                id: weeks
                visible: content ? content.weekNumbersVisible : false
                month: kind.shown.getMonth()
                year: kind.shown.getFullYear()
                Layout.fillHeight: true
                // Hidden, the column draws no numbers.
                delegate: Text {
                    text: content && content.weekNumbersVisible ? model.weekNumber : ""
                    color: content ? content.inactiveColor : "#999"
                    font.pixelSize: Math.max(6, 11 * kind.fontScale)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            // The grid lays out the days it holds when it is complete: made
            // while the page fills in, between frames, it would find none
            // yet. It is made once the calendar stands, all at once.
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: kind.complete && !kind.covered
                sourceComponent: Component {
                    MonthGrid {
                        id: grid
                        objectName: "calendarGrid"
                        // Squeezed to no height, the days draw nothing but
                        // their event marks: without any, the grid stays
                        // out of the view, which walks every node of the
                        // scene on every frame.
                        visible: height > 0 || Object.keys(kind.events).length > 0
                        month: kind.shown.getMonth()
                        year: kind.shown.getFullYear()
                        anchors.fill: parent
                        spacing: 0
                        delegate: Rectangle {
                            readonly property string day: kind.iso(model.date)
                            readonly property bool isEvent: kind.events[day] !== undefined
                            color: day === kind.selected ? (content ? content.selectedColor : "#0381ef") : "transparent"
                            border.width: content && content.gridVisible ? Math.max(0.5, 0.5 * kind.pixelScale) : 0
                            border.color: content ? content.gridColor : "#ccc"
                            StyledText {
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                fontValues: kind.rt ? kind.rt.bodyFont : null
                                fontScale: kind.fontScale
                                font.pixelSize: Math.max(1, Math.min((fontValues ? fontValues.size : 16) * kind.fontScale, parent.height * 0.7))
                                wrapMode: Text.NoWrap
                                // A grid squeezed to nothing by a small widget
                                // has days of no height, with nothing to show.
                                text: parent.height >= 1 ? model.day : ""
                                color: model.month === grid.month ? (content ? content.color : "black") : (content ? content.inactiveColor : "#999")
                            }
                            // The mark of an event day; on other days of no
                            // size, which the view draws nothing for.
                            Rectangle {
                                visible: parent.isEvent
                                width: parent.isEvent ? Math.max(3, parent.height * 0.14) : 0
                                height: width
                                radius: width / 2
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 2
                                color: content ? content.eventColor : "#e53935"
                            }
                        }
                        onClicked: {
                            if (!kind.playing || !content)
                                return;
                            content.selectedDate = kind.iso(date);
                            content.selectedEvent = kind.events[kind.iso(date)] || "";
                        }
                    }
                }
            }
        }

        StyledText {
            objectName: "calendarEvent"
            visible: content ? content.showEventsField : true
            Layout.fillWidth: true
            fontValues: kind.rt ? kind.rt.bodyFont : null
            fontScale: kind.fontScale
            elide: Text.ElideRight
            text: content && content.selectedEvent !== "" ? content.selectedEvent
                  : (content && content.selectedDate !== "" ? content.selectedDate : "")
        }
    }
}
