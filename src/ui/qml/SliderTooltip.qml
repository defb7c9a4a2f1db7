import QtQuick
import QtQuick.Controls.Basic
import qml

// A slider whose value, times `multiplier`, shows in a bubble above the handle while it is held.
Slider {
    id: control
    property real multiplier: 1
    readonly property real s: Game.uiScale
    readonly property string tooltipText: UIManager.tooltipText(value, multiplier)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Slider
    implicitHeight: Math.round(44 * s)

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: Math.round(8 * control.s)
        radius: height / 2
        color: Theme.secondary
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: Math.round(28 * control.s)
        height: width
        radius: width / 2
        color: control.pressed ? Theme.accentPressed : Theme.accent
        border.width: control.activeFocus ? Math.max(2, Math.round(3 * control.s)) : 2
        border.color: control.activeFocus ? Theme.focus : Theme.card

        Rectangle {
            objectName: "Tooltip"
            visible: control.pressed
            anchors.bottom: parent.top
            anchors.bottomMargin: Math.round(8 * control.s)
            anchors.horizontalCenter: parent.horizontalCenter
            // Sized by its text, the one child (the handle, a deferred property, names no ids).
            width: children[0].implicitWidth + Math.round(18 * control.s)
            height: children[0].implicitHeight + Math.round(10 * control.s)
            radius: Math.round(8 * control.s)
            color: Theme.header
            Text {
                anchors.centerIn: parent
                text: control.tooltipText
                color: Theme.headerText
                font.pixelSize: Math.round(14 * control.s * Game.textScale)
                font.bold: true
            }
        }
    }
}
