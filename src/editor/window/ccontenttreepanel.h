#pragma once

#include <QObject>
#include <QPointer>

class CContentController;
class CContentTreeMenu;
class CEditorContentModel;
class CInsertion;
class CItemClipboard;
class CProject;
class CSelection;
class CStyleSets;
class QModelIndex;
class QPoint;

namespace Ui {
class CEditor;
}

// The content tree's panel beside the workspace: the tree's context menu and
// which of its entries may be used, the item buttons and the alignment bars
// that follow the selection, the double click that shows a page, and the
// counter of the current object's actions.
//
// One of the main window's collaborators: the window owns it and forwards
// its slots; it is handed the window's form, the tree's menu, the selection,
// the content model, the project, the styles, clipboard and insertion
// whose state the menu's entries show, and the core's controller, which
// shows the page double-clicked.
class CContentTreePanel : public QObject
{
    Q_OBJECT

public:
    CContentTreePanel(Ui::CEditor *form, CContentTreeMenu *menu, CSelection *selection,
                      CEditorContentModel *contentModel, CProject *project, CStyleSets *styleSets,
                      CItemClipboard *clipboard, CInsertion *insertion, CContentController *controller,
                      QObject *parent = nullptr);

public slots:
    void updateContentMenuActions();
    void whenSelectionChanged();
    void whenDoubleClickOnContentTree(const QModelIndex &index);
    void showContextMenu(const QPoint &pos);
    // The counter follows the actions of the current object: those of its
    // adaptor, or for a page those of everything on it.
    void reconnectAndUpdateActionsNumber();
    void updateActionsNumber();
    void countActionsOfCurrent();

private:
    Ui::CEditor *m_ui;
    CContentTreeMenu *m_menu;
    CSelection *m_selection;
    CEditorContentModel *m_contentModel;
    CProject *m_project;
    CStyleSets *m_styleSets;
    CItemClipboard *m_clipboard;
    CInsertion *m_insertion;
    QPointer<CContentController> m_controller;
    // A count of the current object's actions is due on the next turn.
    bool m_actionsNumberDue = false;
};
