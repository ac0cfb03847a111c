import QtQuick 2.15

// One of the presentation's two navigation bars: the bar style's colour
// and gradient, its buttons (the toolbar model's visible rows of this bar)
// laid out left, centre and right with the style's spacing, padding and
// margins, coloured by the buttons colour. A button runs its action when
// the audience presses it.
Rectangle {
    id: bar
    objectName: "navigationBar"

    // 32 the top bar, 64 the bottom bar (which buttons it holds).
    property int alignment: 64
    property var barValues: null
    property bool interactive: false
    property real pixelScale: 1
    // The bar at the top of the screen (else at the bottom); it slides out
    // of the screen while hidden.
    property bool atTop: alignment === 32
    property bool hidden: false
    // What the bar covers, for its blurred background, and the part of it
    // under the bar in that item's coordinates.
    property Item behind: null
    property rect behindRect: Qt.rect(0, 0, 0, 0)

    signal buttonPressed(string action)

    // Whether a button the audience can press stands at x, y of item.
    function hasButtonAt(item, x, y) {
        if (!visible || hidden || !interactive)
            return false;
        var p = bar.mapFromItem(item, x, y);
        var row = bar.childAt(p.x, p.y);
        if (!row)
            return false;
        var q = row.mapFromItem(bar, p.x, p.y);
        var button = row.childAt(q.x, q.y);
        return button !== null && button.objectName === "barButton" && button.here;
    }

    readonly property real spacing: (barValues ? barValues.toolbarSpacing : 0.2) * height
    readonly property real padding: (barValues ? barValues.toolbarPadding : 0.15) * height
    readonly property real margin: (barValues ? barValues.toolbarMargin : 0.1) * height
    readonly property color mainColor: barValues ? barValues.mainColor : "#e6202020"
    readonly property real gradientStrength: barValues ? barValues.gradient / 100 : 0

    color: barValues && barValues.aboveWidgets ? "transparent" : mainColor
    gradient: gradientStrength > 0 && !(barValues && barValues.aboveWidgets) ? shade : null
    transform: Translate {
        y: bar.hidden ? (bar.atTop ? -bar.height : bar.height) : 0
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    }

    // Above the widgets, a blurred bar shows the page under it out of focus:
    // a picture a sixteenth of its size, drawn smoothly at full size.
    ShaderEffectSource {
        objectName: "barBlur"
        anchors.fill: parent
        visible: bar.barValues !== null && bar.barValues.aboveWidgets && bar.barValues.toolbarBlurred
                 && bar.behind !== null
        sourceItem: visible ? bar.behind : null
        sourceRect: bar.behindRect
        textureSize: Qt.size(Math.max(1, Math.round(width / 16)), Math.max(1, Math.round(height / 16)))
        smooth: true
        Rectangle {
            anchors.fill: parent
            color: bar.mainColor
            opacity: 0.5
        }
    }

    Gradient {
        id: shade
        GradientStop { position: 0; color: Qt.lighter(bar.mainColor, 1 + bar.gradientStrength) }
        GradientStop { position: 1; color: Qt.darker(bar.mainColor, 1 + bar.gradientStrength) }
    }

    Repeater {
        model: [1, 132, 2]
        Row {
            readonly property int side: modelData
            spacing: bar.spacing
            height: bar.height
            x: side === 1 ? bar.margin : (side === 2 ? bar.width - width - bar.margin : (bar.width - width) / 2)
            Repeater {
                model: runtime.toolbarModel
                Item {
                    objectName: "barButton"
                    readonly property string action: model.action
                    // Actions may hide buttons, numbered from 1.
                    readonly property bool here: model.visible === true && runtime.scripts.hiddenButtons.indexOf(index + 1) < 0
                                                 && model.verticalAlignment === bar.alignment
                                                 && model.horizontalAlignment === side
                    visible: here
                    width: here ? bar.height - 2 * bar.padding : 0
                    height: bar.height
                    Image {
                        id: icon
                        anchors.centerIn: parent
                        width: parent.width
                        height: bar.height - 2 * bar.padding
                        sourceSize.width: width
                        sourceSize.height: height
                        // The model gives a loadable path: a resource or a file.
                        // Built-in images take the bar style's buttons colour.
                        source: parent.here ? runtime.toolbarIconUrl(model.image, bar.barValues ? bar.barValues.buttonsColor : "") : ""
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                    // The numbered buttons show their number.
                    Text {
                        anchors.centerIn: parent
                        visible: parent.here && /^button[0-9]+$/.test(model.action)
                                 && model.image === ":/qml/images/toolbar/button.svg"
                        text: visible ? model.action.substring(6) : ""
                        color: bar.barValues ? bar.barValues.buttonsColor : "#ffffff"
                        font.pixelSize: icon.height * 0.4
                        font.bold: true
                    }
                    // A tap, not a press that swipes the bar.
                    TapHandler {
                        enabled: bar.interactive
                        onTapped: bar.buttonPressed(model.action)
                    }
                }
            }
        }
    }
}
