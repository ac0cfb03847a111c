import QtQuick 2.15
import QtWebEngine 1.10

// A web page for the widgets that show one (web, online video, online map,
// table fields). Every navigation and pop-up is checked against the
// runtime's rules: http or https, or a file of the working folder; every
// request of the page besides by the web engine's guard
// (runtime.webPagesGuarded), without which no page is shown. A page of the
// project (a file of the working folder) is the project's code: its scripts
// run only while the project's scripts are trusted, and otherwise it shows
// without them; pages from the web run theirs as in any browser. The page
// gets no access to local files from remote content and no channel to the
// program's objects. While editing it takes no input.
Item {
    id: page
    property url url: ""
    // 0 pop-ups are ignored; 1 they open in this page.
    property int popupBehavior: 0
    property bool interactive: true
    // Run-time state of the page, for the widget to hand on.
    readonly property string title: view.item ? view.item.title : ""
    readonly property url currentUrl: view.item ? view.item.url : ""
    readonly property int loadProgress: view.item ? view.item.loadProgress : 0
    property string errorString: ""
    property bool networkFailed: false
    // Why the widget shows no page, in words for the author; empty while it
    // does.
    readonly property string problem: !runtime.webPagesGuarded
                                      ? qsTr("Web pages cannot be shown: the program's guard of web pages is missing")
                                      : (refused !== "" ? qsTr("Address refused: %1").arg(refused) : "")
    property string refused: ""

    // What the view shows, and whether its scripts run. A view keeps the
    // setting it was made with: a navigation from a page of the project to
    // the web, or back, goes on in a new view.
    property url shownUrl: url
    onUrlChanged: {
        refused = "";
        shownUrl = url;
    }
    readonly property bool scriptsRun: scriptsAllowed(shownUrl)

    function isProjectPage(address) {
        return String(address).indexOf("file:") === 0;
    }
    function scriptsAllowed(address) {
        return runtime.scriptsTrusted || !isProjectPage(address);
    }

    function reload() {
        errorString = "";
        networkFailed = false;
        refused = "";
        if (view.item)
            view.item.reload();
    }

    Loader {
        id: view
        anchors.fill: parent
        active: runtime.webPagesGuarded && String(page.shownUrl) !== ""
        sourceComponent: page.scriptsRun ? scripted : plain
    }

    Component {
        id: scripted
        PageView { settings.javascriptEnabled: true }
    }
    Component {
        id: plain
        PageView { settings.javascriptEnabled: false }
    }

    component PageView: WebEngineView {
        id: web
        objectName: "webView"
        url: page.shownUrl
        enabled: page.interactive
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.javascriptCanOpenWindows: page.popupBehavior === 1
        settings.pluginsEnabled: false
        settings.showScrollBars: page.interactive
        settings.webRTCPublicInterfacesOnly: true

        onNavigationRequested: {
            if (!runtime.isAllowedNavigation(request.url)) {
                request.action = WebEngineNavigationRequest.IgnoreRequest;
                if (request.isMainFrame)
                    page.refused = String(request.url);
            } else if (request.isMainFrame && page.scriptsAllowed(request.url) !== settings.javascriptEnabled) {
                request.action = WebEngineNavigationRequest.IgnoreRequest;
                page.shownUrl = request.url;
            }
        }
        onNewViewRequested: {
            // No new windows: a pop-up opens here or not at all.
            if (page.popupBehavior === 1 && runtime.isAllowedNavigation(request.requestedUrl))
                page.shownUrl = request.requestedUrl;
        }
        onLoadingChanged: {
            if (loadRequest.status === WebEngineLoadRequest.LoadFailedStatus) {
                page.errorString = loadRequest.errorString;
                // The guard blocked the page itself, or its host where it connects.
                if ((loadRequest.errorDomain === WebEngineView.InternalErrorDomain && loadRequest.errorCode === -20)
                        || runtime.isRefusedHost(loadRequest.url))
                    page.refused = String(loadRequest.url);
                else
                    page.networkFailed = loadRequest.errorDomain === WebEngineView.ConnectionErrorDomain;
            } else if (loadRequest.status === WebEngineLoadRequest.LoadSucceededStatus) {
                page.errorString = "";
                page.networkFailed = false;
            }
        }
        onFeaturePermissionRequested: grantFeaturePermission(securityOrigin, feature, false)
    }

    // Back on the network: load again what failed.
    Connections {
        target: runtime
        function onNetworkAvailableChanged(available) {
            if (available && page.networkFailed)
                page.reload();
        }
    }
}
