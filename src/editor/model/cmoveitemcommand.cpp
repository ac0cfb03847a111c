/*
 * Checks a requested move while its paths still describe the tree, then carries it out by base id,
 * because the paths change with the move. Both forms fill m_ids. Redo hands these ids to the model
 * with a destination row, and undo hands them over with the old paths, which the single-base form
 * rebuilds from its source parent and row. m_done ties the two together: undo acts only after a
 * redo that the model reported as done.
 */
#include "cmoveitemcommand.h"

#include "model/cbase.h"
#include "model/cbasepath.h"
#include "model/cblock.h"
#include "ceditorcontentmodel.h"
#include "model/citemscontainer.h"
#include "model/cmagazine.h"
#include "model/cpagescontainer.h"
#include "io/cproject.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

CMoveItemCommand::CMoveItemCommand(CEditorContentModel *model, const QString &path, CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_model(model)
{
    bool ok = false;
    const CBasePath source = CBasePath::fromUserString(path, &ok);
    m_sourceParentPath = source.parent().toString();
    m_sourceRow = std::max(source.lastRow(), 0);
    const CBase *base = ok ? source.resolve(m_model->magazine()) : nullptr;
    // A base without a parent, such as the root, cannot be moved. m_ids then stays empty, and redo
    // returns at once.
    if (base && base->parentBase())
        m_ids.append(base->id());
    else
        qWarning() << Q_FUNC_INFO << "No base to move at" << path;
}

CMoveItemCommand::CMoveItemCommand(CEditorContentModel *model, CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_model(model)
{
    setId(CommandMoveItem);
}

CMoveItemCommand::~CMoveItemCommand() = default;

void CMoveItemCommand::moveTo(const QString &destinationParentPath, int destinationRow)
{
    m_destinationParentPath = CBasePath::normalized(destinationParentPath);
    m_destinationRow = destinationRow;
    setText(tr("Move item in hierarchy"));
}

// Also refuses an empty list, a base named twice, a shadow and a base nested in another moved one.
// The command is created only after all the checks, so a refusal leaves nothing to free.
CMoveItemCommand *CMoveItemCommand::moveBases(CEditorContentModel *model, const QStringList &paths,
                                              const QString &destinationParentPath, int destinationRow,
                                              CUndoCommand *parent)
{
    if (paths.isEmpty())
        return nullptr;
    // The paths in their one text form: the undo puts the bases back at
    // exactly these places.
    QStringList normalized;
    QList<unsigned int> ids;
    QSet<const CBase *> bases;
    bool pages = false;
    bool pageItems = false;
    for (const QString &path : paths) {
        bool ok = false;
        const CBasePath parsed = CBasePath::fromUserString(path, &ok);
        const CBase *base = ok ? parsed.resolve(model->magazine()) : nullptr;
        if (!base || (base->objectType() != CEnums::Page && base->objectType() != CEnums::Group
                      && base->objectType() != CEnums::Block))
            return nullptr;
        // Compares the bases themselves, not the text, so two spellings of one path count as the
        // same base.
        if (bases.contains(base)) {
            qDebug() << Q_FUNC_INFO << "One base is named twice" << path;
            return nullptr;
        }
        // A shadow shows its master on a child page and goes where it goes.
        if (base->objectType() != CEnums::Page && static_cast<const CPageItem *>(base)->isShadow()) {
            qDebug() << Q_FUNC_INFO << "A shadow block moves only with its master" << path;
            return nullptr;
        }
        normalized.append(parsed.toString());
        ids.append(base->id());
        bases.insert(base);
        pages = pages || base->objectType() == CEnums::Page;
        pageItems = pageItems || base->objectType() != CEnums::Page;
    }
    for (const CBase *base : qAsConst(bases)) {
        // Starts at the parent because each base is in the set itself.
        for (const CBase *b = base->parentBase(); b; b = b->parentBase()) {
            if (bases.contains(b)) {
                qDebug() << Q_FUNC_INFO << "A moved base lies inside another moved base";
                return nullptr;
            }
        }
    }
    // The shadows of a moved master are gone while the undo puts the bases
    // back, so a place is counted without those that stood before it.
    for (int i = 0; i < normalized.size(); ++i) {
        const CBasePath place = CBasePath::fromString(normalized.at(i));
        const CBase *parentBase = place.resolve(model->magazine())->parentBase();
        int row = place.lastRow();
        // A block at row 4, with shadows of moved masters at rows 1 and 3, gets row 2 as its place
        // for undo. Siblings that are not blocks fail the cast and do not count.
        for (int r = place.lastRow() - 1; r >= 0; --r) {
            const auto *sibling = qobject_cast<const CBlock *>(parentBase->childAt(r));
            if (sibling && sibling->isShadow() && bases.contains(sibling->master()))
                --row;
        }
        if (row != place.lastRow())
            normalized[i] = place.parent().child(row).toString();
    }
    const CBase *destination = model->baseByPath(destinationParentPath);
    // A mix of pages and page items needs a destination that is both kinds of container.
    if (!destination || (pageItems && !dynamic_cast<const CItemsContainer *>(destination))
        || (pages && !dynamic_cast<const CPagesContainer *>(destination))) {
        qDebug() << Q_FUNC_INFO << "No dest base or dest base can't accept these bases";
        return nullptr;
    }
    // Starts at the destination itself, so moving a base into itself is refused too.
    for (const CBase *b = destination; b; b = b->parentBase()) {
        if (bases.contains(b)) {
            qDebug() << Q_FUNC_INFO << "Destination lies inside a moved base";
            return nullptr;
        }
    }
    auto *command = new CMoveItemCommand(model, parent);
    command->moveTo(destinationParentPath, destinationRow);
    command->m_paths = normalized;
    command->m_ids = ids;
    // A negative row, or one past the last child, gets no anchor; redo passes it on unchanged.
    if (destinationRow >= 0 && destinationRow <= destination->childrenCount()) {
        command->m_anchored = true;
        // With children A, B, C, moving B to row 2 skips B at row 1 and anchors on A, so redo
        // passes row 1. If no child qualifies, the id stays 0.
        for (int r = destinationRow - 1; r >= 0 && !command->m_anchorId; --r) {
            const CBase *child = destination->childAt(r);
            const bool shadow = child->objectType() == CEnums::Block && static_cast<const CBlock *>(child)->isShadow();
            if (!bases.contains(child) && !shadow)
                command->m_anchorId = child->id();
        }
    }
    if (paths.size() >= 2)
        command->setText(tr("Move items in hierarchy"));
    return command;
}

void CMoveItemCommand::redoImplementation()
{
    if (m_ids.isEmpty())
        return;
    int row = m_destinationRow;
    if (m_anchored) {
        const CBase *destination = m_model->baseByPath(m_destinationParentPath);
        const CBase *anchor = m_anchorId ? m_model->baseById(m_anchorId) : nullptr;
        // If the anchor is gone or now has another parent, the row given to moveTo is used as it
        // stands.
        if (!m_anchorId)
            row = 0;
        else if (anchor && destination && anchor->parentBase() == destination)
            row = anchor->indexInParent() + 1;
    }
    m_done = m_model->moveBases(m_ids, m_destinationParentPath, row);
}

void CMoveItemCommand::undoImplementation()
{
    if (!m_done)
        return;
    // Cleared before the move back, so a further undo does nothing until a redo has moved the
    // bases again.
    m_done = false;
    if (!commandIsSimple()) {
        m_model->moveBases(m_ids, m_paths);
        return;
    }
    bool ok = false;
    // Parent path "2 0" and row 5 give "2 0 5".
    const QString path = CBasePath::fromString(m_sourceParentPath, &ok).child(m_sourceRow).toString();
    m_model->moveBases(m_ids, QStringList{path});
}
