#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

class CModelReader;
class QXmlStreamWriter;

// The data of a chart widget. How the cells are read depends on the chart
// type:
// - lines (0-2): a row is a point; column 0 holds X, every further column is
//   one line, named by labels() and coloured by colors() at column - 1;
// - pie (3): a row is a slice, column 0 its label and column 1 its value,
//   coloured by colors() at the row;
// - bars (4-9): cell (row, column) is one value; labels() name the columns,
//   vHeader() the rows and colors() colour the rows.
//
// The label, colour and vertical-header lists never hold fewer entries than
// the type needs: setters, insertions and type changes fill missing entries.
// Removals leave the lists alone (callers that remove a series drop its
// entries themselves), so the lists may hold more entries than needed.
class CChartModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int chartType READ chartType WRITE setChartType NOTIFY chartTypeChanged)
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(QStringList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(double lineMinX READ lineMinX NOTIFY axisChanged)
    Q_PROPERTY(double lineMaxX READ lineMaxX NOTIFY axisChanged)
    Q_PROPERTY(double lineMinY READ lineMinY NOTIFY axisChanged)
    Q_PROPERTY(double lineMaxY READ lineMaxY NOTIFY axisChanged)
    Q_PROPERTY(double barMinAxis READ barMinAxis NOTIFY axisChanged)
    Q_PROPERTY(double barMaxAxis READ barMaxAxis NOTIFY axisChanged)

public:
    enum ChartType {
        Spline = 0,
        Scatter = 1,
        Line = 2,
        Pie = 3,
        HorizontalBar = 4,
        VerticalBar = 5,
        PercentBar = 6,
        VerticalPercentBar = 7,
        StackedBar = 8,
        VerticalStackedBar = 9,
    };
    Q_ENUM(ChartType)

    explicit CChartModel(QObject *parent = nullptr);
    ~CChartModel() override;

    static bool isLineType(int type) { return type >= Spline && type <= Line; }
    static bool isBarType(int type) { return type >= HorizontalBar && type <= VerticalStackedBar; }

    int chartType() const { return m_type; }
    // Unknown types are refused.
    void setChartType(int type);

    // One cell; an invalid value outside the table or for an empty cell.
    QVariant data(int row, int column) const;
    bool setData(int row, int column, const QVariant &value);

    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels);
    QStringList colors() const { return m_colors; }
    void setColors(const QStringList &colors);
    QVector<QVariant> vHeader() const { return m_vHeader; }
    // index names the edited entry; the rows whose names changed are found by
    // comparison, so any value is accepted.
    void setVHeader(const QVector<QVariant> &header, int index);

    // Axis ranges for the chart view, recalculated on demand.
    void calculateLineAxis();
    void calculateBarMaxAxis();
    double lineMinX() const { return m_lineMinX; }
    double lineMaxX() const { return m_lineMaxX; }
    double lineMinY() const { return m_lineMinY; }
    double lineMaxY() const { return m_lineMaxY; }
    double barMinAxis() const { return m_barMinAxis; }
    double barMaxAxis() const { return m_barMaxAxis; }

    // Replaces the data with random sample data shaped for the chart type.
    void loadDefaultData();
    void clear();
    void copyFrom(const CChartModel *other);

    // One element, <chartModel>, holding the type, the lists and the cells.
    void writeXml(QXmlStreamWriter &writer) const;
    // The reader stands on the start element that writeXml wrote; it is read
    // through its end element. False when the document is broken; the model
    // then keeps its data.
    bool readXml(CModelReader &reader);
    static QString xmlElementName();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;

signals:
    void chartTypeChanged(int type);
    void labelsChanged();
    void colorsChanged();
    void axisChanged();

private:
    struct Lists
    {
        QStringList labels;
        QStringList colors;
        QVector<QVariant> vHeader;
    };

    // What the lists must hold at least for the given type and size.
    static void fillLists(Lists *lists, int type, int rows, int columns);
    // Fills the model's own lists and reports what changed.
    void ensureLists();
    void applyLists(const Lists &lists);
    void calculateAxes();

    int m_type = Line;
    int m_columns = 0;
    QVector<QVector<QVariant>> m_cells;
    QStringList m_labels;
    QStringList m_colors;
    QVector<QVariant> m_vHeader;
    double m_lineMinX = 0;
    double m_lineMaxX = 1;
    double m_lineMinY = 0;
    double m_lineMaxY = 1;
    double m_barMinAxis = 0;
    double m_barMaxAxis = 1;
};
