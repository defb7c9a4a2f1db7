import QtQuick
import qml

// A studio logo on a rounded plate; empty when the drawing holds no logo.
Rectangle {
    id: badge
    property QtObject drawing
    readonly property real s: Game.uiScale
    implicitWidth: Math.round(160 * s)
    implicitHeight: Math.round(96 * s)
    radius: Math.round(12 * s)
    color: Theme.dark ? "#00000040" : "#0000000c"
    border.color: Theme.cardBorder
    border.width: 1
    clip: true

    LogoView {
        objectName: "Logo"
        anchors.fill: parent
        anchors.margins: Math.round(4 * badge.s)
        drawing: badge.drawing
    }
}
