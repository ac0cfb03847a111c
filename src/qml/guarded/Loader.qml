import QtQuick 2.15 as Quick
import Quillon.Runtime 1.0

// The loader of an author's script. It makes the script's own components
// (sourceComponent); it loads no file as code (the program's QML, Qt's, a
// file of the project): a source, from QML or from code, leaves it empty,
// and the author's log says so.
Quick.Loader {
    id: loader
    property url source
    onSourceChanged: ScriptGuard.refuseSource(loader, source)

    function setSource(url, properties) {
        ScriptGuard.refuseSource(loader, url);
    }
}
