/*
 * Presents a project's tree of pages, groups and blocks as a Qt item model. The magazine is the
 * hidden root and is stood for by the invalid index; all other bases are carried as the internal
 * pointer of their index. Lookups translate between indexes, slash-free row paths as CBasePath
 * writes them, ids and bases. Removals and late-arriving shadow blocks are announced to views row
 * by row, and then a structure change is sent through the project, at once or after a hold. Model
 * resets follow the project's own reset state.
 */
#include "ccontentmodel.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "catalogue/cintrospection.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"

#include <QDebug>
#include <QPixmap>

#include <algorithm>

// The project must not be null, as its magazine is read here already. The connection makes the
// model open and close its reset together with the project.
CContentModel::CContentModel(CProject *project, QObject *parent)
    : QAbstractItemModel(parent)
    , m_project(project)
    , m_magazine(project->magazine())
{
    connect(project, &CProject::resetInProgressChanged, this, &CContentModel::setResetInProgress);
}

CContentModel::~CContentModel() = default;

QModelIndex CContentModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks the row and column against rowCount and columnCount, so a null parent base
    // or a row out of range is turned away before childAt.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    CBase *child = baseByIndex(parent)->childAt(row);
    // The row is known, so the index is made directly.
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CContentModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || !index.internalPointer())
        return QModelIndex();
    const CBase *base = static_cast<const CBase *>(index.internalPointer());
    if (base->objectType() == CEnums::None)
        return QModelIndex();
    CBase *parentBase = base->parentBase();
    // Top-level pages hang below the magazine, which has no index, so their parent is the invalid
    // index as Qt expects for top-level items.
    if (!parentBase || parentBase->objectType() == CEnums::Project || parentBase->objectType() == CEnums::None)
        return QModelIndex();
    const int row = rowOf(parentBase);
    return row < 0 ? QModelIndex() : createIndex(row, 0, parentBase);
}

int CContentModel::rowCount(const QModelIndex &parent) const
{
    // Children hang below the first column, as is usual in Qt tree models. The invalid index has
    // column -1 and passes, which gives the magazine's children.
    if (parent.column() > 0)
        return 0;
    const CBase *base = baseByIndex(parent);
    return base ? base->childrenCount() : 0;
}

int CContentModel::columnCount(const QModelIndex &parent) const
{
    return parent.column() <= 0 ? 1 : 0;
}

bool CContentModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) != 0;
}

QVariant CContentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !index.internalPointer() || index.column() != 0)
        return QVariant();
    const CBase *base = static_cast<const CBase *>(index.internalPointer());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return base->title();
    case Qt::DecorationRole:
        return QVariant::fromValue(CIntrospection::getIconForBase(base));
    case Qt::CheckStateRole:
        // Visibility doubles as the check box. Bases other than blocks and groups return no value,
        // so views draw no box for them.
        if (base->objectType() == CEnums::Block || base->objectType() == CEnums::Group)
            return int(static_cast<const CPageItem *>(base)->isVisible() ? Qt::Checked : Qt::Unchecked);
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags CContentModel::flags(const QModelIndex &index) const
{
    // The empty area of a view stands for the magazine, and accepts drops there.
    if (!index.isValid() || !index.internalPointer())
        return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    const CBase *base = static_cast<const CBase *>(index.internalPointer());
    Qt::ItemFlags result;
    switch (base->objectType()) {
    case CEnums::Page:
    case CEnums::Group:
        result = Qt::ItemIsEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsSelectable;
        break;
    case CEnums::Block:
        // Blocks are leaves: they can be dragged but take no drops.
        result = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren | Qt::ItemIsDragEnabled | Qt::ItemIsSelectable;
        break;
    default:
        result = Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsSelectable;
        break;
    }
    if (index.column() == 0) {
        result |= Qt::ItemIsEditable;
        if (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block)
            result |= Qt::ItemIsUserCheckable;
    }
    return result;
}

// Deletes the bases in the given rows, leaving out missing rows and shadow blocks. Returns false
// if nothing is left to remove, otherwise true, even if some of the rows stayed.
bool CContentModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (row < 0 || count <= 0 || (parent.isValid() && parent.model() != this))
        return false;
    CBase *parentBase = baseByIndex(parent);
    if (!parentBase)
        return false;

    // The rows that really go: shadow blocks stay where they are.
    QVector<int> rows;
    for (int r = row; r < row + count; ++r) {
        CBase *child = parentBase->childAt(r);
        if (!child)
            continue;
        if (child->objectType() == CEnums::Block && static_cast<CBlock *>(child)->isShadow())
            continue;
        rows.append(r);
    }
    if (rows.isEmpty())
        return false;

    bool pagesRemoved = false;
    // Each run of adjacent rows is announced on its own, highest first, so
    // that the rows announced are exactly the rows that go and the lower
    // runs keep their numbers meanwhile.
    int end = rows.size();
    while (end > 0) {
        // Finds the last run still to be handled. With rows 2, 3 and 5 to go, 5 is announced and
        // deleted first, then 2 to 3 together.
        int begin = end - 1;
        while (begin > 0 && rows.at(begin - 1) == rows.at(begin) - 1)
            --begin;
        const int first = rows.at(begin);
        const int last = rows.at(end - 1);
        for (int r = first; r <= last; ++r) {
            CBase *child = parentBase->childAt(r);
            if (child->objectType() == CEnums::Block && static_cast<CBlock *>(child)->isMasterBlock()) {
                auto *master = static_cast<CBlock *>(child);
                // The shadows of a master go with it. This happens before beginRemoveRows because
                // each shadow's removal is announced by itself, and Qt does not allow one row
                // change to be announced inside another.
                removeShadowsAnnounced(master);
                master->setMasterBlock(false);
            }
        }
        beginRemoveRows(parent, first, last);
        // Going from the highest row down keeps the numbers of the rows still to be deleted.
        for (int r = last; r >= first; --r) {
            CBase *child = parentBase->childAt(r);
            if (child->objectType() == CEnums::Page)
                pagesRemoved = true;
            delete child;
        }
        endRemoveRows();
        end = begin;
    }
    // The core keeps the page count itself; the recount only matters when
    // pages went away.
    if (pagesRemoved)
        updateMagazinePagesCount();
    emitStructureChanged(pathOfBase(parentBase));
    return true;
}

// An invalid index means the magazine, not null, so callers that must tell the two apart have to
// test the index first. A valid one must come from this model, since its pointer is taken to be a
// CBase.
CBase *CContentModel::baseByIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return m_magazine;
    return static_cast<CBase *>(index.internalPointer());
}

// An invalid index resolves to the magazine, fails the type test and so gives null.
CBlock *CContentModel::blockByIndex(const QModelIndex &index) const
{
    CBase *base = baseByIndex(index);
    return base && base->objectType() == CEnums::Block ? static_cast<CBlock *>(base) : nullptr;
}

CPage *CContentModel::pageByIndex(const QModelIndex &index) const
{
    CBase *base = baseByIndex(index);
    return base && base->objectType() == CEnums::Page ? static_cast<CPage *>(base) : nullptr;
}

// A dynamic cast is used because the container is an interface that is asked for, not one object
// type. Null if the base does not offer it.
CPagesContainer *CContentModel::containerByIndex(const QModelIndex &index) const
{
    return dynamic_cast<CPagesContainer *>(baseByIndex(index));
}

CItemsContainer *CContentModel::itemsContainerByIndex(const QModelIndex &index) const
{
    return dynamic_cast<CItemsContainer *>(baseByIndex(index));
}

// The magazine gives the invalid index, its proper place as the root. A null base, which is
// logged, and a base without a row give the same result, so the answer alone does not tell these
// cases apart.
QModelIndex CContentModel::indexOfItem(const CBase *base, int column) const
{
    if (!base) {
        qWarning() << Q_FUNC_INFO << "Requested index of null base";
        return QModelIndex();
    }
    if (base->objectType() == CEnums::Project)
        return QModelIndex();
    const int row = rowOf(base);
    if (row < 0)
        return QModelIndex();
    return createIndex(row, column, const_cast<CBase *>(base));
}

QModelIndex CContentModel::indexByPath(const QString &path) const
{
    bool ok = false;
    const CBasePath parsed = CBasePath::fromUserString(path, &ok);
    if (!ok)
        return QModelIndex();
    QModelIndex current;
    // Walks down one level per row, each index becoming the parent of the next: rows 1, 0 lead to
    // the first child of the second page. A row that does not exist ends the walk with the invalid
    // index, the same answer as for the magazine.
    for (const int row : parsed.rows()) {
        current = index(row, 0, current);
        if (!current.isValid())
            return QModelIndex();
    }
    return current;
}

QString CContentModel::pathByIndex(const QModelIndex &index) const
{
    // Tested here because baseByIndex would turn an invalid index into the magazine.
    if (!index.isValid())
        return QString();
    return pathOfBase(baseByIndex(index));
}

QString CContentModel::pathOfBase(const CBase *base) const
{
    if (!base || !base->parentBase())
        return QString();
    // The climb gathers rows from the base upwards, so they are reversed at the end: a block at
    // row 2 of a group at row 0 of page 3 yields 2, 0, 3 and becomes 3, 0, 2. The root has no
    // parent and adds no row.
    QVector<int> rows;
    for (const CBase *b = base; b->parentBase(); b = b->parentBase())
        rows.append(rowOf(b));
    std::reverse(rows.begin(), rows.end());
    return CBasePath(rows).toString();
}

// Unlike indexByPath, this can return the magazine itself, and null means that the path did not
// parse or resolve.
CBase *CContentModel::baseByPath(const QString &path) const
{
    bool ok = false;
    const CBasePath parsed = CBasePath::fromUserString(path, &ok);
    return ok ? parsed.resolve(m_magazine) : nullptr;
}

CBlock *CContentModel::blockByPath(const QString &path) const
{
    CBase *base = baseByPath(path);
    return base && base->objectType() == CEnums::Block ? static_cast<CBlock *>(base) : nullptr;
}

CPage *CContentModel::pageByPath(const QString &path) const
{
    CBase *base = baseByPath(path);
    return base && base->objectType() == CEnums::Page ? static_cast<CPage *>(base) : nullptr;
}

CPagesContainer *CContentModel::containerByPath(const QString &path) const
{
    return dynamic_cast<CPagesContainer *>(baseByPath(path));
}

CItemsContainer *CContentModel::itemsContainerByPath(const QString &path) const
{
    return dynamic_cast<CItemsContainer *>(baseByPath(path));
}

// With a scope the search is left to the project and limited to that base; without one the
// magazine is the scope.
CBase *CContentModel::baseById(unsigned int id, CBase *scope) const
{
    if (scope)
        return m_project->baseById(id, scope);
    // The core's registry of ids: a look-up costs the same in any project.
    return CBase::findById(id, m_magazine);
}

int CContentModel::rowOf(const CBase *base) const
{
    return base->indexInParent();
}

// Deletes a master's shadows wherever they sit in the tree, each with its own row announcement and
// structure change. Must not be called between a begin and end call of this model.
void CContentModel::removeShadowsAnnounced(CBlock *master)
{
    // Works on a copy of guarded pointers, so deleting shadows cannot disturb the loop, and one
    // that is already gone reads as null.
    const QVector<QPointer<CBlock>> shadows = master->shadows();
    for (const QPointer<CBlock> &shadow : shadows) {
        if (!shadow)
            continue;
        CBase *parentBase = shadow->parentBase();
        // A shadow outside this magazine's tree has no row that views know of, so it is deleted
        // without an announcement.
        if (!parentBase || parentBase->rootBase() != m_magazine) {
            delete shadow.data();
            continue;
        }
        const int row = rowOf(shadow);
        beginRemoveRows(indexOfItem(parentBase), row, row);
        delete shadow.data();
        endRemoveRows();
        emitStructureChanged(pathOfBase(parentBase));
    }
}

// Does nothing unless the inserted base is a master block. Its shadows are already in the tree at
// this point.
void CContentModel::announceNewShadows(CBase *inserted)
{
    if (!inserted || inserted->objectType() != CEnums::Block)
        return;
    auto *master = static_cast<CBlock *>(inserted);
    if (!master->isMasterBlock())
        return;
    // The core put the shadows in place without telling anyone; views learn
    // of them as if they arrived now.
    const QVector<QPointer<CBlock>> shadows = master->shadows();
    for (const QPointer<CBlock> &shadow : shadows) {
        if (!shadow)
            continue;
        CBase *parentBase = shadow->parentBase();
        if (!parentBase || parentBase->rootBase() != m_magazine)
            continue;
        const int row = rowOf(shadow);
        // Qt expects beginInsertRows before the rows exist. The shadow is therefore taken out for
        // a moment and put back at the same row between the begin and end calls.
        parentBase->takeChild(row);
        beginInsertRows(indexOfItem(parentBase), row, row);
        parentBase->insertChild(row, shadow);
        endInsertRows();
        emitStructureChanged(pathOfBase(parentBase));
    }
}

// Sends the change, or queues its path while changes are held.
void CContentModel::emitStructureChanged(const QString &path)
{
    if (m_holdStructureChanged) {
        m_heldStructurePaths.append(path);
        return;
    }
    emit m_project->structureChanged(path);
}

// Starts or ends a hold. Ending it sends each queued path once, in the order of first arrival:
// "0", "1", "0" goes out as "0", "1".
void CContentModel::holdStructureChanged(bool hold)
{
    m_holdStructureChanged = hold;
    if (hold)
        return;
    m_heldStructurePaths.removeDuplicates();
    // A listener may start a new hold while paths are being sent; the loop then stops and the rest
    // waits for that hold to end. Each path leaves the queue before its signal, so a nested call
    // does not send it again.
    while (!m_heldStructurePaths.isEmpty() && !m_holdStructureChanged) {
        const QString path = m_heldStructurePaths.takeFirst();
        emit m_project->structureChanged(path);
    }
}

void CContentModel::updateMagazinePagesCount()
{
    if (m_magazine)
        m_magazine->updatePagesCount();
}

void CContentModel::setResetInProgress(bool newState)
{
    // Repeated states are ignored, which keeps beginResetModel and endResetModel in pairs.
    if (newState == m_resetInProgress)
        return;
    m_resetInProgress = newState;
    if (m_resetInProgress)
        beginResetModel();
    else
        endResetModel();
    emit resetInProgressChanged(m_resetInProgress);
}

// Makes views read everything again. If a reset is already open, this closes it, and a later end
// reported by the project is then ignored by setResetInProgress.
void CContentModel::reset()
{
    if (!m_resetInProgress) {
        m_resetInProgress = true;
            beginResetModel();
        emit resetInProgressChanged(true);
        // A listener of the signal may have closed the reset already; ending it a second time
        // would break the pairing.
        if (!m_resetInProgress)
            return;
    }
    m_resetInProgress = false;
    endResetModel();
    emit resetInProgressChanged(false);
}
