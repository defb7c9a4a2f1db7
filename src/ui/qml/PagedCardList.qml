pragma ComponentBehavior: Bound
import QtQuick
import qml

// A paged list of record cards (a PagedCards controller): an optional heading, the empty state, the
// page's cards drawn by `cardFile`, and the pager when there is more than one page. Each card opens
// its record on a tap or on Enter (TappableCard).
Column {
    id: paged
    property PagedCards list
    property string heading
    // The empty state; an empty text leaves it to the screen.
    property string emptyText: "None"
    property string cardFile: "MovieCard.qml"
    // Extra properties handed to every card (captions, button texts...).
    property var cardProperties: ({})
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    visible: list !== null && list.active
    spacing: Math.round(10 * s)

    SectionTitle {
        visible: paged.heading !== ""
        text: paged.heading
    }
    Text {
        objectName: "Empty"
        visible: paged.list !== null && paged.list.empty && paged.emptyText !== ""
        width: parent.width
        text: paged.emptyText
        color: Theme.subtext
        font.pixelSize: Math.round(15 * paged.ts)
        wrapMode: Text.Wrap
    }
    Column {
        objectName: "Cards"
        visible: paged.list !== null && !paged.list.empty
        width: parent.width
        spacing: paged.spacing
        Repeater {
            model: paged.list ? paged.list.cards : []
            delegate: TappableCard {
                id: cardItem
                required property var modelData
                required property int index
                objectName: "Card" + index
                card: modelData
                readonly property bool onPage: paged.list.shown[index] === true
                // A card is built when its page first shows, not with the list, and then kept.
                onOnPageChanged: if (onPage) loader.active = true
                Component.onCompleted: if (onPage) loader.active = true
                visible: onPage
                width: paged.width
                // The loaded card is the loader's one child, there typed as an item.
                height: visible && loader.item ? loader.children[0].implicitHeight : 0
                Loader {
                    id: loader
                    width: parent.width
                    active: false
                    Component.onCompleted: setSource(paged.cardFile, Object.assign({ card: cardItem.modelData }, paged.cardProperties))
                }
            }
        }
    }
    Text {
        objectName: "Page"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        text: paged.list ? paged.list.pageText : ""
        color: Theme.subtext
        font.pixelSize: Math.round(14 * paged.ts)
    }
    Pagination {
        objectName: "Pagination"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: paged.list !== null && (paged.list.pagination.previousEnabled || paged.list.pagination.nextEnabled)
        pagination: paged.list ? paged.list.pagination : null
    }

    // A new page is read from its top: once it is laid out, the screen scrolls back to the list.
    Connections {
        target: paged.list
        function onPageMoved() {
            const later = Qt.callLater  // read first, as in FocusScroller.qml
            later(paged.showTop)
        }
    }
    function showTop() {
        for (let view = paged.parent; view !== null; view = view.parent) {
            if (!(view instanceof Flickable)) continue
            const top = paged.mapToItem(view.contentItem, 0, 0).y - Math.round(16 * paged.s)
            view.contentY = Math.max(0, Math.min(top, view.contentHeight - view.height))
            return
        }
    }
}
