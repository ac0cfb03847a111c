// The Circlemenu page: the circle menu's style, its presets, and its tabs,
// which follow whether the menu is enabled.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "cstylecirclemenu.h"
#include "model/ccirclemenucommand.h"

namespace {

// A command on the magazine's circle menu, for a preset; null without one.
CCircleMenuCommand *presetCommand(CMagazine *magazine)
{
    CStyleCircleMenu *style = magazine ? magazine->styleCircleMenu() : nullptr;
    return style ? new CCircleMenuCommand(style) : nullptr;
}

} // namespace

void CInspector::bindCircleMenuUi()
{
    CMagazine *shown = magazine();
    CBindingProcessor *processor = bindingProcessor();
    CStyleCircleMenu *style = shown ? shown->styleCircleMenu() : nullptr;
    if (!style || !processor)
        return;
    // The layout is a yes/no property: "Vertical" is true.
    ui->circleMenuVertical->setProperty(CEditorUtils::uiValuesListProperty(),
                                        QVariantList{QStringLiteral("true"), QStringLiteral("false")});
    // The control of each property, by number.
    QWidget *const controls[] = {
        ui->circleMenuColor,
        ui->circleMenuHighlightColor,
        ui->circleMenuBorderColor,
        ui->circleMenuFontColor,
        ui->circleMenuBorderSize,
        ui->circleMenuFontFamily,
        ui->circleMenuFontSize,
        ui->circleMenuFontBold,
        ui->circleMenuFontItalic,
        ui->circleMenuRadius,
        ui->circleMenuWidth,
        ui->circleMenuHeight,
        ui->circleMenuGradient,
        ui->circleMenuDelegateWidth,
        ui->circleMenuDelegateHeight,
        ui->circleMenuDelegateSpeed,
        ui->circleMenuEnabled,
        ui->circleMenuLeftMargin,
        ui->circleMenuLeftMarginY,
        ui->circleMenuRightMargin,
        ui->circleMenuRightMarginY,
        ui->circleMenuAngle,
        ui->circleMenuAngleRight,
        ui->circleMenuShowSubMenu,
        ui->circleMenuDelegateX,
        ui->circleMenuDelegateY,
        ui->circleMenuSliderAngle,
        ui->circleMenuSliderWidth,
        ui->circleMenuSliderPinColor,
        ui->circleMenuSliderPinSize,
        ui->circleMenuSliderBorderSize,
        ui->circleMenuSliderFontColor,
        ui->circleMenuSliderBorderColor,
        ui->circleMenuSliderLeftX,
        ui->circleMenuSliderLeftY,
        ui->circleMenuSliderRightX,
        ui->circleMenuSliderRightY,
        ui->circleMenuSliderPinGradient,
        ui->circleMenuSliderFontSize,
        ui->circleMenuReverse,
        ui->circleMenuReverseRight,
        ui->circleMenuVertical,
        ui->circleMenuSliderAngleLeft,
        ui->circleMenuSliderAngleRight,
        ui->circleMenuSliderBackgroundColor,
    };
    const int count = int(sizeof controls / sizeof *controls);
    for (int property = 0; property < count; ++property)
        processor->bindUiToGeneratedClass(controls[property], style, property, CommandCircleMenu);
    for (int property = 0; property < count; ++property)
        processor->bindGeneratedClassToUiComponent(style, property, controls[property],
                                                   CBindingProcessor::BindingPermanent);
}

void CInspector::on_circleMenuGeometryPresets_activated(int row)
{
    if (CCircleMenuCommand *command = presetCommand(magazine())) {
        command->setGeometryPreset(row);
        emit execCommand(command);
    }
}

void CInspector::on_circleMenuColorPresets_activated(int row)
{
    if (CCircleMenuCommand *command = presetCommand(magazine())) {
        command->setColorPreset(row);
        emit execCommand(command);
    }
}

void CInspector::on_circleMenuEnabled_toggled(bool checked)
{
    ui->tabWidgetCircleMenu->setEnabled(checked);
}
