/*
 * Holds the catalogue of properties that actions can read or set, with the texts and value formats
 * shown for them. One constant table lists groups, each opened by an entry that gives an object
 * kind, a block type or -1, and a part, with the group's rows below it. A lookup hands this table
 * and an object spec to the builder, which fills a list, and the lookups by object and by name go
 * through that same path. A second table turns a bare property name into a short text for command
 * names. Value formatting stands apart: it shortens long values and masks the password hash.
 */
#include "model/cblock.h"
#include "cintrospection.h"
#include "cintrospectionbuilder.h"

#include <QDebug>
#include <iterator>

namespace {

// The rows of every font group, which are the same for all four fonts.
#define QUILLON_FONT_ROWS \
    propertyRow("family", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Family")), \
    propertyRow("size", "int", QT_TRANSLATE_NOOP("CIntrospection", "Size")), \
    propertyRow("bold", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Bold")), \
    propertyRow("italic", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Italic")), \
    propertyRow("color", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Color")), \
    propertyRow("weight", "CEnums::FontWeight", QT_TRANSLATE_NOOP("CIntrospection", "Weight")), \
    propertyRow("capitalization", "CEnums::FontCapitalization", QT_TRANSLATE_NOOP("CIntrospection", "Capitalization")), \
    propertyRow("underline", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Underline")), \
    propertyRow("letterspacing", "double", QT_TRANSLATE_NOOP("CIntrospection", "Letterspacing")), \
    propertyRow("horizontalAlignment", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Horizontal alignment")), \
    propertyRow("verticalAlignment", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Vertical alignment")), \
    propertyRow("wrapMode", "CEnums::WrapMode", QT_TRANSLATE_NOOP("CIntrospection", "Wrap mode")), \
    propertyRow("lineHeightMode", "int", QT_TRANSLATE_NOOP("CIntrospection", "Line height mode")), \
    propertyRow("lineHeight", "int", QT_TRANSLATE_NOOP("CIntrospection", "Line height")),

// Every property that an action can read or set, group by group. Groups for
// "any object" come first for the object itself and for each part, so that
// lists keep the order that users know from the inspectors.
const IntrospectionPropertyEntry propertyTable[] = {
    // Any object itself
    propertyGroup(CEnums::Any, -1, CEnums::Self),
    propertyRow("title", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Title")),
    propertyRow("userQml", "QString", QT_TRANSLATE_NOOP("CIntrospection", "User qml")),
    // The project itself
    propertyGroup(CEnums::Project, -1, CEnums::Self),
    propertyRow("blockExpandingOptions", "CMagazine::ExpandingOptions", QT_TRANSLATE_NOOP("CIntrospection", "Block expanding options")),
    propertyRow("screensaverActivationTime", "int", QT_TRANSLATE_NOOP("CIntrospection", "Screensaver activation time")),
    propertyRow("barFillWidth", "int", QT_TRANSLATE_NOOP("CIntrospection", "Bar fill width")),
    propertyRow("barFillHeight", "int", QT_TRANSLATE_NOOP("CIntrospection", "Bar fill height")),
    propertyRow("navigatorOrientation", "CMagazine::OrientationsHV", QT_TRANSLATE_NOOP("CIntrospection", "Navigator orientation")),
    propertyRow("navigatorMeasurement", "int", QT_TRANSLATE_NOOP("CIntrospection", "Navigator measurement")),
    propertyRow("navigatorPlacementOffset", "int", QT_TRANSLATE_NOOP("CIntrospection", "Navigator placement offset")),
    propertyRow("navigatorElementsWidth", "int", QT_TRANSLATE_NOOP("CIntrospection", "Navigator elements width")),
    propertyRow("navigatorElementsHeight", "int", QT_TRANSLATE_NOOP("CIntrospection", "Navigator elements height")),
    propertyRow("applicationPasswordHash", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Application password hash")),
    propertyRow("pageTurningInteractions", "CMagazine::TurningInteractionOptions", QT_TRANSLATE_NOOP("CIntrospection", "Page turning interactions")),
    propertyRow("toolbarsSwap", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Toolbars swap")),
    propertyRow("floatingBlocks", "CMagazine::FloatingBlocksOptions", QT_TRANSLATE_NOOP("CIntrospection", "Floating blocks")),
    propertyRow("allowOrientation", "CMagazine::ProjectOrientation", QT_TRANSLATE_NOOP("CIntrospection", "Allow orientation")),
    propertyRow("ratioAnchorsVertical", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Ratio anchors vertical")),
    propertyRow("ratioAnchorsHorizontal", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Ratio anchors horizontal")),
    propertyRow("ratioExpanded", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Ratio expanded")),
    propertyRow("ratioBackground", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Ratio background")),
    propertyRow("ratioFont", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Ratio font")),
    propertyRow("accelerometrX", "double", QT_TRANSLATE_NOOP("CIntrospection", "Accelerometr x")),
    propertyRow("accelerometrY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Accelerometr y")),
    propertyRow("accelerometrZ", "double", QT_TRANSLATE_NOOP("CIntrospection", "Accelerometr z")),
    propertyRow("ambientLightSensorLevel", "int", QT_TRANSLATE_NOOP("CIntrospection", "Ambient light sensor level")),
    propertyRow("ambientTemperatureSensorTemperature", "double", QT_TRANSLATE_NOOP("CIntrospection", "Ambient temperature sensor temperature")),
    propertyRow("compassAzimuth", "double", QT_TRANSLATE_NOOP("CIntrospection", "Compass azimuth")),
    propertyRow("gyroscopeX", "double", QT_TRANSLATE_NOOP("CIntrospection", "Gyroscope x")),
    propertyRow("gyroscopeY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Gyroscope y")),
    propertyRow("gyroscopeZ", "double", QT_TRANSLATE_NOOP("CIntrospection", "Gyroscope z")),
    propertyRow("lightSensorIlluminance", "double", QT_TRANSLATE_NOOP("CIntrospection", "Light sensor illuminance")),
    propertyRow("magnetometrX", "double", QT_TRANSLATE_NOOP("CIntrospection", "Magnetometr x")),
    propertyRow("magnetometrY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Magnetometr y")),
    propertyRow("magnetometrZ", "double", QT_TRANSLATE_NOOP("CIntrospection", "Magnetometr z")),
    propertyRow("orientationSensorOrientation", "int", QT_TRANSLATE_NOOP("CIntrospection", "Orientation sensor orientation")),
    propertyRow("pressureSensorPressure", "double", QT_TRANSLATE_NOOP("CIntrospection", "Pressure sensor pressure")),
    propertyRow("pressureSensorTemperature", "double", QT_TRANSLATE_NOOP("CIntrospection", "Pressure sensor temperature")),
    propertyRow("proximitySensorNear", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Proximity sensor near")),
    propertyRow("rotationSensorX", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation sensor x")),
    propertyRow("rotationSensorY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation sensor y")),
    propertyRow("rotationSensorZ", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation sensor z")),
    propertyRow("tiltSensorXRotation", "double", QT_TRANSLATE_NOOP("CIntrospection", "Tilt sensor x rotation")),
    propertyRow("tiltSensorYRotation", "double", QT_TRANSLATE_NOOP("CIntrospection", "Tilt sensor y rotation")),
    propertyRow("accelerometrEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Accelerometr enabled")),
    propertyRow("ambientLightSensorEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Ambient light sensor enabled")),
    propertyRow("ambientTemperatureSensorEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Ambient temperature sensor enabled")),
    propertyRow("compassEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Compass enabled")),
    propertyRow("gyroscopeEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Gyroscope enabled")),
    propertyRow("lightSensorEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Light sensor enabled")),
    propertyRow("magnetometrEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Magnetometr enabled")),
    propertyRow("orientationSensorEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Orientation sensor enabled")),
    propertyRow("pressureSensorEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Pressure sensor enabled")),
    propertyRow("proximitySensorEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Proximity sensor enabled")),
    propertyRow("rotationSensorEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Rotation sensor enabled")),
    propertyRow("tiltSensorEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Tilt sensor enabled")),
    // A page itself
    propertyGroup(CEnums::Page, -1, CEnums::Self),
    propertyRow("icon", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Icon")),
    propertyRow("attachment", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Attachment")),
    propertyRow("attachmentName", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Attachment name")),
    propertyRow("loadOnlyVisibleBlocks", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Load only visible blocks")),
    propertyRow("scrollCacheSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Scroll cache size")),
    propertyRow("unloadLoaded", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Unload loaded")),
    propertyRow("loadOnScrollStop", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Load on scroll stop")),
    // A block or a group itself
    propertyGroup(CEnums::BlockOrGroup, -1, CEnums::Self),
    propertyRow("x", "double", QT_TRANSLATE_NOOP("CIntrospection", "X")),
    propertyRow("y", "double", QT_TRANSLATE_NOOP("CIntrospection", "Y")),
    propertyRow("width", "double", QT_TRANSLATE_NOOP("CIntrospection", "Width")),
    propertyRow("height", "double", QT_TRANSLATE_NOOP("CIntrospection", "Height")),
    propertyRow("visible", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Visible")),
    // A block itself
    propertyGroup(CEnums::Block, -1, CEnums::Self),
    propertyRow("rotationX", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation x")),
    propertyRow("rotationY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation y")),
    propertyRow("rotationZ", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation z")),
    propertyRow("rotationXOriginX", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation x origin x")),
    propertyRow("rotationXOriginY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation x origin y")),
    propertyRow("rotationYOriginX", "double", QT_TRANSLATE_NOOP("CIntrospection", "Rotation y origin x")),
    propertyRow("rotationSnap", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Rotation snap")),
    propertyRow("maximized", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Maximized")),
    propertyRow("expansible", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Expansible")),
    propertyRow("interactive", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Interactive")),
    propertyRow("stationary", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Stationary")),
    propertyRow("action", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Action")),
    propertyRow("database", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Database")),
    propertyRow("sqlQuery", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Sql query")),
    propertyRow("dbField", "int", QT_TRANSLATE_NOOP("CIntrospection", "Db field")),
    propertyRow("dbRowStart", "int", QT_TRANSLATE_NOOP("CIntrospection", "Reference row number")),
    propertyRow("dbRowCount", "int", QT_TRANSLATE_NOOP("CIntrospection", "Db row count")),
    propertyRow("dbRowId", "int", QT_TRANSLATE_NOOP("CIntrospection", "Db row id")),
    propertyRow("dbFieldName", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Db field name")),
    propertyRow("zOrder", "int", QT_TRANSLATE_NOOP("CIntrospection", "Z order")),
    propertyRow("notUnload", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Not unload")),
    // Content of a text block
    propertyGroup(CEnums::Block, CBlock::Text, CEnums::BlockContent),
    propertyRow("plainText", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Plain text")),
    propertyRow("richText", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Rich text")),
    propertyRow("pictureFile", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Picture file")),
    propertyRow("picturePlacement", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Picture placement")),
    propertyRow("proportions", "double", QT_TRANSLATE_NOOP("CIntrospection", "Proportions")),
    propertyRow("margins", "double", QT_TRANSLATE_NOOP("CIntrospection", "Margins")),
    propertyRow("textFormat", "Qt::TextFormat", QT_TRANSLATE_NOOP("CIntrospection", "Text format")),
    propertyRow("columns", "int", QT_TRANSLATE_NOOP("CIntrospection", "Columns")),
    propertyRow("columnMargin", "double", QT_TRANSLATE_NOOP("CIntrospection", "Column margin")),
    propertyRow("radius", "double", QT_TRANSLATE_NOOP("CIntrospection", "Radius")),
    // Content of a gallery block
    propertyGroup(CEnums::Block, CBlock::Gallery, CEnums::BlockContent),
    propertyRow("orientation", "Qt::Orientation", QT_TRANSLATE_NOOP("CIntrospection", "Orientation")),
    propertyRow("carousel", "int", QT_TRANSLATE_NOOP("CIntrospection", "Carousel")),
    propertyRow("fillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Fill mode")),
    propertyRow("showControls", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show controls")),
    propertyRow("iconsMode", "int", QT_TRANSLATE_NOOP("CIntrospection", "Icons mode")),
    propertyRow("labelsBackgroundColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Labels background color")),
    propertyRow("verticalAlignment", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Vertical alignment")),
    propertyRow("horizontalAlignment", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Horizontal alignment")),
    propertyRow("enableGridView", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Enable grid view")),
    propertyRow("snapOneItem", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Snap one item")),
    propertyRow("showIconsBg", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show icons bg")),
    propertyRow("listSpacing", "double", QT_TRANSLATE_NOOP("CIntrospection", "List spacing")),
    propertyRow("galleryStyle", "int", QT_TRANSLATE_NOOP("CIntrospection", "Gallery style")),
    propertyRow("twoImagesBook", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Two images book")),
    propertyRow("shadowEffect", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Shadow effect")),
    propertyRow("albumOnStart", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Album on start")),
    propertyRow("enableZoomImage", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Enable zoom image")),
    propertyRow("bookPageColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Book page color")),
    propertyRow("currentLabel", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Label")),
    propertyRow("showLabels", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show labels")),
    propertyRow("radius", "double", QT_TRANSLATE_NOOP("CIntrospection", "Radius")),
    propertyRow("itemIndex", "int", QT_TRANSLATE_NOOP("CIntrospection", "Item index")),
    // Content of an audio block
    propertyGroup(CEnums::Block, CBlock::Audio, CEnums::BlockContent),
    propertyRow("audioFile", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Audio file")),
    propertyRow("autoplay", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Autoplay")),
    propertyRow("loop", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Loop")),
    propertyRow("showEqualizer", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show equalizer")),
    propertyRow("styleDots", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Style dots")),
    propertyRow("styleSymmetric", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Style symmetric")),
    propertyRow("styleRows", "int", QT_TRANSLATE_NOOP("CIntrospection", "Style rows")),
    propertyRow("styleColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Style color")),
    // Content of a web block
    propertyGroup(CEnums::Block, CBlock::Web, CEnums::BlockContent),
    propertyRow("webUrl", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Web url")),
    propertyRow("snapshot", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Snapshot")),
    propertyRow("javaScripResult", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Java scrip result")),
    propertyRow("popupBehavior", "CEnums::WebPopupBehavior", QT_TRANSLATE_NOOP("CIntrospection", "Popup behavior")),
    propertyRow("currentUrl", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Current url")),
    propertyRow("webPageTitle", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Web page title")),
    propertyRow("loadProgress", "int", QT_TRANSLATE_NOOP("CIntrospection", "Load progress")),
    propertyRow("error", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Error")),
    // Content of an online video block
    propertyGroup(CEnums::Block, CBlock::OnlineVideo, CEnums::BlockContent),
    propertyRow("webVideoUrl", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Web video url")),
    propertyRow("loop", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Loop")),
    propertyRow("autoplay", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Autoplay")),
    propertyRow("hd", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Hd")),
    // Content of an online map block
    propertyGroup(CEnums::Block, CBlock::OnlineMap, CEnums::BlockContent),
    propertyRow("mapUrl", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Map url")),
    propertyRow("smartScale", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Smart scale")),
    // Content of a video block
    propertyGroup(CEnums::Block, CBlock::Video, CEnums::BlockContent),
    propertyRow("videoFile", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Video file")),
    propertyRow("loop", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Loop")),
    propertyRow("muted", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Muted")),
    propertyRow("autoplay", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Autoplay")),
    propertyRow("fillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Fill mode")),
    // Content of an animation block
    propertyGroup(CEnums::Block, CBlock::Animation, CEnums::BlockContent),
    propertyRow("imagesList", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Images list")),
    propertyRow("inverted", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Inverted")),
    propertyRow("autoplay", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Autoplay")),
    propertyRow("loop", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Loop")),
    propertyRow("fillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Fill mode")),
    propertyRow("frameRate", "double", QT_TRANSLATE_NOOP("CIntrospection", "Frame rate")),
    // Content of a camera block
    propertyGroup(CEnums::Block, CBlock::Camera, CEnums::BlockContent),
    propertyRow("fillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Fill mode")),
    propertyRow("deviceId", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Device id")),
    // Content of a PDF block
    propertyGroup(CEnums::Block, CBlock::Pdf, CEnums::BlockContent),
    propertyRow("imagesList", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Images list")),
    propertyRow("orientation", "Qt::Orientation", QT_TRANSLATE_NOOP("CIntrospection", "Orientation")),
    propertyRow("carousel", "int", QT_TRANSLATE_NOOP("CIntrospection", "Carousel")),
    propertyRow("fillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Fill mode")),
    // Content of an interactive image block
    propertyGroup(CEnums::Block, CBlock::InteractiveImage, CEnums::BlockContent),
    propertyRow("backgroundImage", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Background image")),
    propertyRow("mapMask", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Map mask")),
    propertyRow("mapWidth", "int", QT_TRANSLATE_NOOP("CIntrospection", "Map width")),
    propertyRow("mapHeight", "int", QT_TRANSLATE_NOOP("CIntrospection", "Map height")),
    propertyRow("mapBorderSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Map border size")),
    propertyRow("mapRadius", "int", QT_TRANSLATE_NOOP("CIntrospection", "Map radius")),
    propertyRow("movable", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Movable")),
    propertyRow("showLabels", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show labels")),
    propertyRow("currentLabel", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Label")),
    propertyRow("currentIndex", "int", QT_TRANSLATE_NOOP("CIntrospection", "Index")),
    // Content of a 3D model block
    propertyGroup(CEnums::Block, CBlock::Model3D, CEnums::BlockContent),
    propertyRow("modelFilename", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Model filename")),
    propertyRow("textureDiffuseFilename", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Texture diffuse filename")),
    propertyRow("textureNormalFilename", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Texture normal filename")),
    propertyRow("textureSpecularFilename", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Texture specular filename")),
    propertyRow("xPosition", "int", QT_TRANSLATE_NOOP("CIntrospection", "X position")),
    propertyRow("yPosition", "int", QT_TRANSLATE_NOOP("CIntrospection", "Y position")),
    propertyRow("zPosition", "int", QT_TRANSLATE_NOOP("CIntrospection", "Z position")),
    propertyRow("xRotation", "int", QT_TRANSLATE_NOOP("CIntrospection", "X rotation")),
    propertyRow("yRotation", "int", QT_TRANSLATE_NOOP("CIntrospection", "Y rotation")),
    propertyRow("zRotation", "int", QT_TRANSLATE_NOOP("CIntrospection", "Z rotation")),
    propertyRow("brightness", "double", QT_TRANSLATE_NOOP("CIntrospection", "Brightness")),
    propertyRow("autoRotationSpeed", "int", QT_TRANSLATE_NOOP("CIntrospection", "Auto rotation speed")),
    propertyRow("lockZoom", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Lock zoom")),
    propertyRow("lockAutoRotation", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Lock auto rotation")),
    propertyRow("lockMouseRotation", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Lock mouse rotation")),
    propertyRow("xAutoRotation", "bool", QT_TRANSLATE_NOOP("CIntrospection", "X auto rotation")),
    propertyRow("yAutoRotation", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Y auto rotation")),
    propertyRow("zAutoRotation", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Z auto rotation")),
    propertyRow("cullBack", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Cull back")),
    propertyRow("blending", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Blending")),
    propertyRow("xAllowRotate", "bool", QT_TRANSLATE_NOOP("CIntrospection", "X allow rotate")),
    propertyRow("yAllowRotate", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Y allow rotate")),
    propertyRow("zAllowRotate", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Z allow rotate")),
    propertyRow("xAllowMove", "bool", QT_TRANSLATE_NOOP("CIntrospection", "X allow move")),
    propertyRow("yAllowMove", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Y allow move")),
    propertyRow("zAllowMove", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Z allow move")),
    // Content of a chart block
    propertyGroup(CEnums::Block, CBlock::Chart, CEnums::BlockContent),
    propertyRow("chartType", "CChartModel::ChartType", QT_TRANSLATE_NOOP("CIntrospection", "Chart type")),
    propertyRow("legendVisible", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Legend visible")),
    propertyRow("legendAlignment", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Legend alignment")),
    propertyRow("labelSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Label size")),
    // Content of a database table block
    propertyGroup(CEnums::Block, CBlock::Table, CEnums::BlockContent),
    propertyRow("tableLayoutType", "CEnums::LayoutStyle", QT_TRANSLATE_NOOP("CIntrospection", "Table layout type")),
    propertyRow("currentIndex", "int", QT_TRANSLATE_NOOP("CIntrospection", "Row number")),
    // Content of a controls block
    propertyGroup(CEnums::Block, CBlock::Controls, CEnums::BlockContent),
    propertyRow("value", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Value")),
    propertyRow("controlType", "CEnums::ControlType", QT_TRANSLATE_NOOP("CIntrospection", "Control type")),
    propertyRow("minimumValue", "double", QT_TRANSLATE_NOOP("CIntrospection", "Minimum value")),
    propertyRow("maximumValue", "double", QT_TRANSLATE_NOOP("CIntrospection", "Maximum value")),
    propertyRow("stepSize", "double", QT_TRANSLATE_NOOP("CIntrospection", "Step size")),
    propertyRow("text", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Text")),
    propertyRow("buttonImage", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Button image")),
    propertyRow("buttonSelectedImage", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Button selected image")),
    propertyRow("buttonCheckable", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Button checkable")),
    propertyRow("currentIndex", "int", QT_TRANSLATE_NOOP("CIntrospection", "Current index")),
    propertyRow("label", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Label")),
    // Content of a calendar block
    propertyGroup(CEnums::Block, CBlock::Calendar, CEnums::BlockContent),
    propertyRow("showSelectMonth", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show select month")),
    propertyRow("showEventsField", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show events field")),
    propertyRow("color", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Color")),
    propertyRow("selectedColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Selected color")),
    propertyRow("inactiveColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Inactive color")),
    propertyRow("eventColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Event color")),
    propertyRow("selectedDate", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Selected date")),
    propertyRow("selectedEvent", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Selected event")),
    propertyRow("frameVisible", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Frame visible")),
    propertyRow("weekNumbersVisible", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Week numbers visible")),
    propertyRow("gridColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Grid color")),
    propertyRow("gridVisible", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Grid visible")),
    // The style of any object
    propertyGroup(CEnums::Any, -1, CEnums::Style),
    propertyRow("blockShowTitle", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Block show title")),
    propertyRow("blockTitlePlacement", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Block title placement")),
    propertyRow("blockBackgroundColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block background color")),
    propertyRow("blockBackgroundMedia", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block background media")),
    propertyRow("blockBackgroundFillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Block background fill mode")),
    propertyRow("blockMaskMedia", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block mask media")),
    propertyRow("blockMaskFillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Block mask fill mode")),
    propertyRow("blockOverlayMedia", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block overlay media")),
    propertyRow("blockOverlayFillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Block overlay fill mode")),
    propertyRow("blockEffectMedia", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block effect media")),
    propertyRow("blockEffectFillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Block effect fill mode")),
    propertyRow("blockEffectStrength", "int", QT_TRANSLATE_NOOP("CIntrospection", "Block effect strength")),
    propertyRow("blockOverlayBlendMode", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block overlay blend mode")),
    propertyRow("blockBorderColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block border color")),
    propertyRow("blockBorderRadius", "int", QT_TRANSLATE_NOOP("CIntrospection", "Block border radius")),
    propertyRow("blockBorderWidth", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block border width")),
    propertyRow("blockResizeDuration", "int", QT_TRANSLATE_NOOP("CIntrospection", "Block resize duration")),
    propertyRow("blockResizeAnimation", "QEasingCurve::Type", QT_TRANSLATE_NOOP("CIntrospection", "Block resize animation")),
    propertyRow("blockMarginLeft", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block margin left")),
    propertyRow("blockMarginRight", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block margin right")),
    propertyRow("blockMarginTop", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block margin top")),
    propertyRow("blockMarginBottom", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block margin bottom")),
    propertyRow("blockTitleMarginTop", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block title margin top")),
    propertyRow("blockTitleMarginLeft", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block title margin left")),
    propertyRow("blockTitleMarginRight", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block title margin right")),
    propertyRow("blockTitleMarginBottom", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block title margin bottom")),
    propertyRow("blockTitleBackgroundColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block title background color")),
    propertyRow("blockTitleWrap", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Block title wrap")),
    propertyRow("blockOverlayColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block overlay color")),
    propertyRow("blockOpacity", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block opacity")),
    propertyRow("blockControls", "CEnums::Controls3d", QT_TRANSLATE_NOOP("CIntrospection", "Block controls")),
    propertyRow("blockToolbarBackgroundColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block toolbar background color")),
    propertyRow("blockToolbarButtonColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block toolbar button color")),
    propertyRow("blockToolbarHeight", "double", QT_TRANSLATE_NOOP("CIntrospection", "Block toolbar height")),
    propertyRow("blockToolbarSliderColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Block toolbar slider color")),
    propertyRow("blockToolbarBlurred", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Block toolbar blurred")),
    propertyRow("controlColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Control color")),
    propertyRow("controlSelectedColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Control selected color")),
    propertyRow("controlBorderColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Control border color")),
    propertyRow("controlSelectedFontColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Control selected font color")),
    propertyRow("controlBorderSelectedColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Control border selected color")),
    propertyRow("controlBorderSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Control border size")),
    propertyRow("controlRadius", "int", QT_TRANSLATE_NOOP("CIntrospection", "Control radius")),
    propertyRow("controlButtonImagePlace", "Qt::Alignment", QT_TRANSLATE_NOOP("CIntrospection", "Control button image place")),
    propertyRow("controlButtonImageSize", "double", QT_TRANSLATE_NOOP("CIntrospection", "Control button image size")),
    propertyRow("controlSliderColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Control slider color")),
    propertyRow("controlSliderSelectedColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Control slider selected color")),
    propertyRow("controlSliderSize", "double", QT_TRANSLATE_NOOP("CIntrospection", "Control slider size")),
    propertyRow("controlTumblerVisible", "int", QT_TRANSLATE_NOOP("CIntrospection", "Control tumbler visible")),
    // The style of a page
    propertyGroup(CEnums::Page, -1, CEnums::Style),
    propertyRow("pageBackgroundColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Page background color")),
    propertyRow("pageBackgroundMedia", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Page background media")),
    propertyRow("pageBackgroundFillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Page background fill mode")),
    propertyRow("pageOverlayMedia", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Page overlay media")),
    propertyRow("pageOverlayFillMode", "CEnums::FillMode", QT_TRANSLATE_NOOP("CIntrospection", "Page overlay fill mode")),
    propertyRow("pageOverlayAboveToolbars", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page overlay above toolbars")),
    propertyRow("pageShowTitle", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page show title")),
    propertyRow("pageX", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page x")),
    propertyRow("pageY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page y")),
    propertyRow("pageHeight", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page height")),
    propertyRow("pageWidth", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page width")),
    propertyRow("pageShowScrollBar", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page show scroll bar")),
    propertyRow("pageZoomable", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page zoomable")),
    propertyRow("pageScrollColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Page scroll color")),
    propertyRow("pageScrollBackgroundColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Page scroll background color")),
    propertyRow("pageScrollSize", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page scroll size")),
    propertyRow("pageScrollRadius", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page scroll radius")),
    propertyRow("pageMinZoom", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page min zoom")),
    propertyRow("pageMaxZoom", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page max zoom")),
    propertyRow("pageBackgroundFlickable", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page background flickable")),
    propertyRow("pageOverlayFlickable", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page overlay flickable")),
    propertyRow("pageSnapVertically", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page snap vertically")),
    propertyRow("pageSnapHorizontally", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page snap horizontally")),
    // The page font of the project
    propertyGroup(CEnums::Project, -1, CEnums::PageFont),
    QUILLON_FONT_ROWS
    // The page font of a page
    propertyGroup(CEnums::Page, -1, CEnums::PageFont),
    QUILLON_FONT_ROWS
    // The block header font of any object
    propertyGroup(CEnums::Any, -1, CEnums::BlockHeaderFont),
    QUILLON_FONT_ROWS
    // The block body font of any object
    propertyGroup(CEnums::Any, -1, CEnums::BlockBodyFont),
    QUILLON_FONT_ROWS
    // The bar style of the project
    propertyGroup(CEnums::Project, -1, CEnums::BarStyle),
    propertyRow("showBars", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show bars")),
    propertyRow("size", "double", QT_TRANSLATE_NOOP("CIntrospection", "Size")),
    propertyRow("mainColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Main color")),
    propertyRow("buttonsColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Buttons color")),
    propertyRow("gradient", "int", QT_TRANSLATE_NOOP("CIntrospection", "Gradient")),
    propertyRow("aboveWidgets", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Above widgets")),
    propertyRow("hideBottomBar", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Hide bottom bar")),
    propertyRow("hideTopBar", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Hide top bar")),
    propertyRow("hideOnScroll", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Hide on scroll")),
    propertyRow("toolbarBlurred", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Toolbar blurred")),
    // The project style
    propertyGroup(CEnums::Project, -1, CEnums::ProjectStyle),
    propertyRow("pageChangingDuration", "int", QT_TRANSLATE_NOOP("CIntrospection", "Page changing duration")),
    propertyRow("orientationChangingDuration", "int", QT_TRANSLATE_NOOP("CIntrospection", "Orientation changing duration")),
    propertyRow("pageAnimationScale", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page animation scale")),
    propertyRow("pageAnimationRotation", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page animation rotation")),
    propertyRow("pageAnimationFade", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page animation fade")),
    propertyRow("pageAnimationCameraEffect", "double", QT_TRANSLATE_NOOP("CIntrospection", "Page animation camera effect")),
    propertyRow("menuType", "CStyleMagazine::ContentMenuTypes", QT_TRANSLATE_NOOP("CIntrospection", "Menu type")),
    propertyRow("pageChangerType", "CStyleMagazine::PageChangerTypes", QT_TRANSLATE_NOOP("CIntrospection", "Page changer type")),
    propertyRow("pageChangerSwipeDirection", "CStyleMagazine::SwipeDirections", QT_TRANSLATE_NOOP("CIntrospection", "Page changer swipe direction")),
    propertyRow("pageChangerVideoMaskType", "CStyleMagazine::VideoMaskType", QT_TRANSLATE_NOOP("CIntrospection", "Page changer video mask type")),
    propertyRow("pageChangerShadow", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Page changer shadow")),
    propertyRow("contentMenuColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Content menu color")),
    propertyRow("contentMenuFontColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Content menu font color")),
    propertyRow("contentMenuFontSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Content menu font size")),
    propertyRow("contentMenuFont", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Content menu font")),
    propertyRow("contentMenuEffect", "CStyleMagazine::MagazineUnfocusedEffect", QT_TRANSLATE_NOOP("CIntrospection", "Content menu effect")),
    propertyRow("blurEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Blur enabled")),
    propertyRow("showCursor", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show cursor")),
    propertyRow("multiUserEnabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Multi user enabled")),
    propertyRow("painterColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Painter color")),
    propertyRow("painterSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Painter size")),
    propertyRow("particlesVisible", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Particles visible")),
    propertyRow("particlesColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Particles color")),
    propertyRow("particlesRandomColor", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Particles random color")),
    propertyRow("particlesSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Particles size")),
    propertyRow("turningButtonsRound", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Turning buttons round")),
    propertyRow("turningButtonsColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Turning buttons color")),
    propertyRow("turningBackgroundColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Turning background color")),
    propertyRow("turningButtonsSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Turning buttons size")),
    propertyRow("turningAreaSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Turning area size")),
    // The circle-menu style of the project
    propertyGroup(CEnums::Project, -1, CEnums::CircleMenuStyle),
    propertyRow("color", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Color")),
    propertyRow("highlightColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Highlight color")),
    propertyRow("borderColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Border color")),
    propertyRow("fontColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Font color")),
    propertyRow("borderSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Border size")),
    propertyRow("fontFamily", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Font family")),
    propertyRow("fontSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Font size")),
    propertyRow("fontBold", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Font bold")),
    propertyRow("fontItalic", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Font italic")),
    propertyRow("radius", "double", QT_TRANSLATE_NOOP("CIntrospection", "Radius")),
    propertyRow("width", "int", QT_TRANSLATE_NOOP("CIntrospection", "Width")),
    propertyRow("height", "double", QT_TRANSLATE_NOOP("CIntrospection", "Height")),
    propertyRow("gradient", "int", QT_TRANSLATE_NOOP("CIntrospection", "Gradient")),
    propertyRow("delegateWidth", "int", QT_TRANSLATE_NOOP("CIntrospection", "Delegate width")),
    propertyRow("delegateHeight", "int", QT_TRANSLATE_NOOP("CIntrospection", "Delegate height")),
    propertyRow("delegateSpeed", "int", QT_TRANSLATE_NOOP("CIntrospection", "Delegate speed")),
    propertyRow("enabled", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Enabled")),
    propertyRow("leftMargin", "double", QT_TRANSLATE_NOOP("CIntrospection", "Left margin")),
    propertyRow("leftMarginY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Left margin y")),
    propertyRow("rightMargin", "double", QT_TRANSLATE_NOOP("CIntrospection", "Right margin")),
    propertyRow("rightMarginY", "double", QT_TRANSLATE_NOOP("CIntrospection", "Right margin y")),
    propertyRow("angle", "int", QT_TRANSLATE_NOOP("CIntrospection", "Angle")),
    propertyRow("angleRight", "int", QT_TRANSLATE_NOOP("CIntrospection", "Angle right")),
    propertyRow("showSubMenu", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Show sub menu")),
    propertyRow("delegateX", "int", QT_TRANSLATE_NOOP("CIntrospection", "Delegate x")),
    propertyRow("delegateY", "int", QT_TRANSLATE_NOOP("CIntrospection", "Delegate y")),
    propertyRow("sliderAngle", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider angle")),
    propertyRow("sliderWidth", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider width")),
    propertyRow("sliderPinColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Slider pin color")),
    propertyRow("sliderPinSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider pin size")),
    propertyRow("sliderBorderSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider border size")),
    propertyRow("sliderFontColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Slider font color")),
    propertyRow("sliderBorderColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Slider border color")),
    propertyRow("sliderLeftX", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider left x")),
    propertyRow("sliderLeftY", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider left y")),
    propertyRow("sliderRightX", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider right x")),
    propertyRow("sliderRightY", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider right y")),
    propertyRow("sliderPinGradient", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider pin gradient")),
    propertyRow("sliderFontSize", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider font size")),
    propertyRow("reverse", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Reverse")),
    propertyRow("reverseRight", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Reverse right")),
    propertyRow("vertical", "bool", QT_TRANSLATE_NOOP("CIntrospection", "Vertical")),
    propertyRow("sliderAngleLeft", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider angle left")),
    propertyRow("sliderAngleRight", "int", QT_TRANSLATE_NOOP("CIntrospection", "Slider angle right")),
    propertyRow("sliderBackgroundColor", "QString", QT_TRANSLATE_NOOP("CIntrospection", "Slider background color")),
};

// Short texts for undo command names, keyed by property name alone.
struct ShortText
{
    // The key, spelled exactly as in the catalogue rows, because getPropertyText() compares it
    // case by case. It must not be null: the lookup wraps it in a QLatin1String, which measures
    // the text up to its terminator. Plain Latin-1 characters are required for the same reason.
    const char *name;
    // The English source text, not a translated one. QT_TRANSLATE_NOOP leaves the literal as it is
    // and just marks it for the translation tools, so the pointer refers to static data and needs
    // no owner. The translation happens in getPropertyText(), at the moment of the call.
    const char *text;
};

// A name found in several catalogue groups shares one text here: "fillMode" belongs to gallery,
// video, animation, camera and PDF blocks but has a single entry. These texts are separate from
// the catalogue's own, so "stationary" reads "Stationary" there and "Fixed" here, and a changed
// wording has to be considered in both tables. Different names may share a text, as "plainText"
// and "richText" both give "Text", so a text can't be turned back into a name. The scan stops at
// the first match, so a second entry for a name would have no effect.
const ShortText shortTextTable[] = {
    {"blockExpandingOptions", QT_TRANSLATE_NOOP("CIntrospection", "Maximize widget mode")},
    {"screensaverActivationTime", QT_TRANSLATE_NOOP("CIntrospection", "Screensaver")},
    {"barFillWidth", QT_TRANSLATE_NOOP("CIntrospection", "Maximized width")},
    {"barFillHeight", QT_TRANSLATE_NOOP("CIntrospection", "Maximized height")},
    {"navigatorOrientation", QT_TRANSLATE_NOOP("CIntrospection", "Content menu position")},
    {"navigatorMeasurement", QT_TRANSLATE_NOOP("CIntrospection", "navigatorMeasurement")},
    {"navigatorPlacementOffset", QT_TRANSLATE_NOOP("CIntrospection", "navigatorPlacementOffset")},
    {"navigatorElementsWidth", QT_TRANSLATE_NOOP("CIntrospection", "Content menu element size")},
    {"navigatorElementsHeight", QT_TRANSLATE_NOOP("CIntrospection", "Content menu element size")},
    {"pageTurningInteractions", QT_TRANSLATE_NOOP("CIntrospection", "Flip page mode")},
    {"toolbarsSwap", QT_TRANSLATE_NOOP("CIntrospection", "Swap bars")},
    {"floatingBlocks", QT_TRANSLATE_NOOP("CIntrospection", "Floating widgets mode")},
    {"allowOrientation", QT_TRANSLATE_NOOP("CIntrospection", "Screen orientation")},
    {"videoFile", QT_TRANSLATE_NOOP("CIntrospection", "Video file")},
    {"loop", QT_TRANSLATE_NOOP("CIntrospection", "Loop")},
    {"muted", QT_TRANSLATE_NOOP("CIntrospection", "Mute")},
    {"autoplay", QT_TRANSLATE_NOOP("CIntrospection", "Autoplay")},
    {"fillMode", QT_TRANSLATE_NOOP("CIntrospection", "Fill mode")},
    {"audioFile", QT_TRANSLATE_NOOP("CIntrospection", "Audio file")},
    {"showEqualizer", QT_TRANSLATE_NOOP("CIntrospection", "Show equalizer")},
    {"styleDots", QT_TRANSLATE_NOOP("CIntrospection", "Equalizer dots")},
    {"styleSymmetric", QT_TRANSLATE_NOOP("CIntrospection", "Equalizer symmetric")},
    {"styleRows", QT_TRANSLATE_NOOP("CIntrospection", "Equalizer count bars")},
    {"styleColor", QT_TRANSLATE_NOOP("CIntrospection", "Equalizer color")},
    {"imagesList", QT_TRANSLATE_NOOP("CIntrospection", "Animation frames")},
    {"inverted", QT_TRANSLATE_NOOP("CIntrospection", "Reverse playback")},
    {"frameRate", QT_TRANSLATE_NOOP("CIntrospection", "Fps")},
    {"plainText", QT_TRANSLATE_NOOP("CIntrospection", "Text")},
    {"richText", QT_TRANSLATE_NOOP("CIntrospection", "Text")},
    {"pictureFile", QT_TRANSLATE_NOOP("CIntrospection", "Image file")},
    {"picturePlacement", QT_TRANSLATE_NOOP("CIntrospection", "Image position")},
    {"proportions", QT_TRANSLATE_NOOP("CIntrospection", "Image size")},
    {"margins", QT_TRANSLATE_NOOP("CIntrospection", "Text margins")},
    {"horizontalAlignment", QT_TRANSLATE_NOOP("CIntrospection", "Horizontal alignment")},
    {"verticalAlignment", QT_TRANSLATE_NOOP("CIntrospection", "Vertical alignment")},
    {"lineHeightMode", QT_TRANSLATE_NOOP("CIntrospection", "Line height mode")},
    {"lineHeight", QT_TRANSLATE_NOOP("CIntrospection", "Line height")},
    {"textFormat", QT_TRANSLATE_NOOP("CIntrospection", "Text type")},
    {"columns", QT_TRANSLATE_NOOP("CIntrospection", "Columns")},
    {"columnMargin", QT_TRANSLATE_NOOP("CIntrospection", "Columns spacing")},
    {"wrapMode", QT_TRANSLATE_NOOP("CIntrospection", "Wrap mode")},
    {"deviceId", QT_TRANSLATE_NOOP("CIntrospection", "Device")},
    {"chartType", QT_TRANSLATE_NOOP("CIntrospection", "Chart type")},
    {"legendVisible", QT_TRANSLATE_NOOP("CIntrospection", "Show legend")},
    {"legendAlignment", QT_TRANSLATE_NOOP("CIntrospection", "Labels alignment")},
    {"labelSize", QT_TRANSLATE_NOOP("CIntrospection", "Labels size")},
    {"backgroundImage", QT_TRANSLATE_NOOP("CIntrospection", "Background image")},
    {"mapMask", QT_TRANSLATE_NOOP("CIntrospection", "Mask image")},
    {"mapWidth", QT_TRANSLATE_NOOP("CIntrospection", "Mask width")},
    {"mapHeight", QT_TRANSLATE_NOOP("CIntrospection", "Mask height")},
    {"mapBorderSize", QT_TRANSLATE_NOOP("CIntrospection", "Mask border")},
    {"mapRadius", QT_TRANSLATE_NOOP("CIntrospection", "Mask radius")},
    {"movable", QT_TRANSLATE_NOOP("CIntrospection", "Enable drag")},
    {"showLabels", QT_TRANSLATE_NOOP("CIntrospection", "Show labels")},
    {"orientation", QT_TRANSLATE_NOOP("CIntrospection", "Direction")},
    {"carousel", QT_TRANSLATE_NOOP("CIntrospection", "Carousel effect")},
    {"showControls", QT_TRANSLATE_NOOP("CIntrospection", "Show buttons")},
    {"iconsMode", QT_TRANSLATE_NOOP("CIntrospection", "Icons")},
    {"labelsBackgroundColor", QT_TRANSLATE_NOOP("CIntrospection", "Labels background color")},
    {"enableGridView", QT_TRANSLATE_NOOP("CIntrospection", "Enable album")},
    {"snapOneItem", QT_TRANSLATE_NOOP("CIntrospection", "Snap one item")},
    {"showIconsBg", QT_TRANSLATE_NOOP("CIntrospection", "Show icons background")},
    {"listSpacing", QT_TRANSLATE_NOOP("CIntrospection", "Spacing")},
    {"galleryStyle", QT_TRANSLATE_NOOP("CIntrospection", "Gallery style")},
    {"twoImagesBook", QT_TRANSLATE_NOOP("CIntrospection", "Two pages")},
    {"shadowEffect", QT_TRANSLATE_NOOP("CIntrospection", "Shadow effect")},
    {"albumOnStart", QT_TRANSLATE_NOOP("CIntrospection", "Album on start")},
    {"enableZoomImage", QT_TRANSLATE_NOOP("CIntrospection", "Enable zoom")},
    {"bookPageColor", QT_TRANSLATE_NOOP("CIntrospection", "Page color")},
    {"mapUrl", QT_TRANSLATE_NOOP("CIntrospection", "Embed map code")},
    {"smartScale", QT_TRANSLATE_NOOP("CIntrospection", "Smart scale")},
    {"webUrl", QT_TRANSLATE_NOOP("CIntrospection", "Web url")},
    {"snapshot", QT_TRANSLATE_NOOP("CIntrospection", "Web snapshot")},
    {"webVideoUrl", QT_TRANSLATE_NOOP("CIntrospection", "Youtube Channel or Video URL")},
    {"hd", QT_TRANSLATE_NOOP("CIntrospection", "HD quality")},
    {"x", QT_TRANSLATE_NOOP("CIntrospection", "x position")},
    {"y", QT_TRANSLATE_NOOP("CIntrospection", "y position")},
    {"width", QT_TRANSLATE_NOOP("CIntrospection", "width")},
    {"height", QT_TRANSLATE_NOOP("CIntrospection", "height")},
    {"rotationX", QT_TRANSLATE_NOOP("CIntrospection", "rotation x")},
    {"rotationY", QT_TRANSLATE_NOOP("CIntrospection", "rotation y")},
    {"rotationZ", QT_TRANSLATE_NOOP("CIntrospection", "rotation z")},
    {"rotationXOriginX", QT_TRANSLATE_NOOP("CIntrospection", "origin x")},
    {"rotationXOriginY", QT_TRANSLATE_NOOP("CIntrospection", "origin x")},
    {"rotationYOriginX", QT_TRANSLATE_NOOP("CIntrospection", "origin y")},
    {"rotationSnap", QT_TRANSLATE_NOOP("CIntrospection", "rotation point")},
    {"expansible", QT_TRANSLATE_NOOP("CIntrospection", "Maximizable")},
    {"masterBlock", QT_TRANSLATE_NOOP("CIntrospection", "Show on child")},
    {"interactive", QT_TRANSLATE_NOOP("CIntrospection", "Interactive")},
    {"stationary", QT_TRANSLATE_NOOP("CIntrospection", "Fixed")},
    {"action", QT_TRANSLATE_NOOP("CIntrospection", "Actions")},
};

// Must stay equal to the name in the project's row of the catalogue. isSecretProperty() compares
// against this string and nothing else ties the two together, so renaming the property in the
// table alone would compile without complaint and end the masking. The row itself stays in the
// catalogue: the property is listed like the others, and just its value is hidden when it is
// formatted with its name.
const char secretPropertyName[] = "applicationPasswordHash";

// Command names show values up to this length; longer ones are cut.
constexpr int maxValueLength = 64;
// An array and not a pointer, because formatPropertyValue() takes its length from sizeof: four
// bytes with the terminator, so three characters. Declared as a pointer it would yield the size of
// the pointer, for example 8 - 1 = 7 on a 64-bit platform, and long values would be cut after 57
// characters and not after 61. Keep the text to Latin-1, so that one byte stays one character when
// QLatin1String appends it.
const char ellipsis[] = "...";

} // namespace

// ---- CIntrospectionProperty ---------------------------------------------

QStringList CIntrospectionProperty::getTextList() const
{
    // The property stores its type as a string, and that string is the key for the choices. The
    // list is asked for again on each call and nothing is kept here, so a changed type takes
    // effect at once. A type without a list of choices, such as "int", gives an empty list, which
    // a caller can use to tell a free value from a choice.
    return CIntrospection::getEnumValueTextList(type);
}

// The counterpart of getTextList(), giving the values that stand behind the choices. Both pass the
// same type string, and both lookups test it in the same way, so for one property either both find
// a list of choices or both fall through to an empty one.
QList<QVariant> CIntrospectionProperty::getDataList() const
{
    // The answer depends on the type alone, not on the name or the spec. Two properties of type
    // "Qt::Alignment", such as "picturePlacement" of a text block and "legendAlignment" of a chart
    // block, therefore get the same values, even where one of them can use just some of these.
    return CIntrospection::getEnumValueDataList(type);
}

// Equality covers the owner as well as the property. This matters because names repeat across the
// catalogue: "radius" is a double in the text, gallery and circle-menu groups, with the same text
// each time, so without the spec these entries would compare equal. Qt containers use this
// operator for searches such as contains() and indexOf(), so what counts as the same property
// there is decided here.
bool CIntrospectionProperty::operator==(const CIntrospectionProperty &other) const
{
    // The comparison stops at the first difference, and the name, which differs most often, comes
    // first. The text takes part too: "currentIndex" is an int in several groups but is labelled
    // "Index", "Row number" or "Current index". A field added to the class later has no influence
    // on equality until it is added to this line.
    return name == other.name && type == other.type && text == other.text && spec == other.spec;
}

// ---- Property catalogue -------------------------------------------------

QVector<CIntrospectionProperty> CIntrospection::getPropertiesInfo(const CScriptObjectSpec &spec)
{
    // Starts empty and is the one place where the entries are gathered. Each call makes its own
    // list, so callers can change what they get without touching the catalogue or another caller's
    // list. It is declared before the builder because the builder is given its address.
    QVector<CIntrospectionProperty> result;
    // The builder gets a pointer to the local list, not a copy, so the list has to outlive it.
    // Locals are destroyed in reverse order of declaration, which makes the present order the
    // right one; swapping the two lines would not compile. The spec says which object, and which
    // part of it, the properties are wanted for.
    IntrospectionPropertyInfoBuilder builder(&result, spec);
    // The whole table goes in, and choosing the groups is left to the builder. A row carries just
    // a name, a type and a text, so its place below a group entry is what ties it to an object
    // kind: a row moved past the next propertyGroup() would change owner. The count comes from
    // std::size, so added rows are included without further work, and a table turned into a
    // pointer would be refused by the compiler, where a division of sizeof values could give a
    // wrong count.
    builder.build(propertyTable, std::size(propertyTable));
    // The list is returned by value, so nothing the caller holds refers to this function's locals.
    // If no entry was added for the spec, the caller gets an empty list; this function itself
    // neither logs nor reports that case.
    return result;
}

// Entry point for callers that hold an object and not a spec. It derives the spec and then takes
// the ordinary path, so an object and its spec lead to the same list, and a change to the
// catalogue reaches both kinds of caller.
QVector<CIntrospectionProperty> CIntrospection::getBasePropertiesInfo(const CBase *base)
{
    // The check has to stand before getSpecForBase(), so that no spec is asked for when there is
    // no object. It covers a null pointer and nothing more: a pointer to an object that was
    // already deleted passes it, so the caller must make sure that the object is still alive.
    if (!base) {
        // A null object is treated as a mistake of the caller worth a message, but not as a reason
        // to stop the program. Q_FUNC_INFO puts the full signature into the message, which tells
        // this lookup apart from others in the log.
        qWarning() << Q_FUNC_INFO << "no object given";
        // The caller can loop over the empty list without a test of its own. The return value
        // alone doesn't tell a missing object from an object that has no listed properties; the
        // warning in the log is the difference.
        return QVector<CIntrospectionProperty>();
    }
    // The spec is a temporary that lives until the end of this full expression, so it is still
    // valid while getPropertiesInfo() and the builder inside it use it by reference. The object
    // serves just to make the spec; the values of its properties are not read by the code here.
    return getPropertiesInfo(getSpecForBase(base));
}

// Finds one property by building the full list for the spec and searching it. The spec is needed
// because a name alone is ambiguous: "size" is an int in the font groups but a double in the bar
// style, and "width" is a double for a block or group but an int in the circle-menu style. Code
// that looks up many names for the same spec does less work by calling getPropertiesInfo() once
// and searching that list itself.
CIntrospectionProperty CIntrospection::getPropertyInfo(const CScriptObjectSpec &spec, const QString &name)
{
    // Nothing is cached, so the table is worked through again on every call, whether the name
    // exists or not. Going through getPropertiesInfo() keeps the two lookups in step: a property
    // is found here exactly when it is in the list that callers see for the same spec.
    const QVector<CIntrospectionProperty> properties = getPropertiesInfo(spec);
    // The list is const, so the loop uses constant iterators and can't make the container detach
    // and copy its data. Binding by reference spares a copy of the strings in each entry that is
    // passed over.
    for (const CIntrospectionProperty &property : properties) {
        // The comparison is exact and respects case, so "Title" doesn't find "title". The first
        // hit wins, which means that the order of the list decides if it ever holds one name
        // twice. The match is copied on return and stays valid after the local list is gone.
        if (property.name == name)
            return property;
    }
    // An unknown name yields a default-constructed property, without a warning. Getting a result
    // is therefore no proof that the name exists for this spec, and a caller that takes names from
    // outside has to check what came back before using it.
    return CIntrospectionProperty();
}

// ---- Texts and values ---------------------------------------------------

QString CIntrospection::getPropertyText(const QString &name)
{
    // A plain scan from top to bottom, with work that grows with the table; it suits texts made
    // once for a command, less so a tight loop. No spec comes in, so the object can't influence
    // the text: "width" gives the same answer for a block and for the circle menu. Where the
    // object matters, the text of a catalogue entry is the better source.
    for (const ShortText &entry : shortTextTable) {
        // QLatin1String wraps the key without building a QString for each entry. The text is
        // translated on a hit, at call time and not when the table is set up, so it follows the
        // translators installed at that moment. For this to work, the context given to
        // QT_TRANSLATE_NOOP in the table has to be the one that tr() uses here, the class name
        // "CIntrospection".
        if (name == QLatin1String(entry.name))
            return tr(entry.text);
    }
    // A property without a short text still gets a usable answer: "zOrder" has no entry and comes
    // back as "zOrder", untranslated. New catalogue rows therefore work without an entry in the
    // short table. An empty name comes back empty, and an unknown one is not reported.
    return name;
}

// Turns a value into text for display, not for storage: the result may be translated or cut, so it
// can't be converted back. The two boolean words are tested first, then short values pass
// unchanged, and what remains is shortened. This overload doesn't know which property the value
// belongs to and so does no masking; use the overload with a property name where the name is
// known.
QString CIntrospection::formatPropertyValue(const QString &value)
{
    // Booleans arrive here as text, and just the exact lower-case word is recognised: "true"
    // becomes the translation of "on", while "True" and "1" go on to the length check and come
    // back unchanged. The type isn't known here, so a string property that holds the word "true"
    // is shown in the same way.
    if (value == QLatin1String("true"))
        return tr("on");
    // The counterpart for "false", with the same exact match. An empty value is not taken for
    // "false": it fails both tests and is returned as it is by the length check below.
    if (value == QLatin1String("false"))
        return tr("off");
    // The limit is inclusive: 64 units pass unchanged and 65 are cut. QString counts UTF-16 units,
    // so a character outside the basic plane, such as many emoji, counts as two. The check also
    // protects the code below: past this point the value has at least 65 units, so the position
    // read there, at most index 60, exists.
    if (value.size() <= maxValueLength)
        return value;
    // Room for the dots is taken off before the cut, so that the limit holds for the finished
    // text: 64 - 3 leaves 61 units of the value. The subtraction of one drops the terminator that
    // sizeof counts. If the limit or the dots are changed, the limit has to stay longer than the
    // dots, or the index used next would fall below zero.
    int cut = maxValueLength - int(sizeof(ellipsis) - 1);
    // Never split a character made of a surrogate pair.
    if (value.at(cut - 1).isHighSurrogate())
        --cut;
    // The result has 61 + 3 = 64 units, or 60 + 3 = 63 when the cut moved back by one. For
    // example, with a high surrogate at index 60 the cut goes from 61 to 60, and both halves of
    // the pair are left out. As the result is within the limit, formatting it a second time would
    // return it unchanged.
    return value.left(cut) + QLatin1String(ellipsis);
}

// The overload for callers that know which property the value belongs to. It adds the masking and
// leaves everything else to the version without a name, so booleans and long texts look the same
// through both. Texts that end up in command names should come through here, since the other
// overload would show a password hash like any other string.
QString CIntrospection::formatPropertyValue(const QString &value, const QString &propertyName)
{
    // This test has to come before the general formatting. In the other order, a hash longer than
    // 64 units would already have been reduced to its first 61, and those would be readable. An
    // empty value stays empty, so a cleared password can still be told from one that is set, while
    // any other content gives the same mask: a change from one hash to another shows two equal
    // texts.
    if (isSecretProperty(propertyName))
        return value.isEmpty() ? QString() : maskedValue();
    // From here on the name plays no part. A value under an unknown or empty name is formatted
    // like an ordinary one, because just the listed secret name leads to the mask.
    return formatPropertyValue(value);
}

// The single place that decides which values are hidden. Code that shows or writes out values by
// another route can ask here and use maskedValue(), so that it agrees with formatPropertyValue().
// A further secret property has to be added to this test, and then both the formatting and such
// callers follow.
bool CIntrospection::isSecretProperty(const QString &name)
{
    // An exact match that respects case, against the bare property name. A name with a prefix or a
    // path in front of it would not match, so callers have to pass the name as it stands in the
    // catalogue. The object isn't considered: a property of this name would be masked on any kind
    // of object.
    return name == QLatin1String(secretPropertyName);
}

// Gives the replacement text without taking the value as an argument, so nothing of the value can
// find its way into it. The eight bullets are made from a code point and not from a literal, which
// keeps them independent of the encoding of the source. At eight units the mask is far below the
// limit of 64, so it would also survive the general formatting unchanged.
QString CIntrospection::maskedValue()
{
    // A fixed run, so that not even the length of the value shows.
    return QString(8, QChar(0x2022));
}

// Looks up the choices by the type name that catalogue rows carry as a string. It works as a pair
// with getEnumValueDataList(): one gives what the user reads, the other the values behind it. A
// type added to one of them needs the same branch in the other, or a caller that uses both would
// get texts without values or values without texts.
QStringList CIntrospection::getEnumValueTextList(const QString &typeName)
{
    // The name has to match the spelling in the catalogue, with its scope: "Alignment" alone would
    // not be found, and neither would "Qt::Orientation", which is a type of its own. All rows of
    // this type get the full list, whether they stand for a horizontal or a vertical alignment;
    // the property name isn't known here, so the list can't be narrowed.
    if (typeName == QLatin1String("Qt::Alignment"))
        return alignmentTextList();
    // Every other type name ends here, plain ones such as "int" and named ones such as
    // "CEnums::FillMode" alike. An empty list means that no choices are offered by this function,
    // not that the type is invalid; no warning is given, so a misspelled type name looks the same.
    return QStringList();
}

// The values come as QVariant, so that one signature can serve types with different value classes.
// The caller has to convert an element to the type it expects. The list is picked by the type name
// alone, as for the texts, and no object or current value is involved.
QList<QVariant> CIntrospection::getEnumValueDataList(const QString &typeName)
{
    // The same test as in getEnumValueTextList(), and it has to stay the same: the two functions
    // share no code that would keep them in step. Callers that pair a text with a value by
    // position also depend on both alignment lists having the same order and length, so a change
    // to one of those lists calls for a look at the other.
    if (typeName == QLatin1String("Qt::Alignment"))
        return alignmentDataList();
    // The fallback mirrors the one for the texts, so a type without choices gives two empty lists
    // that still agree in length. Code that fills a selection from both can run its loop without a
    // special case, and should check for empty before it takes a first element.
    return QList<QVariant>();
}
