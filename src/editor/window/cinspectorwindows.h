#pragma once

#include "inspectors/iinspector.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVector>

#include <functional>

class CBase;
class CMagazine;
class CScriptsEditor;
class CSelection;
class CUndoCommand;
class CWindowPlacement;
class QAbstractButton;
class QAction;
class QMainWindow;
class QWidget;

namespace Ui {
class CEditor;
}

// The tool windows around the main window: one inspector window per kind,
// made on first use, with the author's choice of which are open; hiding and
// showing them as a group; the actions editor; and the split view, in which
// the page view and the content tree become windows of their own.
//
// One of the main window's collaborators: the window owns it and forwards
// its slots; it is handed the window, the factory that makes an inspector of
// a kind, the window places, the selection and the form's entries that
// follow the windows.
class CInspectorWindows : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *(IInspector::Type)>;

    // The form's objects these windows drive.
    struct Controls
    {
        QAction *inspector = nullptr;
        QAbstractButton *inspectorButton = nullptr;
        QAction *showInspectors = nullptr;
        QAction *hideInspectors = nullptr;
        QAction *actions = nullptr;
        QWidget *presentationFrame = nullptr;
        QWidget *navigationFrame = nullptr;
        QWidget *undoView = nullptr;
        // The menus and toolbars at the window's top: no tool window opens
        // over them.
        QWidget *topArea = nullptr;

        // Those of the main window's form, with its undo history window.
        static Controls ofForm(Ui::CEditor *form, QWidget *undoView);
    };

    CInspectorWindows(QMainWindow *window, const Factory &factory, const CWindowPlacement *placement,
                      CSelection *selection, CMagazine *magazine, const Controls &controls,
                      QObject *parent = nullptr);
    ~CInspectorWindows() override;

    // The window of a kind, if made.
    QWidget *window(IInspector::Type type) const;
    bool isShown(IInspector::Type type) const;
    CScriptsEditor *scriptsEditor() const { return m_scriptsEditor; }
    bool isSplit() const { return m_split; }

    // The window of that kind, made on first request; a new all-in-one
    // window stands at the main window's left edge, its bottom level with
    // the main window's.
    QWidget *getInspector(IInspector::Type type);

    // Moves a tool window about to be shown off the main window's menus and
    // off the other tool windows shown, when it stands over them. Every
    // tool window of the main window goes through here as it is shown.
    void placeToolWindow(QWidget *toolWindow) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Runs open (which shows inspectors, e.g. by ticking their entry) with
    // the inspectors shown beside the main window, not in front of it: the
    // window the author works in keeps the keyboard.
    void openWithoutFocus(const std::function<void()> &open);

public slots:
    void showInspector(IInspector::Type type);
    void hideInspector(IInspector::Type type);
    void toggleInspector(IInspector::Type type);
    void whenInspectorClosed(IInspector::Type type);
    // Hidden as a group they stay open: showing the group brings back
    // exactly those.
    void hideInspectors();
    void showInspectors();
    // The inspectors but the widget inspector, and the undo history.
    void closeAllPanels();

    void showScriptEditor();
    void hideScriptEditor();
    void toggleActionsEditorVisible();
    void updateScriptEditorBase();

    void setSplittedView(bool split);

signals:
    void execCommand(CUndoCommand *command);
    void showHelp(const QString &url);
    // The actions editor exists now; it follows the current object from here.
    void scriptsEditorMade(CScriptsEditor *editor);

private:
    // Ticks the Inspector entry exactly while the all-in-one window shows.
    void followInspectorEntry();

    QMainWindow *m_window;
    Factory m_factory;
    const CWindowPlacement *m_placement;
    CSelection *m_selection;
    CMagazine *m_magazine;
    Controls m_controls;
    QVector<QPointer<QWidget>> m_windows;
    QVector<bool> m_shown;
    QPointer<CScriptsEditor> m_scriptsEditor;
    bool m_split = false;
    QSize m_unsplitSize;
    bool m_followingInspector = false;
    bool m_withoutFocus = false;
};

// Makes widget a window of its own (window true) or a part of its parent
// again, and shows it when asked.
void splitHelper(QWidget *widget, bool window, bool show);
