/*
 * Presents the columns of a source table as roles of a one-column list. Values are read from the
 * source on each data call; what is kept here is the row count, m_rows, which resetFromSource
 * renews. Changed cells pass through as dataChanged, while a change of the source's structure
 * resets the whole list.
 */
#include "cmapitemsmodel.h"

#include "model/cgenericmapmodel.h"
#include "cmodelchanges.h"
#include "cruntimeurls.h"

CMapItemsModel::CMapItemsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QObject *CMapItemsModel::source() const
{
    return m_source;
}

void CMapItemsModel::setSource(QObject *object)
{
    // An object of another type casts to null and so empties the list, as a null source does.
    auto *model = qobject_cast<CGenericMapModel *>(object);
    if (model == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = model;
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &CMapItemsModel::whenSourceChanged);
        followModelChanges(model, this, &CMapItemsModel::resetFromSource);
    }
    resetFromSource();
    emit sourceChanged();
}

void CMapItemsModel::resetFromSource()
{
    const int before = m_rows;
    // The count changes between begin and end, as views require; countChanged comes after the end,
    // so that its listeners read the new rows.
    beginResetModel();
    m_rows = m_source ? m_source->rowCount() : 0;
    endResetModel();
    if (before != m_rows)
        emit countChanged();
}

void CMapItemsModel::whenSourceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (topLeft.row() < 0 || bottomRight.row() >= m_rows)
        return;
    // With no roles named, the signal covers every role of these rows, whichever source column
    // changed.
    emit dataChanged(index(topLeft.row()), index(bottomRight.row()));
}

int CMapItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant CMapItemsModel::data(const QModelIndex &index, int role) const
{
    if (!m_source || !index.isValid() || index.row() >= m_rows)
        return QVariant();
    const int row = index.row();
    switch (role) {
    case XRole:
        return m_source->getData(row, CGenericMapModel::XColumn);
    case YRole:
        return m_source->getData(row, CGenericMapModel::YColumn);
    case TextRole:
        return m_source->getData(row, CGenericMapModel::TextColumn);
    case ImageRole:
        return CRuntimeUrls::cacheFileUrl(m_source->getData(row, CGenericMapModel::ImageColumn).toString());
    case ImageNameRole:
        return m_source->getData(row, CGenericMapModel::ImageColumn);
    default:
        return QVariant();
    }
}

QVariantMap CMapItemsModel::get(int row) const
{
    // A row out of range gets an invalid index, so the map still has all its keys, each with an
    // empty value.
    QVariantMap result;
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        result.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return result;
}

QHash<int, QByteArray> CMapItemsModel::roleNames() const
{
    return {{XRole, "itemX"}, {YRole, "itemY"}, {TextRole, "text"}, {ImageRole, "image"}, {ImageNameRole, "imageName"}};
}
