#pragma once

#include "cenums.h"

#include <QList>
#include <QSize>
#include <Qt>

#include <functional>

class CItemsContainer;
class CMagazine;
class CPageItem;
class CUndoCommand;
struct CBlockPlacement;

// The automatic layouts and arrangements of page items as undo steps: each
// takes its rectangles from CBlockPlacer and makes at most one geometry
// command over the items, in their own magazine, for the caller to run and
// own. Items outside a project tree (a working page of the import, say) have
// no path that names them; they are placed directly and no command is made.
class CPlacementCommands
{
public:
    // page: the presentation's page size, for which the layouts are drawn.
    static CUndoCommand *setLayout(CItemsContainer *container, CEnums::PageLayout layout, const QSize &page);
    static CUndoCommand *setLayout(const QList<CPageItem *> &items, CEnums::PageLayout layout, const QSize &page);
    static CUndoCommand *align(const QList<CPageItem *> &items, Qt::Alignment alignment);
    static CUndoCommand *distribute(const QList<CPageItem *> &items, Qt::Orientation orientation);
    static CUndoCommand *resize(const QList<CPageItem *> &items, Qt::Orientation orientation);
    // The distribution first, then the fit: two steps, each handed to run as
    // soon as it is made, so that the fit starts from the distributed items.
    static void fitPage(const QList<CPageItem *> &items, Qt::Orientation orientation,
                        const std::function<void(CUndoCommand *)> &run);
    // Moves the placement's items: null when nothing is to be run.
    static CUndoCommand *apply(const CBlockPlacement &placement);
    // The page size of a presentation; empty without one.
    static QSize pageSize(const CMagazine *magazine);
};
