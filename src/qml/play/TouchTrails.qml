import QtQuick 2.15
import QtQuick.Particles 2.15

// Trails of particles behind every finger (and the held mouse) while the
// presentation plays, in the presentation's trail colour, or in every
// colour, at its trail size. Positions are window pixels: this item covers
// the window.
Item {
    id: trails

    property bool active: false
    property color color: "#0381ef"
    property bool randomColor: false
    property int size: 16

    ParticleSystem {
        id: system
        running: trails.active
    }
    ImageParticle {
        system: system
        source: "qrc:///particleresources/glowdot.png"
        color: trails.color
        colorVariation: trails.randomColor ? 1 : 0
        alpha: 0.8
    }
    Repeater {
        objectName: "trailEmitters"
        model: trails.active ? contentController.pointersModel : null
        Emitter {
            system: system
            x: model.x
            y: model.y
            width: 1
            height: 1
            emitRate: 120
            lifeSpan: 700
            lifeSpanVariation: 200
            size: trails.size
            sizeVariation: trails.size / 3
            endSize: trails.size / 4
            velocity: AngleDirection { angleVariation: 360; magnitude: trails.size; magnitudeVariation: trails.size / 2 }
        }
    }
}
