#pragma once

#include "cupdatepagelayoutcommand.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class CBase;

// Deletes one page, group or block at a base path, or inserts a copy of
// one. The command keeps a detached deep copy of its base; redo and undo
// insert copies of that, never the copy itself.
//
// A pasted copy gets new ids once, at its first redo, with its action
// entries remapped; later redos insert it again with those same ids, so
// actions made after the paste keep their targets.
class CAddRemoveItemCommand : public CUpdatePageLayoutCommand
{
    Q_DECLARE_TR_FUNCTIONS(CAddRemoveItemCommand)

public:
    // A delete command for the base at path in the model; inert (and
    // logged) when the path names nothing.
    CAddRemoveItemCommand(CEditorContentModel *model, const QString &path, CUndoCommand *parent = nullptr);
    CAddRemoveItemCommand(CEditorContentModel *model, const CBase *base, CUndoCommand *parent = nullptr);
    ~CAddRemoveItemCommand() override;

    // Null when the path names nothing or names the magazine.
    static CAddRemoveItemCommand *remove(CEditorContentModel *model, const QString &path,
                                         CUndoCommand *parent = nullptr);
    // One command per path, made from the last path to the first so that
    // earlier paths stay valid while later ones go. Returns the command of
    // the first path, or null for an empty list; several paths need a
    // parent, without one nothing is made and null returned.
    static CAddRemoveItemCommand *remove(CEditorContentModel *model, const QStringList &paths,
                                         CUndoCommand *parent = nullptr);
    static CAddRemoveItemCommand *remove(CEditorContentModel *model, const CBase *base,
                                         CUndoCommand *parent = nullptr);
    static CAddRemoveItemCommand *createCommand(CEditorContentModel *model, const CBase *base,
                                                const QString &targetPath, int row, CUndoCommand *parent = nullptr);
    // Pages after the target's own pages, groups and blocks after all of
    // its children. Null without a target.
    static CUndoCommand *add(CEditorContentModel *model, const QList<CBase *> &bases, const CBase *target,
                             CUndoCommand *parent = nullptr);
    // Pages from row on among the target's pages, groups and blocks from
    // row on among its items; a negative row or one past the end is the
    // end. Null without a target.
    static CUndoCommand *addAt(CEditorContentModel *model, const QList<CBase *> &bases, const CBase *target,
                               int row, CUndoCommand *parent = nullptr);
    // Copies of the bases at paths, put at row of the container at
    // targetPath as addAt puts them. Null when a path names nothing, the
    // magazine or a shadow block, names a base twice, or names a base that
    // the container cannot hold.
    static CUndoCommand *copyTo(CEditorContentModel *model, const QStringList &paths, const QString &targetPath,
                                int row, CUndoCommand *parent = nullptr);
    static CUndoCommand *addToRow(CEditorContentModel *model, const QList<CBase *> &bases, const CBase *target,
                                  int row, CUndoCommand *parent = nullptr);

    // Base paths in tree order: containers before their contents, rows
    // compared as numbers.
    static QStringList sortPaths(const QStringList &paths);

    const QString &path() const { return m_path; }
    const QString &parentPath() const { return m_parentPath; }
    int row() const { return m_row; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    void setTextFor(const CBase *base, bool insert);

    QString m_path;
    QString m_parentPath;
    CBase *m_copy = nullptr;
    int m_row = -1;
    // Whether the last redo really changed the tree; undo reverts only that.
    bool m_done = false;
    // Insert: whether m_copy already carries the ids of the first redo.
    bool m_idsAssigned = false;
};

// Sort key of a base path: each row as four big-endian bytes, so that the
// byte order of two keys is the numeric order of their rows. A path that does
// not parse has the key of the magazine.
QByteArray pathToBinPath(const QString &path);
QString binPathToPath(const QByteArray &binPath);
bool byteArrayComparator(const QByteArray &a, const QByteArray &b);
