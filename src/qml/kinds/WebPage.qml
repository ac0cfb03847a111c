import QtQuick 2.15
import QtWebEngine 1.10

// A web page for the widgets that show one (web, online video, online map,
// table fields). Every navigation and pop-up is checked against the
// runtime's rules: http or https, or a file of the working folder. The page
// gets no access to local files from remote content and no channel to the
// program's objects. While editing it takes no input.
Item {
    id: page
    property url url: ""
    // 0 pop-ups are ignored; 1 they open in this page.
    property int popupBehavior: 0
    property bool interactive: true
    // Run-time state of the page, for the widget to hand on.
    readonly property alias title: view.title
    readonly property url currentUrl: view.url
    readonly property int loadProgress: view.loadProgress
    property string errorString: ""
    property bool networkFailed: false

    function reload() {
        errorString = "";
        networkFailed = false;
        view.reload();
    }

    WebEngineView {
        id: view
        objectName: "webView"
        anchors.fill: parent
        url: page.url
        enabled: page.interactive
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.javascriptCanOpenWindows: page.popupBehavior === 1
        settings.pluginsEnabled: false
        settings.showScrollBars: page.interactive

        onNavigationRequested: {
            if (!runtime.isAllowedNavigation(request.url))
                request.action = WebEngineNavigationRequest.IgnoreRequest;
        }
        onNewViewRequested: {
            // No new windows: a pop-up opens here or not at all.
            if (page.popupBehavior === 1 && runtime.isAllowedNavigation(request.requestedUrl))
                view.url = request.requestedUrl;
        }
        onLoadingChanged: {
            if (loadRequest.status === WebEngineLoadRequest.LoadFailedStatus) {
                page.errorString = loadRequest.errorString;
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
