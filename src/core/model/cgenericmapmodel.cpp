/*
 * Keeps a list of map items, each an x/y position with a text and an image name, and offers it as
 * a four-column table to Qt views, to the model file and to drag and drop. Edits by cell end in
 * the item setters, which check the row and, for positions, that both numbers are finite before
 * they touch m_items. A change of row count or order runs between the matching begin and end calls
 * of QAbstractItemModel, and then CBase::noteTextChanged reports that the saved text differs.
 * Reading a model file or a drop fills a local list first, so broken input leaves the items as
 * they were.
 */
#include "cgenericmapmodel.h"

#include "cbase.h"

#include "cobjectxml.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QLocale>
#include <QMimeData>
#include "cmodelreader.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {


QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A coordinate attribute; anything that is not a finite number reads as 0.
double readCoordinate(const CModelReader::Attributes &attributes, const QString &name)
{
    // A missing attribute is accepted silently; only one that is present but unusable gives a
    // warning.
    if (!attributes.hasAttribute(name))
        return 0.0;
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    // The conversion accepts "nan" and "inf" as successes, so ok alone does not prove a usable
    // coordinate.
    if (!ok || !qIsFinite(value)) {
        qWarning() << Q_FUNC_INFO << "bad number" << attributes.value(name) << "for" << name << "- using 0";
        return 0.0;
    }
    return value;
}

// Shared by writeXml and readXml. Changing it would make items in existing model files count as
// unknown elements and be skipped.
const char *const ItemElement = "item";

} // namespace

CGenericMapModel::CGenericMapModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

CGenericMapModel::~CGenericMapModel() = default;

// Name of the element that encloses the items. writeXml depends on it, while readXml only warns
// when the name differs and reads the children all the same.
QString CGenericMapModel::xmlElementName()
{
    return QStringLiteral("mapModel");
}

// Format name under which mimeData packs rows and by which canDropMimeData recognises them; both
// sides must use the same text.
QString CGenericMapModel::mimeType()
{
    return QStringLiteral("application/x-quillon-map-items");
}

// Serves data() as well, so a bad row or column has to give an invalid QVariant instead of
// reaching into m_items.
QVariant CGenericMapModel::getData(int row, int column) const
{
    if (!isRow(row))
        return QVariant();
    const MapModelItem &item = m_items.at(row);
    switch (column) {
    case XColumn:
        return item.x;
    case YColumn:
        return item.y;
    case TextColumn:
        return item.text;
    case ImageColumn:
        return item.image;
    default:
        return QVariant();
    }
}

// Appends an item and returns its row, or -1 when a coordinate is NaN or infinite.
int CGenericMapModel::addData(double x, double y, const QString &text, const QString &image)
{
    if (!qIsFinite(x) || !qIsFinite(y)) {
        qWarning() << Q_FUNC_INFO << "position is not a number:" << x << y;
        return -1;
    }
    // The size before the append is the new item's row: with three items present, the new one gets
    // row 3.
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(MapModelItem{x, y, text, image});
    endInsertRows();
    CBase::noteTextChanged(this);
    return row;
}

bool CGenericMapModel::insertItem(int row, const MapModelItem &item)
{
    // A row equal to the size is allowed here, unlike in the setters, and appends the item.
    if (row < 0 || row > m_items.size()) {
        qWarning() << Q_FUNC_INFO << "no row" << row << "in" << m_items.size() << "items";
        return false;
    }
    if (!qIsFinite(item.x) || !qIsFinite(item.y)) {
        qWarning() << Q_FUNC_INFO << "position is not a number:" << item.x << item.y;
        return false;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
    CBase::noteTextChanged(this);
    return true;
}

bool CGenericMapModel::setItem(int row, const MapModelItem &item)
{
    if (!isRow(row)) {
        qWarning() << Q_FUNC_INFO << "no row" << row << "in" << m_items.size() << "items";
        return false;
    }
    if (!qIsFinite(item.x) || !qIsFinite(item.y)) {
        qWarning() << Q_FUNC_INFO << "position is not a number:" << item.x << item.y;
        return false;
    }
    // An unchanged item still counts as success, but sends no signal and does not mark the model
    // file as changed.
    if (m_items.at(row) == item)
        return true;
    m_items[row] = item;
    emitRowChanged(row, XColumn, ImageColumn);
    return true;
}

// Returns true whenever the item holds the text afterwards, even if it did so before; false means
// only that there is no such row.
bool CGenericMapModel::setItemText(int row, const QString &text)
{
    if (!isRow(row)) {
        qWarning() << Q_FUNC_INFO << "no row" << row << "in" << m_items.size() << "items";
        return false;
    }
    if (m_items.at(row).text != text) {
        m_items[row].text = text;
        emitRowChanged(row, TextColumn, TextColumn);
    }
    return true;
}

bool CGenericMapModel::setItemImage(int row, const QString &image)
{
    if (!isRow(row)) {
        qWarning() << Q_FUNC_INFO << "no row" << row << "in" << m_items.size() << "items";
        return false;
    }
    if (m_items.at(row).image != image) {
        m_items[row].image = image;
        emitRowChanged(row, ImageColumn, ImageColumn);
    }
    return true;
}

// Changes both coordinates in one step, so that listeners get a single dataChanged covering X and
// Y and do not see a half-moved item.
bool CGenericMapModel::moveItem(int row, double x, double y)
{
    if (!isRow(row)) {
        qWarning() << Q_FUNC_INFO << "no row" << row << "in" << m_items.size() << "items";
        return false;
    }
    if (!qIsFinite(x) || !qIsFinite(y)) {
        qWarning() << Q_FUNC_INFO << "position is not a number:" << x << y;
        return false;
    }
    MapModelItem &item = m_items[row];
    if (item.x != x || item.y != y) {
        item.x = x;
        item.y = y;
        emitRowChanged(row, XColumn, YColumn);
    }
    return true;
}

bool CGenericMapModel::removeItem(int row)
{
    if (!isRow(row)) {
        qWarning() << Q_FUNC_INFO << "no row" << row << "in" << m_items.size() << "items";
        return false;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_items.remove(row);
    endRemoveRows();
    CBase::noteTextChanged(this);
    return true;
}

void CGenericMapModel::clear()
{
    // Leaving early spares views a reset, which would drop their selection and current index for
    // nothing.
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
    CBase::noteTextChanged(this);
}

// Replaces all items with those of the other model. A null pointer or the model itself is ignored;
// otherwise views are reset even if both lists were equal.
void CGenericMapModel::copyFrom(const CGenericMapModel *other)
{
    if (!other || other == this)
        return;
    beginResetModel();
    m_items = other->m_items;
    endResetModel();
    CBase::noteTextChanged(this);
}

// Call it after the new values are stored, because views read them back through data() while the
// signal is being delivered. The columns are inclusive and must be in ascending order.
void CGenericMapModel::emitRowChanged(int row, int firstColumn, int lastColumn)
{
    // Every change of an item's values ends here.
    CBase::noteTextChanged(this);
    emit dataChanged(index(row, firstColumn), index(row, lastColumn));
}

// ---- model file -------------------------------------------------------------

void CGenericMapModel::writeXml(QXmlStreamWriter &writer) const
{
    writer.writeStartElement(xmlElementName());
    for (const MapModelItem &item : m_items) {
        writer.writeEmptyElement(QLatin1String(ItemElement));
        writer.writeAttribute(QStringLiteral("x"), numberText(item.x));
        writer.writeAttribute(QStringLiteral("y"), numberText(item.y));
        writer.writeAttribute(QStringLiteral("text"), CObjectXml::xmlSafeText(item.text));
        writer.writeAttribute(QStringLiteral("image"), CObjectXml::xmlSafeText(item.image));
    }
    writer.writeEndElement();
}

// Expects the reader on the start tag of the enclosing element and replaces the current items, not
// adding to them. On false the model is unchanged, and no reset is signalled.
bool CGenericMapModel::readXml(CModelReader &reader)
{
    if (!reader.isStartElement()) {
        qWarning() << Q_FUNC_INFO << "the reader does not stand on a start element";
        return false;
    }
    if (reader.name() != xmlElementName())
        qWarning() << Q_FUNC_INFO << "reading items from an element named" << reader.name();

    QVector<MapModelItem> items;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String(ItemElement)) {
            const CModelReader::Attributes attributes = reader.attributes();
            MapModelItem item;
            item.x = readCoordinate(attributes, QStringLiteral("x"));
            item.y = readCoordinate(attributes, QStringLiteral("y"));
            item.text = attributes.value(QStringLiteral("text")).toString();
            item.image = attributes.value(QStringLiteral("image")).toString();
            items.append(item);
        } else {
            qWarning() << Q_FUNC_INFO << "skipping unknown element" << reader.name() << "at line"
                       << reader.lineNumber();
        }
        // Runs for known and unknown children alike. It takes the reader to the end of the child,
        // so that the next readNextStartElement finds a sibling and not something nested inside.
        reader.skipCurrentElement();
    }
    // The loop above also ends on a parse error, so this test separates a complete list from a
    // truncated one.
    if (reader.hasError()) {
        qWarning() << Q_FUNC_INFO << "broken model file:" << reader.errorString() << "at line"
                   << reader.lineNumber();
        return false;
    }
    beginResetModel();
    m_items = items;
    endResetModel();
    CBase::noteTextChanged(this);
    return true;
}

// ---- item model -------------------------------------------------------------

int CGenericMapModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a cell, and cells of a table have no children; returning the size
    // there would make the model look like an endless tree.
    return parent.isValid() ? 0 : m_items.size();
}

int CGenericMapModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant CGenericMapModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return getData(index.row(), index.column());
}

// Turns a cell edit into a call of the matching item setter, which does the comparing, storing and
// signalling. A value that does not convert to a finite number is refused and the old one stays.
bool CGenericMapModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !isRow(index.row()))
        return false;
    const int row = index.row();
    switch (index.column()) {
    case XColumn:
    case YColumn: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !qIsFinite(number))
            return false;
        // moveItem wants both coordinates, so the one not being edited is passed back unchanged.
        // With an item at (2, 5), entering 7 in the X column calls moveItem(row, 7, 5).
        const MapModelItem &item = m_items.at(row);
        return index.column() == XColumn ? moveItem(row, number, item.y) : moveItem(row, item.x, number);
    }
    case TextColumn:
        return setItemText(row, value.toString());
    case ImageColumn:
        return setItemImage(row, value.toString());
    default:
        return false;
    }
}

QVariant CGenericMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles go to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case XColumn:
        return tr("X");
    case YColumn:
        return tr("Y");
    case TextColumn:
        return tr("Text");
    case ImageColumn:
        return tr("Image");
    default:
        return QVariant();
    }
}

Qt::ItemFlags CGenericMapModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the area outside and between the items. Only it accepts drops,
    // so views offer places between rows instead of dropping onto an item.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    if (!isRow(index.row()) || index.column() < 0 || index.column() >= ColumnCount)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
        | Qt::ItemNeverHasChildren;
}

bool CGenericMapModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Comparing with size - count avoids the sum row + count, which could overflow. With five
    // items and a count of 2, row 3 is the last one accepted.
    if (parent.isValid() || count <= 0 || row < 0 || row > m_items.size() - count)
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_items.remove(row, count);
    endRemoveRows();
    CBase::noteTextChanged(this);
    return true;
}

// destinationChild is counted before the move, as beginMoveRows requires: the block ends up in
// front of the item that has that row now, or at the end when it equals the size.
bool CGenericMapModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                                const QModelIndex &destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid())
        return false;
    const int size = m_items.size();
    if (count <= 0 || sourceRow < 0 || sourceRow > size - count || destinationChild < 0
        || destinationChild > size)
        return false;
    // Moving a block onto itself or just behind itself changes nothing.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return false;
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow + count - 1, QModelIndex(), destinationChild))
        return false;
    const QVector<MapModelItem> moved = m_items.mid(sourceRow, count);
    m_items.remove(sourceRow, count);
    // Taking the block out shifts later items up by count. Moving B and C (row 1, count 2) of A B
    // C D E to 4 leaves A D E, so they go in at 4 - 2 = 2, giving A D B C E.
    const int insertAt = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < count; ++i)
        m_items.insert(insertAt + i, moved.at(i));
    endMoveRows();
    CBase::noteTextChanged(this);
    return true;
}

// Moves the given rows, keeping their order, so that they stand together
// before the item that was at destination.
bool CGenericMapModel::moveRowsTo(QVector<int> rows, int destination)
{
    // Sorted, distinct rows are what both loops rely on: each move shifts only rows already
    // handled or not selected, so the numbers still to come stay valid.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool moved = false;
    // Rows above the destination, nearest first: each lands just above the
    // ones already moved.
    int insertAt = destination;
    // With A B C D E, rows 0 and 2 and destination 4, C moves before E first (A B D C E), then A
    // before C (B D A C E). A row already in its place is not moved, but still uses up a slot.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int row = rows.at(i);
        if (row >= destination)
            continue;
        if (row != insertAt - 1)
            moved |= moveRows(QModelIndex(), row, 1, QModelIndex(), insertAt);
        --insertAt;
    }
    // Rows below it, in order: each lands just below the previous one.
    insertAt = destination;
    for (int row : qAsConst(rows)) {
        if (row < destination)
            continue;
        if (row != insertAt)
            moved |= moveRows(QModelIndex(), row, 1, QModelIndex(), insertAt);
        ++insertAt;
    }
    return moved;
}

// ---- drag and drop ----------------------------------------------------------

QStringList CGenericMapModel::mimeTypes() const
{
    return {mimeType()};
}

// Packs the selected rows as process id, model address and count, followed by row number, x, y,
// text and image for each. dropMimeData must read the same fields, with the same integer widths,
// in this order.
QMimeData *CGenericMapModel::mimeData(const QModelIndexList &indexes) const
{
    QVector<int> rows;
    for (const QModelIndex &index : indexes) {
        // A selection holds one index per cell, so a fully selected row arrives four times and
        // must be packed once.
        if (index.isValid() && isRow(index.row()) && !rows.contains(index.row()))
            rows.append(index.row());
    }
    // Without usable rows there is nothing to drag, and a view given null starts no drag.
    if (rows.isEmpty())
        return nullptr;
    // Indexes come in selection order; sorting makes the dropped items keep the order they have in
    // the model.
    std::sort(rows.begin(), rows.end());

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Fixed on both sides, so the encoding of doubles and strings does not depend on the Qt
    // version in use.
    stream.setVersion(QDataStream::Qt_5_15);
    stream << qint64(QCoreApplication::applicationPid()) << quint64(quintptr(this)) << qint32(rows.size());
    for (int row : qAsConst(rows)) {
        const MapModelItem &item = m_items.at(row);
        stream << qint32(row) << item.x << item.y << item.text << item.image;
    }
    auto *data = new QMimeData;
    data->setData(mimeType(), bytes);
    return data;
}

bool CGenericMapModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                       const QModelIndex &) const
{
    return data && data->hasFormat(mimeType())
        && (action == Qt::CopyAction || action == Qt::MoveAction || action == Qt::IgnoreAction);
}

bool CGenericMapModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                    const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // An ignored drop counts as handled, without reading the data or changing items.
    if (action == Qt::IgnoreAction)
        return true;

    QDataStream stream(data->data(mimeType()));
    stream.setVersion(QDataStream::Qt_5_15);
    qint64 pid = 0;
    quint64 source = 0;
    qint32 count = 0;
    stream >> pid >> source >> count;
    QVector<int> rows;
    QVector<MapModelItem> items;
    // The count comes from the data itself. If it promises more items than there are, the first
    // read past the end sets the stream status and stops the loop.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 sourceRow = -1;
        MapModelItem item;
        stream >> sourceRow >> item.x >> item.y >> item.text >> item.image;
        if (stream.status() != QDataStream::Ok)
            break;
        // Skips just this item. rows and items are filled together below, so they stay in step.
        if (!qIsFinite(item.x) || !qIsFinite(item.y))
            continue;
        rows.append(sourceRow);
        items.append(item);
    }
    if (stream.status() != QDataStream::Ok || count < 0) {
        qWarning() << Q_FUNC_INFO << "unreadable drop data";
        return false;
    }

    // Only the row of the drop target is read: it may belong to another model.
    int destination = m_items.size();
    // A drop between rows gives row directly; one on an item gives row -1 and that item as parent,
    // and goes in before it. With neither, the destination stays at the end.
    if (row >= 0 && row <= m_items.size())
        destination = row;
    else if (parent.isValid() && parent.row() >= 0 && parent.row() <= m_items.size())
        destination = parent.row();

    // The address alone could match a model in another process, hence the process id as well. The
    // address is only compared, not used as a pointer.
    const bool fromHere = pid == qint64(QCoreApplication::applicationPid()) && source == quint64(quintptr(this));
    // Moves within this model use the row numbers and the items as they are now, not the packed
    // copies. Any other drop inserts the copies, including a copy within the same model.
    if (fromHere && action == Qt::MoveAction) {
        QVector<int> ownRows;
        for (int sourceRow : qAsConst(rows)) {
            if (isRow(sourceRow))
                ownRows.append(sourceRow);
        }
        moveRowsTo(ownRows, destination);
        // The rows are already in place. Accepting the drop would make the
        // dragging view remove the dragged rows afterwards, which now hold
        // other items.
        return false;
    }
    if (items.isEmpty())
        return false;
    beginInsertRows(QModelIndex(), destination, destination + items.size() - 1);
    for (int i = 0; i < items.size(); ++i)
        m_items.insert(destination + i, items.at(i));
    endInsertRows();
    CBase::noteTextChanged(this);
    return true;
}

// The base class offers only copying; moving has to be added for rows to be reordered by dragging.
Qt::DropActions CGenericMapModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}
