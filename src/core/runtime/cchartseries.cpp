/*
 * Turns a CChartModel into the lists and axis ranges a QML chart binds to. setSource ties the
 * model's change signals to read, which rebuilds everything from scratch, so the getters just
 * return what the last read left. The chart type decides how cells are understood: x and y pairs
 * for lines, slices for a pie, rows of bars otherwise. A single changed signal at the end of read
 * covers all of these properties at once.
 */
#include "cchartseries.h"

#include "model/cchartmodel.h"
#include "cmodelchanges.h"

#include <QColor>

#include <cmath>

namespace {

// Text that is no number, infinities and NaN all count as 0, so that one bad cell can't spoil the
// axis ranges.
double number(const QVariant &value)
{
    bool ok = false;
    const double result = value.toDouble(&ok);
    return ok && std::isfinite(result) ? result : 0.0;
}

// Past the end of the list value() gives an empty name, which is no valid colour, so a missing
// colour gets the same fallback as a bad one.
QString colour(const QStringList &colours, int index)
{
    const QString name = colours.value(index);
    return QColor::isValidColor(name) ? name : QStringLiteral("#0381ef");
}

} // namespace

CChartSeries::CChartSeries(QObject *parent)
    : QObject(parent)
{
}

QObject *CChartSeries::source() const
{
    return m_source;
}

void CChartSeries::setSource(QObject *object)
{
    // An object of another type casts to null and so clears the chart, just as null does.
    auto *model = qobject_cast<CChartModel *>(object);
    if (model == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = model;
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &CChartSeries::read);
        followModelChanges(model, this, &CChartSeries::read);
        connect(model, &CChartModel::labelsChanged, this, &CChartSeries::read);
        connect(model, &CChartModel::colorsChanged, this, &CChartSeries::read);
        connect(model, &CChartModel::chartTypeChanged, this, &CChartSeries::read);
        connect(model, &CChartModel::headerDataChanged, this, &CChartSeries::read);
    }
    read();
    emit sourceChanged();
}

void CChartSeries::read()
{
    m_series.clear();
    m_categories.clear();
    // This range stays for a pie and for a chart without any points.
    m_minX = m_minY = 0;
    m_maxX = m_maxY = 1;
    CChartModel *model = m_source;
    if (!model) {
        emit changed();
        return;
    }
    m_type = model->chartType();
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    const QStringList labels = model->labels();
    const QStringList colours = model->colors();
    bool first = true;
    // The first point replaces the default range instead of widening it: values from 5 to 9 give 5
    // to 9, not 0 to 9.
    auto extend = [&](double x, double y) {
        if (first) {
            m_minX = m_maxX = x;
            m_minY = m_maxY = y;
            first = false;
        }
        m_minX = qMin(m_minX, x);
        m_maxX = qMax(m_maxX, x);
        m_minY = qMin(m_minY, y);
        m_maxY = qMax(m_maxY, y);
    };
    if (CChartModel::isLineType(m_type)) {
        // Column 0 holds the x values all lines share, so column 1 is the first line and takes
        // label 0 and colour 0.
        for (int column = 1; column < columns; ++column) {
            QVariantList points;
            for (int row = 0; row < rows; ++row) {
                const double x = number(model->data(row, 0));
                const double y = number(model->data(row, column));
                // The list is flat: x and y of the first point, then x and y of the second.
                points << x << y;
                extend(x, y);
            }
            m_series << QVariantMap{{QStringLiteral("name"), labels.value(column - 1)},
                                    {QStringLiteral("color"), colour(colours, column - 1)},
                                    {QStringLiteral("points"), points}};
        }
    } else if (m_type == CChartModel::Pie) {
        for (int row = 0; row < rows; ++row) {
            // A slice can't be negative, so a value of -3 counts as 0.
            m_series << QVariantMap{{QStringLiteral("name"), model->data(row, 0).toString()},
                                    {QStringLiteral("color"), colour(colours, row)},
                                    {QStringLiteral("value"), qMax(0.0, number(model->data(row, 1)))}};
        }
    } else {
        // A column past the end of the labels is named by its number from 1: the third becomes
        // "3".
        for (int column = 0; column < columns; ++column)
            m_categories << labels.value(column, QString::number(column + 1));
        const QVector<QVariant> header = model->vHeader();
        for (int row = 0; row < rows; ++row) {
            QVariantList values;
            for (int column = 0; column < columns; ++column) {
                const double value = number(model->data(row, column));
                values << value;
                extend(column, value);
            }
            m_series << QVariantMap{{QStringLiteral("name"), header.value(row).toString()},
                                    {QStringLiteral("color"), colour(colours, row)},
                                    {QStringLiteral("values"), values}};
        }
        // Bars grow from zero, so the axis has to include it: values from 5 to 9 give 0 to 9.
        m_minY = qMin(0.0, m_minY);
    }
    // A single point or equal values would leave an axis of no length: if every x is 4, the range
    // becomes 4 to 5.
    if (m_maxX <= m_minX)
        m_maxX = m_minX + 1;
    if (m_maxY <= m_minY)
        m_maxY = m_minY + 1;
    emit changed();
}
