#pragma once

#include <QObject>
#include <QPointer>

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

// Play mode and the hosted page view. The view that start-up makes is
// embedded in the workspace, watched by the pointer filter and followed by
// the workspace zoom. Play mode shows the project as a kiosk would: the
// window's bars, the content tree and the tool windows go, the stage covers
// the screen at the fitting zoom, and when it ends the zoom and the scroll
// position from before come back; it changes nothing in the project and
// makes no undo step.
//
// One of the main window's collaborators: the window owns it, re-emits its
// signal and forwards its slots; it is handed the window, its form, the tool
// windows, the undo history window, the workspace zoom and the editor
// properties that keep the zoom mode.
class CPlayMode : public QObject
{
    Q_OBJECT

public:
    CPlayMode(QMainWindow *window, Ui::CEditor *form, CInspectorWindows *windows, QWidget *undoView,
              CWorkspaceScale *workspaceScale, CEditorProperties *properties, QObject *parent = nullptr);

    bool isPlaying() const { return m_playing; }
    // Not owned: start-up made it and keeps it.
    QQuickView *view() const;
    // The widget that holds the view in the workspace; null before the view.
    QWidget *viewContainer() const;
    // Takes the view once; later calls and null change nothing.
    void setViewer(QQuickView *view);

public slots:
    void setPlaying(bool play);
    void leave();

signals:
    void playingChanged(bool playing);

private:
    // Sets the zoom chooser as the program, so that no undo step follows.
    void setScaleIndexQuietly(int index);

    QMainWindow *m_window;
    Ui::CEditor *m_ui;
    CInspectorWindows *m_windows;
    QPointer<QWidget> m_undoView;
    CWorkspaceScale *m_workspaceScale;
    CEditorProperties *m_properties;
    QPointer<QQuickView> m_view;
    QPointer<QWidget> m_container;
    CEditorEventsFilter *m_viewFilter = nullptr;
    bool m_playing = false;
    // Saved when play mode starts.
    int m_savedScaleIndex = 0;
    int m_savedScrollX = 0;
    int m_savedScrollY = 0;
};
