import QtQuick
import qml

// A franchise: name, owner, releases, box office, awards and popularity.
RecordCard {
    id: root
    implicitHeight: body.implicitHeight + 2 * pad

    Column {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(8 * root.s)
        FittedText { objectName: "Name"; width: parent.width; text: root.text("Name"); color: Theme.text; baseFont.pixelSize: Math.round(17 * root.ts); baseFont.bold: true }
        FittedText { objectName: "Studio"; width: parent.width; text: root.text("Studio"); color: Theme.subtext; baseFont.pixelSize: Math.round(13 * root.ts) }
        Flow {
            width: parent.width
            spacing: Math.round(16 * root.s)
            CardValue { objectName: "Movies"; caption: "MOVIES"; value: root.text("Movies") }
            CardValue { objectName: "BoxOffice"; caption: "BOX OFFICE"; value: root.money("BoxOffice") }
            CardValue { objectName: "Awards"; caption: "AWARDS"; value: root.text("Awards") }
            CardValue { objectName: "Popularity"; caption: "POPULARITY"; value: root.text("Popularity") }
        }
        GameButton {
            objectName: "SelectButton"
            visible: root.shown("SelectButton")
            text: "SELECT"
            onClicked: root.card.press("SelectButton")
        }
    }
}
