pragma ComponentBehavior: Bound
import QtQuick
import qml

// A movie on offer (a spec script, a festival film): genre icon, name, a few figures and the button
// that buys it or starts its auction.
RecordCard {
    id: root
    // [{ name, caption, money }]: the figures, read from the fields of the same names.
    property var values: []
    property string action
    property string actionText
    implicitHeight: body.implicitHeight + 2 * pad

    Row {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(12 * root.s)
        GenreIcon {
            objectName: "Logo"
            anchors.verticalCenter: parent.verticalCenter
            topColor: root.text("Logo/Top") || "#888888"
            bottomColor: root.text("Logo/Bottom") || "#444444"
            source: root.image("Logo")
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - parent.spacing * 2 - Math.round(56 * root.s) - button.width
            spacing: Math.round(6 * root.s)
            FittedText { objectName: "Name"; width: parent.width; text: root.text("Name"); color: Theme.text; baseFont.pixelSize: Math.round(16 * root.ts); baseFont.bold: true }
            Text { objectName: "Details"; visible: root.shown("Details"); width: parent.width; wrapMode: Text.Wrap; text: root.text("Details"); color: Theme.subtext; font.pixelSize: Math.round(13 * root.ts) }
            Text { objectName: "Roles"; visible: root.shown("Roles"); width: parent.width; wrapMode: Text.Wrap; text: root.text("Roles"); color: Theme.subtext; font.pixelSize: Math.round(13 * root.ts) }
            Row {
                spacing: Math.round(14 * root.s)
                Repeater {
                    model: root.values
                    delegate: CardValue {
                        required property var modelData
                        objectName: modelData.name
                        caption: modelData.caption
                        value: modelData.money ? root.money(modelData.name) : root.text(modelData.name)
                    }
                }
            }
        }
        GameButton {
            id: button
            objectName: root.action
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: Math.round(92 * root.s)
            leftPadding: Math.round(8 * root.s)
            rightPadding: Math.round(8 * root.s)
            text: root.actionText
            font.pixelSize: Math.round(14 * root.ts)
            onClicked: root.card.press(root.action)
        }
    }
}
