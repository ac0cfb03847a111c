#pragma once

#include <QActionGroup>

// An exclusive action group that names its checked action by position (the
// order of addAction, from 0), so checkable actions bind like a combo box's
// current index. Only actions added through this class are followed.
class CActionGroup : public QActionGroup
{
    Q_OBJECT
    Q_PROPERTY(int checkedActionId READ checkedActionId WRITE setCheckedActionId NOTIFY checkedActionIdChanged
                   USER true)

public:
    explicit CActionGroup(QObject *parent = nullptr);

    QAction *addAction(QAction *action);
    // The actions behind it move up one position.
    void removeAction(QAction *action);

    // 0 when nothing is checked, -1 for a checked action the group does not
    // list.
    int checkedActionId() const;

public slots:
    // Checks the action at that position; other ids are ignored. The signal
    // comes from the action's toggle, not from here.
    void setCheckedActionId(int newId);

signals:
    void checkedActionIdChanged(int id);

private slots:
    void updateCheckedId();
};
