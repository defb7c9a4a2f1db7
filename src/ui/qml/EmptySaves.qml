import QtQuick
import qml

// What a save list shows when there is nothing on disk.
Card {
    id: empty
    property string hint
    objectName: "Empty"
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "\u2601"
        color: Theme.subtext
        font.pixelSize: Math.round(44 * empty.s)
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "No saved games"
        color: Theme.text
        font.pixelSize: Math.round(18 * empty.s * Game.textScale)
        font.bold: true
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: empty.hint
        color: Theme.subtext
        font.pixelSize: Math.round(14 * empty.s * Game.textScale)
        wrapMode: Text.Wrap
    }
}
