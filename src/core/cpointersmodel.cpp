/*
 * Keeps the mouse and the touch points as one flat list, in which showing the mouse moves each
 * touch down by one row. The setters either add a row or update it in place, and the hide methods
 * remove rows. Each change takes the row count first, alters the data inside the matching model
 * notification and then ends in changed(), which derives the model's own signals from that count.
 */
#include "cpointersmodel.h"

#include <QDebug>

#include <cmath>

namespace {

bool isPosition(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

} // namespace

CPointersModel::CPointersModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void CPointersModel::setMouseData(const double &x, const double &y)
{
    // NaN would never equal itself, so the test for an unchanged position below would fail on each
    // call and signal endlessly.
    if (!isPosition(x, y)) {
        qWarning() << Q_FUNC_INFO << "not a position" << x << y;
        return;
    }
    const int before = rowCount();
    if (!m_mouseVisible) {
        // The flag raises rowCount(), so it must change between the begin and end calls. Touch
        // rows shift here without any work, as touchRow() reads the flag.
        beginInsertRows(QModelIndex(), 0, 0);
        m_mouseVisible = true;
        m_mouse.x = x;
        m_mouse.y = y;
        endInsertRows();
    } else {
        if (m_mouse.x == x && m_mouse.y == y)
            return;
        m_mouse.x = x;
        m_mouse.y = y;
        emit dataChanged(index(0), index(0), {XRole, YRole});
    }
    changed(before);
}

void CPointersModel::hideMouse()
{
    if (!m_mouseVisible)
        return;
    const int before = rowCount();
    beginRemoveRows(QModelIndex(), 0, 0);
    m_mouseVisible = false;
    endRemoveRows();
    changed(before);
}

void CPointersModel::setTouchesData(int id, const double &x, const double &y)
{
    if (!isPosition(x, y)) {
        qWarning() << Q_FUNC_INFO << "not a position" << id << x << y;
        return;
    }
    const int before = rowCount();
    // Touches are found by id. A known id with the same position returns silently, and a new id
    // falls through to the append below.
    for (int i = 0; i < m_touches.size(); ++i) {
        Pointer &touch = m_touches[i];
        if (touch.id != id)
            continue;
        if (touch.x == x && touch.y == y)
            return;
        touch.x = x;
        touch.y = y;
        const QModelIndex changedIndex = index(touchRow(i));
        emit dataChanged(changedIndex, changedIndex, {XRole, YRole});
        changed(before);
        return;
    }
    // With the mouse shown and two touches held, the new row is 2 + 1 = 3; without the mouse it is
    // 2.
    const int row = touchRow(m_touches.size());
    beginInsertRows(QModelIndex(), row, row);
    m_touches.append(Pointer{id, x, y});
    endInsertRows();
    changed(before);
}

void CPointersModel::hideTouches()
{
    if (m_touches.isEmpty())
        return;
    const int before = rowCount();
    beginRemoveRows(QModelIndex(), touchRow(0), touchRow(m_touches.size() - 1));
    m_touches.clear();
    endRemoveRows();
    changed(before);
}

// Call this after the data has changed, with the count taken before it; a mere move then emits
// pointersChanged alone.
void CPointersModel::changed(int countBefore)
{
    if (rowCount() != countBefore)
        emit countChanged(rowCount());
    emit pointersChanged();
}

int CPointersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_touches.size() + (m_mouseVisible ? 1 : 0);
}

QVariant CPointersModel::data(const QModelIndex &index, int role) const
{
    // The check also bounds the row, so the unguarded at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const bool isMouse = m_mouseVisible && index.row() == 0;
    const Pointer &pointer = isMouse ? m_mouse : m_touches.at(index.row() - (m_mouseVisible ? 1 : 0));
    switch (role) {
    case XRole:
        return pointer.x;
    case YRole:
        return pointer.y;
    case IdRole:
        return pointer.id;
    case IsMouseRole:
        return isMouse;
    case Qt::DisplayRole:
        return QStringLiteral("%1, %2").arg(pointer.x).arg(pointer.y);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CPointersModel::roleNames() const
{
    return {{XRole, "x"}, {YRole, "y"}, {IdRole, "id"}, {IsMouseRole, "isMouse"}};
}
