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

// One line of a binding table. The property number has meaning only for the class of the object
// the table is bound to, so rows of different classes must not be mixed in one table.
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
    // Callers may pass a null object, as bindMagazineStyleUi() does without a magazine; then none
    // of the rows is bound.
    if (!processor || !object)
        return;
    for (const Row &row : rows)
        processor->bindUiToGeneratedClass(row.control, object, row.property, commandType);
    // BindingPermanent marks these as bindings to an object that stays, unlike those made for a
    // current page or pages container, which are renewed when another becomes current.
    for (const Row &row : rows)
        processor->bindGeneratedClassToUiComponent(object, row.property, row.control,
                                                   CBindingProcessor::BindingPermanent);
}

// A width and height in the units of the magazineWidth and magazineHeight boxes, which take the
// numbers unchanged.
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

// Prepares the controls of the presentation style and then binds them. Choices are filled and the
// scaling properties set first, so that the bindings meet controls that are ready to show a value.
void CInspector::bindMagazineStyleUi()
{
    setupMenuTypeBox(ui->magazineStyleMenuType);
    setupSwipeDirectionsBox(ui->magazineStylePageChangerSwipeDirection);
    setupMagazineUnfocusedEffectBox(ui->magazineStyleContentMenuEffect);
    // The speed slider shows the duration backwards: its maximum is the
    // shortest change.
    QSlider *duration = ui->magazineStylePageChangingDuration;
    // The control shows the value times the factor plus the addendum. With a slider maximum of
    // 2000, a duration of 500 stands at -500 + 2000 = 1500, and a duration of 0 at the far end,
    // 2000. The addendum is read from the slider here, so its maximum has to be final by now.
    duration->setProperty(CEditorUtils::uiValueFactorProperty(), -1);
    duration->setProperty(CEditorUtils::uiValueAddendumProperty(), duration->maximum());
    // The slider moves in whole steps, so the factor gives tenths: an effect of 0.5 stands at 5.
    ui->magazineStylePageAnimationCameraEffect->setProperty(CEditorUtils::uiValueFactorProperty(), 10.0);

    CMagazine *magazine = this->magazine();
    // The command type has to fit the object: these numbers belong to CStyleMagazine, and the same
    // numbers mean other properties on the magazine or its CStyle.
    bindBothWays(bindingProcessor(), magazine ? magazine->styleMagazine() : nullptr, CommandStyleMagazineProperty,
                 {
                     {CStyleMagazine::PageChangingDurationProperty, ui->magazineStylePageChangingDuration},
                     {CStyleMagazine::PageAnimationCameraEffectProperty, ui->magazineStylePageAnimationCameraEffect},
                     {CStyleMagazine::MenuTypeProperty, ui->magazineStyleMenuType},
                     {CStyleMagazine::PageChangerTypeProperty, ui->magazineStylePageChangerType},
                     {CStyleMagazine::PageChangerSwipeDirectionProperty, ui->magazineStylePageChangerSwipeDirection},
                     {CStyleMagazine::PageChangerVideoMaskTypeProperty, ui->magazineStylePageChangerVideoMaskType},
                     {CStyleMagazine::PageChangerShadowProperty, ui->magazineStylePageChangerShadow},
                     {CStyleMagazine::ContentMenuColorProperty, ui->magazineStyleContentMenuColor},
                     {CStyleMagazine::ContentMenuFontColorProperty, ui->magazineStyleContentMenuFontColor},
                     {CStyleMagazine::ContentMenuFontSizeProperty, ui->magazineStyleContentMenuFontSize},
                     {CStyleMagazine::ContentMenuFontProperty, ui->magazineStyleContentMenuFont},
                     {CStyleMagazine::ContentMenuEffectProperty, ui->magazineStyleContentMenuEffect},
                     {CStyleMagazine::BlurEnabledProperty, ui->magazineStyleBlurEnabled},
                     {CStyleMagazine::ShowCursorProperty, ui->magazineStyleShowCursor},
                     {CStyleMagazine::MultiUserEnabledProperty, ui->magazineStyleMultiUserEnabled},
                     {CStyleMagazine::PainterColorProperty, ui->magazineStylePainterColor},
                     {CStyleMagazine::PainterSizeProperty, ui->magazineStylePainterSize},
                     {CStyleMagazine::ParticlesVisibleProperty, ui->magazineStyleParticlesVisible},
                     {CStyleMagazine::ParticlesColorProperty, ui->magazineStyleParticlesColor},
                     {CStyleMagazine::ParticlesRandomColorProperty, ui->magazineStyleParticlesRandomColor},
                     {CStyleMagazine::ParticlesSizeProperty, ui->magazineStyleParticlesSize},
                     {CStyleMagazine::TurningButtonsRoundProperty, ui->magazineStyleTurningButtonsRound},
                     {CStyleMagazine::TurningButtonsColorProperty, ui->magazineStyleTurningButtonsColor},
                     {CStyleMagazine::TurningBackgroundColorProperty, ui->magazineStyleTurningBackgroundColor},
                     {CStyleMagazine::TurningButtonsSizeProperty, ui->magazineStyleTurningButtonsSize},
                     {CStyleMagazine::TurningAreaSizeProperty, ui->magazineStyleTurningAreaSize},
                 });
}

// Prepares and binds the controls of the magazine itself, along with two that edit its own style.
// The choices are filled even without a magazine; only the bindings are left out then.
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

    // The magazine is needed at once for style(), so the null check cannot be left to
    // bindBothWays() here.
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    // These two settings live in the magazine's CStyle, not in the magazine or its CStyleMagazine,
    // so they need a table and a command type of their own.
    bindBothWays(bindingProcessor(), magazine->style(), CommandStyleProperty,
                 {
                     {CStyle::BlockResizeDurationProperty, ui->styleBlockAnimationSpeed},
                     {CStyle::BlockResizeAnimationProperty, ui->styleBlockResizeAnimation},
                 });
    // WidthProperty and HeightProperty are also the way a chosen screen resolution reaches the
    // magazine: on_screenResolutionCombo_currentIndexChanged() only sets the two boxes, and these
    // rows turn that into commands.
    bindBothWays(bindingProcessor(), magazine, CommandBaseProperty,
                 {
                     {CMagazine::BlockExpandingOptionsProperty, ui->magazineBlockExpandingOptions},
                     {CMagazine::ScreensaverActivationTimeProperty, ui->magazineScreensaverActivationTime},
                     {CMagazine::BarFillWidthProperty, ui->magazineBarFillWidth},
                     {CMagazine::BarFillHeightProperty, ui->magazineBarFillHeight},
                     {CMagazine::NavigatorOrientationProperty, ui->magazineNavigatorOrientation},
                     {CMagazine::NavigatorElementsWidthProperty, ui->magazineNavigatorElementsWidth},
                     {CMagazine::PageTurningInteractionsProperty, ui->magazinePageTurningInteractions},
                     {CMagazine::ToolbarsSwapProperty, ui->magazineToolbarsSwap},
                     {CMagazine::WidthProperty, ui->magazineWidth},
                     {CMagazine::HeightProperty, ui->magazineHeight},
                     {CMagazine::FloatingBlocksProperty, ui->magazineFloatingBlocks},
                     {CMagazine::AllowOrientationProperty, ui->magazineAllowOrientation},
                     {CMagazine::AsynchronousProperty, ui->magazineAsynchronous},
                     {CMagazine::LoadOnDemandProperty, ui->magazineLoadOnDemand},
                     {CMagazine::RatioFillModeProperty, ui->magazineRatioFillMode},
                     {CMagazine::RatioAnchorsVerticalProperty, ui->magazineRatioAnchorsVertical},
                     {CMagazine::RatioAnchorsHorizontalProperty, ui->magazineRatioAnchorsHorizontal},
                     {CMagazine::RatioExpandedProperty, ui->magazineRatioExpanded},
                     {CMagazine::RatioBackgroundProperty, ui->magazineRatioBackground},
                     {CMagazine::RatioFontProperty, ui->magazineRatioFont},
                     // The sensors.
                     {CMagazine::AccelerometrEnabledProperty, ui->magazineAccelerometrEnabled},
                     {CMagazine::AmbientLightSensorEnabledProperty, ui->magazineAmbientLightSensorEnabled},
                     {CMagazine::AmbientTemperatureSensorEnabledProperty, ui->magazineAmbientTemperatureSensorEnabled},
                     {CMagazine::CompassEnabledProperty, ui->magazineCompassEnabled},
                     {CMagazine::GyroscopeEnabledProperty, ui->magazineGyroscopeEnabled},
                     {CMagazine::LightSensorEnabledProperty, ui->magazineLightSensorEnabled},
                     {CMagazine::MagnetometrEnabledProperty, ui->magazineMagnetometrEnabled},
                     {CMagazine::OrientationSensorEnabledProperty, ui->magazineOrientationSensorEnabled},
                     {CMagazine::PressureSensorEnabledProperty, ui->magazinePressureSensorEnabled},
                     {CMagazine::ProximitySensorEnabledProperty, ui->magazineProximitySensorEnabled},
                     {CMagazine::RotationSensorEnabledProperty, ui->magazineRotationSensorEnabled},
                     {CMagazine::TiltSensorEnabledProperty, ui->magazineTiltSensorEnabled},
                 });
}

// Lets the parts of the form that depend on a magazine setting follow it, whoever changes it, undo
// included. The connections are not unique ones, so a second call would make every handler run
// twice per change. No handler is called here, so the frames first follow at the next change.
void CInspector::connectMagazineSignals()
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    CStyleMagazine *style = magazine->styleMagazine();
    // QOverload names the signal by its parameter type, which is needed because a plain pointer to
    // an overloaded signal is ambiguous.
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
    // The slider holds tenths of the stored seconds, so the text multiplies by ten again: 60
    // seconds stand at 6 and read "60 sec". The product is also the count from which a translation
    // picks its plural form. Zero or less reads as off.
    ui->magazineScreensaverActivationTimeText->setText(value <= 0 ? tr("off", "Screensaver time")
                                                                  : tr("%n sec", "Screensaver time", value * 10));
}

// Copies a listed screen size into the size boxes. The entries of the choice have to stand in the
// order of the resolutions table, since the index is used for both: index 4 gives 1280 x 1024.
void CInspector::on_screenResolutionCombo_currentIndexChanged(int index)
{
    const int count = int(sizeof resolutions / sizeof *resolutions);
    // Index 0 is the user's own size and must leave the boxes alone; its 0 x 0 row is a
    // placeholder that is never applied. A choice without a current entry reports -1, and an entry
    // beyond the twelve rows has no size to read.
    if (index < 1 || index >= count)
        return;
    // Each box that changes reports it through its own binding.
    ui->magazineWidth->setValue(resolutions[index].width);
    // A box that already holds the number reports nothing: going from 1280 x 800 to 1280 x 1024
    // changes the height alone.
    ui->magazineHeight->setValue(resolutions[index].height);
}

void CInspector::whenParticlesVisibleChanged()
{
    // The state is read from the style instead of the signal, so the method can also be called
    // without one to bring the frame up to date.
    if (CMagazine *magazine = this->magazine())
        ui->frameParticles->setVisible(magazine->styleMagazine()->isParticlesVisible());
}

void CInspector::whenPageTurningInteractionsChanged()
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    // The options are bit flags, so several ways of turning can be on together and each frame is
    // decided by its own test.
    const int options = magazine->pageTurningInteractions();
    // The swipe on the page has a bit of its own: the swipe area.
    const int swipeArea = CMagazine::SwipeOnPage & ~CMagazine::SwipeOnToolbar;
    // The settings of the turning buttons show only while turning by buttons is among the options.
    ui->turningButtonsFrame->setVisible(options & CMagazine::Buttons);
    // Taking the toolbar bits out of the mask matters: with the toolbar swipe alone the test gives
    // zero and the frame hides, whereas testing against the whole of SwipeOnPage would also match
    // any bit the two share.
    ui->frameSwipePage->setVisible(options & swipeArea);
}
