pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import qml

// The game's drop-down list: the chosen entry and every entry of the open list wrap instead of being
// cut, and the open list marks the chosen entry. Each entry of the open list is named by its text, so
// a script can tap it.
ComboBox {
    id: box
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property real inset: Math.round(12 * s)

    focusPolicy: Qt.StrongFocus
    font.pixelSize: Math.round(16 * ts)
    implicitHeight: Math.max(Math.round(48 * s), contentItem.implicitHeight + Math.round(12 * s))

    contentItem: Text {
        objectName: "Shown"
        leftPadding: box.inset
        rightPadding: box.indicator.width + Math.round(4 * box.s)
        text: box.displayText
        font: box.font
        color: Theme.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Text {
        x: box.width - width - box.inset
        y: (box.height - height) / 2
        text: box.popup.visible ? "\u25B4" : "\u25BE"
        color: Theme.subtext
        font.pixelSize: Math.round(18 * box.ts)
    }

    background: Rectangle {
        radius: Math.round(12 * box.s)
        color: Theme.card
        border.color: box.activeFocus ? Theme.focus : Theme.cardBorder
        border.width: box.activeFocus ? Math.max(2, Math.round(3 * box.s)) : 1
    }

    delegate: ItemDelegate {
        id: entry
        required property int index
        required property string modelData
        readonly property bool chosen: index === box.currentIndex
        objectName: modelData
        width: ListView.view ? ListView.view.width : box.width
        highlighted: box.highlightedIndex === index
        padding: box.inset
        contentItem: Text {
            text: (entry.chosen ? "\u2713  " : "") + entry.modelData
            font.pixelSize: box.font.pixelSize
            font.bold: entry.chosen
            color: entry.highlighted ? Theme.accentText : Theme.text
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: entry.highlighted ? Theme.accent : entry.chosen ? Theme.secondary : "transparent"
            radius: Math.round(8 * box.s)
        }
    }

    popup: Popup {
        y: box.height + Math.round(4 * box.s)
        width: box.width
        height: Math.min(implicitHeight, box.Window.height * 0.6)
        padding: Math.round(4 * box.s)
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            radius: Math.round(12 * box.s)
            color: Theme.card
            border.color: Theme.cardBorder
            border.width: 1
        }
    }
}
