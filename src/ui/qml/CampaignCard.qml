import QtQuick

// A marketing campaign: its reach per age group, its cost, and the buy button or the bought mark.
RecordCard {
    id: root
    implicitHeight: body.implicitHeight + 2 * pad

    Column {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(8 * root.s)
        Text { objectName: "Type"; text: root.text("Type"); color: theme.text; font.pixelSize: Math.round(17 * root.ts); font.bold: true }
        Row {
            objectName: "Demographics"
            spacing: Math.round(16 * root.s)
            CardValue { objectName: "Young"; caption: "YOUNG"; value: root.text("Demographics/Young") }
            CardValue { objectName: "Middle"; caption: "MIDDLE"; value: root.text("Demographics/Middle") }
            CardValue { objectName: "Old"; caption: "OLD"; value: root.text("Demographics/Old") }
        }
        Item {
            width: parent.width
            height: Math.max(cost.implicitHeight, buy.implicitHeight)
            CardValue { id: cost; objectName: "Cost"; caption: "COST"; value: "$" + root.text("Cost"); anchors.verticalCenter: parent.verticalCenter }
            GameButton {
                id: buy
                objectName: "BuyButton"
                anchors.right: parent.right
                visible: root.shown("BuyButton")
                text: root.text("BuyButton")
                onClicked: root.card.press("BuyButton")
            }
            Text {
                objectName: "Bought"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.shown("Bought")
                text: "\u2714 " + root.text("Bought")
                color: theme.accent
                font.pixelSize: Math.round(15 * root.ts)
                font.bold: true
            }
        }
    }
}
