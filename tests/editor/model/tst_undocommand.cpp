/*
 * Checks how CUndoCommand behaves on a QUndoStack: the order of a command's own work and its
 * children's, that equal ids alone do not merge commands, and that making, undoing or redoing a
 * command ends a property pick. LoggingCommand overrides the two implementation hooks, and the
 * tests compare its log or the stack's count. The property selector is one shared instance, so its
 * test sets a new pick before each step it checks.
 */
#include "testmain.h"

#include "cobjectpropertyselector.h"
#include "model/cundocommand.h"

#include <QUndoStack>

namespace {

// Writes what it does into a shared log.
class LoggingCommand : public CUndoCommand
{
public:
    // The default id of -1 tells QUndoStack not to try a merge. A command given a parent becomes
    // its child and is not pushed by itself.
    LoggingCommand(const QString &name, QStringList *log, CUndoCommand *parent = nullptr, int id = -1)
        : CUndoCommand(name, parent)
        , m_log(log)
    {
        setId(id);
    }

protected:
    void redoImplementation() override { m_log->append(QStringLiteral("redo ") + text()); }
    void undoImplementation() override { m_log->append(QStringLiteral("undo ") + text()); }

private:
    QStringList *m_log;
};

} // namespace

class TestUndoCommand : public QObject
{
    Q_OBJECT

private slots:
    void ownWorkAroundChildren()
    {
        // Declared before the stack, so it outlives the commands that hold a pointer to it.
        QStringList log;
        QUndoStack stack;
        auto *parent = new LoggingCommand(QStringLiteral("parent"), &log);
        new LoggingCommand(QStringLiteral("a"), &log, parent);
        new LoggingCommand(QStringLiteral("b"), &log, parent);
        new LoggingCommand(QStringLiteral("c"), &log, parent);
        QCOMPARE(parent->childCount(), 3);

        // push() runs redo at once, which fills the log before any explicit redo().
        stack.push(parent);
        QCOMPARE(log, QStringList({"redo parent", "redo a", "redo b", "redo c"}));
        log.clear();
        stack.undo();
        QCOMPARE(log, QStringList({"undo c", "undo b", "undo a", "undo parent"}));
        log.clear();
        stack.redo();
        QCOMPARE(log, QStringList({"redo parent", "redo a", "redo b", "redo c"}));
    }

    void plainCommandChangesNothing()
    {
        QUndoStack stack;
        auto *command = new CUndoCommand(QStringLiteral("Insert"));
        QCOMPARE(command->id(), -1);
        QCOMPARE(command->text(), QStringLiteral("Insert"));
        stack.push(command);
        stack.undo();
        stack.redo();
        QCOMPARE(stack.count(), 1);
    }

    void mergingNeedsAnIdAndMergeWith_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("no id") << -1;
        // A class that keeps the default mergeWith is offered the merge and
        // refuses it.
        QTest::newRow("same id, default mergeWith") << int(CommandBaseProperty);
    }

    void mergingNeedsAnIdAndMergeWith()
    {
        QFETCH(int, id);
        QStringList log;
        QUndoStack stack;
        stack.push(new LoggingCommand(QStringLiteral("one"), &log, nullptr, id));
        stack.push(new LoggingCommand(QStringLiteral("two"), &log, nullptr, id));
        // A merge would have left one command on the stack.
        QCOMPARE(stack.count(), 2);
    }

    void endsPropertyPick()
    {
        CObjectPropertySelector *selector = CObjectPropertySelector::instance();
        selector->setType(CObjectPropertySelector::PickColor);
        // Made and never pushed: still ends the pick.
        CUndoCommand unpushed;
        QCOMPARE(selector->type(), CObjectPropertySelector::NoPick);

        QUndoStack stack;
        stack.push(new CUndoCommand(QStringLiteral("x")));
        // Set after the push, whose redo would otherwise end this pick before undo() is tested.
        selector->setType(CObjectPropertySelector::PickBlock);
        stack.undo();
        QCOMPARE(selector->type(), CObjectPropertySelector::NoPick);
        selector->setType(CObjectPropertySelector::PickPage);
        stack.redo();
        QCOMPARE(selector->type(), CObjectPropertySelector::NoPick);
    }
};

QUILLON_TEST_MAIN(TestUndoCommand)
#include "tst_undocommand.moc"
