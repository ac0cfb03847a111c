/*
 * Moves a page's blocks to generated rectangles and back again. The page is kept as a path and
 * looked up on each run, so the command does not depend on the page object staying the same. The
 * first redo that finds the page records the old geometries and generates the new ones; later runs
 * reuse both lists, matching rectangles to blocks by index.
 */
#include "cupdatepagelayoutcommand.h"

#include "model/cblock.h"
#include "ceditorcontentmodel.h"
#include "cplacementcommands.h"
#include "model/cpage.h"
#include "layout/cblockplacer.h"

#include <QDebug>

CUpdatePageLayoutCommand::CUpdatePageLayoutCommand(CEditorContentModel *model, CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_model(model)
{
}

CUpdatePageLayoutCommand::~CUpdatePageLayoutCommand() = default;

CUpdatePageLayoutCommand *CUpdatePageLayoutCommand::updatePlacement(CEditorContentModel *model, CPage *page,
                                                                    CEnums::PageLayout layout, CUndoCommand *parent)
{
    // Checked before the command is created, so a null page leaves no idle child attached to
    // parent.
    if (!page) {
        qWarning() << Q_FUNC_INFO << "No page";
        return nullptr;
    }
    auto *command = new CUpdatePageLayoutCommand(model, parent);
    command->protectedUpdatePlacement(page, layout);
    return command;
}

bool CUpdatePageLayoutCommand::protectedUpdatePlacement(CPage *page, CEnums::PageLayout layout)
{
    // A command takes its page only once; a second call returns false and leaves the first page
    // and layout in place.
    if (!m_pagePath.isEmpty() || !page)
        return false;
    m_pagePath = m_model->pathOfBase(page);
    m_layout = layout;
    return true;
}

// Replaces whatever was set before, unlike protectedUpdatePlacement. The model is not taken over,
// so the copied path is resolved in this command's own model.
bool CUpdatePageLayoutCommand::protectedGrabPlacement(const CUpdatePageLayoutCommand *other)
{
    m_layout = other->m_layout;
    m_pagePath = other->m_pagePath;
    m_savedGeometries = other->m_savedGeometries;
    m_newGeometries = other->m_newGeometries;
    return true;
}

void CUpdatePageLayoutCommand::setGeometryToPageBlocks(CPage *page, const QList<QRectF> &rects)
{
    const int count = page->blocksCountWithoutShadows();
    // All or nothing: four rectangles for a page that now has five blocks move none of them.
    if (rects.size() != count) {
        qWarning() << Q_FUNC_INFO << "Block geometry list is not correct";
        return;
    }
    for (int i = 0; i < count; ++i) {
        const QRectF &r = rects.at(i);
        if (CBlock *block = page->blockAtIndexWithoutShadows(i))
            block->setGeometry(r.x(), r.y(), r.width(), r.height());
    }
}

void CUpdatePageLayoutCommand::ensureGeometrySaved(CPage *page)
{
    if (!m_savedGeometries.isEmpty())
        return;
    const int count = page->blocksCountWithoutShadows();
    for (int i = 0; i < count; ++i) {
        const CBlock *block = page->blockAtIndexWithoutShadows(i);
        // A missing block still gets an empty rectangle, so that index i in the list stays block i
        // on the page.
        m_savedGeometries.append(block ? QRectF(block->x(), block->y(), block->width(), block->height()) : QRectF());
    }
}

// The redo and undo of this class do not take the lock. A derived command that takes it must also
// call unlockBlockPlacementUpdate, as nothing here releases it.
void CUpdatePageLayoutCommand::lockBlockPlacementUpdate() const
{
    m_model->requestPlacementLock(true);
}

void CUpdatePageLayoutCommand::unlockBlockPlacementUpdate() const
{
    m_model->requestPlacementLock(false);
}

void CUpdatePageLayoutCommand::redoImplementation()
{
    if (m_pagePath.isEmpty())
        return;
    CPage *page = m_model->pageByPath(m_pagePath);
    if (!page) {
        qWarning() << Q_FUNC_INFO << "Could not resolve page for update placement";
        return;
    }
    // Saving has to come before the blocks move. On a later redo the filled list makes this call
    // do nothing, so the first geometries are kept.
    ensureGeometrySaved(page);
    if (m_newGeometries.isEmpty())
        m_newGeometries = CBlockPlacer::generateLayout(page->blocksCountWithoutShadows(), m_layout,
                                                       CPlacementCommands::pageSize(m_model->magazine()));
    setGeometryToPageBlocks(page, m_newGeometries);
}

void CUpdatePageLayoutCommand::undoImplementation()
{
    if (m_pagePath.isEmpty() || m_savedGeometries.isEmpty())
        return;
    CPage *page = m_model->pageByPath(m_pagePath);
    if (!page) {
        qWarning() << Q_FUNC_INFO << "Could not resolve page to undo placement update";
        return;
    }
    setGeometryToPageBlocks(page, m_savedGeometries);
}
