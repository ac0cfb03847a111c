#pragma once

#include <QAbstractItemModel>

// Calls changed (a member of receiver) after every change of model's rows,
// columns or data, for the runtime's views over the document's models.
template <typename Receiver>
void followModelChanges(QAbstractItemModel *model, Receiver *receiver, void (Receiver::*changed)())
{
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, receiver, changed);
}
