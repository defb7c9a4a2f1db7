import QtQuick
import qml

// "Studio": one studio's panel, movies, franchises and awards.
ScreenBase {
    id: studio
    title: "Studio"
    required property StudioScreenController c

    StudioCard {
        objectName: "InfoPanel"
        width: parent.width
        panel: true
        card: studio.c ? studio.c.panel : null
        progress: studio.c ? studio.c.prestigeProgress : ({})
    }
    PagedCardList {
        objectName: "Movies"
        heading: "Movies"
        width: parent.width
        list: studio.c ? studio.c.movies : null
        cardFile: "MovieCard.qml"
    }
    PagedCardList {
        objectName: "Franchises"
        heading: "Franchises"
        width: parent.width
        list: studio.c ? studio.c.franchises : null
        cardFile: "FranchiseCard.qml"
    }
    PagedCardList {
        objectName: "Awards"
        heading: "Awards"
        width: parent.width
        list: studio.c ? studio.c.awards : null
        cardFile: "AwardCard.qml"
    }
}
