import QtQuick
import QtQuick.Window

// Keyboard play: when a control inside `content` takes the focus, `flickable` scrolls it into view.
Item {
    id: scroller
    property Flickable flickable
    property Item content
    property real margin: 0
    readonly property Item focusedItem: Window.activeFocusItem

    // Later in the frame, so that a control focused as its view appears has its place already.
    // (Qt.callLater is read before the call: Qt 6.4's qmllint takes a direct call for a property's.)
    onFocusedItemChanged: {
        const later = Qt.callLater
        later(scroller.reveal)
    }

    function reveal() {
        if (!flickable || !content || focusedItem === null || !flickable.visible) return
        for (let item = focusedItem; item !== null; item = item.parent) {
            if (item !== content) continue
            const range = Math.max(0, flickable.contentHeight - flickable.height)
            const top = focusedItem.mapToItem(content, 0, 0).y + content.y
            const bottom = top + focusedItem.height
            if (top - margin < flickable.contentY)
                flickable.contentY = Math.max(0, top - margin)
            else if (bottom + margin > flickable.contentY + flickable.height)
                flickable.contentY = Math.min(range, bottom + margin - flickable.height)
            return
        }
    }
}
