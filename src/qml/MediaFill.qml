import QtQuick 2.15
import "Runtime.js" as R

// A picture of the working folder laid into its area by one of the seven
// fill modes. Names outside the working folder or of missing files show
// nothing; "missing" tells.
Image {
    id: media
    property string name: ""
    property int mode: 1

    readonly property bool missing: name !== "" && source == ""
    readonly property bool unreadable: name !== "" && source != "" && status === Image.Error
    source: name !== "" ? runtime.cacheFileUrl(name) : ""
    fillMode: R.imageFillMode(mode)
    visible: source != ""
    asynchronous: true
    smooth: true
    clip: fillMode === Image.PreserveAspectCrop || fillMode === Image.Pad
    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter
}
