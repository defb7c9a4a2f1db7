import QtQuick
import qml

// One nominee of the awards screen: the person's portrait (or the movie's genre icon for Best
// Picture), the name, the movie, and the trophy of a win or a nomination.
RecordCard {
    id: root
    implicitHeight: Math.max(body.implicitHeight, Math.round(64 * s)) + 2 * pad

    Row {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(12 * root.s)
        PortraitImage {
            objectName: "Portrait"
            visible: root.shown("Portrait")
            implicitWidth: Math.round(56 * root.s)
            anchors.verticalCenter: parent.verticalCenter
            source: root.image("Portrait")
        }
        GenreIcon {
            objectName: "Logo"
            visible: root.shown("Logo")
            anchors.verticalCenter: parent.verticalCenter
            topColor: root.text("Logo/Top") || "#888888"
            bottomColor: root.text("Logo/Bottom") || "#444444"
            source: root.image("Logo")
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * parent.spacing - Math.round(56 * root.s) - trophy.width
            spacing: 2
            FittedText { objectName: "Name"; width: parent.width; text: root.text("Name"); color: Theme.text; baseFont.pixelSize: Math.round(16 * root.ts); baseFont.bold: true }
            FittedText { objectName: "Movie"; width: parent.width; visible: text !== ""; text: root.text("Movie"); color: Theme.subtext; baseFont.pixelSize: Math.round(13 * root.ts) }
        }
        Image {
            id: trophy
            objectName: "Trophy"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(48 * root.s)
            height: width
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
            source: root.image("Trophy")
        }
    }
}
