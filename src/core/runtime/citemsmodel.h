#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CBase;

// The page items (groups and blocks) of one page or group, in their order,
// for a QML Repeater: an insertion or removal changes only its own row, so
// the other items stay drawn as they are. Child pages are not items.
class CItemsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ItemRole = Qt::UserRole + 1, // the group or block
        KindRole,                    // the block's kind; -1 for a group
    };

    explicit CItemsModel(CBase *container, QObject *parent = nullptr);

    CBase *container() const { return m_container; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    static bool isItem(const CBase *base);
    void whenChildInserted(CBase *child);
    void whenChildRemoved(CBase *child);

    QPointer<CBase> m_container;
    QVector<QPointer<CBase>> m_items;
};
