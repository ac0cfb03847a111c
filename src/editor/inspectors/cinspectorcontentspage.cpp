/*
 * Connects the form of the contents menu to the magazine and to its style. The constructor builds
 * the form and its colour pickers, which need no model; bind then sets up the choice boxes and
 * pairs the controls with properties of the two objects. From then on a change of the style's menu
 * type switches the panel of special settings.
 */
#include "cinspectorcontentspage.h"

#include "cinspectorform.h"
#include "ui_cinspectorcontents.h"

#include "cinspectorvaluelists.h"

#include "model/cmagazine.h"
#include "controls/ceditorutils.h"
#include "model/cstylemagazine.h"
#include "model/cundocommand.h"

CInspectorContentsPage::CInspectorContentsPage(IEditor *editor, QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorContents)
{
    ui->setupUi(this);
    setHeader(ui->labelMenu, ui->pushButtonInfo_8);
    CEditorUtils::connectColorPickers(this, {
        {ui->magazineStyleContentMenuColor, QString()},
        {ui->magazineStyleContentMenuFontColor, QString()},
    });
}

CInspectorContentsPage::~CInspectorContentsPage()
{
    // Comes first because ui must still exist while the form is released. Deleting ui frees only
    // the struct of pointers; the widgets are children of the page and go with it.
    releaseForm();
    delete ui;
}

void CInspectorContentsPage::bind()
{
    // The boxes are set up before the check for a magazine, so they have their choices even when
    // nothing can be bound.
    CInspectorValueLists::setupMenuTypeBox(ui->magazineStyleMenuType);
    CInspectorValueLists::setupMagazineUnfocusedEffectBox(ui->magazineStyleContentMenuEffect);
    CInspectorValueLists::setupNavigatorOrientationBox(ui->magazineNavigatorOrientation);
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    CStyleMagazine *style = magazine->styleMagazine();
    bindBothWays(style, CommandStyleMagazineProperty,
                 {
                     {ui->magazineStyleMenuType, CStyleMagazine::MenuTypeProperty},
                     {ui->magazineStyleContentMenuColor, CStyleMagazine::ContentMenuColorProperty},
                     {ui->magazineStyleContentMenuFontColor, CStyleMagazine::ContentMenuFontColorProperty},
                     {ui->magazineStyleContentMenuFontSize, CStyleMagazine::ContentMenuFontSizeProperty},
                     {ui->magazineStyleContentMenuFont, CStyleMagazine::ContentMenuFontProperty},
                     {ui->magazineStyleContentMenuEffect, CStyleMagazine::ContentMenuEffectProperty},
                 });
    // The navigator's properties belong to the magazine itself, not to its style, and so go with a
    // different undo command.
    bindBothWays(magazine, CommandBaseProperty,
                 {
                     {ui->magazineNavigatorOrientation, CMagazine::NavigatorOrientationProperty},
                     {ui->magazineNavigatorElementsWidth, CMagazine::NavigatorElementsWidthProperty},
                 });
    // The signal is overloaded, so QOverload names the variant meant.
    connect(style, QOverload<CStyleMagazine::ContentMenuTypes>::of(&CStyleMagazine::menuTypeChanged), this,
            &CInspectorContentsPage::whenMenuTypeChanged);
    // The connection reports later changes only; this call shows the panel for the present type.
    whenMenuTypeChanged();
}

void CInspectorContentsPage::whenMenuTypeChanged()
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
    default:
        ui->menuSpecialSettings->setCurrentWidget(ui->menuSpecialSettingsUnknown);
        break;
    }
}
