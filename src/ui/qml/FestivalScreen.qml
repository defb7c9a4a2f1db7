import QtQuick
import qml

// "Festival": the judged festival films, each up for auction.
ScreenBase {
    id: festival
    title: "Festival"
    required property FestivalScreenController c

    Card {
        objectName: "LastSale"
        width: parent.width
        visible: festival.c !== null && festival.c.lastSale !== ""
        Text {
            width: parent.width
            text: festival.c ? festival.c.lastSale : ""
            color: Theme.text
            font.pixelSize: Math.round(15 * festival.ts)
            wrapMode: Text.Wrap
        }
    }
    PagedCardList {
        objectName: "Movies"
        width: parent.width
        list: festival.c ? festival.c.movies : null
        cardFile: "OfferRow.qml"
        cardProperties: ({ values: [{ name: "Review", caption: "SCORE" }, { name: "Awards", caption: "AWARDS" }],
                           action: "Auction", actionText: "BID" })
    }
}
