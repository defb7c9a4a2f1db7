import QtQuick

// "Studio": one studio's panel, movies, franchises and awards.
ScreenBase {
    id: studio
    title: "Studio"
    readonly property QtObject c: controller

    StudioCard {
        objectName: "InfoPanel"
        width: parent.width
        panel: true
        card: studio.c ? studio.c.panel : null
    }
    SectionTitle { text: "Movies" }
    PagedCardList {
        objectName: "Movies"
        width: parent.width
        list: studio.c ? studio.c.movies : null
        cardFile: "MovieCard.qml"
    }
    SectionTitle { text: "Franchises" }
    PagedCardList {
        objectName: "Franchises"
        width: parent.width
        list: studio.c ? studio.c.franchises : null
        cardFile: "FranchiseCard.qml"
    }
    SectionTitle { text: "Awards" }
    PagedCardList {
        objectName: "Awards"
        width: parent.width
        list: studio.c ? studio.c.awards : null
        cardFile: "AwardCard.qml"
    }
}
