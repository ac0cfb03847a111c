// The Contents page: the settings panel follows the style of the menu.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cmagazine.h"
#include "cstylemagazine.h"

// Reads the type afresh from the magazine, so it needs no argument from the signal. Without a
// magazine the panel stays as it was.
void CInspector::whenMenuTypeChanged()
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    switch (magazine->styleMagazine()->menuType()) {
    case CStyleMagazine::Contents:
        ui->menuSpecialSettings->setCurrentWidget(ui->menuSpecialSettingsContent);
        break;
    case CStyleMagazine::Slider:
        ui->menuSpecialSettings->setCurrentWidget(ui->menuSpecialSettingsSlider);
        break;
    // Any type besides Contents and Slider shows the "unknown" panel, never a stale one.
    default:
        ui->menuSpecialSettings->setCurrentWidget(ui->menuSpecialSettingsUnknown);
        break;
    }
}
