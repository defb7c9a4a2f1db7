import QtQuick
import qml

// "Search": the people or the movies that pass the filters, seven cards a page.
ScreenBase {
    id: search
    title: "Search"
    required property SearchScreenController c
    readonly property PagedCards list: c ? (c.moviesShown ? c.movieList : c.peopleList) : null
    readonly property real cardWidth: search.width - 2 * search.margin

    Row {
        width: parent.width
        spacing: Math.round(10 * search.s)
        readonly property int buttons: search.c && search.c.hasLastFilters ? 3 : 2
        GameButton {
            objectName: "PeopleButton"
            width: (parent.width - (parent.buttons - 1) * parent.spacing) / parent.buttons
            kind: search.c && !search.c.moviesShown ? "primary" : "secondary"
            text: "\u2315  People"
            focus: true
            onClicked: search.c.press("PeopleButton")
        }
        // Beside the filter button on a hire: the filters of the last hire of this profession.
        GameButton {
            objectName: "LastFilters"
            visible: parent.buttons === 3
            width: (parent.width - 2 * parent.spacing) / 3
            kind: "secondary"
            text: "Last filters"
            onClicked: search.c.press("LastFilters")
        }
        GameButton {
            objectName: "MoviesButton"
            width: (parent.width - (parent.buttons - 1) * parent.spacing) / parent.buttons
            kind: search.c && search.c.moviesShown ? "primary" : "secondary"
            text: "\u2315  Movies"
            onClicked: search.c.press("MoviesButton")
        }
    }

    // A hire search: the movie the cards' fit is for, and a switch when several wait for this hire.
    Card {
        objectName: "FitFor"
        width: parent.width
        visible: search.c !== null && search.c.fitFilm !== "" && !search.c.moviesShown
        Row {
            width: parent.width
            spacing: Math.round(10 * search.s)
            Column {
                width: parent.width - (next.visible ? next.width + parent.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: "FIT FOR"
                    color: Theme.subtext
                    font.pixelSize: Math.round(11 * search.ts)
                    font.letterSpacing: 0.6
                }
                Text {
                    objectName: "FitFilm"
                    width: parent.width
                    text: search.c ? "\u201C" + search.c.fitFilm + "\u201D" : ""
                    color: Theme.text
                    font.pixelSize: Math.round(16 * search.ts)
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "FitCash"
                    width: parent.width
                    text: search.c ? "Your cash: " + search.c.fitCash : ""
                    color: Theme.text
                    font.pixelSize: Math.round(13 * search.ts)
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "FitNote"
                    width: parent.width
                    text: "FIT: the weekly score the critics would give, before luck, with the people signed so far."
                    color: Theme.subtext
                    font.pixelSize: Math.round(12 * search.ts)
                    wrapMode: Text.Wrap
                }
            }
            GameButton {
                id: next
                objectName: "NextFilm"
                visible: search.c !== null && search.c.fitFilms > 1
                anchors.verticalCenter: parent.verticalCenter
                kind: "secondary"
                text: "Next movie"
                onClicked: search.c.press("NextFilm")
            }
        }
    }

    Card {
        objectName: "Empty"
        width: parent.width
        visible: search.list !== null && search.list.empty
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "\u2315"
            color: Theme.subtext
            font.pixelSize: Math.round(40 * search.s)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "No results"
            color: Theme.text
            font.pixelSize: Math.round(18 * search.ts)
            font.bold: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Nothing matches these filters. Widen them and search again."
            color: Theme.subtext
            font.pixelSize: Math.round(14 * search.ts)
            wrapMode: Text.Wrap
        }
    }

    // Both lists draw no empty state of their own: the card above stands for either.
    PagedCardList {
        objectName: "People"
        width: search.cardWidth
        list: search.c ? search.c.peopleList : null
        cardFile: "PersonCard.qml"
        emptyText: ""
    }
    PagedCardList {
        objectName: "Movies"
        width: search.cardWidth
        list: search.c ? search.c.movieList : null
        cardFile: "MovieCard.qml"
        emptyText: ""
    }
}
