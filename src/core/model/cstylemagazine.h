/*
 * Describes the presentation-wide settings as a table of 30 properties, with enums that name the
 * choices of five of them. Rows 6, 7, 8, 9 and 15 hold plain ints and give their enum as text in
 * the last column, so renaming an enum means changing that string as well. For rows 6 and 7 the
 * constructor also turns the int change signal into one with the enum type; the other three have
 * no such companion here.
 */
#pragma once

#include "cgeneratedclass.h"

// The presentation-wide style: page changing, contents menu, pointer trail,
// page-turning buttons.
#define CSTYLEMAGAZINE_PROPERTIES(X)                                                                        \
    X(0, pageChangingDuration, PageChangingDuration, int, "700", nullptr)                                   \
    X(1, orientationChangingDuration, OrientationChangingDuration, int, "500", nullptr)                     \
    X(2, pageAnimationScale, PageAnimationScale, bool, "true", nullptr)                                     \
    X(3, pageAnimationRotation, PageAnimationRotation, bool, "false", nullptr)                              \
    X(4, pageAnimationFade, PageAnimationFade, bool, "false", nullptr)                                      \
    X(5, pageAnimationCameraEffect, PageAnimationCameraEffect, double, "1.2", nullptr)                      \
    X(6, menuType, MenuType, int, "0", "CStyleMagazine::ContentMenuTypes")                                  \
    X(7, pageChangerType, PageChangerType, int, "2", "CStyleMagazine::PageChangerTypes")                    \
    X(8, pageChangerSwipeDirection, PageChangerSwipeDirection, int, "0", "CStyleMagazine::SwipeDirections") \
    X(9, pageChangerVideoMaskType, PageChangerVideoMaskType, int, "0", "CStyleMagazine::VideoMaskType")     \
    X(10, pageChangerShadow, PageChangerShadow, bool, "true", nullptr)                                      \
    X(11, contentMenuColor, ContentMenuColor, QString, "#cc000000", nullptr)                                \
    X(12, contentMenuFontColor, ContentMenuFontColor, QString, "#ffffff", nullptr)                          \
    X(13, contentMenuFontSize, ContentMenuFontSize, int, "14", nullptr)                                     \
    X(14, contentMenuFont, ContentMenuFont, QString, "", nullptr)                                           \
    X(15, contentMenuEffect, ContentMenuEffect, int, "1", "CStyleMagazine::MagazineUnfocusedEffect")        \
    X(16, blurEnabled, BlurEnabled, bool, "true", nullptr)                                                  \
    X(17, showCursor, ShowCursor, bool, "true", nullptr)                                                    \
    X(18, multiUserEnabled, MultiUserEnabled, bool, "false", nullptr)                                       \
    X(19, painterColor, PainterColor, QString, "#e53935", nullptr)                                          \
    X(20, painterSize, PainterSize, int, "5", nullptr)                                                      \
    X(21, particlesVisible, ParticlesVisible, bool, "false", nullptr)                                       \
    X(22, particlesColor, ParticlesColor, QString, "#0381ef", nullptr)                                      \
    X(23, particlesRandomColor, ParticlesRandomColor, bool, "false", nullptr)                               \
    X(24, particlesSize, ParticlesSize, int, "16", nullptr)                                                 \
    X(25, turningButtonsRound, TurningButtonsRound, bool, "true", nullptr)                                  \
    X(26, turningButtonsColor, TurningButtonsColor, QString, "#ffffff", nullptr)                            \
    X(27, turningBackgroundColor, TurningBackgroundColor, QString, "#66000000", nullptr)                    \
    X(28, turningButtonsSize, TurningButtonsSize, int, "48", nullptr)                                       \
    X(29, turningAreaSize, TurningAreaSize, int, "5", nullptr)

// The defaults in the table are numbers of these enums: menuType "0" is Contents, pageChangerType
// "2" is Swipe and contentMenuEffect "1" is Blur. Renumbering an enumerator would therefore change
// what a default means.
class CStyleMagazine : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CStyleMagazine, CGeneratedClass, CSTYLEMAGAZINE_PROPERTIES)

public:
    // The numbers skip 1, so a position in a list of choices is not the value: the second choice,
    // Slider, is 2.
    enum ContentMenuTypes { Contents = 0, Slider = 2 };
    // Q_ENUM lets QMetaEnum translate between number and name, and makes the type known to the
    // meta-type system, which the registration in the constructor builds on.
    Q_ENUM(ContentMenuTypes)
    enum PageChangerTypes { Flip = 0, Transform = 1, Swipe = 2, Transition = 3, Scale = 4, Card = 5 };
    Q_ENUM(PageChangerTypes)
    enum SwipeDirections { Horizontal = 0, Vertical = 2 };
    // Vertical is 2, so comparing the int property with 1 would not find it.
    Q_ENUM(SwipeDirections)
    enum VideoMaskType {
        // The explicit numbers allow entries to be reordered here without changing what an int
        // held by property 9 stands for.
        Arrows = 0,
        Burn = 1,
        Cards = 2,
        Circles = 3,
        Drip = 4,
        Dynamic = 5,
        Shatter = 6,
        Spiral = 7,
        Stripes = 8,
    };
    Q_ENUM(VideoMaskType)
    enum MagazineUnfocusedEffect { None = 0, Blur = 1, Desaturate = 2, Blank = 3 };
    // These enums are unscoped, so their enumerators share the scope of the class. Names such as
    // None, Blur or Scale are taken and cannot be used again in another enum here.
    Q_ENUM(MagazineUnfocusedEffect)

    explicit CStyleMagazine(QObject *parent = nullptr);

    bool isParticlesVisible() const { return particlesVisible(); }

signals:
    // Typed companions of the int change signals of properties 6 and 7,
    // emitted right after them.
    void menuTypeChanged(CStyleMagazine::ContentMenuTypes type);
    // Shares its name with the int signal, so connecting by member pointer needs QOverload to
    // choose one. The parameter type is spelled with the class name because string-based
    // connections compare signatures as text.
    void pageChangerTypeChanged(CStyleMagazine::PageChangerTypes type);
};
