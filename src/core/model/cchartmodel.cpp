/*
 * Keeps chart data as a table of QVariants with labels, colours and row headers beside it, and
 * offers it as an editable item model that is saved to and loaded from XML. The chart type decides
 * how the table is read: line types take column 0 as X and one line per further column, Pie takes
 * a label and a value column, bar types take a category per column and a series per row. Changes
 * to the lists pass through applyLists(), while loading, copying and clearing replace all data
 * inside one model reset and signal afterwards. Rows are kept m_columns wide.
 */
#include "cchartmodel.h"

#include "cbase.h"

#include "cgeneratedclass.h"
#include "cobjectxml.h"

#include <QDebug>
#include <QLocale>
#include <QRandomGenerator>
#include "cmodelreader.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

namespace {

// Upper bounds for what a model file may ask for; a chart needs far less.
const int MaxRows = 100000;
const int MaxColumns = 1024;

const char *const Palette[] = {"#0381ef", "#e53935", "#43a047", "#fb8c00", "#8e24aa",
                               "#00acc1", "#fdd835", "#6d4c41", "#546e7a", "#d81b60"};
const int PaletteSize = int(sizeof(Palette) / sizeof(Palette[0]));

// Wraps around after the last colour: with ten entries, index 10 gives entry 0 again. The index
// must not be negative, since % would then give a negative position.
QString paletteColor(int index)
{
    return QString::fromLatin1(Palette[index % PaletteSize]);
}


// Tells whether the variant itself holds a number. The text "12" does not count here, although
// numberOf() accepts it, so text stays text when the model is saved.
bool isNumberType(const QVariant &value)
{
    switch (int(value.type())) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Gives the value the axes are measured with. Text that reads as a number counts, so "12.5" gives
// 12.5; empty cells, other text, NaN and infinity give false and leave *number as it was.
bool numberOf(const QVariant &value, double *number)
{
    if (!value.isValid() || value.isNull())
        return false;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !qIsFinite(v))
        return false;
    *number = v;
    return true;
}

// A cell or header value as attributes "type" and "value".
void writeValue(QXmlStreamWriter &writer, const QVariant &value)
{
    // An empty value gets no attributes at all; readValue() then finds no type and gives an empty
    // value back.
    if (!value.isValid() || value.isNull())
        return;
    if (isNumberType(value)) {
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("number"));
        // The shortest text that reads back as the same double, so saving and loading does not
        // drift: 0.1 is written as 0.1, not with 17 digits.
        writer.writeAttribute(QStringLiteral("value"),
                              QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
    } else {
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("text"));
        writer.writeAttribute(QStringLiteral("value"), CObjectXml::xmlSafeText(value.toString()));
    }
}

QVariant readValue(const CModelReader &reader)
{
    // Kept in a variable because type and value only refer to its strings and must not outlive
    // them.
    const CModelReader::Attributes attributes = reader.attributes();
    const QStringRef type = attributes.value(QLatin1String("type"));
    const QStringRef value = attributes.value(QLatin1String("value"));
    if (type.isEmpty() || type == QLatin1String("empty"))
        return QVariant();
    if (type == QLatin1String("text"))
        return value.toString();
    if (type == QLatin1String("number")) {
        double number = 0.0;
        if (CGeneratedClass::doubleFromText(value, &number))
            return number;
        qWarning() << Q_FUNC_INFO << "bad number" << value << "at line" << reader.lineNumber() << "- using 0";
        return 0.0;
    }
    qWarning() << Q_FUNC_INFO << "unknown value type" << type << "at line" << reader.lineNumber();
    return QVariant();
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // The type is compared first because QVariant's == may convert: the number 1 and the text "1"
    // could count as equal, and replacing one by the other would go unnoticed.
    return a.type() == b.type() && a == b;
}

} // namespace

CChartModel::CChartModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

CChartModel::~CChartModel() = default;

QString CChartModel::xmlElementName()
{
    return QStringLiteral("chartModel");
}

void CChartModel::setChartType(int type)
{
    // Relies on Spline being the lowest and VerticalStackedBar the highest value; a type added
    // outside that range would be refused.
    if (type < Spline || type > VerticalStackedBar) {
        qWarning() << Q_FUNC_INFO << "unknown chart type" << type;
        return;
    }
    if (type == m_type)
        return;
    m_type = type;
    CBase::noteTextChanged(this);
    // The new type may need more entries: a table of 4 columns needs 3 labels as lines but 4 as
    // bars. This must follow the change of m_type, because the lists are filled for the current
    // type.
    ensureLists();
    // Headers can change even if the lists stay the same: column 0 is "X" for lines but the first
    // category for bars.
    if (m_columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
    if (!m_cells.isEmpty())
        emit headerDataChanged(Qt::Vertical, 0, m_cells.size() - 1);
    calculateAxes();
    // Sent last, so listeners find lists and axes already matching the new type.
    emit chartTypeChanged(m_type);
}

QVariant CChartModel::data(int row, int column) const
{
    if (row < 0 || row >= m_cells.size() || column < 0 || column >= m_columns)
        return QVariant();
    return m_cells.at(row).at(column);
}

bool CChartModel::setData(int row, int column, const QVariant &value)
{
    if (row < 0 || row >= m_cells.size() || column < 0 || column >= m_columns) {
        qWarning() << Q_FUNC_INFO << "no cell" << row << column << "in" << m_cells.size() << "x" << m_columns;
        return false;
    }
    if (isNumberType(value) && !qIsFinite(value.toDouble())) {
        qWarning() << Q_FUNC_INFO << "value is not a finite number";
        return false;
    }
    QVariant &cell = m_cells[row][column];
    // Writing the same value again counts as success but sends no signal, which also stops a
    // listener that writes the value back from looping.
    if (sameValue(cell, value))
        return true;
    cell = value;
    CBase::noteTextChanged(this);
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void CChartModel::setLabels(const QStringList &labels)
{
    Lists lists{labels, m_colors, m_vHeader};
    fillLists(&lists, m_type, m_cells.size(), m_columns);
    applyLists(lists);
}

void CChartModel::setColors(const QStringList &colors)
{
    Lists lists{m_labels, colors, m_vHeader};
    fillLists(&lists, m_type, m_cells.size(), m_columns);
    applyLists(lists);
}

void CChartModel::setVHeader(const QVector<QVariant> &header, int)
{
    Lists lists{m_labels, m_colors, header};
    fillLists(&lists, m_type, m_cells.size(), m_columns);
    applyLists(lists);
}

// Only appends: the loops start at the present length, so given entries keep their place and
// longer lists are not cut. Lines need columns - 1 labels and colours, as column 0 is X; pies need
// a colour per row; bars need a label per column and a header and colour per row.
void CChartModel::fillLists(Lists *lists, int type, int rows, int columns)
{
    if (isLineType(type)) {
        for (int i = lists->labels.size(); i < columns - 1; ++i)
            lists->labels.append(QStringLiteral("Line %1").arg(i + 1));
        for (int i = lists->colors.size(); i < columns - 1; ++i)
            lists->colors.append(paletteColor(i));
    } else if (type == Pie) {
        for (int i = lists->colors.size(); i < rows; ++i)
            lists->colors.append(paletteColor(i));
    } else if (isBarType(type)) {
        for (int i = lists->labels.size(); i < columns; ++i)
            lists->labels.append(QStringLiteral("Category %1").arg(i + 1));
        for (int i = lists->vHeader.size(); i < rows; ++i)
            lists->vHeader.append(QStringLiteral("Label %1").arg(i + 1));
        for (int i = lists->colors.size(); i < rows; ++i)
            lists->colors.append(paletteColor(i));
    }
}

// Works on copies and goes through applyLists(), so labels and colours are signalled only if they
// really grew.
void CChartModel::ensureLists()
{
    Lists lists{m_labels, m_colors, m_vHeader};
    fillLists(&lists, m_type, m_cells.size(), m_columns);
    applyLists(lists);
}

// Takes over finished lists and signals what differs. The comparisons come first, as the old
// values are gone after the assignment.
void CChartModel::applyLists(const Lists &lists)
{
    const bool labelsDiffer = lists.labels != m_labels;
    const bool colorsDiffer = lists.colors != m_colors;
    int firstHeader = -1;
    int lastHeader = -1;
    // Finds the span of rows whose header changes; a row beyond the end of a list counts as empty.
    // Changes in rows 1 and 4 lead to one signal for 1 to 4.
    for (int row = 0; row < m_cells.size(); ++row) {
        const QVariant before = row < m_vHeader.size() ? m_vHeader.at(row) : QVariant();
        const QVariant after = row < lists.vHeader.size() ? lists.vHeader.at(row) : QVariant();
        if (!sameValue(before, after)) {
            if (firstHeader < 0)
                firstHeader = row;
            lastHeader = row;
        }
    }
    m_labels = lists.labels;
    m_colors = lists.colors;
    m_vHeader = lists.vHeader;
    CBase::noteTextChanged(this);
    if (labelsDiffer) {
        if (m_columns > 0)
            emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
        emit labelsChanged();
    }
    if (colorsDiffer)
        emit colorsChanged();
    if (firstHeader >= 0 && isBarType(m_type))
        emit headerDataChanged(Qt::Vertical, firstHeader, lastHeader);
}

// ---- axes -------------------------------------------------------------------

void CChartModel::calculateLineAxis()
{
    // The extremes start the wrong way round, so the first number found replaces both. If there is
    // none, the minimum stays above the maximum, which is tested below.
    double minX = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double minY = minX;
    double maxY = maxX;
    for (const QVector<QVariant> &row : qAsConst(m_cells)) {
        double value = 0;
        if (!row.isEmpty() && numberOf(row.at(0), &value)) {
            minX = qMin(minX, value);
            maxX = qMax(maxX, value);
        }
        for (int column = 1; column < row.size(); ++column) {
            if (numberOf(row.at(column), &value)) {
                minY = qMin(minY, value);
                maxY = qMax(maxY, value);
            }
        }
    }
    // No X value at all gives the range 0 to 1. A single distinct value, say 5, gives 4 to 6, so
    // the axis does not shrink to a point. Y is treated the same way.
    if (minX > maxX) {
        minX = 0;
        maxX = 1;
    } else if (minX == maxX) {
        minX -= 1;
        maxX += 1;
    }
    if (minY > maxY) {
        minY = 0;
        maxY = 1;
    } else if (minY == maxY) {
        minY -= 1;
        maxY += 1;
    }
    if (minX == m_lineMinX && maxX == m_lineMaxX && minY == m_lineMinY && maxY == m_lineMaxY)
        return;
    m_lineMinX = minX;
    m_lineMaxX = maxX;
    m_lineMinY = minY;
    m_lineMaxY = maxY;
    emit axisChanged();
}

// Both ends start at 0, so the axis includes the zero line: plain bars of 3 and 8 give 0 to 8,
// bars of -5 and -2 give -5 to 0.
void CChartModel::calculateBarMaxAxis()
{
    double minimum = 0;
    double maximum = 0;
    if (m_type == PercentBar || m_type == VerticalPercentBar) {
        maximum = 100;
    } else if (m_type == StackedBar || m_type == VerticalStackedBar) {
        // The bars of one category stand on each other: positive values
        // upwards, negative ones downwards.
        for (int column = 0; column < m_columns; ++column) {
            // A column with 3, 5 and -2 gives up 8 and down -2.
            double up = 0;
            double down = 0;
            for (const QVector<QVariant> &row : qAsConst(m_cells)) {
                double value = 0;
                if (numberOf(row.at(column), &value))
                    (value > 0 ? up : down) += value;
            }
            maximum = qMax(maximum, up);
            minimum = qMin(minimum, down);
        }
    } else {
        for (const QVector<QVariant> &row : qAsConst(m_cells)) {
            for (const QVariant &cell : row) {
                double value = 0;
                if (numberOf(cell, &value)) {
                    maximum = qMax(maximum, value);
                    minimum = qMin(minimum, value);
                }
            }
        }
    }
    // Happens only when both are still 0, as with no numbers at all; the axis then runs from 0 to
    // 1.
    if (maximum <= minimum)
        maximum = minimum + 1;
    if (minimum == m_barMinAxis && maximum == m_barMaxAxis)
        return;
    m_barMinAxis = minimum;
    m_barMaxAxis = maximum;
    emit axisChanged();
}

// Both ranges are kept up to date whatever the type is, so axisChanged() may be sent twice in one
// call.
void CChartModel::calculateAxes()
{
    calculateLineAxis();
    calculateBarMaxAxis();
}

// ---- whole-model changes ----------------------------------------------------

void CChartModel::loadDefaultData()
{
    QRandomGenerator *random = QRandomGenerator::global();
    // Draws in tenths. bounded() leaves out its upper end, hence the + 1: sample(1, 10) draws 10
    // to 100 and gives 1.0 to 10.0.
    auto sample = [random](int low, int high) { return random->bounded(low * 10, high * 10 + 1) / 10.0; };

    QVector<QVector<QVariant>> cells;
    Lists lists;
    int columns = 0;
    if (isLineType(m_type)) {
        columns = 4; // X and three lines
        for (int row = 0; row < 6; ++row) {
            QVector<QVariant> cellsOfRow{double(row + 1)};
            for (int line = 1; line < columns; ++line)
                cellsOfRow.append(sample(0, 10));
            cells.append(cellsOfRow);
        }
    } else if (m_type == Pie) {
        columns = 2;
        for (int row = 0; row < 4; ++row)
            cells.append({QStringLiteral("Label %1").arg(row + 1), sample(1, 10)});
    } else {
        columns = 4;
        for (int row = 0; row < 3; ++row) {
            QVector<QVariant> cellsOfRow;
            for (int column = 0; column < columns; ++column)
                cellsOfRow.append(sample(1, 10));
            cells.append(cellsOfRow);
        }
    }
    // lists is still empty here, so nothing of the former labels, colours and headers survives.
    fillLists(&lists, m_type, cells.size(), columns);

    // Everything changes between begin and end, so views do not read new cells with an old column
    // count. The other signals wait until the reset is over.
    beginResetModel();
    m_cells = cells;
    m_columns = columns;
    const bool labelsDiffer = lists.labels != m_labels;
    const bool colorsDiffer = lists.colors != m_colors;
    m_labels = lists.labels;
    m_colors = lists.colors;
    m_vHeader = lists.vHeader;
    endResetModel();
    CBase::noteTextChanged(this);
    if (labelsDiffer)
        emit labelsChanged();
    if (colorsDiffer)
        emit colorsChanged();
    calculateAxes();
}

// Keeps the chart type. With no numbers left the axes fall back to 0 to 1, except that the bar
// axis of the percent types stays at 0 to 100.
void CChartModel::clear()
{
    beginResetModel();
    m_cells.clear();
    m_columns = 0;
    const bool labelsDiffer = !m_labels.isEmpty();
    const bool colorsDiffer = !m_colors.isEmpty();
    m_labels.clear();
    m_colors.clear();
    m_vHeader.clear();
    endResetModel();
    CBase::noteTextChanged(this);
    if (labelsDiffer)
        emit labelsChanged();
    if (colorsDiffer)
        emit colorsChanged();
    calculateAxes();
}

void CChartModel::copyFrom(const CChartModel *other)
{
    if (!other || other == this)
        return;
    const bool typeDiffers = other->m_type != m_type;
    const bool labelsDiffer = other->m_labels != m_labels;
    const bool colorsDiffer = other->m_colors != m_colors;
    beginResetModel();
    m_type = other->m_type;
    m_columns = other->m_columns;
    m_cells = other->m_cells;
    m_labels = other->m_labels;
    m_colors = other->m_colors;
    m_vHeader = other->m_vHeader;
    endResetModel();
    CBase::noteTextChanged(this);
    if (typeDiffers)
        emit chartTypeChanged(m_type);
    if (labelsDiffer)
        emit labelsChanged();
    if (colorsDiffer)
        emit colorsChanged();
    calculateAxes();
}

// ---- model file -------------------------------------------------------------

void CChartModel::writeXml(QXmlStreamWriter &writer) const
{
    writer.writeStartElement(xmlElementName());
    writer.writeAttribute(QStringLiteral("type"), QString::number(m_type));
    // Needed for a table without rows, where no row can show the width.
    writer.writeAttribute(QStringLiteral("columns"), QString::number(m_columns));
    for (const QString &label : m_labels) {
        writer.writeEmptyElement(QStringLiteral("label"));
        writer.writeAttribute(QStringLiteral("text"), CObjectXml::xmlSafeText(label));
    }
    for (const QString &color : m_colors) {
        writer.writeEmptyElement(QStringLiteral("color"));
        writer.writeAttribute(QStringLiteral("value"), CObjectXml::xmlSafeText(color));
    }
    for (const QVariant &entry : m_vHeader) {
        writer.writeEmptyElement(QStringLiteral("header"));
        writeValue(writer, entry);
    }
    for (const QVector<QVariant> &row : m_cells) {
        writer.writeStartElement(QStringLiteral("row"));
        for (const QVariant &cell : row) {
            writer.writeEmptyElement(QStringLiteral("cell"));
            writeValue(writer, cell);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// Collects everything in local variables first, so a broken file returns false and leaves the
// model as it was. Bad values and unknown elements in otherwise well-formed XML cause a warning
// and are replaced or skipped; they do not make the call fail.
bool CChartModel::readXml(CModelReader &reader)
{
    if (!reader.isStartElement()) {
        qWarning() << Q_FUNC_INFO << "the reader does not stand on a start element";
        return false;
    }
    if (reader.name() != xmlElementName())
        qWarning() << Q_FUNC_INFO << "reading chart data from an element named" << reader.name();

    int type = Spline;
    int declaredColumns = 0;
    {
        // Held no longer than needed: while a copy of the attributes lives,
        // the reader copies its own at every step.
        const CModelReader::Attributes attributes = reader.attributes();
        bool ok = false;
        type = attributes.value(QStringLiteral("type")).toInt(&ok);
        if (!ok || type < Spline || type > VerticalStackedBar) {
            qWarning() << Q_FUNC_INFO << "bad chart type" << attributes.value(QStringLiteral("type")) << "- using 0";
            type = Spline;
        }
        declaredColumns = attributes.value(QStringLiteral("columns")).toInt(&ok);
        if (!ok || declaredColumns < 0) {
            if (attributes.hasAttribute(QStringLiteral("columns")))
                qWarning() << Q_FUNC_INFO << "bad column count" << attributes.value(QStringLiteral("columns"));
            declaredColumns = 0;
        }
    }

    Lists lists;
    QVector<QVector<QVariant>> cells;
    int columns = 0;
    bool truncated = false;
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("label")) {
            lists.labels.append(reader.attributes().value(QStringLiteral("text")).toString());
        } else if (name == QLatin1String("color")) {
            lists.colors.append(reader.attributes().value(QStringLiteral("value")).toString());
        } else if (name == QLatin1String("header")) {
            lists.vHeader.append(readValue(reader));
        } else if (name == QLatin1String("row")) {
            // The reservation is capped at MaxColumns, so a huge declared count does not ask for
            // huge memory.
            QVector<QVariant> row;
            // Room for the cells the chart declares, at once.
            row.reserve(qBound(0, declaredColumns, int(MaxColumns)));
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("cell")) {
                    // Cells beyond the limit are not stored but still skipped over below, so the
                    // reader stays in step.
                    if (row.size() < MaxColumns)
                        row.append(readValue(reader));
                    else
                        truncated = true;
                } else {
                    qWarning() << Q_FUNC_INFO << "skipping unknown element" << reader.name() << "at line"
                               << reader.lineNumber();
                }
                reader.skipCurrentElement();
            }
            if (cells.size() < MaxRows) {
                // The widest row read sets the width, not the declared count.
                columns = qMax(columns, row.size());
                cells.append(row);
            } else {
                truncated = true;
            }
            // The inner loop stopped on the row's end element.
            continue;
        } else {
            qWarning() << Q_FUNC_INFO << "skipping unknown element" << name << "at line" << reader.lineNumber();
        }
        reader.skipCurrentElement();
    }
    // The loops also stop on an error, so leaving them does not yet mean that the element was
    // complete.
    if (reader.hasError()) {
        qWarning() << Q_FUNC_INFO << "broken model file:" << reader.errorString() << "at line"
                   << reader.lineNumber();
        return false;
    }
    if (truncated)
        qWarning() << Q_FUNC_INFO << "chart data larger than" << MaxRows << "x" << MaxColumns << "cut off";
    // Without rows the declared count is all there is: columns="3" and no row keeps three columns.
    if (cells.isEmpty())
        columns = qMin(declaredColumns, MaxColumns);
    // Evens out the rows: with rows of 2 and 4 cells, the first gets two empty ones. data() and
    // the bar axis index up to m_columns in each row.
    for (QVector<QVariant> &row : cells)
        row.resize(columns);
    fillLists(&lists, type, cells.size(), columns);

    const bool typeDiffers = type != m_type;
    const bool labelsDiffer = lists.labels != m_labels;
    const bool colorsDiffer = lists.colors != m_colors;
    beginResetModel();
    m_type = type;
    m_columns = columns;
    m_cells = cells;
    m_labels = lists.labels;
    m_colors = lists.colors;
    m_vHeader = lists.vHeader;
    endResetModel();
    CBase::noteTextChanged(this);
    if (typeDiffers)
        emit chartTypeChanged(m_type);
    if (labelsDiffer)
        emit labelsChanged();
    if (colorsDiffer)
        emit colorsChanged();
    calculateAxes();
    return true;
}

// ---- item model -------------------------------------------------------------

int CChartModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cells.size();
}

int CChartModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant CChartModel::data(const QModelIndex &index, int role) const
{
    // Display and edit roles share the stored value, so an editor starts with the value itself and
    // not with a formatted text.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return data(index.row(), index.column());
}

bool CChartModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    return setData(index.row(), index.column(), value);
}

QVariant CChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) {
        if (isBarType(m_type) && section >= 0 && section < m_vHeader.size())
            return m_vHeader.at(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Labels are shifted by one for lines, as section 0 is X: section 1 shows label 0.
    if (isLineType(m_type)) {
        if (section == 0)
            return QStringLiteral("X");
        if (section > 0 && section - 1 < m_labels.size())
            return m_labels.at(section - 1);
    } else if (m_type == Pie) {
        if (section == 0)
            return tr("Label");
        if (section == 1)
            return tr("Value");
    } else if (section >= 0 && section < m_labels.size()) {
        return m_labels.at(section);
    }
    // Sections without a label get the base class's header, the section number counted from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CChartModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_cells.size() || index.column() >= m_columns)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

// row may equal the row count, which appends. New rows get m_columns empty cells, so the table
// stays rectangular, and ensureLists() adds the colours and headers the type then lacks.
bool CChartModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count <= 0 || row < 0 || row > m_cells.size()) {
        qWarning() << Q_FUNC_INFO << "cannot insert" << count << "rows at" << row;
        return false;
    }
    // The last argument is the last new index, not a count: two rows at 3 give 3 and 4. The call
    // has to come before the change.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_cells.insert(row, count, QVector<QVariant>(m_columns));
    endInsertRows();
    CBase::noteTextChanged(this);
    ensureLists();
    return true;
}

bool CChartModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count <= 0 || column < 0 || column > m_columns) {
        qWarning() << Q_FUNC_INFO << "cannot insert" << count << "columns at" << column;
        return false;
    }
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    // With no rows the loop does nothing, and m_columns alone records the new width.
    for (QVector<QVariant> &row : m_cells)
        row.insert(column, count, QVariant());
    m_columns += count;
    endInsertColumns();
    CBase::noteTextChanged(this);
    ensureLists();
    return true;
}

bool CChartModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The subtraction avoids an overflow of row + count. With 5 rows and count 2, row may be 3 at
    // most; a count above 5 is refused for every row.
    if (parent.isValid() || count <= 0 || row < 0 || row > m_cells.size() - count) {
        qWarning() << Q_FUNC_INFO << "cannot remove" << count << "rows at" << row;
        return false;
    }
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_cells.remove(row, count);
    endRemoveRows();
    CBase::noteTextChanged(this);
    return true;
}

bool CChartModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count <= 0 || column < 0 || column > m_columns - count) {
        qWarning() << Q_FUNC_INFO << "cannot remove" << count << "columns at" << column;
        return false;
    }
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    // The rows and m_columns must shrink by the same amount before endRemoveColumns() lets views
    // read again.
    for (QVector<QVariant> &row : m_cells)
        row.remove(column, count);
    m_columns -= count;
    endRemoveColumns();
    CBase::noteTextChanged(this);
    return true;
}
