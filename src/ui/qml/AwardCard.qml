import QtQuick
import qml

// One award record: the trophy, the show and result, category, year and who won it for what.
RecordCard {
    id: root
    implicitHeight: Math.max(body.implicitHeight, trophy.height) + 2 * pad

    PressArea {
        anchors.fill: parent
        name: root.text("Title") + ", " + root.text("Name")
        ringRadius: root.radius
        onActivated: root.card.press("Card")
    }
    Image {
        id: trophy
        objectName: "Trophy"
        x: root.pad
        y: root.pad
        width: Math.round(56 * root.s)
        height: width
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        source: root.image("Trophy")
    }
    Column {
        id: body
        x: trophy.x + trophy.width + root.pad
        y: root.pad
        width: root.width - x - root.pad
        spacing: 2
        Text { objectName: "Title"; width: parent.width; wrapMode: Text.Wrap; text: root.text("Title"); color: Theme.accent; font.pixelSize: Math.round(13 * root.ts); font.bold: true }
        Text { objectName: "Category"; text: root.text("Category"); color: Theme.text; font.pixelSize: Math.round(16 * root.ts); font.bold: true }
        Text { objectName: "Year"; text: root.text("Year"); color: Theme.subtext; font.pixelSize: Math.round(12 * root.ts) }
        FittedText { objectName: "Name"; width: parent.width; text: root.text("Name"); color: Theme.text; baseFont.pixelSize: Math.round(14 * root.ts) }
        FittedText { objectName: "Movie"; width: parent.width; visible: root.shown("Movie"); text: root.text("Movie"); color: Theme.subtext; baseFont.pixelSize: Math.round(13 * root.ts) }
    }
}
