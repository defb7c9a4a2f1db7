import QtQuick
import qml

// "Buy Scripts": the finished scripts on the market, newest first.
ScreenBase {
    id: market
    title: "Scripts"
    required property SpecScriptScreenController c

    PagedCardList {
        objectName: "Movies"
        width: parent.width
        list: market.c ? market.c.movies : null
        cardFile: "OfferRow.qml"
        cardProperties: ({ values: [{ name: "Review", caption: "WRITING" }, { name: "Cost", caption: "COST", money: true }],
                           action: "Buy", actionText: "BUY" })
    }
}
