import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"
import "Helpers.js" as H

// What the web pages of a project may reach: nothing of this computer or
// its local network, however they ask (the widget's own address, an
// online map's frame, and a package page's pictures, frames, fetches,
// beacons, sockets, forms and names), and no redirect there either,
// unless the setting lets them through. A page of the package is the
// project's code: its scripts run only when the project's do.
Item {
    id: root
    width: 640
    height: 360

    PageView {
        id: view
        anchors.fill: parent
        sizing: "player"
    }

    TestCase {
        name: "WebGuard"
        when: windowShown

        property var ports: ({})

        function initTestCase() {
            ports = fixture.startServers();
            verify(fixture.writeHostilePage("hostile.html"));
        }

        function cleanup() {
            fixture.setLocalAddressesAllowed(false);
            fixture.setScriptsTrusted(true);
        }

        function local(path) { return "http://127.0.0.1:" + ports.port + path; }

        // One web widget of each way to this computer.
        function showHostilePage() {
            fixture.newPage(false);
            fixture.addBlock(3, 0.0, 0.0, 0.3, 0.5, { webUrl: local("/page") });
            fixture.addBlock(3, 0.3, 0.0, 0.3, 0.5, { webUrl: "http://[::1]:" + ports.port6 + "/page6" });
            fixture.addBlock(5, 0.6, 0.0, 0.4, 0.5, { mapUrl: "<iframe src=\"" + local("/map") + "\"></iframe>" });
            fixture.addBlock(3, 0.0, 0.5, 0.3, 0.5, { webUrl: "hostile.html" });
            fixture.addBlock(3, 0.3, 0.5, 0.3, 0.5, { webUrl: "http://127.0.0.2:" + ports.publicPort + "/hop" });
            fixture.addBlock(3, 0.6, 0.5, 0.4, 0.5, { webUrl: "http://intranet.test:" + ports.port + "/intranet" });
        }

        function titledCount(title) {
            return H.findAll(view, "webView").filter(function(web) { return web.title === title; }).length;
        }
        function titled(title) { return titledCount(title) > 0; }

        function contains(lines, text) {
            return lines.join("\n").indexOf(text) >= 0;
        }

        // What of expected the polled lists still lack, after waiting up to
        // limit ms for them: poll() returns what came since it last ran.
        function missingAfter(expected, poll, limit) {
            var seen = [];
            var missing = expected;
            for (var waited = 0; ; waited += 100) {
                seen = seen.concat(poll());
                missing = expected.filter(function(entry) { return !contains(seen, entry); });
                if (missing.length === 0 || waited >= limit)
                    return missing;
                wait(100);
            }
        }

        function test_nothingReachesThisComputer() {
            fixture.takeRequests();
            fixture.takeLog();
            showHostilePage();
            tryVerify(function() { return titled("sent"); }, 30000, "the package page's script ran");
            // Each refusal is in the author's log, named by its address, the
            // socket's and the local name's where they connect; once all
            // are, whatever would have reached the servers has.
            var refused = [local("/page"), "http://[::1]:" + ports.port6 + "/page6", local("/map"), local("/image"),
                           local("/frame"), local("/fetch"), local("/form"), local("/script-image"),
                           "http://[::1]:" + ports.port6 + "/beacon"].map(function(address) {
                return "Refused to load " + address;
            });
            refused.push("Refused to connect to 127.0.0.1:" + ports.port + ": 127.0.0.1 is on this computer");
            refused.push("Refused to connect to intranet.test:" + ports.port + ": 127.0.0.1 is on this computer");
            compare(missingAfter(refused, fixture.takeLog, 30000), []);
            // The server on the internet answers; its redirect here is refused.
            tryVerify(function() { return fixture.publicRequests() > 0; }, 30000);
            tryVerify(function() { return H.visibleReasons(view).indexOf("Address refused: " + local("/redirected")) >= 0; },
                      30000);
            compare(fixture.takeRequests(), []);
            // The widgets say why they show nothing.
            tryVerify(function() {
                var reasons = H.visibleReasons(view);
                return reasons.indexOf("Address refused: " + local("/page")) >= 0
                    && reasons.indexOf("Address refused: http://intranet.test:" + ports.port + "/intranet") >= 0;
            }, 30000);
        }

        function loaded(title) {
            var views = H.findAll(view, "webView");
            for (var i = 0; i < views.length; ++i) {
                if (views[i].title === title && !views[i].loading && views[i].loadProgress === 100)
                    return true;
            }
            return false;
        }

        // Untrusted, a page of the package shows without its scripts (it
        // asks for its picture and frame, nothing its script would); a page
        // from the web runs its own, also one a package page leads to.
        // Trusted, the package's page runs them.
        function test_packagePagesRunTheirScriptsOnlyWhenTrusted() {
            fixture.setLocalAddressesAllowed(true);
            fixture.setScriptsTrusted(false);
            var web = "http://127.0.0.3:" + ports.webPort + "/";
            verify(fixture.writeFile("onward.html", "<html><head><meta http-equiv=\"refresh\" content=\"0; url=" + web
                                                   + "\"></head><body>onward</body></html>"));
            fixture.takeRequests();
            fixture.newPage(false);
            fixture.addBlock(3, 0.0, 0.0, 0.4, 1.0, { webUrl: "hostile.html" });
            fixture.addBlock(3, 0.4, 0.0, 0.3, 1.0, { webUrl: web });
            fixture.addBlock(3, 0.7, 0.0, 0.3, 1.0, { webUrl: "onward.html" });
            tryVerify(function() { return loaded("loading"); }, 30000, "the package page loaded, its title its own");
            tryVerify(function() { return titledCount("ran") === 2; }, 30000, "the web page's script ran, twice");
            compare(missingAfter(["/frame", "/image"], fixture.takeRequests, 30000), []);
            verify(!titled("sent"));
            compare(fixture.takeRequests().filter(function(path) { return path !== "/frame" && path !== "/image"; }), []);
            fixture.setScriptsTrusted(true);
            tryVerify(function() { return titled("sent"); }, 30000, "the package page's script ran once trusted");
            compare(missingAfter(["/beacon", "/fetch", "/form", "/named", "/script-image", "/socket"],
                                 fixture.takeRequests, 30000), []);
        }

        function test_theSettingLetsThemThrough() {
            fixture.setLocalAddressesAllowed(true);
            fixture.takeRequests();
            showHostilePage();
            var expected = ["/beacon", "/fetch", "/form", "/frame", "/image", "/intranet", "/map", "/named", "/page",
                            "/page6", "/redirected", "/script-image", "/socket"];
            compare(missingAfter(expected, fixture.takeRequests, 30000), []);
            compare(H.visibleReasons(view), []);
        }
    }
}
