/*
 * Writes window geometry to the settings and reads it back, and works out a free spot for a tool
 * window. The main window's keys are saved, restored and forgotten together, while each tool
 * window has a key of its own made from its kind. The placing function is separate from the
 * settings: it works only on the rectangles it is given, trying the preferred place first and then
 * a grid of candidates.
 */
#include "cwindowplacement.h"

#include <QMainWindow>
#include <QSettings>

#include <algorithm>

namespace {

const QString group = QStringLiteral("Window");
const QString positionKey = QStringLiteral("Position");
const QString sizeKey = QStringLiteral("Size");
const QString stateKey = QStringLiteral("State");
const QString splittedKey = QStringLiteral("Splitted");

// The gap between tool windows placed side by side.
const int toolWindowGap = 4;

// Rectangles that merely stand edge to edge share no pixel and don't count as covering.
bool coversAny(const QRect &rect, const QVector<QRect> &taken)
{
    for (const QRect &other : taken) {
        if (rect.intersects(other))
            return true;
    }
    return false;
}

QString toolWindowKey(int kind)
{
    return QStringLiteral("Inspector%1").arg(kind);
}

} // namespace

CWindowPlacement::CWindowPlacement(QMainWindow *window)
    : m_window(window)
{
}

void CWindowPlacement::save(bool splitted) const
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(positionKey, m_window->pos());
    settings.setValue(sizeKey, m_window->size());
    settings.setValue(stateKey, m_window->saveState(0));
    settings.setValue(splittedKey, splitted);
    settings.endGroup();
    settings.sync();
}

bool CWindowPlacement::restore() const
{
    QSettings settings;
    settings.beginGroup(group);
    // The size key alone decides whether a place is stored; the defaults below only fill in for a
    // missing value.
    const bool stored = settings.contains(sizeKey);
    const QSize size = settings.value(sizeKey, m_window->minimumSize()).toSize();
    const QPoint position = settings.value(positionKey, m_window->pos()).toPoint();
    const QByteArray state = settings.value(stateKey).toByteArray();
    settings.endGroup();
    if (stored) {
        m_window->resize(size);
        m_window->move(position);
    }
    // The state is applied after the size and position, and even when no size is stored. Its
    // version number must equal the one given to saveState(), or Qt refuses it.
    if (!state.isEmpty())
        m_window->restoreState(state, 0);
    return stored;
}

void CWindowPlacement::reset() const
{
    QSettings settings;
    settings.beginGroup(group);
    // The tool windows' keys are left in the group.
    for (const QString &key : {positionKey, sizeKey, stateKey, splittedKey})
        settings.remove(key);
    settings.endGroup();
    settings.sync();
}

void CWindowPlacement::saveToolWindow(int kind, const QWidget *toolWindow) const
{
    if (!toolWindow)
        return;
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(toolWindowKey(kind), toolWindow->saveGeometry());
}

bool CWindowPlacement::restoreToolWindow(int kind, QWidget *toolWindow) const
{
    QSettings settings;
    settings.beginGroup(group);
    const QByteArray geometry = settings.value(toolWindowKey(kind)).toByteArray();
    return toolWindow && !geometry.isEmpty() && toolWindow->restoreGeometry(geometry);
}

QPoint CWindowPlacement::toolWindowPlace(const QRect &area, const QSize &frame, const QVector<QRect> &taken,
                                         const QPoint &preferred)
{
    // Only the top is compared with the area here, so a preferred place may reach past its other
    // edges.
    const QRect wanted(preferred, frame);
    if (wanted.top() >= area.top() && !coversAny(wanted, taken))
        return preferred;
    const QPoint lowered(preferred.x(), qMax(preferred.y(), area.top()));
    if (!coversAny(QRect(lowered, frame), taken))
        return lowered;
    // Columns: the right edge, then beside each taken window, then the left
    // edge; in each, the area's top and below each taken window.
    QVector<int> columns{area.right() + 1 - frame.width()};
    QVector<int> rows{area.top()};
    for (const QRect &other : taken) {
        // QRect::right() is the last pixel inside, hence the + 1. With a taken window from x =
        // 1620 and a frame 300 wide, the left column is 1620 - 4 - 300 = 1316: the frame ends at
        // 1615 and four pixels stay free.
        columns << other.left() - toolWindowGap - frame.width() << other.right() + 1 + toolWindowGap;
        rows << other.bottom() + 1 + toolWindowGap;
    }
    columns << area.left();
    // Rows are sorted so that each column is searched top down; columns keep their order, which is
    // the order of preference.
    std::sort(rows.begin(), rows.end());
    for (int x : qAsConst(columns)) {
        for (int y : qAsConst(rows)) {
            const QRect place(QPoint(x, y), frame);
            if (area.contains(place) && !coversAny(place, taken))
                return place.topLeft();
        }
    }
    // With no free place inside the area, the window overlaps a taken one rather than stay above
    // the area's top.
    return lowered;
}
