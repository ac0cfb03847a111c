/*
 * Declares the root object of the project and, in one macro list, its stored properties. That list
 * is expanded by the class macro here and by the property table in the source file, so both stay
 * in step. The class adds what the list cannot express: the style objects, the cached page count,
 * the password functions and typed views of properties held as int. Loading and reset change the
 * values inside the styles and leave the pointers as they are.
 */
#pragma once

#include "cbase.h"
#include "cpagescontainer.h"

// Forward declarations are enough here because the header only handles pointers; code that calls
// into a style has to include its header.
class CStyleBar;
class CStyleCircleMenu;
class CStyleMagazine;
class CToolBarModel;

// Each entry gives the number, the property name, its capitalised form, the type, the default as
// text, and the enum or flag type behind an int, or nullptr. The numbers run from 3 to 62 without
// a gap. Values equal to their default are left out when an object is saved, so changing a default
// also changes what existing files load as. The names serve as XML attribute names, so a renamed
// property is skipped as unknown when an older file is read.
#define CMAGAZINE_PROPERTIES(X)                                                                        \
    X(3, blockExpandingOptions, BlockExpandingOptions, int, "1", "CMagazine::ExpandingOptions")       \
    X(4, screensaverActivationTime, ScreensaverActivationTime, int, "0", nullptr)                     \
    X(5, barFillWidth, BarFillWidth, int, "100", nullptr)                                             \
    X(6, barFillHeight, BarFillHeight, int, "100", nullptr)                                           \
    X(7, navigatorOrientation, NavigatorOrientation, int, "64", "CMagazine::OrientationsHV")          \
    X(8, navigatorMeasurement, NavigatorMeasurement, int, "0", nullptr)                               \
    X(9, navigatorPlacementOffset, NavigatorPlacementOffset, int, "0", nullptr)                       \
    X(10, navigatorElementsWidth, NavigatorElementsWidth, int, "160", nullptr)                        \
    X(11, navigatorElementsHeight, NavigatorElementsHeight, int, "120", nullptr)                      \
    X(12, applicationPasswordHash, ApplicationPasswordHash, QString, "", nullptr)                     \
    X(13, pageTurningInteractions, PageTurningInteractions, int, "7",                                 \
      "CMagazine::TurningInteractionOptions")                                                         \
    X(14, toolbarsSwap, ToolbarsSwap, bool, "false", nullptr)                                         \
    X(15, width, Width, int, "1920", nullptr)                                                         \
    X(16, height, Height, int, "1080", nullptr)                                                       \
    X(17, floatingBlocks, FloatingBlocks, int, "0", "CMagazine::FloatingBlocksOptions")               \
    X(18, allowOrientation, AllowOrientation, int, "0", "CMagazine::ProjectOrientation")              \
    X(19, savedFormat, SavedFormat, QString, "", nullptr)                                             \
    X(20, createdWith, CreatedWith, QString, "", nullptr)                                             \
    X(21, asynchronous, Asynchronous, bool, "false", nullptr)                                         \
    X(22, loadOnDemand, LoadOnDemand, bool, "false", nullptr)                                         \
    X(23, ratioFillMode, RatioFillMode, int, "1", nullptr)                                            \
    X(24, ratioAnchorsVertical, RatioAnchorsVertical, int, "128", "Qt::Alignment")                    \
    X(25, ratioAnchorsHorizontal, RatioAnchorsHorizontal, int, "4", "Qt::Alignment")                  \
    X(26, ratioExpanded, RatioExpanded, bool, "false", nullptr)                                       \
    X(27, ratioBackground, RatioBackground, bool, "false", nullptr)                                   \
    X(28, ratioFont, RatioFont, bool, "true", nullptr)                                                \
    X(29, accelerometrX, AccelerometrX, double, "0", nullptr)                                         \
    X(30, accelerometrY, AccelerometrY, double, "0", nullptr)                                         \
    X(31, accelerometrZ, AccelerometrZ, double, "0", nullptr)                                         \
    X(32, ambientLightSensorLevel, AmbientLightSensorLevel, int, "0", nullptr)                        \
    X(33, ambientTemperatureSensorTemperature, AmbientTemperatureSensorTemperature, double, "0", nullptr) \
    X(34, compassAzimuth, CompassAzimuth, double, "0", nullptr)                                       \
    X(35, gyroscopeX, GyroscopeX, double, "0", nullptr)                                               \
    X(36, gyroscopeY, GyroscopeY, double, "0", nullptr)                                               \
    X(37, gyroscopeZ, GyroscopeZ, double, "0", nullptr)                                               \
    X(38, lightSensorIlluminance, LightSensorIlluminance, double, "0", nullptr)                       \
    X(39, magnetometrX, MagnetometrX, double, "0", nullptr)                                           \
    X(40, magnetometrY, MagnetometrY, double, "0", nullptr)                                           \
    X(41, magnetometrZ, MagnetometrZ, double, "0", nullptr)                                           \
    X(42, orientationSensorOrientation, OrientationSensorOrientation, int, "0", nullptr)              \
    X(43, pressureSensorPressure, PressureSensorPressure, double, "0", nullptr)                       \
    X(44, pressureSensorTemperature, PressureSensorTemperature, double, "0", nullptr)                 \
    X(45, proximitySensorNear, ProximitySensorNear, bool, "false", nullptr)                           \
    X(46, rotationSensorX, RotationSensorX, double, "0", nullptr)                                     \
    X(47, rotationSensorY, RotationSensorY, double, "0", nullptr)                                     \
    X(48, rotationSensorZ, RotationSensorZ, double, "0", nullptr)                                     \
    X(49, tiltSensorXRotation, TiltSensorXRotation, double, "0", nullptr)                             \
    X(50, tiltSensorYRotation, TiltSensorYRotation, double, "0", nullptr)                             \
    X(51, accelerometrEnabled, AccelerometrEnabled, bool, "false", nullptr)                           \
    X(52, ambientLightSensorEnabled, AmbientLightSensorEnabled, bool, "false", nullptr)               \
    X(53, ambientTemperatureSensorEnabled, AmbientTemperatureSensorEnabled, bool, "false", nullptr)   \
    X(54, compassEnabled, CompassEnabled, bool, "false", nullptr)                                     \
    X(55, gyroscopeEnabled, GyroscopeEnabled, bool, "false", nullptr)                                 \
    X(56, lightSensorEnabled, LightSensorEnabled, bool, "false", nullptr)                             \
    X(57, magnetometrEnabled, MagnetometrEnabled, bool, "false", nullptr)                             \
    X(58, orientationSensorEnabled, OrientationSensorEnabled, bool, "false", nullptr)                 \
    X(59, pressureSensorEnabled, PressureSensorEnabled, bool, "false", nullptr)                       \
    X(60, proximitySensorEnabled, ProximitySensorEnabled, bool, "false", nullptr)                     \
    X(61, rotationSensorEnabled, RotationSensorEnabled, bool, "false", nullptr)                       \
    X(62, tiltSensorEnabled, TiltSensorEnabled, bool, "false", nullptr)

// The root of a presentation. The project keeps one magazine for the whole
// run; its styles and toolbar model stay the same objects as well, and a new
// or loaded project changes only their values.
class CMagazine : public CBase, public CPagesContainer
{
    Q_OBJECT
    Q_PROPERTY(QObject *styleMagazine READ styleMagazineObject CONSTANT)
    Q_PROPERTY(QObject *styleBar READ styleBarObject CONSTANT)
    Q_PROPERTY(QObject *styleCircleMenu READ styleCircleMenuObject CONSTANT)
    Q_PROPERTY(int pagesCountAbs READ pagesCountAbs NOTIFY pagesCountAbsChanged)
    QL_GENERATED_CLASS(CMagazine, CBase, CMAGAZINE_PROPERTIES)

public:
    // The values are separate bits and can be combined: 5 stands for tap and double click. The
    // property's default, 1, is ExpandTap alone.
    enum ExpandingOption { ExpandNone = 0, ExpandTap = 1, ExpandZoomIcon = 2, ExpandDoubleClick = 4 };
    Q_DECLARE_FLAGS(ExpandingOptions, ExpandingOption)
    Q_FLAG(ExpandingOptions)
    // How the audience turns pages: one of the three values, each a bit set.
    // The swipes share the low bits; bit 4 marks the swipe area at the page
    // edges, bit 8 the turning buttons.
    enum TurningInteractionOption { SwipeOnToolbar = 3, SwipeOnPage = 7, Buttons = 8 };
    // Because the values overlap, testing 7 (SwipeOnPage, the default) for SwipeOnToolbar succeeds
    // too, since 7 & 3 is 3. To tell the two swipes apart, test bit 4 or compare the whole value.
    Q_DECLARE_FLAGS(TurningInteractionOptions, TurningInteractionOption)
    Q_FLAG(TurningInteractionOptions)
    enum OrientationHV { Left = 1, Bottom = 64 };
    // The default of navigatorOrientation, 64, is Bottom.
    Q_DECLARE_FLAGS(OrientationsHV, OrientationHV)
    Q_FLAG(OrientationsHV)
    enum FloatingBlocksOptions { FloatingDisabled = 0, FloatingMarginsOnly = 1, FloatingWholeWidget = 2 };
    // Despite the plural name this is a plain enum: its values exclude each other and are not
    // meant to be combined as bits.
    Q_ENUM(FloatingBlocksOptions)
    enum ProjectOrientation { OrientationBoth = 0, OrientationCurrent = 1 };
    // Plain enum as well; allowOrientation starts as OrientationBoth.
    Q_ENUM(ProjectOrientation)

    explicit CMagazine(QObject *parent = nullptr);
    ~CMagazine() override;

    // These pointers stay the same for the magazine's whole life, through reset() and loading too,
    // so callers may keep them but must not delete them.
    CStyleMagazine *styleMagazine() const { return m_styleMagazine; }
    CStyleBar *styleBar() const { return m_styleBar; }
    CStyleCircleMenu *styleCircleMenu() const { return m_styleCircleMenu; }
    // The model belongs to the bar style and is fetched from it on each call.
    CToolBarModel *toolBarModel() const;

    // A square counts as landscape, since the comparison is strict: 1000 x 1000 gives false, as
    // does the default 1920 x 1080.
    bool isPortrait() const { return width() < height(); }

    // Recounts the pages after additions or removals anywhere in the tree.
    void updatePagesCount();
    // Adds delta pages to the known count after a change of the tree.
    void adjustPagesCount(int delta);

    // applicationPasswordHash() is the stored hash of the exit password;
    // empty when there is none.
    // Stores a salted hash of text; an empty text removes the password.
    void setApplicationPassword(const QString &text);
    // Whether text is the exit password.
    bool checkApplicationPassword(const QString &text) const;

    // Only wraps the stored int; a value outside the enum, for example from a file, passes through
    // unchanged.
    TurningInteractionOptions pageTurningInteractionsFlags() const
    {
        return TurningInteractionOptions(pageTurningInteractions());
    }

    // Narrows the base's rule to pages, so page items cannot be placed directly under the
    // magazine.
    bool canInsertChild(int row, const CBase *child) const override;
    // Deletes the whole tree first, then returns the properties and the three styles to their
    // defaults, and recounts the pages last, so that listeners hear of at most one change of the
    // count from that recount.
    void reset() override;
    // Adds the files of the three styles to those of the tree, without names that are already in
    // the list.
    QStringList filesRecursive() const override;
    // Writes one element per style after what CBase writes; readXmlExtra() recognises them by the
    // same names, so the two must change together.
    void writeXmlExtra(QXmlStreamWriter &writer) const override;
    bool readXmlExtra(CModelReader &reader) override;

    // These return QObject for the property declarations above. They are defined in the source
    // file because the conversion needs the complete style classes.
    QObject *styleMagazineObject() const;
    QObject *styleBarObject() const;
    QObject *styleCircleMenuObject() const;

signals:
    // Carries the new total, not the difference. adjustPagesCount() emits it for every delta other
    // than 0, updatePagesCount() only when the total differs.
    void pagesCountAbsChanged(int count);
    // A base of this magazine's tree, the magazine itself included, has a
    // new title.
    void baseTitleChanged(CBase *base);
    // Shares its name with the int signal of the property, so a connection by member pointer has
    // to pick one with QOverload. It follows each emission of the int signal.
    void pageTurningInteractionsChanged(CMagazine::TurningInteractionOptions options);

protected:
    // No second magazine can be made this way; code that creates an object through this function
    // gets null here.
    CBase *createEmpty() const override { return nullptr; }
    void childrenChanged(CBase *child, bool inserted) override;

private:
    // Set once in the constructor and never replaced. They are written as extra elements of the
    // magazine rather than as children of the tree.
    CStyleMagazine *m_styleMagazine;
    CStyleBar *m_styleBar;
    CStyleCircleMenu *m_styleCircleMenu;
    // The total last announced by pagesCountAbsChanged(). Only updatePagesCount() and
    // adjustPagesCount() write it, and both emit the signal after a change.
    int m_pagesCountAbs = 0;
};

// With these operators ExpandTap | ExpandDoubleClick yields ExpandingOptions instead of a bare
// int. They stand outside the class because the macro defines free functions.
Q_DECLARE_OPERATORS_FOR_FLAGS(CMagazine::ExpandingOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(CMagazine::TurningInteractionOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(CMagazine::OrientationsHV)
