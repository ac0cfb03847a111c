import QtQuick 2.15
import QtQuick.Window 2.15

// Kind 11: a 3D model of the working folder (0) with its textures (1-3),
// placed (4-6) and turned (7-9), lit (10) and turning by itself (11, 15-17);
// the audience turns and moves it where allowed (14, 20-25). Drawing it needs
// OpenGL: without, the widget says so.
KindBase {
    id: kind

    readonly property string modelName: boundValues.length > 0 ? boundValues[0] : (content ? content.modelFilename : "")
    readonly property url modelUrl: modelName !== "" ? runtime.cacheFileUrl(modelName) : ""
    readonly property bool openGL: kind.scene ? kind.scene.openGL : false

    reason: modelName === "" ? qsTr("No 3D model")
            : (modelUrl == "" ? fileReason(modelName)
               : (!openGL ? qsTr("3D needs OpenGL")
                  : (scene3d.status === Loader.Error ? qsTr("3D is not available") : "")))

    Loader {
        id: scene3d
        anchors.fill: parent
        active: kind.openGL && kind.modelUrl != ""
        source: "Model3DScene.qml"
        onLoaded: {
            item.content = Qt.binding(function() { return kind.content; });
            item.modelUrl = Qt.binding(function() { return kind.modelUrl; });
            item.interactive = Qt.binding(function() { return kind.playing; });
        }
    }
}
