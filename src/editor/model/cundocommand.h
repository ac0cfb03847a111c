#pragma once

#include <QLoggingCategory>
#include <QUndoCommand>

class CBase;
class CBlock;
class CMagazine;
class CPage;

Q_DECLARE_LOGGING_CATEGORY(lcEditorUndo)

// The ids of the editor's undo commands. The undo stack offers a pushed
// command to the one on top only when both ids are equal and not -1, and
// every id belongs to exactly one command class, so a command may treat
// another one of its own id as its own class.
enum CommandType {
    CommandToolBar = 4,
    CommandMoveItem = 5,
    CommandDeleteItem = 6,
    CommandInsertItem = 7,
    CommandAddPage = 8,
    CommandReplacePage = 9,
    CommandAddBlock = 10,
    CommandAddBlockGroup = 11,
    CommandMapModel = 12,
    CommandPageItemGeometry = 13,
    CommandPageItemAnchoredResize = 14,
    CommandDelegateProperty = 15,
    CommandDelegatePluggedObjectProperty = 16,
    CommandBaseProperty = 17,
    CommandBarStyle = 18,
    CommandStyleMagazineProperty = 19,
    CommandCircleMenu = 20,
    CommandCircleMenuPreset = 21,
    CommandStyleProperty = 22,
    CommandStyleFontProperty = 23,
    CommandEditorProperty = 24,
};

// Base of the editor's undo commands. A command's own work runs before its
// children's on redo and after theirs on undo, so a child may rely on what
// its parent did. Every command, when made and whenever it runs, ends a
// property pick in progress in the page view.
class CUndoCommand : public QUndoCommand
{
public:
    explicit CUndoCommand(CUndoCommand *parent = nullptr);
    CUndoCommand(const QString &text, CUndoCommand *parent = nullptr);
    ~CUndoCommand() override;

    void undo() final;
    void redo() final;
    // -1 unless the class says otherwise; -1 never merges.
    int id() const override { return m_id; }

    // What a base path names below the magazine: null for a path that does
    // not parse, names nothing or names another kind. The empty path is the
    // magazine itself.
    static CBase *baseAt(CMagazine *magazine, const QString &path);
    static CBlock *blockAt(CMagazine *magazine, const QString &path);
    static CPage *pageAt(CMagazine *magazine, const QString &path);

protected:
    virtual void undoImplementation() {}
    virtual void redoImplementation() {}
    void setId(int id) { m_id = id; }

private:
    int m_id = -1;
};
