/*
 * Turns requests to create or replace parts of the object tree into undoable steps. Static
 * factories check their arguments, build a detached template and record paths, rows or ids; redo
 * clones the template into the tree, and undo resolves the records again to take the result out.
 * The command's id selects the branch in both directions, so a factory must set it. Flags written
 * by redo tell undo which insertions and moves really happened.
 */
#include "ccreateitemcommand.h"

#include "model/cbasepath.h"
#include "model/cblockdelegates.h"
#include "model/cblockgroup.h"
#include "model/cchartmodel.h"
#include "ceditorcontentmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"

#include <QDebug>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// The path of row below the container at containerPath, which is in its one
// text form.
QString childPath(const QString &containerPath, int row)
{
    // An empty container path is the magazine, so row 2 below it names the third top-level child.
    return CBasePath::fromString(containerPath).child(row).toString();
}

// Null and the magazine both give false, so the factories need no separate null check before using
// the container.
bool isItemsContainer(const CBase *base)
{
    return base && (base->objectType() == CEnums::Page || base->objectType() == CEnums::Group);
}

} // namespace

CCreateItemCommand::CCreateItemCommand(CEditorContentModel *model, CUndoCommand *parent)
    : CUpdatePageLayoutCommand(model, parent)
{
}

CCreateItemCommand::~CCreateItemCommand()
{
    // insertCopy gives the tree clones, never the template itself, so the templates are still the
    // command's to delete. Those a factory did not set are null, which delete accepts.
    delete m_item;
    delete m_page;
    delete m_replacementPage;
}

CCreateItemCommand *CCreateItemCommand::addPage(CEditorContentModel *model, CBase *container, CUndoCommand *parent)
{
    if (!container)
        return nullptr;
    // A block or group stands for the page that carries it, and that page becomes the container. A
    // detached item may have none, hence the second null check.
    if (container->objectType() == CEnums::Block || container->objectType() == CEnums::Group)
        container = static_cast<CPageItem *>(container)->page();
    if (!container) {
        qWarning() << Q_FUNC_INFO << "Item stands on no page";
        return nullptr;
    }
    return addPage(model, model->pathOfBase(container), parent);
}

CCreateItemCommand *CCreateItemCommand::addPage(CEditorContentModel *model, const QString &containerPath,
                                                CUndoCommand *parent)
{
    CPagesContainer *container = model->containerByPath(containerPath);
    if (!container) {
        qWarning() << Q_FUNC_INFO << "No pages container at" << containerPath;
        return nullptr;
    }
    auto *command = new CCreateItemCommand(model, parent);
    command->setId(CommandAddPage);
    command->m_page = new CPage(nullptr);
    setPageDefaults(command->m_page);
    // Callers may pass extra blanks or leading zeros, while childPath expects the one text form.
    command->m_containerPath = CBasePath::normalized(containerPath);
    // Pages come before items among the children, so the new page goes right after the last page.
    // With two pages and three items it gets row 2 and the items move on to rows 3 to 5. The row
    // is fixed here, so redo expects the tree as it was at this moment.
    command->m_row = container->pagesCount();
    command->m_itemPath = childPath(command->m_containerPath, command->m_row);
    command->setText(tr("Add page"));
    return command;
}

// Converts a row counted among the items into a row among all children, where pages come first.
// With two pages and three items, row 1 gives 3, row 3 gives 5 (the end), and row 4 or -1 also
// gives 5. A container that is no CPagesContainer counts zero pages, so its rows pass unchanged.
int CCreateItemCommand::itemRow(const CBase *container, int row)
{
    const auto *pages = dynamic_cast<const CPagesContainer *>(container);
    const int firstItem = pages ? pages->pagesCount() : 0;
    // A row beyond the items means the end, as a negative one does.
    if (row < 0 || firstItem + row > container->childrenCount())
        return container->childrenCount();
    return firstItem + row;
}

CCreateItemCommand *CCreateItemCommand::addBlock(CEditorContentModel *model, const CBase *container, int row,
                                                 CBlock::DelegateType type, QList<double> geometry,
                                                 CUndoCommand *parent)
{
    if (!isItemsContainer(container)) {
        qWarning() << Q_FUNC_INFO << "Blocks go into pages and groups only";
        return nullptr;
    }
    return blockCommand(model, model->pathOfBase(container), itemRow(container, row), type, geometry, parent);
}

CCreateItemCommand *CCreateItemCommand::addBlockOnNewPage(CEditorContentModel *model, CBlock::DelegateType type,
                                                          QList<double> geometry, CUndoCommand *parent)
{
    // The container path names a page that does not exist yet: with three top-level pages it is
    // row 3, and the block takes row 0 below it. The path resolves only after redo has inserted
    // the page.
    CCreateItemCommand *command =
        blockCommand(model, childPath(QString(), model->magazine()->pagesCount()), 0, type, geometry, parent);
    if (!command)
        return nullptr;
    // A set m_page is what makes redo insert a page ahead of the block.
    command->m_page = new CPage(nullptr);
    setPageDefaults(command->m_page);
    command->m_newPagePath = command->m_containerPath;
    return command;
}

CCreateItemCommand *CCreateItemCommand::blockCommand(CEditorContentModel *model, const QString &containerPath,
                                                     int row, CBlock::DelegateType type,
                                                     const QList<double> &geometry, CUndoCommand *parent)
{
    if (geometry.size() < 4) {
        qWarning() << Q_FUNC_INFO << "Block area needs x, y, width and height, got" << geometry.size() << "values";
        return nullptr;
    }
    auto *command = new CCreateItemCommand(model, parent);
    command->setId(CommandAddBlock);
    command->m_containerPath = containerPath;
    auto *block = new CBlock(nullptr, type, nullptr);
    const QRectF area = newBlockArea(geometry);
    block->setGeometry(area.x(), area.y(), area.width(), area.height());
    // The defaults go onto the template once, so the random picture placement is drawn a single
    // time and a repeated redo does not draw again.
    setBlockDefaults(block);
    command->m_item = block;
    command->setText(tr("Add %1 block").arg(block->typeStr()));
    command->m_row = row;
    command->m_itemPath = childPath(containerPath, row);
    return command;
}

CCreateItemCommand *CCreateItemCommand::addBlockGroup(CEditorContentModel *model, const CBase *container, int row,
                                                      CUndoCommand *parent)
{
    if (!isItemsContainer(container)) {
        qWarning() << Q_FUNC_INFO << "Groups go into pages and groups only";
        return nullptr;
    }
    auto *command = new CCreateItemCommand(model, parent);
    command->setId(CommandAddBlockGroup);
    command->m_containerPath = model->pathOfBase(container);
    auto *group = new CBlockGroup(nullptr);
    setGroupDefaults(group);
    command->m_item = group;
    command->setText(tr("Add block group"));
    command->m_row = itemRow(container, row);
    command->m_itemPath = childPath(command->m_containerPath, command->m_row);
    return command;
}

CCreateItemCommand *CCreateItemCommand::addBlockGroupWithItems(CEditorContentModel *model, const CBase *container,
                                                               const QList<CPageItem *> &items,
                                                               CUndoCommand *parent)
{
    if (items.isEmpty())
        return nullptr;
    if (!isItemsContainer(container)) {
        qWarning() << Q_FUNC_INFO << "Groups go into pages and groups only";
        return nullptr;
    }
    // Keeps the outermost items only, each once, and skips nulls. An item inside another listed
    // one travels with it, so moving it separately would flatten the structure: a group, a block
    // in it and the same group again leave just the group.
    QList<const CPageItem *> kept;
    for (const CPageItem *item : items) {
        if (!item)
            continue;
        bool inner = false;
        for (const CPageItem *other : items) {
            if (other && other != item && CBase::Container<const CBase *>::contains(other, item)) {
                inner = true;
                break;
            }
        }
        if (!inner && !kept.contains(item))
            kept.append(item);
    }
    if (kept.isEmpty())
        return nullptr;
    auto *command = new CCreateItemCommand(model, parent);
    // The group goes to the highest row held by a kept item directly in the container, or to the
    // end if there is none. With items at rows 2 and 4 it is inserted at row 4, pushing the second
    // item to 5; once both have moved into it, the group stands at row 3.
    int row = -1;
    for (const CPageItem *item : qAsConst(kept)) {
        command->m_ids.append(item->id());
        if (item->parentBase() == container)
            row = std::max(row, item->indexInParent());
    }
    // m_itemPath stays empty in this factory. As the move can shift the group's row, undo looks
    // the group up by id.
    command->m_row = row < 0 ? container->childrenCount() : row;
    command->m_containerPath = model->pathOfBase(container);
    command->setId(CommandAddBlockGroup);
    auto *group = new CBlockGroup(nullptr);
    setGroupDefaults(group);
    command->m_item = group;
    command->setText(tr("Create block group"));
    return command;
}

CCreateItemCommand *CCreateItemCommand::updatePlacement(CEditorContentModel *model, CPage *page,
                                                        CEnums::PageLayout layout, CUndoCommand *parent)
{
    if (!page) {
        qWarning() << Q_FUNC_INFO << "No page";
        return nullptr;
    }
    auto *command = new CCreateItemCommand(model, parent);
    // Shares the id of block creation because the undo stack offers commands for merging only when
    // their ids match. With no m_item and no m_page, redo and undo run just the base class's
    // placement part.
    command->setId(CommandAddBlock);
    command->protectedUpdatePlacement(page, layout);
    return command;
}

CCreateItemCommand *CCreateItemCommand::replacePage(CEditorContentModel *model, CPage *page, const CPage *source,
                                                    CUndoCommand *parent)
{
    if (!page || !source) {
        qWarning() << Q_FUNC_INFO << "No page or no source page";
        return nullptr;
    }
    auto *command = new CCreateItemCommand(model, parent);
    command->setId(CommandReplacePage);
    command->m_itemPath = model->pathOfBase(page);
    // Both states are cloned now: m_page is what undo puts back, m_replacementPage what redo
    // brings in. Later edits of the source page do not reach the command.
    command->m_page = static_cast<CPage *>(page->clone(true));
    command->m_replacementPage = static_cast<CPage *>(source->clone(true));
    command->setText(tr("Replace page"));
    return command;
}

QRectF CCreateItemCommand::newBlockArea(const QList<double> &geometry)
{
    if (geometry.size() < 4)
        return QRectF();
    const double x = geometry.at(0), y = geometry.at(1), width = geometry.at(2), height = geometry.at(3);
    // An area of 0.2, 0.4, 0.4, 0.2 gives x 0.3, y 0.45, width 0.2 and height 0.1, centred in the
    // area.
    return QRectF(x + 0.25 * width, y + 0.25 * height, 0.5 * width, 0.5 * height);
}

void CCreateItemCommand::setPageDefaults(CPage *page)
{
    if (page)
        page->setTitle(tr("The New Page", "Default title of a new page"));
}

void CCreateItemCommand::setGroupDefaults(CBlockGroup *group)
{
    if (group)
        group->setTitle(tr("The New Group", "Default title of a new group"));
}

void CCreateItemCommand::setBlockDefaults(CBlock *block)
{
    if (!block)
        return;
    QString type = block->typeStr();
    // Reading the first character needs a non-empty name. A name such as "text" would give the
    // title "The Text".
    if (!type.isEmpty())
        type[0] = type.at(0).toUpper();
    block->setTitle(tr("The ", "Prefix to blocks title") + type);
    switch (block->delegateType()) {
    case CBlock::Text:
        if (auto *article = qobject_cast<CArticleDelegate *>(block->delegate())) {
            static const int placements[] = {Qt::AlignLeft, Qt::AlignTop, Qt::AlignRight, Qt::AlignBottom};
            // bounded(4) yields 0 to 3, matching the four entries of the array; the two must
            // change together.
            article->setPicturePlacement(placements[QRandomGenerator::global()->bounded(4)]);
        }
        break;
    case CBlock::Gallery:
        if (auto *gallery = qobject_cast<CGalleryDelegate *>(block->delegate())) {
            if (CGalleryLabelFont *font = gallery->labelFont()) {
                font->setProperty(CGalleryLabelFont::FamilyProperty, QStringLiteral("Roboto"));
                font->setProperty(CGalleryLabelFont::SizeProperty, QStringLiteral("18"));
                font->setProperty(CGalleryLabelFont::ColorProperty, QStringLiteral("#ffffff"));
            }
        }
        break;
    case CBlock::Chart:
        if (CChartModel *chart = block->chartModel())
            chart->loadDefaultData();
        break;
    default:
        break;
    }
}

// Records where the items stand before they move into the group. Redo calls it after inserting the
// group, so the paths already count the group's row, which suits undo because it moves the items
// back while the group is still there. An item at row 4 that the group pushed on is saved with row
// 5. Later redos keep the first result.
void CCreateItemCommand::ensureBasePathsSaved()
{
    if (!m_basePaths.isEmpty())
        return;
    QList<unsigned int> resolved;
    for (unsigned int id : qAsConst(m_ids)) {
        if (const CBase *base = model()->baseById(id)) {
            resolved.append(id);
            m_basePaths.append(model()->pathOfBase(base));
        }
    }
    // Ids and paths stay parallel: what no longer resolves is left out.
    m_ids = resolved;
}

bool CCreateItemCommand::mergeWith(const QUndoCommand *other)
{
    // The id check comes first because the cast below relies on it.
    if (other->id() != id() || id() != CommandAddBlock)
        return false;
    const auto *next = static_cast<const CCreateItemCommand *>(other);
    // Accepts only a bare placement following a block creation that has no active placement yet.
    // Anything else stays an undo step of its own.
    if (placementIsActive() || !next->placementIsActive() || !m_item || next->m_item)
        return false;
    // A placement made for another page must not be undone together with this block.
    if (m_containerPath != next->pagePath())
        return false;
    return protectedGrabPlacement(next);
}

CBase *CCreateItemCommand::insertCopy(const CBase *templateBase, const QString &containerPath, int row)
{
    CEditorContentModel *contentModel = model();
    // Resolved by path on each call, since undo and redo of other steps may have replaced the
    // container object.
    CBase *container = contentModel->baseByPath(containerPath);
    if (!container) {
        qWarning() << Q_FUNC_INFO << "Container does not resolve" << containerPath;
        return nullptr;
    }
    CBase *copy = templateBase->clone(true);
    // For the magazine indexOfItem gives the invalid index, which the model reads as the magazine.
    // On success the tree takes the copy over; on refusal it is still owned here and is deleted.
    if (!contentModel->insertItem(contentModel->indexOfItem(container), copy, row)) {
        delete copy;
        return nullptr;
    }
    return copy;
}

void CCreateItemCommand::removeAt(const QString &path)
{
    const QModelIndex index = model()->indexByPath(path);
    // A path that names nothing, or the empty path, gives an invalid index, so the call does
    // nothing and can never remove the magazine.
    if (index.isValid())
        model()->removeRows(index.row(), 1, index.parent());
}

void CCreateItemCommand::redoImplementation()
{
    CEditorContentModel *contentModel = model();
    switch (id()) {
    case CommandAddPage:
        m_inserted = m_page && insertCopy(m_page);
        break;
    case CommandReplacePage:
        contentModel->replacePage(contentModel->pageByPath(m_itemPath), m_replacementPage);
        break;
    case CommandAddBlock:
        // The page must go in first because the block's container path runs through it. If the
        // tree refuses the page, the block is skipped as well.
        if (m_page)
            m_pageInserted =
                insertCopy(m_page, QString(), CBasePath::fromString(m_newPagePath).lastRow()) != nullptr;
        if (m_item && (!m_page || m_pageInserted)) {
            // The lock spans the insertion alone and is released before the base class runs its
            // placement part.
            lockBlockPlacementUpdate();
            m_inserted = insertCopy(m_item) != nullptr;
            unlockBlockPlacementUpdate();
        }
        CUpdatePageLayoutCommand::redoImplementation();
        break;
    case CommandAddBlockGroup: {
        CBase *group = m_item ? insertCopy(m_item) : nullptr;
        m_inserted = group != nullptr;
        // An empty group has no ids and ends here. Otherwise the order is insert, save paths,
        // move: the group must exist to be a destination, and the paths must be read before the
        // items leave their places.
        if (group && !m_ids.isEmpty()) {
            ensureBasePathsSaved();
            lockBlockPlacementUpdate();
            m_moved = contentModel->moveBases(m_ids, contentModel->pathOfBase(group), 0);
            unlockBlockPlacementUpdate();
        }
        break;
    }
    default:
        break;
    }
}

void CCreateItemCommand::undoImplementation()
{
    CEditorContentModel *contentModel = model();
    switch (id()) {
    case CommandAddPage:
        if (m_inserted)
            removeAt(m_itemPath);
        m_inserted = false;
        break;
    case CommandReplacePage:
        contentModel->replacePage(contentModel->pageByPath(m_itemPath), m_page);
        break;
    case CommandAddBlock:
        // Undo runs in reverse of redo: placement, then the block, then its page. A bare placement
        // has no item and stops after the first step.
        CUpdatePageLayoutCommand::undoImplementation();
        if (m_itemPath.isEmpty() || !m_item)
            break;
        lockBlockPlacementUpdate();
        if (m_inserted)
            removeAt(m_itemPath);
        m_inserted = false;
        unlockBlockPlacementUpdate();
        // The page goes last, as the block's path can only be resolved while the page is in the
        // tree.
        if (m_pageInserted)
            removeAt(m_newPagePath);
        m_pageInserted = false;
        break;
    case CommandAddBlockGroup: {
        lockBlockPlacementUpdate();
        // The items must leave before the group is removed, because removeRows deletes what it
        // takes out, contents included. The saved paths also count the group's row, so they fit
        // only while it is present.
        if (m_moved)
            contentModel->moveBases(m_ids, m_basePaths);
        m_moved = false;
        if (m_inserted && m_item) {
            // The inserted clone carries the template's id, so the group is found wherever the
            // moves have left it.
            if (const CBase *group = contentModel->baseById(m_item->id()))
                removeAt(contentModel->pathOfBase(group));
        }
        m_inserted = false;
        unlockBlockPlacementUpdate();
        break;
    }
    default:
        break;
    }
}
