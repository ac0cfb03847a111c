/*
 * Keeps the look of the circle menu as one table of 45 properties and offers two kinds of presets
 * that overwrite parts of it. A preset writes text values through setProperty() by property
 * number, so the first column ties this table to the number lists in the source file, and
 * renumbering a row means changing both. The geometry and colour lists have no number in common,
 * so the two presets can be applied in either order. Properties 5, 6, 8, 15, 16 and 38 belong to
 * neither list and keep their values.
 */
#pragma once

#include "cgeneratedclass.h"

// The style of the presentation's circle menu: a main menu and a submenu laid
// out on arcs, two sliders beside them and the area that shows the chosen
// content. The defaults are geometry preset 0 with colour preset 0.
#define CSTYLECIRCLEMENU_PROPERTIES(X)                                            \
    X(0, color, Color, QString, "#2b2b2b", nullptr)                               \
    X(1, highlightColor, HighlightColor, QString, "#0381ef", nullptr)             \
    X(2, borderColor, BorderColor, QString, "#e0e0e0", nullptr)                   \
    X(3, fontColor, FontColor, QString, "#ffffff", nullptr)                       \
    X(4, borderSize, BorderSize, int, "2", nullptr)                               \
    X(5, fontFamily, FontFamily, QString, "", nullptr)                            \
    X(6, fontSize, FontSize, int, "14", nullptr)                                  \
    X(7, fontBold, FontBold, bool, "false", nullptr)                              \
    X(8, fontItalic, FontItalic, bool, "false", nullptr)                          \
    X(9, radius, Radius, double, "45", nullptr)                                   \
    X(10, width, Width, int, "100", nullptr)                                      \
    X(11, height, Height, double, "60", nullptr)                                  \
    X(12, gradient, Gradient, int, "2", nullptr)                                  \
    X(13, delegateWidth, DelegateWidth, int, "60", nullptr)                       \
    X(14, delegateHeight, DelegateHeight, int, "60", nullptr)                     \
    X(15, delegateSpeed, DelegateSpeed, int, "500", nullptr)                      \
    X(16, enabled, Enabled, bool, "false", nullptr)                               \
    X(17, leftMargin, LeftMargin, double, "0", nullptr)                           \
    X(18, leftMarginY, LeftMarginY, double, "0", nullptr)                         \
    X(19, rightMargin, RightMargin, double, "0", nullptr)                         \
    X(20, rightMarginY, RightMarginY, double, "0", nullptr)                       \
    X(21, angle, Angle, int, "0", nullptr)                                        \
    X(22, angleRight, AngleRight, int, "0", nullptr)                              \
    X(23, showSubMenu, ShowSubMenu, bool, "false", nullptr)                       \
    X(24, delegateX, DelegateX, int, "0", nullptr)                                \
    X(25, delegateY, DelegateY, int, "0", nullptr)                                \
    X(26, sliderAngle, SliderAngle, int, "30", nullptr)                           \
    X(27, sliderWidth, SliderWidth, int, "40", nullptr)                           \
    X(28, sliderPinColor, SliderPinColor, QString, "#0381ef", nullptr)            \
    X(29, sliderPinSize, SliderPinSize, int, "30", nullptr)                       \
    X(30, sliderBorderSize, SliderBorderSize, int, "2", nullptr)                  \
    X(31, sliderFontColor, SliderFontColor, QString, "#ffffff", nullptr)          \
    X(32, sliderBorderColor, SliderBorderColor, QString, "#e0e0e0", nullptr)      \
    X(33, sliderLeftX, SliderLeftX, int, "-100", nullptr)                         \
    X(34, sliderLeftY, SliderLeftY, int, "0", nullptr)                            \
    X(35, sliderRightX, SliderRightX, int, "100", nullptr)                        \
    X(36, sliderRightY, SliderRightY, int, "0", nullptr)                          \
    X(37, sliderPinGradient, SliderPinGradient, int, "40", nullptr)               \
    X(38, sliderFontSize, SliderFontSize, int, "12", nullptr)                     \
    X(39, reverse, Reverse, bool, "false", nullptr)                               \
    X(40, reverseRight, ReverseRight, bool, "false", nullptr)                     \
    X(41, vertical, Vertical, bool, "true", nullptr)                              \
    X(42, sliderAngleLeft, SliderAngleLeft, int, "0", nullptr)                    \
    X(43, sliderAngleRight, SliderAngleRight, int, "180", nullptr)                \
    X(44, sliderBackgroundColor, SliderBackgroundColor, QString, "#cc2b2b2b", nullptr)

// No record is kept of the preset that was applied, just the values it wrote. After a later edit
// of a single property, the object cannot tell which preset it started from.
class CStyleCircleMenu : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CStyleCircleMenu, CGeneratedClass, CSTYLECIRCLEMENU_PROPERTIES)

public:
    // Sets the number of rows of the geometry table and the limit that setGeometryPreset() tests,
    // so it has to grow together with the table: rows without initializers would hold null
    // pointers. Arguments count from 0 while the labels count from 1, so setGeometryPreset(4)
    // applies "Preset 5", the mirrored layout with both menu angles at 180.
    static const int geometryPresetsCount = 7; // "Preset 1" ... "Preset 7"
    // Plays the same part for the colour table, with valid arguments 0 to 4. For example, 1 is the
    // flat variant, which writes border size 0 and gradient -1 (none), and 2 is "Black & Red",
    // with highlight colour #d32f2f.
    static const int colorPresetsCount = 5;    // "Default (glossy)" ... "Red & Yellow"

    // Applies no preset, as the table defaults already equal preset 0 of both kinds. Property 16
    // (enabled) starts as false, and no preset changes it.
    explicit CStyleCircleMenu(QObject *parent = nullptr);

    // Lay-out and size of menus, sliders and content. An index out of range
    // changes nothing and gives false.
    bool setGeometryPreset(int preset);
    // Colours, borders, gradients and the weight of the menu font.
    bool setColorPreset(int preset);
};
