pragma ComponentBehavior: Bound
import QtQuick
import qml

// A movie in development: genre icon, name, studio, status, the figures of its stage (weeks left,
// writer, director, cast), the release it has set, and the buttons its stage offers (hire, marketing,
// release window).
RecordCard {
    id: root
    implicitHeight: body.implicitHeight + 2 * pad

    Column {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(10 * root.s)
        Row {
            spacing: Math.round(12 * root.s)
            width: parent.width
            GenreIcon {
                objectName: "Logo"
                topColor: root.text("Logo/Top") || "#888888"
                bottomColor: root.text("Logo/Bottom") || "#444444"
                source: root.image("Logo")
            }
            Column {
                width: parent.width - Math.round(68 * root.s)
                spacing: 2
                FittedText { objectName: "Name"; width: parent.width; text: root.text("Name"); color: Theme.text; baseFont.pixelSize: Math.round(17 * root.ts); baseFont.bold: true }
                FittedText { objectName: "Company"; width: parent.width; text: root.text("Company"); color: Theme.subtext; baseFont.pixelSize: Math.round(13 * root.ts) }
                FittedText { objectName: "Info"; width: parent.width; text: root.text("Info"); color: Theme.accent; baseFont.pixelSize: Math.round(13 * root.ts) }
            }
        }
        Flow {
            objectName: "Values"
            width: parent.width
            spacing: Math.round(14 * root.s)
            Repeater {
                model: [{ name: "WeeksLeft", caption: "WEEKS LEFT" }, { name: "Writer", caption: "WRITER" },
                        { name: "Director", caption: "DIRECTOR" }, { name: "Cast", caption: "CAST" }]
                delegate: CardValue {
                    required property var modelData
                    objectName: modelData.name
                    visible: root.shown("Values/" + modelData.name)
                    caption: modelData.caption
                    value: root.text("Values/" + modelData.name + "/Value")
                }
            }
        }
        Text {
            objectName: "Outlook"
            width: parent.width
            visible: root.text("Outlook") !== ""
            wrapMode: Text.Wrap
            text: root.text("Outlook")
            color: Theme.subtext
            font.pixelSize: Math.round(13 * root.ts)
        }
        Row {
            spacing: Math.round(10 * root.s)
            Repeater {
                model: ["HireButton", "MarketingButton", "ReleaseButton"]
                delegate: GameButton {
                    required property string modelData
                    objectName: modelData
                    visible: root.shown(modelData)
                    kind: modelData === "HireButton" ? "primary" : "secondary"
                    text: root.text(modelData)
                    onClicked: root.card.press(modelData)
                }
            }
        }
    }
}
