/*
 * Declares a list of numbered properties and a class built from it for each widget kind with
 * content, plus an empty class for the rest. A list row gives index, name, capitalised name, C++
 * type, default as text and the qualified enum name or nullptr. The class macro and the table
 * macro in the source file are fed the same list, so members and table stay in step.
 * CGalleryDelegate also owns a nested font, and CPdfDelegate writes its property 0 out by hand.
 * createBlockDelegate() turns a kind number into one of these objects.
 */
#pragma once

#include "cgeneratedclass.h"

#include <QStringList>

// Content delegates of the widget kinds: one generated class per kind, holding
// the kind's own numbered properties. A block owns exactly one of them.
// Enum-valued properties are plain ints carrying the qualified enum name.
// Colours are colour texts, files are names relative to the working folder.

// ---- kind 0: text ---------------------------------------------------------

#define CARTICLEDELEGATE_PROPERTIES(X)                                          \
    X(0, plainText, PlainText, QString, "", nullptr)                            \
    X(1, richText, RichText, QString, "", nullptr)                              \
    X(2, pictureFile, PictureFile, QString, "", nullptr)                        \
    X(3, picturePlacement, PicturePlacement, int, "1", "Qt::Alignment")         \
    X(4, proportions, Proportions, double, "0.5", nullptr)                      \
    X(5, margins, Margins, double, "5", nullptr)                                \
    X(6, textFormat, TextFormat, int, "0", "Qt::TextFormat")                    \
    X(7, columns, Columns, int, "1", nullptr)                                   \
    X(8, columnMargin, ColumnMargin, double, "5", nullptr)                      \
    X(9, radius, Radius, double, "0", nullptr)

// Carries plainText and richText as two separate properties, with textFormat beside them. The
// textFormat default 0 is Qt::PlainText, and the picturePlacement default 1 is Qt::AlignLeft.
class CArticleDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CArticleDelegate, CGeneratedClass, CARTICLEDELEGATE_PROPERTIES)
public:
    // As with the other delegates, a given parent deletes the object; with a null parent the
    // caller has to delete it.
    explicit CArticleDelegate(QObject *parent = nullptr);
};

// ---- kind 1: gallery ------------------------------------------------------

// The font of the gallery's image labels, plugged into the gallery delegate
// under the name "font".
#define CGALLERYLABELFONT_PROPERTIES(X)                                         \
    X(0, family, Family, QString, "", nullptr)                                  \
    X(1, size, Size, int, "14", nullptr)                                        \
    X(2, bold, Bold, bool, "false", nullptr)                                    \
    X(3, italic, Italic, bool, "false", nullptr)                                \
    X(4, color, Color, QString, "#ffffff", nullptr)

// Its property numbers are its own: 0 is family here but orientation in the gallery delegate, so
// an index means nothing without the class it belongs to.
class CGalleryLabelFont : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CGalleryLabelFont, CGeneratedClass, CGALLERYLABELFONT_PROPERTIES)
public:
    // CGalleryDelegate passes itself as the parent, which ties the font's lifetime to the gallery.
    explicit CGalleryLabelFont(QObject *parent = nullptr);
};

// The alignment defaults are Qt flag values: 64 is Qt::AlignBottom and 4 is Qt::AlignHCenter. The
// orientation default 1 is Qt::Horizontal. The eight-digit colour #80000000 has its alpha part
// first, as Qt reads it, which makes it a half-transparent black.
#define CGALLERYDELEGATE_PROPERTIES(X)                                          \
    X(0, orientation, Orientation, int, "1", "Qt::Orientation")                 \
    X(1, carousel, Carousel, int, "0", nullptr)                                 \
    X(2, fillMode, FillMode, int, "1", "CEnums::FillMode")                      \
    X(3, showControls, ShowControls, bool, "true", nullptr)                     \
    X(4, iconsMode, IconsMode, int, "0", nullptr)                               \
    X(5, labelsBackgroundColor, LabelsBackgroundColor, QString, "#80000000", nullptr) \
    X(6, verticalAlignment, VerticalAlignment, int, "64", "Qt::Alignment")      \
    X(7, horizontalAlignment, HorizontalAlignment, int, "4", "Qt::Alignment")   \
    X(8, enableGridView, EnableGridView, bool, "false", nullptr)                \
    X(9, snapOneItem, SnapOneItem, bool, "true", nullptr)                       \
    X(10, showIconsBg, ShowIconsBg, bool, "true", nullptr)                      \
    X(11, listSpacing, ListSpacing, double, "0", nullptr)                       \
    X(12, galleryStyle, GalleryStyle, int, "0", nullptr)                        \
    X(13, twoImagesBook, TwoImagesBook, bool, "false", nullptr)                 \
    X(14, shadowEffect, ShadowEffect, bool, "false", nullptr)                   \
    X(15, albumOnStart, AlbumOnStart, bool, "false", nullptr)                   \
    X(16, enableZoomImage, EnableZoomImage, bool, "true", nullptr)              \
    X(17, bookPageColor, BookPageColor, QString, "#ffffff", nullptr)            \
    X(18, currentLabel, CurrentLabel, QString, "", nullptr)                     \
    X(19, showLabels, ShowLabels, bool, "true", nullptr)                        \
    X(20, radius, Radius, double, "0", nullptr)                                 \
    X(21, itemIndex, ItemIndex, int, "0", nullptr)

// The images themselves are the items of the block's map model.
class CGalleryDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CGalleryDelegate, CGeneratedClass, CGALLERYDELEGATE_PROPERTIES)
public:
    // Creates the label font and plugs it in, so labelFont() can be used as soon as construction
    // is done.
    explicit CGalleryDelegate(QObject *parent = nullptr);

    // Not null: the constructor sets the pointer and nothing in the class changes it. The font
    // belongs to the gallery, so callers must neither delete it nor keep the pointer beyond the
    // gallery's life.
    CGalleryLabelFont *labelFont() const { return m_font; }

private:
    // A child object of this delegate, so no destructor has to delete it. It is not one of the
    // numbered properties, hence it is plugged in by name.
    CGalleryLabelFont *m_font;
};

// ---- kind 2: audio --------------------------------------------------------

#define CAUDIODELEGATE_PROPERTIES(X)                                            \
    X(0, audioFile, AudioFile, QString, "", nullptr)                            \
    X(1, autoplay, Autoplay, bool, "false", nullptr)                            \
    X(2, loop, Loop, bool, "false", nullptr)                                    \
    X(3, showEqualizer, ShowEqualizer, bool, "true", nullptr)                   \
    X(4, styleDots, StyleDots, bool, "false", nullptr)                          \
    X(5, styleSymmetric, StyleSymmetric, bool, "false", nullptr)                \
    X(6, styleRows, StyleRows, int, "10", nullptr)                              \
    X(7, styleColor, StyleColor, QString, "#ffffff", nullptr)

// The list ties no property to another: styleRows and styleColor keep their values whether or not
// showEqualizer is true.
class CAudioDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CAudioDelegate, CGeneratedClass, CAUDIODELEGATE_PROPERTIES)
public:
    explicit CAudioDelegate(QObject *parent = nullptr);
};

// ---- kind 3: web page -----------------------------------------------------

// Properties 2 and 4-7 report the page's state at run time.
#define CWEBDELEGATE_PROPERTIES(X)                                              \
    X(0, webUrl, WebUrl, QString, "", nullptr)                                  \
    X(1, snapshot, Snapshot, QString, "", nullptr)                              \
    X(2, javaScripResult, JavaScripResult, QString, "", nullptr)                \
    X(3, popupBehavior, PopupBehavior, int, "0", "CEnums::WebPopupBehavior")    \
    X(4, currentUrl, CurrentUrl, QString, "", nullptr)                          \
    X(5, webPageTitle, WebPageTitle, QString, "", nullptr)                      \
    X(6, loadProgress, LoadProgress, int, "0", nullptr)                         \
    X(7, error, Error, QString, "", nullptr)

// Settings and run-time state share one numbered list, so code that walks the property table meets
// both. webUrl and currentUrl are separate, which lets the page move on to another address without
// overwriting the configured one.
class CWebDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CWebDelegate, CGeneratedClass, CWEBDELEGATE_PROPERTIES)
public:
    explicit CWebDelegate(QObject *parent = nullptr);
};

// ---- kind 4: online video -------------------------------------------------

#define CYOUTUBEDELEGATE_PROPERTIES(X)                                          \
    X(0, webVideoUrl, WebVideoUrl, QString, "", nullptr)                        \
    X(1, loop, Loop, bool, "false", nullptr)                                    \
    X(2, autoplay, Autoplay, bool, "false", nullptr)                            \
    X(3, hd, Hd, bool, "true", nullptr)

// The names loop and autoplay also occur in other kinds, but under other numbers: autoplay is 2
// here, 1 for audio and 3 for video. A number must therefore not be carried over from one class to
// another.
class CYouTubeDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CYouTubeDelegate, CGeneratedClass, CYOUTUBEDELEGATE_PROPERTIES)
public:
    explicit CYouTubeDelegate(QObject *parent = nullptr);
};

// ---- kind 5: online map ---------------------------------------------------

#define CGOOGLEMAPSDELEGATE_PROPERTIES(X)                                       \
    X(0, mapUrl, MapUrl, QString, "", nullptr)                                  \
    X(1, smartScale, SmartScale, bool, "true", nullptr)

// Keeps just the address and smartScale; the latter starts as true, so a new map block has it
// switched on.
class CGoogleMapsDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CGoogleMapsDelegate, CGeneratedClass, CGOOGLEMAPSDELEGATE_PROPERTIES)
public:
    explicit CGoogleMapsDelegate(QObject *parent = nullptr);
};

// ---- kind 6: video --------------------------------------------------------

#define CVIDEODELEGATE_PROPERTIES(X)                                            \
    X(0, videoFile, VideoFile, QString, "", nullptr)                            \
    X(1, loop, Loop, bool, "false", nullptr)                                    \
    X(2, muted, Muted, bool, "false", nullptr)                                  \
    X(3, autoplay, Autoplay, bool, "false", nullptr)                            \
    X(4, fillMode, FillMode, int, "1", "CEnums::FillMode")

// fillMode is an int for CEnums::FillMode and starts at 1, as it does in the gallery, animation,
// camera and PDF lists. If the values of that enum change, all five defaults have to follow.
class CVideoDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CVideoDelegate, CGeneratedClass, CVIDEODELEGATE_PROPERTIES)
public:
    explicit CVideoDelegate(QObject *parent = nullptr);
};

// ---- kind 7: frame animation ----------------------------------------------

#define CANIMATIONDELEGATE_PROPERTIES(X)                                        \
    X(0, imagesList, ImagesList, QString, "", nullptr)                          \
    X(1, inverted, Inverted, bool, "false", nullptr)                            \
    X(2, autoplay, Autoplay, bool, "true", nullptr)                             \
    X(3, loop, Loop, bool, "true", nullptr)                                     \
    X(4, fillMode, FillMode, int, "1", "CEnums::FillMode")                      \
    X(5, frameRate, FrameRate, double, "25", nullptr)

// autoplay and loop start as true here, while the video list starts both as false. imagesList is
// one text; the PDF delegate has a property of the same name but adds a getter that splits it into
// names.
class CAnimationDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CAnimationDelegate, CGeneratedClass, CANIMATIONDELEGATE_PROPERTIES)
public:
    explicit CAnimationDelegate(QObject *parent = nullptr);
};

// ---- kind 8: camera -------------------------------------------------------

#define CCAMERADELEGATE_PROPERTIES(X)                                           \
    X(0, fillMode, FillMode, int, "1", "CEnums::FillMode")                      \
    X(1, deviceId, DeviceId, QString, "", nullptr)

// Names the camera by an id text and not by a position in a device list, so the stored value does
// not depend on the order in which devices are found.
class CCameraDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CCameraDelegate, CGeneratedClass, CCAMERADELEGATE_PROPERTIES)
public:
    explicit CCameraDelegate(QObject *parent = nullptr);
};

// ---- kind 9: PDF ----------------------------------------------------------

// Property 0 is declared by hand: its Qt property is the page-image list as
// text, while imagesList() gives the names one by one.
#define CPDFDELEGATE_IMAGES_PROPERTY(X) X(0, imagesList, ImagesList, QString, "", nullptr)

// Properties 1 to 3 stand apart from property 0 so that the class can pass just these to the
// declare and emit macros, while the full list still goes into the table. The orientation default
// 2 is Qt::Vertical, whereas the gallery starts with 1, Qt::Horizontal.
#define CPDFDELEGATE_OTHER_PROPERTIES(X)                                        \
    X(1, orientation, Orientation, int, "2", "Qt::Orientation")                 \
    X(2, carousel, Carousel, int, "0", nullptr)                                 \
    X(3, fillMode, FillMode, int, "1", "CEnums::FillMode")

// Joins both lists with property 0 in front, so the table receives the indexes 0, 1, 2, 3 in order
// and without a gap.
#define CPDFDELEGATE_PROPERTIES(X) CPDFDELEGATE_IMAGES_PROPERTY(X) CPDFDELEGATE_OTHER_PROPERTIES(X)

// Written out instead of using QL_GENERATED_CLASS because the name imagesList is needed for a
// getter that returns a QStringList. A generated QString getter of the same name would clash with
// it, as C++ does not overload on the return type alone.
class CPdfDelegate : public CGeneratedClass
{
    Q_OBJECT
    Q_PROPERTY(QString imagesList READ imagesListText WRITE setImagesList NOTIFY imagesListChanged)

public:
    explicit CPdfDelegate(QObject *parent = nullptr);

    // Defined in the source file by QL_DEFINE_PROPERTY_TABLE with the full list. Being static, it
    // can be asked without an object.
    static const CPropertyTable &staticPropertyTable();
    // Lets code that holds only a CGeneratedClass pointer reach this class's table; without the
    // override it would get the base's answer.
    const CPropertyTable &propertyTable() const override { return staticPropertyTable(); }
    // Looks a name up from the index alone, without an object; an index that is not in the table
    // gives a null string.
    static QString staticPropertyName(int index);

    // The page images, relative to the working folder, in page order; empty
    // lines are left out.
    QStringList imagesList() const;
    // The same names joined by "\n", as stored.
    QString imagesListText() const { return valueAt(0).toString(); }
    // Takes the names already joined by "\n" and stores them under index 0, the same place
    // imagesListText() reads. A QStringList has to be joined by the caller first.
    void setImagesList(const QString &value) { setValueAt(0, value); }

signals:
    // Carries the joined text, not the split list. It is emitted by emitOwnChanged() for index 0
    // and not directly in the setter.
    void imagesListChanged(QString value);

protected:
    // Has to cover each index of this class: 0 is handled by hand, 1 to 3 by the macro. Others go
    // on to CGeneratedClass.
    bool emitOwnChanged(int index) override;

    // Leaves out property 0, whose Q_PROPERTY, getter, setter and signal stand above; listing it
    // here as well would declare it twice.
    CPDFDELEGATE_OTHER_PROPERTIES(QL_PROPERTY_DECLARE)
};

// ---- kind 10: interactive image -------------------------------------------

// The handles are the items of the block's map model. Properties 8 and 9 are
// the pixel size of the background image, written with it.
#define CINTERACTIVEIMAGEDELEGATE_PROPERTIES(X)                                 \
    X(0, backgroundImage, BackgroundImage, QString, "", nullptr)                \
    X(1, mapMask, MapMask, QString, "", nullptr)                                \
    X(2, mapWidth, MapWidth, int, "50", nullptr)                                \
    X(3, mapHeight, MapHeight, int, "50", nullptr)                              \
    X(4, mapBorderSize, MapBorderSize, int, "2", nullptr)                       \
    X(5, mapRadius, MapRadius, int, "50", nullptr)                              \
    X(6, movable, Movable, bool, "false", nullptr)                              \
    X(7, showLabels, ShowLabels, bool, "true", nullptr)                         \
    X(8, backgroundWidth, BackgroundWidth, int, "0", nullptr)                   \
    X(9, backgroundHeight, BackgroundHeight, int, "0", nullptr)                 \
    X(10, zoomableIcons, ZoomableIcons, bool, "false", nullptr)                 \
    X(11, iconHeight, IconHeight, double, "0.1", nullptr)                       \
    X(12, enableZoom, EnableZoom, bool, "false", nullptr)                       \
    X(13, currentLabel, CurrentLabel, QString, "", nullptr)                     \
    X(14, currentIndex, CurrentIndex, int, "-1", nullptr)

// currentIndex starts at -1, which is no item position, so at first no handle is the current one.
// backgroundWidth and backgroundHeight start at 0 and get real values only with an image, so code
// that divides by them must check for 0 first.
class CInteractiveImageDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CInteractiveImageDelegate, CGeneratedClass, CINTERACTIVEIMAGEDELEGATE_PROPERTIES)
public:
    explicit CInteractiveImageDelegate(QObject *parent = nullptr);
};

// ---- kind 11: 3D model ----------------------------------------------------

#define CMODEL3DDELEGATE_PROPERTIES(X)                                          \
    X(0, modelFilename, ModelFilename, QString, "", nullptr)                    \
    X(1, textureDiffuseFilename, TextureDiffuseFilename, QString, "", nullptr)  \
    X(2, textureNormalFilename, TextureNormalFilename, QString, "", nullptr)    \
    X(3, textureSpecularFilename, TextureSpecularFilename, QString, "", nullptr) \
    X(4, xPosition, XPosition, int, "0", nullptr)                               \
    X(5, yPosition, YPosition, int, "0", nullptr)                               \
    X(6, zPosition, ZPosition, int, "0", nullptr)                               \
    X(7, xRotation, XRotation, int, "0", nullptr)                               \
    X(8, yRotation, YRotation, int, "0", nullptr)                               \
    X(9, zRotation, ZRotation, int, "0", nullptr)                               \
    X(10, brightness, Brightness, double, "1", nullptr)                         \
    X(11, autoRotationSpeed, AutoRotationSpeed, int, "10", nullptr)             \
    X(12, lockZoom, LockZoom, bool, "false", nullptr)                           \
    X(13, lockAutoRotation, LockAutoRotation, bool, "false", nullptr)           \
    X(14, lockMouseRotation, LockMouseRotation, bool, "false", nullptr)         \
    X(15, xAutoRotation, XAutoRotation, bool, "false", nullptr)                 \
    X(16, yAutoRotation, YAutoRotation, bool, "true", nullptr)                  \
    X(17, zAutoRotation, ZAutoRotation, bool, "false", nullptr)                 \
    X(18, cullBack, CullBack, bool, "true", nullptr)                            \
    X(19, blending, Blending, bool, "false", nullptr)                           \
    X(20, xAllowRotate, XAllowRotate, bool, "true", nullptr)                    \
    X(21, yAllowRotate, YAllowRotate, bool, "true", nullptr)                    \
    X(22, zAllowRotate, ZAllowRotate, bool, "true", nullptr)                    \
    X(23, xAllowMove, XAllowMove, bool, "false", nullptr)                       \
    X(24, yAllowMove, YAllowMove, bool, "false", nullptr)                       \
    X(25, zAllowMove, ZAllowMove, bool, "false", nullptr)

// Position, rotation and the per-axis switches exist once each for x, y and z, as separate
// properties and not as vectors, so moving a model along all three axes means three property
// changes. Of the automatic rotation switches only yAutoRotation starts as true, so by default the
// turning is about one axis. Rotating is allowed on all axes by default, moving on none.
class CModel3DDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CModel3DDelegate, CGeneratedClass, CMODEL3DDELEGATE_PROPERTIES)
public:
    explicit CModel3DDelegate(QObject *parent = nullptr);
};

// ---- kind 12: chart -------------------------------------------------------

// The data lie in the block's chart model.
#define CCHARTDELEGATE_PROPERTIES(X)                                            \
    X(0, chartType, ChartType, int, "2", "CChartModel::ChartType")              \
    X(1, legendVisible, LegendVisible, bool, "true", nullptr)                   \
    X(2, legendAlignment, LegendAlignment, int, "64", "Qt::Alignment")          \
    X(3, labelSize, LabelSize, int, "12", nullptr)

// Holds settings for the display only. The chart model keeps a chart type of its own, changed by
// its setChartType(), and nothing in this class passes the number on. The legendAlignment default
// 64 is Qt::AlignBottom.
class CChartDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CChartDelegate, CGeneratedClass, CCHARTDELEGATE_PROPERTIES)
public:
    explicit CChartDelegate(QObject *parent = nullptr);
};

// ---- kind 13: database table ----------------------------------------------

// 0-8 describe where the data came from and how they were imported (the
// database itself lies in the working folder under the name in 3); 9-28 are
// the layout; 29 is the row the viewer chose.
#define CTABLEDELEGATE_PROPERTIES(X)                                            \
    X(0, downloadUrl, DownloadUrl, QString, "", nullptr)                        \
    X(1, downloadOnStartup, DownloadOnStartup, bool, "false", nullptr)          \
    X(2, databaseDescription, DatabaseDescription, QString, "", nullptr)        \
    X(3, database, Database, QString, "", nullptr)                              \
    X(4, xmlTagName, XmlTagName, QString, "", nullptr)                          \
    X(5, images, Images, QString, "", nullptr)                                  \
    X(6, sourceType, SourceType, int, "0", nullptr)                             \
    X(7, csvDelimiter, CsvDelimiter, QString, "", nullptr)                      \
    X(8, csvQualifer, CsvQualifer, QString, "", nullptr)                        \
    X(9, tableLayoutType, TableLayoutType, int, "1", "CEnums::LayoutStyle")     \
    X(10, snapToItems, SnapToItems, bool, "false", nullptr)                     \
    X(11, rowHeight, RowHeight, double, "10", nullptr)                          \
    X(12, selectedRowColor, SelectedRowColor, QString, "#0381ef", nullptr)      \
    X(13, alternateRowColor, AlternateRowColor, QString, "#f0f0f0", nullptr)    \
    X(14, itemBackgroundColor, ItemBackgroundColor, QString, "#ffffff", nullptr) \
    X(15, itemMargins, ItemMargins, double, "1", nullptr)                       \
    X(16, itemWidth, ItemWidth, double, "25", nullptr)                          \
    X(17, itemHeight, ItemHeight, double, "25", nullptr)                        \
    X(18, fixedItemSize, FixedItemSize, bool, "false", nullptr)                 \
    X(19, sizeRelativeToPage, SizeRelativeToPage, bool, "false", nullptr)       \
    X(20, gridRows, GridRows, int, "2", nullptr)                                \
    X(21, gridColumns, GridColumns, int, "2", nullptr)                          \
    X(22, scrollOrientation, ScrollOrientation, int, "2", nullptr)              \
    X(23, itemBorderColor, ItemBorderColor, QString, "#cccccc", nullptr)        \
    X(24, itemBorderSize, ItemBorderSize, int, "0", nullptr)                    \
    X(25, selectedItemBackgroundColor, SelectedItemBackgroundColor, QString, "#0381ef", nullptr) \
    X(26, selectedItemBorderColor, SelectedItemBorderColor, QString, "#0381ef", nullptr) \
    X(27, selectedItemBorderSize, SelectedItemBorderSize, int, "0", nullptr)    \
    X(28, cachedPages, CachedPages, int, "2", nullptr)                          \
    X(29, currentIndex, CurrentIndex, int, "-1", nullptr)

// currentIndex starts at -1, before a row is chosen. Row 0 is a valid choice, so code has to test
// for a negative value and not for 0. gridRows and gridColumns start at 2 each, which gives a grid
// of four cells.
class CTableDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CTableDelegate, CGeneratedClass, CTABLEDELEGATE_PROPERTIES)
public:
    explicit CTableDelegate(QObject *parent = nullptr);
};

// ---- kind 14: controls ----------------------------------------------------

#define CCONTROLSDELEGATE_PROPERTIES(X)                                         \
    X(0, value, Value, QString, "", nullptr)                                    \
    X(1, controlType, ControlType, int, "0", "CEnums::ControlType")             \
    X(2, minimumValue, MinimumValue, double, "0", nullptr)                      \
    X(3, maximumValue, MaximumValue, double, "100", nullptr)                    \
    X(4, stepSize, StepSize, double, "1", nullptr)                              \
    X(5, text, Text, QString, "", nullptr)                                      \
    X(6, buttonImage, ButtonImage, QString, "", nullptr)                        \
    X(7, buttonSelectedImage, ButtonSelectedImage, QString, "", nullptr)        \
    X(8, buttonCheckable, ButtonCheckable, bool, "false", nullptr)              \
    X(9, currentIndex, CurrentIndex, int, "0", nullptr)                         \
    X(10, label, Label, QString, "", nullptr)

// One class serves several controls, told apart by controlType, so the list holds the values of
// all of them together: a range and step for numbers, images and a checkable switch for buttons.
// value is text even when it holds a number, so convert it before comparing it with minimumValue
// or maximumValue: as texts, "9" comes after "10".
class CControlsDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CControlsDelegate, CGeneratedClass, CCONTROLSDELEGATE_PROPERTIES)
public:
    explicit CControlsDelegate(QObject *parent = nullptr);
};

// ---- kind 15: calendar ----------------------------------------------------

#define CCALENDARDELEGATE_PROPERTIES(X)                                         \
    X(0, showSelectMonth, ShowSelectMonth, bool, "true", nullptr)               \
    X(1, showEventsField, ShowEventsField, bool, "true", nullptr)               \
    X(2, color, Color, QString, "#000000", nullptr)                             \
    X(3, selectedColor, SelectedColor, QString, "#0381ef", nullptr)             \
    X(4, inactiveColor, InactiveColor, QString, "#999999", nullptr)             \
    X(5, eventColor, EventColor, QString, "#e53935", nullptr)                   \
    X(6, selectedDate, SelectedDate, QString, "", nullptr)                      \
    X(7, selectedEvent, SelectedEvent, QString, "", nullptr)                    \
    X(8, frameVisible, FrameVisible, bool, "true", nullptr)                     \
    X(9, weekNumbersVisible, WeekNumbersVisible, bool, "false", nullptr)        \
    X(10, gridColor, GridColor, QString, "#cccccc", nullptr)                    \
    X(11, gridVisible, GridVisible, bool, "true", nullptr)

// selectedDate is plain text that the class neither parses nor checks, so the code that writes it
// and the code that reads it must agree on the format.
class CCalendarDelegate : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CCalendarDelegate, CGeneratedClass, CCALENDARDELEGATE_PROPERTIES)
public:
    explicit CCalendarDelegate(QObject *parent = nullptr);
};

// ---- kinds without content properties -------------------------------------

// QML add-on blocks, the editor's no-block marker and unknown kinds.
class CEmptyDelegate : public CGeneratedClass
{
    Q_OBJECT
public:
    // Without a class macro or a list of its own, the object offers just what CGeneratedClass
    // gives. It is still a real object, so callers can treat all kinds alike.
    explicit CEmptyDelegate(QObject *parent = nullptr);
};

// A new delegate for a block of the given kind, owned by parent. Never null:
// kinds without content properties get an empty delegate.
CGeneratedClass *createBlockDelegate(int delegateType, QObject *parent);
