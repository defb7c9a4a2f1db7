pragma ComponentBehavior: Bound
import QtQuick
import qml

// A movie: genre icon, name, studio, status, and the figures its stage shows.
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
                model: [{ name: "BoxOffice", caption: "BOX OFFICE", money: true }, { name: "Budget", caption: "BUDGET", money: true },
                        { name: "Points", caption: "POINTS" }, { name: "Score", caption: "SCORE" },
                        { name: "WeeksLeft", caption: "WEEKS LEFT" }, { name: "Salary", caption: "SALARY", money: true },
                        { name: "Net", caption: "NET" }]
                delegate: CardValue {
                    required property var modelData
                    objectName: modelData.name
                    visible: root.shown("Values/" + modelData.name)
                    caption: modelData.caption
                    value: (modelData.money ? "$" : "") + root.text("Values/" + modelData.name + "/Value")
                }
            }
        }
        Text {
            objectName: "Verdict"
            width: parent.width
            visible: root.shown("Verdict")
            wrapMode: Text.Wrap
            text: root.text("Verdict")
            color: Theme.subtext
            font.pixelSize: Math.round(13 * root.ts)
        }
        GameButton {
            objectName: "FireButton"
            visible: root.shown("FireButton")
            kind: "danger"
            text: "FIRE"
            onClicked: root.card.press("FireButton")
        }
    }
}
