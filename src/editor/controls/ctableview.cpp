/*
 * Turns the selected cells into removeRows calls on the model. The indexes are reduced to sorted,
 * distinct row numbers, copied before the first removal because removals change the selection. The
 * Delete key and direct callers share this path.
 */
#include "ctableview.h"

#include "itemmodelextensions.h"

#include <QKeyEvent>

#include <algorithm>

CTableView::CTableView(QWidget *parent)
    : QTableView(parent)
{
}

void CTableView::setDeleteEnabled(bool enable)
{
    deleteEnabled = enable;
}

void CTableView::keyPressEvent(QKeyEvent *event)
{
    if (deleteEnabled && event->key() == Qt::Key_Delete && selectionBehavior() == QAbstractItemView::SelectRows
        && selectionModel() && !selectionModel()->selectedRows(0).isEmpty())
        deleteSelectedRows();
    // The base class gets the key as well, even after a removal.
    QTableView::keyPressEvent(event);
}

void CTableView::deleteSelectedRows()
{
    QAbstractItemModel *itemModel = model();
    if (!itemModel || !selectionModel())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    QVector<int> rows;
    rows.reserve(selected.size());
    for (const QModelIndex &index : selected) {
        if (index.isValid() && index.model())
            rows.append(index.row());
    }
    // A selected row yields one index per selected column, so its number can occur several times.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;

    // Asked once, so the begin and end calls rest on the same answer.
    const bool series = ItemModelExtensions::hasDeletionSeries(itemModel);
    if (series)
        QMetaObject::invokeMethod(itemModel, "beginDeletionSeries");
    int last = rows.size() - 1;
    // Rows 1, 2, 3 and 7 give removeRows(7, 1), then removeRows(1, 3).
    while (last >= 0) {
        int first = last;
        while (first > 0 && rows.at(first - 1) == rows.at(first) - 1)
            --first;
        itemModel->removeRows(rows.at(first), last - first + 1, QModelIndex());
        last = first - 1;
    }
    if (series)
        QMetaObject::invokeMethod(itemModel, "endDeletionSeries");
}
