import QtQuick 2.15 as Quick
import Quillon.Runtime 1.0

// The canvas of an author's script. It writes its picture only into the
// working folder, and it draws pictures only from where the engine may
// load them: the methods that name files or addresses stand in for Qt's
// own, and its drawing context is handed out wrapped, so that a picture
// named there is checked too.
Quick.Canvas {
    id: canvas
    contextType: "2d"
    readonly property var context: guardedContext
    property var guardedContext: null

    function save(fileName) {
        return ScriptGuard.saveCanvas(canvas, fileName);
    }

    function loadImage(url) {
        ScriptGuard.loadCanvasImage(canvas, url);
    }

    function getContext(contextId) {
        if (guardedContext === null)
            guardedContext = ScriptGuard.guardedContext(canvas);
        return guardedContext;
    }
}
