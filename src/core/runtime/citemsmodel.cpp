/*
 * Keeps a flat list of a container's blocks and groups and serves it to views as rows. The list is
 * filled once on construction and then follows the container's childInserted and childRemoved
 * signals, so rowCount and data answer from m_items and not from the container's children.
 */
#include "citemsmodel.h"

#include "model/cbase.h"
#include "model/cblock.h"

#include <QQmlEngine>

CItemsModel::CItemsModel(CBase *container, QObject *parent)
    : QAbstractListModel(parent)
    , m_container(container)
{
    if (!container)
        return;
    for (CBase *child : container->children()) {
        if (isItem(child))
            m_items.append(child);
    }
    connect(container, &CBase::childInserted, this, &CItemsModel::whenChildInserted);
    connect(container, &CBase::childRemoved, this, &CItemsModel::whenChildRemoved);
}

bool CItemsModel::isItem(const CBase *base)
{
    return base && (base->objectType() == CEnums::Block || base->objectType() == CEnums::Group);
}

// Expects child to be among the container's children already: its row is the number of items met
// before it. With the children page, block, group and then the new block, the row is 2.
void CItemsModel::whenChildInserted(CBase *child)
{
    if (!isItem(child) || !m_container)
        return;
    // The row among the items: the items in front of it in the container.
    int row = 0;
    for (CBase *sibling : m_container->children()) {
        if (sibling == child)
            break;
        if (isItem(sibling))
            ++row;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, child);
    endInsertRows();
}

void CItemsModel::whenChildRemoved(CBase *child)
{
    // A child that is not an item was never listed: indexOf gives -1 and no row is touched.
    const int row = m_items.indexOf(child);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.remove(row);
    endRemoveRows();
}

int CItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant CItemsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return QVariant();
    // The entries are guarded pointers, so an item deleted while still listed reads as null here.
    CBase *item = m_items.at(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case ItemRole:
        // The tree owns its objects; QML must never collect them.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        return QVariant::fromValue<QObject *>(item);
    case KindRole:
        return item->objectType() == CEnums::Block ? static_cast<CBlock *>(item)->kind() : -1;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CItemsModel::roleNames() const
{
    return {{ItemRole, "item"}, {KindRole, "kind"}};
}
