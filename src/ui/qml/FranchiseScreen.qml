import QtQuick
import qml

// "Franchise": one franchise's figures, its owner's logo, its movies and awards.
ScreenBase {
    id: series
    title: "Franchise"
    required property FranchiseScreenController c

    LogoBadge {
        objectName: "Logo"
        anchors.horizontalCenter: parent.horizontalCenter
        drawing: series.c ? series.c.panel.logo : null
        PressArea {
            anchors.fill: parent
            name: "Studio"
            onActivated: series.c.panel.press("Logo")
        }
    }
    FranchiseCard {
        objectName: "InfoPanel"
        width: parent.width
        card: series.c ? series.c.panel : null
    }
    PagedCardList {
        objectName: "Movies"
        heading: "Movies"
        width: parent.width
        list: series.c ? series.c.movies : null
        cardFile: "MovieCard.qml"
    }
    PagedCardList {
        objectName: "Awards"
        heading: "Awards"
        width: parent.width
        list: series.c ? series.c.awards : null
        cardFile: "AwardCard.qml"
    }
}
