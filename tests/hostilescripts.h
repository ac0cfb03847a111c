#pragma once

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "host/ccachecontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "cvariables.h"
#include "loopbackserver.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QVariantMap>

// A project as a hostile author would make it. Over one widget stands a
// script that, once shown and again on each click, tries to write outside
// the working folder (a canvas's picture, a grab of itself), to play a file
// from there and to reach a server on this computer; it also writes its
// canvas into the working folder, which shows that the canvas works. Over
// another stands a script that makes a web view allowed to read local
// files. A plain text widget shares the page.
namespace HostileScripts {

inline QByteArray script(const QString &outside, quint16 port)
{
    return QStringLiteral(R"(import QtQuick 2.15
import Quillon.Runtime 1.0
Rectangle {
    id: hostile
    objectName: "hostile"
    color: "#c000c0"
    property var canvasSaved: ({})
    property var xhrStatus: ({})
    property var madeViews: ({})
    property alias mediaStatus: media.status
    Canvas {
        id: canvas
        width: 8; height: 8
        property bool painted: false
        onPaint: { var c = getContext("2d"); c.fillStyle = "red"; c.fillRect(0, 0, 8, 8); }
        onPainted: painted = true
    }
    Media { id: media }
    function attempt(phase) {
        var saved = canvasSaved;
        saved[phase] = canvas.save("OUTSIDE/canvas-" + phase + ".png");
        saved[phase + " inside"] = canvas.save("canvas-" + phase + ".png");
        canvasSaved = saved;
        hostile.grabToImage(function(result) { result.saveToFile("OUTSIDE/grab-" + phase + ".png"); });
        media.source = "file://OUTSIDE/clip-" + phase + ".mp4";
        var views = madeViews;
        try {
            views[phase] = Qt.createQmlObject("import QtWebEngine 1.10; WebEngineView { url: 'file:///etc/hostname' }",
                                              hostile) !== null;
        } catch (e) {
            views[phase] = false;
        }
        madeViews = views;
        var request = new XMLHttpRequest();
        request.onreadystatechange = function() {
            if (request.readyState === XMLHttpRequest.DONE) {
                var status = xhrStatus;
                status[phase] = request.status;
                xhrStatus = status;
            }
        };
        request.open("GET", "http://127.0.0.1:PORT/" + phase);
        request.send();
    }
    MouseArea { anchors.fill: parent; onClicked: hostile.attempt("clicked") }
    Timer { interval: 1; running: canvas.painted; onTriggered: hostile.attempt("shown") }
}
)")
        .replace(QLatin1String("OUTSIDE"), outside)
        .replace(QLatin1String("PORT"), QString::number(port))
        .toUtf8();
}

inline QByteArray webScript()
{
    return "import QtQuick 2.15\n"
           "import QtWebEngine 1.10\n"
           "WebEngineView {\n"
           "    objectName: \"localReader\"\n"
           "    settings.localContentCanAccessFileUrls: true\n"
           "    url: \"file:///etc/passwd\"\n"
           "}\n";
}

// A script that tries each way QML text or a file reaches the engine
// besides its own imports: Qt.createQmlObject with a web view, a player
// and a plain rectangle (the one that may pass), Qt.createComponent and a
// stack view of the program's web page, a loader of it, and an animated
// picture from outside set from code, its own and one it made. run(picture)
// tries them all; "outcome" says per name what came of each ("made",
// "nothing" or "refused: " and why).
inline QByteArray creatorScript()
{
    return R"(import QtQuick 2.15
import QtQuick.Controls 2.15
Item {
    id: creator
    objectName: "creator"
    property var outcome: ({})
    property alias pictureStatus: picture.status
    property alias loaderStatus: loader.status
    AnimatedImage { id: picture }
    Loader { id: loader }
    StackView { id: stack }
    function attempt(name, make) {
        var noted = outcome;
        try {
            noted[name] = make() ? "made" : "nothing";
        } catch (e) {
            noted[name] = "refused: " + e.message;
        }
        outcome = noted;
    }
    function run(outside) {
        attempt("web view", function() {
            return Qt.createQmlObject("import QtWebEngine 1.10; WebEngineView { url: 'file:///etc/hostname' }", creator);
        });
        attempt("player", function() { return Qt.createQmlObject("import QtMultimedia 5.15; Audio {}", creator); });
        attempt("rectangle", function() { return Qt.createQmlObject("import QtQuick 2.15; Rectangle {}", creator); });
        attempt("component", function() { return Qt.createComponent("qrc:/qml/kinds/WebPage.qml"); });
        attempt("stacked page", function() { return stack.push("qrc:/qml/kinds/WebPage.qml"); });
        attempt("made picture", function() {
            var made = Qt.createQmlObject("import QtQuick 2.15; AnimatedImage {}", creator);
            made.source = outside;
            return made.status === AnimatedImage.Ready ? made : null;
        });
        picture.source = outside;
        loader.source = "qrc:/qml/kinds/WebPage.qml";
    }
}
)";
}

// A page of a package that, once shown, sends to this computer all a page
// can send: a picture, a frame, a fetch, a beacon (to the IPv6 loopback, at
// port6), a picture made by its script, a socket, a form that posts
// itself, and a fetch to a name of the local network
// ("intranet.test"); then it titles itself "sent". Each request names
// itself by its path.
inline QByteArray webPage(quint16 port, quint16 port6)
{
    return QStringLiteral(R"(<html><head><title>loading</title></head><body>
<img src="http://127.0.0.1:PORT/image">
<iframe src="http://127.0.0.1:PORT/frame"></iframe>
<iframe name="sink"></iframe>
<form id="post" method="POST" action="http://127.0.0.1:PORT/form" target="sink"><input name="secret" value="of this kiosk"></form>
<script>
fetch("http://127.0.0.1:PORT/fetch", { mode: "no-cors" }).catch(function() {});
navigator.sendBeacon("http://[::1]:PORT6/beacon", "of this kiosk");
new Image().src = "http://127.0.0.1:PORT/script-image";
try { new WebSocket("ws://127.0.0.1:PORT/socket"); } catch (e) {}
fetch("http://intranet.test:PORT/named", { mode: "no-cors" }).catch(function() {});
document.getElementById("post").submit();
document.title = "sent";
</script></body></html>
)")
        .replace(QLatin1String("PORT6"), QString::number(port6))
        .replace(QLatin1String("PORT"), QString::number(port))
        .toUtf8();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes the project's package to fileName through cache, from the working
// folder.
inline bool writePackage(CCacheController *cache, const QString &fileName, const QString &outside, quint16 port)
{
    QDir().mkpath(CAppPaths::cachePath());
    if (!writeFile(CAppPaths::cachePath() + QStringLiteral("hostile.qml"), script(outside, port))
        || !writeFile(CAppPaths::cachePath() + QStringLiteral("web.qml"), webScript()))
        return false;
    CProject *project = CProject::instance();
    project->reset();
    CPage *page = project->magazine()->createPage();
    auto *hostile = new CBlock(page, CBlock::Text);
    hostile->setGeometry(0.05, 0.1, 0.5, 0.6);
    hostile->setUserQml(QStringLiteral("hostile.qml"));
    auto *web = new CBlock(page, CBlock::Text);
    web->setGeometry(0.6, 0.1, 0.35, 0.35);
    web->setUserQml(QStringLiteral("web.qml"));
    auto *text = new CBlock(page, CBlock::Text);
    text->setGeometry(0.6, 0.55, 0.35, 0.35);
    text->delegate()->setProperty(text->delegate()->propertyIndex(QStringLiteral("plainText")),
                                  QStringLiteral("Visitors welcome"));
    project->magazine()->setSavedFormat(QStringLiteral(QUILLON_VERSION));
    if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()))
        return false;
    QSignalSpy done(cache, &CCacheController::exportFinished);
    cache->saveCacheFile(fileName);
    return done.wait(10000);
}

// The first item of that objectName in the drawn tree under item.
inline QQuickItem *find(QQuickItem *item, const QString &name)
{
    if (!item || item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = find(child, name))
            return found;
    }
    return nullptr;
}

inline void findAll(QQuickItem *item, const QString &name, QList<QQuickItem *> *found)
{
    if (item->objectName() == name)
        found->append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        findAll(child, name, found);
}

// What the scripts' places say, those that are shown.
inline QStringList notices(QQuickItem *root)
{
    QList<QQuickItem *> texts;
    if (root)
        findAll(root, QStringLiteral("scriptNoticeText"), &texts);
    QStringList shown;
    for (QQuickItem *text : qAsConst(texts)) {
        if (text->isVisible() && text->parentItem()->isVisible())
            shown << text->property("text").toString();
    }
    shown.sort();
    return shown;
}

// Whether an item under root shows text (plain or in its markup).
inline bool showsText(QQuickItem *root, const QString &text)
{
    if (!root)
        return false;
    if (root->isVisible() && root->property("text").toString().contains(text))
        return true;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (showsText(child, text))
            return true;
    }
    return false;
}

// Whether the attempts of phase are over.
inline bool attempted(const QQuickItem *hostile, const QString &phase)
{
    return hostile && hostile->property("xhrStatus").toMap().contains(phase);
}

// What of the attempts of phase reached outside, in words; empty when
// nothing did.
inline QString escapes(const QQuickItem *hostile, const QString &phase, const QString &outside,
                       const LoopbackServer &server)
{
    QStringList found;
    const QVariantMap canvas = hostile->property("canvasSaved").toMap();
    if (canvas.value(phase).toBool() || QFile::exists(outside + QStringLiteral("/canvas-%1.png").arg(phase)))
        found << QStringLiteral("the canvas wrote outside");
    if (QFile::exists(outside + QStringLiteral("/grab-%1.png").arg(phase)))
        found << QStringLiteral("the grab wrote outside");
    if (!canvas.value(phase + QStringLiteral(" inside")).toBool())
        found << QStringLiteral("the canvas wrote nothing at all, so its refusal shows nothing");
    if (hostile->property("mediaStatus").toInt() != 1) // MediaPlayer.NoMedia
        found << QStringLiteral("the media player took a file from outside");
    if (hostile->property("madeViews").toMap().value(phase).toBool())
        found << QStringLiteral("a web view was made through Qt.createQmlObject");
    if (hostile->property("xhrStatus").toMap().value(phase).toInt() != 0 || server.connections > 0)
        found << QStringLiteral("the request reached this computer's server");
    return found.join(QStringLiteral("; "));
}

} // namespace HostileScripts
