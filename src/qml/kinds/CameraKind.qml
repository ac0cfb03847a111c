import QtQuick 2.15
import QtMultimedia 5.15
import "../Runtime.js" as R
import ".."

// Kind 8: the camera named by deviceId (1), or the default one, live, by
// fill mode (0).
KindBase {
    id: kind

    readonly property string deviceId: content ? content.deviceId : ""
    readonly property bool deviceFound: {
        var cameras = QtMultimedia.availableCameras;
        if (cameras.length === 0)
            return false;
        if (deviceId === "")
            return true;
        for (var i = 0; i < cameras.length; ++i) {
            if (cameras[i].deviceId === deviceId)
                return true;
        }
        return false;
    }

    reason: !deviceFound ? qsTr("No camera") : (live.item && live.item.error !== "" ? live.item.error : "")

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Loader {
        id: live
        anchors.fill: parent
        active: kind.deviceFound
        sourceComponent: VideoSurface {
            readonly property string error: camera.errorCode !== Camera.NoError ? camera.errorString : ""
            source: camera
            fillMode: R.videoFillMode(content ? content.fillMode : 1)
            Camera {
                id: camera
                deviceId: kind.deviceId
            }
        }
    }
}
