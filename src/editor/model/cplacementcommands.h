#pragma once

#include "cenums.h"

#include <QList>
#include <Qt>

class CItemsContainer;
class CPageItem;
struct CBlockPlacement;

// The automatic layouts and arrangements of page items as undo steps: each
// takes its rectangles from CBlockPlacer and issues at most one geometry
// command through the editor. Items outside the project tree (a working
// page of the import, say) have no path that names them; they are placed
// directly.
class CPlacementCommands
{
public:
    static void setLayout(CItemsContainer *container, CEnums::PageLayout layout);
    static void setLayout(const QList<CPageItem *> &items, CEnums::PageLayout layout);

    static void align(const QList<CPageItem *> &items, Qt::Alignment alignment);
    static void distribute(const QList<CPageItem *> &items, Qt::Orientation orientation);
    static void resize(const QList<CPageItem *> &items, Qt::Orientation orientation);
    // The distribution runs first and stays in the history as its own step.
    static void fitPage(const QList<CPageItem *> &items, Qt::Orientation orientation);

    // Moves the placement's items, as one step when they are in the project.
    static void apply(const CBlockPlacement &placement);
};
