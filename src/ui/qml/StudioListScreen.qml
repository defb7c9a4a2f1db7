import QtQuick
import qml

// "Studios": the competing studios, ranked.
ScreenBase {
    id: ranking
    title: "Studios"
    required property StudioListScreenController c

    PagedCardList {
        objectName: "Studios"
        width: parent.width
        list: ranking.c ? ranking.c.studios : null
        cardFile: "StudioCard.qml"
    }
}
