/*
 * Tests the inspector window's forms without changing them: one window is opened once, then read
 * by object name. A table of expected controls drives one test run per control, and a second set
 * of data rows does the same for the value lists of the combo boxes. The other tests compare
 * starting values, hidden controls and enabled controls in that same window. The translation test
 * builds a window of its own, because the texts must be looked up while translators are installed.
 * The set-up step has to succeed first, since the lookups go through the window pointer it stores.
 */
#include "namedchild.h"
#include "testmain.h"

#include "editorfixture.h"

#include "controls/ceditorutils.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>

namespace {

// Every named object of the pages, with its class; spin boxes and sliders
// with range, step, decimals, prefix and suffix.
struct Row
{
    // The object name to search for. It is also the tag of the test run, so a failure report shows
    // the control's name directly.
    const char *name;
    // The exact class, not a base class: a font box has to be listed as QFontComboBox, because
    // "QComboBox" would not match the name its meta-object gives.
    const char *className;
    // The numbers are doubles so that one struct serves both kinds of spin box; objects() casts
    // them back to int for QSpinBox and QSlider. Rows for labels, buttons and frames leave them at
    // 0, and nothing reads them there.
    double minimum = 0;
    double maximum = 0;
    // Compared for both kinds of spin box. For a slider the row may carry a step, but objects()
    // compares only the range and the orientation.
    double step = 0;
    // Read only for QDoubleSpinBox, because a QSpinBox holds whole numbers. It is an int, so a
    // braced row must give it a whole number such as 2, not 2.0.
    int decimals = 0;
    // The empty default stands for a control without a prefix, so a spin box row that leaves it
    // out still demands that the prefix is empty.
    const char *prefix = "";
    // Held as UTF-8 bytes and converted with QString::fromUtf8(), which matters for suffixes
    // outside ASCII such as the degree sign of the rotation boxes.
    const char *suffix = "";
};

const Row rows[] = {
        // geometry
        {"labelGeometry", "QLabel"},
        {"pushButtonInfo_2", "QPushButton"},
        {"frame", "QFrame"},
        {"blockX", "QDoubleSpinBox", 0.0, 100.0, 1.0, 2, "", "%"},
        {"blockXPx", "QSpinBox", 0, 9999, 1, 0, "", "px"},
        {"blockY", "QDoubleSpinBox", 0.0, 100.0, 1.0, 2, "", "%"},
        {"blockYPx", "QSpinBox", 0, 9999, 1, 0, "", "px"},
        {"blockWidth", "QDoubleSpinBox", 0.0, 100.0, 1.0, 2, "", "%"},
        {"blockWidthPx", "QSpinBox", 0, 9999, 1, 0, "", "px"},
        {"blockHeight", "QDoubleSpinBox", 0.0, 100.0, 1.0, 2, "", "%"},
        {"blockHeightPx", "QSpinBox", 0, 9999, 1, 0, "", "px"},
        {"blockRotationX", "QSpinBox", -359, 359, 1, 0, "", "°"},
        {"blockRotationXOriginX", "QDoubleSpinBox", -1.0, 1.0, 0.1, 2, "", ""},
        {"blockRotationY", "QSpinBox", -359, 359, 1, 0, "", "°"},
        {"blockRotationYOriginX", "QDoubleSpinBox", -1.0, 1.0, 0.1, 2, "", ""},
        {"blockRotationZ", "QSpinBox", -359, 359, 1, 0, "", "°"},
        {"blockRotationSnap", "QComboBox"},
        // appearance
        {"labelAppearance", "QLabel"},
        {"pushButtonInfo_3", "QPushButton"},
        {"tabWidget_5", "QTabWidget"},
        {"tab_11", "QWidget"},
        {"frame_2", "QFrame"},
        {"styleBlockOpacity", "QSpinBox", 0, 100, 1, 0, "", "%"},
        {"styleBlockBackgroundColor", "CColoredButton"},
        {"styleBlockBorderColor", "CColoredButton"},
        {"styleBlockBorderWidth", "QDoubleSpinBox", 0.0, 10.0, 0.05, 2, "", "%"},
        {"styleBlockOverlayColor", "CColoredButton"},
        {"styleBlockBorderRadius", "QSpinBox", 0, 1920, 1, 0, "", ""},
        {"styleBlockMarginLeft", "QDoubleSpinBox", 0.0, 10.0, 0.5, 1, "", "%"},
        {"styleBlockMarginRight", "QDoubleSpinBox", 0.0, 10.0, 0.5, 1, "", "%"},
        {"styleBlockMarginTop", "QDoubleSpinBox", 0.0, 10.0, 0.5, 1, "", "%"},
        {"styleBlockMarginBottom", "QDoubleSpinBox", 0.0, 10.0, 0.5, 1, "", "%"},
        {"tab_12", "QWidget"},
        {"styleBlockBackgroundFillMode", "QComboBox"},
        {"styleBlockBackgroundMedia", "CIconedButton"},
        {"styleBlockBackgroundMediaClear", "QPushButton"},
        {"styleBlockEffectFillMode", "QComboBox"},
        {"styleBlockEffectStrength", "QSpinBox", 0, 99, 1, 0, "", ""},
        {"styleBlockEffectMedia", "CIconedButton"},
        {"styleBlockEffectMediaClear", "QPushButton"},
        {"styleBlockMaskFillMode", "QComboBox"},
        {"styleBlockMaskMedia", "CIconedButton"},
        {"styleBlockMaskMediaClear", "QPushButton"},
        {"styleBlockOverlayFillMode", "QComboBox"},
        {"styleBlockOverlayMedia", "CIconedButton"},
        {"styleBlockOverlayMediaClear", "QPushButton"},
        {"styleBlockOverlayBlendMode", "QComboBox"},
        {"tab_17", "QWidget"},
        {"frame_28", "QFrame"},
        {"styleBlockToolbarBackgroundColor", "CColoredButton"},
        {"styleBlockToolbarButtonColor", "CColoredButton"},
        {"styleBlockToolbarHeight", "QSpinBox", 0, 25, 1, 0, "", "%"},
        {"styleBlockToolbarSliderColor", "CColoredButton"},
        {"styleBlockToolbarBlurred", "QCheckBox"},
        {"blockMasterBlock", "QCheckBox"},
        {"tab_81", "QWidget"},
        {"frame_9", "QFrame"},
        {"styleControlColor", "CColoredButton"},
        {"styleControlSelectedColor", "CColoredButton"},
        {"frame_3", "QFrame"},
        {"styleControlBorderColor", "CColoredButton"},
        {"styleControlBorderSelectedColor", "CColoredButton"},
        {"styleControlBorderSize", "QSpinBox", 0, 1000, 1, 0, "", ""},
        {"styleControlRadius", "QSpinBox", 0, 10000, 1, 0, "", ""},
        {"styleControlSelectedFontColor", "CColoredButton"},
        {"styleControlButtonImagePlace", "QComboBox"},
        {"styleControlButtonImageSize", "QDoubleSpinBox", 0.0, 1.0, 0.1, 2, "", ""},
        {"styleControlSliderColor", "CColoredButton"},
        {"styleControlSliderSelectedColor", "CColoredButton"},
        {"styleControlSliderSize", "QDoubleSpinBox", 0.0, 1.0, 0.1, 2, "", ""},
        {"styleControlTumblerVisible", "QSpinBox", 0, 99, 1, 0, "", ""},
        // interaction
        {"labelInteraction", "QLabel"},
        {"pushButtonInfo_4", "QPushButton"},
        {"interactionBlockOptionsFrame", "QFrame"},
        {"blockExpansible", "QCheckBox"},
        {"blockInteractive", "QCheckBox"},
        {"blockAction", "QCheckBox"},
        {"styleBlockControls", "QComboBox"},
        {"blockStationary", "QCheckBox"},
        {"blockNotUnload", "QCheckBox"},
        {"databaseConnectionFrame", "QFrame"},
        {"labelDBConnect", "QLabel"},
        {"integrationSqlSettingsPushButton", "QPushButton"},
        {"interactionUserQmlFrame", "QFrame"},
        {"interactionUserQml", "QLabel"},
        {"interactionUserQmlAdd", "QPushButton"},
        {"interactionUserQmlEdit", "QPushButton"},
        {"interactionUserQmlClear", "QPushButton"},
        // page
        {"labelPage", "QLabel"},
        {"pushButtonInfo_5", "QPushButton"},
        {"tabWidget_6", "QTabWidget"},
        {"tab_19", "QWidget"},
        {"stylePageBackgroundColor", "CColoredButton"},
        {"stylePageBackgroundMedia", "CIconedButton"},
        {"stylePageBackgroundMediaClear", "QPushButton"},
        {"stylePageBackgroundFillMode", "QComboBox"},
        {"stylePageBackgroundFlickable", "QCheckBox"},
        {"stylePageOverlayMedia", "CIconedButton"},
        {"stylePageOverlayMediaClear", "QPushButton"},
        {"stylePageOverlayFillMode", "QComboBox"},
        {"stylePageOverlayAboveToolbars", "QCheckBox"},
        {"stylePageOverlayFlickable", "QCheckBox"},
        {"pageIcon", "CIconedButton"},
        {"pageIconClear", "QPushButton"},
        {"takeScreenShot", "QPushButton"},
        {"pageSelectAttachment", "QPushButton"},
        {"pageClearAttachment", "QPushButton"},
        {"tab_20", "QWidget"},
        {"stylePageWidth", "QDoubleSpinBox", 100.0, 800.0, 50.0, 2, "", "%"},
        {"stylePageHeight", "QDoubleSpinBox", 100.0, 800.0, 50.0, 2, "", "%"},
        {"stylePageZoomable", "QCheckBox"},
        {"stylePageSnapVertically", "QCheckBox"},
        {"stylePageSnapHorizontally", "QCheckBox"},
        {"pageScrollCacheSize", "QSpinBox", 0, 99, 1, 0, "", ""},
        {"pageLoadOnlyVisibleBlocks", "QCheckBox"},
        {"pageUnloadLoaded", "QCheckBox"},
        {"pageLoadOnScrollStop", "QCheckBox"},
        {"tab_10", "QWidget"},
        {"stylePageShowScrollBar", "QCheckBox"},
        {"framePageScrollbar", "QFrame"},
        {"stylePageScrollSize", "QDoubleSpinBox", 0.15, 2.0, 0.25, 2, "", "%"},
        {"stylePageScrollRadius", "QSpinBox", 0, 100, 10, 0, "", "%"},
        {"stylePageScrollBackgroundColor", "CColoredButton"},
        {"stylePageScrollColor", "CColoredButton"},
        // presentation
        {"labelPresentation", "QLabel"},
        {"pushButtonInfo_6", "QPushButton"},
        {"tabWidget_3", "QTabWidget"},
        {"tab_7", "QWidget"},
        {"scrollArea", "QScrollArea"},
        {"frameParticles", "QFrame"},
        {"magazineStyleParticlesColor", "CColoredButton"},
        {"magazineStyleParticlesRandomColor", "QCheckBox"},
        {"magazineStyleParticlesSize", "QSpinBox", 5, 100, 1, 0, "", "px"},
        {"frame_6", "QFrame"},
        {"lineEditPasswordClose", "QLineEdit"},
        {"magazineStyleBlurEnabled", "QCheckBox"},
        {"magazineStyleShowCursor", "QCheckBox"},
        {"magazineAsynchronous", "QCheckBox"},
        {"magazineLoadOnDemand", "QCheckBox"},
        {"magazineScreensaverActivationTime", "QSlider", 0, 6, 1, 0, "", ""},
        {"magazineScreensaverActivationTimeText", "QLabel"},
        {"screenResolutionCombo", "QComboBox"},
        {"magazineWidth", "QSpinBox", 320, 10000, 1, 0, "", "px"},
        {"magazineHeight", "QSpinBox", 320, 10000, 1, 0, "", "px"},
        {"magazineAllowOrientation", "QComboBox"},
        {"magazineStylePainterColor", "CColoredButton"},
        {"magazineStylePainterSize", "QSpinBox", 0, 99, 1, 0, "", ""},
        {"magazineStyleParticlesVisible", "QCheckBox"},
        {"frame_11", "QFrame"},
        {"magazineAccelerometrEnabled", "QCheckBox"},
        {"magazineGyroscopeEnabled", "QCheckBox"},
        {"magazineTiltSensorEnabled", "QCheckBox"},
        {"magazinePressureSensorEnabled", "QCheckBox"},
        {"magazineAmbientLightSensorEnabled", "QCheckBox"},
        {"magazineLightSensorEnabled", "QCheckBox"},
        {"magazineCompassEnabled", "QCheckBox"},
        {"magazineProximitySensorEnabled", "QCheckBox"},
        {"magazineAmbientTemperatureSensorEnabled", "QCheckBox"},
        {"magazineMagnetometrEnabled", "QCheckBox"},
        {"magazineOrientationSensorEnabled", "QCheckBox"},
        {"magazineRotationSensorEnabled", "QCheckBox"},
        {"tab_9", "QWidget"},
        {"frame_4", "QFrame"},
        {"styleBlockResizeAnimation", "QComboBox"},
        {"styleBlockAnimationSpeed", "QSlider", 0, 1000, 1, 0, "", ""},
        {"magazineBarFillWidth", "QSpinBox", 10, 100, 1, 0, "", "%"},
        {"magazineBarFillHeight", "QSpinBox", 10, 100, 1, 0, "", "%"},
        {"frame_5", "QFrame"},
        {"magazineStylePageChangerType", "QComboBox"},
        {"magazineStylePageChangingDuration", "QSlider", 1, 2000, 1, 0, "", ""},
        {"framePageChangerShadow", "QFrame"},
        {"magazineStylePageChangerShadow", "QCheckBox"},
        {"magazineStylePageChangerSettings", "QStackedWidget"},
        {"pageChangerSettingsNone", "QWidget"},
        {"pageChangerSettingsSimple", "QWidget"},
        {"framePageAnimationTransform", "QFrame"},
        {"magazineStylePageAnimationCameraEffect", "QSlider", 10, 20, 1, 0, "", ""},
        {"labelTransformStyle", "QLabel"},
        {"comboBoxTransformType", "QComboBox"},
        {"pageChangerSettingsSwipe", "QWidget"},
        {"framePageAnimationSwipe", "QFrame"},
        {"magazineStylePageChangerSwipeDirection", "QComboBox"},
        {"pageChangerSettingsVideoMask", "QWidget"},
        {"framePageAnimationTransition", "QFrame"},
        {"magazineStylePageChangerVideoMaskType", "QComboBox"},
        {"tab_16", "QWidget"},
        {"frame_27", "QFrame"},
        {"magazineStyleMultiUserEnabled", "QCheckBox"},
        {"magazineBlockExpandingOptions", "QComboBox"},
        {"magazineFloatingBlocks", "QComboBox"},
        {"magazinePageTurningInteractions", "QComboBox"},
        {"turningButtonsFrame", "QFrame"},
        {"magazineStyleTurningButtonsSize", "QSpinBox", 1, 25, 1, 0, "", "%"},
        {"magazineStyleTurningButtonsRound", "QCheckBox"},
        {"magazineStyleTurningButtonsColor", "CColoredButton"},
        {"magazineStyleTurningBackgroundColor", "CColoredButton"},
        {"frameSwipePage", "QFrame"},
        {"magazineStyleTurningAreaSize", "QDoubleSpinBox", 0.0, 48.0, 1, 0, "", "%"},
        {"magazineUserQml", "QLabel"},
        {"magazineUserQmlAdd", "QPushButton"},
        {"magazineUserQmlEdit", "QPushButton"},
        {"magazineUserQmlClear", "QPushButton"},
        {"tab_26", "QWidget"},
        {"frame_44", "QFrame"},
        {"magazineRatioFillMode", "QComboBox"},
        {"magazineRatioAnchorsVertical", "QComboBox"},
        {"magazineRatioAnchorsHorizontal", "QComboBox"},
        {"magazineRatioExpanded", "QCheckBox"},
        {"magazineRatioBackground", "QCheckBox"},
        {"magazineRatioFont", "QCheckBox"},
        {"styleSplashScreen", "CIconedButton"},
        {"styleSplashScreenClear", "QPushButton"},
        {"frame_10", "QFrame"},
        // toolbar
        {"labelToolbar", "QLabel"},
        {"pushButtonInfo_7", "QPushButton"},
        {"Buttons", "QTabWidget"},
        {"tab_5", "QWidget"},
        {"frame_13", "QFrame"},
        {"toolbarSize", "QDoubleSpinBox", 0.0, 15.0, 0.5, 1, "", "%"},
        {"toolbarMainColor", "CColoredButton"},
        {"toolbarToolbarBlurred", "QCheckBox"},
        {"toolbarGradient", "QSpinBox", 0, 100, 1, 0, "", ""},
        {"toolbarButtonsColor", "CColoredButton"},
        {"toolbarToolbarSpacing", "QDoubleSpinBox", 0.0, 1.0, 0.1, 2, "", ""},
        {"toolbarToolbarPadding", "QDoubleSpinBox", 0.0, 0.75, 0.05, 2, "", ""},
        {"toolbarToolbarMargin", "QDoubleSpinBox", 0.0, 1.0, 0.1, 2, "", ""},
        {"magazineToolbarsSwap", "QCheckBox"},
        {"toolbarAboveWidgets", "QCheckBox"},
        {"toolbarHideTopBar", "QCheckBox"},
        {"toolbarHideBottomBar", "QCheckBox"},
        {"toolbarHideOnScroll", "QCheckBox"},
        {"tab_82", "QWidget"},
        {"toolbarButtonsView", "QTableView"},
        {"formFrame", "QFrame"},
        {"toolbarButtonVerticalAlignmentComboBox", "QComboBox"},
        {"toolbarButtonHorizontalAlignmentComboBox", "QComboBox"},
        {"toolbarButtonVisibility", "QCheckBox"},
        // contents
        {"labelMenu", "QLabel"},
        {"pushButtonInfo_8", "QPushButton"},
        {"frame_8", "QFrame"},
        {"magazineStyleMenuType", "QComboBox"},
        {"magazineStyleContentMenuEffect", "QComboBox"},
        {"menuSpecialSettings", "QStackedWidget"},
        {"menuSpecialSettingsContent", "QWidget"},
        {"magazineStyleContentMenuFont", "QFontComboBox"},
        {"magazineStyleContentMenuFontSize", "QSpinBox", 0, 99, 1, 0, "", ""},
        {"magazineStyleContentMenuFontColor", "CColoredButton"},
        {"magazineStyleContentMenuColor", "CColoredButton"},
        {"menuSpecialSettingsSlider", "QWidget"},
        {"magazineNavigatorOrientation", "QComboBox"},
        {"magazineNavigatorElementsWidth", "QSlider", 100, 300, 1, 0, "", ""},
        {"menuSpecialSettingsUnknown", "QWidget"},
        // font
        {"labelFont", "QLabel"},
        {"pushButtonInfo_9", "QPushButton"},
        {"fontsStack", "QTabWidget"},
        {"fontsStackPagePage", "QWidget"},
        {"frame_33", "QFrame"},
        {"stylePageShowTitle", "QCheckBox"},
        {"styleFontPageFamily", "QFontComboBox"},
        {"styleFontPageSize", "QSpinBox", 0, 256, 1, 0, "", ""},
        {"styleFontPageUnderline", "QCheckBox"},
        {"styleFontPageItalic", "QCheckBox"},
        {"styleFontPageColor", "CColoredButton"},
        {"styleFontPageWeight", "QComboBox"},
        {"styleFontPageCapitalization", "QComboBox"},
        {"styleFontPageLetterSpacing", "QDoubleSpinBox", -10.0, 10.0, 1, 1, "", ""},
        {"fontsStackBlockPage", "QWidget"},
        {"styleBlockShowTitle", "QCheckBox"},
        {"frameTitleFont", "QFrame"},
        {"styleBlockTitlePlacement", "QComboBox"},
        {"styleBlockTitleWrap", "QCheckBox"},
        {"styleBlockTitleBackgroundColor", "CColoredButton"},
        {"styleFontHeaderFamily", "QFontComboBox"},
        {"styleFontHeaderSize", "QSpinBox", 0, 256, 1, 0, "", ""},
        {"styleFontHeaderColor", "CColoredButton"},
        {"styleFontHeaderWeight", "QComboBox"},
        {"styleFontHeaderUnderline", "QCheckBox"},
        {"styleFontHeaderItalic", "QCheckBox"},
        {"styleFontHeaderCapitalization", "QComboBox"},
        {"styleFontHeaderLetterSpacing", "QDoubleSpinBox", -10.0, 10.0, 1, 1, "", ""},
        {"styleFontHeaderMarginTop", "QDoubleSpinBox", 0, 100, 1, 0, "", "px"},
        {"styleFontHeaderMarginLeft", "QDoubleSpinBox", 0, 100, 1, 0, "", "px"},
        {"styleFontHeaderMarginRight", "QDoubleSpinBox", 0, 100, 1, 0, "", "px"},
        {"styleFontHeaderMarginBottom", "QDoubleSpinBox", 0, 100, 1, 0, "", "px"},
        {"tab_6", "QWidget"},
        {"styleFontBodyFamily", "QFontComboBox"},
        {"styleFontBodySize", "QSpinBox", 0, 99, 1, 0, "", ""},
        {"styleFontBodyColor", "CColoredButton"},
        {"styleFontBodyUnderline", "QCheckBox"},
        {"styleFontBodyItalic", "QCheckBox"},
        {"styleFontBodyWeight", "QComboBox"},
        {"styleFontBodyCapitalization", "QComboBox"},
        {"styleFontBodyLetterSpacing", "QDoubleSpinBox", -10.0, 10.0, 1, 1, "", ""},
        {"frame_12", "QFrame"},
        {"styleFontBodyHorizontalAlignment", "QComboBox"},
        {"styleFontBodyVerticalAlignment", "QComboBox"},
        {"styleFontBodyWrapMode", "QComboBox"},
        {"styleFontBodyLineHeightMode", "QComboBox"},
        {"styleFontBodyLineHeight", "QSpinBox", 1, 99, 1, 0, "", ""},
        // email
        {"labelEmail", "QLabel"},
        {"pushButtonInfo_10", "QPushButton"},
        {"lineEditSMTP", "QLineEdit"},
        {"spinBoxPort", "QSpinBox", 1, 65535, 1, 0, "", ""},
        {"lineEditEmail", "QLineEdit"},
        {"lineEditPassword", "QLineEdit"},
        {"lineEditSenderEmail", "QLineEdit"},
        {"lineEditSenderName", "QLineEdit"},
        {"lineEditSenderSubject", "QLineEdit"},
        {"plainTextMessageBody", "QPlainTextEdit"},
        // circlemenu
        {"circleMenuEnabled", "QCheckBox"},
        {"pushButtonInfo_11", "QPushButton"},
        {"tabWidgetCircleMenu", "QTabWidget"},
        {"tab", "QWidget"},
        {"circleMenuGeometryPresets", "QComboBox"},
        {"circleMenuRadius", "QSpinBox", 0, 179, 1, 0, "", ""},
        {"circleMenuWidth", "QSpinBox", 20, 200, 1, 0, "", ""},
        {"circleMenuHeight", "QDoubleSpinBox", 10.0, 120.0, 1, 2, "", ""},
        {"circleMenuVertical", "QComboBox"},
        {"circleMenuAngle", "QSpinBox", 0, 359, 1, 0, "rotation: ", ""},
        {"circleMenuAngleRight", "QSpinBox", 0, 359, 1, 0, "rotation: ", ""},
        {"circleMenuLeftMargin", "QDoubleSpinBox", -200.0, 200.0, 1, 2, "x offset: ", ""},
        {"circleMenuRightMargin", "QDoubleSpinBox", -200.0, 200.0, 1, 2, "x offset: ", ""},
        {"circleMenuLeftMarginY", "QDoubleSpinBox", -200.0, 200.0, 1, 2, "y offset: ", ""},
        {"circleMenuRightMarginY", "QDoubleSpinBox", -200.0, 200.0, 1, 2, "y offset: ", ""},
        {"circleMenuReverse", "QCheckBox"},
        {"circleMenuReverseRight", "QCheckBox"},
        {"circleMenuShowSubMenu", "QCheckBox"},
        {"tab_3", "QWidget"},
        {"circleMenuColorPresets", "QComboBox"},
        {"circleMenuColor", "CColoredButton"},
        {"circleMenuHighlightColor", "CColoredButton"},
        {"circleMenuGradient", "QSpinBox", -1, 4, 1, 0, "", ""},
        {"circleMenuBorderColor", "CColoredButton"},
        {"circleMenuBorderSize", "QSpinBox", 0, 10, 1, 0, "", ""},
        {"circleMenuFontFamily", "QFontComboBox"},
        {"circleMenuFontSize", "QSpinBox", 3, 99, 1, 0, "", ""},
        {"circleMenuFontColor", "CColoredButton"},
        {"circleMenuFontBold", "QCheckBox"},
        {"circleMenuFontItalic", "QCheckBox"},
        {"tab_4", "QWidget"},
        {"circleMenuSliderAngle", "QSpinBox", 1, 90, 1, 0, "", ""},
        {"circleMenuSliderWidth", "QSpinBox", 20, 99, 1, 0, "", ""},
        {"circleMenuSliderBackgroundColor", "CColoredButton"},
        {"circleMenuSliderPinColor", "CColoredButton"},
        {"circleMenuSliderPinGradient", "QSpinBox", 0, 99, 1, 0, "", ""},
        {"circleMenuSliderPinSize", "QSpinBox", 0, 75, 1, 0, "", "%"},
        {"circleMenuSliderFontColor", "CColoredButton"},
        {"circleMenuSliderFontSize", "QSpinBox", 0, 99, 1, 0, "", ""},
        {"circleMenuSliderBorderColor", "CColoredButton"},
        {"circleMenuSliderBorderSize", "QSpinBox", 0, 99, 1, 0, "", ""},
        {"circleMenuSliderAngleLeft", "QSpinBox", 0, 359, 1, 0, "angle: ", ""},
        {"circleMenuSliderAngleRight", "QSpinBox", 0, 359, 1, 0, "angle: ", ""},
        {"circleMenuSliderLeftX", "QSpinBox", -150, 150, 1, 0, "x: ", ""},
        {"circleMenuSliderRightX", "QSpinBox", -150, 150, 1, 0, "x: ", ""},
        {"circleMenuSliderLeftY", "QSpinBox", -150, 150, 1, 0, "y: ", ""},
        {"circleMenuSliderRightY", "QSpinBox", -150, 150, 1, 0, "y: ", ""},
        {"tab_2", "QWidget"},
        {"circleMenuDelegateWidth", "QSpinBox", 10, 100, 1, 0, "", "%"},
        {"circleMenuDelegateHeight", "QSpinBox", 10, 100, 1, 0, "", "%"},
        {"circleMenuDelegateSpeed", "QSpinBox", 100, 5000, 1, 0, "", " ms"},
        {"circleMenuDelegateX", "QSpinBox", -500, 500, 1, 0, "x: ", ""},
        {"circleMenuDelegateY", "QSpinBox", -500, 500, 1, 0, "y: ", ""},
};

// Answers one text of one context and disambiguation.
class OneText : public QTranslator
{
public:
    // The three C strings are kept as pointers and not copied, so they must outlive the
    // translator; string literals do. Pass "" and not null for a text without disambiguation,
    // because translate() turns a missing one into "" before comparing.
    OneText(const char *context, const char *source, const char *disambiguation, const QString &translation)
        : m_context(context), m_source(source), m_disambiguation(disambiguation), m_translation(translation)
    {
    }

    // A QTranslator counts as empty until a translation file is loaded, and this one never loads
    // any. Qt asks for this when a translator is installed, so the answer has to be false for the
    // installation to count.
    bool isEmpty() const override { return false; }
    // Qt calls this for every text looked up while the translator is installed, not just for the
    // one it knows. The unnamed last argument is the number for plural forms, which plays no part
    // here.
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        // All three parts must match, so the same source text in another context or with another
        // disambiguation stays untranslated. Qt may pass null when a text has no disambiguation,
        // and qstrcmp() treats null and "" as different, hence the replacement by "".
        const bool same = qstrcmp(context, m_context) == 0 && qstrcmp(source, m_source) == 0
                          && qstrcmp(disambiguation ? disambiguation : "", m_disambiguation) == 0;
        // A null QString tells Qt that this translator has no answer, and Qt goes on to the next
        // translator and at last to the source text. That lets several of these be installed
        // together, each answering its own text.
        return same ? m_translation : QString();
    }

private:
    // Borrowed pointers, compared by content in translate() and never freed here.
    const char *m_context;
    const char *m_source;
    const char *m_disambiguation;
    // Returned as it is on a match. It should not be a null string, because Qt would take that for
    // no answer.
    QString m_translation;
};

} // namespace

// The forms of the inspector window: every page's objects in every window,
// the value lists and the hidden controls of the set-up, the texts'
// translation context, and the controls held back until their work is
// built.
class TestInspectorForms : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    // Null until initTestCase() has run, then shared by all tests except the translation test. The
    // tests only read from it, so their order does not matter; a test that edited a control here
    // could upset the values that startingValues() expects.
    CInspector *m_window = nullptr;

    // Looks the control up by object name in the shared window, with T as the type the caller
    // wants to work with. Asking for QWidget is enough where only general state such as enabled,
    // hidden or tooltip is read.
    template <typename T>
    T *child(const char *name) const
    {
        return namedChild<T>(m_window, name);
    }

private slots:
    // Qt Test runs this once before the other tests and runs none of them if it fails. A failing
    // QVERIFY returns at once, so each step here can count on the one before it.
    void initTestCase()
    {
        // The fixture has to be started before a project can be made in it, and the window is
        // asked for only after both.
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        // A single-kind window carries every page.
        m_window = m_fixture.window(IInspector::Geometry);
        // The other tests use the window without checking it again, so a null pointer has to stop
        // the run here.
        QVERIFY(m_window);
    }

    // Runs once after the last test, and also when initTestCase() has failed, so the fixture is
    // stopped either way.
    void cleanupTestCase() { m_fixture.stop(); }

    // Feeds objects(): Qt Test pairs the two functions by the "_data" suffix, and calls objects()
    // once for each row added here. One wrong control therefore fails alone and the others are
    // still compared.
    void objects_data()
    {
        // The column carries the index into the table and not the Row itself, because a type used
        // as a test column has to be known to Qt's meta-type system, and int already is.
        QTest::addColumn<int>("row");
        // The count comes from the size of the array, so a row added to the table is tested
        // without a change here. The cast keeps the comparison between signed numbers.
        for (int row = 0; row < int(sizeof rows / sizeof *rows); ++row)
            QTest::newRow(rows[row].name) << row;
    }

    // Compares one control with its table row in three stages: it exists, it has the exact class,
    // and, for spin boxes and sliders, it has the expected settings. For other classes the first
    // two stages are the whole test.
    void objects()
    {
        // The name and the type must be those of the column added in objects_data(), since QFETCH
        // finds the value by name and checks its type.
        QFETCH(int, row);
        const Row &expected = rows[row];
        QWidget *widget = child<QWidget>(expected.name);
        // Stops this run when no object has that name, before the pointer is used below.
        QVERIFY(widget);
        // className() gives a C string, and QCOMPARE compares the characters of two such strings,
        // not their addresses. The name is that of the actual class, so a control replaced by a
        // subclass with its own Q_OBJECT macro fails.
        QCOMPARE(widget->metaObject()->className(), expected.className);
        // QSpinBox and QDoubleSpinBox are siblings below QAbstractSpinBox, so a cast to one never
        // matches the other and the order of the branches is free.
        if (auto *box = qobject_cast<QSpinBox *>(widget)) {
            // The cast is needed because QCOMPARE wants the same type on both sides. It loses
            // nothing for whole numbers: -359.0 from the row of "blockRotationX" becomes -359.
            QCOMPARE(box->minimum(), int(expected.minimum));
            QCOMPARE(box->maximum(), int(expected.maximum));
            QCOMPARE(box->singleStep(), int(expected.step));
            QCOMPARE(box->prefix(), QString::fromUtf8(expected.prefix));
            QCOMPARE(box->suffix(), QString::fromUtf8(expected.suffix));
        } else if (auto *box = qobject_cast<QDoubleSpinBox *>(widget)) {
            // QCOMPARE compares doubles with a small tolerance, so steps such as 0.1 or 0.05,
            // which have no exact binary form, do not fail through rounding.
            QCOMPARE(box->minimum(), expected.minimum);
            QCOMPARE(box->maximum(), expected.maximum);
            QCOMPARE(box->singleStep(), expected.step);
            // The number of decimals also affects the range, because a QDoubleSpinBox rounds its
            // limits to it: a minimum of 0.15 can be kept with two decimals but not with one.
            QCOMPARE(box->decimals(), expected.decimals);
            QCOMPARE(box->prefix(), QString::fromUtf8(expected.prefix));
            QCOMPARE(box->suffix(), QString::fromUtf8(expected.suffix));
        } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
            QCOMPARE(slider->minimum(), int(expected.minimum));
            QCOMPARE(slider->maximum(), int(expected.maximum));
            // Orientation is not in the table because the same one is expected of every slider
            // listed there. A vertical slider would need a column of its own.
            QCOMPARE(slider->orientation(), Qt::Horizontal);
        }
    }

    // Checks what the controls show in the freshly opened window of a fresh project. The texts are
    // compared in the source language, so no translator that changes them may be installed during
    // the run.
    void startingValues()
    {
        // A spin box clamps its value to its range, so these values depend on the ranges in the
        // table: 10 fits into 0 to 25 here, and the 100 expected of "magazineBarFillWidth" is just
        // the top of 10 to 100. A lowered maximum would break this test as well as objects().
        QCOMPARE(child<QSpinBox>("styleBlockToolbarHeight")->value(), 10);
        QCOMPARE(child<QSpinBox>("spinBoxPort")->value(), 465);
        QCOMPARE(child<QSpinBox>("circleMenuRadius")->value(), 45);
        QCOMPARE(child<QSpinBox>("stylePageScrollRadius")->value(), 100);
        QCOMPARE(child<QDoubleSpinBox>("stylePageScrollSize")->value(), 0.25);
        QCOMPARE(child<QSpinBox>("magazineBarFillWidth")->value(), 100);
        // The presentation's controls show its values.
        QCOMPARE(child<QSlider>("magazineNavigatorElementsWidth")->value(), m_fixture.magazine()->navigatorElementsWidth());
        // With the slider's range of 100 to 300, an interval of 50 gives ticks at 100, 150, 200,
        // 250 and 300.
        QCOMPARE(child<QSlider>("magazineNavigatorElementsWidth")->tickInterval(), 50);
        // The middle of the range 0 to 1000, so the handle starts at the centre whichever way the
        // slider runs.
        QCOMPARE(child<QSlider>("styleBlockAnimationSpeed")->value(), 500);
        // With inverted appearance a horizontal slider has its minimum at the right end instead of
        // the left, so moving the handle to the right lowers the value.
        QVERIFY(child<QSlider>("styleBlockAnimationSpeed")->invertedAppearance());
        QCOMPARE(child<QLineEdit>("lineEditSenderSubject")->text(), QStringLiteral("Your Photo!"));
        // In this mode the characters are readable while the field is being edited and masked
        // otherwise.
        QCOMPARE(child<QLineEdit>("lineEditPassword")->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(child<QLineEdit>("lineEditPasswordClose")->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(child<QLabel>("magazineScreensaverActivationTimeText")->text(), QStringLiteral("off"));
        QCOMPARE(child<QComboBox>("screenResolutionCombo")->count(), 12);
        // Items count from 0, so index 9 is the tenth of the 12 entries. An entry inserted before
        // it shifts the text and fails here even if the count above is corrected.
        QCOMPARE(child<QComboBox>("screenResolutionCombo")->itemText(9), QStringLiteral("FullHD (1080p)"));
        QCOMPARE(child<QComboBox>("magazineStylePageChangerType")->itemText(5), QStringLiteral("Card"));
        QCOMPARE(child<QComboBox>("circleMenuColorPresets")->itemText(2), QStringLiteral("Black & Red"));
        QCOMPARE(child<QComboBox>("styleFontBodyLineHeightMode")->count(), 2);
        // The nested tabs and stacks open where the form puts them.
        QCOMPARE(child<QTabWidget>("tabWidget_3")->currentIndex(), 1);
        // Index 3 is the fourth tab. A tab widget filled with pages shows the first one by itself,
        // so an index other than 0 has to be set on purpose, and saving the form with another tab
        // in front changes it.
        QCOMPARE(child<QTabWidget>("tabWidgetCircleMenu")->currentIndex(), 3);
        QCOMPARE(child<QTabWidget>("fontsStack")->currentIndex(), 0);
        QCOMPARE(child<QStackedWidget>("menuSpecialSettings")->currentIndex(), 0);
        QCOMPARE(child<QStackedWidget>("magazineStylePageChangerSettings")->currentIndex(), 2);
        // isEnabled() takes the parents into account, so a disabled frame around the box would
        // also give false here.
        QVERIFY(!child<QWidget>("blockMasterBlock")->isEnabled());
        QCOMPARE(child<QWidget>("blockMasterBlock")->toolTip(), QStringLiteral("Deprecated"));
    }

    // Each row names a combo box, the text of its first entry and the values behind all entries in
    // display order. The order is part of the expectation, because valueLists() compares position
    // by position.
    void valueLists_data()
    {
        // The rows below fill the QString columns with plain literals; Qt Test converts a const
        // char * to a QString when it is streamed into a row.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QVariantList>("values");
        // Sums of Qt's alignment flags, one vertical and one horizontal: 33 is 32 + 1, top and
        // left, and 132 is 128 + 4, centred both ways. The "vertical" and "horizontal" rows below
        // list the same flags singly. The groups run top, bottom, middle, each as left, centre,
        // right.
        const QVariantList align{33, 36, 34, 65, 68, 66, 129, 132, 130};
        const QVariantList fill{0, 1, 2, 3, 4, 5, 6};
        // The steps are uneven, so the index of an entry cannot stand in for its value: the entry
        // at index 3 has to store 50.
        const QVariantList weight{0, 12, 25, 50, 57, 63, 75, 81, 87};
        const QVariantList caps{0, 1, 2, 3, 4};
        QTest::newRow("title placement") << "styleBlockTitlePlacement" << "Top Left" << align;
        QTest::newRow("rotation point") << "blockRotationSnap" << "Top Left" << align;
        // The values of this list are words, not numbers. valueLists() can treat both alike
        // because it compares them as text.
        QTest::newRow("blend") << "styleBlockOverlayBlendMode" << "Normal"
                               << QVariantList{"normal", "addition", "average", "color", "darken", "difference",
                                               "lighten", "multiply", "saturation", "screen", "substract"};
        // The 17 values are not in numeric order: 0 comes first, then 37 to 40, 29 to 36 and 25 to
        // 28. Sorting them would tie the shown names to the wrong values.
        QTest::newRow("easing") << "styleBlockResizeAnimation" << "Linear"
                                << QVariantList{0, 37, 38, 39, 40, 29, 30, 31, 32, 33, 34, 35, 36, 25, 26, 27, 28};
        QTest::newRow("video mask") << "magazineStylePageChangerVideoMaskType" << "Arrows"
                                    << QVariantList{0, 1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("image place") << "styleControlButtonImagePlace" << "Top" << QVariantList{32, 64, 1, 2};
        // These six boxes must offer the same list, so they share one expectation and use the box
        // name as the tag as well. A change to the shared list has to reach all six.
        for (const char *box : {"styleBlockBackgroundFillMode", "styleBlockEffectFillMode", "styleBlockMaskFillMode",
                                "styleBlockOverlayFillMode", "stylePageOverlayFillMode", "stylePageBackgroundFillMode"})
            QTest::newRow(box) << box << "Stretch" << fill;
        for (const char *box : {"styleFontPageWeight", "styleFontHeaderWeight", "styleFontBodyWeight"})
            QTest::newRow(box) << box << "Thin" << weight;
        for (const char *box : {"styleFontPageCapitalization", "styleFontHeaderCapitalization", "styleFontBodyCapitalization"})
            QTest::newRow(box) << box << "MixedCase" << caps;
        QTest::newRow("controls") << "styleBlockControls" << "Maximize" << QVariantList{0, 1, 2};
        QTest::newRow("horizontal") << "styleFontBodyHorizontalAlignment" << "Left" << QVariantList{1, 2, 4, 8};
        QTest::newRow("vertical") << "styleFontBodyVerticalAlignment" << "Top" << QVariantList{32, 64, 128};
        // The values skip 2, so the third entry, at index 2, stands for 3.
        QTest::newRow("wrap") << "styleFontBodyWrapMode" << "No wrap" << QVariantList{0, 1, 3};
    }

    // Checks the number of entries, the first text and then each stored value. The values come
    // from a list kept as a property on the combo box, parallel to its entries, and not from the
    // item data.
    void valueLists()
    {
        QFETCH(QString, box);
        QFETCH(QString, first);
        QFETCH(QVariantList, values);
        // qPrintable() points into a temporary that lives until the end of this statement, which
        // is long enough for the lookup; the pointer must not be kept for later lines.
        auto *combo = child<QComboBox>(qPrintable(box));
        QVERIFY(combo);
        QCOMPARE(combo->count(), values.size());
        QCOMPARE(combo->itemText(0), first);
        // The property name comes from CEditorUtils, so the test does not repeat it. A property
        // that was never set yields an invalid QVariant, whose toList() is empty, and the size
        // check that follows then fails.
        const QVariantList stored = combo->property(CEditorUtils::uiValuesListProperty()).toList();
        QCOMPARE(stored.size(), values.size());
        // Runs only after both sizes have been found equal, because at() must not be called beyond
        // the end of the stored list. Comparing as text means that a stored number 33 and a stored
        // "33" both pass.
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(stored.at(i).toString(), values.at(i).toString());
    }

    // Covers controls that are hidden at the start, and the alignment boxes and the table header
    // of the toolbar page.
    void setUpOfTheWindow()
    {
        // isHidden() and not !isVisible(): a child on a tab that is not in front is invisible too,
        // but isHidden() is true for a child only if that child itself was hidden. QVERIFY2 adds
        // the name to the message, since all controls in the loop share one line.
        for (const char *name : {"interactionUserQmlClear", "magazineUserQmlClear", "pageIconClear", "pageClearAttachment",
                                 "stylePageBackgroundMediaClear", "stylePageOverlayMediaClear", "comboBoxTransformType",
                                 "labelTransformStyle", "stylePageZoomable", "styleSplashScreenClear"})
            QVERIFY2(child<QWidget>(name)->isHidden(), name);
        auto *vertical = child<QComboBox>("toolbarButtonVerticalAlignmentComboBox");
        auto *horizontal = child<QComboBox>("toolbarButtonHorizontalAlignmentComboBox");
        QCOMPARE(vertical->count(), 2);
        QCOMPARE(vertical->itemText(1), QStringLiteral("Bottom"));
        QCOMPARE(horizontal->count(), 3);
        QCOMPARE(horizontal->itemText(1), QStringLiteral("Center"));
        // The entry has a text but no data of its own, so code that handles this box has to go by
        // index or text; currentData() would be invalid for this entry.
        QVERIFY(!horizontal->itemData(1).isValid());
        // The vertical header is the one that rules the row heights of a table view.
        QHeaderView *rowsHeader = child<QTableView>("toolbarButtonsView")->verticalHeader();
        // Rows of 24 pixels, unless the font needs more.
        QCOMPARE(rowsHeader->defaultSectionSize(), qMax(24, rowsHeader->minimumSectionSize()));
        // In this mode the user cannot drag the rows to another height.
        QCOMPARE(rowsHeader->sectionResizeMode(0), QHeaderView::Fixed);
    }

    // The help buttons, the tabs, the widget inspector's navigation and the
    // controls that edit the presentation are all enabled.
    void pageControlsAreEnabled()
    {
        // The port named in this text is the value that startingValues() expects in the same box.
        QCOMPARE(child<QWidget>("spinBoxPort")->toolTip(), QStringLiteral("Standart port for ssl 465"));
        // isEnabledTo() looks at the control and its parents below the window, but not at the
        // window itself. A disabled frame or tab page in between fails the test, while a disabled
        // window does not.
        for (const char *name : {"pushButtonInfo_2", "pushButtonInfo_11", "pushButtonInfo", "tabWidget_5", "tabWidget_3",
                                 "fontsStack", "pushButton_ControlsStyle", "pushButton_ControlsFont",
                                 "delegateTableSelectDatabase", "delegateTableSqlSettingsPushButton",
                                 "integrationSqlSettingsPushButton", "sqlSettingsPushButton", "pushButtonTemplate_1",
                                 "pushButtonTemplate_7"})
            QVERIFY2(child<QWidget>(name)->isEnabledTo(m_window), name);
        // The style and font controls that show the current
        // object, the presentation, its contents menu and the mail sender.
        for (const char *name : {"styleBlockOpacity", "styleBlockBackgroundColor", "styleBlockBackgroundFillMode",
                                 "styleControlSliderSize", "styleBlockToolbarHeight", "styleBlockShowTitle",
                                 "styleFontBodyFamily", "styleFontBodyWrapMode", "lineEditPasswordClose",
                                 "magazineWidth", "magazineTiltSensorEnabled", "magazineStylePageChangerType",
                                 "magazinePageTurningInteractions", "magazineStyleTurningButtonsColor",
                                 "magazineRatioFillMode", "magazineToolbarsSwap", "magazineStyleMenuType",
                                 "magazineNavigatorElementsWidth", "lineEditSMTP", "spinBoxPort", "lineEditPassword",
                                 "plainTextMessageBody", "blockX", "blockRotationSnap", "styleBlockMaskMedia",
                                 "styleBlockMaskMediaClear", "stylePageBackgroundColor", "pageScrollCacheSize",
                                 "pageIcon", "takeScreenShot", "styleFontPageFamily", "stylePageShowTitle",
                                 "applyPageFontsToPresentation", "blockExpansible", "interactionUserQmlAdd",
                                 "magazineUserQmlAdd", "styleSplashScreen", "toolbarSize", "toolbarMainColor",
                                 "toolbarButtonsView", "circleMenuEnabled"})
            QVERIFY2(child<QWidget>(name)->isEnabledTo(m_window), name);
        auto *template7 = child<QAbstractButton>("pushButtonTemplate_7");
        // Needed for the next check to mean something, because auto-exclusive behaviour applies
        // only to checkable buttons.
        QVERIFY(template7->isCheckable());
        // Checkable buttons with this flag and the same parent act as one group: checking one
        // unchecks the others.
        QVERIFY(template7->autoExclusive());
        QVERIFY(!template7->icon().isNull());
    }

    // Every page's texts are in the translation context "CInspector", with
    // their disambiguations; the window titles and the kinds' names apart.
    void textsAreTranslatedInTheirContext()
    {
        // Each translator knows one text, so a failing check below points to a single context and
        // disambiguation. If the code looked the text up under another pair, translate() would
        // return null and the label would keep "Geometry".
        OneText header("CInspector", "Geometry", "widget geometry", QStringLiteral("Lage"));
        OneText playback("CInspector", "Playback", "Inspector>Appearance>Advanced", QStringLiteral("Wiedergabe"));
        OneText tip("CInspector", "Panel height", "Inspector>Appearance>Advanced", QStringLiteral("Leistenhoehe"));
        OneText title("CInspector", "Circlemenu", "", QStringLiteral("Kreismenue"));
        OneText name("IInspector", "Contents", "", QStringLiteral("Inhalt"));
        // Installed before the window is created, because the texts are looked up while it is
        // being built. The order among the five is free, since no two of them answer the same
        // text.
        for (QTranslator *translator : std::initializer_list<QTranslator *>{&header, &playback, &tip, &title, &name})
            qApp->installTranslator(translator);
        // A second window is needed because the shared one was built without these translators.
        // Its kind decides the title checked below, while labels of other pages, such as the
        // geometry header, are expected in it too.
        CInspector *window = CInspectorFactory::createInspector(m_fixture.editor, IInspector::Circlemenu);
        // Taken out before the checks, so the translations expected below are those the window
        // received while it was built and has to keep. Windows made later get the source texts
        // again.
        for (QTranslator *translator : std::initializer_list<QTranslator *>{&header, &playback, &tip, &title, &name})
            qApp->removeTranslator(translator);
        // Searches the new window directly; child() would look into the shared window and find the
        // untranslated label.
        QCOMPARE(window->findChild<QLabel *>("labelGeometry")->text(), QStringLiteral("Lage"));
        auto *tabs = window->findChild<QTabWidget *>("tabWidget_5");
        // Index 2 is the third tab. Tab titles belong to the tab widget and not to the page, hence
        // tabText().
        QCOMPARE(tabs->tabText(2), QStringLiteral("Wiedergabe"));
        // Only the beginning is compared, so the tooltip may go on after the translated words.
        QVERIFY(window->findChild<QWidget *>("styleBlockToolbarHeight")->toolTip().startsWith(QLatin1String("Leistenhoehe")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Kreismenue"));
        // This window belongs to the test and not to the shared state, so it is deleted here and
        // the shared one stays as it was.
        delete window;
    }
};

QUILLON_TEST_MAIN(TestInspectorForms)
#include "tst_inspectorforms.moc"
