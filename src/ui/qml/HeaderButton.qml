import QtQuick
import QtQuick.Controls.Basic
import qml

// A round icon button of the screen header.
Button {
    id: control
    readonly property real s: Game.uiScale
    focusPolicy: Qt.StrongFocus
    implicitWidth: Math.round(44 * s)
    implicitHeight: Math.round(44 * s)
    font.pixelSize: Math.round(22 * s * Game.textScale)
    font.bold: true
    // The glyph means nothing read aloud: the button is announced by its name ("Back", "Help" ...).
    Accessible.role: Accessible.Button
    Accessible.name: objectName
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.headerText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(1, 1, 1, 0.1)
        border.width: control.activeFocus ? Math.max(2, Math.round(3 * control.s)) : 0
        border.color: Theme.focus
    }
}
