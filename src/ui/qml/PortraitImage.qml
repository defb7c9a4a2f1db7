import QtQuick
import qml

// A person's painted portrait on a round plate.
Rectangle {
    id: plate
    property string source
    readonly property real s: Game.uiScale
    implicitWidth: Math.round(72 * s)
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.dark ? "#3a4050" : "#e3ded3"
    clip: true
    Image {
        objectName: "Portrait"
        anchors.fill: parent
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        source: plate.source
        smooth: true
    }
}
