#pragma once

#include <QAbstractListModel>
#include <QPointer>

class CGenericMapModel;

// A block's item list (gallery pictures, interactive-image handles) for QML:
// one row per item with its position, text and picture. A picture outside
// the working folder, or missing, reads as an empty address; its name stays
// in "imageName".
class CMapItemsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { XRole = Qt::UserRole + 1, YRole, TextRole, ImageRole, ImageNameRole };

    explicit CMapItemsModel(QObject *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    int count() const { return rowCount(); }

    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void countChanged();

private:
    void whenSourceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void resetFromSource();

    QPointer<CGenericMapModel> m_source;
    int m_rows = 0;
};
