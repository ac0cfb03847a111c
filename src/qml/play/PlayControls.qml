import QtQuick 2.15
import QtQml 2.15
import QtQuick.Window 2.15

// What the bars' buttons and the long press open while the presentation
// plays: the contents menu, the circle menu, sending and printing the page,
// turning the screen and the marker. The host passes each bar button's
// action to barAction() and leaves the page changes and Exit to itself.
Item {
    id: controls
    objectName: "playControls"

    property Item pageView: null
    property bool active: true
    // The marker is drawn while this is on; the Marker button toggles it.
    property bool markerActive: false
    readonly property alias contentsMenu: contents
    readonly property alias circleMenu: circle
    // Quarter turns of the screen, counted up as it turns.
    property int quarterTurns: 0

    readonly property var mag: runtime.magazineValues ? runtime.magazineValues.base : null
    readonly property var pres: runtime.magazineValues ? runtime.magazineValues.presentation : null
    readonly property bool rotationAllowed: mag !== null && mag.allowOrientation === 0

    // Runs what a bar button of the presentation does; false for actions
    // that are not these (the host's page changes and Exit).
    function barAction(action) {
        if (!active)
            return false;
        switch (action) {
        case "contents":
            contents.toggle();
            return true;
        case "share":
            prompt.ask("share");
            return true;
        case "print":
            printPage();
            return true;
        case "rotate":
            rotate();
            return true;
        case "marker":
            markerActive = !markerActive;
            return true;
        }
        return false;
    }

    function rotate() {
        if (rotationAllowed)
            ++quarterTurns;
    }

    function showNotice(text) {
        notice.text = text;
        notice.opacity = 1;
        noticeTimer.restart();
    }

    // A picture of the page as the audience sees it, then what to do with it.
    function withPicture(callback) {
        if (!pageView || !pageView.screen || !pageView.screen.grabToImage(function(result) { callback(result.image); }))
            callback(undefined);
    }
    function printPage() {
        if (!runtime.output.hasPrinter()) {
            showNotice(qsTr("No printer is set up."));
            return;
        }
        withPicture(function(image) { runtime.output.print(image); });
    }
    function share(address) {
        var page = pageView ? pageView.page : null;
        if (!runtime.output.isSingleAddress(address.trim())) {
            showNotice(qsTr("Enter one mail address."));
            return false;
        }
        withPicture(function(image) {
            if (runtime.output.share(page, address, image))
                controls.showNotice(qsTr("The page will be sent to %1.").arg(address.trim()));
        });
        return true;
    }
    Connections {
        target: runtime.output
        function onNotice(text) { controls.showNotice(text); }
    }

    // Playing ends: everything opened closes and the screen stands upright.
    onActiveChanged: {
        if (active)
            return;
        contents.close();
        circle.close();
        prompt.visible = false;
        markerActive = false;
        quarterTurns = 0;
    }

    // The screen turned: the page view takes the turned size and rotates,
    // over the presentation's orientation changing time.
    readonly property bool sideways: quarterTurns % 2 === 1
    property real turnAngle: quarterTurns * 90
    Behavior on turnAngle {
        NumberAnimation { duration: controls.pres ? Math.max(0, controls.pres.orientationChangingDuration) : 500 }
    }
    onSidewaysChanged: {
        if (pageView)
            pageView.anchors.fill = sideways ? undefined : pageView.parent;
    }
    Binding {
        target: controls.pageView
        property: "width"
        restoreMode: Binding.RestoreBindingOrValue
        value: controls.height
        when: controls.pageView !== null && controls.sideways
    }
    Binding {
        target: controls.pageView
        property: "height"
        restoreMode: Binding.RestoreBindingOrValue
        value: controls.width
        when: controls.pageView !== null && controls.sideways
    }
    Binding {
        target: controls.pageView
        property: "x"
        restoreMode: Binding.RestoreBindingOrValue
        value: (controls.width - controls.height) / 2
        when: controls.pageView !== null && controls.sideways
    }
    Binding {
        target: controls.pageView
        property: "y"
        restoreMode: Binding.RestoreBindingOrValue
        value: (controls.height - controls.width) / 2
        when: controls.pageView !== null && controls.sideways
    }
    Binding {
        target: controls.pageView
        property: "rotation"
        value: controls.turnAngle
        when: controls.pageView !== null
    }

    // A long press anywhere opens the circle menu; the press goes on to
    // what lies under it all the same.
    TapHandler {
        objectName: "circleMenuPress"
        enabled: controls.active && circle.available && !circle.opened && !contents.opened
        gesturePolicy: TapHandler.DragThreshold
        longPressThreshold: 0.8
        onLongPressed: circle.open()
    }

    ContentsMenu {
        id: contents
        anchors.fill: parent
        pageView: controls.pageView
        z: 1
    }

    CircleMenu {
        id: circle
        anchors.fill: parent
        pageView: controls.pageView
        z: 1
    }

    // Asks for the address the page goes to.
    Rectangle {
        id: prompt
        objectName: "sharePrompt"
        property string purpose: ""
        function ask(what) {
            purpose = what;
            address.text = "";
            visible = true;
            address.forceActiveFocus();
        }
        visible: false
        z: 2
        anchors.fill: parent
        color: "#99000000"
        MouseArea { anchors.fill: parent; onClicked: prompt.visible = false }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width * 0.8, 520)
            height: column.height + 32
            radius: 8
            color: "#f0f0f0"
            MouseArea { anchors.fill: parent }
            Column {
                id: column
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    font.pixelSize: 18
                    text: qsTr("Send this page to the mail address:")
                }
                Rectangle {
                    width: parent.width
                    height: 40
                    color: "white"
                    border.color: "#808080"
                    TextInput {
                        id: address
                        objectName: "shareAddress"
                        anchors.fill: parent
                        anchors.margins: 8
                        font.pixelSize: 18
                        clip: true
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        onAccepted: sendButton.send()
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: 12
                    Repeater {
                        model: [qsTr("Cancel"), qsTr("Send")]
                        Rectangle {
                            id: sendButton
                            objectName: index === 1 ? "shareSend" : "shareCancel"
                            function send() {
                                if (controls.share(address.text))
                                    prompt.visible = false;
                            }
                            width: 110
                            height: 40
                            radius: 4
                            color: index === 1 ? "#0381ef" : "#c0c0c0"
                            opacity: index === 1 && address.text.trim() === "" ? 0.5 : 1
                            Text {
                                anchors.centerIn: parent
                                font.pixelSize: 16
                                color: index === 1 ? "white" : "black"
                                text: modelData
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: index === 0 || address.text.trim() !== ""
                                onClicked: {
                                    if (index === 1)
                                        parent.send();
                                    else
                                        prompt.visible = false;
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: notice
        objectName: "playNotice"
        property alias text: noticeText.text
        z: 3
        opacity: 0
        visible: opacity > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.8
        width: noticeText.implicitWidth + 32
        height: noticeText.implicitHeight + 20
        radius: height / 2
        color: "#dd202020"
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Text {
            id: noticeText
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 18
        }
        Timer {
            id: noticeTimer
            interval: 3000
            onTriggered: notice.opacity = 0
        }
    }
}
