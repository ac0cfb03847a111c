/*
 * Checks the commands that add, remove and update action entries, by running redo() and undo()
 * directly or through the editor's stack and then reading the entries of the adaptors involved. An
 * update takes the old entry from one adaptor and puts the new one into the adaptor of its owner,
 * which can be the same or another. Tests that care about order listen to entriesChanged,
 * connecting only after the setup so that just the command's own changes are seen. Commands find
 * their bases by id or path when they run, so the later tests delete objects in between and expect
 * a warning and no change.
 */
#include "testmain.h"

#include "editor/actions/scriptsfixture.h"

#include "actions/cscriptundocommand.h"

// The undo command of action entries: its names, which adaptors it changes
// in which order, and what it does when a base it needs is gone.
class TestScriptUndoCommand : public QObject
{
    Q_OBJECT

    ScriptsFixture *f = nullptr;
    // Titles of the bases whose adaptors changed, one for each signal and oldest first. A test
    // clears it between redo() and undo() to look at each on its own.
    QStringList m_changes;

    // Records which adaptor changed, in order.
    void watch(CBase *base)
    {
        connect(base->scriptAdaptor(), &CScriptAdaptor::entriesChanged, this,
                [this, base] { m_changes.append(base->title()); });
    }

    static QList<CScriptEntry> entriesOf(const CBase *base) { return base->scriptAdaptor()->entries(); }

private slots:
    void init()
    {
        f = new ScriptsFixture;
        m_changes.clear();
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    // A project-sourced entry lives with its target: a new target moves it
    // to the new target's adaptor, and the step is named after the project.
    void projectSourcedTargetMove()
    {
        using F = ScriptsFixture;
        const CScriptEntry old = F::entry(f->mag, "eventOpenedProject", f->t, "actionShow");
        CScriptEntry moved = old;
        moved.setTarget(F::object(f->v));
        F::add(old);
        watch(f->t);
        watch(f->v);
        // The command is never pushed to a stack, which would take ownership, so the test has to
        // hold and delete it.
        std::unique_ptr<CScriptUndoCommand> command(
            CScriptUndoCommand::updateEntry(f->mag, &old, &moved, pathByBase(f->t), nullptr));
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Update action of the project"));
        // QUndoStack tries to merge neighbouring commands only if their ids are equal and not -1.
        // This value therefore keeps each update a step of its own.
        QCOMPARE(command->id(), -1);
        command->redo();
        QCOMPARE(entriesOf(f->t), QList<CScriptEntry>());
        QCOMPARE(entriesOf(f->v), QList<CScriptEntry>{moved});
        // On redo the old entry leaves "Title" before the new one enters "Clip". Each adaptor
        // reports a single change.
        QCOMPARE(m_changes, (QStringList{"Title", "Clip"}));
        m_changes.clear();
        command->undo();
        QCOMPARE(entriesOf(f->t), QList<CScriptEntry>{old});
        QVERIFY(entriesOf(f->v).isEmpty());
        QCOMPARE(m_changes, (QStringList{"Title", "Clip"})); // the old one back first
    }

    void sourceMoveBetweenPages()
    {
        using F = ScriptsFixture;
        const CScriptEntry old = F::entry(f->p, "eventEntered", f->w);
        CScriptEntry moved = old;
        moved.setSource(F::object(f->q));
        F::add(old);
        std::unique_ptr<CScriptUndoCommand> command(
            CScriptUndoCommand::updateEntry(f->mag, &old, &moved, pathByBase(f->p), nullptr));
        // The new source gives the entry another owner, so the step is named as a move with both
        // pages and not as an update.
        QCOMPARE(command->text(), QStringLiteral("Move action from page (One) to page (Two)"));
        command->redo();
        QVERIFY(entriesOf(f->p).isEmpty());
        QCOMPARE(entriesOf(f->q), QList<CScriptEntry>{moved});
        command->undo();
        QCOMPARE(entriesOf(f->p), QList<CScriptEntry>{old});
        QVERIFY(entriesOf(f->q).isEmpty());
    }

    // Undo adds the old entry back before the new one goes, also when both
    // live in one adaptor.
    void undoOfAnUpdateInOneAdaptor()
    {
        using F = ScriptsFixture;
        const CScriptEntry old = F::entry(f->t, "eventItemClicked", f->v, nullptr, 1);
        CScriptEntry changed = old;
        changed.setDelay(2);
        F::add(old);
        std::unique_ptr<CScriptUndoCommand> command(
            CScriptUndoCommand::updateEntry(f->mag, &old, &changed, pathByBase(f->t), nullptr));
        QCOMPARE(command->text(), QStringLiteral("Update action of block #1 (Title)"));
        command->redo();
        QList<QList<CScriptEntry>> seen;
        // Each signal takes a snapshot of the whole list, which makes the state between the two
        // halves of undo() visible. Connecting after redo() keeps that step out of the record.
        connect(f->t->scriptAdaptor(), &CScriptAdaptor::entriesChanged, this,
                [&] { seen.append(entriesOf(f->t)); });
        command->undo();
        // The first snapshot holds both entries, the one with delay 2 and the restored one with
        // delay 1. The second holds only the restored one. Removing first would show an empty list
        // in between.
        QCOMPARE(seen, (QList<QList<CScriptEntry>>{{changed, old}, {old}}));
    }

    void names()
    {
        using F = ScriptsFixture;
        CScriptEntry lost = F::entry(f->t, nullptr, f->t);
        // No object has this id, so the source cannot be found through the entry. The name then
        // comes from the path passed along, here that of "Clip". If the path leads nowhere either,
        // as with "9 9", the text says "invalid object".
        lost.setSource(CScriptObject(CEnums::Block, CEnums::Self, 987654));
        std::unique_ptr<CScriptUndoCommand> add(CScriptUndoCommand::addEntry(f->mag, &lost, pathByBase(f->v), nullptr));
        QCOMPARE(add->text(), QStringLiteral("Add action to block #2 (Clip)"));
        std::unique_ptr<CScriptUndoCommand> nowhere(CScriptUndoCommand::addEntry(f->mag, &lost, QStringLiteral("9 9"), nullptr));
        QCOMPARE(nowhere->text(), QStringLiteral("Add action to invalid object"));
        const CScriptEntry e = F::entry(f->g, nullptr, f->gt);
        std::unique_ptr<CScriptUndoCommand> remove(CScriptUndoCommand::removeEntry(f->mag, &e, pathByBase(f->g), nullptr));
        QCOMPARE(remove->text(), QStringLiteral("Remove action from group (Pair)"));
        // An empty path stands for the project itself and is not an error.
        QCOMPARE(CScriptUndoCommand::basePathToText(f->mag, QString()), QStringLiteral("the project"));
        QCOMPARE(CScriptUndoCommand::sourceBaseForEntry(f->mag, &lost, pathByBase(f->w)), f->w);
        QCOMPARE(getBaseForScript(f->mag, nullptr), nullptr);
        QCOMPARE(getBaseForScript(f->mag, &e), f->g);
        QVERIFY(lcEditorUndo().isDebugEnabled());
    }

    void updateWithAnOwnerThatIsGone()
    {
        using F = ScriptsFixture;
        const CScriptEntry old = F::entry(f->t, nullptr, f->t);
        CScriptEntry lost = old;
        lost.setSource(CScriptObject(CEnums::Block, CEnums::Self, 987654));
        // The old entry's owner exists, but the new one's does not. No command is made, so a
        // caller has to be ready for a null result.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("updateEntry: unable to resolve base"));
        QCOMPARE(CScriptUndoCommand::updateEntry(f->mag, &old, &lost, pathByBase(f->t), nullptr), nullptr);
    }

    void twoUpdatesStayTwoSteps()
    {
        using F = ScriptsFixture;
        const CScriptEntry first = F::entry(f->t, nullptr, f->t, nullptr, 1);
        CScriptEntry second = first;
        second.setDelay(2);
        CScriptEntry third = first;
        third.setDelay(3);
        F::add(first);
        f->editor.execCommand(CScriptUndoCommand::updateEntry(f->mag, &first, &second, pathByBase(f->t), nullptr));
        f->editor.execCommand(CScriptUndoCommand::updateEntry(f->mag, &second, &third, pathByBase(f->t), nullptr));
        // Both updates change only the delay of one entry, from 1 to 2 and then to 3, and still
        // count as two steps. The adaptor ends with the last version alone, as each update removes
        // the one before.
        QCOMPARE(f->editor.stack.count(), 2);
        QCOMPARE(entriesOf(f->t), QList<CScriptEntry>{third});
    }

    // A step whose bases are gone by the time the stack reaches it changes
    // nothing and says so.
    void stepsWhoseBasesAreGone()
    {
        using F = ScriptsFixture;
        const CScriptEntry onV = F::entry(f->v, nullptr, f->t);
        const CScriptEntry onT = F::entry(f->t, nullptr, f->t);
        CScriptEntry toV = onT;
        toV.setSource(F::object(f->v));
        F::add(onV);
        F::add(onT);
        // After both steps f->v holds only the entry moved there from f->t, and f->t is empty.
        // Undo runs backwards: first the update, then the removal.
        f->editor.execCommand(CScriptUndoCommand::removeEntry(f->mag, &onV, pathByBase(f->v), nullptr));
        f->editor.execCommand(CScriptUndoCommand::updateEntry(f->mag, &onT, &toV, pathByBase(f->t), nullptr));
        QCOMPARE(entriesOf(f->v), QList<CScriptEntry>{toV});
        delete f->v;
        f->v = nullptr;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the owner of the action is gone; nothing changed"));
        f->editor.stack.undo(); // the update: its new owner is gone
        // The old entry is not restored either. A step that finds one of its owners gone must not
        // carry out just half of its work.
        QVERIFY(entriesOf(f->t).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the owner of the action is gone; nothing changed"));
        f->editor.stack.undo(); // the removal: its path names the group now
        QVERIFY(entriesOf(f->t).isEmpty());
        QVERIFY(entriesOf(f->g).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the owner of the action is gone; nothing changed"));
        // The stack moved back past both steps although neither changed anything, so this repeats
        // the removal, the first of them.
        f->editor.stack.redo();
        QVERIFY(entriesOf(f->g).isEmpty());

        // An entry that is no longer where the step left it is not removed
        // twice, nor is its replacement added beside it.
        const CScriptEntry again = F::entry(f->t, nullptr, f->t, nullptr, 5);
        F::add(again);
        CScriptEntry changed = again;
        changed.setDelay(6);
        std::unique_ptr<CScriptUndoCommand> command(
            CScriptUndoCommand::updateEntry(f->mag, &again, &changed, pathByBase(f->t), nullptr));
        // The entry disappears behind the command's back, after the command was made but before it
        // runs.
        f->t->scriptAdaptor()->clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the action is no longer where it was"));
        command->redo();
        QVERIFY(entriesOf(f->t).isEmpty());
    }
};

QUILLON_TEST_MAIN(TestScriptUndoCommand)
#include "tst_scriptundocommand.moc"
