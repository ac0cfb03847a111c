/*
 * Turns a list of object paths into typed lists, one current object and the highlight of the shown
 * page, and signals what changed. setSelectedPaths picks a new current path when the old one is no
 * longer selected, and setCurrentPath replaces the selection when it lacks the current path; the
 * exchange ends once the two agree. Code here can therefore be re-entered, through that pair or
 * through the tree's selection signal, before the outer call has finished. Object pointers are
 * looked up from the paths through the content model.
 */
#include "cselection.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "ieditor.h"
#include "model/ccontentmodel.h"
#include "model/cmoveitemcommand.h"
#include "model/cundocommand.h"

#include <QDebug>
#include <QItemSelectionModel>
#include <QSet>
#include <QTimer>

namespace {

// True for the two kinds that the code below casts to CPageItem. Null gives false, so callers can
// pass the result of a failed lookup straight in.
bool isPageItem(const CBase *base)
{
    return base && (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block);
}

} // namespace

CSelection::CSelection(CContentModel *model, CMagazine *magazine, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_magazine(magazine)
    , m_delayedSelectionTimer(new QTimer(this))
    , m_currentBase(magazine)
{
    // With interval 0 and single shot the timer fires once when control is back in the event loop.
    // Starting it again before then only restarts it, so several requests end in one selection.
    m_delayedSelectionTimer->setInterval(0);
    m_delayedSelectionTimer->setSingleShot(true);
    connect(m_delayedSelectionTimer, &QTimer::timeout, this, &CSelection::whenDelayedSelectionTriggered);
}

CContentModel *CSelection::contentModel() const
{
    return m_model;
}

void CSelection::setTreeSelectionModel(QItemSelectionModel *selectionModel)
{
    // The old tree is disconnected first: its changes would otherwise still arrive at
    // whenContentSelectionChanged, which reads the rows from m_tree and not from the sender. What
    // the new tree has selected already is not taken over here.
    if (m_tree)
        disconnect(m_tree, nullptr, this, nullptr);
    m_tree = selectionModel;
    if (m_tree)
        connect(m_tree, &QItemSelectionModel::selectionChanged, this, &CSelection::whenContentSelectionChanged);
}

void CSelection::setContentController(CContentController *controller)
{
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (!m_controller)
        return;
    // The end of a page change may move the current object to the new page, while the signal
    // connected below only recomputes the flag and the highlight for the selection as it stands.
    connect(m_controller, &CContentController::pageChangingInProgressChanged, this,
            &CSelection::whenPageChangingInProgressChanged);
    // What is selected on the shown page, and so highlighted, depends on
    // which page that is.
    connect(m_controller, &CContentController::currentPageChanged, this, [this] {
        checkSelectedItems();
        updateItemsHighlight();
    });
}

CPage *CSelection::shownPage() const
{
    return m_controller ? m_controller->m_currentPage : nullptr;
}

QStringList CSelection::selectedDelegatePaths(int delegateType) const
{
    QStringList result;
    for (const QString &path : m_selectedBlockPaths) {
        const CBlock *block = m_model ? m_model->blockByPath(path) : nullptr;
        if (block && block->delegateType() == delegateType)
            result.append(path);
    }
    return result;
}

bool CSelection::isPathOnPage(const QString &path, const QString &pagePath)
{
    // Answered before any parsing, so it holds even for a path that would not parse.
    if (pagePath.isEmpty())
        return true;
    bool pathOk = false;
    bool pageOk = false;
    const CBasePath object = CBasePath::fromString(path, &pathOk);
    const CBasePath page = CBasePath::fromString(pagePath, &pageOk);
    // The root test keeps the magazine off every page. A page's own path does count as on the
    // page, since a path starts with itself.
    return pathOk && pageOk && !object.isRoot() && object.startsWith(page);
}

void CSelection::setSelectedPaths(const QStringList &newPaths)
{
    // Stored before the tree is touched, because the tree's signal leads back into this function.
    // The lists built below are locals, so a nested call cannot disturb them.
    m_selectedPaths = newPaths;
    // Runs of neighbouring rows become one range each, appended: merging
    // every row into the others would cost as much again as the selection
    // is long.
    QItemSelection selection;
    QModelIndex runStart;
    QModelIndex runEnd;
    auto endRun = [&selection, &runStart, &runEnd] {
        if (runStart.isValid())
            selection.append(QItemSelectionRange(runStart, runEnd));
        runStart = runEnd = QModelIndex();
    };
    QSet<QString> ranged;
    QStringList pages, pageItems, groups, blocks;
    for (const QString &path : qAsConst(m_selectedPaths)) {
        const QModelIndex index = m_model ? m_model->indexByPath(path) : QModelIndex();
        if (!index.isValid())
            continue;
        // A repeated path must not break a run: with rows 2, 2, 3 the second 2 is not the row
        // after 2, so without this set it would close the range and start an overlapping one.
        if (!ranged.contains(path)) {
            ranged.insert(path);
            // A run goes on only under the same parent and at the very next row. Rows 2, 3, 4, 7
            // give the ranges 2 to 4 and 7 to 7; the same rows in falling order give four ranges
            // of one row each.
            if (!runEnd.isValid() || index.parent() != runEnd.parent() || index.row() != runEnd.row() + 1)
                endRun();
            if (!runStart.isValid())
                runStart = index;
            runEnd = index;
        }
        const CBase *base = m_model->baseByIndex(index);
        switch (base ? base->objectType() : CEnums::None) {
        case CEnums::Page:
            pages.append(path);
            break;
        case CEnums::Group:
            pageItems.append(path);
            groups.append(path);
            break;
        case CEnums::Block:
            pageItems.append(path);
            blocks.append(path);
            break;
        default:
            break;
        }
    }
    // The loop closes a run only when another begins, so the last one is still open here.
    endRun();
    // The tree answers at once with its own selection, which comes back
    // here before the rest of this call. The tree has one column: a range
    // is whole rows already.
    if (m_tree)
        m_tree->select(selection, QItemSelectionModel::ClearAndSelect);
    // The current object must be among the selected ones. When it is not, the first selected path
    // takes over, and an empty selection falls back to the magazine.
    if (!newPaths.contains(m_currentPath))
        setCurrentPath(newPaths.isEmpty() ? QString() : m_selectedPaths.value(0));
    // Each derived list is stored before its signal, so a slot that asks the getter sees the new
    // value, and an unchanged list stays silent.
    if (pages != m_selectedPagePaths) {
        m_selectedPagePaths = pages;
        emit selectedPagePathsChanged(m_selectedPagePaths);
    }
    if (pageItems != m_selectedPageItemPaths) {
        m_selectedPageItemPaths = pageItems;
        emit selectedPageItemPathsChanged(m_selectedPageItemPaths);
    }
    if (groups != m_selectedBlockGroupPaths) {
        m_selectedBlockGroupPaths = groups;
        emit selectedBlockGroupPathsChanged(m_selectedBlockGroupPaths);
    }
    if (blocks != m_selectedBlockPaths) {
        m_selectedBlockPaths = blocks;
        emit selectedBlockPathsChanged(m_selectedBlockPaths);
    }
    checkSelectedItems();
    updateItemsHighlight();
    // Sent on every call, even for the same paths, and last, so that listeners find the derived
    // lists, the flag and the highlight already updated.
    emit selectedPathsChanged(m_selectedPaths);
}

void CSelection::setSelectedPath(const QString &newPath)
{
    setSelectedPaths(QStringList{newPath});
}

void CSelection::addPathToSelection(const QString &path)
{
    if (!m_selectedPaths.contains(path))
        setSelectedPaths(m_selectedPaths + QStringList{path});
}

void CSelection::removePathFromSelection(const QString &path)
{
    if (!m_selectedPaths.contains(path))
        return;
    QStringList rest = m_selectedPaths;
    rest.removeAll(path);
    // If path was the current one, setSelectedPaths moves on to the first path left, or to the
    // magazine when none is.
    setSelectedPaths(rest);
}

bool CSelection::setCurrentPath(const QString &newCurrentPath)
{
    const bool named = m_model && m_model->baseByPath(newCurrentPath);
    const QString path = named ? newCurrentPath : QString();
    if (path == m_currentPath) {
        // An equal path is not enough to stop: after a change of the content another object may
        // sit at the same place. Only when path and object both match is there nothing to do, and
        // this return also ends the exchange with setSelectedPaths.
        if (m_model && m_model->baseByPath(m_currentPath) == m_currentBase)
            return named;
        updateCurrentBase();
    } else {
        m_currentPath = path;
        // The objects are updated before the signal, so a slot of currentPathChanged that asks for
        // currentBase gets the new one.
        updateCurrentBase();
        emit currentPathChanged(m_currentPath);
        if (m_tree && m_model)
            m_tree->setCurrentIndex(m_model->indexByPath(m_currentPath), QItemSelectionModel::Current);
    }
    if (!m_selectedPaths.contains(m_currentPath))
        setSelectedPaths(QStringList{m_currentPath});
    return named;
}

void CSelection::selectCurrentPage()
{
    if (m_currentPage)
        setSelectedPaths(QStringList{pathByBase(m_currentPage)});
}

void CSelection::updateCurrentBase()
{
    // A path that names nothing leaves the magazine as the current object.
    CBase *base = m_model ? m_model->baseByPath(m_currentPath) : nullptr;
    if (!base)
        base = m_magazine;
    if (base == m_currentBase)
        return;
    m_currentBase = base;
    // The old values are kept only to compare with. Block, page and container are all replaced
    // before the first signal goes out, so no slot sees a mix of old and new.
    const CPagesContainer *oldContainer = m_currentPagesContainer;
    const CPage *oldPage = m_currentPage;
    if (isPageItem(base)) {
        m_currentBlock = base->objectType() == CEnums::Block ? static_cast<CBlock *>(base) : nullptr;
        m_currentPage = static_cast<CPageItem *>(base)->page();
    } else {
        m_currentBlock = nullptr;
        m_currentPage = base->objectType() == CEnums::Page ? static_cast<CPage *>(base) : nullptr;
    }
    CPagesContainer *container = currentPagesContainer();
    m_currentPagesContainer = container;
    emit currentBaseChanged(m_currentBase);
    if (container != oldContainer)
        emit currentPagesContainerChanged(container);
    if (m_currentPage != oldPage)
        emit currentPageChanged(m_currentPage);
    showCurrentPage();
}

CPagesContainer *CSelection::currentPagesContainer() const
{
    if (m_currentPage)
        return m_currentPage.data();
    return m_magazine;
}

void CSelection::showCurrentPage()
{
    if (!m_controller || !m_currentPage || m_controller->m_currentPage == m_currentPage)
        return;
    if (m_model && m_model->isResetInProgress())
        return;
    // A negative index means there is no page number to turn to, so the view stays where it is.
    const int index = m_currentPage->indexAbs();
    if (index >= 0)
        m_controller->setCurrentPageNumber(index, true);
}

void CSelection::checkSelectedItems()
{
    CPage *shown = shownPage();
    bool have = false;
    for (const QString &path : qAsConst(m_selectedPaths)) {
        const CBase *base = shown && m_model ? m_model->baseByPath(path) : nullptr;
        if (isPageItem(base) && static_cast<const CPageItem *>(base)->page() == shown) {
            have = true;
            break;
        }
    }
    setCurrentPageHaveSelectedItems(have);
}

void CSelection::setCurrentPageHaveSelectedItems(bool have)
{
    if (m_currentPageHaveSelectedItems == have)
        return;
    m_currentPageHaveSelectedItems = have;
    emit currentPageHaveSelectedItemChanged(have);
}

void CSelection::updateItemsHighlight()
{
    QStringList paths;
    if (CPage *page = shownPage()) {
        for (CBase::Container<CBase *>::iterator it(page, 0, true), end(page, -1, true); it != end; ++it) {
            CBase *base = *it;
            if (base == page)
                continue;
            // The walk follows the page and not the selection, so the highlighted paths come in
            // page order and those on other pages drop out.
            const QString path = pathByBase(base);
            if (!m_selectedPaths.contains(path))
                continue;
            if (base->objectType() == CEnums::Group) {
                paths.append(path);
                // A selected group highlights its members too, although they need not be selected
                // themselves.
                for (CBase::Container<CBase *>::iterator in(base, 0), stop(base, -1); in != stop; ++in) {
                    if (*in != base)
                        paths.append(pathByBase(*in));
                }
            } else if (base->objectType() == CEnums::Block) {
                paths.append(path);
            }
        }
    }
    if (paths == m_highlightedPaths)
        return;
    m_highlightedPaths = paths;
    emit highlightedPathsChanged(m_highlightedPaths);
}

void CSelection::doDelayedSelection(const QString &path)
{
    qDebug().noquote() << Q_FUNC_INFO << QStringLiteral("\"%1\"").arg(path);
    m_pendingSelectionPath = path;
    m_delayedSelectionTimer->start();
}

void CSelection::whenDelayedSelectionTriggered()
{
    if (m_model && m_model->isResetInProgress())
        return;
    setSelectedPaths(QStringList{m_pendingSelectionPath});
}

void CSelection::selectLastItem()
{
    doDelayedSelection(pathByBase(m_model ? m_model->lastInsertedBase() : nullptr));
}

CSelection::CommandFollowUp CSelection::followUpOf(const CUndoCommand *command)
{
    auto isInsertion = [](int id) {
        return id == CommandInsertItem || id == CommandAddPage || id == CommandAddBlock || id == CommandAddBlockGroup;
    };
    CommandFollowUp followUp;
    followUp.insertion = isInsertion(command->id());
    // Only direct children are looked at, and the first insertion ends the loop. For a macro of a
    // move and then an added block, the second child sets the flag.
    for (int i = 0; !followUp.insertion && i < command->childCount(); ++i)
        followUp.insertion = isInsertion(command->child(i)->id());
    // Ids are kept because a move changes paths. A move counts only as the command itself: one
    // inside a macro yields no ids.
    if (command->id() == CommandMoveItem) {
        if (const auto *move = dynamic_cast<const CMoveItemCommand *>(command))
            followUp.movedIds = move->movedBaseIds();
    }
    return followUp;
}

void CSelection::follow(const CommandFollowUp &followUp)
{
    if (followUp.insertion)
        selectLastInserted();
    if (!followUp.movedIds.isEmpty())
        selectByIds(followUp.movedIds);
}

void CSelection::selectLastInserted()
{
    // Unlike selectLastItem this acts at once, and setCurrentPath reduces the selection to the new
    // object unless that is selected already.
    if (CBase *inserted = m_model ? m_model->lastInsertedBase() : nullptr)
        setCurrentPath(pathByBase(inserted));
}

void CSelection::selectByIds(const QList<unsigned int> &ids)
{
    QStringList paths;
    for (unsigned int id : ids) {
        CBase *base = m_model ? m_model->baseById(id) : nullptr;
        // All or nothing: with ids 4 and 9, if 9 cannot be found, 4 is not selected either and the
        // old selection stays.
        if (!base) {
            qWarning().noquote() << Q_FUNC_INFO << "Could not resolve base by id after move.";
            return;
        }
        paths.append(pathByBase(base));
    }
    if (!paths.isEmpty())
        setSelectedPaths(paths);
}

void CSelection::whenContentSelectionChanged()
{
    if (!m_tree || !m_model)
        return;
    QStringList paths;
    QSet<QString> seen;
    const QModelIndexList indexes = m_tree->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        const QString path = pathByBase(m_model->baseByIndex(index));
        if (!seen.contains(path)) {
            seen.insert(path);
            paths.append(path);
        }
    }
    // This selects the same rows in the tree again. A selection model sends no signal when nothing
    // changes, so the round trip ends there.
    setSelectedPaths(paths);
}

void CSelection::whenModelResetBegin()
{
    // Only pointers are dropped, without a signal; the paths stay. Until the next update
    // currentPagesContainer falls back to the magazine.
    m_currentPage = nullptr;
    m_currentBlock = nullptr;
}

void CSelection::whenPageChangingInProgressChanged(bool inProgress)
{
    if (inProgress)
        return;
    CPage *page = shownPage();
    if (!page) {
        qDebug().noquote() << Q_FUNC_INFO << "warning: no page";
        return;
    }
    const QString pagePath = pathByBase(page);
    // A turn that showCurrentPage asked for ends here, as the current object is on the page
    // already. If a block of page 2 is current and the view turns to page 3, page 3 gets selected;
    // the same happens when the magazine is current.
    if (isPathOnPage(m_currentPath, pagePath))
        return;
    doDelayedSelection(pagePath);
    checkSelectedItems();
}
