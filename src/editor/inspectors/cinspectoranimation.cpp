// The Presentation page's Animation tab: the settings panel follows the kind
// of page change.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cmagazine.h"
#include "cstylemagazine.h"

namespace {

struct ChangerPanel
{
    int page; // of magazineStylePageChangerSettings
    bool shadow;
};

// By CStyleMagazine::PageChangerTypes: flip, transform, swipe, transition,
// scale, card.
const ChangerPanel changerPanels[] = {
    {0, true}, {1, false}, {2, false}, {3, false}, {2, true}, {2, false},
};

} // namespace

void CInspector::whenPageChangerTypeChanged()
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    const int type = magazine->styleMagazine()->pageChangerType();
    const int count = int(sizeof changerPanels / sizeof *changerPanels);
    const ChangerPanel panel = type >= 0 && type < count ? changerPanels[type] : changerPanels[0];
    ui->magazineStylePageChangerSettings->setCurrentIndex(panel.page);
    ui->framePageChangerShadow->setVisible(panel.shadow);
}

// The transform style; its row stays hidden, so the choice keeps its first
// entry.
void CInspector::on_comboBoxTransformType_currentIndexChanged(int index)
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    CStyleMagazine *style = magazine->styleMagazine();
    style->setPageAnimationScale(index == 0);
    style->setPageAnimationRotation(index == 1);
    style->setPageAnimationFade(index == 2);
}
