/*
 * Turns the property texts of a page object and its sub-objects into typed, range-held values that
 * QML binds to by name. CRuntimeValues makes a map on first request and keeps it, giving it a
 * function that reads one row's text. That text passes through soundValue into m_values; a later
 * propertyChanged from the source runs refresh, and notify tells the bindings if the value
 * differs. TableMap's meta-object is built at run time, with one row number indexing table,
 * values, properties and change signals. QML writes go straight into m_values through qt_metacall
 * and last until that row is refreshed.
 */
#include "cruntimevalues.h"

#include "model/cbase.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cgeneratedclass.h"
#include "model/cmagazine.h"
#include "model/cpropertytable.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylefont.h"
#include "model/cstylemagazine.h"

#include <QColor>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The ranges of the numeric properties that the page view draws with. A
// value outside its range is held at the nearer end.
struct Range
{
    // Compared as exact text with the class name the map was made with, so a base class's rows do
    // not reach a derived class. This is why CPageItem, CBlock and CBlockGroup repeat the same
    // four rows.
    const char *className;
    const char *name;
    // Both ends are allowed values. They are doubles for integer properties too, which are widened
    // for the comparison and cut back to int afterwards.
    double min;
    double max;
};

// A property without a row here keeps whatever finite number its text gives. The first match wins,
// so a second row for the same class and name would have no effect.
const Range ranges[] = {
    {"CPageItem", "width", 0, 10},
    {"CPageItem", "height", 0, 10},
    {"CPageItem", "x", -10, 10},
    {"CPageItem", "y", -10, 10},
    {"CBlock", "width", 0, 10},
    {"CBlock", "height", 0, 10},
    {"CBlock", "x", -10, 10},
    {"CBlock", "y", -10, 10},
    {"CBlockGroup", "width", 0, 10},
    {"CBlockGroup", "height", 0, 10},
    {"CBlockGroup", "x", -10, 10},
    {"CBlockGroup", "y", -10, 10},
    {"CBlock", "rotationX", -3600, 3600},
    {"CBlock", "rotationY", -3600, 3600},
    {"CBlock", "rotationZ", -3600, 3600},
    {"CBlock", "rotationXOriginX", -1, 2},
    {"CBlock", "rotationXOriginY", -1, 2},
    {"CBlock", "rotationYOriginX", -1, 2},
    {"CBlock", "zOrder", -100000, 100000},
    {"CStyle", "blockBackgroundFillMode", 0, 6},
    {"CStyle", "blockMaskFillMode", 0, 6},
    {"CStyle", "blockOverlayFillMode", 0, 6},
    {"CStyle", "blockEffectFillMode", 0, 6},
    {"CStyle", "blockEffectStrength", 0, 99},
    {"CStyle", "blockBorderRadius", 0, 1920},
    {"CStyle", "blockBorderWidth", 0, 10},
    {"CStyle", "blockResizeDuration", 0, 10000},
    {"CStyle", "blockResizeAnimation", 0, 40},
    {"CStyle", "blockMarginLeft", 0, 50},
    {"CStyle", "blockMarginRight", 0, 50},
    {"CStyle", "blockMarginTop", 0, 50},
    {"CStyle", "blockMarginBottom", 0, 50},
    {"CStyle", "blockTitleMarginTop", 0, 200},
    {"CStyle", "blockTitleMarginLeft", 0, 200},
    {"CStyle", "blockTitleMarginRight", 0, 200},
    {"CStyle", "blockTitleMarginBottom", 0, 200},
    {"CStyle", "blockOpacity", 0, 1},
    {"CStyle", "blockControls", 0, 2},
    {"CStyle", "blockToolbarHeight", 0, 1},
    {"CStyle", "controlBorderSize", 0, 1000},
    {"CStyle", "controlRadius", 0, 10000},
    {"CStyle", "controlButtonImageSize", 0, 1},
    {"CStyle", "controlSliderSize", 0, 1},
    {"CStyle", "controlTumblerVisible", 1, 99},
    {"CStyle", "pageBackgroundFillMode", 0, 6},
    {"CStyle", "pageOverlayFillMode", 0, 6},
    {"CStyle", "pageX", 0, 700},
    {"CStyle", "pageY", 0, 700},
    {"CStyle", "pageWidth", 100, 800},
    {"CStyle", "pageHeight", 100, 800},
    {"CStyle", "pageScrollSize", 0, 2},
    {"CStyle", "pageScrollRadius", 0, 100},
    {"CStyle", "pageMinZoom", 0.1, 20},
    {"CStyle", "pageMaxZoom", 0.1, 20},
    {"CStyleFont", "size", 1, 256},
    {"CStyleFont", "weight", 0, 99},
    {"CStyleFont", "capitalization", 0, 4},
    {"CStyleFont", "letterspacing", -100, 100},
    {"CStyleFont", "wrapMode", 0, 4},
    {"CStyleFont", "lineHeightMode", 0, 1},
    {"CStyleFont", "lineHeight", 1, 1000},
    {"CMagazine", "barFillWidth", 1, 100},
    {"CMagazine", "barFillHeight", 1, 100},
    {"CMagazine", "width", 1, 16384},
    {"CMagazine", "height", 1, 16384},
    {"CStyleBar", "size", 0, 50},
    {"CStyleBar", "gradient", 0, 100},
    {"CStyleBar", "toolbarSpacing", 0, 1},
    {"CStyleBar", "toolbarPadding", 0, 0.75},
    {"CStyleBar", "toolbarMargin", 0, 1},
    {"CArticleDelegate", "proportions", 0, 1},
    {"CArticleDelegate", "margins", 0, 50},
    {"CArticleDelegate", "textFormat", 0, 1},
    {"CArticleDelegate", "columns", 1, 20},
    {"CArticleDelegate", "columnMargin", 0, 50},
    {"CArticleDelegate", "radius", 0, 1},
    {"CGalleryDelegate", "orientation", 1, 2},
    {"CGalleryDelegate", "carousel", 2, 6},
    {"CGalleryDelegate", "fillMode", 0, 6},
    {"CGalleryDelegate", "iconsMode", 0, 2},
    {"CGalleryDelegate", "listSpacing", 0, 10},
    {"CGalleryDelegate", "galleryStyle", 0, 3},
    {"CGalleryDelegate", "radius", 0, 1},
    {"CGalleryDelegate", "itemIndex", 0, 1000000},
    {"CGalleryLabelFont", "size", 1, 99},
    {"CAudioDelegate", "styleRows", 1, 1024},
    {"CWebDelegate", "popupBehavior", 0, 1},
    {"CWebDelegate", "loadProgress", 0, 100},
    {"CVideoDelegate", "fillMode", 0, 2},
    {"CAnimationDelegate", "fillMode", 0, 6},
    {"CAnimationDelegate", "frameRate", 0.1, 240},
    {"CCameraDelegate", "fillMode", 0, 6},
    {"CPdfDelegate", "orientation", 1, 2},
    {"CPdfDelegate", "carousel", 0, 6},
    {"CPdfDelegate", "fillMode", 0, 6},
    {"CInteractiveImageDelegate", "mapWidth", 10, 100},
    {"CInteractiveImageDelegate", "mapHeight", 10, 100},
    {"CInteractiveImageDelegate", "mapBorderSize", 0, 99},
    {"CInteractiveImageDelegate", "mapRadius", 0, 100},
    {"CInteractiveImageDelegate", "iconHeight", 0, 1},
    {"CModel3DDelegate", "brightness", 0, 10},
    {"CModel3DDelegate", "autoRotationSpeed", 0, 360},
    {"CChartDelegate", "chartType", 0, 9},
    {"CChartDelegate", "labelSize", 1, 99},
    {"CTableDelegate", "tableLayoutType", 0, 2},
    {"CTableDelegate", "rowHeight", 0, 100},
    {"CTableDelegate", "itemMargins", 0, 25},
    {"CTableDelegate", "itemWidth", 1, 100},
    {"CTableDelegate", "itemHeight", 1, 100},
    {"CTableDelegate", "gridRows", 1, 99},
    {"CTableDelegate", "gridColumns", 1, 99},
    {"CTableDelegate", "scrollOrientation", 1, 2},
    {"CTableDelegate", "itemBorderSize", 0, 99},
    {"CTableDelegate", "selectedItemBorderSize", 0, 99},
    {"CTableDelegate", "cachedPages", 1, 10},
    {"CControlsDelegate", "stepSize", 0, 1e9},
};

// Returns null when the property has no limits, which soundValue takes as leave the number alone.
// The pointer is into the static array and stays valid.
const Range *rangeOf(const char *className, const char *name)
{
    for (const Range &range : ranges) {
        if (std::strcmp(range.className, className) == 0 && std::strcmp(range.name, name) == 0)
            return &range;
    }
    return nullptr;
}

// Matches "color" itself or a longer name ending in a capitalised "Color": "fillColor" passes,
// while "colorMode" and a bare "Color" do not.
bool isColourName(const char *name)
{
    const size_t length = std::strlen(name);
    // The length test comes first because name + length - 5 would point before the start of a
    // shorter name.
    return std::strcmp(name, "color") == 0 || (length > 5 && std::strcmp(name + length - 5, "Color") == 0);
}

// One shared instance, since meta-objects are looked up by the table's address: every map without
// a source then finds the same entry instead of adding another.
const CPropertyTable &emptyTable()
{
    static const CPropertyTable table;
    return table;
}

QVariant defaultValue(const CPropertyTable &table, int index)
{
    return table.defaults().value(index);
}

} // namespace

// ---- The maps' meta-objects ------------------------------------------------

namespace {

// A meta-object in the layout moc writes: one property of type QVariant per
// row of a property table, each with a change signal of its own ("nameChanged",
// no arguments), below CRuntimeMap's own.
class MapMetaObject
{
public:
    // Builds the strings first, then the integer table that refers to them by number, then the
    // QMetaObject that points at both. For two rows the integer table has 14 header entries,
    // signals from 14, return types from 24, properties from 26 and the properties' signal numbers
    // from 32, closed by a zero at 34.
    explicit MapMetaObject(const CPropertyTable &table)
    {
        const int count = table.count();
        // The strings: the class name, an empty text (the signals' tag),
        // then each row's name and its signal's.
        QVector<QByteArray> texts{QByteArrayLiteral("CRuntimeMap"), QByteArray()};
        // Row i adds two texts in a fixed order, which the index formulas further down rely on.
        for (int i = 0; i < count; ++i) {
            const QByteArray name(table.at(i).name);
            texts << name << name + QByteArrayLiteral("Changed");
        }
        // Each text gets its own terminator because Qt hands some of them out as plain C strings,
        // the class name among them. The buffer has to be complete before the headers are filled:
        // appending may move it, and the offsets would then point to the old place.
        for (const QByteArray &text : qAsConst(texts))
            m_chars += text + '\0';
        m_strings.reset(new QByteArrayData[size_t(texts.size())]());
        int at = 0;
        for (int i = 0; i < texts.size(); ++i) {
            QByteArrayData &string = m_strings[i];
            // A reference count of -1 marks the data as static, so Qt neither counts nor frees it
            // when a QByteArray is made over it.
            string.ref.atomic.storeRelaxed(-1);
            string.size = texts.at(i).size();
            string.alloc = 0;
            string.capacityReserved = 0;
            // The offset is measured from the header itself, not from the start of the buffer, so
            // neither may move afterwards. With "CRuntimeMap" being 11 characters long, the texts
            // start at 0, 12 and 13: the class name, the empty text and the first row's name.
            string.offset = reinterpret_cast<const char *>(m_chars.constData() + at) - reinterpret_cast<const char *>(&string);
            at += texts.at(i).size() + 1;
        }
        // Texts 0 and 1 are the class name and the empty tag, so row 0 has its name at 2 and its
        // signal at 3, and row 3 has them at 8 and 9.
        auto nameOf = [](int row) { return uint(2 + 2 * row); };
        auto signalNameOf = [](int row) { return uint(3 + 2 * row); };
        // The section starts follow from the entry sizes: 14 header fields, then five numbers per
        // signal and one return type per signal. A field added to any section shifts the starts
        // after it.
        const uint methods = 14;
        const uint parameters = methods + 5 * uint(count);
        const uint properties = parameters + uint(count);
        // The method count and the signal count are both the row count, as the class adds no slots
        // or invokable methods. The first number is the layout revision, which fixes the meaning
        // of everything that follows.
        m_data = {8, 0, 0, 0, uint(count), methods, uint(count), properties, 0, 0, 0, 0, 0, uint(count)};
        // Signals: name, argument count, parameters, tag, flags (public signal).
        for (int i = 0; i < count; ++i)
            m_data << signalNameOf(i) << 0 << parameters + uint(i) << 1 << 0x06;
        // Each signal returns nothing.
        for (int i = 0; i < count; ++i)
            m_data << uint(QMetaType::Void);
        // Properties: name, type, flags (readable, writable, designable,
        // scriptable, stored, editable resolved, with a change signal).
        for (int i = 0; i < count; ++i)
            m_data << nameOf(i) << uint(QMetaType::QVariant) << 0x00495003;
        // Property i is announced by signal i, counted from this class's first signal. notify
        // depends on this pairing.
        for (int i = 0; i < count; ++i)
            m_data << uint(i);
        m_data << 0;
        // Naming CRuntimeMap as the parent puts its methods before these in the global numbering,
        // so its valueChanged signal stays reachable.
        m_meta.d.superdata = &CRuntimeMap::staticMetaObject;
        m_meta.d.stringdata = m_strings.get();
        m_meta.d.data = m_data.constData();
        // With no static metacall, Qt sends property reads and writes through the object's virtual
        // qt_metacall, where TableMap answers them.
        m_meta.d.static_metacall = nullptr;
        m_meta.d.relatedMetaObjects = nullptr;
        m_meta.d.extradata = nullptr;
    }
    // A copy would carry pointers and offsets into the buffers of the object it was copied from.
    MapMetaObject(const MapMetaObject &) = delete;
    MapMetaObject &operator=(const MapMetaObject &) = delete;

    const QMetaObject *meta() const { return &m_meta; }

    // The meta-object of table's maps, made once; it stays as long as the
    // program, as the tables do, so the list of them is never taken down
    // (maps may outlive the statics that go at exit).
    static const QMetaObject *of(const CPropertyTable &table)
    {
        static auto *made = new QHash<const CPropertyTable *, const MapMetaObject *>;
        // A reference into the hash: operator[] inserts a null entry for a new table, and the
        // assignment below fills it in place. The key is the address, so two tables with equal
        // rows still get separate meta-objects.
        const MapMetaObject *&found = (*made)[&table];
        if (!found)
            found = new MapMetaObject(table);
        return found->meta();
    }

private:
    // Stays unchanged after the constructor, because the string headers hold distances into this
    // buffer.
    QByteArray m_chars;
    // The string data headers of moc's layout: each views its text in m_chars.
    std::unique_ptr<QByteArrayData[]> m_strings;
    // m_meta keeps a bare pointer to these numbers, so they must live as long as it does and not
    // be appended to later.
    QVector<uint> m_data;
    QMetaObject m_meta = {};
};

// A map with its table's meta-object: QML reads and writes its keys as
// properties, and binds to their change signals.
class TableMap final : public CRuntimeMap
{
public:
    // The base constructor has filled m_values by the time m_meta is set, so nothing in it may
    // send a change signal.
    TableMap(const CPropertyTable &table, const char *className, TextOf textOf, QObject *parent)
        : CRuntimeMap(table, className, std::move(textOf), parent)
        , m_meta(MapMetaObject::of(table))
    {
    }

    // The class has no Q_OBJECT, so this override is what shows the rows to QML. Without it the
    // object would report CRuntimeMap's meta-object, which has no properties.
    const QMetaObject *metaObject() const override { return m_meta; }

    // Follows the contract of moc's own code: each level handles the ids that belong to it,
    // subtracts their count and returns the rest, a negative result meaning the call has been
    // dealt with.
    int qt_metacall(QMetaObject::Call call, int id, void **argv) override
    {
        // The base takes its share first. What is left is counted from this class's first signal
        // or property and is therefore the row number.
        id = CRuntimeMap::qt_metacall(call, id, argv);
        if (id < 0)
            return id;
        const int own = m_values.size();
        switch (call) {
        case QMetaObject::InvokeMetaMethod:
            // A change signal called by its meta-method.
            if (id < own)
                notify(id);
            return id - own;
        case QMetaObject::RegisterMethodArgumentMetaType:
        case QMetaObject::RegisterPropertyMetaType:
            // Nothing to register: the signals have no arguments, and
            // QVariant is a built-in type.
            if (id < own)
                *static_cast<int *>(argv[0]) = -1;
            return id - own;
        case QMetaObject::ReadProperty:
            if (id < own)
                *static_cast<QVariant *>(argv[0]) = m_values.at(id);
            return id - own;
        case QMetaObject::WriteProperty:
            if (id < own) {
                // The value is stored as QML wrote it, without soundValue's typing and range.
                const QVariant value = *static_cast<QVariant *>(argv[0]);
                if (m_values.at(id) != value) {
                    m_values[id] = value;
                    notify(id);
                    // Sent for writes from QML but not from setValue, so a listener can tell them
                    // from refreshes and from insert. The row's own change signal goes first, and
                    // bindings have been told by the time a listener runs.
                    emit valueChanged(table().nameText(id), value);
                }
            }
            return id - own;
        case QMetaObject::ResetProperty:
        case QMetaObject::QueryPropertyDesignable:
        case QMetaObject::QueryPropertyScriptable:
        case QMetaObject::QueryPropertyStored:
        case QMetaObject::QueryPropertyEditable:
        case QMetaObject::QueryPropertyUser:
            return id - own;
        default:
            return id;
        }
    }

protected:
    // The index is local to m_meta, where signal and row numbers agree; activate adds the offset
    // of the inherited signals itself.
    void notify(int index) override { QMetaObject::activate(this, m_meta, index, nullptr); }

private:
    const QMetaObject *m_meta;
};

} // namespace

// ---- CRuntimeMap ------------------------------------------------------------

CRuntimeMap *CRuntimeMap::create(const CPropertyTable &table, const char *className, TextOf textOf, QObject *parent)
{
    // The parent owns the map; with a null parent the caller does.
    return new TableMap(table, className, std::move(textOf), parent);
}

// The table and the class name are kept as bare pointers and must outlive the map. The callers
// here pass literals or a meta-object's class name, which is static text.
CRuntimeMap::CRuntimeMap(const CPropertyTable &table, const char *className, TextOf textOf, QObject *parent)
    : QObject(parent)
    , m_table(&table)
    , m_className(className)
    , m_textOf(std::move(textOf))
{
    m_values.reserve(table.count());
    // Appends directly instead of calling setValue, whose notify is still pure virtual while this
    // constructor runs. No binding can exist yet, so no signal is missed.
    for (int i = 0; i < table.count(); ++i)
        m_values.append(soundValue(table, m_className, i, m_textOf(i)));
}

// Goes by way of text so that a value from elsewhere meets the same typing, default and range
// rules as one read from the object. The result is returned, not stored.
QVariant CRuntimeMap::soundValue(int index, const QVariant &value) const
{
    return soundValue(*m_table, m_className, index, CGeneratedClass::valueToText(value));
}

// The index must be a valid row, as at() does not tolerate another; refresh and insert check it
// beforehand. Skipping equal values spares bindings a needless run.
void CRuntimeMap::setValue(int index, const QVariant &value)
{
    if (m_values.at(index) == value)
        return;
    m_values[index] = value;
    notify(index);
}

// Also drops what QML or insert put into the row, since the value is read from the source again.
// An index past the last row is ignored.
void CRuntimeMap::refresh(int index)
{
    if (index < 0) {
        // Rows are set and announced one after another, so a binding that reads several of them
        // may run while later rows still hold their old values.
        for (int i = 0; i < m_table->count(); ++i)
            refresh(i);
        return;
    }
    if (m_table->contains(index))
        setValue(index, soundValue(*m_table, m_className, index, m_textOf(index)));
}

QVariant CRuntimeMap::value(const QString &key) const
{
    // A missing key gives a negative index, for which QVector::value returns an invalid QVariant
    // instead of failing.
    return m_values.value(m_table->indexOf(key));
}

// Stores the value as given; a caller that wants it typed and held in range passes it through
// soundValue first.
bool CRuntimeMap::insert(const QString &key, const QVariant &value)
{
    const int index = m_table->indexOf(key);
    if (index < 0)
        return false;
    setValue(index, value);
    return true;
}

bool CRuntimeMap::contains(const QString &key) const
{
    return m_table->indexOf(key) >= 0;
}

QStringList CRuntimeMap::keys() const
{
    QStringList keys;
    keys.reserve(m_table->count());
    for (int i = 0; i < m_table->count(); ++i)
        keys << m_table->nameText(i);
    return keys;
}

// May be called for several sources, as the style and font maps do. Having this map as the context
// ends the connections when it is destroyed, so the lambdas cannot run on a dead map. The row
// number sent by the source is used as it is, so without everyChange the source must share this
// map's table.
void CRuntimeMap::follow(CGeneratedClass *source, bool everyChange)
{
    if (!source)
        return;
    if (everyChange)
        connect(source, &CGeneratedClass::propertyChanged, this, [this] { refresh(); });
    else
        connect(source, &CGeneratedClass::propertyChanged, this, [this](int index) { refresh(index); });
}

// A text that cannot be read as the property's type gives the default, which is returned without a
// range check. Otherwise the type decides: for CStyle's blockOpacity, "1.5" becomes 1 and "-0.2"
// becomes 0.
QVariant CRuntimeMap::soundValue(const CPropertyTable &table, const char *className, int index, const QString &text)
{
    if (!table.contains(index))
        return QVariant();
    const CPropertyInfo &info = table.at(index);
    QVariant value;
    if (!CGeneratedClass::valueFromText(info.type, text, &value))
        return defaultValue(table, index);
    switch (info.type) {
    case QMetaType::Double: {
        double number = value.toDouble();
        // Tested before the range, because NaN compares false with both ends and would pass
        // through qBound in an unpredictable way. Infinity also becomes the default and not the
        // nearer end.
        if (!std::isfinite(number))
            return defaultValue(table, index);
        if (const Range *range = rangeOf(className, info.name))
            number = qBound(range->min, number, range->max);
        return number;
    }
    case QMetaType::Int:
    case QMetaType::UInt: {
        // Unsigned properties are returned as int as well, so QML sees one integer type. For
        // CBlock's zOrder, 250000 is held at 100000.
        if (const Range *range = rangeOf(className, info.name))
            return int(qBound(range->min, double(value.toInt()), range->max));
        return value.toInt();
    }
    case QMetaType::QString:
        if (isColourName(info.name) && !QColor::isValidColor(value.toString()))
            return defaultValue(table, index);
        return value;
    default:
        return value;
    }
}

// ---- CRuntimeValues ---------------------------------------------------------

CRuntimeValues::CRuntimeValues(CBase *base, QObject *parent)
    : QObject(parent)
    , m_base(base)
{
}

// The maps are QObject children of this object and are deleted with it, so the member pointers
// need no clean-up.
CRuntimeValues::~CRuntimeValues() = default;

QQmlPropertyMap *CRuntimeValues::playMap()
{
    if (!m_playMap)
        m_playMap = new QQmlPropertyMap(this);
    return m_playMap;
}

// Maps not made yet are skipped; they will read current values when first asked for.
void CRuntimeValues::resetPlayValues()
{
    for (CRuntimeMap *map : {m_baseMap, m_styleMap, m_fontMaps[0], m_fontMaps[1], m_fontMaps[2], m_contentMap,
                             m_labelFontMap, m_barMap, m_presentationMap}) {
        if (map)
            map->refresh();
    }
    if (m_playMap) {
        // clear empties the value but keeps the key, so existing bindings stay attached and read
        // undefined.
        for (const QString &key : m_playMap->keys())
            m_playMap->clear(key);
    }
}

QObject *CRuntimeValues::object() const
{
    return m_base;
}

// Returns a map even without a source, so QML that reads a key gets undefined instead of an error
// about a null object.
CRuntimeMap *CRuntimeValues::plainMap(CGeneratedClass *source)
{
    if (!source) {
        return CRuntimeMap::create(
            emptyTable(), "", [](int) { return QString(); }, this);
    }
    // The map can outlive its source, so the reader holds a guarded pointer and gives empty text
    // once the source is gone. soundValue then decides what that text stands for.
    QPointer<CGeneratedClass> guarded(source);
    auto *map = CRuntimeMap::create(
        source->propertyTable(), source->metaObject()->className(),
        [guarded](int index) { return guarded ? guarded->getProperty(index) : QString(); }, this);
    map->follow(source);
    return map;
}

CRuntimeMap *CRuntimeValues::baseMap()
{
    if (!m_baseMap)
        m_baseMap = plainMap(m_base);
    return m_baseMap;
}

// Walks from the object up through its parents, passing over those without a style. The result is
// empty once the object is gone.
QVector<CStyle *> CRuntimeValues::styleChain() const
{
    QVector<CStyle *> chain;
    for (CBase *base = m_base; base; base = base->parentBase()) {
        if (base->style())
            chain.append(base->style());
    }
    return chain;
}

CRuntimeMap *CRuntimeValues::styleMap()
{
    if (m_styleMap)
        return m_styleMap;
    CStyle *own = m_base ? m_base->style() : nullptr;
    if (!own) {
        m_styleMap = plainMap(nullptr);
        return m_styleMap;
    }
    QPointer<CStyle> guarded(own);
    // Rows are read from the object's own style, which resolves inheritance in effectiveProperty.
    // The fixed class name selects the CStyle ranges.
    m_styleMap = CRuntimeMap::create(
        own->propertyTable(), "CStyle",
        [guarded](int index) { return guarded ? guarded->effectiveProperty(index) : QString(); }, this);
    // A value inherited from further up changes when the ancestor's does.
    for (CStyle *style : styleChain())
        m_styleMap->follow(style);
    return m_styleMap;
}

// Takes 0 to 2 and returns null for any other index, unlike its sibling methods, which have no
// such case.
CRuntimeMap *CRuntimeValues::fontMap(int index)
{
    if (index < 0 || index > 2)
        return nullptr;
    if (m_fontMaps[index])
        return m_fontMaps[index];
    const QVector<CStyle *> chain = styleChain();
    QVector<QPointer<CStyleFont>> fonts;
    for (CStyle *style : chain)
        fonts.append(style->font(index));
    // A font without settings of its own stands for the font of the style
    // above; at the top, for the defaults.
    QPointer<CBase> base(m_base);
    auto *map = CRuntimeMap::create(
        CStyleFont::staticPropertyTable(), "CStyleFont",
        [base, index](int property) {
            CStyleFont *font = base ? base->drawnFont(index) : nullptr;
            return font ? font->getProperty(property)
                        : QString::fromLatin1(CStyleFont::staticPropertyTable().at(property).defaultValue);
        },
        this);
    for (const QPointer<CStyleFont> &font : fonts)
        map->follow(font, true);
    m_fontMaps[index] = map;
    return map;
}

CRuntimeMap *CRuntimeValues::contentMap()
{
    if (!m_contentMap) {
        // The cast gives null for an object that is not a block, which leads to the map without a
        // source.
        auto *block = qobject_cast<CBlock *>(m_base.data());
        m_contentMap = plainMap(block ? block->delegate() : nullptr);
    }
    return m_contentMap;
}

CRuntimeMap *CRuntimeValues::labelFont()
{
    if (!m_labelFontMap) {
        auto *block = qobject_cast<CBlock *>(m_base.data());
        // The font is found by name among the delegate's plugged objects, and the cast turns an
        // absent or unrelated object into null. plainMap then uses the font's own class name, so
        // CGalleryLabelFont sizes are held to 1 to 99 where CStyleFont allows 256.
        auto *font = block && block->delegate()
            ? qobject_cast<CGeneratedClass *>(block->delegate()->getPluggedObject(QStringLiteral("font")))
            : nullptr;
        m_labelFontMap = plainMap(font);
    }
    return m_labelFontMap;
}

CRuntimeMap *CRuntimeValues::barMap()
{
    if (!m_barMap) {
        auto *magazine = qobject_cast<CMagazine *>(m_base.data());
        // For an object that is not a magazine the map without a source is stored as well, so
        // later calls do not repeat the cast.
        m_barMap = plainMap(magazine ? magazine->styleBar() : nullptr);
    }
    return m_barMap;
}

CRuntimeMap *CRuntimeValues::presentationMap()
{
    if (!m_presentationMap) {
        auto *magazine = qobject_cast<CMagazine *>(m_base.data());
        m_presentationMap = plainMap(magazine ? magazine->styleMagazine() : nullptr);
    }
    return m_presentationMap;
}
