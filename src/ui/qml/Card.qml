import QtQuick
import qml

// A rounded card that stacks its children.
Rectangle {
    id: card
    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property real s: Game.uiScale
    readonly property real inset: Math.round(18 * s)

    implicitHeight: column.implicitHeight + 2 * inset
    radius: Math.round(18 * s)
    color: Theme.card
    border.color: Theme.cardBorder
    border.width: 1

    Column {
        id: column
        x: card.inset
        y: card.inset
        width: card.width - 2 * card.inset
        spacing: Math.round(12 * card.s)
    }
}
