/*
 * Holds the toolbar's buttons as a table with one row per button, serves them to views and QML,
 * and converts them to and from XML and drag data. Records from XML or a drop have bad values
 * replaced by sanitize(), whereas setItem() uses the same check to refuse them. Changes to one
 * button end in emitRowChanged(), exchanges of the whole list in replaceItems(), and inserting,
 * removing and moving send their own row signals. All of these paths report to
 * CBase::noteTextChanged() once the list has changed. Dragging a button inserts a copy, after
 * which the view removes the original.
 */
#include "ctoolbarmodel.h"

#include "cbase.h"

#include "cobjectxml.h"

#include "capppaths.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QMimeData>
#include "cmodelreader.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

const char *const CToolBarModel::mimeType = "application/x-quillon-toolbar-buttons";
const char *const CToolBarModel::xmlElementName = "toolbar";

namespace {

// Must equal the first argument of the QT_TRANSLATE_NOOP calls below, since translations are
// looked up by context and source text.
const char *const translationContext = "CToolBarModel";
const quint32 dragMagic = 0x51544242; // "QTBB"
// Has to be raised when the fields written by mimeData() change, as dropMimeData() refuses other
// versions instead of misreading them.
const quint16 dragVersion = 1;

// Records keep their source texts, and data() translates them on reading. A text without a
// translation comes back unchanged, so custom titles pass through.
QString translated(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(translationContext, source.constData());
}

bool isBuiltInImage(const QString &name)
{
    // The prefix ":/" marks a path in the Qt resource system, which needs no file in the working
    // folder.
    return name.startsWith(QLatin1String(":/"));
}

// The fields image, imageReplaceable and visible are not set here and keep the initial values of
// the struct.
CToolBarModel::ToolBarItem makeItem(const char *action, const char *title, int horizontal, int vertical,
                                    const char *image, const char *toolTip, const char *shortcut)
{
    CToolBarModel::ToolBarItem item;
    item.action = QString::fromLatin1(action);
    item.title = QString::fromLatin1(title);
    item.horizontalAlignment = horizontal;
    item.verticalAlignment = vertical;
    item.defaultImage = QString::fromLatin1(image);
    item.toolTip = QString::fromLatin1(toolTip);
    item.shortcut = QString::fromLatin1(shortcut);
    return item;
}

// The record whose values stand in for missing or bad ones of a button.
CToolBarModel::ToolBarItem templateFor(const QString &action)
{
    const QList<CToolBarModel::ToolBarItem> known = CToolBarModel::knownItems();
    for (const CToolBarModel::ToolBarItem &item : known) {
        if (item.action == action)
            return item;
    }
    // An unknown action still gets a record: "zoom", say, becomes both action and title, and the
    // remaining fields keep the initial values of the struct.
    CToolBarModel::ToolBarItem item;
    item.action = action;
    item.title = action;
    return item;
}

// The comparison is exact, so "1", "True" and the empty text of a missing attribute all give the
// fallback.
bool boolFromText(const QStringRef &text, bool fallback)
{
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

// Replaces the values that a button may not carry with those of its
// template; returns false when something had to be replaced.
bool sanitize(CToolBarModel::ToolBarItem *item)
{
    // Looked up by the item's own action, so a bad alignment of a "home" button, for instance,
    // becomes that of the built-in home button.
    const CToolBarModel::ToolBarItem fallback = templateFor(item->action);
    bool clean = true;
    if (!CToolBarModel::isValidHorizontalAlignment(item->horizontalAlignment)) {
        item->horizontalAlignment = fallback.horizontalAlignment;
        clean = false;
    }
    if (!CToolBarModel::isValidVerticalAlignment(item->verticalAlignment)) {
        item->verticalAlignment = fallback.verticalAlignment;
        clean = false;
    }
    if (!CToolBarModel::isAcceptableImageName(item->image)) {
        // Clearing is enough, because imagePath() then turns to the default image.
        item->image.clear();
        clean = false;
    }
    // A default image has to be empty or a resource. A working-folder name here would escape
    // cacheFiles(), which looks at the image field alone.
    if (!item->defaultImage.isEmpty() && !isBuiltInImage(item->defaultImage)) {
        item->defaultImage = fallback.defaultImage;
        clean = false;
    }
    return clean;
}

} // namespace

bool CToolBarModel::ToolBarItem::operator==(const ToolBarItem &other) const
{
    // setItem() and replaceItems() stop early when records are equal, so a field left out of this
    // comparison would have its edits silently dropped.
    return title == other.title && horizontalAlignment == other.horizontalAlignment
        && verticalAlignment == other.verticalAlignment && action == other.action && image == other.image
        && defaultImage == other.defaultImage && imageReplaceable == other.imageReplaceable
        && toolTip == other.toolTip && shortcut == other.shortcut && visible == other.visible;
}

// The list is filled before a view can be attached, so neither a reset signal nor a change note is
// needed.
CToolBarModel::CToolBarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_items(defaultItems())
{
}

CToolBarModel::~CToolBarModel() = default;

QList<CToolBarModel::ToolBarItem> CToolBarModel::defaultItems()
{
    // Built on the first call and shared afterwards. QT_TRANSLATE_NOOP only marks the texts for
    // translation and leaves them in the source language; translating them here would freeze the
    // language of the first call.
    static const QList<ToolBarItem> items = {
        makeItem("previousPage", QT_TRANSLATE_NOOP("CToolBarModel", "Previous page"), Left, Bottom,
                 ":/qml/images/toolbar/previous.svg",
                 QT_TRANSLATE_NOOP("CToolBarModel", "Go to the previous page"), "Left"),
        makeItem("contents", QT_TRANSLATE_NOOP("CToolBarModel", "Contents"), Center, Bottom,
                 ":/qml/images/toolbar/contents.svg",
                 QT_TRANSLATE_NOOP("CToolBarModel", "Show the contents"), ""),
        makeItem("nextPage", QT_TRANSLATE_NOOP("CToolBarModel", "Next page"), Right, Bottom,
                 ":/qml/images/toolbar/next.svg", QT_TRANSLATE_NOOP("CToolBarModel", "Go to the next page"),
                 "Right"),
        makeItem("home", QT_TRANSLATE_NOOP("CToolBarModel", "Home"), Left, Top, ":/qml/images/toolbar/home.svg",
                 QT_TRANSLATE_NOOP("CToolBarModel", "Go to the first page"), "Home"),
        makeItem("close", QT_TRANSLATE_NOOP("CToolBarModel", "Close"), Right, Top,
                 ":/qml/images/toolbar/close.svg",
                 QT_TRANSLATE_NOOP("CToolBarModel", "Close the presentation"), ""),
    };
    return items;
}

QList<CToolBarModel::ToolBarItem> CToolBarModel::knownItems()
{
    static const QList<ToolBarItem> items = [] {
        // Starting from the default buttons lets templateFor() find those and the optional ones in
        // one search by action.
        QList<ToolBarItem> list = defaultItems();
        list << makeItem("share", QT_TRANSLATE_NOOP("CToolBarModel", "Share"), Center, Top,
                         ":/qml/images/toolbar/share.svg",
                         QT_TRANSLATE_NOOP("CToolBarModel", "Send the page by mail"), "")
             << makeItem("print", QT_TRANSLATE_NOOP("CToolBarModel", "Print"), Center, Top,
                         ":/qml/images/toolbar/print.svg",
                         QT_TRANSLATE_NOOP("CToolBarModel", "Print the page"), "")
             << makeItem("rotate", QT_TRANSLATE_NOOP("CToolBarModel", "Rotate"), Center, Top,
                         ":/qml/images/toolbar/rotate.svg",
                         QT_TRANSLATE_NOOP("CToolBarModel", "Turn the screen a quarter turn"), "")
             << makeItem("marker", QT_TRANSLATE_NOOP("CToolBarModel", "Marker"), Center, Top,
                         ":/qml/images/toolbar/marker.svg",
                         QT_TRANSLATE_NOOP("CToolBarModel", "Draw on the page"), "");
        for (int n = 1; n <= buttonsCount; ++n) {
            ToolBarItem item = makeItem("", "", Center, Bottom, ":/qml/images/toolbar/button.svg", "", "");
            // The numbered texts cannot be literals, so they are filled in after makeItem(): n = 1
            // gives the action "button1" and the title "Button 1".
            item.action = QStringLiteral("button%1").arg(n);
            item.title = QStringLiteral("Button %1").arg(n);
            list << item;
        }
        return list;
    }();
    return items;
}

bool CToolBarModel::isValidHorizontalAlignment(int value)
{
    return value == Left || value == Center || value == Right;
}

bool CToolBarModel::isValidVerticalAlignment(int value)
{
    return value == Top || value == Bottom;
}

bool CToolBarModel::isAcceptableImageName(const QString &name)
{
    // An empty name is accepted because it means that the button has no image of its own.
    return name.isEmpty() || isBuiltInImage(name) || CAppPaths::isWorkingFolderName(name);
}

QString CToolBarModel::imagePath(int row) const
{
    if (!isValidRow(row))
        return QString();
    const ToolBarItem &item = m_items.at(row);
    // The button's own image goes before the default one. Resource names are returned as they are;
    // other names are turned into a path by CAppPaths::cacheFilePath().
    const QString &name = item.image.isEmpty() ? item.defaultImage : item.image;
    if (name.isEmpty() || isBuiltInImage(name))
        return name;
    return CAppPaths::cacheFilePath(name);
}

QStringList CToolBarModel::cacheFiles() const
{
    QStringList result;
    for (const ToolBarItem &item : m_items) {
        // Buttons may share an image, whose name is then listed once. Whether the file exists is
        // not tested here but in CStyleBar::files().
        if (CAppPaths::isWorkingFolderName(item.image) && !result.contains(item.image))
            result.append(item.image);
    }
    return result;
}

bool CToolBarModel::setItem(int row, const ToolBarItem &item)
{
    if (!isValidRow(row)) {
        qWarning() << Q_FUNC_INFO << "no button at row" << row;
        return false;
    }
    // sanitize() writes its replacements into the record, so it gets a copy. One bad value refuses
    // the whole record here, and the row stays as it was.
    ToolBarItem checked = item;
    if (!sanitize(&checked)) {
        qWarning() << Q_FUNC_INFO << "the button record of row" << row << "holds values that are not allowed";
        return false;
    }
    if (m_items.at(row) == checked)
        return true;
    m_items[row] = checked;
    emitRowChanged(row);
    return true;
}

bool CToolBarModel::setItemVerticalAlignment(int row, ToolBarItemVerticalAlignment alignment)
{
    // The alignment is tested despite its enum type, since a cast can put another number into it.
    if (!isValidRow(row) || !isValidVerticalAlignment(alignment)) {
        qWarning() << Q_FUNC_INFO << "bad row or alignment" << row << int(alignment);
        return false;
    }
    // Setting the value a button already has counts as success but sends no signal and notes no
    // change.
    if (m_items.at(row).verticalAlignment != alignment) {
        m_items[row].verticalAlignment = alignment;
        emitRowChanged(row);
    }
    return true;
}

bool CToolBarModel::setItemHorizontalAlignment(int row, ToolBarItemHorizontalAlignment alignment)
{
    if (!isValidRow(row) || !isValidHorizontalAlignment(alignment)) {
        qWarning() << Q_FUNC_INFO << "bad row or alignment" << row << int(alignment);
        return false;
    }
    if (m_items.at(row).horizontalAlignment != alignment) {
        m_items[row].horizontalAlignment = alignment;
        emitRowChanged(row);
    }
    return true;
}

bool CToolBarModel::setItemImage(int row, const QString &image)
{
    if (!isValidRow(row)) {
        qWarning() << Q_FUNC_INFO << "no button at row" << row;
        return false;
    }
    if (!isAcceptableImageName(image)) {
        qWarning() << Q_FUNC_INFO << "refused image name outside the working folder:" << image;
        return false;
    }
    // An empty name is let through even for a button with a fixed image, because it just brings
    // back the default one.
    if (!m_items.at(row).imageReplaceable && !image.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "the image of row" << row << "may not be replaced";
        return false;
    }
    if (m_items.at(row).image != image) {
        m_items[row].image = image;
        emitRowChanged(row);
    }
    return true;
}

bool CToolBarModel::setItemVisible(int row, bool visible)
{
    if (!isValidRow(row)) {
        qWarning() << Q_FUNC_INFO << "no button at row" << row;
        return false;
    }
    if (m_items.at(row).visible != visible) {
        m_items[row].visible = visible;
        emitRowChanged(row);
    }
    return true;
}

void CToolBarModel::reset()
{
    // Resetting a list that already equals the defaults has no effect on views, as replaceItems()
    // compares first.
    replaceItems(defaultItems());
}

void CToolBarModel::copyFrom(const CToolBarModel *other)
{
    if (other == this)
        return;
    // A null source gives the default buttons, much as CStyleFont::copy() resets the font for a
    // null source.
    replaceItems(other ? other->m_items : defaultItems());
}

void CToolBarModel::writeXml(QXmlStreamWriter &writer) const
{
    const auto boolText = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    writer.writeStartElement(QLatin1String(xmlElementName));
    for (const ToolBarItem &item : m_items) {
        // All values are written, defaults included, so a saved button does not depend on the
        // templates of the program that reads it. Titles and tool tips go out untranslated, which
        // keeps them translatable after loading.
        writer.writeStartElement(QStringLiteral("button"));
        writer.writeAttribute(QStringLiteral("action"), CObjectXml::xmlSafeText(item.action));
        writer.writeAttribute(QStringLiteral("title"), CObjectXml::xmlSafeText(item.title));
        writer.writeAttribute(QStringLiteral("horizontalAlignment"), QString::number(item.horizontalAlignment));
        writer.writeAttribute(QStringLiteral("verticalAlignment"), QString::number(item.verticalAlignment));
        writer.writeAttribute(QStringLiteral("image"), CObjectXml::xmlSafeText(item.image));
        writer.writeAttribute(QStringLiteral("defaultImage"), CObjectXml::xmlSafeText(item.defaultImage));
        writer.writeAttribute(QStringLiteral("imageReplaceable"), boolText(item.imageReplaceable));
        writer.writeAttribute(QStringLiteral("toolTip"), CObjectXml::xmlSafeText(item.toolTip));
        writer.writeAttribute(QStringLiteral("shortcut"), CObjectXml::xmlSafeText(item.shortcut));
        writer.writeAttribute(QStringLiteral("visible"), boolText(item.visible));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

bool CToolBarModel::readXml(CModelReader &reader)
{
    if (!reader.isStartElement()) {
        qWarning() << Q_FUNC_INFO << "the reader does not stand on a start element";
        return false;
    }
    // Buttons are gathered apart from m_items, so an error halfway through cannot leave a partly
    // read list in the model.
    QList<ToolBarItem> items;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("button")) {
            qWarning() << Q_FUNC_INFO << "skipped unknown element" << reader.name();
            // Reads up to the matching end element; without it the next readNextStartElement()
            // would step into the children of the unknown element.
            reader.skipCurrentElement();
            continue;
        }
        // Taken before the reader moves on, because the attributes belong to the current start
        // element.
        const CModelReader::Attributes attributes = reader.attributes();
        const QString action = attributes.value(QLatin1String("action")).toString();
        const ToolBarItem fallback = templateFor(action);
        ToolBarItem item = fallback;
        // Separates a missing attribute from an empty one: title="" stays empty, while a button
        // without a title attribute gets the title of its template.
        const auto text = [&attributes](const char *name, const QString &otherwise) {
            const QLatin1String key(name);
            return attributes.hasAttribute(key) ? attributes.value(key).toString() : otherwise;
        };
        // A missing attribute or text that is no number gives the fallback. Whether a number is a
        // permitted alignment is decided later by sanitize().
        const auto number = [&attributes](const char *name, int otherwise) {
            bool ok = false;
            const int value = attributes.value(QLatin1String(name)).toInt(&ok);
            return ok ? value : otherwise;
        };
        item.title = text("title", fallback.title);
        item.horizontalAlignment = number("horizontalAlignment", fallback.horizontalAlignment);
        item.verticalAlignment = number("verticalAlignment", fallback.verticalAlignment);
        // Unlike the other texts, a missing image means none, so the default image is shown.
        item.image = text("image", QString());
        item.defaultImage = text("defaultImage", fallback.defaultImage);
        item.imageReplaceable =
            boolFromText(attributes.value(QLatin1String("imageReplaceable")), fallback.imageReplaceable);
        item.toolTip = text("toolTip", fallback.toolTip);
        item.shortcut = text("shortcut", fallback.shortcut);
        item.visible = boolFromText(attributes.value(QLatin1String("visible")), fallback.visible);
        if (!sanitize(&item))
            qWarning() << Q_FUNC_INFO << "button" << action << "had bad values, defaults used for them";
        items.append(item);
        // Needed even for a button without children: it consumes the button's end element, which
        // the outer loop would otherwise take for the end of the toolbar and stop after the first
        // button.
        while (reader.readNextStartElement()) {
            qWarning() << Q_FUNC_INFO << "skipped unknown element" << reader.name() << "in a button";
            reader.skipCurrentElement();
        }
    }
    // An error makes the loops end just as a regular end element does, so it has to be asked for
    // before the list is accepted.
    if (reader.hasError()) {
        qWarning() << Q_FUNC_INFO << "malformed toolbar content, default buttons used:" << reader.errorString();
        replaceItems(defaultItems());
        return false;
    }
    // A toolbar element without buttons is valid and leaves the model empty; it does not bring
    // back the defaults.
    replaceItems(items);
    return true;
}

int CToolBarModel::rowCount(const QModelIndex &parent) const
{
    // Buttons have no children. Without the 0 for a valid parent, the model would claim the full
    // list again beneath each button.
    return parent.isValid() ? 0 : m_items.size();
}

int CToolBarModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnsCount);
}

QVariant CToolBarModel::data(const QModelIndex &index, int role) const
{
    // Also rejects indexes of other models and rows or columns out of range, which makes the
    // unchecked access to m_items below permissible.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const int row = index.row();
    const ToolBarItem &item = m_items.at(row);
    int field = -1;
    // Relies on the roles from TitleRole to VisibleRole standing in the same order as the columns,
    // so that the difference is a column number. A new field must take the same place in both
    // enums.
    if (role >= TitleRole && role <= VisibleRole)
        field = role - TitleRole;
    else if (role == Qt::DisplayRole || role == Qt::EditRole)
        field = index.column() == ImageColumn ? -1 : index.column();
    else if (role == Qt::ToolTipRole)
        return index.column() == ImageColumn ? (item.image.isEmpty() ? item.defaultImage : item.image)
                                             : translated(item.toolTip);
    // A field of -1, from an unhandled role or the display text of the image column, ends in the
    // default branch as an invalid QVariant. The image path is available through ImageRole.
    switch (field) {
    case TitleColumn:
        return translated(item.title);
    case HorizontalAlignmentColumn:
        return item.horizontalAlignment;
    case VerticalAlignmentColumn:
        return item.verticalAlignment;
    case ActionColumn:
        return item.action;
    case ImageColumn:
        return imagePath(row);
    case DefaultImageColumn:
        return item.defaultImage;
    case ImageReplaceableColumn:
        return item.imageReplaceable;
    case ToolTipColumn:
        return translated(item.toolTip);
    case ShortcutColumn:
        return item.shortcut;
    case VisibleColumn:
        return item.visible;
    default:
        return QVariant();
    }
}

QVariant CToolBarModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row headers count from 1, so row 0 is labelled 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case TitleColumn:
        return tr("Button");
    case HorizontalAlignmentColumn:
        return tr("Horizontal alignment");
    case VerticalAlignmentColumn:
        return tr("Vertical alignment");
    case ActionColumn:
        return tr("Action");
    case ImageColumn:
        return tr("Image");
    case DefaultImageColumn:
        return tr("Default image");
    case ImageReplaceableColumn:
        return tr("Image replaceable");
    case ToolTipColumn:
        return tr("Tool tip");
    case ShortcutColumn:
        return tr("Shortcut");
    case VisibleColumn:
        return tr("Visible");
    default:
        return QVariant();
    }
}

Qt::ItemFlags CToolBarModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the space around the buttons. It accepts drops and the buttons
    // do not, so a view places a dragged button between rows instead of on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> CToolBarModel::roleNames() const
{
    // Starting from the base names keeps the standard ones, such as "display", usable in QML.
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(TitleRole, "title");
    names.insert(HorizontalAlignmentRole, "horizontalAlignment");
    names.insert(VerticalAlignmentRole, "verticalAlignment");
    names.insert(ActionRole, "action");
    names.insert(ImageRole, "image");
    names.insert(DefaultImageRole, "defaultImage");
    names.insert(ImageReplaceableRole, "imageReplaceable");
    // Named differently from its column because the base class already uses "toolTip" for
    // Qt::ToolTipRole.
    names.insert(ToolTipTextRole, "toolTipText");
    names.insert(ShortcutRole, "shortcut");
    names.insert(VisibleRole, "visible");
    return names;
}

QStringList CToolBarModel::mimeTypes() const
{
    return {QString::fromLatin1(mimeType)};
}

QMimeData *CToolBarModel::mimeData(const QModelIndexList &indexes) const
{
    QList<int> rows;
    for (const QModelIndex &index : indexes) {
        // A fully selected row arrives as one index per column, so rows already noted are skipped.
        if (index.isValid() && index.model() == this && isValidRow(index.row()) && !rows.contains(index.row()))
            rows.append(index.row());
    }
    if (rows.isEmpty())
        return nullptr;
    // Indexes come in the order of selection. Sorting keeps the buttons in toolbar order: rows 4
    // and 1 are written as 1, 4.
    std::sort(rows.begin(), rows.end());
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    // Writer and reader set the same stream version, so the encoding does not follow the default
    // of the Qt version in use.
    stream.setVersion(QDataStream::Qt_5_15);
    // The explicit integer widths must match the variables that dropMimeData() reads, in the same
    // order. The fields of each button follow the same rule.
    stream << dragMagic << dragVersion << qint32(rows.size());
    for (int row : qAsConst(rows)) {
        const ToolBarItem &item = m_items.at(row);
        stream << item.title << qint32(item.horizontalAlignment) << qint32(item.verticalAlignment) << item.action
               << item.image << item.defaultImage << item.imageReplaceable << item.toolTip << item.shortcut
               << item.visible;
    }
    // Ownership passes to the caller, as usual for mimeData().
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(mimeType), encoded);
    return data;
}

bool CToolBarModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                 const QModelIndex &parent)
{
    Q_UNUSED(column)
    if (action == Qt::IgnoreAction)
        return true;
    // Matches supportedDropActions(), which offers moving alone; a copy or foreign data is refused
    // without a warning.
    if (action != Qt::MoveAction || !data || !data->hasFormat(QString::fromLatin1(mimeType)))
        return false;
    QByteArray encoded = data->data(QString::fromLatin1(mimeType));
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 count = 0;
    stream >> magic >> version >> count;
    // Each encoded button takes more than one byte, so a count above the number of bytes cannot be
    // right and is refused before reading starts.
    if (stream.status() != QDataStream::Ok || magic != dragMagic || version != dragVersion || count <= 0
        || count > encoded.size()) {
        qWarning() << Q_FUNC_INFO << "dropped data is not a list of toolbar buttons";
        return false;
    }
    // Decoded in full before the model is touched, so truncated data leaves the buttons as they
    // were.
    QList<ToolBarItem> dropped;
    for (qint32 i = 0; i < count; ++i) {
        ToolBarItem item;
        qint32 horizontal = 0;
        qint32 vertical = 0;
        stream >> item.title >> horizontal >> vertical >> item.action >> item.image >> item.defaultImage
            >> item.imageReplaceable >> item.toolTip >> item.shortcut >> item.visible;
        if (stream.status() != QDataStream::Ok) {
            qWarning() << Q_FUNC_INFO << "dropped toolbar buttons are truncated";
            return false;
        }
        item.horizontalAlignment = horizontal;
        item.verticalAlignment = vertical;
        // The result is ignored because bad values have been replaced by then, and the button can
        // be inserted.
        sanitize(&item);
        dropped.append(item);
    }
    // A valid parent means a drop on a button and inserts before it. Otherwise row is the place,
    // and -1 means the end: with 5 buttons, row 2 inserts at 2 and row -1 at 5.
    int first = parent.isValid() ? parent.row() : row;
    if (first < 0 || first > m_items.size())
        first = m_items.size();
    // The last row is inclusive: two buttons inserted at 5 are announced as 5 to 6. The count was
    // tested to be positive, so the range is not empty.
    beginInsertRows(QModelIndex(), first, first + dropped.size() - 1);
    for (int i = 0; i < dropped.size(); ++i)
        m_items.insert(first + i, dropped.at(i));
    endInsertRows();
    CBase::noteTextChanged(this);
    // Tells the view that the drop succeeded. The source rows are still there, and after a move
    // the view removes them through removeRows().
    return true;
}

Qt::DropActions CToolBarModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

bool CToolBarModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_items.size())
        return false;
    // The signal takes an inclusive last row while erase() takes an exclusive end: row 1 with
    // count 2 announces 1 to 2 and erases up to, but not including, 3.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
    endRemoveRows();
    CBase::noteTextChanged(this);
    return true;
}

bool CToolBarModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                             const QModelIndex &destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || sourceRow < 0
        || sourceRow + count > m_items.size() || destinationChild < 0 || destinationChild > m_items.size())
        return false;
    // Moving a block onto itself is no move.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return false;
    // Has to come before m_items changes, and takes the destination in the numbering from before
    // the move.
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow + count - 1, QModelIndex(), destinationChild))
        return false;
    const QList<ToolBarItem> moved = m_items.mid(sourceRow, count);
    m_items.erase(m_items.begin() + sourceRow, m_items.begin() + sourceRow + count);
    // Taking out the block shifts later rows up by count. Moving rows 0 and 1 of A B C D E to 4
    // leaves C D E and inserts at 4 - 2 = 2, giving C D A B E. A move upwards needs no correction.
    const int insertAt = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < moved.size(); ++i)
        m_items.insert(insertAt + i, moved.at(i));
    endMoveRows();
    CBase::noteTextChanged(this);
    return true;
}

void CToolBarModel::emitRowChanged(int row, const QVector<int> &roles)
{
    // Every change of a button's values ends here.
    CBase::noteTextChanged(this);
    // Spans all columns, as a changed value may show in more than one; an empty role list tells
    // views that any role may have changed.
    emit dataChanged(index(row, 0), index(row, ColumnsCount - 1), roles);
}

void CToolBarModel::replaceItems(const QList<ToolBarItem> &items)
{
    // A reset makes every view build its buttons anew; a project reset and
    // the load that follows it would otherwise do that twice for nothing.
    if (items == m_items)
        return;
    beginResetModel();
    m_items = items;
    endResetModel();
    // Comes after endResetModel(), so whoever reacts to the note finds the new list in place.
    CBase::noteTextChanged(this);
}
