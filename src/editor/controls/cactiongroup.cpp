/*
 * Mirrors the checked action as an index: the toggle of an added action runs updateCheckedId,
 * which emits the current position, while setCheckedActionId just checks an action and leaves the
 * reporting to that toggle.
 */
#include "cactiongroup.h"

CActionGroup::CActionGroup(QObject *parent)
    : QActionGroup(parent)
{
}

QAction *CActionGroup::addAction(QAction *action)
{
    QActionGroup::addAction(action);
    // The unique connection keeps an action that is added twice from reporting each toggle twice.
    connect(action, SIGNAL(toggled(bool)), this, SLOT(updateCheckedId()), Qt::UniqueConnection);
    return action;
}

void CActionGroup::removeAction(QAction *action)
{
    if (actions().contains(action))
        disconnect(action, SIGNAL(toggled(bool)), this, SLOT(updateCheckedId()));
    QActionGroup::removeAction(action);
}

int CActionGroup::checkedActionId() const
{
    QAction *checked = checkedAction();
    return checked ? actions().indexOf(checked) : 0;
}

void CActionGroup::setCheckedActionId(int newId)
{
    const QList<QAction *> list = actions();
    if (newId >= 0 && newId < list.size())
        list.at(newId)->setChecked(true);
}

void CActionGroup::updateCheckedId()
{
    if (checkedAction())
        emit checkedActionIdChanged(checkedActionId());
}
