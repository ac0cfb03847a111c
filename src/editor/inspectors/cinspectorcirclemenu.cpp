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
    // A missing magazine and a magazine without a circle menu style both end up as null, so
    // callers need only one test.
    CStyleCircleMenu *style = magazine ? magazine->styleCircleMenu() : nullptr;
    return style ? new CCircleMenuCommand(style) : nullptr;
}

} // namespace

// Ties the controls to the style of the magazine that is there at the time of the call. Without a
// magazine, its style or a binding processor it returns with nothing bound, and it does not try
// again by itself, so it has to be called once they exist.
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
    // One table feeds both loops below, so a control cannot end up bound in one direction only.
    // The pairs are matched by hand: a wrong property beside a control still compiles, and the
    // control would then edit and show another value.
    const struct
    {
        int property;
        QWidget *control;
    } rows[] = {
        {CStyleCircleMenu::ColorProperty, ui->circleMenuColor},
        {CStyleCircleMenu::HighlightColorProperty, ui->circleMenuHighlightColor},
        {CStyleCircleMenu::BorderColorProperty, ui->circleMenuBorderColor},
        {CStyleCircleMenu::FontColorProperty, ui->circleMenuFontColor},
        {CStyleCircleMenu::BorderSizeProperty, ui->circleMenuBorderSize},
        {CStyleCircleMenu::FontFamilyProperty, ui->circleMenuFontFamily},
        {CStyleCircleMenu::FontSizeProperty, ui->circleMenuFontSize},
        {CStyleCircleMenu::FontBoldProperty, ui->circleMenuFontBold},
        {CStyleCircleMenu::FontItalicProperty, ui->circleMenuFontItalic},
        {CStyleCircleMenu::RadiusProperty, ui->circleMenuRadius},
        {CStyleCircleMenu::WidthProperty, ui->circleMenuWidth},
        {CStyleCircleMenu::HeightProperty, ui->circleMenuHeight},
        {CStyleCircleMenu::GradientProperty, ui->circleMenuGradient},
        {CStyleCircleMenu::DelegateWidthProperty, ui->circleMenuDelegateWidth},
        {CStyleCircleMenu::DelegateHeightProperty, ui->circleMenuDelegateHeight},
        {CStyleCircleMenu::DelegateSpeedProperty, ui->circleMenuDelegateSpeed},
        {CStyleCircleMenu::EnabledProperty, ui->circleMenuEnabled},
        {CStyleCircleMenu::LeftMarginProperty, ui->circleMenuLeftMargin},
        {CStyleCircleMenu::LeftMarginYProperty, ui->circleMenuLeftMarginY},
        {CStyleCircleMenu::RightMarginProperty, ui->circleMenuRightMargin},
        {CStyleCircleMenu::RightMarginYProperty, ui->circleMenuRightMarginY},
        {CStyleCircleMenu::AngleProperty, ui->circleMenuAngle},
        {CStyleCircleMenu::AngleRightProperty, ui->circleMenuAngleRight},
        {CStyleCircleMenu::ShowSubMenuProperty, ui->circleMenuShowSubMenu},
        {CStyleCircleMenu::DelegateXProperty, ui->circleMenuDelegateX},
        {CStyleCircleMenu::DelegateYProperty, ui->circleMenuDelegateY},
        {CStyleCircleMenu::SliderAngleProperty, ui->circleMenuSliderAngle},
        {CStyleCircleMenu::SliderWidthProperty, ui->circleMenuSliderWidth},
        {CStyleCircleMenu::SliderPinColorProperty, ui->circleMenuSliderPinColor},
        {CStyleCircleMenu::SliderPinSizeProperty, ui->circleMenuSliderPinSize},
        {CStyleCircleMenu::SliderBorderSizeProperty, ui->circleMenuSliderBorderSize},
        {CStyleCircleMenu::SliderFontColorProperty, ui->circleMenuSliderFontColor},
        {CStyleCircleMenu::SliderBorderColorProperty, ui->circleMenuSliderBorderColor},
        {CStyleCircleMenu::SliderLeftXProperty, ui->circleMenuSliderLeftX},
        {CStyleCircleMenu::SliderLeftYProperty, ui->circleMenuSliderLeftY},
        {CStyleCircleMenu::SliderRightXProperty, ui->circleMenuSliderRightX},
        {CStyleCircleMenu::SliderRightYProperty, ui->circleMenuSliderRightY},
        {CStyleCircleMenu::SliderPinGradientProperty, ui->circleMenuSliderPinGradient},
        {CStyleCircleMenu::SliderFontSizeProperty, ui->circleMenuSliderFontSize},
        {CStyleCircleMenu::ReverseProperty, ui->circleMenuReverse},
        {CStyleCircleMenu::ReverseRightProperty, ui->circleMenuReverseRight},
        {CStyleCircleMenu::VerticalProperty, ui->circleMenuVertical},
        {CStyleCircleMenu::SliderAngleLeftProperty, ui->circleMenuSliderAngleLeft},
        {CStyleCircleMenu::SliderAngleRightProperty, ui->circleMenuSliderAngleRight},
        {CStyleCircleMenu::SliderBackgroundColorProperty, ui->circleMenuSliderBackgroundColor},
    };
    // From control to style: edits go to the property under the command kind CommandCircleMenu.
    for (const auto &row : rows)
        processor->bindUiToGeneratedClass(row.control, style, row.property, CommandCircleMenu);
    // From style to control. The style belongs to the magazine and not to the selected object, so
    // these bindings are made permanent instead of being tied to the current object.
    for (const auto &row : rows)
        processor->bindGeneratedClassToUiComponent(style, row.property, row.control,
                                                   CBindingProcessor::BindingPermanent);
}

// Listens to activated, which a QComboBox sends for the user's picks and not for changes made from
// code. It is also sent when the same row is picked again, so a preset can be applied anew after
// single values were edited.
void CInspector::on_circleMenuGeometryPresets_activated(int row)
{
    // Without a circle menu style there is no command, and the pick has no effect.
    if (CCircleMenuCommand *command = presetCommand(magazine())) {
        // The row goes to the command unchanged, so row 2 asks for preset 2; the entries of the
        // box have to keep the order of the command's presets.
        command->setGeometryPreset(row);
        emit execCommand(command);
    }
}

// Works like the geometry presets, but fills in the colour preset alone, so one pick never asks
// for both.
void CInspector::on_circleMenuColorPresets_activated(int row)
{
    if (CCircleMenuCommand *command = presetCommand(magazine())) {
        command->setColorPreset(row);
        emit execCommand(command);
    }
}

// toggled is sent for changes made from code as well as for clicks, so the tabs also follow when
// the binding changes the switch to show the model's value.
void CInspector::on_circleMenuEnabled_toggled(bool checked)
{
    ui->tabWidgetCircleMenu->setEnabled(checked);
}
