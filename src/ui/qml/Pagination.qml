import QtQuick
import qml

// The previous/next pager under a paged list.
Row {
    id: pager
    property PaginationData pagination
    readonly property real s: Game.uiScale
    spacing: Math.round(12 * s)

    GameButton {
        objectName: "Previous"
        kind: "secondary"
        text: "\u2039 Previous"
        enabled: pager.pagination !== null && pager.pagination.previousEnabled
        onClicked: pager.pagination.previous()
    }
    GameButton {
        objectName: "Next"
        kind: "secondary"
        text: "Next \u203a"
        enabled: pager.pagination !== null && pager.pagination.nextEnabled
        onClicked: pager.pagination.next()
    }
}
