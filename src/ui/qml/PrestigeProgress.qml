import QtQuick
import qml

// How far the player's prestige points are through their level: a thin bar and the points to the next
// half star. Shown beside the player's stars.
Column {
    id: root
    property var progress: ({})
    property color textColor: Theme.subtext
    property color trackColor: Theme.secondary
    property color fillColor: "#f2c14e"
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    visible: progress.shown === true
    spacing: Math.round(3 * s)

    Rectangle {
        width: root.width
        height: Math.round(6 * root.s)
        radius: height / 2
        color: root.trackColor
        Rectangle {
            objectName: "Bar"
            width: Math.max(height, parent.width * (root.progress.fraction || 0))
            height: parent.height
            radius: height / 2
            color: root.fillColor
        }
    }
    Text {
        objectName: "Points"
        width: root.width
        wrapMode: Text.Wrap
        text: root.progress.text || ""
        color: root.textColor
        font.pixelSize: Math.round(12 * root.ts)
    }
}
