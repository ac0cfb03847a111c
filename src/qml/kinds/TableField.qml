import QtQuick 2.15
import ".."

// One field of a table record, as the database's "settings" row of the
// field says (fieldSettings: the row's values by column name, already
// checked by the layout model): when it shows, its place and size (per cent
// of the item), stacking, rotation, background, border, radius, padding,
// font, and whether it shows text, a picture of the working folder, or a
// frame naming a video, an audio file or a web page. Without settings the
// fields stand as a new table's settings place them: side by side in
// reading order, in one line, or in two once there are more than three.
Item {
    id: field
    property var fieldSettings: null
    property string value: ""
    // Whether the record holds the field at all.
    property bool present: true
    property int fieldIndex: 0
    property int fieldCount: 1
    property bool selected: false
    property real pixelScale: 1
    property real fontScale: 1
    property real areaWidth: 0
    property real areaHeight: 0
    // What turns a cell into a picture address (the table's model).
    property var pictures: null

    readonly property var s: fieldSettings
    function number(key, fallback) {
        var n = s ? Number(s[key]) : NaN;
        return isFinite(n) ? n : fallback;
    }
    function text(key, fallback) {
        var t = s && s[key] !== undefined && s[key] !== null ? String(s[key]) : "";
        return t !== "" ? t : fallback;
    }
    readonly property string shownWhen: text("visible", "Always")
    readonly property string kindKey: text("type", "Text")

    visible: present && (shownWhen === "Never" ? false
                         : (shownWhen === "Selected" ? selected : (shownWhen === "Unselected" ? !selected : true)))
    // The place without settings, in fractions of the item.
    readonly property rect defaultPlace: {
        var count = Math.max(1, fieldCount);
        var lines = count > 3 ? 2 : 1;
        var perLine = Math.ceil(count / lines);
        var line = Math.floor(fieldIndex / perLine);
        var inLine = line === lines - 1 ? count - perLine * (lines - 1) : perLine;
        return Qt.rect((fieldIndex - line * perLine) / inLine, line / lines, 1 / inLine, 1 / lines);
    }
    x: s ? number("x", 0) / 100 * areaWidth : defaultPlace.x * areaWidth
    y: s ? number("y", 0) / 100 * areaHeight : defaultPlace.y * areaHeight
    width: s ? number("width", 100) / 100 * areaWidth : defaultPlace.width * areaWidth
    height: s ? number("height", 100) / 100 * areaHeight : defaultPlace.height * areaHeight
    z: number("position", 0)

    readonly property point pivot: {
        var point = text("rotationpoint", "Center");
        return point === "Left" ? Qt.point(0, height / 2) : point === "Top" ? Qt.point(width / 2, 0)
             : point === "Right" ? Qt.point(width, height / 2) : point === "Bottom" ? Qt.point(width / 2, height)
             : Qt.point(width / 2, height / 2);
    }
    transform: [
        Rotation { origin.x: field.pivot.x; origin.y: field.pivot.y; axis { x: 1; y: 0; z: 0 } angle: field.number("rotationx", 0) },
        Rotation { origin.x: field.pivot.x; origin.y: field.pivot.y; axis { x: 0; y: 1; z: 0 } angle: field.number("rotationy", 0) },
        Rotation { origin.x: field.pivot.x; origin.y: field.pivot.y; axis { x: 0; y: 0; z: 1 } angle: field.number("rotationz", 0) }
    ]

    Rectangle {
        objectName: "fieldBackground"
        anchors.fill: parent
        color: runtime.color(field.text("backgroundcolor", "transparent"), "transparent")
        radius: field.number("radius", 0) * field.pixelScale
        border.width: Math.max(0, field.number("bordersize", 0)) * field.pixelScale
        border.color: runtime.color(field.text("bordercolor", "transparent"), "transparent")
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: Math.max(0, field.number("padding", 0)) / 100 * Math.min(field.width, field.height)

        Text {
            objectName: "fieldText"
            anchors.fill: parent
            visible: field.kindKey === "Text"
            // Cells are imported data: never markup that could load anything.
            textFormat: Text.PlainText
            text: visible ? field.value : ""
            color: runtime.color(field.text("fontcolor", "black"), "black")
            font.family: field.text("font", Qt.application.font.family)
            font.pixelSize: Math.max(1, field.number("fontsize", 14) * field.fontScale)
            font.italic: field.s ? field.s.italic === true : false
            font.underline: field.s ? field.s.underline === true : false
            font.letterSpacing: field.number("letterspacing", 0) * field.fontScale
            font.weight: ({ "Thin": Font.Thin, "Light": Font.Light, "ExtraLight": Font.ExtraLight, "Normal": Font.Normal,
                            "Medium": Font.Medium, "DemiBold": Font.DemiBold, "Bold": Font.Bold,
                            "ExtraBold": Font.ExtraBold, "Black": Font.Black })[field.text("fontweight", "Normal")]
            font.capitalization: ({ "MixedCase": Font.MixedCase, "AllUppercase": Font.AllUppercase,
                                    "AllLowercase": Font.AllLowercase, "SmallCaps": Font.SmallCaps,
                                    "Capitalize": Font.Capitalize })[field.text("capitalization", "MixedCase")]
            wrapMode: ({ "NoWrap": Text.NoWrap, "WordWrap": Text.WordWrap,
                         "WrapAnywhere": Text.WrapAnywhere })[field.text("textwrap", "WordWrap")]
            horizontalAlignment: ({ "AlignLeft": Text.AlignLeft, "AlignRight": Text.AlignRight, "AlignHCenter": Text.AlignHCenter,
                                    "AlignJustify": Text.AlignJustify })[field.text("alignh", "AlignLeft")]
            verticalAlignment: ({ "AlignTop": Text.AlignTop, "AlignBottom": Text.AlignBottom,
                                  "AlignVCenter": Text.AlignVCenter })[field.text("alignv", "AlignVCenter")]
            elide: Text.ElideRight
            clip: true
        }

        Image {
            objectName: "fieldImage"
            anchors.fill: parent
            visible: field.kindKey === "Image"
            source: visible && field.pictures ? field.pictures.pictureUrl(field.value) : ""
            fillMode: ({ "Stretch": Image.Stretch, "PreserveAspectFit": Image.PreserveAspectFit,
                         "PreserveAspectCrop": Image.PreserveAspectCrop, "Tile": Image.Tile,
                         "TileVertically": Image.TileVertically, "TileHorizontally": Image.TileHorizontally,
                         "Pad": Image.Pad })[field.text("fillmode", "PreserveAspectFit")]
            asynchronous: true
            clip: true
        }

        // Videos, sounds and pages are named, not loaded.
        Rectangle {
            objectName: "fieldFrame"
            anchors.fill: parent
            readonly property var captions: ({ "Video": qsTr("Video"), "Audio": qsTr("Audio"),
                                               "Web": qsTr("Web page"), "Iframe": qsTr("Inline frame") })
            visible: captions[field.kindKey] !== undefined
            color: "transparent"
            border.width: Math.max(1, field.pixelScale)
            border.color: runtime.color(field.text("fontcolor", "black"), "black")
            Text {
                anchors.fill: parent
                anchors.margins: 2
                textFormat: Text.PlainText
                text: parent.visible ? parent.captions[field.kindKey] + (field.value !== "" ? ": " + field.value : "") : ""
                color: parent.border.color
                font.pixelSize: Math.max(1, Math.min(field.number("fontsize", 14) * field.fontScale, parent.height * 0.4))
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideMiddle
            }
        }
    }
}
