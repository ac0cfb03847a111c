/*
 * Lets the user edit the circle menu style of the magazine, value by value or by preset. The
 * constructor builds the form and its colour buttons, but the controls reach the style only after
 * bindCircleMenu(), which needs a magazine that has one. From then on single edits run through the
 * two-way bindings, while a preset pick makes a command of its own and sends it out with
 * execCommand. The presets fetch the style afresh at each pick and do not depend on the bindings.
 * The menu's switch also turns the tabs on and off.
 */
#include "cinspectorcirclemenupage.h"

#include "cinspectorform.h"
#include "ui_cinspectorcirclemenu.h"

#include "model/cmagazine.h"
#include "controls/ceditorutils.h"
#include "model/cstylecirclemenu.h"
#include "model/ccirclemenucommand.h"

namespace {

// A command on the magazine's circle menu, for a preset; null without one.
CCircleMenuCommand *presetCommand(CMagazine *magazine)
{
    // The magazine is tested before it is asked for its style, so callers may pass null and need
    // to test only the result.
    CStyleCircleMenu *style = magazine ? magazine->styleCircleMenu() : nullptr;
    // Makes a new command at each call; the slots below fill in one preset and hand it on with the
    // signal.
    return style ? new CCircleMenuCommand(style) : nullptr;
}

} // namespace

CInspectorCirclemenuPage::CInspectorCirclemenuPage(IEditor *editor, QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorCirclemenu)
{
    ui->setupUi(this);
    // Matches the on_ slots to the form's widgets by object name, so it has to follow setupUi().
    // The preset boxes are reached by name alone: renaming one in the form gives no compile error,
    // but its slot is no longer called.
    QMetaObject::connectSlotsByName(this);
    // The page's header row holds the menu's switch: it stays in every
    // window.
    setHeader(nullptr, ui->pushButtonInfo_11);
    // These buttons have rows in bindCircleMenu() as well. The picker connected here only lets the
    // user choose a colour; the row there links the button to the style, so a new colour button
    // needs both.
    CEditorUtils::connectColorPickers(this, {
        {ui->circleMenuColor, QString()},
        {ui->circleMenuHighlightColor, QString()},
        {ui->circleMenuBorderColor, QString()},
        {ui->circleMenuFontColor, QString()},
        {ui->circleMenuSliderBackgroundColor, QString()},
        {ui->circleMenuSliderPinColor, QString()},
        {ui->circleMenuSliderBorderColor, QString()},
        {ui->circleMenuSliderFontColor, QString()},
    });
}

CInspectorCirclemenuPage::~CInspectorCirclemenuPage()
{
    // Comes before the delete, while the form's pointers can still be used. Deleting ui frees just
    // that struct; the widgets themselves are children of the page.
    releaseForm();
    delete ui;
}

// Uses the magazine found at the time of the call and keeps no pointer to its style. A different
// magazine therefore needs another call, or the controls stay with the style bound before.
void CInspectorCirclemenuPage::bindCircleMenu()
{
    CMagazine *shown = magazine();
    CStyleCircleMenu *style = shown ? shown->styleCircleMenu() : nullptr;
    // Covers both a missing magazine and one without the style; the controls then stay unbound.
    if (!style)
        return;
    // The layout is a yes/no property: "Vertical" is true.
    ui->circleMenuVertical->setProperty(CEditorUtils::uiValuesListProperty(),
                                        QVariantList{QStringLiteral("true"), QStringLiteral("false")});
    // Rows name the control first and the property second, and each row serves both directions.
    // The layout box relies on the value list set just above: entry 0 stands for "true" and entry
    // 1 for "false", so its entries in the form must keep that order. A style control without a
    // row here shows nothing of the model and changes nothing in it.
    bindBothWays(style, CommandCircleMenu,
                 {
                     {ui->circleMenuColor, CStyleCircleMenu::ColorProperty},
                     {ui->circleMenuHighlightColor, CStyleCircleMenu::HighlightColorProperty},
                     {ui->circleMenuBorderColor, CStyleCircleMenu::BorderColorProperty},
                     {ui->circleMenuFontColor, CStyleCircleMenu::FontColorProperty},
                     {ui->circleMenuBorderSize, CStyleCircleMenu::BorderSizeProperty},
                     {ui->circleMenuFontFamily, CStyleCircleMenu::FontFamilyProperty},
                     {ui->circleMenuFontSize, CStyleCircleMenu::FontSizeProperty},
                     {ui->circleMenuFontBold, CStyleCircleMenu::FontBoldProperty},
                     {ui->circleMenuFontItalic, CStyleCircleMenu::FontItalicProperty},
                     {ui->circleMenuRadius, CStyleCircleMenu::RadiusProperty},
                     {ui->circleMenuWidth, CStyleCircleMenu::WidthProperty},
                     {ui->circleMenuHeight, CStyleCircleMenu::HeightProperty},
                     {ui->circleMenuGradient, CStyleCircleMenu::GradientProperty},
                     {ui->circleMenuDelegateWidth, CStyleCircleMenu::DelegateWidthProperty},
                     {ui->circleMenuDelegateHeight, CStyleCircleMenu::DelegateHeightProperty},
                     {ui->circleMenuDelegateSpeed, CStyleCircleMenu::DelegateSpeedProperty},
                     {ui->circleMenuEnabled, CStyleCircleMenu::EnabledProperty},
                     {ui->circleMenuLeftMargin, CStyleCircleMenu::LeftMarginProperty},
                     {ui->circleMenuLeftMarginY, CStyleCircleMenu::LeftMarginYProperty},
                     {ui->circleMenuRightMargin, CStyleCircleMenu::RightMarginProperty},
                     {ui->circleMenuRightMarginY, CStyleCircleMenu::RightMarginYProperty},
                     {ui->circleMenuAngle, CStyleCircleMenu::AngleProperty},
                     {ui->circleMenuAngleRight, CStyleCircleMenu::AngleRightProperty},
                     {ui->circleMenuShowSubMenu, CStyleCircleMenu::ShowSubMenuProperty},
                     {ui->circleMenuDelegateX, CStyleCircleMenu::DelegateXProperty},
                     {ui->circleMenuDelegateY, CStyleCircleMenu::DelegateYProperty},
                     {ui->circleMenuSliderAngle, CStyleCircleMenu::SliderAngleProperty},
                     {ui->circleMenuSliderWidth, CStyleCircleMenu::SliderWidthProperty},
                     {ui->circleMenuSliderPinColor, CStyleCircleMenu::SliderPinColorProperty},
                     {ui->circleMenuSliderPinSize, CStyleCircleMenu::SliderPinSizeProperty},
                     {ui->circleMenuSliderBorderSize, CStyleCircleMenu::SliderBorderSizeProperty},
                     {ui->circleMenuSliderFontColor, CStyleCircleMenu::SliderFontColorProperty},
                     {ui->circleMenuSliderBorderColor, CStyleCircleMenu::SliderBorderColorProperty},
                     {ui->circleMenuSliderLeftX, CStyleCircleMenu::SliderLeftXProperty},
                     {ui->circleMenuSliderLeftY, CStyleCircleMenu::SliderLeftYProperty},
                     {ui->circleMenuSliderRightX, CStyleCircleMenu::SliderRightXProperty},
                     {ui->circleMenuSliderRightY, CStyleCircleMenu::SliderRightYProperty},
                     {ui->circleMenuSliderPinGradient, CStyleCircleMenu::SliderPinGradientProperty},
                     {ui->circleMenuSliderFontSize, CStyleCircleMenu::SliderFontSizeProperty},
                     {ui->circleMenuReverse, CStyleCircleMenu::ReverseProperty},
                     {ui->circleMenuReverseRight, CStyleCircleMenu::ReverseRightProperty},
                     {ui->circleMenuVertical, CStyleCircleMenu::VerticalProperty},
                     {ui->circleMenuSliderAngleLeft, CStyleCircleMenu::SliderAngleLeftProperty},
                     {ui->circleMenuSliderAngleRight, CStyleCircleMenu::SliderAngleRightProperty},
                     {ui->circleMenuSliderBackgroundColor, CStyleCircleMenu::SliderBackgroundColorProperty},
                 });
}

// Called for the user's picks, a repeated pick of the same row included, and not when code changes
// the box.
void CInspectorCirclemenuPage::on_circleMenuGeometryPresets_activated(int row)
{
    if (CCircleMenuCommand *command = presetCommand(magazine())) {
        // The row number is the preset number, counted from 0; reordering the entries in the form
        // would apply other presets.
        command->setGeometryPreset(row);
        emit execCommand(command);
    }
}

// Same path as the geometry presets, with the colour preset set instead; the two are separate
// commands.
void CInspectorCirclemenuPage::on_circleMenuColorPresets_activated(int row)
{
    if (CCircleMenuCommand *command = presetCommand(magazine())) {
        command->setColorPreset(row);
        emit execCommand(command);
    }
}

// Runs on any change of the switch, by click or by its binding, so the tabs match the style's
// value once it is shown.
void CInspectorCirclemenuPage::on_circleMenuEnabled_toggled(bool checked)
{
    // Disabling a widget in Qt disables its children too, so this one call covers the controls in
    // all the tabs. The switch has to stay outside them, or it could not be turned on again.
    ui->tabWidgetCircleMenu->setEnabled(checked);
}
