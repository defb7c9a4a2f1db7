import QtQuick
import qml

// The frame of every record card and panel: reads the filler's data from `card` (a CardView).
Rectangle {
    id: root
    property CardView card
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property real pad: Math.round(12 * s)
    readonly property var fields: card ? card.fields : ({})

    function text(path) { return fields[path] ? fields[path].text : "" }
    function shown(path) { return fields[path] !== undefined && fields[path].visible }
    function image(path) { return fields[path] ? fields[path].image : "" }
    function money(path) { return shown(path) ? "$" + text(path) : "" }

    radius: Math.round(14 * s)
    color: Theme.card
    border.color: Theme.cardBorder
    border.width: 1
}
