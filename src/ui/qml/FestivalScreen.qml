import QtQuick

// "Festival": the judged festival films, each up for auction.
ScreenBase {
    id: festival
    title: "Festival"
    readonly property QtObject c: controller

    PagedCardList {
        objectName: "Movies"
        width: parent.width
        list: festival.c ? festival.c.movies : null
        cardFile: "OfferRow.qml"
        cardProperties: ({ values: [{ name: "Review", caption: "SCORE" }, { name: "Awards", caption: "AWARDS" }],
                           action: "Auction", actionText: "BID" })
    }
}
