import QtQuick
import QtQuick.Controls.Basic
import qml

// The game's button: a rounded pill in the theme's colours, with a focus ring for keyboard play.
// kind: "primary", "secondary" or "danger". The label wraps between words and the button grows to
// hold it; a word wider than the button shrinks the label instead of being cut. `glyph` is an icon
// drawn before the label and left out of the name a screen reader announces.
Button {
    id: control
    property string kind: "primary"
    property string glyph: ""
    // The height of a one-line button; a wrapped label makes it taller.
    property real minimumHeight: Math.round(50 * s)
    readonly property real s: Game.uiScale
    readonly property color fill: kind === "secondary" ? Theme.secondary : kind === "danger" ? Theme.danger : Theme.accent
    readonly property color ink: kind === "secondary" ? Theme.secondaryText : Theme.accentText

    focusPolicy: Qt.StrongFocus
    // The label's width unwrapped; groups that fit their buttons to the text read it too.
    readonly property real naturalWidth: label.naturalWidth
    implicitHeight: Math.max(minimumHeight, label.implicitHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Math.round(120 * s), naturalWidth + leftPadding + rightPadding)
    leftPadding: Math.round(20 * s)
    rightPadding: Math.round(20 * s)
    topPadding: Math.round(6 * s)
    bottomPadding: Math.round(6 * s)
    font.pixelSize: Math.round(16 * s * Game.textScale)
    font.bold: true
    font.letterSpacing: 0.5
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    // The label is named by the sizes above, so it is made with the button, not deferred.
    contentItem: FittedText { // qmllint disable deferred-property-id
        id: label
        objectName: "Label"
        text: control.glyph !== "" ? control.glyph + "  " + control.text : control.text
        baseFont: control.font
        color: control.ink
        opacity: control.enabled ? 1 : 0.55
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: Math.min(height / 2, Math.round(25 * control.s))
        color: control.down ? Qt.darker(control.fill, 1.18) : control.fill
        opacity: control.enabled ? 1 : 0.45
        border.width: control.visualFocus || control.activeFocus ? Math.max(2, Math.round(3 * control.s)) : Theme.buttonEdge.a > 0 ? Math.max(1, Math.round(2 * control.s)) : 0
        border.color: control.visualFocus || control.activeFocus ? Theme.focus : Theme.buttonEdge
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
