import QtQuick
import qml

// The head of a person's page: portrait, name, age, job and career figures.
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
            width: parent.width
            spacing: Math.round(14 * root.s)
            PortraitImage { source: root.image("Portrait"); implicitWidth: Math.round(104 * root.s) }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Math.round(118 * root.s)
                spacing: 3
                Text { objectName: "Name"; width: parent.width; wrapMode: Text.Wrap; text: root.text("Name"); color: Theme.text; font.pixelSize: Math.round(20 * root.ts); font.bold: true }
                Text { objectName: "Job"; text: root.text("Job"); color: Theme.accent; font.pixelSize: Math.round(14 * root.ts); font.bold: true }
                Text { objectName: "Age"; text: root.text("Age"); color: Theme.subtext; font.pixelSize: Math.round(13 * root.ts) }
            }
        }
        Flow {
            width: parent.width
            spacing: Math.round(16 * root.s)
            CardValue { objectName: "Earnings"; caption: "EARNINGS"; value: root.money("Earnings") }
            CardValue { objectName: "BoxOffice"; caption: "BOX OFFICE"; value: root.money("BoxOffice") }
            CardValue { objectName: "Overall"; caption: "OVERALL"; value: root.text("Overall") }
            CardValue { objectName: "Score"; caption: "AVG SCORE"; value: root.text("Score") }
        }
    }
}
