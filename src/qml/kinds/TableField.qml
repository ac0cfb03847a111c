import QtQuick 2.15
import ".."

// One field of a table record, as the database's "settings" row of the
// field says: its place and size (per cent of the item), stacking, colours,
// border, font, alignment, rotation, and whether it shows text, a picture,
// a video, an audio file or a web page. Without settings the fields stand
// one under another.
Item {
    id: field
    property var fieldSettings: null
    property string value: ""
    property string fieldName: ""
    property bool laidOut: false
    property int fieldIndex: 0
    property int fieldCount: 1
    property bool selected: false
    property real pixelScale: 1
    property bool playing: false
    property real areaWidth: 0
    property real areaHeight: 0

    readonly property var s: fieldSettings
    function number(key, fallback) {
        var n = s && s[key] !== undefined && s[key] !== null && s[key] !== "" ? Number(s[key]) : NaN;
        return isFinite(n) ? n : fallback;
    }
    function text(key, fallback) {
        return s && s[key] !== undefined && s[key] !== null && String(s[key]) !== "" ? String(s[key]) : fallback;
    }
    readonly property string shownWhen: text("visible", "Always")
    readonly property string kindKey: text("type", "Text")

    visible: shownWhen === "Never" ? false : (shownWhen === "Selected" ? selected : (shownWhen === "Unselected" ? !selected : true))
    x: laidOut ? number("x", 0) / 100 * areaWidth : 0
    y: laidOut ? number("y", 0) / 100 * areaHeight : fieldIndex * areaHeight / Math.max(1, fieldCount)
    width: laidOut ? number("width", 100) / 100 * areaWidth : areaWidth
    height: laidOut ? number("height", 100) / 100 * areaHeight : areaHeight / Math.max(1, fieldCount)
    z: number("position", 0)
    rotation: number("rotationz", 0)
    transformOrigin: {
        var point = text("rotationpoint", "Center");
        return point === "Left" ? Item.Left : (point === "Top" ? Item.Top : (point === "Right" ? Item.Right : (point === "Bottom" ? Item.Bottom : Item.Center)));
    }

    Rectangle {
        anchors.fill: parent
        color: runtime.color(field.text("backgroundcolor", "transparent"), "transparent")
        radius: field.number("radius", 0) * field.pixelScale
        border.width: field.number("bordersize", 0) * field.pixelScale
        border.color: runtime.color(field.text("bordercolor", "black"), "black")
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: field.number("padding", 0) / 100 * Math.min(field.width, field.height)

        Text {
            anchors.fill: parent
            visible: field.kindKey === "Text" || (!field.playing && (field.kindKey === "Web" || field.kindKey === "Iframe"))
            text: field.value
            color: runtime.color(field.text("fontcolor", "black"), "black")
            font.family: field.text("font", "DejaVu Sans")
            font.pixelSize: Math.max(1, field.number("fontsize", 14) * field.pixelScale)
            font.italic: field.text("italic", "0") === "1"
            font.underline: field.text("underline", "0") === "1"
            font.letterSpacing: field.number("letterspacing", 0) * field.pixelScale
            font.weight: ({ "Thin": Font.Thin, "Light": Font.Light, "ExtraLight": Font.ExtraLight, "Normal": Font.Normal,
                            "Medium": Font.Medium, "DemiBold": Font.DemiBold, "Bold": Font.Bold,
                            "ExtraBold": Font.ExtraBold, "Black": Font.Black })[field.text("fontweight", "Normal")] || Font.Normal
            font.capitalization: ({ "MixedCase": Font.MixedCase, "AllUppercase": Font.AllUppercase,
                                    "AllLowercase": Font.AllLowercase, "SmallCaps": Font.SmallCaps,
                                    "Capitalize": Font.Capitalize })[field.text("capitalization", "MixedCase")] || Font.MixedCase
            wrapMode: ({ "NoWrap": Text.NoWrap, "WordWrap": Text.WordWrap, "WrapAnywhere": Text.WrapAnywhere })[field.text("textwrap", "WordWrap")]
            horizontalAlignment: ({ "AlignLeft": Text.AlignLeft, "AlignRight": Text.AlignRight, "AlignHCenter": Text.AlignHCenter,
                                    "AlignJustify": Text.AlignJustify })[field.text("alignh", "AlignLeft")] || Text.AlignLeft
            verticalAlignment: ({ "AlignTop": Text.AlignTop, "AlignBottom": Text.AlignBottom,
                                  "AlignVCenter": Text.AlignVCenter })[field.text("alignv", "AlignVCenter")] || Text.AlignVCenter
            elide: Text.ElideRight
        }

        Image {
            anchors.fill: parent
            visible: field.kindKey === "Image"
            source: visible ? runtime.cacheFileUrl(field.value) : ""
            fillMode: ({ "Stretch": Image.Stretch, "PreserveAspectFit": Image.PreserveAspectFit,
                         "PreserveAspectCrop": Image.PreserveAspectCrop, "Tile": Image.Tile,
                         "TileVertically": Image.TileVertically, "TileHorizontally": Image.TileHorizontally,
                         "Pad": Image.Pad })[field.text("fillmode", "PreserveAspectFit")]
            asynchronous: true
            clip: true
        }

        Loader {
            anchors.fill: parent
            active: field.playing && (field.kindKey === "Video" || field.kindKey === "Audio") && runtime.isCacheFile(field.value)
            source: "../VideoFill.qml"
            onLoaded: {
                item.name = Qt.binding(function() { return field.value; });
                item.playing = true;
            }
        }

        Loader {
            anchors.fill: parent
            active: field.playing && (field.kindKey === "Web" || field.kindKey === "Iframe") && runtime.webUrl(field.value) != ""
            source: "WebPage.qml"
            onLoaded: {
                item.url = Qt.binding(function() { return runtime.webUrl(field.value); });
            }
        }
    }
}
