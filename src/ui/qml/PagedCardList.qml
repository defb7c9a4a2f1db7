import QtQuick

// A paged list of record cards (a PagedCards controller): up to five cards drawn by `cardFile`, the
// placeholder "None" when the list is empty, and the pager. Each card opens its record (TappableCard).
Column {
    id: paged
    property QtObject list
    property string cardFile
    // Extra properties handed to every card (captions, button texts...).
    property var cardProperties: ({})
    readonly property real s: game.uiScale
    spacing: Math.round(10 * s)

    Text {
        objectName: "None"
        visible: paged.list !== null && paged.list.empty
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "None"
        color: theme.subtext
        font.pixelSize: Math.round(16 * paged.s * game.textScale)
    }
    Column {
        objectName: "Cards"
        visible: paged.list !== null && !paged.list.empty
        width: parent.width
        spacing: paged.spacing
        Repeater {
            model: paged.list ? paged.list.cards : []
            delegate: TappableCard {
                required property var modelData
                required property int index
                objectName: "Card" + index
                card: modelData
                visible: paged.list.shown[index]
                width: paged.width
                height: visible && loader.item ? loader.item.implicitHeight : 0
                Loader {
                    id: loader
                    width: parent.width
                    Component.onCompleted: {
                        const props = Object.assign({ card: modelData }, paged.cardProperties)
                        setSource("qrc:/qml/" + paged.cardFile, props)
                    }
                }
            }
        }
    }
    Pagination {
        objectName: "Pagination"
        anchors.horizontalCenter: parent.horizontalCenter
        pagination: paged.list ? paged.list.pagination : null
    }
}
