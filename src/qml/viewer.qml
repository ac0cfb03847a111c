import QtQuick 2.15
import QtQuick.Window 2.15
import "play"

// The player: the presentation's pages full screen, one at a time. Setting
// packageFile opens that package: the content controller, given this view,
// opens it, and the view shows what came of it.
Item {
    id: root
    objectName: "viewerRoot"
    width: Screen.width > 0 ? Screen.width : 800
    height: Screen.height > 0 ? Screen.height : 600
    focus: true

    property string packageFile: ""

    // Why the last package did not open; shown instead of a blank screen.
    property string packageMessage: ""
    // What the player adds when the presentation of its own folder is
    // missing: how an exported folder is laid out.
    property string packageHint: ""

    onPackageFileChanged: {
        packageMessage = "";
        packageHint = "";
    }

    Connections {
        target: contentController
        function onPackageOpened(path) {
            root.packageMessage = "";
            root.packageHint = "";
        }
        function onPackageOpenFailed(path, message) {
            root.packageMessage = qsTr("The presentation cannot be shown.") + "\n" + message;
        }
    }

    Keys.onLeftPressed: contentController.previousPage()
    Keys.onUpPressed: contentController.previousPage()
    Keys.onRightPressed: contentController.nextPage()
    Keys.onDownPressed: contentController.nextPage()

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    PageView {
        id: pageView
        objectName: "pageView"
        anchors.fill: parent
        sizing: "player"
        onBarButtonPressed: {
            if (action === "previousPage")
                contentController.previousPage();
            else if (action === "nextPage")
                contentController.nextPage();
            else if (action === "home")
                contentController.setCurrentPageNumber(0, true);
            else if (action === "close" && root.Window.window)
                root.Window.window.close();
            else
                playControls.barAction(action);
        }
    }

    PageTurner {
        objectName: "pageTurner"
        anchors.fill: parent
        pageView: pageView
    }

    // Under the controls, so that their menus and notices stand over a
    // drawing.
    PlayOverlay {
        objectName: "playOverlay"
        anchors.fill: parent
        pageView: pageView
        markerOn: playControls.markerActive
    }

    PlayControls {
        id: playControls
        anchors.fill: parent
        pageView: pageView
    }

    PointerMarks {
        anchors.fill: parent
    }

    // The splash screen covers loading until the first page is drawn: the
    // presentation's own splash image, else the bundle's. One that does not
    // load shows nothing.
    property url bundleSplash: ""
    readonly property var presentationStyle: runtime.magazineValues ? runtime.magazineValues.style : null
    readonly property url presentationSplash: presentationStyle && runtime.isCacheFile(presentationStyle.splashScreen)
                                              ? runtime.cacheFileUrl(presentationStyle.splashScreen) : ""
    property bool firstPageDrawn: false
    Connections {
        target: root.Window.window
        enabled: !root.firstPageDrawn && contentController.currentPage !== null
        function onFrameSwapped() { root.firstPageDrawn = true; }
    }
    Image {
        id: splash
        objectName: "splash"
        anchors.fill: parent
        visible: !root.firstPageDrawn && status === Image.Ready
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        source: root.presentationSplash.toString() !== "" ? root.presentationSplash : root.bundleSplash
        Rectangle {
            anchors.fill: parent
            z: -1
            color: "black"
        }
    }

    Text {
        objectName: "packageMessage"
        visible: root.packageMessage !== ""
        anchors.centerIn: parent
        width: parent.width * 0.8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: 24
        text: root.packageHint !== "" ? root.packageMessage + "\n\n" + root.packageHint : root.packageMessage
    }
}
