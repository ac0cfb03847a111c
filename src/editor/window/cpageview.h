#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class CContentController;
class CEditorEventsFilter;
class CEditorProperties;
class CInspectorWindows;
class CWorkspaceScale;
class QMainWindow;
class QQuickView;
class QWidget;

namespace Ui {
class CEditor;
}

// The hosted page view and play mode. The view that start-up makes is
// embedded in the workspace, watched by the pointer filter and followed by
// the workspace zoom; what the page view shows for editing (the bounding
// boxes, the position of a group being moved) is kept here for it. Play mode
// shows the project as a kiosk would: the window's bars, the content tree
// and the tool windows go, the stage covers the screen at the fitting zoom,
// and when it ends the zoom and the scroll position from before come back;
// it changes nothing in the project and makes no undo step.
//
// One of the main window's collaborators: the window owns it, re-emits its
// signals and forwards its slots; it is handed the window, its form, the
// tool windows, the undo history window, the workspace zoom, the editor
// properties that keep the zoom mode and the core's controller, whose
// pointers model the view's filter feeds.
class CPageView : public QObject
{
    Q_OBJECT

public:
    CPageView(QMainWindow *window, Ui::CEditor *form, CInspectorWindows *windows, QWidget *undoView,
              CWorkspaceScale *workspaceScale, CEditorProperties *properties, CContentController *controller,
              QObject *parent = nullptr);

    bool isPlaying() const { return m_playing; }
    // Not owned: start-up made it and keeps it.
    QQuickView *view() const;
    // The widget that holds the view in the workspace; null before the view.
    QWidget *viewContainer() const;
    // Takes the view once; later calls and null change nothing.
    void setViewer(QQuickView *view);
    // Runs the work once the view has drawn its first frame: at once when it
    // has, or when there is no view to wait for.
    void whenDrawn(const std::function<void()> &work);
    // Until release, no frame counts as the first: a start on a package
    // draws the new project's page before the package's, and what waits
    // for the first frame (the inspectors, the fonts) would hold up the
    // package's own. After release the next frame counts.
    void holdFirstFrame();
    void releaseFirstFrame();

    bool showBoundingBoxes() const { return m_showBoundingBoxes; }
    // The "ShowBoundingBox" setting, true when it was never written, ticks
    // the check box and sets the boxes.
    void restoreBoundingBoxes();
    void saveBoundingBoxes() const;
    float groupX() const { return m_groupX; }
    float groupY() const { return m_groupY; }

public slots:
    void setPlaying(bool play);
    void leave();
    void setShowBoundingBoxes(bool show);
    // Each call is announced, the same value again included.
    void setGroupX(float x);
    void setGroupY(float y);
    // A press outside the view ends the core library's property pick.
    void whenPressedOutside();

signals:
    void playingChanged(bool playing);
    void showBoundingBoxesChanged(bool show);
    void groupXChanged(float x);
    void groupYChanged(float y);

private:
    // Sets the zoom chooser as the program, so that no undo step follows.
    void setScaleIndexQuietly(int index);

    QMainWindow *m_window;
    Ui::CEditor *m_ui;
    CInspectorWindows *m_windows;
    QPointer<QWidget> m_undoView;
    CWorkspaceScale *m_workspaceScale;
    CEditorProperties *m_properties;
    QPointer<CContentController> m_controller;
    QPointer<QQuickView> m_view;
    QPointer<QWidget> m_container;
    CEditorEventsFilter *m_viewFilter = nullptr;
    bool m_drawn = false;
    bool m_firstFrameHeld = false;
    QMetaObject::Connection m_firstFrame;
    QList<std::function<void()>> m_afterFirstFrame;
    bool m_playing = false;
    bool m_showBoundingBoxes = false;
    float m_groupX = 0;
    float m_groupY = 0;
    // Saved when play mode starts.
    int m_savedScaleIndex = 0;
    int m_savedScrollX = 0;
    int m_savedScrollY = 0;
};
