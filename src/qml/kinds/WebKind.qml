import QtQuick 2.15
import ".."

// Kind 3: the web page at webUrl (0); pop-ups by popupBehavior (3). The
// page's address, title, progress and error are run-time values (4-7).
// In the editor's mobile-compatible mode the stored snapshot (1) stands in
// for the page, except while a snapshot is being taken.
KindBase {
    id: kind

    readonly property string address: boundValues.length > 0 ? boundValues[0] : (content ? content.webUrl : "")
    readonly property url target: runtime.webUrl(address)
    readonly property bool isRemote: String(target).indexOf("http") === 0
    readonly property bool mobile: scene ? scene.mobileMode : false
    readonly property bool snapshotInstead: mobile && kind.editing && !(block && block.snapshotShown)
                                            && content !== null && content.snapshot !== ""

    reason: address === "" ? qsTr("No address")
            : (target == "" ? qsTr("Address refused: %1").arg(address)
               : (web.item && web.item.problem !== "" ? web.item.problem
                  : (isRemote && !runtime.networkAvailable ? qsTr("No network connection")
                     : (web.item && web.item.networkFailed ? qsTr("No network connection") : ""))))

    MediaFill {
        anchors.fill: parent
        visible: kind.snapshotInstead
        name: kind.snapshotInstead ? content.snapshot : ""
        mode: 2
    }

    Loader {
        id: web
        anchors.fill: parent
        active: kind.target != "" && !kind.snapshotInstead && (!kind.isRemote || runtime.networkAvailable)
        source: "WebPage.qml"
        onLoaded: {
            item.url = Qt.binding(function() { return kind.target; });
            item.popupBehavior = Qt.binding(function() { return content ? content.popupBehavior : 0; });
            item.interactive = Qt.binding(function() { return !kind.editing; });
        }
    }

    Connections {
        target: web.item
        ignoreUnknownSignals: true
        function onCurrentUrlChanged() { if (content) content.currentUrl = String(web.item.currentUrl); }
        function onTitleChanged() { if (content) content.webPageTitle = web.item.title; }
        function onLoadProgressChanged() { if (content) content.loadProgress = web.item.loadProgress; }
        function onErrorStringChanged() { if (content) content.error = web.item.errorString; }
    }
}
