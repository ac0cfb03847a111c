import QtQuick 2.15

// QML add-on blocks and blocks of no kind: a labelled frame under what the
// block's own script shows.
KindBase {
    id: kind
    Rectangle {
        anchors.fill: parent
        color: "#20808080"
        border.color: "#808080"
        border.width: 1
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 2
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: kind.block ? runtime.blockIconUrl(kind.block.kind) : ""
                visible: source != ""
                width: Math.min(48 * kind.pixelScale, parent.width)
                height: width
                fillMode: Image.PreserveAspectFit
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "#404040"
                font.pixelSize: Math.max(1, 14 * kind.pixelScale)
                text: kind.rt ? (kind.rt.base.title !== "" ? kind.rt.base.title : kind.block.typeStr) : ""
            }
        }
    }
}
