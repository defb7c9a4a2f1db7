pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Load Game": every save on disk, newest first.
ScreenBase {
    id: loading
    title: "Load Game"
    showHome: false
    required property LoadGameScreenController c

    EmptySaves {
        width: parent.width
        visible: loading.c !== null && loading.c.empty
        hint: "Start a new game from the main menu; it is saved at once."
    }
    Repeater {
        model: loading.c ? loading.c.rows : []
        delegate: SaveRowCard {
            required property var modelData
            width: loading.width - 2 * loading.margin
            save: modelData
            actionText: "Load"
            onAction: loading.c.loadSaveClick(modelData.name)
            onRemove: loading.c.deleteSaveClick(modelData.name)
        }
    }
}
