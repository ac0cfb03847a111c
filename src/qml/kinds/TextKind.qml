import QtQuick 2.15
import "../Runtime.js" as R
import ".."

// Kind 0: plain or formatted text in the body font, in one or more columns,
// with an optional picture on one side (placement 3, its share of the
// widget 4, corner radius 9). Formatted text shows pictures of the working
// folder only; its links do nothing.
KindBase {
    id: kind

    readonly property bool rich: content !== null && content.textFormat === 1
    readonly property string shownText: boundValues.length > 0 ? boundValues.join("\n")
                                        : (content ? (rich ? runtime.safeRichText(content.richText) : content.plainText) : "")
    readonly property string pictureName: content ? content.pictureFile : ""
    readonly property int placement: content ? content.picturePlacement : 1
    readonly property bool pictureAcross: (placement & 0x60) !== 0  // top or bottom
    readonly property real share: pictureName !== "" ? (content ? content.proportions : 0.5) : 0
    readonly property int columns: content ? content.columns : 1
    readonly property real margin: content ? content.margins / 100 * Math.min(width, height) : 0
    readonly property real gap: content ? content.columnMargin / 100 * width : 0

    Item {
        id: pictureArea
        objectName: "textPicture"
        visible: kind.pictureName !== ""
        width: kind.pictureAcross ? kind.width : kind.width * kind.share
        height: kind.pictureAcross ? kind.height * kind.share : kind.height
        x: !kind.pictureAcross && (kind.placement & 2) ? kind.width - width : 0
        y: kind.pictureAcross && (kind.placement & 64) ? kind.height - height : 0

        MediaFill {
            id: picture
            anchors.fill: parent
            name: kind.pictureName
            mode: 1
        }
        Placeholder {
            anchors.fill: parent
            visible: picture.missing || picture.unreadable
            pixelScale: kind.pixelScale
            reason: picture.missing ? kind.fileReason(kind.pictureName) : kind.unreadableReason(kind.pictureName)
        }
    }

    Item {
        id: textArea
        x: !kind.pictureAcross && (kind.placement & 1) && kind.pictureName !== "" ? pictureArea.width : 0
        y: kind.pictureAcross && (kind.placement & 32) && kind.pictureName !== "" ? pictureArea.height : 0
        width: kind.pictureAcross ? kind.width : kind.width - (kind.pictureName !== "" ? pictureArea.width : 0)
        height: kind.pictureAcross ? kind.height - (kind.pictureName !== "" ? pictureArea.height : 0) : kind.height
        clip: true

        readonly property real columnWidth: Math.max(1, (width - 2 * kind.margin - (kind.columns - 1) * kind.gap) / kind.columns)
        readonly property real innerHeight: Math.max(1, height - 2 * kind.margin)
        // Columns break between lines: each shows its own stretch of lines.
        readonly property real lineStep: Math.max(1, metrics.height * (probe.lineHeightMode === Text.ProportionalHeight ? probe.lineHeight : 1))
        readonly property real columnHeight: kind.columns > 1 ? Math.max(lineStep, Math.floor(innerHeight / lineStep) * lineStep)
                                                              : innerHeight

        // The body font as the columns use it, to measure a line.
        StyledText {
            id: probe
            visible: false
            fontValues: kind.rt ? kind.rt.bodyFont : null
            fontScale: kind.fontScale
            withLayout: true
        }
        FontMetrics {
            id: metrics
            font: probe.font
        }

        Repeater {
            model: kind.columns
            Item {
                x: kind.margin + index * (textArea.columnWidth + kind.gap)
                y: kind.margin
                width: textArea.columnWidth
                height: textArea.columnHeight
                clip: kind.columns > 1
                StyledText {
                    objectName: "textColumn"
                    width: parent.width
                    height: kind.columns > 1 ? implicitHeight : parent.height
                    y: -index * textArea.columnHeight
                    fontValues: kind.rt ? kind.rt.bodyFont : null
                    fontScale: kind.fontScale
                    withLayout: true
                    textFormat: kind.rich ? Text.RichText : Text.PlainText
                    text: kind.shownText
                }
            }
        }
    }
}
