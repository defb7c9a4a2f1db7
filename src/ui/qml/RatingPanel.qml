pragma ComponentBehavior: Bound
import QtQuick
import qml

// A person's ratings: genre affinities, star power, chemistry, the profession's skills, the content
// preference and the hire button.
RecordCard {
    id: root
    implicitHeight: body.implicitHeight + 2 * pad

    component Bar: Item {
        id: bar
        property string name
        property string caption
        property string value
        objectName: name
        width: body.width
        height: Math.round(22 * root.s)
        Text { id: label; width: Math.round(110 * root.ts); text: bar.caption; color: Theme.subtext; font.pixelSize: Math.round(12 * root.ts); anchors.verticalCenter: parent.verticalCenter }
        Rectangle {
            anchors.left: label.right
            anchors.right: figure.left
            anchors.rightMargin: Math.round(8 * root.s)
            anchors.verticalCenter: parent.verticalCenter
            height: Math.round(8 * root.s)
            radius: height / 2
            color: Theme.secondary
            Rectangle { width: parent.width * Math.max(0, Math.min(100, Number(bar.value) || 0)) / 100; height: parent.height; radius: parent.radius; color: Theme.accent }
        }
        Text { id: figure; objectName: "Value"; anchors.right: parent.right; width: Math.round(32 * root.ts); horizontalAlignment: Text.AlignRight; text: bar.value; color: Theme.text; font.pixelSize: Math.round(13 * root.ts); font.bold: true; anchors.verticalCenter: parent.verticalCenter }
    }

    Column {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(4 * root.s)
        Bar { name: "MainSkill"; caption: root.text("MainSkill/Label"); value: root.text("MainSkill/Value") }
        Bar { name: "Skill1"; caption: root.text("Skill1/Label"); value: root.text("Skill1/Value") }
        Bar { name: "Skill2"; caption: root.text("Skill2/Label"); value: root.text("Skill2/Value") }
        Bar { name: "Skill3"; caption: root.text("Skill3/Label"); value: root.text("Skill3/Value") }
        Bar { name: "Drama"; caption: "DRAMA"; value: root.text("Drama") }
        Bar { name: "Action"; caption: "ACTION"; value: root.text("Action") }
        Bar { name: "Comedy"; caption: "COMEDY"; value: root.text("Comedy") }
        Bar { name: "Romance"; caption: "ROMANCE"; value: root.text("Romance") }
        Bar { name: "StarPower"; caption: "STAR POWER"; value: root.text("StarPower") }
        Row {
            spacing: Math.round(16 * root.s)
            topPadding: Math.round(6 * root.s)
            CardValue { objectName: "Chemistry"; caption: "CHEMISTRY"; value: root.text("Chemistry") }
            CardValue { objectName: "Preference"; caption: "PREFERS"; value: root.text("Preference") }
        }
        GameButton {
            objectName: "HireButton"
            visible: root.shown("HireButton")
            text: root.text("HireButton")
            onClicked: root.card.press("HireButton")
        }
    }
}
