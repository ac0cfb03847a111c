/*
 * Drives a real editor window through its widgets and checks three things against each other: what
 * the panel shows, what the table's entry holds, and how many commands reached the undo stack. A
 * test puts entries in through the fixture, selects or edits them, then reads back from f->table()
 * and f->editor.stack. The view sits on a filter, so its row numbers are not table rows and must
 * be mapped before they are compared. Whether the panel was rebuilt is found by planting a wrong
 * value in a widget and looking whether it survives.
 */
#include "testmain.h"

#include "editor/actions/scriptseditorfixture.h"

#include "cdocumentationsite.h"
#include "controls/ceditorutils.h"
#include "controls/csmartdelegate.h"
#include "model/ccontentmodel.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleFactory>

// The "Actions" window: its form, the table with its delegates, the details
// panel's rows, animation and delay, "Show all", showing and closing, and
// the documentation address.
class TestScriptsEditor : public QObject
{
    Q_OBJECT

    ScriptsEditorFixture *f = nullptr;

    // The accessors look the widget up on each call instead of keeping a pointer, because init()
    // replaces the fixture, and the window with it, before each test.
    QComboBox *animationType() const { return f->widget<QComboBox>("dataAnimationType"); }
    QSpinBox *duration() const { return f->widget<QSpinBox>("dataAnimationDuration"); }
    QSpinBox *delay() const { return f->widget<QSpinBox>("dataDelay"); }
    QCheckBox *showAll() const { return f->widget<QCheckBox>("showAll"); }

    // Changes a widget as the program does, so that no edit follows; a
    // rebuild of the panel writes it back from the entry.
    static void touch(QObject *widget, const QVariant &value)
    {
        // For example, 7 is planted over a stored delay of 400: reading 7 afterwards means the
        // panel was left alone, reading 400 means it was rebuilt.
        CEditorUtils::ChangeHelper::setProgrammatically(widget, value);
    }

    // The table rows of the view, in view order.
    QVector<int> shownRows() const
    {
        // The filter's row count covers only rows that pass it. Mapping each one back gives table
        // rows, which can be compared with what f->rowOf() returns.
        QVector<int> rows;
        for (int r = 0; r < f->filter()->rowCount(); ++r)
            rows.append(f->filter()->mapToSource(f->filter()->index(r, 0)).row());
        return rows;
    }

    static bool highlighted(const CScriptsModel *m, int row)
    {
        // One column stands for the whole row here. The model answers with an invalid QVariant
        // when the row has no background, so validity alone tells whether it is highlighted.
        return m->index(row, CScriptsModel::SourceColumn).data(Qt::BackgroundRole).isValid();
    }

    // An entry of an animatable action whose argument holds a value, so
    // that showing it writes nothing.
    CScriptEntry opacityOf(const CBase *target, int delayMs = 0) const
    {
        // Tests that count undo steps from 0 after showing this entry depend on the constant set
        // below.
        CScriptEntry e = f->entry(f->t, "eventItemClicked", target, "actionSetOpacity", unsigned(delayMs));
        e.setArgument(0, CScriptArgument::createConstArg(0.5));
        return e;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so undo counts start at 0 and
    // no entry is carried over.
    void init() { f = new ScriptsEditorFixture; }
    void cleanup()
    {
        // A failed QCOMPARE or QVERIFY returns from the test at once, so the fixture is freed here
        // and not at the end of the tests.
        delete f;
        f = nullptr;
    }

    void form()
    {
        CScriptsEditor *w = f->window;
        QCOMPARE(w->objectName(), QStringLiteral("CScriptsEditor"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Actions"));
        QCOMPARE(w->size(), QSize(580, 510));
        // Only the width is capped: 16777215 is the maximum size Qt gives a widget by default, so
        // the height stays free.
        QCOMPARE(w->maximumSize(), QSize(750, 16777215));
        const struct
        {
            const char *name;
            const char *className;
        } widgets[] = {
            {"scriptTable", "CTableView"},        {"dataWidget", "QWidget"},
            {"dataArgumentsGroup", "QGroupBox"},  {"dataArgumentType1", "QComboBox"},
            {"frameSource1", "QWidget"},          {"dataArgumentName1", "QLabel"},
            {"dataArgument1", "QWidget"},         {"dataArgumentType2", "QComboBox"},
            {"frameSource2", "QWidget"},          {"dataArgumentName2", "QLabel"},
            {"dataArgument2", "QWidget"},         {"dataAnimationGroup", "QGroupBox"},
            {"frameAnimation", "QFrame"},         {"dataAnimationType", "QComboBox"},
            {"dataAnimationDuration", "QSpinBox"}, {"frame_2", "QFrame"},
            {"dataDelay", "QSpinBox"},            {"addScript", "QPushButton"},
            {"removeScript", "QPushButton"},      {"dataConditionLabel", "QLabel"},
            {"dataCondition", "QLineEdit"},       {"showAll", "QCheckBox"},
            {"pushButtonInfo", "QPushButton"},
        };
        // The meta-object names the most derived class that has Q_OBJECT, so a plain QTableView in
        // place of CTableView fails even though it could be used in much the same way.
        for (const auto &expected : widgets)
            QCOMPARE(f->widget(expected.name)->metaObject()->className(), expected.className);

        CTableView *table = f->view();
        // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
        QCOMPARE(table->model(), static_cast<QAbstractItemModel *>(f->filter()));
        QVERIFY(table->isDeleteEnabled());
        QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(table->defaultDropAction(), Qt::MoveAction);
        const QString sheet = QStringLiteral("QTableView {\n background: #333;\n}\nQTableView:item {\n padding: 2px;\n}\n\n"
                                             "QTableView::item:selected {\n    background-color: #0381ef;\n}\n");
        // The length is checked on the expected text itself, so a stray change to its spaces or
        // line breaks shows up here, before the table is compared with it.
        QCOMPARE(sheet.size(), 131);
        QCOMPARE(table->styleSheet(), sheet);

        // Column, shown, delegate class ("" for none).
        const struct
        {
            int column;
            bool shown;
            const char *delegate;
        } columns[] = {
            {0, false, ""},
            {1, true, "CMenuDelegate"},
            {2, true, "CComboBoxDelegate"},
            {3, true, "CMenuDelegate"},
            {4, true, "CMenuDelegate"},
            {5, false, ""},
            {6, false, "CSmartDelegate"},
            {7, false, "CSmartDelegate"},
            {8, false, "CComboBoxDelegate"},
            {9, false, "CSmartDelegate"},
        };
        // A set, so that a delegate shared by two columns would be counted once and fail the size
        // check below.
        QSet<QAbstractItemDelegate *> delegates;
        for (const auto &c : columns) {
            QCOMPARE(!table->isColumnHidden(c.column), c.shown);
            // This gives null for a column without its own delegate, which the empty name in the
            // list stands for.
            QAbstractItemDelegate *d = table->itemDelegateForColumn(c.column);
            // The smart delegate has no meta-object of its own.
            const char *name = dynamic_cast<CSmartDelegate *>(d) ? "CSmartDelegate"
                : d                                               ? d->metaObject()->className()
                                                                  : "";
            QCOMPARE(QString::fromLatin1(name), QString::fromLatin1(c.delegate));
            if (d) {
                // A view does not own its delegates; with the window as parent they are destroyed
                // along with it.
                QCOMPARE(d->parent(), static_cast<QObject *>(w));
                delegates.insert(d);
            }
        }
        // Ten columns less the two without a delegate, 0 and 5, leave eight separate objects.
        QCOMPARE(delegates.size(), 8);

        // The two special choices come before the easing curves and have negative values, apart
        // from the curves' own numbers. With 17 curves the list has 19 items, and text and value
        // must agree at each index.
        QStringList texts{QStringLiteral("None"), QStringLiteral("Default")};
        QList<QVariant> values{-2, -1};
        texts += CIntrospection::easingTypeTextList();
        values += CIntrospection::easingTypeDataList();
        QCOMPARE(texts.size(), 19);
        QCOMPARE(animationType()->count(), 19);
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(animationType()->itemText(i), texts.at(i));
            QCOMPARE(animationType()->itemData(i), values.at(i));
        }
        QCOMPARE(duration()->maximum(), 60000);
        QCOMPARE(duration()->singleStep(), 100);
        QCOMPARE(duration()->suffix(), QStringLiteral(" ms"));
        QCOMPARE(delay()->maximum(), 600000);
        QCOMPARE(f->widget<QLabel>("dataConditionLabel")->text(), QString());
        // isHidden() is used because the window has not been shown: isVisible() would be false for
        // every widget here and would prove nothing.
        QVERIFY(f->widget("dataCondition")->isHidden());
        QVERIFY(!f->widget<QPushButton>("pushButtonInfo")->icon().isNull());
        QCOMPARE(f->widget<QPushButton>("pushButtonInfo")->toolTip(), QStringLiteral("Documentation"));
        QCOMPARE(f->kindBox(1)->toolTip(), QString::fromUtf8("Argument type:\nConst \u2013 value entered manually\n"
                                                             "Property \u2013 widget property specified as value"));
    }

    void aFreshWindowHasADisabledPanel()
    {
        // Row -1 stands for no current row.
        QCOMPARE(f->window->currentRow(), -1);
        QVERIFY(!f->widget("dataWidget")->isEnabled());
        QCOMPARE(f->widget<QGroupBox>("dataArgumentsGroup")->title(), QStringLiteral("Arguments"));
        QCOMPARE(duration()->value(), 0);
        QCOMPARE(delay()->value(), 0);
        QVERIFY(showAll()->isChecked());
        // The filter is off: rows of other objects are shown too.
        f->add(f->entry(f->w, "eventLoaded", f->w));
        f->add(f->entry(f->t, "eventItemClicked", f->v));
        QCOMPARE(f->filter()->rowCount(), f->table()->rowCount());
        // Adding through the fixture fills the table without an undo command, so later counts hold
        // only what the window itself did.
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void rowsFillThePanel()
    {
        const CScriptEntry first = opacityOf(f->v, 300);
        const CScriptEntry second = f->entry(f->t, "eventItemPressed", f->gt, "actionShow", 1200);
        f->add(first);
        f->add(second);
        // The row is looked up by its entry, so the test does not rely on where the model placed
        // it.
        f->select(f->rowOf(first));
        QCOMPARE(f->window->currentRow(), f->rowOf(first));
        QVERIFY(f->widget("dataWidget")->isEnabled());
        QCOMPARE(f->widget<QGroupBox>("dataArgumentsGroup")->title(), QStringLiteral("Set opacity"));
        QVERIFY(f->widget("dataArgumentsGroup")->isEnabled());
        QCOMPARE(delay()->value(), 300);

        f->select(f->rowOf(second));
        QCOMPARE(f->window->currentRow(), f->rowOf(second));
        // The title names the action even when the group is disabled because there is no argument
        // to edit.
        QCOMPARE(f->widget<QGroupBox>("dataArgumentsGroup")->title(), QStringLiteral("Show"));
        QVERIFY(!f->widget("dataArgumentsGroup")->isEnabled());
        QCOMPARE(delay()->value(), 1200);

        // The active row again, activated or selected: no rebuild.
        touch(delay(), 5);
        // The index is kept so that the very same one can be activated again; the signal is
        // emitted by hand in place of a key press or double click.
        const QModelIndex current = f->view()->currentIndex();
        emit f->view()->activated(current);
        f->view()->selectRow(current.row());
        QCOMPARE(delay()->value(), 5);
        // Another index of the same row is another activation: the panel is
        // built anew.
        emit f->view()->activated(current.sibling(current.row(), CScriptsModel::ActionColumn));
        QCOMPARE(delay()->value(), 1200);
        QCOMPARE(f->editor.stack.count(), 0);
    }

    // Below the details, the panel says when "Actions" was turned on for a
    // click entry's widget, and while the widget's switches keep the entry
    // from running; it follows the switches as they change.
    void thePanelSaysWhatTheWidgetsSwitchesDo()
    {
        QLabel *note = f->widget<QLabel>("dataActionsNote");
        // The entry starts without an event. The click event is then written while the panel shows
        // the entry, and that write is what turns "Actions" on and brings up the note.
        const int row = f->show(f->entry(f->t, nullptr, f->gt, "actionShow"));
        QVERIFY(note->isHidden());
        CScriptsModel *m = f->table();
        const QString click = f->event(f->t, "eventItemClicked").toString();
        QVERIFY(m->setData(m->index(row, CScriptsModel::EventColumn), click, CScriptsModel::RawValueRole));
        QVERIFY(f->t->action());
        QVERIFY(!note->isHidden());
        QVERIFY2(note->text().contains(QStringLiteral("was turned on"))
                     && note->text().contains(QStringLiteral("Title")),
                 qPrintable(note->text()));
        f->t->setAction(false);
        QVERIFY2(note->text().contains(QStringLiteral("does not run while \"Actions\" is off")),
                 qPrintable(note->text()));
        // "Actions" goes back on first, so that "Interactive" is the only switch left that can
        // stop the entry.
        f->t->setAction(true);
        f->t->setInteractive(false);
        QVERIFY2(note->text().contains(QStringLiteral("\"Interactive\" is off")), qPrintable(note->text()));
        // An entry that no press raises needs neither switch.
        const QString shown = f->event(f->t, "eventShowed").toString();
        // The row is asked for again instead of reusing the earlier one, since changing the event
        // may move the entry in the table.
        QVERIFY(m->setData(m->index(f->window->currentRow(), CScriptsModel::EventColumn), shown,
                           CScriptsModel::RawValueRole));
        QVERIFY(note->isHidden());
    }

    void modelNoticesRebuildTheCurrentRowOnly()
    {
        const CScriptEntry e = opacityOf(f->v, 400);
        const int row = f->show(e);
        CScriptsModel *m = f->table();
        touch(delay(), 7);
        // Neither notice may rebuild the panel: the first names only the background, which the
        // highlight uses, and the second names no role. Qt reads an empty role list as "anything
        // may have changed", but the window does not act on it.
        emit m->dataChanged(m->index(row, 0), m->index(row, 9), {Qt::BackgroundRole});
        emit m->dataChanged(m->index(row, 0), m->index(row, 9), {});
        QCOMPARE(delay()->value(), 7);
        f->add(f->entry(f->w, "eventLoaded", f->w));
        const int other = f->rowOf(f->entry(f->w, "eventLoaded", f->w));
        QVERIFY(other != f->window->currentRow());
        // Selecting the entry again can refill the panel, so the wrong value has to be planted
        // anew after it.
        f->select(f->rowOf(e));
        touch(delay(), 7);
        // The role is one that matters, but the row is not the current one, so 7 must stay.
        emit m->dataChanged(m->index(other, 0), m->index(other, 9), {Qt::DisplayRole});
        QCOMPARE(delay()->value(), 7);
        const int current = f->window->currentRow();
        // Now the row is the current one and the role is not just the background: the panel is
        // rebuilt and 7 gives way to the stored 400.
        emit m->dataChanged(m->index(current, 0), m->index(current, 9), {Qt::DecorationRole});
        QCOMPARE(delay()->value(), 400);
        touch(delay(), 7);
        // A range counts as soon as it includes the current row, even if it neither starts nor
        // ends there.
        emit m->dataChanged(m->index(0, 0), m->index(m->rowCount() - 1, 9), {Qt::DisplayRole});
        QCOMPARE(delay()->value(), 400);
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void animationAndDelay()
    {
        const CScriptEntry e = opacityOf(f->v);
        f->show(e);
        QVERIFY(f->widget("frameAnimation")->isEnabled());
        // -2 is the value of "None", which leaves the duration with nothing to apply to.
        QCOMPARE(animationType()->currentData().toInt(), -2);
        QVERIFY(!duration()->isEnabled());
        QCOMPARE(duration()->value(), 0);

        // An easing curve: one write of its number; the refreshed panel
        // enables the duration.
        const int outBounce = animationType()->findData(38);
        animationType()->setCurrentIndex(outBounce);
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->table()->entryAt(f->window->currentRow())->animationType(), 38);
        QVERIFY(duration()->isEnabled());

        duration()->setValue(1500);
        QCOMPARE(f->editor.stack.count(), 2);
        QCOMPARE(f->table()->entryAt(f->window->currentRow())->animationDuration(), 1500);
        QCOMPARE(duration()->value(), 1500);

        delay()->setValue(2500);
        QCOMPARE(f->editor.stack.count(), 3);
        QCOMPARE(f->table()->entryAt(f->window->currentRow())->delay(), 2500u);

        // "Default" and "None" zero and disable the duration at once, then
        // write their value.
        animationType()->setCurrentIndex(animationType()->findData(-1));
        // One command, not two: zeroing the duration box is not an edit of its own. The entry
        // therefore keeps its 1500 while the box shows 0.
        QCOMPARE(f->editor.stack.count(), 4);
        QCOMPARE(f->table()->entryAt(f->window->currentRow())->animationType(), -1);
        QVERIFY(!duration()->isEnabled());
        QCOMPARE(duration()->value(), 0);
        QCOMPARE(f->table()->entryAt(f->window->currentRow())->animationDuration(), 1500);

        // Every step is one undo step; undoing refills the panel.
        f->editor.stack.undo();
        QCOMPARE(f->table()->rowCount(), 1);
        f->select(0);
        QCOMPARE(animationType()->currentData().toInt(), 38);
        QCOMPARE(duration()->value(), 1500);
        QCOMPARE(delay()->value(), 2500);
    }

    void actionsWithoutAnimation()
    {
        const CScriptEntry e = f->entry(f->t, "eventItemClicked", f->v, "actionShow");
        QVERIFY(!e.action().isAnimatable());
        CScriptEntry stored = e;
        // The entry carries animation values although its action cannot use them. The panel must
        // show 0 and not 900, and must not write that 0 back, which the empty undo stack proves.
        stored.setAnimationType(30);
        stored.setAnimationDuration(900);
        f->show(stored);
        QVERIFY(!f->widget("frameAnimation")->isEnabled());
        QVERIFY(!duration()->isEnabled());
        QCOMPARE(duration()->value(), 0);
        // The delay applies to any action, so it has to stay usable while the animation frame is
        // disabled.
        QVERIFY(delay()->isEnabled());
        QVERIFY(delay()->isEnabledTo(f->window));
        QCOMPARE(f->editor.stack.count(), 0);

        // An animation type the list lacks shows none.
        CScriptEntry odd = opacityOf(f->gt);
        odd.setAnimationType(12);
        f->show(odd);
        // Index -1 is an empty combo box. The frame stays enabled, so a listed type can still be
        // chosen, and the stored 12 is not overwritten just by being shown.
        QCOMPARE(animationType()->currentIndex(), -1);
        QVERIFY(f->widget("frameAnimation")->isEnabled());
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void addingAndRemoving()
    {
        QPushButton *add = f->widget<QPushButton>("addScript");
        add->click();
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->table()->rowCount(), 1);
        QCOMPARE(f->window->currentRow(), 0);
        QVERIFY(f->widget("dataWidget")->isEnabled());
        QCOMPARE(f->view()->selectionModel()->selectedRows().size(), 1);
        // A new entry takes the window's base as its source, and f->p is the base the window
        // starts with.
        QCOMPARE(f->table()->entryAt(0)->source(), f->object(f->p));

        f->widget<QPushButton>("removeScript")->click();
        QCOMPARE(f->editor.stack.count(), 2);
        QCOMPARE(f->table()->rowCount(), 0);
        QCOMPARE(f->window->currentRow(), -1);
        QVERIFY(!f->widget("dataWidget")->isEnabled());
        // Removal is a command like adding, so undoing it brings the row back for the next part.
        f->editor.stack.undo();
        QCOMPARE(f->table()->rowCount(), 1);

        // A row the model no longer has: the panel only goes disabled.
        f->select(0);
        touch(delay(), 9);
        // The table has one row, so 5 is out of range. The 9 planted before must remain, as there
        // is no entry to refill the panel from.
        f->window->setCurrentRow(5);
        QVERIFY(!f->widget("dataWidget")->isEnabled());
        QCOMPARE(delay()->value(), 9);
    }

    // The table's menus have dark entries: without the platform's menu
    // style they are light menus, their submenus too.
    void theTablesMenusAreReadable()
    {
        f->show(f->entry(f->t, "eventItemClicked", f->v, "actionShow"));
        const QModelIndex source = f->view()->currentIndex().sibling(f->view()->currentIndex().row(), 1);
        // Editing the cell makes the delegate create its editor, which the view then returns as
        // the index's widget; the menu is a child of it.
        f->view()->edit(source);
        QWidget *editor = f->view()->indexWidget(source);
        QVERIFY(editor);
        auto *menu = editor->findChild<QMenu *>();
        QVERIFY(menu);
        // The "macintosh" style exists only where Qt has the native Mac style. There the light
        // background must be absent, elsewhere present; the font and text colour are set in both
        // cases.
        const bool native = QStyleFactory::keys().contains(QStringLiteral("macintosh"), Qt::CaseInsensitive);
        QCOMPARE(menu->styleSheet().contains(QStringLiteral("QMenu {background-color: #eee;}")), !native);
        QVERIFY(menu->styleSheet().startsWith(QStringLiteral("QMenu {font:14px;} QMenu::item {color:#000;}")));
        // The open popup is closed before cleanup() deletes the window under it.
        menu->hide();
    }

    void aFailedAddSelectsNothing()
    {
        // Without a project the table cannot add an entry.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no content model"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no project given"));
        CScriptsEditor bare(nullptr);
        int commands = 0;
        // The receiver of execCommand owns the command. No undo stack is connected here, so the
        // handler deletes it.
        connect(&bare, &CScriptsEditor::execCommand, this, [&commands](CUndoCommand *c) {
            ++commands;
            delete c;
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to add row"));
        bare.findChild<QPushButton *>(QStringLiteral("addScript"))->click();
        QCOMPARE(commands, 0);
        QCOMPARE(bare.currentRow(), -1);
        QVERIFY(!bare.findChild<QWidget *>(QStringLiteral("dataWidget"))->isEnabled());
    }

    void showAllAndTheHighlightedBase()
    {
        CScriptsModel *m = f->table();
        const CScriptEntry onT = opacityOf(f->v);
        const CScriptEntry elsewhere = f->entry(f->gt, "eventItemClicked", f->v, "actionShow");
        f->add(onT);
        f->add(elsewhere);
        f->window->setBase(f->t);
        // With f->t as base, the entry whose source is f->t is highlighted. The other one belongs
        // to f->gt and is still listed, because "Show all" is on.
        QVERIFY(highlighted(m, f->rowOf(onT)));
        QVERIFY(!highlighted(m, f->rowOf(elsewhere)));
        QCOMPARE(shownRows().size(), 2);

        f->select(f->rowOf(onT));
        showAll()->setChecked(false);
        QCOMPARE(shownRows(), QVector<int>{f->rowOf(onT)});
        // Filtering changes the row numbers in the view, so the selection is compared by table
        // row: it must still be the same entry.
        QCOMPARE(f->filter()->mapToSource(f->view()->currentIndex()).row(), f->rowOf(onT));
        // Still highlighted: the highlight follows the switch at the next base.
        QVERIFY(highlighted(m, f->rowOf(onT)));
        // With "Show all" off, a new base changes the filter instead of the highlight: the list
        // switches to the entry of f->gt, which gets no background.
        f->window->setBase(f->gt);
        QVERIFY(!highlighted(m, f->rowOf(elsewhere)));
        QCOMPARE(shownRows(), QVector<int>{f->rowOf(elsewhere)});

        showAll()->setChecked(true);
        QCOMPARE(shownRows().size(), 2);
        // currentRow() is a table row while the view's index belongs to the filter; the two must
        // still mean the same entry once the rows have come back.
        QCOMPARE(f->filter()->mapToSource(f->view()->currentIndex()).row(), f->window->currentRow());
        // Both entries have f->v as their target and neither has it as source, so this shows that
        // a base matches an entry's target as well.
        f->window->setBase(f->v);
        QVERIFY(highlighted(m, f->rowOf(onT)));
        QVERIFY(highlighted(m, f->rowOf(elsewhere)));
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void baseChanges()
    {
        QSignalSpy changed(f->window, &CScriptsEditor::baseChanged);
        // Setting the base the window already has must not raise the signal.
        f->window->setBase(f->p);
        QCOMPARE(changed.count(), 0);
        // The base is set by property name here; the variant has to hold a CBase pointer, not one
        // of the derived type, to match the property.
        f->window->setProperty("base", QVariant::fromValue<CBase *>(f->t));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f->window->base(), static_cast<CBase *>(f->t));
        QCOMPARE(f->table()->currentBase(), static_cast<CBase *>(f->t));
    }

    void showingAndClosing()
    {
        CScriptsEditor *w = f->window;
        QSignalSpy showed(w, &CScriptsEditor::showed);
        QSignalSpy closed(w, &CScriptsEditor::closed);
        QComboBox *kinds[] = {f->kindBox(0), f->kindBox(1)};
        // The boxes have no width of their own until the window is first shown, which is when it
        // is measured.
        QCOMPARE(kinds[0]->minimumWidth(), 0);
        w->show();
        QCOMPARE(showed.count(), 1);
        const int width = kinds[0]->minimumWidth();
        QVERIFY(width > 28);
        // Equal minimum and maximum fix the width, and both boxes share one value.
        for (QComboBox *box : kinds) {
            QCOMPARE(box->minimumWidth(), width);
            QCOMPARE(box->maximumWidth(), width);
        }
        QVERIFY(w->close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w->isVisible());

        // Measured once: a larger font at the next show changes nothing.
        QFont large = kinds[0]->font();
        large.setPixelSize(40);
        kinds[0]->setFont(large);
        w->show();
        QCOMPARE(showed.count(), 2);
        QCOMPARE(kinds[0]->minimumWidth(), width);

        // Escape rejects the dialog: that closes it as well.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(closed.count(), 2);
        // Closing by either way must not count as showing.
        QCOMPARE(showed.count(), 2);
    }

    void helpAddress_data()
    {
        QTest::addColumn<QVariant>("root");
        QTest::addColumn<QString>("address");
        // An invalid variant stands for a setting that is absent, which gives the built-in root.
        QTest::newRow("default") << QVariant() << "https://help.quillon.app/reference/actions_editor.html";
        // This root ends in a slash and the page path is joined to it without doubling the slash.
        // An empty address in the rows below means that the root must be refused.
        QTest::newRow("own root") << QVariant("https://docs.example.org/quillon/")
                                  << "https://docs.example.org/quillon/reference/actions_editor.html";
        QTest::newRow("plain http") << QVariant("http://docs.example.org") << "";
        // The scheme is right but there is no host, so checking the scheme alone would let this
        // through.
        QTest::newRow("no host") << QVariant("https:reference") << "";
        QTest::newRow("a file") << QVariant("file:///etc") << "";
        QTest::newRow("relative") << QVariant("docs") << "";
    }

    void helpAddress()
    {
        QFETCH(QVariant, root);
        QFETCH(QString, address);
        // init() has already built the window by now, so the rows pass only if the root is read at
        // the click and not when the window is made.
        if (root.isValid())
            QSettings().setValue(QLatin1String(CDocumentationSite::settingsKey()), root);
        else
            QSettings().remove(QLatin1String(CDocumentationSite::settingsKey()));
        if (address.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not an absolute https address"));
        QSignalSpy help(f->window, &CScriptsEditor::showHelp);
        f->widget<QPushButton>("pushButtonInfo")->click();
        // The setting would outlive this test, so it is removed before the checks: a failing check
        // returns at once and would leave it behind for later rows.
        QSettings().remove(QLatin1String(CDocumentationSite::settingsKey()));
        // A refused root gives the warning and no signal at all, not a signal with an empty
        // address.
        QCOMPARE(help.count(), address.isEmpty() ? 0 : 1);
        if (!address.isEmpty())
            QCOMPARE(help.at(0).at(0).toString(), address);
    }
};

QUILLON_TEST_MAIN(TestScriptsEditor)
#include "tst_scriptseditor.moc"
