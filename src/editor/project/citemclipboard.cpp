#include "citemclipboard.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "ceditorproperties.h"
#include "ceditortexts.h"
#include "model/citemscontainer.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cpageitem.h"
#include "model/cpagescontainer.h"
#include "cselection.h"
#include "model/caddremoveitemcommand.h"
#include "model/ceditorcontentmodel.h"
#include "model/cmoveitemcommand.h"
#include "model/cundocommand.h"
#include "model/cupdatepagelayoutcommand.h"

#include <QApplication>
#include <QWidget>
#include <QDebug>
#include <QSet>

namespace {

bool isPage(const CBase *base)
{
    return base && base->objectType() == CEnums::Page;
}

bool isPageItem(const CBase *base)
{
    return base && (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block);
}

QString pathOf(const CBase *base)
{
    return CBasePath::ofBase(base).toString();
}

// The page whose widgets change when page items go into or out of base.
CPage *pageOf(const CBase *base)
{
    if (isPage(base))
        return static_cast<CPage *>(const_cast<CBase *>(base));
    return isPageItem(base) ? static_cast<const CPageItem *>(base)->page() : nullptr;
}

// Child pages come first among a page's children: a page stands only among
// pages, a group or widget only among items.
bool sameKindAt(const CBase *parent, int row, const CBase *object)
{
    const CBase *other = parent->childAt(row);
    return other && isPage(other) == isPage(object);
}

// Whether object may stand at row among newParent's children once it is
// taken out of its place; row counts the rows before the move.
bool fitsAt(const CBase *object, const CBase *newParent, int row)
{
    if (!object || !newParent || row < 0 || row > newParent->childrenCount())
        return false;
    // A shadow stands where its master's page puts it.
    if (isPageItem(object) && static_cast<const CPageItem *>(object)->isShadow())
        return false;
    for (const CBase *b = newParent; b; b = b->parentBase()) {
        if (b == object)
            return false;
    }
    const bool sameParent = object->parentBase() == newParent;
    const int insertRow = sameParent && row > object->indexInParent() ? row - 1 : row;
    int pages = 0;
    if (const auto *container = dynamic_cast<const CPagesContainer *>(newParent))
        pages = container->pagesCount() - (sameParent && isPage(object) ? 1 : 0);
    if (isPage(object))
        return dynamic_cast<const CPagesContainer *>(newParent) && insertRow <= pages;
    return isPageItem(object) && dynamic_cast<const CItemsContainer *>(newParent) && insertRow >= pages;
}

} // namespace

void CItemClipboard::CopyState::clear()
{
    hasPageItems = false;
    hasPages = false;
    qDeleteAll(objects);
    objects.clear();
}

CItemClipboard::CItemClipboard(CSelection *selection, CEditorContentModel *model, CMagazine *magazine,
                               CEditorProperties *properties, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_selection(selection)
    , m_model(model)
    , m_magazine(magazine)
    , m_properties(properties)
    , m_window(window)
{
}

CBase *CItemClipboard::baseAt(const QString &path) const
{
    return m_model ? m_model->baseByPath(path) : nullptr;
}

bool CItemClipboard::canPasteInto() const
{
    return !m_state.isEmpty() && m_selection->currentPage() && !m_selection->currentBlock();
}

bool CItemClipboard::canPasteAfter() const
{
    const CBase *base = m_selection->currentBase();
    if (m_state.isEmpty())
        return false;
    return !(base && base->objectType() == CEnums::Block && m_state.hasPages)
           && !(isPage(base) && m_state.hasPageItems);
}

bool CItemClipboard::isMainWindowInFocus(const QWidget *window)
{
    const char *windowClass = window ? window->metaObject()->className() : "CEditor";
    for (const QObject *w = QApplication::focusWidget(); w; w = w->parent()) {
        if (w->inherits("CScriptsEditor") || w->inherits("IInspector"))
            return false;
        if (w->inherits(windowClass))
            return true;
    }
    return true;
}

void CItemClipboard::copyItem()
{
    m_state.clear();
    QSet<const CBase *> selected;
    for (const QString &path : m_selection->selectedPaths()) {
        if (const CBase *base = baseAt(path))
            selected.insert(base);
    }
    // Pre-order below the magazine; a selected object is copied with its
    // subtree, which is not walked further.
    QVector<const CBase *> pending;
    for (int i = m_magazine->childrenCount() - 1; i >= 0; --i)
        pending.append(m_magazine->childAt(i));
    while (!selected.isEmpty() && !pending.isEmpty()) {
        const CBase *base = pending.takeLast();
        if (selected.remove(base)) {
            m_state.objects.append(base->clone(true));
            if (isPage(base))
                m_state.hasPages = true;
            else
                m_state.hasPageItems = true;
            continue;
        }
        for (int i = base->childrenCount() - 1; i >= 0; --i)
            pending.append(base->childAt(i));
    }
    emit changed();
}

CBase *CItemClipboard::pasteTarget() const
{
    if (CBase *base = m_selection->currentBase())
        return base;
    if (CPage *page = m_selection->shownPage())
        return page;
    return m_magazine;
}

bool CItemClipboard::pasteItemInto()
{
    if (m_state.isEmpty())
        return false;
    const CBase *target = pasteTarget();
    if (m_state.hasPageItems && !dynamic_cast<const CItemsContainer *>(target))
        return false;
    if (m_state.hasPages && !dynamic_cast<const CPagesContainer *>(target))
        return false;
    CUndoCommand *command = CAddRemoveItemCommand::add(m_model, m_state.objects, target, nullptr);
    if (m_state.hasPageItems)
        addPlacements({pageOf(target)}, command);
    emit execCommand(command);
    return true;
}

bool CItemClipboard::pasteItemAfter()
{
    const CBase *base = m_selection->currentBase();
    if (m_state.isEmpty() || !base || !base->parentBase())
        return false;
    if (m_state.hasPageItems && !isPageItem(base))
        return false;
    if (m_state.hasPages && !isPage(base))
        return false;
    CUndoCommand *command = CAddRemoveItemCommand::addToRow(m_model, m_state.objects, base->parentBase(),
                                                            base->indexInParent() + 1, nullptr);
    if (m_state.hasPageItems)
        addPlacements({pageOf(base)}, command);
    emit execCommand(command);
    return true;
}

void CItemClipboard::addPlacements(const QList<CPage *> &pages, CUndoCommand *command)
{
    // With auto-alignment on, a page that gains or loses widgets is laid
    // out again inside the same undo step.
    if (!command || !needAlignment())
        return;
    const CEnums::PageLayout layout = m_properties->pageLayout();
    for (CPage *page : pages) {
        if (page)
            CUpdatePageLayoutCommand::updatePlacement(m_model, page, layout, command);
    }
}

void CItemClipboard::pasteItemIntoOrAfter()
{
    if (!pasteItemInto())
        pasteItemAfter();
}

void CItemClipboard::whenCopyAction()
{
    if (isMainWindowInFocus(m_window))
        copyItem();
}

void CItemClipboard::whenPasteAction()
{
    if (isMainWindowInFocus(m_window))
        pasteItemIntoOrAfter();
}

void CItemClipboard::deleteSelectedItems()
{
    const QStringList paths = m_selection->selectedPaths();
    if (paths.isEmpty() || paths.contains(QString()))
        return;
    // The object that takes the deleted one's place afterwards: the next
    // sibling moving up, else the previous one, else the parent.
    QString follower;
    bool follows = false;
    const CBase *base = m_selection->currentBase();
    if (paths.size() == 1 && base && base->parentBase()) {
        follows = true;
        const CBase *parent = base->parentBase();
        const int row = base->indexInParent();
        const int count = parent->childrenCount();
        if (row + 1 < count)
            follower = pathOf(base);
        else if (count >= 2)
            follower = CBasePath::ofBase(parent).child(row - 1).toString();
        else
            follower = pathOf(parent);
    }
    if (requestPathsToBeDeleted(paths) && follows)
        m_selection->doDelayedSelection(follower);
}

bool CItemClipboard::requestPathsToBeDeleted(const QStringList &paths)
{
    if (paths.isEmpty())
        return false;
    // Every path must name an object; the objects then give the paths in
    // their one form.
    QList<CBase *> bases;
    bases.reserve(paths.size());
    for (const QString &path : paths) {
        CBase *base = baseAt(path);
        if (!base || !base->parentBase()) {
            qWarning() << Q_FUNC_INFO << "Incorrect path in deletion list. Abort operation.";
            return false;
        }
        bases.append(base);
    }
    // An object below another one in the list goes with that one; an object
    // named twice is deleted once.
    const QSet<CBase *> listed(bases.cbegin(), bases.cend());
    QSet<CBase *> taken;
    QList<CBasePath> remaining;
    for (CBase *base : qAsConst(bases)) {
        bool inside = false;
        for (const CBase *b = base->parentBase(); b && !inside; b = b->parentBase())
            inside = listed.contains(const_cast<CBase *>(b));
        if (!inside && !taken.contains(base)) {
            taken.insert(base);
            remaining.append(CBasePath::ofBase(base));
        }
    }
    std::sort(remaining.begin(), remaining.end());

    // The pages that lose widgets, each once, in tree order.
    QList<CPage *> pages;
    QSet<CPage *> pageSet;
    for (const CBasePath &path : qAsConst(remaining)) {
        CBase *base = path.resolve(m_magazine);
        if (base->objectType() != CEnums::Block)
            continue;
        CPage *page = static_cast<CBlock *>(base)->page();
        if (!page) {
            qWarning() << Q_FUNC_INFO << "Block without page!";
            continue;
        }
        if (!pageSet.contains(page)) {
            pageSet.insert(page);
            pages.append(page);
        }
    }
    if (pages.isEmpty() || !needAlignment())
        pages.clear();

    // Deletions run from the last path to the first, so that the earlier
    // paths stay valid. A page is re-placed once the deletions inside it
    // are done and before any deletion in front of it moves its path.
    auto *command = new CUndoCommand(CEditorTexts::tr("Delete items"));
    const CEnums::PageLayout layout = m_properties->pageLayout();
    auto placeBefore = [&](const CBasePath *next) {
        while (!pages.isEmpty() && (!next || *next < CBasePath::ofBase(pages.last()))) {
            CPage *page = pages.takeLast();
            if (m_model && m_model->baseById(page->id()))
                CUpdatePageLayoutCommand::updatePlacement(m_model, page, layout, command);
        }
    };
    for (int i = remaining.size() - 1; i >= 0; --i) {
        placeBefore(&remaining.at(i));
        CAddRemoveItemCommand::remove(m_model, remaining.at(i).toString(), command);
    }
    placeBefore(nullptr);

    // What goes is no longer selected: the selection keeps what stays, and
    // the tree does not drop the deleted rows one by one.
    QStringList kept;
    const QStringList selected = m_selection->selectedPaths();
    for (const QString &path : selected) {
        bool going = false;
        for (const CBase *b = baseAt(path); b && !going; b = b->parentBase())
            going = taken.contains(const_cast<CBase *>(b));
        if (!going)
            kept.append(path);
    }
    if (kept.size() != selected.size())
        m_selection->setSelectedPaths(kept);
    emit execCommand(command);
    return true;
}

void CItemClipboard::moveItem(const QString &path, const QString &newParentPath, int destinationRow)
{
    const QPointer<CBase> base = baseAt(path);
    const CBase *newParent = m_model ? m_model->baseByPath(newParentPath) : nullptr;
    if (!base || !base->parentBase() || !fitsAt(base, newParent, destinationRow))
        return;
    const int row = base->indexInParent();
    if (newParent == base->parentBase() && (destinationRow == row || destinationRow == row + 1))
        return;
    auto *command = new CMoveItemCommand(m_model, pathOf(base));
    command->moveTo(pathOf(newParent), destinationRow);
    // A group or widget that changes pages leaves one page and joins another.
    CPage *from = isPageItem(base) ? pageOf(base) : nullptr;
    CPage *to = from ? pageOf(newParent) : nullptr;
    if (from != to)
        addPlacements({from, to}, command);
    emit execCommand(command);
    if (base)
        m_selection->setSelectedPaths({pathOf(base)});
}

void CItemClipboard::moveCurrentUp()
{
    const CBase *base = m_selection->currentBase();
    if (!base || !base->parentBase())
        return;
    const int row = base->indexInParent();
    if (row < 1 || !sameKindAt(base->parentBase(), row - 1, base))
        return;
    moveItem(pathOf(base), pathOf(base->parentBase()), row - 1);
}

void CItemClipboard::moveCurrentDown()
{
    const CBase *base = m_selection->currentBase();
    if (!base || !base->parentBase())
        return;
    // The object's own row against its own parent: a widget last in its
    // group, or a group last among its siblings, stays where it is.
    const int row = base->indexInParent();
    if (row + 1 >= base->parentBase()->childrenCount() || !sameKindAt(base->parentBase(), row + 1, base))
        return;
    moveItem(pathOf(base), pathOf(base->parentBase()), row + 2);
}

void CItemClipboard::clear()
{
    if (m_state.isEmpty())
        return;
    m_state.clear();
    emit changed();
}
