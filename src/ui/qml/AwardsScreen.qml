pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Awards": pick a show and a year, then flip through the categories' nominees.
ScreenBase {
    id: awards
    title: "Awards"
    required property AwardsScreenController c
    readonly property var showFields: c ? c.panel.fields : ({})
    function text(path) { return showFields[path] ? showFields[path].text : "" }

    Row {
        width: parent.width
        spacing: Math.round(10 * awards.s)
        DropDown {
            objectName: "AwardShow"
            Accessible.name: "Award show"
            width: parent.width - year.width - latest.width - 2 * parent.spacing
            model: awards.c ? awards.c.shows : []
            currentIndex: awards.c ? awards.c.showIndex : 0
            onActivated: (i) => awards.c.chooseShow(i)
        }
        DropDown {
            id: year
            objectName: "Year"
            Accessible.name: "Year"
            width: Math.round(parent.width * 0.26)
            model: awards.c ? awards.c.years : []
            currentIndex: awards.c ? awards.c.yearIndex : 0
            onActivated: (i) => awards.c.chooseYear(i)
        }
        // Beside the year: straight to the show's latest results.
        GameButton {
            id: latest
            objectName: "Latest"
            width: Math.round(parent.width * 0.24)
            height: year.height
            minimumHeight: 0
            leftPadding: Math.round(6 * awards.s)
            rightPadding: Math.round(6 * awards.s)
            kind: "secondary"
            text: "Latest"
            onClicked: awards.c.chooseLatestYear()
        }
    }

    // The show panel.
    Card {
        objectName: "ShowPanel"
        width: parent.width
        Row {
            width: parent.width
            spacing: Math.round(12 * awards.s)
            Image {
                id: trophy
                objectName: "Trophy"
                width: Math.round(64 * awards.s)
                height: width
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
                source: awards.showFields["Trophy"] ? awards.showFields["Trophy"].image : ""
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - trophy.width - parent.spacing
                spacing: Math.round(6 * awards.s)
                Text { objectName: "Title"; width: parent.width; wrapMode: Text.Wrap; text: awards.text("Title"); color: Theme.accent; font.pixelSize: Math.round(17 * awards.ts); font.bold: true }
                Text { objectName: "Description"; width: parent.width; wrapMode: Text.Wrap; text: awards.text("Description"); color: Theme.subtext; font.pixelSize: Math.round(13 * awards.ts) }
            }
        }
    }

    SectionTitle {
        objectName: "Category"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: awards.c ? awards.c.categoryName : ""
    }
    Text {
        objectName: "None"
        visible: awards.c !== null && awards.c.shownRows === 0
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "None"
        color: Theme.subtext
        font.pixelSize: Math.round(16 * awards.ts)
    }
    Column {
        objectName: "Nominees"
        visible: awards.c !== null && awards.c.shownRows > 0
        width: parent.width
        spacing: Math.round(10 * awards.s)
        Repeater {
            model: awards.c ? awards.c.rows : []
            delegate: TappableCard {
                id: awardRow
                required property var modelData
                required property int index
                objectName: "Row" + index
                card: modelData
                visible: index < awards.c.shownRows
                width: parent.width
                height: visible ? row.implicitHeight : 0
                NomineeRow {
                    id: row
                    width: parent.width
                    card: awardRow.modelData
                }
            }
        }
    }
    Pagination {
        objectName: "Pagination"
        anchors.horizontalCenter: parent.horizontalCenter
        pagination: awards.c ? awards.c.pagination : null
    }
}
