/*
 * Turns check box clicks, renames and drops from the views into undo commands sent through
 * execCommand, and carries out the structural changes on the tree. setData and dropMimeData only
 * build a command; insertItem, takeBases, both moveBases, replacePage and attachPage change the
 * tree and announce the rows to the views. Inserts outside replacePage go through insertAnnounced,
 * and both moveBases detach through takeBases and then insert again. While bases are detached they
 * hold back the structure signal, and every way out has to release it.
 */
#include "ceditorcontentmodel.h"

#include "caddremoveitemcommand.h"
#include "model/cbasepath.h"
#include "cbasepropertycommand.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "cmoveitemcommand.h"
#include "model/cpage.h"
#include "ieditor.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaMethod>
#include <QMap>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

// Callers rely on this test before they cast a base to CPageItem; pages and the project fail it.
bool isPageItemKind(const CBase *base)
{
    return base->objectType() == CEnums::Group || base->objectType() == CEnums::Block;
}

bool isShadowBlock(const CBase *base)
{
    // The kind is tested first because the cast is valid for blocks only.
    return base->objectType() == CEnums::Block && static_cast<const CBlock *>(base)->isShadow();
}

// Whether some ancestor of base is in the set.
bool hasAncestorIn(const CBase *base, const QSet<const CBase *> &set)
{
    // The walk starts at the parent, so base itself does not count. Callers can therefore test the
    // members of a set against that same set.
    for (const CBase *b = base->parentBase(); b; b = b->parentBase()) {
        if (set.contains(b))
            return true;
    }
    return false;
}

} // namespace

CEditorContentModel::CEditorContentModel(CProject *project, QObject *parent)
    : CContentModel(project, parent)
{
    // One connection follows every title: a project opened no longer makes
    // one connection to each of its bases.
    connect(m_magazine, &CMagazine::baseTitleChanged, this, &CEditorContentModel::whenTitleChanged);
}

CEditorContentModel::~CEditorContentModel() = default;

bool CEditorContentModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !index.internalPointer())
        return false;
    CBase *base = baseByIndex(index);
    // A command needs a receiver that takes it over. With nobody connected it would leak, so it is
    // deleted here instead and the edit has no effect.
    const bool handedOut = isSignalConnected(QMetaMethod::fromSignal(&CEditorContentModel::execCommand));
    if (role == Qt::CheckStateRole) {
        if (!isPageItemKind(base))
            return false;
        // Each click toggles; the value passed in is not read.
        auto *command = new CBasePropertyCommand(base);
        command->setProperty(CPageItem::VisibleProperty, QVariant(!static_cast<CPageItem *>(base)->isVisible()));
        if (handedOut)
            emit execCommand(command);
        else
            delete command;
        return true;
    }
    if (role == Qt::EditRole) {
        if (index.column() != 0)
            return false;
        // The title of a shadow cannot be edited through the view. The kind test keeps pages and
        // the project away from the cast.
        if (isPageItemKind(base) && static_cast<CPageItem *>(base)->isShadow())
            return false;
        // An unchanged title counts as success but makes no command, so closing the editor without
        // typing adds nothing to the history.
        if (QVariant(base->getProperty(CBase::TitleProperty)) == value)
            return true;
        auto *command = new CBasePropertyCommand(base);
        command->setProperty(CBase::TitleProperty, value);
        if (handedOut)
            emit execCommand(command);
        else
            delete command;
        return true;
    }
    return false;
}

QStringList CEditorContentModel::mimeTypes() const
{
    return {contentTreeMimeType(), textPlainMimeType()};
}

Qt::DropActions CEditorContentModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

QMimeData *CEditorContentModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    // All dragged bases are gathered first, because a parent may come later in the index list than
    // its child.
    QSet<const CBase *> given;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && index.internalPointer())
            given.insert(baseByIndex(index));
    }
    // A dragged child of a dragged item travels with its parent.
    QList<const CBase *> bases;
    QSet<const CBase *> collected;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || !index.internalPointer())
            continue;
        const CBase *base = baseByIndex(index);
        // Several indexes can name one base, such as the cells of one row. It must be written once
        // only, since readDragPaths refuses a repeated path.
        if (collected.contains(base))
            continue;
        const QModelIndex parentIndex = index.parent();
        if (parentIndex.isValid() && given.contains(baseByIndex(parentIndex)))
            continue;
        collected.insert(base);
        bases.append(base);
    }

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The count travels as 16 bits and readDragPaths casts it back to unsigned: 40000 is stored as
    // -25536 and read as 40000 again.
    stream << qint16(bases.size() & 0xffff);
    QByteArray textBytes;
    QTextStream text(&textBytes, QIODevice::WriteOnly);
    for (const CBase *base : qAsConst(bases)) {
        // This leaves before the QMimeData is allocated, so nothing has to be freed.
        if (base->objectType() == CEnums::None)
            return nullptr;
        const QString path = pathOfBase(base);
        stream << path;
        // One arg call with three strings replaces all markers in a single pass, so a title that
        // itself contains %3 stays as typed. Chained calls would put the path into it.
        text << QStringLiteral("%1 (%2) %3\n").arg(QString::number(int(base->objectType())), base->title(), path);
    }
    // The text stream buffers its output; without the flush textBytes could still be incomplete
    // when it is copied into the mime data.
    text.flush();
    auto *data = new QMimeData;
    const QStringList types = mimeTypes();
    data->setData(types.first(), bytes);
    data->setData(types.last(), textBytes);
    return data;
}

// Paths are appended to the list as they are read and stay there on failure, so the result has to
// be checked before the list is used.
bool CEditorContentModel::readDragPaths(const QMimeData *data, QStringList *paths)
{
    if (!data || !data->hasFormat(contentTreeMimeType()))
        return false;
    const QByteArray bytes = data->data(contentTreeMimeType());
    QDataStream stream(bytes);
    qint16 rawCount = 0;
    stream >> rawCount;
    const quint16 count = quint16(rawCount);
    QSet<QString> seen;
    for (quint16 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString text;
        stream >> text;
        // Data cut short names fewer paths than it claims; read what is there.
        if (stream.status() != QDataStream::Ok)
            break;
        // Read once here, so that every later step, the undo included, sees
        // the same text for the same base.
        bool ok = false;
        const QString path = CBasePath::fromUserString(text, &ok).toString();
        if (!ok) {
            qWarning() << Q_FUNC_INFO << "Dragged path does not parse" << text;
            return false;
        }
        // The comparison uses the normalised text, so two spellings of one path also count as a
        // duplicate.
        if (seen.contains(path)) {
            qWarning() << Q_FUNC_INFO << "Dragged path given twice" << path;
            return false;
        }
        seen.insert(path);
        paths->append(path);
    }
    return true;
}

bool CEditorContentModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                       const QModelIndex &parent)
{
    Q_UNUSED(column)
    if (!data || !data->hasFormat(contentTreeMimeType()))
        return false;
    if (action != Qt::MoveAction && action != Qt::CopyAction) {
        qDebug() << Q_FUNC_INFO << "Drop action" << action << "changes nothing";
        return false;
    }
    QString destination;
    int destinationRow = row;
    // A block takes no dropped children, so a drop on it means the place right after it in its own
    // parent. For a block in row 3 the destination row is 4, whatever row the view passed.
    if (const CBlock *block = parent.isValid() ? blockByIndex(parent) : nullptr) {
        destination = pathOfBase(block->parentBase());
        destinationRow = rowOf(block) + 1;
    } else {
        destination = pathByIndex(parent);
    }
    QStringList paths;
    CUndoCommand *command = nullptr;
    if (readDragPaths(data, &paths)) {
        if (action == Qt::MoveAction)
            command = CMoveItemCommand::moveBases(this, paths, destination, destinationRow, nullptr);
        else
            command = CAddRemoveItemCommand::copyTo(this, paths, destination, destinationRow, nullptr);
    }
    if (!command)
        qDebug() << Q_FUNC_INFO << "Move operation is not valid";
    if (isSignalConnected(QMetaMethod::fromSignal(&CEditorContentModel::execCommand)))
        emit execCommand(command);
    else
        delete command;
    return false;
}

bool CEditorContentModel::insertAnnounced(CBase *parentBase, int row, CBase *base)
{
    // The tree is asked before beginInsertRows, because an announced insert cannot be called off.
    // Once this test has passed, the insert has to happen. A null parent is refused here too, so
    // callers may pass on a failed lookup.
    if (!parentBase || parentBase->rootBase() != m_magazine || !parentBase->canInsertChild(row, base))
        return false;
    beginInsertRows(indexOfItem(parentBase), row, row);
    parentBase->insertChild(row, base);
    endInsertRows();
    // Shadows are announced only after the bracket is closed, so the views have finished with this
    // row before they hear of others.
    announceNewShadows(base);
    return true;
}

CBase *CEditorContentModel::insertItem(const QModelIndex &parent, CBase *base, int row)
{
    if (!base)
        return nullptr;
    // The top level takes no blocks, so a block needs a valid parent index. For other kinds the
    // invalid index stands for the magazine.
    if (base->objectType() == CEnums::Block && !parent.isValid())
        return nullptr;
    CBase *target = baseByIndex(parent);
    if ((parent.isValid() && parent.model() != this) || !insertAnnounced(target, row, base)) {
        qWarning() << Q_FUNC_INFO << "Could not insert item" << int(base->objectType());
        return nullptr;
    }
    m_lastInsertedBase = base;
    if (base->objectType() == CEnums::Page)
        updateMagazinePagesCount();
    emitStructureChanged(pathOfBase(target));
    return base;
}

// After a successful take the bases have no parent, and the caller has to insert or delete each
// one.
bool CEditorContentModel::takeBases(const QList<CBase *> &bases)
{
    // All checks first: a take that stops half-way would leave bases
    // detached and lost.
    QSet<const CBase *> set;
    for (const CBase *base : bases) {
        if (!base || !base->parentBase() || base->rootBase() != m_magazine || set.contains(base)) {
            qWarning() << Q_FUNC_INFO << "Base cannot be taken out of the tree";
            return false;
        }
        set.insert(base);
    }
    // This needs a second loop because the set must be complete first: an ancestor may be listed
    // after the base that lies inside it.
    for (const CBase *base : bases) {
        if (hasAncestorIn(base, set)) {
            qWarning() << Q_FUNC_INFO << "Base lies inside another base that is taken too";
            return false;
        }
    }
    // Last row first: a take then leaves the rows of the siblings before it
    // as they were, where taking many children of one container first to
    // last would number all the rest again at every take.
    QVector<QPair<int, CBase *>> order;
    order.reserve(bases.size());
    for (CBase *base : bases)
        order.append({rowOf(base), base});
    // Rows 1, 2 and 4 of one parent are taken as 4, 2, 1. Rows of different parents may mix in
    // this order, as they do not affect each other.
    std::stable_sort(order.begin(), order.end(),
                     [](const QPair<int, CBase *> &a, const QPair<int, CBase *> &b) { return a.first > b.first; });
    for (const auto &entry : qAsConst(order)) {
        CBase *base = entry.second;
        CBase *parentBase = base->parentBase();
        // The shadows of a master would be dropped by the core without a
        // word when it lands elsewhere; they go now, announced, and come
        // back with the master.
        if (base->objectType() == CEnums::Block && static_cast<CBlock *>(base)->isMasterBlock())
            removeShadowsAnnounced(static_cast<CBlock *>(base));
        // The row is asked for again instead of using the sorted one, because removing the shadows
        // of this or an earlier master may have shifted it.
        const int row = rowOf(base);
        beginRemoveRows(indexOfItem(parentBase), row, row);
        parentBase->takeChild(row);
        emitStructureChanged(pathOfBase(parentBase));
        endRemoveRows();
    }
    return true;
}

bool CEditorContentModel::moveBases(QList<unsigned int> ids, const QString &destination, int row)
{
    // Pages and page items are gathered apart because a container keeps its pages before its
    // items, so the two get different insert positions.
    QList<CBase *> pages;
    QList<CBase *> items;
    QSet<const CBase *> moved;
    for (unsigned int id : qAsConst(ids)) {
        CBase *base = baseById(id);
        if (!base) {
            qWarning() << Q_FUNC_INFO << "Could not resolve base by id" << id;
            return false;
        }
        if (moved.contains(base)) {
            qWarning() << Q_FUNC_INFO << "Base given twice" << id;
            return false;
        }
        if (base->objectType() == CEnums::Page) {
            pages.append(base);
        } else if (isPageItemKind(base) && !isShadowBlock(base)) {
            items.append(base);
        } else {
            qWarning() << Q_FUNC_INFO << "Base of this kind cannot move" << int(base->objectType());
            return false;
        }
        moved.insert(base);
    }
    CBase *dest = baseByPath(destination);
    if (!dest) {
        qWarning() << Q_FUNC_INFO << "Destination does not resolve" << destination;
        return false;
    }
    // The casts ask what the destination can hold. When pages and items move together it has to be
    // both kinds of container.
    auto *pagesDest = dynamic_cast<CPagesContainer *>(dest);
    auto *itemsDest = dynamic_cast<CItemsContainer *>(dest);
    if ((!pages.isEmpty() && !pagesDest) || (!items.isEmpty() && !itemsDest)) {
        qWarning() << Q_FUNC_INFO << "Destination cannot take these bases" << destination;
        return false;
    }
    // A base moved into its own subtree would make the tree cyclic.
    if (moved.contains(dest) || hasAncestorIn(dest, moved)) {
        qWarning() << Q_FUNC_INFO << "Destination lies inside a moved base" << destination;
        return false;
    }
    for (const CBase *base : qAsConst(moved)) {
        if (hasAncestorIn(base, moved)) {
            qWarning() << Q_FUNC_INFO << "A moved base lies inside another moved base";
            return false;
        }
    }

    // The row counts positions before the take. The children before it
    // that stay tell where that position is afterwards; the take may delete
    // some of them (the shadows of a moved master), so they are watched
    // rather than trusted.
    const int count = dest->childrenCount();
    // Both a negative row and one past the last child mean the end.
    const bool toEnd = row < 0 || row > count;
    // With children A, B, C, D and row 3, moving B leaves A and C in this list. The row then
    // becomes 2, and B lands between C and D as the caller meant.
    QVector<QPointer<CBase>> before;
    if (!toEnd) {
        for (int r = 0; r < row; ++r) {
            CBase *child = dest->childAt(r);
            if (!moved.contains(child))
                before.append(child);
        }
    }

    // The take and the inserts each report a structure change. Holding these back keeps listeners
    // from acting on a tree whose moved bases are still detached.
    holdStructureChanged(true);
    if (!takeBases(pages + items)) {
        holdStructureChanged(false);
        return false;
    }
    if (toEnd) {
        // The take may have lowered the child count, so the end is worked out again below,
        // separately for pages and items.
        row = -1;
    } else {
        // A watched child that was deleted reads as null and is not counted, so the row shrinks
        // with every vanished shadow.
        row = int(std::count_if(before.cbegin(), before.cend(),
                                [dest](const QPointer<CBase> &child) { return child && child->parentBase() == dest; }));
    }

    auto place = [this, dest](CBase *base, int at) {
        if (insertAnnounced(dest, at, base))
            return;
        // Not expected after the checks above; the base must not get lost.
        qWarning() << Q_FUNC_INFO << "Could not insert moved base, appending it";
        // The end depends on the kind: a page goes after the last page, an item after the last
        // child. If that is refused as well, the base is deleted, since nothing owns it any more.
        const int end = base->objectType() == CEnums::Page ? dynamic_cast<CPagesContainer *>(dest)->pagesCount()
                                                           : dest->childrenCount();
        if (!insertAnnounced(dest, end, base))
            delete base;
    };
    if (!pages.isEmpty()) {
        const int pageCount = pagesDest->pagesCount();
        // A page cannot stand among the items: in a container with 2 pages, a drop at row 5 puts
        // it at row 2. Counting up from there keeps the order of the ids.
        int first = row < 0 || row > pageCount ? pageCount : row;
        for (CBase *page : qAsConst(pages))
            place(page, first++);
    }
    if (!items.isEmpty()) {
        // The count is taken after the pages have arrived. Items never go before a page: with 3
        // pages and row 1 the first item lands at row 3.
        const int childCount = dest->childrenCount();
        int first = row < 0 || row > childCount ? childCount : row;
        if (pagesDest)
            first = std::max(first, pagesDest->pagesCount());
        for (CBase *item : qAsConst(items))
            place(item, first++);
    }
    if (!pages.isEmpty())
        updateMagazinePagesCount();
    emitStructureChanged(pathOfBase(dest));
    holdStructureChanged(false);
    return true;
}

bool CEditorContentModel::moveBases(QList<unsigned int> ids, const QStringList &paths)
{
    if (ids.size() != paths.size())
        return false;
    // Each place, in tree order, with the id of the base that goes there.
    QMap<CBasePath, unsigned int> places;
    for (int i = 0; i < paths.size(); ++i) {
        bool ok = false;
        const CBasePath path = CBasePath::fromUserString(paths.at(i), &ok);
        // The root path names no parent and no row, so nothing can be inserted there.
        if (!ok || path.isRoot()) {
            qWarning() << Q_FUNC_INFO << "No place to put a base back at" << paths.at(i);
            return false;
        }
        if (places.contains(path)) {
            qWarning() << Q_FUNC_INFO << "Path given twice" << path.toString();
            return false;
        }
        places.insert(path, ids.at(i));
    }
    QList<CBase *> bases;
    for (auto it = places.constBegin(); it != places.constEnd(); ++it) {
        CBase *base = baseById(it.value());
        if (!base) {
            qWarning() << Q_FUNC_INFO << "Could not resolve base to put back" << it.key().toString();
            return false;
        }
        bases.append(base);
    }
    // Where a base stood before the take, kept under the same position as in bases, for use when
    // its place cannot be restored.
    struct Origin
    {
        CBase *parent;
        int row;
    };
    QVector<Origin> origins;
    // This must run before takeBases, which detaches the bases and so loses their parent and row.
    for (const CBase *base : qAsConst(bases))
        origins.append({base->parentBase(), rowOf(base)});

    holdStructureChanged(true);
    if (!takeBases(bases)) {
        holdStructureChanged(false);
        return false;
    }
    bool pagesMoved = false;
    int i = 0;
    // Tree order fills lower rows first. With rows 1 and 3 of one parent to restore, row 3 is
    // reached when row 1 is occupied again, so both end up at their recorded places.
    for (auto it = places.constBegin(); it != places.constEnd(); ++it, ++i) {
        const CBasePath &path = it.key();
        CBase *base = bases.at(i);
        pagesMoved = pagesMoved || base->objectType() == CEnums::Page;
        // The parent is resolved only now, as it may itself be a base put back in an earlier
        // round. If it does not resolve, insertAnnounced refuses the null.
        if (insertAnnounced(path.parent().resolve(m_magazine), path.lastRow(), base))
            continue;
        // The place is gone; the base goes back where it was taken from.
        qWarning() << Q_FUNC_INFO << "Could not put base back at" << path.toString();
        CBase *origin = origins.at(i).parent;
        // The old parent may have fewer children now, so the row is capped: row 4 with 2 children
        // left becomes row 2.
        const int back = std::min(origins.at(i).row, origin ? origin->childrenCount() : 0);
        if (!insertAnnounced(origin, back, base))
            delete base;
    }
    if (pagesMoved)
        updateMagazinePagesCount();
    holdStructureChanged(false);
    return true;
}

bool CEditorContentModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                                   const QModelIndex &destinationParent, int destinationChild)
{
    const CBase *source = baseByIndex(sourceParent);
    QList<unsigned int> ids;
    for (int r = sourceRow; r < sourceRow + count; ++r) {
        // All rows are turned into ids before anything moves, so a row without a child refuses the
        // whole move with the tree unchanged.
        const CBase *child = source ? source->childAt(r) : nullptr;
        if (!child)
            return false;
        ids.append(child->id());
    }
    // Qt counts destinationChild before the rows leave, as moveBases does, so it is passed on
    // unadjusted.
    return moveBases(ids, pathByIndex(destinationParent), destinationChild);
}

void CEditorContentModel::replacePage(CPage *page, const CPage *source)
{
    if (!page || !source || page == source)
        return;
    // A page outside this magazine has no rows in the views, so it is copied in one call without
    // announcements.
    if (page->rootBase() != m_magazine) {
        page->copy(source, true);
        return;
    }
    const QModelIndex pageIndex = indexOfItem(page);
    // Shadows are removed with announcements of their own, which has to be over before the bracket
    // for the page's children opens.
    for (CPageItem *item : page->items()) {
        if (item->objectType() == CEnums::Block && static_cast<CBlock *>(item)->isMasterBlock())
            removeShadowsAnnounced(static_cast<CBlock *>(item));
    }
    // The old sub-pages and items go first, then the copies come. A copy
    // keeps the ids of the source, so undo and redo give back the very
    // objects that actions name.
    if (page->childrenCount() > 0) {
        beginRemoveRows(pageIndex, 0, page->childrenCount() - 1);
        // The loop ends because a deleted child leaves its parent. Going from the last row spares
        // renumbering the others.
        while (page->childrenCount() > 0)
            delete page->childAt(page->childrenCount() - 1);
        endRemoveRows();
    }
    page->copy(source, false);
    QList<CBase *> arriving;
    for (int row = 0; row < source->childrenCount(); ++row) {
        const CBase *child = source->childAt(row);
        // Shadows are not cloned; those that belong to the new masters are announced at the end.
        // Pages are tested first because they are not page items and must not reach the cast.
        if (child->objectType() == CEnums::Page || !static_cast<const CPageItem *>(child)->isShadow())
            arriving.append(child->clone(true));
    }
    // An empty list would announce the range 0 to -1, which is no valid range, so both halves of
    // the bracket are skipped.
    if (!arriving.isEmpty())
        beginInsertRows(pageIndex, 0, arriving.size() - 1);
    int inserted = 0;
    for (CBase *child : qAsConst(arriving)) {
        // The row advances only on success, so a refused child leaves no gap and the next one
        // takes its row.
        if (page->insertChild(inserted, child))
            ++inserted;
        else
            delete child;
    }
    if (!arriving.isEmpty())
        endInsertRows();
    // The views were told of arriving.size() rows. If 5 were announced and 4 went in, only a reset
    // makes them read the real rows again, which also covers the shadows.
    if (inserted != arriving.size()) {
        qWarning() << Q_FUNC_INFO << "Page content did not copy as announced";
        beginResetModel();
        endResetModel();
    } else {
        for (CPageItem *item : page->items())
            announceNewShadows(item);
    }
    updateMagazinePagesCount();
    emitStructureChanged(pathOfBase(page));
}

CBase *CEditorContentModel::attachPage(const QModelIndex &index)
{
    QModelIndex containerIndex = index;
    CBase *base = baseByIndex(index);
    // For a block the container is its parent. When that is neither a page nor the project, no
    // container is found and the result is null.
    if (base && base->objectType() == CEnums::Block) {
        containerIndex = index.parent();
        base = baseByIndex(containerIndex);
    }
    CPagesContainer *container = nullptr;
    if (base && base->objectType() == CEnums::Project)
        container = m_magazine;
    else if (base && base->objectType() == CEnums::Page)
        container = static_cast<CPage *>(base);
    if (!container || !container->canCreatePage())
        return nullptr;
    // The new page follows the last page but stands before the items: with 2 pages and 3 items it
    // gets row 2.
    const int row = container->pagesCount();
    // Made without a parent, the page belongs to this method until the insert succeeds, hence the
    // delete on refusal.
    auto *page = new CPage(nullptr);
    if (!insertAnnounced(base, row, page)) {
        qWarning() << Q_FUNC_INFO << "Could not attach page";
        delete page;
        return nullptr;
    }
    m_lastInsertedBase = page;
    updateMagazinePagesCount();
    emitStructureChanged(pathOfBase(base));
    return page;
}

void CEditorContentModel::whenTitleChanged(CBase *base)
{
    // The rows come back whole at the end of a reset.
    if (m_resetInProgress || base == m_magazine)
        return;
    // A base that is not in the tree gives an invalid index, and then no view has a row to
    // refresh.
    const QModelIndex index = indexOfItem(base, 0);
    if (index.isValid())
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::CheckStateRole});
}
