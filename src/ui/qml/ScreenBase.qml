import QtQuick
import QtQuick.Controls.Basic
import qml

// The frame of every screen: the header (back, title, help, home) and a scrolling column whose
// position the controller stores and restores.
FocusScope {
    id: base
    // Every view also requires its controller as `c`, typed as the view's own controller class.
    required property ScreenController controller
    property string title: ""
    property bool showHeader: true
    property bool showHome: true
    // The general-information button: on the screens inside a game, beside home.
    property bool showOverview: showHome
    default property alias content: column.data
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property real margin: Math.round(16 * s)

    Rectangle {
        id: header
        visible: base.showHeader
        width: parent.width
        // A title too long for one line wraps, and the header grows to hold it.
        height: visible ? Math.max(Math.round(64 * base.s), titleText.implicitHeight + base.margin) : 0
        color: Theme.header

        HeaderButton {
            id: backButton
            objectName: "Back"
            text: "\u2190"
            anchors.left: parent.left
            anchors.leftMargin: base.margin / 2
            anchors.verticalCenter: parent.verticalCenter
            onClicked: base.controller.pressBack()
        }
        FittedText {
            id: titleText
            objectName: "Title"
            // Centred between the back button and the right-hand buttons, so long titles keep their room.
            anchors.left: backButton.right
            anchors.right: headerButtons.left
            anchors.margins: base.margin / 2
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: base.title
            color: Theme.headerText
            baseFont.pixelSize: Math.round(20 * base.ts)
            baseFont.bold: true
        }
        Row {
            id: headerButtons
            anchors.right: parent.right
            anchors.rightMargin: base.margin / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Math.round(6 * base.s)
            HeaderButton {
                objectName: "Help"
                text: "?"
                visible: base.controller !== null && base.controller.helpStr !== ""
                onClicked: base.controller.pressHelp()
            }
            HeaderButton {
                objectName: "Overview"
                text: "\u2139"
                visible: base.showOverview
                onClicked: base.controller.pressInfo()
            }
            HeaderButton {
                objectName: "Home"
                text: "\u2302"
                visible: base.showHome
                onClicked: base.controller.pressHome()
            }
        }
    }

    Flickable {
        id: scroll
        objectName: "ScrollView"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + spacer.height + 2 * base.margin
        boundsBehavior: Flickable.StopAtBounds
        readonly property real range: Math.max(0, contentHeight - height)
        onContentYChanged: if (base.controller) base.controller.updateScrollPosition(range > 0 ? 1 - contentY / range : 1)

        Column {
            id: column
            x: base.margin
            y: base.margin
            width: scroll.width - 2 * base.margin
            spacing: Math.round(14 * base.s)
        }
        Item {
            id: spacer
            objectName: "Spacer"
            anchors.top: column.bottom
            width: 1
            height: base.controller && base.controller.addedSpacer ? Math.round(UIManager.scrollViewSpacer * base.s) : 0
        }
        ScrollIndicator.vertical: ScrollIndicator { }
    }

    FocusScroller {
        flickable: scroll
        content: column
        margin: base.margin
    }

    Connections {
        target: base.controller
        function onScrollRequested(position) {
            scroll.contentX = 0
            scroll.contentY = (1 - position) * scroll.range
        }
    }
}
