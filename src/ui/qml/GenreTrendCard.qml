import QtQuick
import qml

// One genre of the trends list: its icon, its name and its popularity as a bar and a figure.
RecordCard {
    id: root
    readonly property real percent: parseInt(text("Trend/Value")) || 0
    implicitHeight: body.implicitHeight + 2 * pad

    Row {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(12 * root.s)
        GenreIcon {
            id: icon
            objectName: "Logo"
            topColor: root.text("Logo/Top") || "#888888"
            bottomColor: root.text("Logo/Bottom") || "#444444"
            source: root.image("Logo")
        }
        Column {
            width: parent.width - icon.width - trend.width - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Math.round(6 * root.s)
            FittedText {
                objectName: "Name"
                width: parent.width
                text: root.text("Name")
                color: Theme.text
                baseFont.pixelSize: Math.round(17 * root.ts)
                baseFont.bold: true
            }
            Rectangle {
                width: parent.width
                height: Math.round(8 * root.s)
                radius: height / 2
                color: Theme.secondary
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(100, root.percent)) / 100
                    height: parent.height
                    radius: parent.radius
                    color: root.text("Logo/Top") || Theme.accent
                }
            }
        }
        Item {
            id: trend
            objectName: "Trend"
            width: Math.round(64 * root.s)
            height: icon.height
            Text {
                objectName: "Value"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.text("Trend/Value")
                color: Theme.accent
                font.pixelSize: Math.round(20 * root.ts)
                font.bold: true
            }
        }
    }
}
