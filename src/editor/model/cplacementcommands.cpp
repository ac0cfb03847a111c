/*
 * Turns the placements that CBlockPlacer calculates into geometry commands. The arranging
 * functions differ only in which calculation they ask for; each passes its result through apply(),
 * which pairs item i with rectangle i. Commands are returned or handed on without having been run.
 */
#include "cplacementcommands.h"

#include "cpageitemgeometrycommand.h"

#include "model/cbasepath.h"
#include "model/cmagazine.h"
#include "model/cpageitem.h"
#include "layout/cblockplacer.h"

CUndoCommand *CPlacementCommands::apply(const CBlockPlacement &placement)
{
    const QList<CPageItem *> &items = placement.items;
    const QList<QRectF> &rects = placement.rects;
    // Nothing to place, or lists that do not pair up, gives null with no item touched.
    if (items.isEmpty() || rects.size() != items.size())
        return nullptr;
    // The first item's magazine is used for all paths, so the items of one placement must share
    // it.
    CMagazine *magazine = items.first()->magazine();
    if (!magazine) {
        for (int i = 0; i < items.size(); ++i) {
            const QRectF &r = rects.at(i);
            items.at(i)->setGeometry(r.x(), r.y(), r.width(), r.height());
        }
        return nullptr;
    }
    QStringList paths;
    for (const CPageItem *item : items)
        paths.append(CBasePath::ofBase(item).toString());
    auto *command = new CPageItemGeometryCommand(magazine, paths, nullptr);
    // Also records the items' current geometry for undo, so it has to happen before anything moves
    // them.
    if (!command->setGeometries(rects)) {
        delete command;
        return nullptr;
    }
    return command;
}

CUndoCommand *CPlacementCommands::setLayout(CItemsContainer *container, CEnums::PageLayout layout, const QSize &page)
{
    return apply(CBlockPlacer::layout(container, layout, page));
}

CUndoCommand *CPlacementCommands::setLayout(const QList<CPageItem *> &items, CEnums::PageLayout layout,
                                            const QSize &page)
{
    return apply(CBlockPlacer::layout(items, layout, page));
}

QSize CPlacementCommands::pageSize(const CMagazine *magazine)
{
    // A default QSize has sides of -1, so it is invalid as well as empty.
    return magazine ? QSize(magazine->width(), magazine->height()) : QSize();
}

CUndoCommand *CPlacementCommands::align(const QList<CPageItem *> &items, Qt::Alignment alignment)
{
    return apply(CBlockPlacer::alignment(items, alignment));
}

CUndoCommand *CPlacementCommands::distribute(const QList<CPageItem *> &items, Qt::Orientation orientation)
{
    return apply(CBlockPlacer::distribution(items, orientation));
}

CUndoCommand *CPlacementCommands::resize(const QList<CPageItem *> &items, Qt::Orientation orientation)
{
    return apply(CBlockPlacer::sizes(items, orientation));
}

void CPlacementCommands::fitPage(const QList<CPageItem *> &items, Qt::Orientation orientation,
                                 const std::function<void(CUndoCommand *)> &run)
{
    for (const CBlockPlacement &placement : CBlockPlacer::pageFit(items, orientation)) {
        // The callback never receives null. Items without a magazine are moved inside apply(), and
        // run is not called for them.
        if (CUndoCommand *command = apply(placement))
            run(command);
    }
}
