pragma ComponentBehavior: Bound
import QtQuick
import qml

// A titled card of square-ish tile buttons, two a row; each tile presses its name on the controller.
Card {
    id: panel
    property string heading
    property var buttons: []   // [{ name, text, icon }]
    property MainGameScreenController controller
    spacing: Math.round(10 * s)

    Text {
        text: panel.heading
        color: Theme.text
        font.pixelSize: Math.round(17 * panel.s * Game.textScale)
        font.bold: true
    }
    Grid {
        id: grid
        width: parent.width
        columns: 2
        spacing: Math.round(10 * panel.s)
        Repeater {
            model: panel.buttons
            delegate: GameButton {
                required property var modelData
                objectName: modelData.name
                width: (grid.width - grid.spacing) / 2
                minimumHeight: Math.round(56 * panel.s)
                kind: "secondary"
                glyph: modelData.icon
                text: modelData.text
                font.pixelSize: Math.round(15 * panel.s * Game.textScale)
                onClicked: panel.controller.press(modelData.name)
            }
        }
    }
}
