import QtQuick
import qml

// A tappable area that the keyboard reaches too: a tap, or Enter or Space while it has the focus,
// emits `activated`; a ring shows the focus, and a screen reader announces it as a button called
// `name`.
MouseArea {
    id: area
    property string name
    property real ringRadius: 0
    signal activated()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()
    onClicked: activated()

    Rectangle {
        anchors.fill: parent
        radius: area.ringRadius
        color: "transparent"
        border.width: area.activeFocus ? Math.max(2, Math.round(3 * Game.uiScale)) : 0
        border.color: Theme.focus
    }
}
