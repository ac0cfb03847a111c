/*
 * Keeps the content tree's menu entries, the item buttons and the script counter in step with the
 * selection. It asks the selection, clipboard, insertion and style objects it is given and writes
 * their answers into the widgets. Signals of the current object drive the counter:
 * reconnectAndUpdateActionsNumber connects them, updateActionsNumber merges the requests and
 * countActionsOfCurrent does the counting later, from the event loop.
 */
#include "ccontenttreepanel.h"
#include "ui_ceditor.h"

#include "host/ccontentcontroller.h"
#include "model/cpage.h"
#include "model/cpageitem.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"
#include "project/cinsertion.h"
#include "project/citemclipboard.h"
#include "project/cselection.h"
#include "project/cstylesets.h"
#include "model/ccontenttreemenu.h"
#include "model/ceditorcontentmodel.h"

#include <QTimer>

CContentTreePanel::CContentTreePanel(Ui::CEditor *form, CContentTreeMenu *menu, CSelection *selection,
                                     CEditorContentModel *contentModel, CProject *project, CStyleSets *styleSets,
                                     CItemClipboard *clipboard, CInsertion *insertion, CContentController *controller,
                                     QObject *parent)
    : QObject(parent)
    , m_ui(form)
    , m_menu(menu)
    , m_selection(selection)
    , m_contentModel(contentModel)
    , m_project(project)
    , m_styleSets(styleSets)
    , m_clipboard(clipboard)
    , m_insertion(insertion)
    , m_controller(controller)
{
}

void CContentTreePanel::updateContentMenuActions()
{
    const int copied = m_styleSets->copiedKind();
    // The kind is -1 before any copy, which keeps paste disabled. A copied page style is refused
    // while a block is current; the other kinds above 0 are not limited here.
    m_menu->pasteStyleAction->setEnabled(copied > 0 && !(copied == CEnums::Page && m_selection->currentBlock()));
    m_menu->pasteItemIntoAction->setEnabled(m_clipboard->canPasteInto());
    m_menu->addGroupAction->setEnabled(m_selection->currentPage() != nullptr);
    m_menu->groupBlocksAction->setEnabled(m_insertion->canGroupItems());
    m_menu->pasteItemAfterAction->setEnabled(m_clipboard->canPasteAfter());
}

void CContentTreePanel::whenDoubleClickOnContentTree(const QModelIndex &index)
{
    CPage *page = m_contentModel->pageByIndex(index);
    // An index without a page, or a panel built without a controller, leaves the current page as
    // it is.
    if (page && m_controller)
        m_controller->setCurrentPageNumber(page->indexAbs(), true);
}

void CContentTreePanel::whenSelectionChanged()
{
    const bool one = m_selection->selectedPaths().size() == 1;
    // A shadow block goes where its master goes, never on its own.
    const auto *item = qobject_cast<const CPageItem *>(one ? m_selection->currentBase() : nullptr);
    // With none or several paths selected nothing is movable. A single selected object that is not
    // a CPageItem makes the cast give null and stays movable.
    const bool movable = one && !(item && item->isShadow());
    m_ui->commandLinkButtonItemUp->setEnabled(movable);
    m_ui->commandLinkButtonItemDown->setEnabled(movable);
    m_ui->frameAlign->setEnabled(m_selection->currentPageHaveSelectedItem());
    m_ui->frameResize->setEnabled(m_selection->currentPageHaveSelectedItem());
    m_ui->actionCreateGroupFromSelection->setEnabled(!m_selection->selectedPaths().isEmpty());
}

void CContentTreePanel::reconnectAndUpdateActionsNumber()
{
    CBase *base = m_selection->currentBase();
    if (base) {
        disconnect(base, nullptr, this, SLOT(updateActionsNumber()));
        // A page reports script changes through its own aggregated signal; for another object the
        // plugged script adaptor is the sender, if it has one.
        if (base == m_selection->currentPage()) {
            connect(base, SIGNAL(aggregatedScriptContentChanged()), this, SLOT(updateActionsNumber()),
                    Qt::UniqueConnection);
        } else if (QObject *adaptor = base->getPluggedObject(QStringLiteral("scriptAdaptor"))) {
            // The disconnect above covers only base as sender, so the adaptor's connection
            // survives it. UniqueConnection prevents a second one when the same object becomes
            // current again.
            connect(adaptor, SIGNAL(entriesChanged()), this, SLOT(updateActionsNumber()), Qt::UniqueConnection);
        }
    }
    updateActionsNumber();
}

void CContentTreePanel::updateActionsNumber()
{
    // Counting walks the whole project: a paste of many widgets asks once
    // per widget, and is answered once, on the next turn of the event loop.
    if (!m_actionsNumberDue) {
        m_actionsNumberDue = true;
        // Passing this as context drops the call if the panel is destroyed before the timer fires.
        QTimer::singleShot(0, this, [this] {
            // Cleared before anything else: with the flag still set, the repeated request during a
            // reset would start no timer, and the counter would never be updated again.
            m_actionsNumberDue = false;
            // While the project is being reset the count is put off, turn by turn, until the reset
            // has ended.
            if (m_project->isResetInProgress())
                updateActionsNumber();
            else
                countActionsOfCurrent();
        });
    }
}

void CContentTreePanel::countActionsOfCurrent()
{
    CBase *base = m_selection->currentBase();
    // The selection is read here, not when the count was requested, so the label fits the object
    // current now. One that is being torn down is not counted.
    if (!base || base->isGoingDown()) {
        m_ui->labelActionsNumber->clear();
        return;
    }
    const int count = CScriptAdaptor::getAffectedScriptsCount(base);
    if (count > 0)
        m_ui->labelActionsNumber->setText(QString::number(count));
    else
        m_ui->labelActionsNumber->clear();
}

void CContentTreePanel::showContextMenu(const QPoint &pos)
{
    // pos is relative to the tree's viewport, while the menu is given screen coordinates.
    m_menu->showMenu(m_ui->contentsTree->viewport()->mapToGlobal(pos), m_selection->currentBase());
}
