import QtQuick
import QtQuick.Controls.Basic

// The game's button: a rounded pill in the theme's colours, with a focus ring for keyboard play.
// kind: "primary", "secondary" or "danger".
Button {
    id: control
    property string kind: "primary"
    readonly property real s: game.uiScale
    readonly property color fill: kind === "secondary" ? theme.secondary : kind === "danger" ? theme.danger : theme.accent
    readonly property color ink: kind === "secondary" ? theme.secondaryText : theme.accentText

    focusPolicy: Qt.StrongFocus
    implicitHeight: Math.round(50 * s)
    implicitWidth: Math.max(Math.round(120 * s), contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: Math.round(20 * s)
    rightPadding: Math.round(20 * s)
    font.pixelSize: Math.round(16 * s * game.textScale)
    font.bold: true
    font.letterSpacing: 0.5
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.ink
        opacity: control.enabled ? 1 : 0.55
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: height / 2
        color: control.down ? Qt.darker(control.fill, 1.18) : control.fill
        opacity: control.enabled ? 1 : 0.45
        border.width: control.visualFocus || control.activeFocus ? Math.max(2, Math.round(3 * control.s)) : 0
        border.color: theme.focus
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, control.kind === "secondary" ? 0.0 : 0.18)
        }
    }
}
