pragma ComponentBehavior: Bound
import QtQuick
import qml

// A movie in theaters: genre icon, name, studio, status, and its run so far.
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
                objectName: "Icon"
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
            width: parent.width
            spacing: Math.round(14 * root.s)
            Repeater {
                model: [{ name: "Week", caption: "WEEK" }, { name: "WeeksLeft", caption: "WEEKS LEFT" },
                        { name: "Score", caption: "SCORE" }, { name: "Budget", caption: "BUDGET", money: true },
                        { name: "Weekly", caption: "LAST WEEK", money: true }, { name: "BoxOffice", caption: "BOX OFFICE", money: true }]
                delegate: CardValue {
                    required property var modelData
                    objectName: modelData.name
                    visible: root.shown(modelData.name)
                    caption: modelData.caption
                    value: (modelData.money ? "$" : "") + root.text(modelData.name)
                }
            }
        }
    }
}
