pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Particles
import qml

// Two bursts of paper confetti from the top corners while the confetti plays.
Item {
    id: view
    readonly property real s: Game.uiScale
    visible: Confetti.emitting || system.empty === false

    ParticleSystem { id: system }

    Emitter {
        system: system
        x: 0
        y: -10
        width: view.width / 3
        height: 10
        enabled: Confetti.emitting
        emitRate: 18
        lifeSpan: 4000
        velocity: AngleDirection { angle: 70; angleVariation: 25; magnitude: 260 * view.s; magnitudeVariation: 120 * view.s }
        acceleration: PointDirection { y: 120 * view.s }
    }
    Emitter {
        system: system
        x: view.width * 2 / 3
        y: -10
        width: view.width / 3
        height: 10
        enabled: Confetti.emitting
        emitRate: 18
        lifeSpan: 4000
        velocity: AngleDirection { angle: 110; angleVariation: 25; magnitude: 260 * view.s; magnitudeVariation: 120 * view.s }
        acceleration: PointDirection { y: 120 * view.s }
    }
    ItemParticle {
        system: system
        delegate: Rectangle {
            readonly property var colours: ["#c8372d", "#e8b64a", "#2f8f83", "#7fb7ff", "#f2ece4"]
            width: Math.round(8 * view.s)
            height: Math.round(14 * view.s)
            radius: 2
            color: colours[Math.floor(Math.random() * colours.length)]
            rotation: Math.random() * 360
            NumberAnimation on rotation { from: 0; to: 720; duration: 3000; loops: Animation.Infinite }
        }
    }
}
