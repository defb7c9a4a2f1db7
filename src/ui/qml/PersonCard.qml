import QtQuick
import qml

// Its loaders build parts that read this file's ids. Qt 6.4's Loader cannot build components bound
// to their file (pragma ComponentBehavior: Bound), which is what lets qmllint take those reads as
// qualified; so that one check is off here.
// qmllint disable unqualified

// A person: portrait, name, job and age line, and career, contract or search figures.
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
            spacing: Math.round(12 * root.s)
            PortraitImage { visible: root.shown("Portrait"); source: root.image("Portrait") }
            Column {
                width: parent.width - Math.round(84 * root.s)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                FittedText { objectName: "Name"; width: parent.width; text: root.text("Name"); color: Theme.text; baseFont.pixelSize: Math.round(17 * root.ts); baseFont.bold: true }
                FittedText { objectName: "Info"; visible: root.shown("Info"); width: parent.width; text: root.text("Info"); color: Theme.subtext; baseFont.pixelSize: Math.round(13 * root.ts) }
            }
        }
        Flow {
            objectName: "Values"
            width: parent.width
            spacing: Math.round(14 * root.s)
            Repeater {
                model: [{ name: "Movies", caption: "MOVIES" }, { name: "BoxOffice", caption: "BOX OFFICE", money: true },
                        { name: "Score", caption: "SCORE" }, { name: "Salary", caption: "SALARY", money: true },
                        { name: "Points", caption: "POINTS" }, { name: "StarPower", caption: "STAR POWER" },
                        { name: "Overall", caption: "OVERALL" }, { name: "Cost", caption: "COST", money: true },
                        { name: "Earnings", caption: "EARNINGS", money: true }, { name: "Chemistry", caption: "CHEMISTRY" },
                        { name: "Content", caption: "CONTENT" }]
                delegate: CardValue {
                    required property var modelData
                    objectName: modelData.name
                    visible: root.shown("Values/" + modelData.name)
                    caption: modelData.caption
                    value: (modelData.money ? "$" : "") + root.text("Values/" + modelData.name + "/Value")
                }
            }
        }
        // On a hire search: how the person fits the movie hired for, below a rule.
        Rectangle {
            visible: root.shown("Fit")
            width: parent.width
            height: 1
            color: Theme.cardBorder
        }
        Flow {
            objectName: "Fit"
            visible: root.shown("Fit")
            width: parent.width
            spacing: Math.round(14 * root.s)
            Repeater {
                model: ["Score", "Type", "Rating", "Chemistry", "Salary"]
                delegate: CardValue {
                    required property string modelData
                    objectName: modelData
                    visible: root.shown("Fit/" + modelData)
                    caption: root.text("Fit/" + modelData + "/Caption")
                    value: root.text("Fit/" + modelData + "/Value")
                }
            }
        }
        // Built only on the cards that offer firing: most never show the button.
        Loader {
            active: root.shown("FireButton")
            sourceComponent: GameButton {
                objectName: "FireButton"
                kind: "danger"
                text: "FIRE"
                onClicked: root.card.press("FireButton")
            }
        }
    }
}
