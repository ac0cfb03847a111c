import QtQuick 2.15

// A text in one of a style's fonts (the run-time values of a font): family,
// size in magazine pixels times fontScale, weight, slant, colour, case,
// underline, letter spacing and, for the body font, alignment, wrapping and
// line height.
Text {
    property var fontValues: null
    property real fontScale: 1
    property bool withLayout: false

    readonly property var f: fontValues
    color: f ? f.color : "#202020"
    font.family: f && f.family !== "" ? f.family : "DejaVu Sans"
    font.pixelSize: Math.max(1, (f ? f.size : 16) * fontScale)
    font.weight: f && f.bold ? Font.Bold : (f ? f.weight : Font.Normal)
    font.italic: f ? f.italic : false
    font.underline: f ? f.underline : false
    font.capitalization: f ? f.capitalization : Font.MixedCase
    font.letterSpacing: (f ? f.letterspacing : 0) * fontScale
    horizontalAlignment: withLayout && f ? f.horizontalAlignment & 0x0f : Text.AlignLeft
    verticalAlignment: withLayout && f ? f.verticalAlignment & 0x1e0 : Text.AlignTop
    wrapMode: withLayout && f ? f.wrapMode : Text.WordWrap
    lineHeightMode: withLayout && f && f.lineHeightMode === 1 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: withLayout && f ? (f.lineHeightMode === 1 ? Math.max(1, f.lineHeight * fontScale) : f.lineHeight / 100) : 1
}
