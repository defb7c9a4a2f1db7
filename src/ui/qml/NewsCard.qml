import QtQuick
import qml

// One item of the trade news: its week and kind above the line itself, marked when it is the player's.
RecordCard {
    id: root
    implicitHeight: body.implicitHeight + 2 * pad

    Column {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(6 * root.s)
        Row {
            spacing: Math.round(8 * root.s)
            Text {
                objectName: "Week"
                anchors.verticalCenter: parent.verticalCenter
                text: root.text("Week")
                color: Theme.subtext
                font.pixelSize: Math.round(12 * root.ts)
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: kind.implicitWidth + Math.round(12 * root.s)
                height: kind.implicitHeight + Math.round(4 * root.s)
                radius: height / 2
                color: root.shown("Mine") ? Theme.accent : Theme.secondary
                Text {
                    id: kind
                    objectName: "Kind"
                    anchors.centerIn: parent
                    text: root.text("Kind")
                    color: root.shown("Mine") ? Theme.accentText : Theme.secondaryText
                    font.pixelSize: Math.round(11 * root.ts)
                    font.bold: true
                    font.letterSpacing: 1
                }
            }
            Text {
                objectName: "Mine"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.shown("Mine")
                text: "\u2605 YOUR STUDIO"
                color: Theme.accent
                font.pixelSize: Math.round(11 * root.ts)
                font.bold: true
            }
        }
        Text {
            objectName: "Text"
            width: parent.width
            text: root.text("Text")
            color: Theme.text
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(15 * root.ts)
        }
    }
}
