#include "cwindowplacement.h"

#include <QMainWindow>
#include <QSettings>

namespace {

const QString group = QStringLiteral("Window");
const QString positionKey = QStringLiteral("Position");
const QString sizeKey = QStringLiteral("Size");
const QString stateKey = QStringLiteral("State");
const QString splittedKey = QStringLiteral("Splitted");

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
    const bool stored = settings.contains(sizeKey);
    const QSize size = settings.value(sizeKey, m_window->minimumSize()).toSize();
    const QPoint position = settings.value(positionKey, m_window->pos()).toPoint();
    const QByteArray state = settings.value(stateKey).toByteArray();
    settings.endGroup();
    if (stored) {
        m_window->resize(size);
        m_window->move(position);
    }
    if (!state.isEmpty())
        m_window->restoreState(state, 0);
    return stored;
}

void CWindowPlacement::reset() const
{
    QSettings settings;
    settings.beginGroup(group);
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
