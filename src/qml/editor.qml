import QtQuick 2.15
import "play"
import QtQuick.Window 2.15
import "editing"

// The editor's view of the page being edited: the page as the audience
// sees it, at the preview's size and scale, with the editing hands over it
// while not in play mode.
Item {
    id: root
    objectName: "editorRoot"
    width: 800
    height: 600

    readonly property bool playMode: typeof editor !== "undefined" && editor !== null && editor.playMode

    Rectangle {
        anchors.fill: parent
        color: root.playMode ? "black" : "#505050"
    }

    PageView {
        id: presentation
        objectName: "pageView"
        anchors.fill: parent
        sizing: "editor"
        onBarButtonPressed: {
            if (!root.playMode)
                return;
            if (action === "previousPage")
                contentController.previousPage();
            else if (action === "nextPage")
                contentController.nextPage();
            else if (action === "home")
                contentController.setCurrentPageNumber(0, true);
            else if (action === "close")
                editor.leavePlayMode();
            else if (playControls.item)
                playControls.item.barAction(action);
        }
    }

    // What only play mode shows is made when play mode first begins, and
    // kept from then on: the editor opens without it.
    property bool playedOnce: false
    onPlayModeChanged: if (playMode) playedOnce = true

    Loader {
        anchors.fill: parent
        active: root.playedOnce || root.playMode
        sourceComponent: PageTurner {
            pageView: presentation
            active: root.playMode
        }
    }

    // Under the controls, so that their menus and notices stand over a
    // drawing.
    Loader {
        anchors.fill: parent
        active: root.playedOnce || root.playMode
        sourceComponent: PlayOverlay {
            objectName: "playOverlay"
            playing: root.playMode
            pageView: presentation
            markerOn: playControls.item !== null && playControls.item.markerActive
        }
    }

    Loader {
        id: playControls
        anchors.fill: parent
        active: root.playedOnce || root.playMode
        sourceComponent: PlayControls {
            pageView: presentation
            active: root.playMode
        }
    }

    Loader {
        anchors.fill: parent
        focus: true
        active: typeof editor !== "undefined" && editor !== null && !root.playMode
        sourceComponent: EditingOverlay {
            pageView: presentation
        }
    }

    PointerMarks {
        anchors.fill: parent
    }
}
