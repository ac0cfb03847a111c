import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Runtime.js" as R
import ".."

// Kind 14: one control by controlType (1): a button, slider, text area,
// text field, tumbler, image button or switch, with its value (0), range
// (2-4), model lines (5), images (6, 7), checkability (8) and label (10),
// in the controls style of 36-48 and the body font. What the audience sets
// is run-time state ("value", "currentIndex").
KindBase {
    id: kind

    readonly property int controlType: content ? content.controlType : 0
    readonly property var st: rt ? rt.style : null
    readonly property var bodyFont: rt ? rt.bodyFont : null
    readonly property string label: content ? content.label : ""
    readonly property string valueText: boundValues.length > 0 ? boundValues[0] : (content ? content.value : "")
    readonly property real border: (st ? st.controlBorderSize : 1) * pixelScale
    readonly property real corner: (st ? st.controlRadius : 4) * pixelScale

    function setValue(value) {
        if (content && content.value !== String(value)) {
            content.value = String(value);
            raise("eventValueChanged", [content.value]);
        }
    }

    StyledText {
        id: fontProbe
        visible: false
        fontValues: kind.bodyFont
        fontScale: kind.fontScale
    }

    Loader {
        anchors.fill: parent
        sourceComponent: kind.controlType === 5 ? slider
                         : kind.controlType === 7 ? textArea
                         : kind.controlType === 8 ? textField
                         : kind.controlType === 9 ? tumbler
                         : kind.controlType === 10 ? imageButton
                         : kind.controlType === 11 ? toggle : button
    }

    Component {
        id: button
        Button {
            objectName: "controlButton"
            text: kind.label
            checkable: content ? content.buttonCheckable : false
            checked: kind.valueText === "true"
            onToggled: { kind.setValue(checked); kind.raise(checked ? "eventChecked" : "eventUnChecked"); }
            font: fontProbe.font
            background: Rectangle {
                color: parent.down || parent.checked ? (kind.st ? kind.st.controlSelectedColor : "#0381ef") : (kind.st ? kind.st.controlColor : "#e0e0e0")
                border.width: kind.border
                border.color: parent.down || parent.checked ? (kind.st ? kind.st.controlBorderSelectedColor : "#0268c4") : (kind.st ? kind.st.controlBorderColor : "#9e9e9e")
                radius: kind.corner
            }
            contentItem: Text {
                text: parent.text
                font: parent.font
                color: parent.down || parent.checked ? (kind.st ? kind.st.controlSelectedFontColor : "white") : fontProbe.color
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    Component {
        id: imageButton
        AbstractButton {
            id: control
            objectName: "controlImageButton"
            checkable: content ? content.buttonCheckable : false
            checked: kind.valueText === "true"
            onToggled: { kind.setValue(checked); kind.raise(checked ? "eventChecked" : "eventUnChecked"); }
            readonly property string imageName: (down || checked) && content && content.buttonSelectedImage !== ""
                                                ? content.buttonSelectedImage : (content ? content.buttonImage : "")
            readonly property int place: kind.st ? kind.st.controlButtonImagePlace : 1
            readonly property real share: kind.st ? kind.st.controlButtonImageSize : 0.5
            readonly property bool across: (place & 0x60) !== 0
            background: Rectangle {
                color: control.down || control.checked ? (kind.st ? kind.st.controlSelectedColor : "#0381ef") : (kind.st ? kind.st.controlColor : "#e0e0e0")
                border.width: kind.border
                border.color: kind.st ? kind.st.controlBorderColor : "#9e9e9e"
                radius: kind.corner
            }
            contentItem: Item {
                MediaFill {
                    id: picture
                    name: control.imageName
                    mode: 1
                    width: control.across ? parent.width : (kind.label === "" ? parent.width : parent.width * control.share)
                    height: control.across ? (kind.label === "" ? parent.height : parent.height * control.share) : parent.height
                    x: !control.across && (control.place & 2) ? parent.width - width : 0
                    y: control.across && (control.place & 64) ? parent.height - height : 0
                }
                Text {
                    visible: kind.label !== ""
                    x: !control.across && (control.place & 1) ? picture.width : 0
                    y: control.across && (control.place & 32) ? picture.height : 0
                    width: control.across ? parent.width : parent.width - picture.width
                    height: control.across ? parent.height - picture.height : parent.height
                    text: kind.label
                    font: fontProbe.font
                    color: control.down || control.checked ? (kind.st ? kind.st.controlSelectedFontColor : "white") : fontProbe.color
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }

    Component {
        id: slider
        Slider {
            id: control
            objectName: "controlSlider"
            readonly property bool upright: kind.height > kind.width * 1.5
            orientation: upright ? Qt.Vertical : Qt.Horizontal
            from: content ? content.minimumValue : 0
            to: content ? Math.max(content.minimumValue, content.maximumValue) : 100
            stepSize: content ? content.stepSize : 1
            value: R.number(kind.valueText, from)
            onMoved: kind.setValue(value)
            readonly property real thickness: Math.max(2, (kind.st ? kind.st.controlSliderSize : 0.5) * (upright ? width : height) * 0.5)
            background: Rectangle {
                x: control.upright ? (control.width - width) / 2 : 0
                y: control.upright ? 0 : (control.height - height) / 2
                width: control.upright ? control.thickness : control.width
                height: control.upright ? control.height : control.thickness
                radius: Math.min(width, height) / 2
                color: kind.st ? kind.st.controlSliderColor : "#bdbdbd"
                Rectangle {
                    width: control.upright ? parent.width : control.visualPosition * parent.width
                    height: control.upright ? (1 - control.visualPosition) * parent.height : parent.height
                    y: control.upright ? control.visualPosition * parent.height : 0
                    radius: parent.radius
                    color: kind.st ? kind.st.controlSliderSelectedColor : "#0381ef"
                }
            }
            handle: Rectangle {
                readonly property real size: control.thickness * 2.2
                x: control.upright ? (control.width - size) / 2 : control.visualPosition * (control.width - size)
                y: control.upright ? control.visualPosition * (control.height - size) : (control.height - size) / 2
                width: size
                height: size
                radius: size / 2
                color: kind.st ? kind.st.controlColor : "#e0e0e0"
                border.width: kind.border
                border.color: kind.st ? kind.st.controlBorderColor : "#9e9e9e"
            }
        }
    }

    Component {
        id: textArea
        TextArea {
            objectName: "controlTextArea"
            text: kind.valueText
            placeholderText: kind.label
            wrapMode: TextEdit.Wrap
            font: fontProbe.font
            color: fontProbe.color
            readOnly: !kind.playing
            onTextChanged: if (kind.playing) kind.setValue(text)
            background: Rectangle {
                color: kind.st ? kind.st.controlColor : "white"
                border.width: kind.border
                border.color: parent.activeFocus ? (kind.st ? kind.st.controlBorderSelectedColor : "#0268c4") : (kind.st ? kind.st.controlBorderColor : "#9e9e9e")
                radius: kind.corner
            }
        }
    }

    Component {
        id: textField
        TextField {
            objectName: "controlTextField"
            text: kind.valueText
            placeholderText: kind.label
            font: fontProbe.font
            color: fontProbe.color
            readOnly: !kind.playing
            onTextEdited: kind.setValue(text)
            background: Rectangle {
                color: kind.st ? kind.st.controlColor : "white"
                border.width: kind.border
                border.color: parent.activeFocus ? (kind.st ? kind.st.controlBorderSelectedColor : "#0268c4") : (kind.st ? kind.st.controlBorderColor : "#9e9e9e")
                radius: kind.corner
            }
        }
    }

    Component {
        id: tumbler
        Tumbler {
            id: control
            objectName: "controlTumbler"
            model: R.lines(content ? content.text : "")
            visibleItemCount: kind.st ? kind.st.controlTumblerVisible : 5
            currentIndex: content ? Math.max(0, content.currentIndex) : 0
            onCurrentIndexChanged: {
                if (kind.playing && content && currentIndex >= 0 && currentIndex !== content.currentIndex) {
                    content.currentIndex = currentIndex;
                    kind.setValue(model[currentIndex]);
                }
            }
            background: Rectangle {
                color: kind.st ? kind.st.controlColor : "#e0e0e0"
                border.width: kind.border
                border.color: kind.st ? kind.st.controlBorderColor : "#9e9e9e"
                radius: kind.corner
            }
            delegate: Text {
                text: modelData
                font: fontProbe.font
                color: Tumbler.displacement > -0.5 && Tumbler.displacement < 0.5 ? (kind.st ? kind.st.controlSelectedColor : "#0381ef") : fontProbe.color
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (control.visibleItemCount / 2)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Component {
        id: toggle
        Switch {
            id: control
            objectName: "controlSwitch"
            text: kind.label
            checked: kind.valueText === "true"
            onToggled: { kind.setValue(checked); kind.raise(checked ? "eventChecked" : "eventUnChecked"); }
            font: fontProbe.font
            indicator: Rectangle {
                implicitWidth: control.height * 1.6
                implicitHeight: control.height * 0.7
                x: control.leftPadding
                y: (control.height - height) / 2
                radius: height / 2
                color: control.checked ? (kind.st ? kind.st.controlSliderSelectedColor : "#0381ef") : (kind.st ? kind.st.controlSliderColor : "#bdbdbd")
                border.width: kind.border
                border.color: kind.st ? kind.st.controlBorderColor : "#9e9e9e"
                Rectangle {
                    width: parent.height * 0.86
                    height: width
                    radius: width / 2
                    y: (parent.height - height) / 2
                    x: control.checked ? parent.width - width - y : y
                    color: kind.st ? kind.st.controlColor : "white"
                }
            }
            contentItem: Text {
                text: control.text
                font: control.font
                color: fontProbe.color
                verticalAlignment: Text.AlignVCenter
                leftPadding: control.indicator.width + control.spacing
                elide: Text.ElideRight
            }
        }
    }
}
