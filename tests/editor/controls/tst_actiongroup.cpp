/*
 * Checks CActionGroup as an exclusive choice whose value is the position of the checked action in
 * the group, so that it can be bound like an editor's user property. Only actions passed to its
 * own addAction() make it emit checkedActionIdChanged. QtTest runs init() and cleanup() around
 * each test function, so each one starts with nothing checked.
 */
#include "testmain.h"

#include "controls/cactiongroup.h"
#include "controls/ceditorutils.h"

#include <QAction>
#include <QSignalSpy>

// Three checkable actions a, b, c added in that order.
class TestActionGroup : public QObject
{
    Q_OBJECT

    CActionGroup *group = nullptr;
    // Pointers to children of the group: they dangle after cleanup(), so init() clears the list
    // before filling it.
    QList<QAction *> actions;

private slots:
    void init()
    {
        group = new CActionGroup;
        actions.clear();
        for (const char *name : {"a", "b", "c"}) {
            auto *action = new QAction(QString::fromLatin1(name), group);
            action->setCheckable(true);
            // Having the group as parent does not make it follow the action; this call does.
            actions << group->addAction(action);
        }
    }

    void cleanup() { delete group; }

    void bindsLikeAComboBox()
    {
        QCOMPARE(QByteArray(CEditorUtils::getObjectUserProperty(group)), QByteArray("checkedActionId"));
        QSignalSpy changed(group, &CActionGroup::checkedActionIdChanged);
        QCOMPARE(group->checkedActionId(), 0);
        // The value was 0 before with nothing checked, so 0 can mean the first action or none.
        group->setCheckedActionId(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst().first().toInt(), 1);
        // From b to c: b's toggle comes first and says nothing.
        actions.at(2)->trigger();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst().first().toInt(), 2);
        QCOMPARE(group->property("checkedActionId").toInt(), 2);
        // Setting the current id again, or one outside 0 to 2, changes nothing and stays silent.
        group->setCheckedActionId(2);
        group->setCheckedActionId(-1);
        group->setCheckedActionId(3);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(group->checkedActionId(), 2);
        // Unchecking without a successor sends no signal either, though the id falls back to 0.
        actions.at(2)->setChecked(false);
        QCOMPARE(group->checkedActionId(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void removalShiftsIds()
    {
        QSignalSpy changed(group, &CActionGroup::checkedActionIdChanged);
        // With a gone, b moves from id 1 to 0, so id 0 now checks b.
        group->removeAction(actions.at(0));
        group->setCheckedActionId(0);
        QVERIFY(actions.at(1)->isChecked());
        QCOMPARE(group->checkedActionId(), 0);
        QCOMPARE(changed.count(), 1);
        // The removed action is no longer followed.
        actions.at(0)->setChecked(true);
        QCOMPARE(changed.count(), 1);
    }

    void foreignActionsAreNotFollowed()
    {
        auto *foreign = new QAction(QStringLiteral("d"), group);
        foreign->setCheckable(true);
        // Joins through the base class: d counts as id 3 but is not followed.
        foreign->setActionGroup(group);
        QSignalSpy changed(group, &CActionGroup::checkedActionIdChanged);
        foreign->setChecked(true);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(group->checkedActionId(), 3);
        // Adding one twice still gives one signal per change.
        group->addAction(actions.at(0));
        group->setCheckedActionId(1);
        QCOMPARE(changed.count(), 1);
    }
};

QUILLON_TEST_MAIN(TestActionGroup)
#include "tst_actiongroup.moc"
