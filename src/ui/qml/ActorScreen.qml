import QtQuick

// "Actor": one person's career, ratings, filmography and awards, five cards a page.
ScreenBase {
    id: page
    title: "Person"
    readonly property QtObject c: controller
    readonly property real cardWidth: page.width - 2 * page.margin

    component Heading: Text {
        color: theme.text
        font.pixelSize: Math.round(18 * page.ts)
        font.bold: true
        topPadding: Math.round(6 * page.s)
    }
    component Placeholder: Card {
        id: placeholder
        property string text
        width: page.cardWidth
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: placeholder.text
            color: theme.subtext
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

    Heading { text: "Filmography"; visible: page.c !== null && page.c.known }
    Placeholder {
        objectName: "NoMovies"
        visible: page.c !== null && page.c.movieList.empty
        text: "No movies yet."
    }
    Repeater {
        model: page.c ? page.c.movieList.cards : []
        delegate: MovieCard {
            required property var modelData
            required property int index
            objectName: "Movie" + index
            width: page.cardWidth
            card: modelData
            visible: page.c.movieList.shown[index] === true
        }
    }
    Pagination {
        objectName: "MoviesPagination"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: page.c !== null && page.c.known && !page.c.movieList.empty
        pagination: page.c ? page.c.movieList.pagination : null
    }

    Heading { text: "Awards"; visible: page.c !== null && page.c.known }
    Placeholder {
        objectName: "NoAwards"
        visible: page.c !== null && page.c.awardList.empty
        text: "No nominations or wins yet."
    }
    Repeater {
        model: page.c ? page.c.awardList.cards : []
        delegate: AwardCard {
            required property var modelData
            required property int index
            objectName: "Award" + index
            width: page.cardWidth
            card: modelData
            visible: page.c.awardList.shown[index] === true
        }
    }
    Pagination {
        objectName: "AwardsPagination"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: page.c !== null && page.c.known && !page.c.awardList.empty
        pagination: page.c ? page.c.awardList.pagination : null
    }
}
