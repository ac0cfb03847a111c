/*
 * Keeps the look of one object as a table of typed properties plus three fonts, and lets a
 * property defer to an enclosing object's style. The value and the inherited mark are stored
 * apart: setProperty changes both, getProperty shows a marked property as the marker text, and
 * effectiveProperty follows inheritanceParent upwards until it meets a style with a value of its
 * own. Typed setters do not pass through setProperty; valueStored drops the mark for them. Fonts
 * are made by font() on demand, so isCustomized and copy look at m_fonts first to avoid making
 * them needlessly.
 */
#pragma once

#include "cenums.h"
#include "cgeneratedclass.h"

#include <QVector>

class CStyleFont;

// The look of one object of the document tree: widget (block) and controls
// properties 0-48, page properties 49-71, the splash-screen image 72 and its
// duration 73. Every style owns three fonts: 0 page font, 1 header (widget
// title) font, 2 body font, plugged in as "pageFont", "headerFont" and
// "bodyFont".
//
// Any property may hold the text inheritedValue instead of a value: it then
// takes the effective value of the nearest enclosing object's style (the
// magazine's style at the top), or its default when there is none.
#define CSTYLE_PROPERTIES(X)                                                                  \
    X(0, blockShowTitle, BlockShowTitle, bool, "false", nullptr)                              \
    X(1, blockTitlePlacement, BlockTitlePlacement, int, "33", "Qt::Alignment")                \
    X(2, blockBackgroundColor, BlockBackgroundColor, QString, "#00000000", nullptr)           \
    X(3, blockBackgroundMedia, BlockBackgroundMedia, QString, "", nullptr)                    \
    X(4, blockBackgroundFillMode, BlockBackgroundFillMode, int, "2", "CEnums::FillMode")      \
    X(5, blockMaskMedia, BlockMaskMedia, QString, "", nullptr)                                \
    X(6, blockMaskFillMode, BlockMaskFillMode, int, "0", "CEnums::FillMode")                  \
    X(7, blockOverlayMedia, BlockOverlayMedia, QString, "", nullptr)                          \
    X(8, blockOverlayFillMode, BlockOverlayFillMode, int, "0", "CEnums::FillMode")            \
    X(9, blockEffectMedia, BlockEffectMedia, QString, "", nullptr)                            \
    X(10, blockEffectFillMode, BlockEffectFillMode, int, "0", "CEnums::FillMode")             \
    X(11, blockEffectStrength, BlockEffectStrength, int, "30", nullptr)                       \
    X(12, blockOverlayBlendMode, BlockOverlayBlendMode, QString, "normal", nullptr)           \
    X(13, blockBorderColor, BlockBorderColor, QString, "#cccccc", nullptr)                    \
    X(14, blockBorderRadius, BlockBorderRadius, int, "0", nullptr)                            \
    X(15, blockBorderWidth, BlockBorderWidth, double, "0", nullptr)                           \
    X(16, blockResizeDuration, BlockResizeDuration, int, "500", nullptr)                      \
    X(17, blockResizeAnimation, BlockResizeAnimation, int, "26", "QEasingCurve::Type")        \
    X(18, blockMarginLeft, BlockMarginLeft, double, "0", nullptr)                             \
    X(19, blockMarginRight, BlockMarginRight, double, "0", nullptr)                           \
    X(20, blockMarginTop, BlockMarginTop, double, "0", nullptr)                               \
    X(21, blockMarginBottom, BlockMarginBottom, double, "0", nullptr)                         \
    X(22, blockTitleMarginTop, BlockTitleMarginTop, double, "5", nullptr)                     \
    X(23, blockTitleMarginLeft, BlockTitleMarginLeft, double, "5", nullptr)                   \
    X(24, blockTitleMarginRight, BlockTitleMarginRight, double, "5", nullptr)                 \
    X(25, blockTitleMarginBottom, BlockTitleMarginBottom, double, "5", nullptr)               \
    X(26, blockTitleBackgroundColor, BlockTitleBackgroundColor, QString, "#00000000", nullptr) \
    X(27, blockTitleWrap, BlockTitleWrap, bool, "false", nullptr)                             \
    X(28, blockOverlayColor, BlockOverlayColor, QString, "#00000000", nullptr)                \
    X(29, blockOpacity, BlockOpacity, double, "1", nullptr)                                   \
    X(30, blockControls, BlockControls, int, "0", "CEnums::Controls3d")                       \
    X(31, blockToolbarBackgroundColor, BlockToolbarBackgroundColor, QString, "#99000000", nullptr) \
    X(32, blockToolbarButtonColor, BlockToolbarButtonColor, QString, "#ffffff", nullptr)      \
    X(33, blockToolbarHeight, BlockToolbarHeight, double, "0.1", nullptr)                     \
    X(34, blockToolbarSliderColor, BlockToolbarSliderColor, QString, "#0381ef", nullptr)      \
    X(35, blockToolbarBlurred, BlockToolbarBlurred, bool, "false", nullptr)                   \
    X(36, controlColor, ControlColor, QString, "#e0e0e0", nullptr)                            \
    X(37, controlSelectedColor, ControlSelectedColor, QString, "#0381ef", nullptr)            \
    X(38, controlBorderColor, ControlBorderColor, QString, "#9e9e9e", nullptr)                \
    X(39, controlSelectedFontColor, ControlSelectedFontColor, QString, "#ffffff", nullptr)    \
    X(40, controlBorderSelectedColor, ControlBorderSelectedColor, QString, "#0268c4", nullptr) \
    X(41, controlBorderSize, ControlBorderSize, int, "1", nullptr)                            \
    X(42, controlRadius, ControlRadius, int, "4", nullptr)                                    \
    X(43, controlButtonImagePlace, ControlButtonImagePlace, int, "1", "Qt::Alignment")        \
    X(44, controlButtonImageSize, ControlButtonImageSize, double, "0.5", nullptr)             \
    X(45, controlSliderColor, ControlSliderColor, QString, "#bdbdbd", nullptr)                \
    X(46, controlSliderSelectedColor, ControlSliderSelectedColor, QString, "#0381ef", nullptr) \
    X(47, controlSliderSize, ControlSliderSize, double, "0.5", nullptr)                       \
    X(48, controlTumblerVisible, ControlTumblerVisible, int, "5", nullptr)                    \
    X(49, pageBackgroundColor, PageBackgroundColor, QString, "#ffffff", nullptr)              \
    X(50, pageBackgroundMedia, PageBackgroundMedia, QString, "", nullptr)                     \
    X(51, pageBackgroundFillMode, PageBackgroundFillMode, int, "2", "CEnums::FillMode")       \
    X(52, pageOverlayMedia, PageOverlayMedia, QString, "", nullptr)                           \
    X(53, pageOverlayFillMode, PageOverlayFillMode, int, "0", "CEnums::FillMode")             \
    X(54, pageOverlayAboveToolbars, PageOverlayAboveToolbars, bool, "false", nullptr)         \
    X(55, pageShowTitle, PageShowTitle, bool, "true", nullptr)                                \
    X(56, pageX, PageX, double, "0", nullptr)                                                 \
    X(57, pageY, PageY, double, "0", nullptr)                                                 \
    X(58, pageHeight, PageHeight, double, "100", nullptr)                                     \
    X(59, pageWidth, PageWidth, double, "100", nullptr)                                       \
    X(60, pageShowScrollBar, PageShowScrollBar, bool, "true", nullptr)                        \
    X(61, pageZoomable, PageZoomable, bool, "false", nullptr)                                 \
    X(62, pageScrollColor, PageScrollColor, QString, "#80000000", nullptr)                    \
    X(63, pageScrollBackgroundColor, PageScrollBackgroundColor, QString, "#1a000000", nullptr) \
    X(64, pageScrollSize, PageScrollSize, double, "0.25", nullptr)                            \
    X(65, pageScrollRadius, PageScrollRadius, double, "100", nullptr)                         \
    X(66, pageMinZoom, PageMinZoom, double, "1", nullptr)                                     \
    X(67, pageMaxZoom, PageMaxZoom, double, "4", nullptr)                                     \
    X(68, pageBackgroundFlickable, PageBackgroundFlickable, bool, "true", nullptr)            \
    X(69, pageOverlayFlickable, PageOverlayFlickable, bool, "false", nullptr)                 \
    X(70, pageSnapVertically, PageSnapVertically, bool, "false", nullptr)                     \
    X(71, pageSnapHorizontally, PageSnapHorizontally, bool, "false", nullptr)                 \
    X(72, splashScreen, SplashScreen, QString, "", nullptr)                                   \
    X(73, splashScreenDuration, SplashScreenDuration, int, "3000", nullptr)

// Marking a property leaves its stored value in place: blockOpacity set to 0.5 and then marked
// reads as the marker text while 0.5 stays stored underneath.
class CStyle : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CStyle, CGeneratedClass, CSTYLE_PROPERTIES)

public:
    // Sizes both m_fonts and the list of plug names in the source file, so a further font needs
    // its name added there as well.
    enum { FontsCount = 3 };

    // The text a property holds while its value comes from the parent style.
    static const char *const inheritedValue;

    explicit CStyle(CEnums::ObjectType type = CEnums::None, QObject *parent = nullptr);
    ~CStyle() override;

    CEnums::ObjectType objectType() const { return m_type; }
    // 0 page font, 1 header font, 2 body font; null for any other index.
    // A font is made when first asked for: most styles never need theirs.
    CStyleFont *font(int index) const;
    // Whether the style or one of its fonts holds anything but defaults.
    bool isCustomized() const;

    // Asking for one of the three font names goes through font() and so makes the font if it is
    // not there yet; other names go to the base class.
    QObject *getPluggedObject(const QString &name) const override;
    // Names the three fonts even before they are made, then adds the base class's names without
    // duplicates, so a font already plugged in is not listed twice.
    QStringList pluggedObjectNames() const override;

    // Copies every value of other (inherited markers included) and, when
    // withFonts is true, the values of its three fonts as well.
    void copy(const CStyle *other, bool withFonts = true);

    // Gives the marker text for a marked property, so a caller that needs a usable value must take
    // effectiveProperty instead.
    QString getProperty(int index) const override;
    // A marked property does not count as default, even when the value stored under the mark
    // equals the default.
    bool isPropertyDefault(int index) const override;

protected:
    // Clears the mark of a property that has just received a value, except while emitChanged is
    // running.
    void valueStored(int index) override;

public:
    // The marker text sets the mark and nothing else. For a value, the mark is cleared first and
    // put back if the base class refuses the text. With blockOpacity marked over a stored 1,
    // setting "1" changes the text from the marker to "1" but not the stored value, so the change
    // is announced here explicitly.
    bool setProperty(int index, const QString &value) override;
    using CGeneratedClass::setProperty;
    // When the owner is a CBase, this is the style of its parent base, or null at the top. For
    // another owner it climbs the QObject parents, starting above the owner, and takes the first
    // style found as a direct child that is not this one.
    CGeneratedClass *inheritanceParent() const override;

    // An index beyond the marks, which includes any index while m_inherited is empty, reads as not
    // inherited.
    bool isInherited(int index) const { return m_inherited.value(index, false); }
    // The value text after inheritance: never inheritedValue.
    QString effectiveProperty(int index) const;

    // The page geometry texts are numbers, always: an inherited value is
    // given as its effective value.
    QString pageXStr() const { return effectiveProperty(PageXProperty); }
    QString pageYStr() const { return effectiveProperty(PageYProperty); }
    // If this style and its parent style are both marked and the next one up holds 80, the result
    // is "80"; if the chain ends without a value, it is the default "100".
    QString pageWidthStr() const { return effectiveProperty(PageWidthProperty); }
    QString pageHeightStr() const { return effectiveProperty(PageHeightProperty); }
    // Stored texts.
    QString splashScreenStr() const { return getProperty(SplashScreenProperty); }
    // May be the marker text, not a colour, when the property is inherited.
    QString blockBackgroundColorStr() const { return getProperty(BlockBackgroundColorProperty); }
    QString blockResizeDurationStr() const { return getProperty(BlockResizeDurationProperty); }
    // The result of setProperty is dropped, so a refused text leaves the earlier value or mark in
    // place without notice to the caller.
    void setBlockResizeDurationStr(const QString &value) { setProperty(BlockResizeDurationProperty, value); }
    // Resolved through the ancestors, unlike blockBackgroundColorStr: after the setter below is
    // given the marker text, this returns an ancestor's colour or the default "#ffffff".
    QString pageBackgroundColorValue() const { return effectiveProperty(PageBackgroundColorProperty); }
    void setPageBackgroundColorStr(const QString &value) { setProperty(PageBackgroundColorProperty, value); }

private:
    // Ignores an index outside the property table. Clearing a mark that was never made allocates
    // nothing, and only a real change is noted as a text change. It emits no signal; setProperty
    // does that through emitChanged.
    void setInherited(int index, bool inherited);
    // Sends the property's own signal first and the general propertyChanged after it. The earlier
    // state of m_emitting is restored at the end, so a nested call does not switch the guard off
    // for the outer one.
    void emitChanged(int index);

    // Set by the constructor; copy() leaves it alone, so taking over another style's look does not
    // change the object type.
    CEnums::ObjectType m_type;
    // Null until font() fills the slot. It is mutable because font() is const yet has to remember
    // the font it makes, so that later calls return the same object.
    mutable CStyleFont *m_fonts[FontsCount] = {};
    // Empty until a value is first marked inherited.
    QVector<bool> m_inherited;
    // True while emitChanged sends its signals. Values stored in that time leave the marks
    // untouched, so a mark that was just set survives its own announcement.
    bool m_emitting = false;
};
