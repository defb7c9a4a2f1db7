import QtQuick

// A titled, paged list of record cards (a PagedCards controller): the page's cards drawn with
// `cardFile`, the empty state, and the pager.
Column {
    id: group
    property QtObject list
    property string heading
    property string emptyText: "Nothing here yet"
    property string cardFile: "MovieCard.qml"
    readonly property real s: game.uiScale
    readonly property real ts: game.uiScale * game.textScale
    visible: list !== null && list.shown
    spacing: Math.round(10 * s)

    Text {
        visible: group.heading !== ""
        text: group.heading
        color: theme.text
        font.pixelSize: Math.round(18 * group.ts)
        font.bold: true
    }
    Text {
        objectName: "Empty"
        width: parent.width
        visible: group.list !== null && group.list.empty
        text: group.emptyText
        color: theme.subtext
        font.pixelSize: Math.round(14 * group.ts)
        wrapMode: Text.Wrap
    }
    Repeater {
        model: group.list ? group.list.cards : []
        delegate: Loader {
            required property QtObject modelData
            width: group.width
            Component.onCompleted: setSource(group.cardFile, { card: modelData })
        }
    }
    // Only when there is more than one page.
    Pagination {
        visible: group.list !== null && (group.list.pagination.previousEnabled || group.list.pagination.nextEnabled)
        pagination: group.list ? group.list.pagination : null
    }
}
