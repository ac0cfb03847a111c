import QtQuick 2.15 as Quick
import Quillon.Runtime 1.0

// The animated picture of an author's script, whose source is checked
// whenever it changes, from QML or from code, as every other picture's is:
// a file of the working folder or a web address; anything else leaves it
// empty, and the author's log says so. This source stands in for the
// picture's own, which only the check sets.
Quick.AnimatedImage {
    id: image
    property url source
    onSourceChanged: ScriptGuard.setPictureSource(image, source)
    Quick.Component.onCompleted: ScriptGuard.setPictureSource(image, source)
}
