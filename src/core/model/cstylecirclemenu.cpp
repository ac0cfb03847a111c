#include "cstylecirclemenu.h"

#include <QtDebug>

QL_DEFINE_PROPERTY_TABLE(CStyleCircleMenu, CGeneratedClass, CSTYLECIRCLEMENU_PROPERTIES)

namespace {

// Properties set by the geometry presets, and one row of values per preset.
const int geometryProperties[] = {
    9,  // radius
    10, // width
    11, // height
    13, // delegateWidth
    14, // delegateHeight
    17, // leftMargin
    18, // leftMarginY
    19, // rightMargin
    20, // rightMarginY
    21, // angle
    22, // angleRight
    23, // showSubMenu
    24, // delegateX
    25, // delegateY
    26, // sliderAngle
    27, // sliderWidth
    29, // sliderPinSize
    33, // sliderLeftX
    34, // sliderLeftY
    35, // sliderRightX
    36, // sliderRightY
    39, // reverse
    40, // reverseRight
    41, // vertical
    42, // sliderAngleLeft
    43, // sliderAngleRight
};
const int geometryPropertiesCount = int(sizeof(geometryProperties) / sizeof(geometryProperties[0]));

const char *const geometryPresets[CStyleCircleMenu::geometryPresetsCount][geometryPropertiesCount] = {
    // 1: classic, vertical menus at the left, sliders on both sides
    {"45", "100", "60", "60", "60", "0", "0", "0", "0", "0", "0", "false", "0", "0",
     "30", "40", "30", "-100", "0", "100", "0", "false", "false", "true", "0", "180"},
    // 2: horizontal arcs along the bottom edge
    {"60", "120", "50", "70", "55", "0", "40", "0", "40", "90", "90", "false", "0", "-40",
     "40", "45", "35", "-120", "60", "120", "60", "false", "true", "false", "90", "90"},
    // 3: compact, small items close together
    {"30", "60", "40", "50", "50", "10", "10", "10", "10", "0", "0", "false", "0", "0",
     "20", "30", "25", "-80", "0", "80", "0", "false", "false", "true", "0", "180"},
    // 4: wide arcs, large items, submenu always shown
    {"90", "160", "80", "80", "75", "-20", "0", "20", "0", "0", "0", "true", "0", "0",
     "60", "60", "40", "-140", "0", "140", "0", "false", "false", "true", "0", "180"},
    // 5: mirrored, menus at the right
    {"45", "100", "60", "60", "60", "0", "0", "0", "0", "180", "180", "false", "0", "0",
     "30", "40", "30", "-100", "0", "100", "0", "true", "true", "true", "180", "0"},
    // 6: horizontal arcs along the top edge
    {"60", "120", "50", "70", "55", "0", "-40", "0", "-40", "270", "270", "false", "0", "40",
     "40", "45", "35", "-120", "-60", "120", "-60", "true", "false", "false", "270", "270"},
    // 7: large, tilted menus around a big content area
    {"75", "140", "100", "90", "85", "-40", "-20", "40", "20", "45", "315", "true", "20", "0",
     "50", "55", "45", "-130", "40", "130", "40", "false", "true", "true", "45", "135"},
};

const int colorProperties[] = {
    0,  // color
    1,  // highlightColor
    2,  // borderColor
    3,  // fontColor
    4,  // borderSize
    7,  // fontBold
    12, // gradient (-1 none)
    28, // sliderPinColor
    30, // sliderBorderSize
    31, // sliderFontColor
    32, // sliderBorderColor
    37, // sliderPinGradient
    44, // sliderBackgroundColor
};
const int colorPropertiesCount = int(sizeof(colorProperties) / sizeof(colorProperties[0]));

const char *const colorPresets[CStyleCircleMenu::colorPresetsCount][colorPropertiesCount] = {
    // Default (glossy)
    {"#2b2b2b", "#0381ef", "#e0e0e0", "#ffffff", "2", "false", "2", "#0381ef", "2", "#ffffff", "#e0e0e0", "40",
     "#cc2b2b2b"},
    // Default (flat)
    {"#2b2b2b", "#0381ef", "#2b2b2b", "#ffffff", "0", "false", "-1", "#0381ef", "0", "#ffffff", "#2b2b2b", "0",
     "#cc2b2b2b"},
    // Black & Red
    {"#000000", "#d32f2f", "#d32f2f", "#ffffff", "2", "true", "1", "#d32f2f", "2", "#ffffff", "#d32f2f", "30",
     "#cc000000"},
    // White & Red
    {"#ffffff", "#e53935", "#e53935", "#212121", "2", "true", "1", "#e53935", "2", "#212121", "#e53935", "30",
     "#ccffffff"},
    // Red & Yellow
    {"#c62828", "#fdd835", "#fdd835", "#fffde7", "2", "true", "3", "#fdd835", "2", "#fffde7", "#fdd835", "50",
     "#ccc62828"},
};

} // namespace

CStyleCircleMenu::CStyleCircleMenu(QObject *parent)
    : CGeneratedClass(parent)
{
}

bool CStyleCircleMenu::setGeometryPreset(int preset)
{
    if (preset < 0 || preset >= geometryPresetsCount) {
        qWarning() << Q_FUNC_INFO << "no geometry preset" << preset;
        return false;
    }
    for (int i = 0; i < geometryPropertiesCount; ++i)
        setProperty(geometryProperties[i], QString::fromLatin1(geometryPresets[preset][i]));
    return true;
}

bool CStyleCircleMenu::setColorPreset(int preset)
{
    if (preset < 0 || preset >= colorPresetsCount) {
        qWarning() << Q_FUNC_INFO << "no colour preset" << preset;
        return false;
    }
    for (int i = 0; i < colorPropertiesCount; ++i)
        setProperty(colorProperties[i], QString::fromLatin1(colorPresets[preset][i]));
    return true;
}
