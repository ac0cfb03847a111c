// The Geometry page.

#include "cinspector.h"

#include "cblockgroup.h"
#include "ieditor.h"
#include "model/cpageitemgeometrycommand.h"

// The page view moves the current group by per cent of the page; every
// window turns that into a geometry command on its own current group (the
// commands of several windows merge into one step).
void CInspector::moveCurrentGroup(bool horizontally, double fraction)
{
    CBase *base = currentBase();
    if (!base || base->objectType() != CEnums::Group)
        return;
    const auto *group = static_cast<CBlockGroup *>(base);
    auto *command = new CPageItemGeometryCommand({pathByBase(group)});
    command->setX(horizontally ? fraction : group->x());
    command->setY(horizontally ? group->y() : fraction);
    emit execCommand(command);
}

void CInspector::whenGroupXChanged(float newX)
{
    moveCurrentGroup(true, double(newX) / 100);
}

void CInspector::whenGroupYChanged(float newY)
{
    moveCurrentGroup(false, double(newY) / 100);
}
