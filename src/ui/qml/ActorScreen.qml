pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Actor": one person's career, ratings, filmography and awards, five cards a page.
ScreenBase {
    id: page
    title: "Person"
    required property ActorScreenController c
    readonly property real cardWidth: page.width - 2 * page.margin

    component Placeholder: Card {
        id: placeholder
        property string text
        width: page.cardWidth
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: placeholder.text
            color: Theme.subtext
            font.pixelSize: Math.round(15 * page.ts)
            wrapMode: Text.Wrap
        }
    }

    Placeholder {
        objectName: "Unknown"
        visible: page.c !== null && !page.c.known
        text: "This person is no longer in the business."
    }
    PersonInfoPanel {
        objectName: "PersonInfoPanel"
        width: parent.width
        visible: page.c !== null && page.c.known
        card: page.c ? page.c.infoPanel : null
    }
    RatingPanel {
        objectName: "RatingPanel"
        width: parent.width
        visible: page.c !== null && page.c.known
        card: page.c ? page.c.ratingPanel : null
    }

    PagedCardList {
        objectName: "Movies"
        width: page.cardWidth
        list: page.c ? page.c.movieList : null
        heading: "Filmography"
        emptyText: "No movies yet."
        cardFile: "MovieCard.qml"
    }
    PagedCardList {
        objectName: "Awards"
        width: page.cardWidth
        list: page.c ? page.c.awardList : null
        heading: "Awards"
        emptyText: "No nominations or wins yet."
        cardFile: "AwardCard.qml"
    }
}
