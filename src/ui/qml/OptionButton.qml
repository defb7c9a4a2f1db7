import QtQuick
import qml

// One choice of a group of buttons: filled, with its "Active" mark, while it is the selected one.
GameButton {
    id: option
    property bool active: false
    kind: active ? "primary" : "secondary"
    minimumHeight: Math.round(44 * s)
    leftPadding: Math.round(14 * s)
    rightPadding: Math.round(14 * s)
    font.pixelSize: Math.round(14 * s * Game.textScale)

    Rectangle {
        objectName: "Active"
        visible: option.active
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.round(4 * option.s)
        width: Math.round(6 * option.s)
        height: width
        radius: width / 2
        color: Theme.accentText
    }
}
