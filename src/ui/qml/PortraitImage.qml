import QtQuick

// A person's painted portrait on a round plate.
Rectangle {
    id: plate
    property string source
    readonly property real s: game.uiScale
    implicitWidth: Math.round(72 * s)
    implicitHeight: implicitWidth
    radius: width / 2
    color: theme.dark ? "#3a4050" : "#e3ded3"
    clip: true
    Image {
        objectName: "Portrait"
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: plate.source
        smooth: true
    }
}
