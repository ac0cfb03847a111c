#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CBase;
class CEditorContentModel;
class CEditorProperties;
class CMagazine;
class CPage;
class CSelection;
class CUndoCommand;
class QWidget;

// The editor's own clipboard of pages, groups and widgets (not the system
// clipboard), the deletion of the selection and the moves of one object up,
// down or into another parent.
//
// Every change goes out as one command through execCommand, which the main
// window pushes at once; after it a fitting object is selected.
//
// One of the main window's collaborators: the window owns it and forwards
// its slots; it is handed the selection, the content model, the magazine
// and the editor properties.
class CItemClipboard : public QObject
{
    Q_OBJECT

public:
    // Detached deep copies of the copied objects, made at copy time and
    // owned here, so later edits of the originals do not reach them; every
    // paste inserts fresh copies of these.
    struct CopyState
    {
        CopyState() = default;
        CopyState(const CopyState &) = delete;
        CopyState &operator=(const CopyState &) = delete;
        ~CopyState() { clear(); }

        void clear();
        bool isEmpty() const { return objects.isEmpty(); }

        // A copied object is a group or a widget.
        bool hasPageItems = false;
        // A copied object is a page.
        bool hasPages = false;
        QList<CBase *> objects;
    };

    CItemClipboard(CSelection *selection, CEditorContentModel *model, CMagazine *magazine,
                   CEditorProperties *properties, QWidget *window, QObject *parent = nullptr);

    // Whether a change of a page's widgets is followed by a re-placement;
    // the main window's question, unset means never.
    void setAlignmentQuery(const std::function<bool()> &query) { m_needAlignment = query; }

    const CopyState &state() const { return m_state; }
    // What the tree menu offers: a paste into the current page, or after
    // the current object.
    bool canPasteInto() const;
    bool canPasteAfter() const;

    // False while the keyboard focus is inside an inspector window or the
    // actions editor: their own fields take copy and paste then.
    static bool isMainWindowInFocus(const QWidget *window);

public slots:
    // The outermost selected objects, in tree order; with nothing selected
    // the clipboard is emptied.
    void copyItem();
    // Into the current object, or the page shown, or the magazine.
    bool pasteItemInto();
    // Right after the current object, in its parent.
    bool pasteItemAfter();
    void pasteItemIntoOrAfter();
    void whenCopyAction();
    void whenPasteAction();
    void deleteSelectedItems();
    // One step "Delete items"; a list with a path that names nothing, or
    // names the magazine, is refused whole. False when nothing was done.
    bool requestPathsToBeDeleted(const QStringList &paths);
    // destinationRow counts the new parent's rows before the move. A move
    // that would change nothing, or put the object where it cannot stand,
    // is not made.
    void moveItem(const QString &path, const QString &newParentPath, int destinationRow);
    void moveCurrentUp();
    void moveCurrentDown();
    void clear();

signals:
    void execCommand(CUndoCommand *command);
    // The clipboard was filled or emptied.
    void changed();

private:
    CBase *baseAt(const QString &path) const;
    CBase *pasteTarget() const;
    bool needAlignment() const { return m_needAlignment && m_needAlignment(); }
    void addPlacements(const QList<CPage *> &pages, CUndoCommand *command);

    CSelection *m_selection;
    QPointer<CEditorContentModel> m_model;
    CMagazine *m_magazine;
    CEditorProperties *m_properties;
    QWidget *m_window;
    std::function<bool()> m_needAlignment;
    CopyState m_state;
};
