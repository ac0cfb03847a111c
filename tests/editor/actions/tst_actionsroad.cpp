/*
 * Drives one editor main window through the "Actions" window, from filling in an action to finding
 * it again in a reopened project. The accessors look up the current project, window and table on
 * every call, and the choosing helpers work through the view's own cell editors on the window's
 * current row. While the long test edits, it records the project's entries at each index of the
 * undo stack, then walks the stack back and forward against that record. The tests share the
 * window and its ticked or unticked menu entry, so each one starts from the state the one before
 * it left.
 */
#include "testmain.h"

#include "editor/openedurls.h"

#include "editor/inspectors/editorfixture.h"

#include "seams/cfiledialogseam.h"
#include "project/cprojectfiles.h"
#include "model/cscriptadaptor.h"
#include "actions/cscriptseditor.h"
#include "actions/cscriptsfiltermodel.h"
#include "actions/cscriptsmodel.h"
#include "controls/ctableview.h"
#include "ui_ceditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// Every action choosable in a menu and its submenus.
QList<QAction *> choices(const QMenu *menu)
{
    // Submenus are walked depth first and replaced by their own entries, so an action that only
    // opens a submenu is not in the result.
    QList<QAction *> all;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            all += choices(action->menu());
        else
            all.append(action);
    }
    return all;
}

// The offered value of a method by its name.
QString offered(const QStringList &values, const char *name)
{
    for (const QString &value : values) {
        if (CScriptMethod::fromString(value).name() == QLatin1String(name))
            return value;
    }
    // An empty string means that no offered value has this name.
    return QString();
}

} // namespace

// An author's road through the real main window: "Actions" opened from its
// menu entry, an action added and filled in through the table's delegates
// and the details panel, another added and removed, every step undone and
// redone on the main window's stack, and the project saved and opened again.
class TestActionsRoad : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    CEditor *m_editor = nullptr;
    QTemporaryDir m_dir;
    // The file dialog handler reads this when it is called, so a test sets it just before the step
    // that asks for a file.
    QString m_chosenFile;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }
    CScriptsEditor *window() const { return m_editor->scriptsEditor(); }
    // This and the lookups below search inside the window, so it must have been opened through its
    // menu entry first.
    CScriptsModel *table() const { return window()->findChild<CScriptsModel *>(); }
    CScriptsFilterModel *filter() const { return window()->findChild<CScriptsFilterModel *>(); }
    CTableView *view() const { return window()->findChild<CTableView *>(QStringLiteral("scriptTable")); }
    template <typename T>
    T *widget(const char *name) const
    {
        return window()->findChild<T *>(QLatin1String(name));
    }

    void waitIdle()
    {
        // The wait keeps the event loop running, for ten seconds at most, until the editor neither
        // resets nor is busy; the entries are read only after that.
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
    }

    // Every action entry of the project, with the path of its owner.
    QStringList entries() const
    {
        QStringList lines;
        for (const CBase *base : CBase::Container<const CBase *>(magazine())) {
            // The owner's path goes in front, so a state also differs when the same entry moves
            // from one owner to another.
            for (const CScriptEntry &e : base->scriptAdaptor()->entries())
                lines.append(pathByBase(base) + QLatin1String(": ") + e.toString());
        }
        return lines;
    }

    // The view's cell of the table's first row and column.
    QModelIndex cell(int column) const
    {
        // The row is the window's current one, counted in the table. The view shows the filter
        // model, so the index is mapped, and it is invalid when the filter hides that row.
        return filter()->mapFromSource(table()->index(window()->currentRow(), column));
    }

    // Picks a value in the pop-up menu of a cell, as the author would.
    void chooseFromMenu(int column, const QString &value)
    {
        const QModelIndex index = cell(column);
        QVERIFY(index.isValid());
        view()->edit(index);
        QWidget *editor = view()->indexWidget(index);
        QVERIFY(editor);
        // Only a direct child is taken, which gives the cell's top menu; the submenus are reached
        // through its actions.
        auto *menu = editor->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(menu);
        QAction *chosen = nullptr;
        for (QAction *action : choices(menu)) {
            // The match is on the value an action carries, not on its visible text.
            if (action->property("uiEditorDataProperty").toString() == value)
                chosen = action;
        }
        QVERIFY2(chosen, qPrintable(value));
        chosen->trigger();
    }

    void chooseFromList(int column, const QString &value)
    {
        const QModelIndex index = cell(column);
        view()->edit(index);
        auto *box = qobject_cast<QComboBox *>(view()->indexWidget(index));
        QVERIFY(box);
        const int entry = box->findData(value);
        QVERIFY(entry >= 0);
        box->setCurrentIndex(entry);
    }

    static void type(QAbstractSpinBox *box, const QString &text)
    {
        box->setFocus();
        // With the old text selected, the first key replaces it instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_fixture.start());
        m_editor = m_fixture.editor;
        // Every file dialog is answered at once with the chosen file, whatever its mode, so none
        // waits for a user.
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) { return QStringList{m_chosenFile}; });
        m_editor->show();
        QVERIFY(m_fixture.freshProject());
    }

    void cleanupTestCase()
    {
        // The handler captures this object, so it is taken out before the object goes away.
        CFileDialogSeam::setHandler({});
        m_fixture.stop();
    }

    void authorsRoad()
    {
        CBase *page = magazine()->childAt(0);
        CBase *block = page->childAt(0);
        QCOMPARE(block->objectType(), CEnums::Block);

        // Opened from its entry, the entry ticked.
        QAction *entry = m_editor->form()->actionActions;
        entry->trigger();
        QVERIFY(entry->isChecked());
        QVERIFY(window());
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->size(), QSize(640, 490));
        QVERIFY(window()->windowFlags() & Qt::Tool);
        QCOMPARE(window()->base(), page);

        QUndoStack *stack = m_editor->undoStack();
        // The project's actions after each step, by the stack's index. A
        // choice may be more than one step: picking the action is one, and
        // showing its two new arguments stores each as a constant.
        QStringList states{entries().join(QLatin1Char('\n'))};
        QMetaObject::Connection recorder = connect(stack, &QUndoStack::indexChanged, this, [&](int index) {
            // The starting state fills place 0, so the list's size is the next index not yet seen:
            // the first command gives index 1 while the size is 1, and its state lands at place 1.
            // Recording on the signal catches each command even when one choice pushes several.
            if (index == states.size())
                states.append(entries().join(QLatin1Char('\n')));
        });
        int steps = 0;
        auto stepped = [&] {
            // At least one new command must have arrived since the last call; how many does not
            // matter.
            QVERIFY(stack->index() > steps);
            steps = stack->index();
        };

        widget<QPushButton>("addScript")->click();
        QCOMPARE(stack->index(), 1);
        QCOMPARE(window()->currentRow(), 0);
        stepped();

        chooseFromMenu(CScriptsModel::SourceColumn, CScriptsModel::baseToScriptObject(block).toString());
        QCOMPARE(table()->entryAt(window()->currentRow())->source().id(), block->id());
        stepped();
        chooseFromList(CScriptsModel::EventColumn, offered(CScriptOffers::getEventDataList(block), "eventItemClicked"));
        QCOMPARE(table()->entryAt(window()->currentRow())->event().name(), QStringLiteral("eventItemClicked"));
        stepped();
        // The target comes before the action, because the actions offered are those of the target
        // object.
        chooseFromMenu(CScriptsModel::TargetColumn, CScriptsModel::baseToScriptObject(block).toString());
        QCOMPARE(table()->entryAt(window()->currentRow())->target().id(), block->id());
        stepped();
        chooseFromMenu(CScriptsModel::ActionColumn,
                       offered(CScriptOffers::getActionDataList(block), "actionSetPosition"));
        QCOMPARE(table()->entryAt(window()->currentRow())->action().name(), QStringLiteral("actionSetPosition"));
        stepped();
        QCOMPARE(widget<QGroupBox>("dataArgumentsGroup")->title(), QStringLiteral("Set position"));
        QCOMPARE(widget<QLabel>("dataArgumentName1")->text(), QStringLiteral("X"));
        QCOMPARE(widget<QLabel>("dataArgumentName2")->text(), QStringLiteral("Y"));

        // Looked up only now, since these boxes edit the arguments of the action just chosen.
        auto *x = widget<QWidget>("dataArgument1")->findChild<QDoubleSpinBox *>();
        auto *y = widget<QWidget>("dataArgument2")->findChild<QDoubleSpinBox *>();
        QVERIFY(x && y);
        type(x, QStringLiteral("25"));
        stepped();
        type(y, QStringLiteral("50"));
        stepped();
        type(widget<QSpinBox>("dataDelay"), QStringLiteral("300"));
        stepped();
        QComboBox *easing = widget<QComboBox>("dataAnimationType");
        // Picked by the item's data, not its position; the same 38 is expected in the stored entry
        // below.
        easing->setCurrentIndex(easing->findData(38));
        stepped();
        QVERIFY(widget<QSpinBox>("dataAnimationDuration")->isEnabled());
        type(widget<QSpinBox>("dataAnimationDuration"), QStringLiteral("800"));
        stepped();

        // A copy, so that the later steps on the table cannot change what is compared.
        const CScriptEntry made = *table()->entryAt(window()->currentRow());
        // The boxes take percent and the entry stores fractions: 25 typed becomes 0.25, and 50
        // becomes 0.5.
        QCOMPARE(made.argument(0).value().toDouble(), 0.25);
        QCOMPARE(made.argument(1).value().toDouble(), 0.5);
        QCOMPARE(made.delay(), 300u);
        QCOMPARE(made.animationType(), 38);
        QCOMPARE(made.animationDuration(), 800);
        // The entry belongs to its source, so the block holds it, and holds nothing else.
        QCOMPARE(block->scriptAdaptor()->entries(), QList<CScriptEntry>{made});

        // Another one, added and removed.
        widget<QPushButton>("addScript")->click();
        QCOMPARE(table()->rowCount(), 2);
        stepped();
        widget<QPushButton>("removeScript")->click();
        QCOMPARE(table()->rowCount(), 1);
        stepped();
        // The recorder refers to local variables of this function but is tied to the test object,
        // which outlives them, so it must be cut off before the function ends.
        disconnect(recorder);
        // One state for the start and one for each step; the loops below rely on this when they
        // index the list.
        QCOMPARE(states.size(), steps + 1);

        // Each step back and forth on the main window's stack.
        for (int i = steps - 1; i >= 0; --i) {
            // With three steps the undos are compared with states 2, 1 and 0, and the redos then
            // with 1, 2 and 3.
            stack->undo();
            QCOMPARE(entries().join(QLatin1Char('\n')), states.at(i));
        }
        for (int i = 1; i <= steps; ++i) {
            stack->redo();
            QCOMPARE(entries().join(QLatin1Char('\n')), states.at(i));
        }

        // Saved, opened again: the table lists the action.
        m_chosenFile = m_dir.filePath(QStringLiteral("actions.qlp"));
        QVERIFY(m_editor->projectFiles()->saveAsMagazine());
        waitIdle();
        const QString saved = m_editor->projectFiles()->fileName();
        QVERIFY(QFile::exists(saved));
        // An empty project in between proves that the action found later comes from the file and
        // not from memory.
        m_editor->projectFiles()->replaceByNewProject();
        waitIdle();
        QVERIFY(entries().isEmpty());
        m_editor->openMagazine(saved);
        waitIdle();
        // Selecting the path is tried again until it succeeds, and the row count is waited for in
        // the same way.
        QTRY_VERIFY(m_editor->setCurrentPath(QStringLiteral("0 0")));
        QTRY_COMPARE(table()->rowCount(), 1);
        const CScriptEntry opened = *table()->entryAt(0);
        QCOMPARE(opened.action().name(), QStringLiteral("actionSetPosition"));
        QCOMPARE(opened.argument(0).value().toDouble(), 0.25);
        QCOMPARE(opened.delay(), 300u);
        QCOMPARE(opened.animationDuration(), 800);
    }

    void closingUnticksTheEntry()
    {
        QAction *entry = m_editor->form()->actionActions;
        // A trigger toggles the entry, so it is used only when an earlier test has not left the
        // window open.
        if (!entry->isChecked())
            entry->trigger();
        QVERIFY(window()->isVisible());
        // Escape hides the window: the entry follows, and the next click
        // opens it again.
        QTest::keyClick(window(), Qt::Key_Escape);
        QVERIFY(!window()->isVisible());
        QVERIFY(!entry->isChecked());
        entry->trigger();
        QVERIFY(window()->isVisible());
        QVERIFY(entry->isChecked());
        // This last toggle leaves the window closed, which the next test needs to open it with a
        // single trigger.
        entry->trigger();
        QVERIFY(!window()->isVisible());
        QVERIFY(!entry->isChecked());
    }

    void helpOpensTheDocumentationPage()
    {
        // Made before the click, so that it is in place when the button opens its page.
        OpenedUrls catcher;
        m_editor->form()->actionActions->trigger();
        widget<QPushButton>("pushButtonInfo")->click();
        // The whole list is compared, so a second opened page would fail as well.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://help.quillon.app/reference/actions_editor.html"))});
    }
};

// The include after this brings in the generated meta-object code, needed here because the
// Q_OBJECT class stands in a source file and not in a header.
QUILLON_TEST_MAIN(TestActionsRoad)
#include "tst_actionsroad.moc"
