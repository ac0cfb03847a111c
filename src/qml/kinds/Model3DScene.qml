import QtQuick 2.15
import QtQuick.Scene3D 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Input 2.15
import Qt3D.Extras 2.15

// The scene of a 3D model widget; loaded only where OpenGL is.
Item {
    id: root
    property var content: null
    property url modelUrl: ""
    property bool interactive: false

    function texture(name) {
        return name && name !== "" ? runtime.cacheFileUrl(name) : "";
    }

    property real spin: 0
    NumberAnimation on spin {
        from: 0
        to: 360
        duration: root.content && root.content.autoRotationSpeed > 0 ? 360000 / root.content.autoRotationSpeed : 1000
        loops: Animation.Infinite
        running: root.interactive && root.content !== null && root.content.autoRotationSpeed > 0 && !root.content.lockAutoRotation
    }
    property real dragX: 0
    property real dragY: 0
    property real distance: 6

    MouseArea {
        anchors.fill: parent
        enabled: root.interactive && root.content !== null && !root.content.lockMouseRotation
        property point last
        onPressed: last = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            root.dragY += (mouse.x - last.x) * 0.5;
            root.dragX += (mouse.y - last.y) * 0.5;
            last = Qt.point(mouse.x, mouse.y);
        }
        onWheel: {
            if (!root.content.lockZoom)
                root.distance = Math.max(1, Math.min(50, root.distance - wheel.angleDelta.y / 240));
        }
    }

    Scene3D {
        anchors.fill: parent
        aspects: ["input", "logic"]
        cameraAspectRatioMode: Scene3D.AutomaticAspectRatio

        Entity {
            Camera {
                id: camera
                projectionType: CameraLens.PerspectiveProjection
                fieldOfView: 45
                nearPlane: 0.1
                farPlane: 1000
                position: Qt.vector3d(0, 0, root.distance)
                upVector: Qt.vector3d(0, 1, 0)
                viewCenter: Qt.vector3d(0, 0, 0)
            }
            components: [
                RenderSettings {
                    activeFrameGraph: ForwardRenderer {
                        camera: camera
                        clearColor: "transparent"
                    }
                },
                InputSettings {}
            ]

            Entity {
                components: [
                    DirectionalLight {
                        worldDirection: Qt.vector3d(-0.3, -0.5, -1)
                        intensity: root.content ? root.content.brightness / 5 : 0.5
                    }
                ]
            }

            Entity {
                id: model
                readonly property bool xAuto: root.content ? root.content.xAutoRotation : false
                readonly property bool yAuto: root.content ? root.content.yAutoRotation : true
                readonly property bool zAuto: root.content ? root.content.zAutoRotation : false
                components: [
                    Transform {
                        translation: root.content ? Qt.vector3d(root.content.xPosition, root.content.yPosition, root.content.zPosition) : Qt.vector3d(0, 0, 0)
                        rotationX: (root.content ? root.content.xRotation : 0) + (model.xAuto ? root.spin : 0)
                                   + (root.content && root.content.xAllowRotate ? root.dragX : 0)
                        rotationY: (root.content ? root.content.yRotation : 0) + (model.yAuto ? root.spin : 0)
                                   + (root.content && root.content.yAllowRotate ? root.dragY : 0)
                        rotationZ: (root.content ? root.content.zRotation : 0) + (model.zAuto ? root.spin : 0)
                    },
                    DiffuseSpecularMaterial {
                        diffuse: root.content && root.content.textureDiffuseFilename !== ""
                                 ? diffuseTexture : Qt.rgba(0.8, 0.8, 0.8, 1)
                        specular: root.content && root.content.textureSpecularFilename !== ""
                                  ? specularTexture : Qt.rgba(0.2, 0.2, 0.2, 1)
                        normal: root.content && root.content.textureNormalFilename !== "" ? normalTexture : undefined
                        alphaBlending: root.content ? root.content.blending : false
                    },
                    Mesh {
                        source: root.modelUrl
                    }
                ]
                TextureLoader { id: diffuseTexture; source: root.texture(root.content ? root.content.textureDiffuseFilename : "") }
                TextureLoader { id: specularTexture; source: root.texture(root.content ? root.content.textureSpecularFilename : "") }
                TextureLoader { id: normalTexture; source: root.texture(root.content ? root.content.textureNormalFilename : "") }
            }
        }
    }
}
