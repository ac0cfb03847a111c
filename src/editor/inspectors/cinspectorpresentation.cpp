// The Presentation page's Settings tab, and the bindings of every control of
// the form that edits the magazine, its presentation style or its own style.
// They are made once per window and live as long as the binding processor:
// the magazine and its styles stay the same objects for the whole run.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "cstyle.h"
#include "cstylemagazine.h"
#include "model/cundocommand.h"

namespace {

struct Row
{
    int property;
    QObject *control;
};

// Every row from the control to the object by commands of commandType, then
// every row back from the object to the control.
void bindBothWays(CBindingProcessor *processor, CGeneratedClass *object, int commandType,
                  const QVector<Row> &rows)
{
    if (!processor || !object)
        return;
    for (const Row &row : rows)
        processor->bindUiToGeneratedClass(row.control, object, row.property, commandType);
    for (const Row &row : rows)
        processor->bindGeneratedClassToUiComponent(object, row.property, row.control,
                                                   CBindingProcessor::BindingPermanent);
}

struct Resolution
{
    int width;
    int height;
};

// The sizes of the entries of the screen resolution choice; the first entry
// is the user's own size.
const Resolution resolutions[] = {
    {0, 0},       {1024, 768}, {1280, 800}, {1440, 900},  {1280, 1024}, {1680, 1050},
    {1920, 1200}, {1366, 768}, {1600, 900}, {1920, 1080}, {3840, 2160}, {7680, 4320},
};

} // namespace

void CInspector::bindMagazineStyleUi()
{
    setupMenuTypeBox(ui->magazineStyleMenuType);
    setupSwipeDirectionsBox(ui->magazineStylePageChangerSwipeDirection);
    setupMagazineUnfocusedEffectBox(ui->magazineStyleContentMenuEffect);
    // The speed slider shows the duration backwards: its maximum is the
    // shortest change.
    QSlider *duration = ui->magazineStylePageChangingDuration;
    duration->setProperty(CEditorUtils::uiValueFactorProperty(), -1);
    duration->setProperty(CEditorUtils::uiValueAddendumProperty(), duration->maximum());
    ui->magazineStylePageAnimationCameraEffect->setProperty(CEditorUtils::uiValueFactorProperty(), 10.0);

    CMagazine *magazine = this->magazine();
    bindBothWays(bindingProcessor(), magazine ? magazine->styleMagazine() : nullptr, CommandStyleMagazineProperty,
                 {
                     {0, ui->magazineStylePageChangingDuration},
                     {5, ui->magazineStylePageAnimationCameraEffect},
                     {6, ui->magazineStyleMenuType},
                     {7, ui->magazineStylePageChangerType},
                     {8, ui->magazineStylePageChangerSwipeDirection},
                     {9, ui->magazineStylePageChangerVideoMaskType},
                     {10, ui->magazineStylePageChangerShadow},
                     {11, ui->magazineStyleContentMenuColor},
                     {12, ui->magazineStyleContentMenuFontColor},
                     {13, ui->magazineStyleContentMenuFontSize},
                     {14, ui->magazineStyleContentMenuFont},
                     {15, ui->magazineStyleContentMenuEffect},
                     {16, ui->magazineStyleBlurEnabled},
                     {17, ui->magazineStyleShowCursor},
                     {18, ui->magazineStyleMultiUserEnabled},
                     {19, ui->magazineStylePainterColor},
                     {20, ui->magazineStylePainterSize},
                     {21, ui->magazineStyleParticlesVisible},
                     {22, ui->magazineStyleParticlesColor},
                     {23, ui->magazineStyleParticlesRandomColor},
                     {24, ui->magazineStyleParticlesSize},
                     {25, ui->magazineStyleTurningButtonsRound},
                     {26, ui->magazineStyleTurningButtonsColor},
                     {27, ui->magazineStyleTurningBackgroundColor},
                     {28, ui->magazineStyleTurningButtonsSize},
                     {29, ui->magazineStyleTurningAreaSize},
                 });
}

void CInspector::bindMagazine()
{
    setupBlockExpandingOptionsBox(ui->magazineBlockExpandingOptions);
    setupTurningInteractionTypeBox(ui->magazinePageTurningInteractions);
    setupNavigatorOrientationBox(ui->magazineNavigatorOrientation);
    setupFloatingBox(ui->magazineFloatingBlocks);
    setupProjectOrientation(ui->magazineAllowOrientation);
    setupRatioFillMode(ui->magazineRatioFillMode);
    setupRatioHorizontalAlignment(ui->magazineRatioAnchorsHorizontal);
    setupRatioVerticalAlignment(ui->magazineRatioAnchorsVertical);
    // The slider counts tens of seconds.
    ui->magazineScreensaverActivationTime->setProperty(CEditorUtils::uiValueFactorProperty(), 0.1f);

    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    bindBothWays(bindingProcessor(), magazine->style(), CommandStyleProperty,
                 {
                     {16, ui->styleBlockAnimationSpeed},
                     {17, ui->styleBlockResizeAnimation},
                 });
    bindBothWays(bindingProcessor(), magazine, CommandBaseProperty,
                 {
                     {3, ui->magazineBlockExpandingOptions},
                     {4, ui->magazineScreensaverActivationTime},
                     {5, ui->magazineBarFillWidth},
                     {6, ui->magazineBarFillHeight},
                     {7, ui->magazineNavigatorOrientation},
                     {10, ui->magazineNavigatorElementsWidth},
                     {13, ui->magazinePageTurningInteractions},
                     {14, ui->magazineToolbarsSwap},
                     {15, ui->magazineWidth},
                     {16, ui->magazineHeight},
                     {17, ui->magazineFloatingBlocks},
                     {18, ui->magazineAllowOrientation},
                     {21, ui->magazineAsynchronous},
                     {22, ui->magazineLoadOnDemand},
                     {23, ui->magazineRatioFillMode},
                     {24, ui->magazineRatioAnchorsVertical},
                     {25, ui->magazineRatioAnchorsHorizontal},
                     {26, ui->magazineRatioExpanded},
                     {27, ui->magazineRatioBackground},
                     {28, ui->magazineRatioFont},
                     // The sensors.
                     {51, ui->magazineAccelerometrEnabled},
                     {52, ui->magazineAmbientLightSensorEnabled},
                     {53, ui->magazineAmbientTemperatureSensorEnabled},
                     {54, ui->magazineCompassEnabled},
                     {55, ui->magazineGyroscopeEnabled},
                     {56, ui->magazineLightSensorEnabled},
                     {57, ui->magazineMagnetometrEnabled},
                     {58, ui->magazineOrientationSensorEnabled},
                     {59, ui->magazinePressureSensorEnabled},
                     {60, ui->magazineProximitySensorEnabled},
                     {61, ui->magazineRotationSensorEnabled},
                     {62, ui->magazineTiltSensorEnabled},
                 });
}

void CInspector::connectMagazineSignals()
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    CStyleMagazine *style = magazine->styleMagazine();
    connect(style, QOverload<CStyleMagazine::ContentMenuTypes>::of(&CStyleMagazine::menuTypeChanged), this,
            &CInspector::whenMenuTypeChanged);
    connect(style, QOverload<CStyleMagazine::PageChangerTypes>::of(&CStyleMagazine::pageChangerTypeChanged), this,
            &CInspector::whenPageChangerTypeChanged);
    connect(magazine, QOverload<CMagazine::TurningInteractionOptions>::of(&CMagazine::pageTurningInteractionsChanged),
            this, &CInspector::whenPageTurningInteractionsChanged);
    connect(style, &CStyleMagazine::particlesVisibleChanged, this, &CInspector::whenParticlesVisibleChanged);
}

void CInspector::on_magazineScreensaverActivationTime_valueChanged(int value)
{
    ui->magazineScreensaverActivationTimeText->setText(value <= 0 ? tr("off", "Screensaver time")
                                                                  : tr("%n sec", "Screensaver time", value * 10));
}

void CInspector::on_screenResolutionCombo_currentIndexChanged(int index)
{
    const int count = int(sizeof resolutions / sizeof *resolutions);
    if (index < 1 || index >= count)
        return;
    // Each box that changes reports it through its own binding.
    ui->magazineWidth->setValue(resolutions[index].width);
    ui->magazineHeight->setValue(resolutions[index].height);
}

void CInspector::whenParticlesVisibleChanged()
{
    if (CMagazine *magazine = this->magazine())
        ui->frameParticles->setVisible(magazine->styleMagazine()->isParticlesVisible());
}

void CInspector::whenPageTurningInteractionsChanged()
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    const int options = magazine->pageTurningInteractions();
    // The swipe on the page has a bit of its own: the swipe area.
    const int swipeArea = CMagazine::SwipeOnPage & ~CMagazine::SwipeOnToolbar;
    ui->turningButtonsFrame->setVisible(options & CMagazine::Buttons);
    ui->frameSwipePage->setVisible(options & swipeArea);
}
