pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Save Game": a new save, or over one of the saves on disk.
ScreenBase {
    id: saving
    title: "Save Game"
    required property SaveGameScreenController c

    GameButton {
        objectName: "NewSave"
        width: parent.width
        minimumHeight: Math.round(58 * saving.s)
        glyph: "+"
        text: "New Save"
        focus: true
        onClicked: saving.c.openSavePrompt()
    }
    EmptySaves {
        width: parent.width
        visible: saving.c !== null && saving.c.empty
        hint: "Save your studio to pick up where you left off."
    }
    Repeater {
        model: saving.c ? saving.c.rows : []
        delegate: SaveRowCard {
            required property var modelData
            width: saving.width - 2 * saving.margin
            save: modelData
            actionText: "Save"
            onAction: saving.c.saveClick(modelData.name)
            onRemove: saving.c.deleteSaveClick(modelData.name)
        }
    }
}
