import QtQuick
import qml

// The frame of a card that opens its record: a tap, or Enter or Space while it has the keyboard
// focus, presses the card's "Card" button. The card's own buttons sit above and take their taps first.
Item {
    id: tappable
    property CardView card
    default property alias content: holder.data
    readonly property real s: Game.uiScale
    readonly property var cardFields: card ? card.fields : ({})
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: cardFields.Name ? cardFields.Name.text : objectName
    Accessible.onPressAction: card.press("Card")
    Keys.onReturnPressed: card.press("Card")
    Keys.onEnterPressed: card.press("Card")
    Keys.onSpacePressed: card.press("Card")

    MouseArea {
        anchors.fill: parent
        onClicked: tappable.card.press("Card")
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: Math.round(14 * tappable.s)
        color: "transparent"
        border.width: tappable.activeFocus ? Math.max(2, Math.round(3 * tappable.s)) : 0
        border.color: Theme.focus
    }
}
