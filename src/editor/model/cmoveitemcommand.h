#pragma once

#include "cundocommand.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class CEditorContentModel;

// Moves pages, groups and blocks to another place in the tree as one undo
// step. The multi-base form (moveBases) names the bases by id and puts them
// back at their old paths on undo; the single-base form (path constructor
// and moveTo) serves the up and down buttons.
class CMoveItemCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CMoveItemCommand)

public:
    // Single-base form for the base at path in the model; id -1.
    CMoveItemCommand(CEditorContentModel *model, const QString &path, CUndoCommand *parent = nullptr);
    // An empty multi-base command in the model, id 5.
    explicit CMoveItemCommand(CEditorContentModel *model, CUndoCommand *parent = nullptr);
    ~CMoveItemCommand() override;

    // destinationRow counts rows before the move; negative is the end.
    void moveTo(const QString &destinationParentPath, int destinationRow);
    // Null when a path names nothing or the magazine, when the destination
    // does not resolve or cannot take the bases, or when it lies inside one
    // of them.
    static CMoveItemCommand *moveBases(CEditorContentModel *model, const QStringList &paths,
                                       const QString &destinationParentPath, int destinationRow,
                                       CUndoCommand *parent = nullptr);

    bool commandIsSimple() const { return m_paths.isEmpty(); }
    const QList<unsigned int> &movedBaseIds() const { return m_ids; }
    const QStringList &paths() const { return m_paths; }
    const QString &destinationParentPath() const { return m_destinationParentPath; }
    int destinationRow() const { return m_destinationRow; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    CEditorContentModel *m_model;
    QStringList m_paths;
    QList<unsigned int> m_ids;
    QString m_sourceParentPath;
    QString m_destinationParentPath;
    int m_sourceRow = 0;
    int m_destinationRow = -1;
    // Multi-base form with a row: the bases go right after the anchor, the
    // nearest base before the row that neither moves nor is a shadow (id 0:
    // to the front). Rows of the destination shift when shadows come and
    // go; the anchor's place does not.
    bool m_anchored = false;
    unsigned int m_anchorId = 0;
    // Whether the last redo moved anything; undo reverts only that.
    bool m_done = false;
};
