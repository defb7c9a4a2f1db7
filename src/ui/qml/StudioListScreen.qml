import QtQuick

// "Studios": the competing studios, ranked.
ScreenBase {
    id: ranking
    title: "Studios"
    readonly property QtObject c: controller

    PagedCardList {
        objectName: "Studios"
        width: parent.width
        list: ranking.c ? ranking.c.studios : null
        cardFile: "StudioCard.qml"
    }
}
