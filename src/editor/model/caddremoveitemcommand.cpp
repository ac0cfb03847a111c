/*
 * Inserts and deletes pages, groups and blocks as undoable steps, with the command id telling the
 * two directions apart. Each command holds a private template of the item, and whatever enters the
 * model is a fresh clone of it, so undo and redo can repeat. Places are stored as paths and rows
 * and resolved again on every run. Redo records in m_done whether it changed the model, and undo
 * acts only if it did. The static functions build the commands; those for several items depend on
 * creation order, since each command's rows assume that the earlier ones have run.
 */
#include "caddremoveitemcommand.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "ceditorcontentmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"
#include "ieditor.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

QByteArray pathToBinPath(const QString &path)
{
    const QVector<int> rows = CBasePath::fromUserString(path).rows();
    QByteArray bin;
    bin.reserve(rows.size() * 4);
    for (const int row : rows) {
        char bytes[4];
        // The highest byte goes first, so byteArrayComparator orders rows by number: row 2 ends in
        // 02 and row 10 in 0A, while as text "10" would come before "2". Row 258 becomes 00 00 01
        // 02.
        qToBigEndian(quint32(row), bytes);
        bin.append(bytes, 4);
    }
    return bin;
}

QString binPathToPath(const QByteArray &binPath)
{
    QVector<int> rows;
    rows.reserve(binPath.size() / 4);
    // Only whole groups of four bytes are read; 10 bytes give two rows and the last two bytes are
    // ignored.
    for (int i = 0; i + 4 <= binPath.size(); i += 4)
        rows.append(int(qFromBigEndian<quint32>(binPath.constData() + i)));
    return CBasePath(rows).toString();
}

bool byteArrayComparator(const QByteArray &a, const QByteArray &b)
{
    const int common = std::min(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        // Plain char may be signed, which would put byte 0x80 before 0x7F.
        const uchar x = uchar(a.at(i));
        const uchar y = uchar(b.at(i));
        if (x != y)
            return x < y;
    }
    // With an equal common part the shorter path comes first, so a container precedes its
    // descendants. Equal arrays give false, as a sort predicate must.
    return a.size() < b.size();
}

QStringList CAddRemoveItemCommand::sortPaths(const QStringList &paths)
{
    QVector<CBasePath> parsed;
    parsed.reserve(paths.size());
    for (const QString &path : paths)
        parsed.append(CBasePath::fromUserString(path));
    // Sorts parsed paths, not text; duplicates are kept, and the result is in the form toString
    // gives.
    std::stable_sort(parsed.begin(), parsed.end());
    QStringList sorted;
    sorted.reserve(parsed.size());
    for (const CBasePath &path : qAsConst(parsed))
        sorted.append(path.toString());
    return sorted;
}

CAddRemoveItemCommand::CAddRemoveItemCommand(CEditorContentModel *model, const QString &path, CUndoCommand *parent)
    : CUpdatePageLayoutCommand(model, parent)
    , m_path(CBasePath::normalized(path))
{
    setId(CommandDeleteItem);
    const CBase *base = model->baseByPath(m_path);
    // The root has no parent to be put back into, so it cannot be deleted. Returning here leaves
    // no template, and redo and undo then do nothing.
    if (!base || !base->parentBase()) {
        qWarning() << Q_FUNC_INFO << "No base to delete at" << path;
        return;
    }
    m_parentPath = model->pathOfBase(base->parentBase());
    // Taken at construction, so undo brings back the item as it was then, together with its row.
    m_copy = base->clone(true);
    m_row = base->indexInParent();
    setTextFor(base, false);
}

CAddRemoveItemCommand::CAddRemoveItemCommand(CEditorContentModel *model, const CBase *base, CUndoCommand *parent)
    : CUpdatePageLayoutCommand(model, parent)
    , m_copy(base ? base->clone(true) : nullptr)
{
}

CAddRemoveItemCommand::~CAddRemoveItemCommand()
{
    // Only the template belongs to the command; inserted clones are separate objects and are not
    // touched here.
    delete m_copy;
}

void CAddRemoveItemCommand::setTextFor(const CBase *base, bool insert)
{
    if (base->objectType() == CEnums::Block) {
        const QString type = static_cast<const CBlock *>(base)->typeStr();
        setText(insert ? tr("Insert %1 block").arg(type) : tr("Delete %1 block").arg(type));
    } else {
        setText(insert ? tr("Insert page") : tr("Delete page"));
    }
}

CAddRemoveItemCommand *CAddRemoveItemCommand::remove(CEditorContentModel *model, const QString &path,
                                                     CUndoCommand *parent)
{
    const CBase *base = model->baseByPath(path);
    if (!base || !base->parentBase()) {
        qWarning() << Q_FUNC_INFO << "No base to delete at" << path;
        return nullptr;
    }
    return new CAddRemoveItemCommand(model, path, parent);
}

CAddRemoveItemCommand *CAddRemoveItemCommand::remove(CEditorContentModel *model, const QStringList &paths,
                                                     CUndoCommand *parent)
{
    // Without a parent to hold them, all commands but the returned one would
    // be lost, and their deletions with them.
    if (!parent && paths.size() > 1) {
        qWarning() << Q_FUNC_INFO << "Several paths need a parent command:" << paths;
        return nullptr;
    }
    CAddRemoveItemCommand *first = nullptr;
    // Back to front, so that with ascending paths each deletion leaves the remaining ones valid:
    // for rows 1 and 3 of one container, 3 goes first and 1 still names the same item. The other
    // way round, the item at 3 would have moved to 2. Paths that do not resolve are skipped.
    for (int i = paths.size() - 1; i >= 0; --i) {
        if (CAddRemoveItemCommand *command = remove(model, paths.at(i), parent))
            first = command;
    }
    // The command created last, which belongs to the earliest path that resolved; null if none
    // did.
    return first;
}

CAddRemoveItemCommand *CAddRemoveItemCommand::remove(CEditorContentModel *model, const CBase *base,
                                                     CUndoCommand *parent)
{
    return base ? remove(model, model->pathOfBase(base), parent) : nullptr;
}

CAddRemoveItemCommand *CAddRemoveItemCommand::createCommand(CEditorContentModel *model, const CBase *base,
                                                            const QString &targetPath, int row, CUndoCommand *parent)
{
    bool ok = false;
    const CBasePath target = CBasePath::fromUserString(targetPath, &ok);
    if (!base || !ok || row < 0) {
        qWarning() << Q_FUNC_INFO << "Nothing to insert, or no place at" << targetPath << row;
        return nullptr;
    }
    auto *command = new CAddRemoveItemCommand(model, base, parent);
    // The id makes redo and undo take their insertion branch.
    command->setId(CommandInsertItem);
    command->m_parentPath = target.toString();
    // Where the item will be after the redo, which is how undo finds it: a target at rows 0, 2
    // with row 1 gives 0, 2, 1.
    command->m_path = target.child(row).toString();
    command->m_row = row;
    command->setTextFor(base, true);
    return command;
}

CUndoCommand *CAddRemoveItemCommand::add(CEditorContentModel *model, const QList<CBase *> &bases,
                                         const CBase *target, CUndoCommand *parent)
{
    return addAt(model, bases, target, -1, parent);
}

CUndoCommand *CAddRemoveItemCommand::addAt(CEditorContentModel *model, const QList<CBase *> &bases,
                                           const CBase *target, int row, CUndoCommand *parent)
{
    if (!target) {
        qWarning() << Q_FUNC_INFO << "No container to insert into";
        return nullptr;
    }
    auto *command = new CUndoCommand(tr("Insert"), parent);
    const QString targetPath = model->pathOfBase(target);
    const int children = target->childrenCount();
    int counter = 0;
    if (const auto *pages = dynamic_cast<const CPagesContainer *>(target)) {
        const int pageCount = pages->pagesCount();
        // A negative row or one past the pages appends: with 3 pages, -1 and 5 both give 3.
        const int first = row < 0 || row > pageCount ? pageCount : row;
        for (const CBase *base : bases) {
            // The counter moves only for accepted bases, so skipped ones leave no gap in the rows.
            if (base && base->objectType() == CEnums::Page)
                createCommand(model, base, targetPath, first + counter++, command);
        }
    }
    if (const auto *items = dynamic_cast<const CItemsContainer *>(target)) {
        // Items come after the pages, those just inserted included.
        const int firstItem = items->firstItemRow();
        // With 3 pages and 2 items there are 5 children. If 2 pages were just added, row 1 is
        // raised to 3 and shifted to 5, while row -1 gives 5 + 2 = 7.
        const int first = (row < 0 || row > children ? children : std::max(row, firstItem)) + counter;
        counter = 0;
        for (const CBase *base : bases) {
            if (base && (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block))
                createCommand(model, base, targetPath, first + counter++, command);
        }
    }
    return command;
}

CUndoCommand *CAddRemoveItemCommand::copyTo(CEditorContentModel *model, const QStringList &paths,
                                            const QString &targetPath, int row, CUndoCommand *parent)
{
    const CBase *target = model->baseByPath(targetPath);
    if (!target || paths.isEmpty())
        return nullptr;
    QList<CBase *> bases;
    for (const QString &path : paths) {
        CBase *base = model->baseByPath(path);
        // All or nothing: one path that is unresolved, the root or a repeat rejects the whole copy
        // before any command exists.
        if (!base || !base->parentBase() || bases.contains(base))
            return nullptr;
        const bool fits = base->objectType() == CEnums::Page ? dynamic_cast<const CPagesContainer *>(target) != nullptr
                                                             : dynamic_cast<const CItemsContainer *>(target) != nullptr;
        // Pages need a container of pages, other items a container of items, and shadow blocks are
        // not copied.
        if (!fits || (base->objectType() == CEnums::Block && static_cast<CBlock *>(base)->isShadow()))
            return nullptr;
        bases.append(base);
    }
    return addAt(model, bases, target, row, parent);
}

CUndoCommand *CAddRemoveItemCommand::addToRow(CEditorContentModel *model, const QList<CBase *> &bases,
                                              const CBase *target, int row, CUndoCommand *parent)
{
    if (!target) {
        qWarning() << Q_FUNC_INFO << "No container to insert into";
        return nullptr;
    }
    auto *command = new CUndoCommand(tr("Insert"), parent);
    const QString targetPath = model->pathOfBase(target);
    for (const CBase *base : bases) {
        // Unlike addAt, rows are used as given, without clamping or separating pages from items; a
        // null base uses up no row.
        if (base)
            createCommand(model, base, targetPath, row++, command);
    }
    return command;
}

void CAddRemoveItemCommand::redoImplementation()
{
    CEditorContentModel *contentModel = model();
    if (!m_copy)
        return;
    if (id() == CommandInsertItem) {
        CBase *target = contentModel->baseByPath(m_parentPath);
        if (!target) {
            qWarning() << Q_FUNC_INFO << "Insertion target does not resolve" << m_parentPath;
            // Tells undo that there is nothing to take out.
            m_done = false;
            return;
        }
        // Done once only, so an item that is inserted again after an undo has the same ids as
        // before and later commands still match it.
        if (!m_idsAssigned) {
            // The first redo gives the copy its own ids and points its
            // actions at them; the template keeps those ids from now on.
            QMap<unsigned int, unsigned int> map;
            CBase *fresh = m_copy->copy(&map);
            CScriptAdaptor::recursiveApplyScriptMapping(fresh, map);
            delete m_copy;
            m_copy = fresh;
            m_idsAssigned = true;
        }
        CBase *copy = m_copy->clone(true);
        if (!contentModel->insertItem(contentModel->indexOfItem(target), copy, m_row)) {
            // A refused clone still belongs to this function.
            delete copy;
            m_done = false;
            return;
        }
        m_done = true;
        QList<CBase *> bases;
        for (CBase::Container<CBase *>::iterator it(copy, 0), end(copy, -1); it != end; ++it)
            bases.append(*it);
        // Descendants first, the copy itself last.
        for (int i = bases.size() - 1; i >= 0; --i) {
            if (CScriptAdaptor *adaptor = bases.at(i)->scriptAdaptor()) {
                // Switching off first makes the switch on a real change, even if the adaptor came
                // in active.
                adaptor->setActive(false);
                adaptor->setActive(true);
            }
        }
        return;
    }
    // Lock and unlock have to stay paired, so nothing between them returns early.
    lockBlockPlacementUpdate();
    const QModelIndex index = contentModel->indexByPath(m_path);
    // An invalid index or a refused removal leaves m_done false, and undo then inserts nothing.
    m_done = index.isValid() && contentModel->removeRows(index.row(), 1, index.parent());
    unlockBlockPlacementUpdate();
}

void CAddRemoveItemCommand::undoImplementation()
{
    CEditorContentModel *contentModel = model();
    if (!m_copy || !m_done)
        return;
    // Cleared before the work, so a second undo without a successful redo between them does
    // nothing.
    m_done = false;
    if (id() == CommandInsertItem) {
        const QModelIndex index = contentModel->indexByPath(m_path);
        // The inserted clone goes, while the template stays for the next redo.
        if (index.isValid())
            contentModel->removeRows(index.row(), 1, index.parent());
        return;
    }
    // Only what the redo removed comes back: a shadow block that the redo
    // kept is not inserted a second time.
    CBase *target = contentModel->baseByPath(m_parentPath);
    if (!target) {
        qWarning() << Q_FUNC_INFO << "Container of the deleted base does not resolve" << m_parentPath;
        return;
    }
    // Locked only after the target check, whose early return would otherwise leave the lock held.
    lockBlockPlacementUpdate();
    // A clone again, because the template is needed for the next undo after another redo.
    CBase *copy = m_copy->clone(true);
    if (!contentModel->insertItem(contentModel->indexOfItem(target), copy, m_row))
        delete copy;
    unlockBlockPlacementUpdate();
}
