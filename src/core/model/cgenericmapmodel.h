#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

class CModelReader;
class QXmlStreamWriter;

// The item list of a gallery or interactive-image widget: one row per item,
// with its position on the widget (fractions, 0.5 = centre), a text and an
// image file relative to the working folder.
//
// Columns: 0 x, 1 y, 2 text, 3 image. Other models (the editor's views) hand
// their own indexes to data(), flags() and the drop functions, so those read
// nothing but the row and the column of an index.
class CGenericMapModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct MapModelItem
    {
        double x = 0.5;
        double y = 0.5;
        QString text;
        QString image;

        bool operator==(const MapModelItem &other) const
        {
            return x == other.x && y == other.y && text == other.text && image == other.image;
        }
        bool operator!=(const MapModelItem &other) const { return !(*this == other); }
    };

    enum Column { XColumn = 0, YColumn = 1, TextColumn = 2, ImageColumn = 3, ColumnCount = 4 };

    explicit CGenericMapModel(QObject *parent = nullptr);
    ~CGenericMapModel() override;

    const QVector<MapModelItem> &items() const { return m_items; }

    // The value of one cell (x and y as double), or an invalid value.
    QVariant getData(int row, int column) const;

    // Appends an item and returns its row; -1 for a position that is not a
    // number.
    int addData(double x, double y, const QString &text, const QString &image);
    // Inserts before row; row may be rowCount() to append.
    bool insertItem(int row, const MapModelItem &item);
    bool setItem(int row, const MapModelItem &item);
    bool setItemText(int row, const QString &text);
    bool setItemImage(int row, const QString &image);
    bool moveItem(int row, double x, double y);
    bool removeItem(int row);
    void clear();
    void copyFrom(const CGenericMapModel *other);

    // One element, <mapModel>, holding the items.
    void writeXml(QXmlStreamWriter &writer) const;
    // The reader stands on the start element that writeXml wrote; it is read
    // through its end element. False when the document is broken; the model
    // then keeps its items.
    bool readXml(CModelReader &reader);

    static QString xmlElementName();
    static QString mimeType();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;

private:
    bool isRow(int row) const { return row >= 0 && row < m_items.size(); }
    void emitRowChanged(int row, int firstColumn, int lastColumn);
    bool moveRowsTo(QVector<int> rows, int destination);

    QVector<MapModelItem> m_items;
};

Q_DECLARE_TYPEINFO(CGenericMapModel::MapModelItem, Q_MOVABLE_TYPE);
