pragma ComponentBehavior: Bound
import QtQuick
import qml

// A marketing campaign: its reach per age group, its cost, and the buy button or the bought mark.
RecordCard {
    id: root
    // Named by its campaign, so a script reaches "Newspaper/BuyButton".
    objectName: text("Type")
    implicitHeight: body.implicitHeight + 2 * pad

    Column {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(8 * root.s)
        Text { objectName: "Type"; width: parent.width; wrapMode: Text.Wrap; text: root.text("Type"); color: Theme.text; font.pixelSize: Math.round(17 * root.ts); font.bold: true }
        Row {
            objectName: "Demographics"
            width: parent.width
            Repeater {
                model: [{ name: "Young", caption: "YOUNG" }, { name: "Middle", caption: "MIDDLE" }, { name: "Old", caption: "OLD" }]
                delegate: Column {
                    id: ageGroup
                    required property var modelData
                    readonly property string path: "Demographics/" + modelData.name
                    objectName: modelData.name
                    width: body.width / 3
                    spacing: 2
                    CardValue { width: parent.width; caption: ageGroup.modelData.caption; value: root.text(ageGroup.path) }
                    Text { objectName: "Price"; width: parent.width; wrapMode: Text.Wrap; text: root.money(ageGroup.path + "/Price"); color: Theme.text; font.pixelSize: Math.round(13 * root.ts) }
                    Text { objectName: "Reach"; width: parent.width; wrapMode: Text.Wrap; text: root.text(ageGroup.path + "/Reach"); color: Theme.accent; font.pixelSize: Math.round(13 * root.ts) }
                }
            }
        }
        Text {
            objectName: "Reach"
            width: parent.width
            wrapMode: Text.Wrap
            text: "Total reach " + root.text("Reach")
            color: Theme.subtext
            font.pixelSize: Math.round(14 * root.ts)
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
                color: Theme.accent
                font.pixelSize: Math.round(15 * root.ts)
                font.bold: true
            }
        }
    }
}
