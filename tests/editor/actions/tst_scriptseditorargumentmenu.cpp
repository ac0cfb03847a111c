/*
 * Drives the argument context menu the way a user would, by triggering its actions, and reads the
 * effect back through the model and the undo stack. A typical case builds an entry with
 * scrollEntry, passes it to setUpFor, which adds it and hands its cell to the menu, and then
 * triggers actions found by their text. init makes fixture, model and menu afresh for every case.
 * The window case replaces them with a window fixture and gets its menu through the table's
 * context menu request instead.
 */
#include "testmain.h"

#include "editor/actions/scriptseditorfixture.h"

#include "actions/cscriptseditorargumentmenu.h"
#include "actions/stylizemenu.h"

#include <QAction>
#include <QStyleFactory>

// The argument menu of an argument cell: its entries' states, what each
// choice writes, and that a choice made after its cell went writes nothing.
class TestScriptsEditorArgumentMenu : public QObject
{
    Q_OBJECT

    ScriptsFixture *f = nullptr;
    // Instead of f, for the cases of the window.
    ScriptsEditorFixture *w = nullptr;
    // Comes from f->makeModel(). cleanup neither deletes nor resets it; init assigns it again
    // before the next case.
    CScriptsModel *m = nullptr;
    CScriptsEditorArgumentMenu *menu = nullptr;

    // Searches the top level only, so actions inside a submenu are not found. A missing text ends
    // the run through qFatal, which is why callers use the result without a null check.
    QAction *entry(const QString &text) const
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        qFatal("the menu has no entry %s", qPrintable(text));
        return nullptr;
    }

    // Looked up on every call, so no caller keeps a submenu from before a later setup().
    QMenu *properties() const { return entry(QStringLiteral("Property"))->menu(); }

    // The entry clicked on t runs actionScrollToWidget on the page with one
    // argument; its event delivers the given number of values.
    CScriptEntry scrollEntry(int values, const CScriptArgument &argument) const
    {
        CScriptEntry e = f->entry(f->t, "eventItemClicked", f->p, "actionScrollToWidget");
        CScriptMethod event = e.event();
        QStringList types;
        // Only the number of types matters to the menu's Event entries: 2 gives {"int", "int"},
        // which enables both of them.
        for (int i = 0; i < values; ++i)
            types.append(QStringLiteral("int"));
        event.setArgumentTypes(types);
        e.setEvent(event);
        e.setArgument(0, argument);
        return e;
    }

    // Adds the entry and sets the menu up for its first argument cell.
    QModelIndex setUpFor(const CScriptEntry &e, int column = CScriptsModel::FirstArgumentColumn)
    {
        f->add(e);
        // The row is found by comparing entries, not assumed from the order of adding. The first
        // equal entry wins, so entries added within one case must differ, as the constants 1, 2
        // and 3 do in theCellMustStillBeThere.
        int row = -1;
        for (int r = 0; r < m->rowCount() && row < 0; ++r) {
            if (*m->entryAt(r) == e)
                row = r;
        }
        // A plain index: it keeps its row number even when rows are removed later, which
        // theCellMustStillBeThere relies on.
        const QModelIndex cell = m->index(row, column);
        menu->setup(cell);
        return cell;
    }

    // The raw role yields the same text as CScriptArgument::toString(), so cases can compare the
    // cell with a freshly built argument.
    QString stored(const QModelIndex &cell) const { return cell.data(CScriptsModel::RawValueRole).toString(); }

private slots:
    void init()
    {
        f = new ScriptsFixture;
        m = f->makeModel();
        m->setBase(f->p);
        // Created without a parent, so cleanup has to delete it.
        menu = new CScriptsEditorArgumentMenu(m, nullptr);
    }

    // The menu goes before the fixture because it was built on that fixture's model. Every deleted
    // pointer is set to null since theWindowOffersItForArgumentCellsOnly calls this itself and
    // QtTest calls it once more afterwards; the second pass then deletes nothing.
    void cleanup()
    {
        delete menu;
        menu = nullptr;
        delete f;
        f = nullptr;
        delete w;
        w = nullptr;
    }

    void entries()
    {
        QStringList texts;
        for (QAction *action : menu->actions())
            texts.append(action->text());
        // Checked before any setup(): these four entries exist from construction on, and their
        // order counts.
        QCOMPARE(texts, (QStringList{"Const argument", "Event 1", "Event 2", "Property"}));
        QVERIFY(properties());
        QVERIFY(menu->styleSheet().startsWith(QStringLiteral("QMenu {font:14px;} QMenu::item {color:#000;}")));
        QCOMPARE(properties()->styleSheet(), menu->styleSheet());
    }

    void enabledStates_data()
    {
        QTest::addColumn<int>("values");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        // "Event n" needs at least n delivered values, so one value enables Event 1 and leaves
        // Event 2 disabled.
        QTest::newRow("no values") << 0 << false << false;
        QTest::newRow("one value") << 1 << true << false;
        QTest::newRow("two values") << 2 << true << true;
    }

    void enabledStates()
    {
        QFETCH(int, values);
        QFETCH(bool, first);
        QFETCH(bool, second);
        setUpFor(scrollEntry(values, CScriptArgument::createConstArg(4)));
        QCOMPARE(entry(QStringLiteral("Event 1"))->isEnabled(), first);
        QCOMPARE(entry(QStringLiteral("Event 2"))->isEnabled(), second);
        QVERIFY(entry(QStringLiteral("Const argument"))->isEnabled());
        QVERIFY(entry(QStringLiteral("Property"))->isEnabled());
    }

    void choices()
    {
        const QModelIndex cell = setUpFor(scrollEntry(2, CScriptArgument::createConstArg(4)));
        // A constant stays the constant it is.
        entry(QStringLiteral("Const argument"))->trigger();
        // Choosing the kind the argument already has must not leave an empty step on the undo
        // stack.
        QCOMPARE(f->editor.stack.count(), 0);
        QCOMPARE(stored(cell), CScriptArgument::createConstArg(4).toString());

        entry(QStringLiteral("Event 2"))->trigger();
        QCOMPARE(f->editor.stack.count(), 1);
        // The entries count from 1 and the stored argument from 0, so "Event 2" writes event
        // argument 1.
        QCOMPARE(stored(cell), CScriptArgument::createEventArg(1).toString());
        entry(QStringLiteral("Event 1"))->trigger();
        QCOMPARE(stored(cell), CScriptArgument::createEventArg(0).toString());

        // Any other kind becomes a constant without value.
        entry(QStringLiteral("Const argument"))->trigger();
        // Three steps: Event 2, Event 1 and the constant. The earlier constant 4 does not come
        // back.
        QCOMPARE(f->editor.stack.count(), 3);
        QCOMPARE(stored(cell), CScriptArgument::createConstArg(QVariant()).toString());
        f->editor.stack.undo();
        QCOMPARE(m->entryAt(0)->argument(0).toString(), CScriptArgument::createEventArg(0).toString());
    }

    void propertiesOfEveryObject()
    {
        const QModelIndex cell = setUpFor(scrollEntry(0, CScriptArgument::createConstArg(4)));
        // A second setup for the same cell has to replace the submenus. If it added to them, the
        // counts below would be twice the number of bases.
        menu->setup(cell);
        const QVector<CBase *> bases = m->getPossibleBases();
        const QList<QAction *> objects = properties()->actions();
        QCOMPARE(objects.size(), bases.size());
        QCOMPARE(properties()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), bases.size());
        // Submenus and bases run in parallel: the one at i belongs to the base at i, by title as
        // well as by objectId.
        for (int i = 0; i < bases.size(); ++i) {
            QMenu *object = objects.at(i)->menu();
            QVERIFY(object);
            QCOMPARE(object->title(), CIntrospection::baseToText(bases.at(i), CIntrospection::CapitalizedName));
            QCOMPARE(object->property("objectId").toUInt(), bases.at(i)->id());
            QStringList texts;
            for (QAction *a : object->actions())
                texts.append(a->text());
            QStringList expected;
            for (const CIntrospectionProperty &p : CIntrospection::getBasePropertiesInfo(bases.at(i)))
                expected.append(p.text);
            QCOMPARE(texts, expected);
        }

        // A property of the video block: named by its name, not its text.
        QMenu *video = objects.at(bases.indexOf(f->v))->menu();
        QAction *width = nullptr;
        for (QAction *a : video->actions()) {
            if (a->text() == QLatin1String("Width"))
                width = a;
        }
        QVERIFY(width);
        width->trigger();
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(stored(cell), CScriptArgument::createPropertyArg(f->v->id(), QStringLiteral("width")).toString());
    }

    void theCellMustStillBeThere()
    {
        // Three rows; the menu is set up for the middle one, then the first
        // goes and the third moves up into its row number.
        f->add(scrollEntry(2, CScriptArgument::createConstArg(1)));
        const QModelIndex cell = setUpFor(scrollEntry(2, CScriptArgument::createConstArg(2)));
        f->add(scrollEntry(2, CScriptArgument::createConstArg(3)));
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(cell.row(), 1);
        // Row 0 now holds the constant 2 and row 1 the constant 3. The row number 1 the menu was
        // set up with therefore names another entry, and writing by number would change the wrong
        // one.
        QVERIFY(m->removeRows(0, 1));
        // Taken after the removal, so that any difference later can only come from the triggers.
        const int commands = f->editor.stack.count();
        const QStringList before{m->entryAt(0)->toString(), m->entryAt(1)->toString()};
        entry(QStringLiteral("Event 2"))->trigger();
        entry(QStringLiteral("Const argument"))->trigger();
        properties()->actions().first()->menu()->actions().first()->trigger();
        QCOMPARE(f->editor.stack.count(), commands);
        // The stack alone would miss a write that bypassed it, so the entries' texts are compared
        // too.
        QCOMPARE((QStringList{m->entryAt(0)->toString(), m->entryAt(1)->toString()}), before);

        // A cell that is no argument cell.
        menu->setup(m->index(0, CScriptsModel::DelayColumn));
        entry(QStringLiteral("Event 1"))->trigger();
        entry(QStringLiteral("Const argument"))->trigger();
        QCOMPARE(f->editor.stack.count(), commands);
    }

    void setUpAgainBuildsFromScratch()
    {
        const QModelIndex cell = setUpFor(scrollEntry(0, CScriptArgument::createConstArg(4)));
        const int objects = properties()->actions().size();
        menu->setup(cell);
        menu->setup(m->index(cell.row(), CScriptsModel::SecondArgumentColumn));
        QCOMPARE(properties()->actions().size(), objects);
        // Deferred deletions wait for the event loop, which does not run here. Without this call,
        // submenus released by deleteLater() could still be counted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(properties()->findChildren<QMenu *>().size(), objects);
    }

    void withoutAProject()
    {
        CScriptsModel empty(f->content);
        // Has to be announced before setMagazine(), which prints the warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no project given"));
        empty.setMagazine(nullptr);
        CScriptsEditorArgumentMenu bare(&empty, nullptr);
        bare.setup(QModelIndex());
        QMenu *list = nullptr;
        for (QAction *a : bare.actions()) {
            if (a->menu())
                list = a->menu();
        }
        QVERIFY(list);
        QVERIFY(list->isEmpty());
        // Nothing is compared afterwards: the case passes if no action crashes without a project
        // and with an invalid cell.
        for (QAction *a : bare.actions())
            a->trigger();
    }

    void theWindowOffersItForArgumentCellsOnly()
    {
        // Drops what init made, so that the window fixture is the only one alive.
        cleanup();
        w = new ScriptsEditorFixture;
        ScriptsEditorFixture &window = *w;
        // scrollEntry reads f, so f is lent the window fixture for that one call. It is reset at
        // once, or cleanup would delete the same object through both f and w.
        f = w;
        const CScriptEntry e = scrollEntry(2, CScriptArgument::createConstArg(4));
        f = nullptr;
        window.show(e);
        CTableView *table = window.view();
        table->resize(1600, 300);
        const QModelIndex action = window.filter()->index(0, CScriptsModel::ActionColumn);
        emit table->customContextMenuRequested(table->visualRect(action).center());
        // Asking for a menu on the action column must not even create one.
        QVERIFY(!window.window->findChild<CScriptsEditorArgumentMenu *>());

        // Were the argument column shown, its cells would have the menu, set
        // up for the table's own cell.
        table->showColumn(CScriptsModel::FirstArgumentColumn);
        const QModelIndex argument = window.filter()->index(0, CScriptsModel::FirstArgumentColumn);
        emit table->customContextMenuRequested(table->visualRect(argument).center());
        auto *shown = window.window->findChild<CScriptsEditorArgumentMenu *>();
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        // The choice is triggered on a hidden menu, so the menu must keep its cell after it
        // closes.
        shown->hide();
        for (QAction *a : shown->actions()) {
            if (a->text() == QLatin1String("Event 2"))
                a->trigger();
        }
        QCOMPARE(window.argument(0).toString(), CScriptArgument::createEventArg(1).toString());
    }

    void stylizedMenusOwnTheirStyle()
    {
        QMenu plain;
        // Called twice to show that each call adds a style of its own where the macintosh style
        // exists: two children there, none elsewhere.
        stylizeMenu(&plain);
        stylizeMenu(&plain);
        QVERIFY(plain.styleSheet().contains(QStringLiteral("QMenu::item:disabled {color: #888;}")));
        const bool native = QStyleFactory::keys().contains(QStringLiteral("macintosh"), Qt::CaseInsensitive);
        // The menu owns each style it was given; without the platform's
        // style it keeps the application's and a light menu.
        QCOMPARE(plain.findChildren<QStyle *>().size(), native ? 2 : 0);
        QCOMPARE(plain.styleSheet().contains(QStringLiteral("background-color: #eee")), !native);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included at the end for the
// Q_OBJECT code to be compiled.
QUILLON_TEST_MAIN(TestScriptsEditorArgumentMenu)
#include "tst_scriptseditorargumentmenu.moc"
