/*
 * Joins the controls of one inspector page to the magazine, its magazine style and its widget
 * style. The constructor builds the form and hides what has no value yet; bind then fills the
 * choice boxes, sets the slider scales and calls bindMagazine, in that order, because a bound
 * control can show a value properly only once its entries and scale exist. After that most edits
 * travel through the two-way bindings as commands, and the model's change signals come back to the
 * slots that switch the dependent panels. The script, the splash screen and the exit password have
 * their own slots, since files, names and hashes don't fit a plain binding.
 */
#include "cinspectorpresentationpage.h"

#include "cinspectorform.h"
#include "ui_cinspectorpresentation.h"

#include "cinspectoremailpage.h"
#include "cinspectoruserscripts.h"
#include "cinspectorvaluelists.h"

#include "model/cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "controls/ciconedbutton.h"
#include "model/cstyle.h"
#include "model/cstylemagazine.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cbasepropertycommand.h"
#include "model/cundocommand.h"

namespace {

// What the page change settings show for one kind of page change. The kind's number is the index
// into changerPanels, so the rows must keep the order of the enumeration.
struct ChangerPanel
{
    // Several kinds may share one page: swipe, scale and card all use page 2 and differ in the
    // shadow alone.
    int page; // of magazineStylePageChangerSettings
    // Whether the shadow option's frame is visible for this kind.
    bool shadow;
};

// By CStyleMagazine::PageChangerTypes: flip, transform, swipe, transition,
// scale, card.
const ChangerPanel changerPanels[] = {
    {0, true}, {1, false}, {2, false}, {3, false}, {2, true}, {2, false},
};

// One entry of the resolution choice. The row number in the table is the combo box index, so an
// entry added to the form needs its row at the same place here.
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

// The magazine's base path.
const QStringList magazinePaths{QString()};

} // namespace

// Builds the form without touching the magazine; whatever needs the model waits for bind. The
// scripts object is shared with another page and isn't deleted here.
CInspectorPresentationPage::CInspectorPresentationPage(IEditor *editor, CInspectorUserScripts *scripts,
                                                       QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorPresentation)
    , m_scripts(scripts)
{
    ui->setupUi(this);
    // Finds the slots named on_object_signal by the object names that setupUi has just given, so
    // it must come after it. Renaming a widget in the form or such a slot here still compiles, but
    // cuts the connection.
    QMetaObject::connectSlotsByName(this);
    setHeader(ui->labelPresentation, ui->pushButtonInfo_6);
    CEditorUtils::setupEasingTypesComboBox(ui->styleBlockResizeAnimation);
    CEditorUtils::setupVideoMaskComboBox(ui->magazineStylePageChangerVideoMaskType);
    ui->magazineUserQmlClear->hide();
    // The script's name comes from the project: text, never markup.
    ui->magazineUserQml->setTextFormat(Qt::PlainText);
    // The clear button shows while the splash screen is set.
    connect(ui->styleSplashScreen, &CIconedButton::haveImageChanged, ui->styleSplashScreenClear,
            &QWidget::setVisible);
    // The transform row is hidden for good: no slot of this page shows it again.
    ui->comboBoxTransformType->hide();
    ui->labelTransformStyle->hide();
    // haveImageChanged reports changes alone, so the button has to start hidden for a magazine
    // without a splash screen.
    ui->styleSplashScreenClear->hide();

    // The marker color is the one picker with a title of its own. Its text is looked up in the
    // "CInspector" context; under another context the existing translations would no longer be
    // found.
    CEditorUtils::connectColorPickers(this, {
        {ui->magazineStyleParticlesColor, QString()},
        {ui->magazineStyleTurningButtonsColor, QString()},
        {ui->magazineStyleTurningBackgroundColor, QString()},
        {ui->magazineStylePainterColor, QCoreApplication::translate("CInspector", "Select marker color...")},
    });
}

CInspectorPresentationPage::~CInspectorPresentationPage()
{
    // releaseForm runs while the ui structure still exists. Deleting ui frees the structure of
    // pointers and not the widgets, which belong to their Qt parents.
    releaseForm();
    delete ui;
}

// The magazine and its styles stay the same objects for the whole run: the
// bindings and connections are made once.
void CInspectorPresentationPage::bind()
{
    // editingFinished comes on Return and also when the field loses focus, so saveExitPassword has
    // to tell a real edit from a mere visit. A second call of bind would double this connection
    // and the others.
    connect(ui->lineEditPasswordClose, &QLineEdit::editingFinished, this,
            &CInspectorPresentationPage::saveExitPassword);

    // The boxes get their entries before bindMagazine shows the first values: an empty box has no
    // entry to select.
    CInspectorValueLists::setupSwipeDirectionsBox(ui->magazineStylePageChangerSwipeDirection);
    CInspectorValueLists::setupBlockExpandingOptionsBox(ui->magazineBlockExpandingOptions);
    CInspectorValueLists::setupTurningInteractionTypeBox(ui->magazinePageTurningInteractions);
    CInspectorValueLists::setupFloatingBox(ui->magazineFloatingBlocks);
    CInspectorValueLists::setupProjectOrientation(ui->magazineAllowOrientation);
    CInspectorValueLists::setupRatioFillMode(ui->magazineRatioFillMode);
    CInspectorValueLists::setupRatioHorizontalAlignment(ui->magazineRatioAnchorsHorizontal);
    CInspectorValueLists::setupRatioVerticalAlignment(ui->magazineRatioAnchorsVertical);
    // The speed slider shows the duration backwards: its maximum is the
    // shortest change.
    QSlider *duration = ui->magazineStylePageChangingDuration;
    // The control's value is the property's value times the factor plus the addendum. With a
    // slider maximum of 1000, a duration of 200 stands at -200 + 1000 = 800, and a duration of 0
    // at the right end.
    duration->setProperty(CEditorUtils::uiValueFactorProperty(), -1);
    // The maximum is read once, here. A range changed later would leave the old addendum in place
    // and shift every duration.
    duration->setProperty(CEditorUtils::uiValueAddendumProperty(), duration->maximum());
    // The slider has whole steps, so the factor of 10 gives it tenths of the effect: 0.5 stands at
    // 5.
    ui->magazineStylePageAnimationCameraEffect->setProperty(CEditorUtils::uiValueFactorProperty(), 10.0);
    // The slider counts tens of seconds.
    ui->magazineScreensaverActivationTime->setProperty(CEditorUtils::uiValueFactorProperty(), 0.1f);

    // Without a magazine the model's controls stay unbound, and nothing on this page tries again
    // later.
    if (CMagazine *magazine = this->magazine())
        bindMagazine(magazine);
    // The connection made in bindMagazine reports later changes of the script; the name it has now
    // must be fetched by hand.
    updateMagazineUserQmlWidgets();
    // The trust can change through the other page that shares these scripts, so this page follows
    // the signal and doesn't rely on its own button.
    connect(m_scripts, &CInspectorUserScripts::trustChanged, this,
            &CInspectorPresentationPage::updateScriptTrustWidgets);
    // Brings the notice to its first state, as no signal has come yet.
    updateScriptTrustWidgets();
}

// Connects the change signals, makes the bindings, then sets the panels to the values the magazine
// already has. It takes a magazine that isn't null and is meant to run once, since the bindings
// are permanent.
void CInspectorPresentationPage::bindMagazine(CMagazine *magazine)
{
    CStyleMagazine *style = magazine->styleMagazine();
    // Follows the hash, so a password changed elsewhere than in this field is shown too.
    connect(magazine, &CMagazine::applicationPasswordHashChanged, this,
            &CInspectorPresentationPage::showExitPassword);
    // Shows whether a password exists already, which the connection above wouldn't report.
    showExitPassword();
    // The signal is overloaded, so the version to connect has to be named by its argument type.
    // The slot takes no argument and reads the value from the magazine, which lets it be called
    // directly as well.
    connect(style, QOverload<CStyleMagazine::PageChangerTypes>::of(&CStyleMagazine::pageChangerTypeChanged), this,
            &CInspectorPresentationPage::whenPageChangerTypeChanged);
    connect(magazine, QOverload<CMagazine::TurningInteractionOptions>::of(&CMagazine::pageTurningInteractionsChanged),
            this, &CInspectorPresentationPage::whenPageTurningInteractionsChanged);
    connect(style, &CStyleMagazine::particlesVisibleChanged, this,
            &CInspectorPresentationPage::whenParticlesVisibleChanged);

    // Each of the three tables pairs controls with property numbers of one object. The numbers are
    // plain integers, so a property of another class would compile here and address the wrong
    // value: object, command type and property class have to match within a table.
    bindBothWays(style, CommandStyleMagazineProperty,
                 {
                     {ui->magazineStylePageChangingDuration, CStyleMagazine::PageChangingDurationProperty},
                     {ui->magazineStylePageAnimationCameraEffect, CStyleMagazine::PageAnimationCameraEffectProperty},
                     {ui->magazineStylePageChangerType, CStyleMagazine::PageChangerTypeProperty},
                     {ui->magazineStylePageChangerSwipeDirection, CStyleMagazine::PageChangerSwipeDirectionProperty},
                     {ui->magazineStylePageChangerVideoMaskType, CStyleMagazine::PageChangerVideoMaskTypeProperty},
                     {ui->magazineStylePageChangerShadow, CStyleMagazine::PageChangerShadowProperty},
                     {ui->magazineStyleBlurEnabled, CStyleMagazine::BlurEnabledProperty},
                     {ui->magazineStyleShowCursor, CStyleMagazine::ShowCursorProperty},
                     {ui->magazineStyleMultiUserEnabled, CStyleMagazine::MultiUserEnabledProperty},
                     {ui->magazineStylePainterColor, CStyleMagazine::PainterColorProperty},
                     {ui->magazineStylePainterSize, CStyleMagazine::PainterSizeProperty},
                     {ui->magazineStyleParticlesVisible, CStyleMagazine::ParticlesVisibleProperty},
                     {ui->magazineStyleParticlesColor, CStyleMagazine::ParticlesColorProperty},
                     {ui->magazineStyleParticlesRandomColor, CStyleMagazine::ParticlesRandomColorProperty},
                     {ui->magazineStyleParticlesSize, CStyleMagazine::ParticlesSizeProperty},
                     {ui->magazineStyleTurningButtonsRound, CStyleMagazine::TurningButtonsRoundProperty},
                     {ui->magazineStyleTurningButtonsColor, CStyleMagazine::TurningButtonsColorProperty},
                     {ui->magazineStyleTurningBackgroundColor, CStyleMagazine::TurningBackgroundColorProperty},
                     {ui->magazineStyleTurningButtonsSize, CStyleMagazine::TurningButtonsSizeProperty},
                     {ui->magazineStyleTurningAreaSize, CStyleMagazine::TurningAreaSizeProperty},
                 });
    // The magazine's own style may be missing; bindBothWays then makes no binding for these two
    // rows.
    bindBothWays(magazine->style(), CommandStyleProperty,
                 {
                     {ui->styleBlockAnimationSpeed, CStyle::BlockResizeDurationProperty},
                     {ui->styleBlockResizeAnimation, CStyle::BlockResizeAnimationProperty},
                 });
    // These rows edit the magazine itself. The width and height boxes are also set by the screen
    // resolution choice, and their bindings here are what carries that choice into the model.
    bindBothWays(magazine, CommandBaseProperty,
                 {
                     {ui->magazineBlockExpandingOptions, CMagazine::BlockExpandingOptionsProperty},
                     {ui->magazineScreensaverActivationTime, CMagazine::ScreensaverActivationTimeProperty},
                     {ui->magazineBarFillWidth, CMagazine::BarFillWidthProperty},
                     {ui->magazineBarFillHeight, CMagazine::BarFillHeightProperty},
                     {ui->magazinePageTurningInteractions, CMagazine::PageTurningInteractionsProperty},
                     {ui->magazineWidth, CMagazine::WidthProperty},
                     {ui->magazineHeight, CMagazine::HeightProperty},
                     {ui->magazineFloatingBlocks, CMagazine::FloatingBlocksProperty},
                     {ui->magazineAllowOrientation, CMagazine::AllowOrientationProperty},
                     {ui->magazineAsynchronous, CMagazine::AsynchronousProperty},
                     {ui->magazineLoadOnDemand, CMagazine::LoadOnDemandProperty},
                     {ui->magazineRatioFillMode, CMagazine::RatioFillModeProperty},
                     {ui->magazineRatioAnchorsVertical, CMagazine::RatioAnchorsVerticalProperty},
                     {ui->magazineRatioAnchorsHorizontal, CMagazine::RatioAnchorsHorizontalProperty},
                     {ui->magazineRatioExpanded, CMagazine::RatioExpandedProperty},
                     {ui->magazineRatioBackground, CMagazine::RatioBackgroundProperty},
                     {ui->magazineRatioFont, CMagazine::RatioFontProperty},
                     // The sensors.
                     {ui->magazineAccelerometrEnabled, CMagazine::AccelerometrEnabledProperty},
                     {ui->magazineAmbientLightSensorEnabled, CMagazine::AmbientLightSensorEnabledProperty},
                     {ui->magazineAmbientTemperatureSensorEnabled, CMagazine::AmbientTemperatureSensorEnabledProperty},
                     {ui->magazineCompassEnabled, CMagazine::CompassEnabledProperty},
                     {ui->magazineGyroscopeEnabled, CMagazine::GyroscopeEnabledProperty},
                     {ui->magazineLightSensorEnabled, CMagazine::LightSensorEnabledProperty},
                     {ui->magazineMagnetometrEnabled, CMagazine::MagnetometrEnabledProperty},
                     {ui->magazineOrientationSensorEnabled, CMagazine::OrientationSensorEnabledProperty},
                     {ui->magazinePressureSensorEnabled, CMagazine::PressureSensorEnabledProperty},
                     {ui->magazineProximitySensorEnabled, CMagazine::ProximitySensorEnabledProperty},
                     {ui->magazineRotationSensorEnabled, CMagazine::RotationSensorEnabledProperty},
                     {ui->magazineTiltSensorEnabled, CMagazine::TiltSensorEnabledProperty},
                 });

    // Both panels depend on values that were set before the connections existed, so their slots
    // are called once directly.
    whenPageChangerTypeChanged();
    whenPageTurningInteractionsChanged();
    // The splash screen is the presentation's: the button always shows the
    // magazine's style, whichever page is current, as choosing and removing
    // write there.
    if (CBindingProcessor *processor = bindingProcessor(); processor && magazine->style())
        processor->bindGeneratedClassToUiComponent(magazine->style(), CStyle::SplashScreenProperty,
                                                   ui->styleSplashScreen, CBindingProcessor::BindingPermanent);
    // This connection is made by name and checked at run time: if the signal or the slot is
    // renamed, the compiler stays silent and the script's name stops following the model.
    connect(magazine, SIGNAL(userQmlChanged(QString)), this, SLOT(updateMagazineUserQmlWidgets()));
}

// Writes the slider's value out as text; the value itself is stored by the binding. Position 3
// reads as 30 sec, and 0 as off.
void CInspectorPresentationPage::on_magazineScreensaverActivationTime_valueChanged(int value)
{
    // The catalogue tool reads a plain count only, not an expression.
    const int seconds = value * 10;
    // The count is passed as a number and not put into the text, so that the translation can
    // choose the right plural form.
    ui->magazineScreensaverActivationTimeText->setText(
        value <= 0 ? QCoreApplication::translate("CInspector", "off", "Screensaver time")
                   : QCoreApplication::translate("CInspector", "%n sec", "Screensaver time", seconds));
}

// Copies a listed size into the two boxes. Index 3, for example, sets 1440 by 900.
void CInspectorPresentationPage::on_screenResolutionCombo_currentIndexChanged(int index)
{
    // Taken from the table, so a new row needs no second change here.
    const int count = int(sizeof resolutions / sizeof *resolutions);
    // Index 0 keeps whatever the user has typed, -1 means that the combo box has no current entry,
    // and an entry beyond the table has no size to copy.
    if (index < 1 || index >= count)
        return;
    // Each box that changes reports it through its own binding.
    ui->magazineWidth->setValue(resolutions[index].width);
    // Width and height change one after the other, so for a moment the magazine has the new width
    // with the old height.
    ui->magazineHeight->setValue(resolutions[index].height);
}

// The particle settings are visible while the particles are. The slot reads the state from the
// style, not from the check box, so a change made by undo counts too.
void CInspectorPresentationPage::whenParticlesVisibleChanged()
{
    if (CMagazine *magazine = this->magazine())
        ui->frameParticles->setVisible(magazine->styleMagazine()->isParticlesVisible());
}

void CInspectorPresentationPage::whenPageTurningInteractionsChanged()
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    // The interactions are a set of bits, so the buttons and the swipe can both be on and each
    // frame is decided separately.
    const int options = magazine->pageTurningInteractions();
    // The swipe on the page has a bit of its own: the swipe area.
    const int swipeArea = CMagazine::SwipeOnPage & ~CMagazine::SwipeOnToolbar;
    // Any bit in common makes the frame visible. Testing against the whole of SwipeOnPage would
    // also show the swipe frame for a bit it shares with SwipeOnToolbar.
    ui->turningButtonsFrame->setVisible(options & CMagazine::Buttons);
    ui->frameSwipePage->setVisible(options & swipeArea);
}

void CInspectorPresentationPage::whenPageChangerTypeChanged()
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    const int type = magazine->styleMagazine()->pageChangerType();
    const int count = int(sizeof changerPanels / sizeof *changerPanels);
    // A number outside the table falls back to the first row: -1 and 6 both give page 0 with the
    // shadow, where indexing directly would read past the array. Number 4 gives page 2 with the
    // shadow, 5 the same page without it.
    const ChangerPanel panel = type >= 0 && type < count ? changerPanels[type] : changerPanels[0];
    ui->magazineStylePageChangerSettings->setCurrentIndex(panel.page);
    ui->framePageChangerShadow->setVisible(panel.shadow);
}

// The transform style; its row stays hidden, so the choice keeps its first
// entry.
void CInspectorPresentationPage::on_comboBoxTransformType_currentIndexChanged(int index)
{
    CMagazine *magazine = this->magazine();
    if (!magazine)
        return;
    CStyleMagazine *style = magazine->styleMagazine();
    // The three flags exclude each other: index 1 turns rotation on and the other two off, and -1
    // turns all three off.
    style->setPageAnimationScale(index == 0);
    style->setPageAnimationRotation(index == 1);
    style->setPageAnimationFade(index == 2);
}

// Serves both as the slot of userQmlChanged and as the first fill in bind, so the name and its
// clear button are decided in one place.
void CInspectorPresentationPage::updateMagazineUserQmlWidgets()
{
    CInspectorUserScripts::showName(ui->magazineUserQml, ui->magazineUserQmlClear, magazine());
}

void CInspectorPresentationPage::on_magazineUserQmlAdd_clicked()
{
    // The first argument says what the chosen file is for, the second which object receives it:
    // here the magazine, not the selection.
    browseForFile(CEditorDataProcessor::QueriedUserQml, magazinePaths);
}

void CInspectorPresentationPage::on_magazineUserQmlEdit_clicked()
{
    if (CMagazine *shown = magazine())
        m_scripts->edit(shown);
}

void CInspectorPresentationPage::on_magazineUserQmlClear_clicked()
{
    // Removing the script is a command that sets an empty name, so it goes the way of the other
    // edits. The label isn't touched here; it follows through userQmlChanged.
    auto *command = new CBasePropertyCommand(magazine(), magazinePaths);
    command->setProperty(CBase::UserQmlProperty, QVariant(QString()));
    emit execCommand(command);
}

void CInspectorPresentationPage::on_styleSplashScreen_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleSplashScreen, magazinePaths);
}

void CInspectorPresentationPage::on_styleSplashScreenClear_clicked()
{
    // The button isn't hidden here: the emptied style reaches the image button through its
    // permanent binding, and haveImageChanged then hides it.
    clearStyleMedia(CStyle::SplashScreenProperty, magazinePaths);
}

// Takes a typed password over from the field. The text has to be copied before the field is reset,
// and the field is redrawn on each way out after that reset.
void CInspectorPresentationPage::saveExitPassword()
{
    QLineEdit *field = ui->lineEditPasswordClose;
    CMagazine *magazine = this->magazine();
    // An untouched field ends here too; without this test, leaving it would save its present
    // content as a new password.
    if (!magazine || !field->isModified())
        return;
    const QString password = field->text();
    // The typed text leaves the field at once; only its hash is kept.
    CInspectorEmailPage::showPassword(field, false, false);
    // An empty entry where no password exists changes nothing, so the project isn't marked
    // modified. If there is a password, the empty entry goes on to the magazine like any other.
    if (password.isEmpty() && magazine->applicationPasswordHash().isEmpty()) {
        showExitPassword();
        return;
    }
    magazine->setApplicationPassword(password);
    // The setter runs outside the command history, so nothing else would tell the editor that
    // there is something to save.
    if (editor())
        editor()->markModifiedOutsideHistory();
    // Needed besides the hash signal: the field was reset above and must show its state again even
    // if the hash didn't change.
    showExitPassword();
}

// The field gets just the fact that a hash exists. The password can't be shown again, as the
// magazine is asked for nothing but its hash.
void CInspectorPresentationPage::showExitPassword()
{
    if (CMagazine *magazine = this->magazine())
        CInspectorEmailPage::showPassword(ui->lineEditPasswordClose, !magazine->applicationPasswordHash().isEmpty(),
                                          true);
}

void CInspectorPresentationPage::updateScriptTrustWidgets()
{
    // The notice is visible while scripts are held back. The state is asked for anew each time,
    // since the signal's arguments aren't used.
    ui->magazineScriptsHeld->setVisible(m_scripts->areHeld());
}

void CInspectorPresentationPage::on_magazineScriptsRun_clicked()
{
    // The notice isn't hidden here; it waits for trustChanged, so it stays if the scripts remain
    // held.
    m_scripts->run();
}
