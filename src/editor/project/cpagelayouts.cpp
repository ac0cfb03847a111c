/*
 * Turns a chosen layout, an alignment request or a turn of the presentation into undo commands. It
 * pushes none of them itself: the commands leave through execCommand, and the placing is worked
 * out by CPlacementCommands. A second path runs between beginCommand and endCommand:
 * blocksCountChanged of a followed page notes that page as pending, and the end of the outermost
 * command places the noted pages that the command did not lay out itself. The calls must therefore
 * come in pairs around each command, and followPages must have run before a page's changes are
 * noticed. A resetting content model or the window's lock holds placements back.
 */
#include "cpagelayouts.h"

#include "canalytics.h"
#include "model/cbasepath.h"
#include "model/cblock.h"
#include "ceditorproperties.h"
#include "ceditortexts.h"
#include "model/citemscontainer.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "model/cpageitem.h"
#include "cselection.h"
#include "controls/cactiongroup.h"
#include "controls/ceditorutils.h"
#include "model/cplacementcommands.h"
#include "model/cbasepropertycommand.h"
#include "model/ccreateitemcommand.h"
#include "model/ccontentmodel.h"
#include "model/cpageitemgeometrycommand.h"
#include "model/cundocommand.h"
#include "model/cupdatepagelayoutcommand.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSet>
#include <QSettings>
#include <QToolButton>

#include <functional>

namespace {

// These two settings belong together: the second tells whether the question was ever answered, the
// first holds the answer and is read only once the second is true.
const QString alignmentKey = QStringLiteral("alignment");
const QString askedKey = QStringLiteral("dontAskAlignment2");
// A dynamic property of the window. While nobody has set it, property() gives an invalid QVariant,
// whose toBool() is false, so the default is unlocked.
const char *const lockProperty = "disablePlacementUpdate";

// The usage-report label of each layout, by its value.
const char *const layoutLabels[] = {"None",      "Random",    "Symmetric", "Table1toX", "Table2toX",
                                    "Table3tox", "TableXto1", "TableXto2", "TableXto3"};
// Nine labels, so the layout values 0 to 8 are accepted by choosePageLayout. A new layout needs
// its label at the matching index, or it is refused there.
const int layoutCount = int(sizeof(layoutLabels) / sizeof(layoutLabels[0]));

// Positions of the orientation entries in their group.
enum OrientationPosition { PortraitPosition = 0, LandscapePosition = 1 };

QString pathOf(const CBase *base)
{
    return CBasePath::ofBase(base).toString();
}

// Shadows do not count, so a page that holds nothing but shadows is treated like an empty one and
// gets no layout command.
bool hasItemsToPlace(const CItemsContainer *container)
{
    for (const CPageItem *item : container->items()) {
        if (!item->isShadow())
            return true;
    }
    return false;
}

// The non-shadow widgets of a page, in order.
QList<CBlock *> pageBlocks(const CPage *page)
{
    QList<CBlock *> blocks;
    const int count = page->blocksCountWithoutShadows();
    for (int i = 0; i < count; ++i) {
        if (CBlock *block = page->blockAtIndexWithoutShadows(i))
            blocks.append(block);
    }
    return blocks;
}

} // namespace

CPageLayouts::CPageLayouts(CSelection *selection, CContentModel *model, CMagazine *magazine,
                           CEditorProperties *properties, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_selection(selection)
    , m_model(model)
    , m_magazine(magazine)
    , m_properties(properties)
    , m_window(window)
{
    // The tool button follows the layout also when something other than choosePageLayout sets it
    // in the properties.
    connect(m_properties, &CEditorProperties::pageLayoutChanged, this, &CPageLayouts::whenPageLayoutChanged);
}

CPageLayouts::~CPageLayouts() = default;

void CPageLayouts::setAlignmentBox(QCheckBox *box)
{
    m_alignmentBox = box;
}

bool CPageLayouts::isResetInProgress() const
{
    // Once the model is destroyed the QPointer is null and this answers false, while baseAt finds
    // nothing.
    return m_model && m_model->isResetInProgress();
}

bool CPageLayouts::isPlacementLocked() const
{
    return m_window && m_window->property(lockProperty).toBool();
}

CBase *CPageLayouts::baseAt(const QString &path) const
{
    return m_model ? m_model->baseByPath(path) : nullptr;
}

// ---- the nine layouts --------------------------------------------------------

void CPageLayouts::setupPageLayoutToolButton(QToolButton *button, QMenu *menu)
{
    m_layoutButton = button;
    m_layoutMenu = menu;
    button->setMenu(menu);
    // Gives the button its first action; later ones come with pageLayoutChanged.
    whenPageLayoutChanged();
}

void CPageLayouts::whenPageLayoutChanged()
{
    if (!m_layoutButton || !m_layoutMenu)
        return;
    // The menu's entries stand in the order of the layout values.
    if (QAction *action = m_layoutMenu->actions().value(int(m_properties->pageLayout())))
        m_layoutButton->setDefaultAction(action);
}

void CPageLayouts::choosePageLayout(CEnums::PageLayout layout)
{
    // The range test also guards the index into layoutLabels at the end; a refused value leaves
    // the properties untouched.
    if (int(layout) < 0 || int(layout) >= layoutCount || isResetInProgress())
        return;
    m_properties->setPageLayout(layout);
    if (layout == CEnums::Random && !m_selection->currentPage())
        return;
    // The layout has to be in the properties by now, since updatePageLayout reads it from there.
    // The free layout is only remembered and moves nothing.
    if (layout != CEnums::Free)
        updatePageLayout();
    CAnalytics::sendEvent(QStringLiteral("Toolbar"), QStringLiteral("Layout"),
                          QLatin1String(layoutLabels[int(layout)]), 0);
}

// Marks the selected objects in a set, then walks the shown page's tree, so the result has tree
// order whatever the order of the selection. Paths that resolve to nothing are dropped, and
// selected objects outside the shown page are not reached.
QList<CPageItem *> CPageLayouts::selectedItems(bool enterSelectedGroups) const
{
    QList<CPageItem *> items;
    CPage *page = m_selection->shownPage();
    if (!page)
        return items;
    QSet<const CBase *> selected;
    for (const QString &path : m_selection->selectedPaths()) {
        if (const CBase *base = baseAt(path))
            selected.insert(base);
    }
    // Pre-order below the page; nested pages are left out with their items.
    QVector<CBase *> pending;
    // The list is used as a stack, so children go in backwards to come out forwards. For a page
    // with A, group B (C, D) and E, the visits are A, B, C, D, E.
    for (int i = page->childrenCount() - 1; i >= 0; --i)
        pending.append(page->childAt(i));
    while (!pending.isEmpty()) {
        CBase *base = pending.takeLast();
        if (base->objectType() == CEnums::Page)
            continue;
        const bool isSelected = selected.contains(base);
        if (isSelected)
            items.append(static_cast<CPageItem *>(base));
        // With B and its child C both selected, placing gets only B, because the walk stops at a
        // selected group; the alignment bar gets B and C. An unselected group is entered in both
        // cases, so a selected child in it is found.
        if (base->objectType() == CEnums::Group && (enterSelectedGroups || !isSelected)) {
            for (int i = base->childrenCount() - 1; i >= 0; --i)
                pending.append(base->childAt(i));
        }
    }
    return items;
}

QList<CPageItem *> CPageLayouts::selectedItemsToPlace() const
{
    return selectedItems(false);
}

QList<CPageItem *> CPageLayouts::getSelectedPageItems() const
{
    return selectedItems(true);
}

void CPageLayouts::updatePageLayout()
{
    const CEnums::PageLayout layout = m_properties->pageLayout();
    if (layout == CEnums::Free || isResetInProgress())
        return;
    const QStringList paths = m_selection->selectedPaths();
    // A single selected page or group has its contents placed; several selected objects are placed
    // themselves, as a set. An empty selection falls through to the list below, which is then
    // empty, so no command is made.
    if (paths.size() == 1) {
        // A page's items over the whole page, a group's inside its own
        // frame; the page around a selected widget is left alone.
        CBase *base = baseAt(paths.first());
        if (!base || (base->objectType() != CEnums::Page && base->objectType() != CEnums::Group))
            return;
        auto *container = dynamic_cast<CItemsContainer *>(base);
        if (container && hasItemsToPlace(container))
            run(CPlacementCommands::setLayout(container, layout, CPlacementCommands::pageSize(m_magazine)));
        return;
    }
    const QList<CPageItem *> items = selectedItemsToPlace();
    // A selected group is one item here and keeps its inner arrangement out of this list.
    if (!items.isEmpty())
        run(CPlacementCommands::setLayout(items, layout, CPlacementCommands::pageSize(m_magazine)));
}

// ---- re-placement after a change ------------------------------------------------

bool CPageLayouts::needAlignment()
{
    QSettings settings;
    bool on = false;
    // A missing key reads as false, so the question comes up until it has been answered once, with
    // either button.
    if (settings.value(askedKey).toBool()) {
        on = settings.value(alignmentKey).toBool();
    } else {
        CModalSeam::Box box;
        box.text = CEditorTexts::tr("<h3>Automatically align?</h3><br>If the Alignment field is enabled, all "
                                    "widgets on the page are realigned automatically when a new one is added or "
                                    "an existing one deleted.");
        box.iconPixmap = QPixmap(QStringLiteral(":/resources/editor/reorder.png"));
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        box.buttonTexts.insert(QMessageBox::Yes, CEditorTexts::tr("Yes"));
        box.buttonTexts.insert(QMessageBox::No, CEditorTexts::tr("No"));
        // Anything but Yes, such as closing the box, counts as No and is stored the same way.
        on = CModalSeam::exec(box, m_window) == QMessageBox::Yes;
        settings.setValue(askedKey, true);
        if (m_alignmentBox)
            m_alignmentBox->setChecked(on);
        // Written after the check box is set, so the answer given here is the value that stays,
        // whatever reacts to the box's change.
        settings.setValue(alignmentKey, on);
    }
    // The free layout switches re-placement off without touching the setting, which applies again
    // as soon as another layout is chosen.
    return on && m_properties->pageLayout() != CEnums::Free;
}

void CPageLayouts::followPages()
{
    if (isResetInProgress())
        return;
    // Child pages come first among a page's children.
    const std::function<void(CBase *)> connectPages = [&](CBase *container) {
        // The lambda calls itself through the std::function it is stored in, which is why it is
        // not declared auto. It goes down through sub-pages to any depth.
        for (CBase *child : container->children()) {
            if (child->objectType() != CEnums::Page)
                break;
            // UniqueConnection lets followPages run again after pages were added: those connected
            // before keep their single connection. It works only with a member function as the
            // slot, not with a lambda.
            connect(static_cast<CPage *>(child), &CPage::blocksCountChanged, this,
                    &CPageLayouts::whenBlocksCountChanged, Qt::UniqueConnection);
            connectPages(child);
        }
    };
    connectPages(m_magazine);
}

void CPageLayouts::whenBlocksCountChanged()
{
    // sender() is set only while a signal is being delivered; called directly, this passes null,
    // which requestPlacement ignores.
    requestPlacement(qobject_cast<CPage *>(sender()));
}

void CPageLayouts::requestPlacement(CPage *page)
{
    // The commands that rebuild a page's items hold the lock meanwhile; an
    // undo or redo is no command of the author's and is never followed.
    if (!page || m_commandDepth == 0 || isResetInProgress() || isPlacementLocked())
        return;
    // A page is noted once however often its count changes, so a command that adds three widgets
    // leads to one placement.
    for (const QPointer<CPage> &pending : qAsConst(m_pendingPages)) {
        if (pending == page)
            return;
    }
    m_pendingPages.append(page);
}

void CPageLayouts::beginCommand(const QUndoCommand *command)
{
    // Counts nested commands. It rises even for a null command, so each beginCommand needs its
    // endCommand.
    ++m_commandDepth;
    // The pages that the command lays out as part of its step.
    QVector<const QUndoCommand *> pending{command};
    // Walks the whole command tree, as a layout command may sit at any depth below a composite
    // one. The order of the visits does not matter.
    while (!pending.isEmpty()) {
        const QUndoCommand *next = pending.takeLast();
        if (!next)
            continue;
        if (const auto *placement = dynamic_cast<const CUpdatePageLayoutCommand *>(next)) {
            if (auto *page = dynamic_cast<CPage *>(placement->pagePath().isEmpty() ? nullptr
                                                                                    : baseAt(placement->pagePath())))
                m_placedByCommand.append(page);
        }
        // A page replaced by an import's result comes placed already.
        if (const auto *creation = dynamic_cast<const CCreateItemCommand *>(next)) {
            if (creation->id() == CommandReplacePage) {
                if (auto *page = dynamic_cast<CPage *>(baseAt(creation->createdPath())))
                    m_placedByCommand.append(page);
            }
        }
        for (int i = 0; i < next->childCount(); ++i)
            pending.append(next->child(i));
    }
}

void CPageLayouts::endCommand()
{
    // An endCommand without a beginning must not push the depth below zero, or requestPlacement
    // would later see a wrong state.
    if (m_commandDepth > 0)
        --m_commandDepth;
    if (m_commandDepth > 0)
        return;
    // The lists are copied and emptied first because placing a page sends out a command of its
    // own, which may come back through beginCommand and endCommand. That inner pair must start
    // with empty lists, or it would place the same pages again.
    const QList<QPointer<CPage>> pages = m_pendingPages;
    const QList<QPointer<CPage>> placed = m_placedByCommand;
    m_pendingPages.clear();
    m_placedByCommand.clear();
    for (const QPointer<CPage> &page : pages) {
        // The pointer is tested at each turn, since an earlier placement or the alignment question
        // may have run in between and the page may be gone.
        if (page && !placed.contains(page))
            whenNeedReorderingBlocks(page);
    }
}

void CPageLayouts::whenNeedReorderingBlocks(CPage *page)
{
    // needAlignment can open the question, so it is asked only for an existing page; the lock is
    // read after it, in its state at that moment.
    if (!page || !needAlignment() || isPlacementLocked() || !hasItemsToPlace(page))
        return;
    run(CPlacementCommands::setLayout(page, m_properties->pageLayout(), CPlacementCommands::pageSize(m_magazine)));
}

// ---- orientation -----------------------------------------------------------------

void CPageLayouts::setupOrientationUi(QAction *portrait, QAction *landscape)
{
    if (m_orientation)
        return;
    m_orientation = new CActionGroup(this);
    // The order of adding has to match OrientationPosition: portrait first, at 0, then landscape,
    // at 1.
    m_orientation->addAction(portrait);
    m_orientation->addAction(landscape);
    m_orientation->setProperty(CEditorUtils::uiValuesListProperty(), QVariantList{1, 2});
    m_orientation->setCheckedActionId(m_magazine->isPortrait() ? PortraitPosition : LandscapePosition);
}

void CPageLayouts::syncOrientation()
{
    // Marked as a programmatic change, so that whenOrientationChanged returns early and does not
    // turn the presentation again.
    if (m_orientation)
        CEditorUtils::ChangeHelper::setProgrammatically(
            m_orientation, m_magazine->isPortrait() ? PortraitPosition : LandscapePosition);
}

// Mirrors each widget at the page's diagonal by swapping x with y and width with height: a widget
// at (100, 20) sized 300 by 50 goes to (20, 100) sized 50 by 300. Done twice, it gives the old
// geometry back.
void CPageLayouts::addTransposition(CPage *page, CUndoCommand *parent) const
{
    QStringList paths;
    QList<QRectF> rects;
    for (const CBlock *block : pageBlocks(page)) {
        paths.append(pathOf(block));
        rects.append(QRectF(block->y(), block->x(), block->height(), block->width()));
    }
    if (paths.isEmpty())
        return;
    auto *command = new CPageItemGeometryCommand(m_magazine, paths, parent);
    command->setGeometries(rects);
}

void CPageLayouts::whenOrientationChanged()
{
    CAnalytics::sendEvent(QStringLiteral("Menu"), QStringLiteral("Orientation"), QString(), 0);
    if (!m_orientation
        || CEditorUtils::ChangeHelper::getReason(m_orientation) == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;
    const bool portrait = m_orientation->checkedActionId() == PortraitPosition;
    // A choice that cannot be carried out, or is already true, sets the group back to what the
    // magazine shows, so the menu does not claim another orientation.
    if (isResetInProgress() || portrait == m_magazine->isPortrait()) {
        syncOrientation();
        return;
    }
    // The size and every page's widgets turn in one step: undo gives both
    // back.
    auto *command = new CUndoCommand(CEditorTexts::tr("Orientation changed"));
    // Both sizes are read before any command is set up, so the swap uses the old values: 1024 by
    // 768 becomes 768 by 1024.
    const int width = m_magazine->width();
    const int height = m_magazine->height();
    auto *widthCommand = new CBasePropertyCommand(m_magazine, command);
    widthCommand->setProperty(m_magazine->propertyIndex(QStringLiteral("width")), height);
    auto *heightCommand = new CBasePropertyCommand(m_magazine, command);
    heightCommand->setProperty(m_magazine->propertyIndex(QStringLiteral("height")), width);
    const int pages = m_magazine->pagesCountAbs();
    for (int i = 0; i < pages; ++i)
        addTransposition(m_magazine->pageAtAbs(i), command);
    emit execCommand(command);
}

// Swaps the axes of the widgets alone; unlike the change of orientation, the magazine keeps its
// width and height.
void CPageLayouts::transposePagesLayout()
{
    if (isResetInProgress())
        return;
    auto *command = new CUndoCommand(CEditorTexts::tr("Transpose pages"));
    const int pages = m_magazine->pagesCountAbs();
    for (int i = 0; i < pages; ++i)
        addTransposition(m_magazine->pageAtAbs(i), command);
    // No page had a widget, so there is nothing to undo later; the command was not handed out and
    // is still to be deleted here.
    if (command->childCount() == 0) {
        delete command;
        return;
    }
    emit execCommand(command);
}

void CPageLayouts::copyCurrentPageGeometry()
{
    const CPage *current = m_selection->currentPage();
    if (!current || isResetInProgress())
        return;
    // This count includes shadows, as does blockAt, so index j means the same position on both
    // pages. Pages match by count alone: with three items here, another page with three takes the
    // geometry, and if its second is a shadow, only its first and third change.
    const int count = current->blocksCount();
    auto *command = new CUndoCommand(CEditorTexts::tr("Copy page geometry"));
    const int pages = m_magazine->pagesCountAbs();
    for (int i = 0; i < pages; ++i) {
        const CPage *page = m_magazine->pageAtAbs(i);
        if (!page || page == current || page->blocksCount() != count)
            continue;
        // A shadow follows its master on the page above; only the page's own
        // items take the geometry.
        QStringList paths;
        QList<QRectF> rects;
        for (int j = 0; j < count; ++j) {
            const CPageItem *item = page->blockAt(j);
            const CPageItem *source = current->blockAt(j);
            if (!item || !source || item->isShadow())
                continue;
            paths.append(pathOf(item));
            rects.append(QRectF(source->x(), source->y(), source->width(), source->height()));
        }
        // The new command belongs to the parent passed to it, so no pointer is kept.
        if (!paths.isEmpty())
            (new CPageItemGeometryCommand(m_magazine, paths, command))->setGeometries(rects);
    }
    if (command->childCount() == 0) {
        delete command;
        return;
    }
    emit execCommand(command);
}

// ---- the alignment bar -------------------------------------------------------------

void CPageLayouts::alignBlocks(Qt::Alignment alignment)
{
    const QList<CPageItem *> items = getSelectedPageItems();
    if (!items.isEmpty())
        run(CPlacementCommands::align(items, alignment));
}

void CPageLayouts::distributeBlocks(Qt::Orientation orientation)
{
    const QList<CPageItem *> items = getSelectedPageItems();
    if (!items.isEmpty())
        run(CPlacementCommands::distribute(items, orientation));
}

void CPageLayouts::resizeBlocks(Qt::Orientation orientation)
{
    const QList<CPageItem *> items = getSelectedPageItems();
    if (!items.isEmpty())
        run(CPlacementCommands::resize(items, orientation));
}

void CPageLayouts::fitBlocks(Qt::Orientation orientation)
{
    const QList<CPageItem *> items = getSelectedPageItems();
    // fitPage delivers its work through the callback and not as a return value, so run is not used
    // here.
    CPlacementCommands::fitPage(items, orientation, [this](CUndoCommand *command) { emit execCommand(command); });
}

void CPageLayouts::run(CUndoCommand *command)
{
    // The placer may return null when it has nothing to do. After the signal the command belongs
    // to the receiver and is not touched here again.
    if (command)
        emit execCommand(command);
}
