import QtQuick

// A row of buttons of one height: the tallest button's, so a label that wraps in one of them keeps
// the row even. Its buttons bind `height: parent.rowHeight`.
Row {
    readonly property real rowHeight: {
        let tallest = 0
        for (let i = 0; i < children.length; ++i)
            if (children[i].visible) tallest = Math.max(tallest, children[i].implicitHeight)
        return tallest
    }
}
