#include "cplacementcommands.h"

#include "ceditorcontentmodel.h"
#include "cpageitemgeometrycommand.h"

#include "cmagazine.h"
#include "cpageitem.h"
#include "cproject.h"
#include "ieditor.h"
#include "layout/cblockplacer.h"

namespace {

bool inProject(const CPageItem *item)
{
    return item->rootBase() == CProject::instance()->magazine();
}

} // namespace

void CPlacementCommands::apply(const CBlockPlacement &placement)
{
    const QList<CPageItem *> &items = placement.items;
    const QList<QRectF> &rects = placement.rects;
    if (items.isEmpty() || rects.size() != items.size())
        return;
    if (!inProject(items.first())) {
        for (int i = 0; i < items.size(); ++i) {
            const QRectF &r = rects.at(i);
            items.at(i)->setGeometry(r.x(), r.y(), r.width(), r.height());
        }
        return;
    }
    QStringList paths;
    for (const CPageItem *item : items)
        paths.append(CEditorContentModel::pathOf(item));
    auto *command = new CPageItemGeometryCommand(paths, nullptr);
    if (!command->setGeometries(rects) || !IEditor::instance) {
        delete command;
        return;
    }
    IEditor::instance->execCommand(command);
}

void CPlacementCommands::setLayout(CItemsContainer *container, CEnums::PageLayout layout)
{
    apply(CBlockPlacer::layout(container, layout));
}

void CPlacementCommands::setLayout(const QList<CPageItem *> &items, CEnums::PageLayout layout)
{
    apply(CBlockPlacer::layout(items, layout));
}

void CPlacementCommands::align(const QList<CPageItem *> &items, Qt::Alignment alignment)
{
    apply(CBlockPlacer::alignment(items, alignment));
}

void CPlacementCommands::distribute(const QList<CPageItem *> &items, Qt::Orientation orientation)
{
    apply(CBlockPlacer::distribution(items, orientation));
}

void CPlacementCommands::resize(const QList<CPageItem *> &items, Qt::Orientation orientation)
{
    apply(CBlockPlacer::sizes(items, orientation));
}

void CPlacementCommands::fitPage(const QList<CPageItem *> &items, Qt::Orientation orientation)
{
    for (const CBlockPlacement &placement : CBlockPlacer::pageFit(items, orientation))
        apply(placement);
}
