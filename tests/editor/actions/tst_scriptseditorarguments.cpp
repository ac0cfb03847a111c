/*
 * Shows script entries in the details panel, checks the widgets it puts up for argument positions
 * 0 and 1, then changes them as a user would and reads the stored argument back. Helpers build an
 * entry, the fixture's show() or select() brings it up, and className, editorOf, kindBox and
 * baseBox reach the widgets. The undo stack measures writes: showing a row must leave it alone,
 * while a change made in a widget must add a known number of steps. Expected warnings are
 * announced before the step that prints them. Widgets are often fetched again after a row change,
 * since the panel may have replaced them.
 */
#include "testmain.h"

#include "editor/actions/scriptseditorfixture.h"

#include "controls/ceditorutils.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// The argument editors of the details panel: which editor each argument
// gets, what it shows, what a change writes, and that showing a row writes
// only what stands for the stored argument.
class TestScriptsEditorArguments : public QObject
{
    Q_OBJECT

    ScriptsEditorFixture *f = nullptr;

    // QtTest runs a data function before init(), while f is still null. Data rows therefore carry
    // a name, and the test function resolves it here once the fixture exists. An unknown name ends
    // the run.
    CBase *base(const QString &name) const
    {
        const QHash<QString, CBase *> bases{{"project", f->mag}, {"p", f->p}, {"t", f->t},  {"v", f->v},
                                            {"w", f->w},         {"g", f->g}, {"gt", f->gt}};
        if (!bases.contains(name))
            qFatal("no base %s", qPrintable(name));
        return bases.value(name);
    }

    // An entry clicked on the text block t, with its arguments' values.
    CScriptEntry connection(const QString &target, const char *action, const QVariantList &values = {}) const
    {
        CScriptEntry e = f->entry(f->t, "eventItemClicked", base(target), action);
        // Values fill the positions from 0 on. With no values the arguments stay as f->entry()
        // made them, and the caller sets its own.
        for (int i = 0; i < values.size(); ++i)
            e.setArgument(i, CScriptArgument::createConstArg(values.at(i)));
        return e;
    }

    // The property's name goes in twice, as the entry's property name and as argument 0; the value
    // is argument 1. That is why the panel shows the name at position 0 and edits the value at
    // position 1.
    CScriptEntry setProperty(const CBase *target, const QString &property, const QVariant &value) const
    {
        CScriptEntry e;
        e.setType(CScriptEntry::SetProperty);
        e.setSource(f->object(f->t));
        e.setTarget(f->object(target));
        e.setEvent(f->event(f->t, "eventItemClicked"));
        const CScriptArgument name = CScriptArgument::createConstArg(property);
        e.setPropertyName(name);
        e.setArguments({name, CScriptArgument::createConstArg(value)});
        return e;
    }

    // An event that delivers values, as older projects store them.
    CScriptMethod eventWithValues(int count) const
    {
        CScriptMethod m = f->event(f->t, "eventItemClicked");
        QStringList types;
        for (int i = 0; i < count; ++i)
            types.append(QStringLiteral("int"));
        m.setArgumentTypes(types);
        return m;
    }

    // Three outcomes: an empty string for a hidden position, "(none)" for a shown position without
    // an editor, otherwise the widget's class. isHidden() is asked because it tells whether the
    // widget itself was hidden, whereas isVisible() would also depend on its parents.
    QString className(int position) const
    {
        const QWidget *placeholder = f->widget(position == 0 ? "dataArgument1" : "dataArgument2");
        if (placeholder->isHidden())
            return QString();
        QWidget *editor = f->argumentEditor(position);
        return editor ? QString::fromLatin1(editor->metaObject()->className()) : QStringLiteral("(none)");
    }

    QString label(int position) const
    {
        return f->widget<QLabel>(position == 0 ? "dataArgumentName1" : "dataArgumentName2")->text();
    }

    QStringList items(QComboBox *box) const
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }

    // Accepts T and classes derived from it. An empty position or another class ends the run, so
    // callers use the result without a check.
    template <typename T>
    T *editorOf(int position) const
    {
        auto *editor = qobject_cast<T *>(f->argumentEditor(position));
        if (!editor)
            qFatal("position %d holds no editor of that class", position);
        return editor;
    }

    // Null if the frame holds no combo box. Unlike editorOf this does not end the run, so a test
    // can check the result itself.
    QComboBox *baseBox(int position) const
    {
        return qobject_cast<QComboBox *>(f->held(f->widget(position == 0 ? "frameSource1" : "frameSource2")));
    }

private slots:
    void init() { f = new ScriptsEditorFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void editorsByValueType_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("values");
        // Classes and labels hold one item per position; an empty class means that the position
        // must be hidden.
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("bool") << "t"
                              << "actionSetVisible" << QVariantList{true} << QStringList{"QCheckBox", ""}
                              << QStringList{"Visibility", ""};
        QTest::newRow("int") << "p"
                             << "actionScrollToWidget" << QVariantList{3} << QStringList{"QSpinBox", ""}
                             << QStringList{"Widget index", ""};
        QTest::newRow("double") << "t"
                                << "actionRotate" << QVariantList{45.0} << QStringList{"QDoubleSpinBox", ""}
                                << QStringList{"Angle", ""};
        // The one row that fills both positions.
        QTest::newRow("two doubles") << "p"
                                     << "actionScrollToPos" << QVariantList{0.25, 0.75}
                                     << QStringList{"QDoubleSpinBox", "QDoubleSpinBox"} << QStringList{"X", "Y"};
        // The values of this row and the next two are all strings, so the stored value alone does
        // not decide between the single line and the multi-line editor.
        QTest::newRow("text") << "t"
                              << "actionSetText" << QVariantList{"Hello"} << QStringList{"QLineEdit", ""}
                              << QStringList{"Text", ""};
        QTest::newRow("script") << "w"
                                << "actionRunJavaScript" << QVariantList{"alert(1)"}
                                << QStringList{"QPlainTextEdit", ""} << QStringList{"script", ""};
        QTest::newRow("html") << "w"
                              << "actionLoadHtml" << QVariantList{"<p>x</p>"} << QStringList{"QPlainTextEdit", ""}
                              << QStringList{"html", ""};
        QTest::newRow("no arguments") << "t"
                                      << "actionShow" << QVariantList{} << QStringList{"", ""}
                                      << QStringList{"", ""};
    }

    void editorsByValueType()
    {
        QFETCH(QString, target);
        QFETCH(QString, action);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, classes);
        QFETCH(QStringList, labels);
        // The temporary from toLatin1() lives until the end of this statement, so the pointer
        // stays valid while connection() uses it.
        f->show(connection(target, action.toLatin1().constData(), values));
        for (int position = 0; position < 2; ++position) {
            QCOMPARE(className(position), classes.at(position));
            QCOMPARE(label(position), labels.at(position));
            const bool shown = !classes.at(position).isEmpty();
            QCOMPARE(!f->kindBox(position)->isHidden(), shown);
            // The frame for choosing an object belongs to property references; a constant has no
            // use for it.
            QVERIFY(f->widget(position == 0 ? "frameSource1" : "frameSource2")->isHidden());
            if (shown) {
                // Event is not offered because the clicked event, as connection() builds it,
                // delivers no values. eventValues covers the other case.
                QCOMPARE(items(f->kindBox(position)), (QStringList{"Const", "Property"}));
                QCOMPARE(f->kindBox(position)->currentData().toInt(), int(CScriptArgument::Const));
            }
        }
        // The group is disabled as a whole for an action without arguments, here the last row.
        QCOMPARE(f->widget("dataArgumentsGroup")->isEnabled(), !values.isEmpty());
        // Every value here is one the editors show as it is.
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void setPropertyPositions()
    {
        f->show(setProperty(f->t, QStringLiteral("x"), 0.25));
        QCOMPARE(label(0), QStringLiteral("Property name"));
        QCOMPARE(label(1), QStringLiteral("Property value"));
        QVERIFY(f->kindBox(0)->isHidden());
        QVERIFY(!f->kindBox(1)->isHidden());
        // The name is only displayed: a label with the property's text "X" for the stored name
        // "x", and no box to change its kind.
        auto *name = editorOf<QLabel>(0);
        QCOMPARE(name->text(), QStringLiteral("X"));
        // Plain text keeps a name containing markup from being rendered.
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(editorOf<QDoubleSpinBox>(1)->value(), 0.25);

        // The value follows the property's type.
        f->show(setProperty(f->t, QStringLiteral("visible"), true));
        QVERIFY(editorOf<QCheckBox>(1)->isChecked());
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void numberRanges()
    {
        // A percentage: shown times 100, within -100 to 200 in steps of 5.
        f->show(connection("t", "actionSetOpacity", {0.5}));
        auto *percent = editorOf<QDoubleSpinBox>(0);
        // The stored 0.5 times the factor 100.
        QCOMPARE(percent->value(), 50.0);
        QCOMPARE(percent->minimum(), -100.0);
        QCOMPARE(percent->maximum(), 200.0);
        QCOMPARE(percent->singleStep(), 5.0);
        QCOMPARE(percent->decimals(), 2);
        QCOMPARE(f->editor.stack.count(), 0);

        // The very same editor for the next row of that kind; another
        // value type replaces it.
        f->show(connection("t", "actionRotate", {12.5}));
        // Since the widget is reused, everything set for the percentage has to be set again or
        // removed: minimum, step and factor.
        QCOMPARE(editorOf<QDoubleSpinBox>(0), percent);
        QCOMPARE(percent->value(), 12.5);
        QCOMPARE(percent->minimum(), 0.0);
        QCOMPARE(percent->maximum(), 200.0);
        QCOMPARE(percent->singleStep(), 1.0);
        // A factor left behind would show 12.5 as 1250, cut to the maximum of 200, and would
        // divide whatever is typed.
        QVERIFY(!percent->property("uiValueFactor").isValid());
        // Becomes null once the widget is deleted, which lets the case tell hidden from gone.
        QPointer<QDoubleSpinBox> replaced = percent;
        f->show(connection("t", "actionSetVisible", {false}));
        QVERIFY(replaced->isHidden());
        // The replaced editor is hidden at once but deleted later. No event loop runs here, so the
        // deferred deletion is carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!replaced);

        f->show(connection("p", "actionScrollToWidget", {7}));
        QCOMPARE(editorOf<QSpinBox>(0)->minimum(), 0);
        QCOMPARE(editorOf<QSpinBox>(0)->maximum(), 99);
        QCOMPARE(editorOf<QSpinBox>(0)->value(), 7);
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void typingWritesThroughTheFactor()
    {
        f->show(connection("t", "actionSetOpacity", {0.5}));
        auto *percent = editorOf<QDoubleSpinBox>(0);
        // With everything selected the first key replaces the old number instead of adding to it.
        percent->selectAll();
        QTest::keyClicks(percent, QStringLiteral("75"));
        QCOMPARE(f->argument(0).type(), CScriptArgument::Const);
        // Written back divided by the factor: the key 7 stores 0.07, then 75 stores 0.75. These
        // are the two steps counted below.
        QCOMPARE(f->argument(0).value().toDouble(), 0.75);
        QCOMPARE(percent->value(), 75.0);
        // One write per change the user made, none from the refreshes.
        QCOMPARE(f->editor.stack.count(), 2);
        // One undo per key leads back to the stored 0.5, shown as 50.
        f->editor.stack.undo();
        f->editor.stack.undo();
        f->select(0);
        QCOMPARE(editorOf<QDoubleSpinBox>(0)->value(), 50.0);

        // Texts write on every key.
        f->show(connection("w", "actionRunJavaScript", {"a"}));
        auto *script = editorOf<QPlainTextEdit>(0);
        // The index counts the steps in effect. count() would also include steps that were undone
        // but are still on the stack.
        const int before = f->editor.stack.index();
        script->moveCursor(QTextCursor::End);
        QTest::keyClicks(script, QStringLiteral("<b>"));
        // Three keys, three steps: typing is not merged into one command.
        QCOMPARE(f->editor.stack.index(), before + 3);
        QCOMPARE(f->argument(0).value().toString(), QStringLiteral("a<b>"));
        // Shown as the text it is, never rendered.
        QCOMPARE(script->toPlainText(), QStringLiteral("a<b>"));
    }

    void showingWritesNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("action");
        QTest::addColumn<CScriptArgument>("stored");
        QTest::addColumn<QVariant>("shown");

        const auto constant = [](const QVariant &v) { return CScriptArgument::createConstArg(v); };
        // A default constructed argument is no constant at all; the editor falls back to its
        // type's zero value, here 0, in the next two rows false and an empty text.
        QTest::newRow("invalid int") << "p" << "actionScrollToWidget" << CScriptArgument() << QVariant(0);
        QTest::newRow("invalid bool") << "t" << "actionSetVisible" << CScriptArgument() << QVariant(false);
        QTest::newRow("invalid text") << "t" << "actionSetText" << CScriptArgument() << QVariant(QString());
        QTest::newRow("constant without value") << "t" << "actionRotate" << constant(QVariant()) << QVariant(0.0);
        // The spin box ends at 99, so 150 is cut to 99 on screen while 150 stays stored.
        QTest::newRow("int too large") << "p" << "actionScrollToWidget" << constant(150) << QVariant(99);
        QTest::newRow("no number") << "p" << "actionScrollToWidget" << constant("abc") << QVariant(0);
        // Converting 2.5 to an int rounds, which gives 3.
        QTest::newRow("fraction for an int") << "p" << "actionScrollToWidget" << constant(2.5) << QVariant(3);
        QTest::newRow("double too large") << "t" << "actionRotate" << constant(720.0) << QVariant(200.0);
        // Two decimals are shown, so 1.234 appears as 1.23.
        QTest::newRow("more decimals") << "t" << "actionRotate" << constant(1.234) << QVariant(1.23);
        // The factor comes first: -3.0 becomes -300, which is then cut to the minimum of -100.
        QTest::newRow("percentage below") << "t" << "actionSetOpacity" << constant(-3.0) << QVariant(-100.0);
        QTest::newRow("number as text") << "p" << "actionScrollToWidget" << constant("12") << QVariant(12);
        // QVariant turns a string into true unless it is empty, "0" or "false", so "yes" checks
        // the box.
        QTest::newRow("word for a bool") << "t" << "actionSetVisible" << constant("yes") << QVariant(true);
    }

    // The editors show what they can of the stored argument; the argument
    // stays as it is, with no step and no modified mark.
    void showingWritesNothing()
    {
        QFETCH(QString, target);
        QFETCH(QString, action);
        QFETCH(CScriptArgument, stored);
        QFETCH(QVariant, shown);
        CScriptEntry e = connection(target, action.toLatin1().constData());
        // Set as a whole argument, not through the values of connection(), because those always
        // become constants and some rows need an invalid argument.
        e.setArgument(0, stored);
        f->show(e);
        QWidget *editor = f->argumentEditor(0);
        QVERIFY(editor);
        // Reads whichever property holds the editor's value, so that a single comparison serves
        // check boxes, spin boxes and line edits alike.
        QCOMPARE(editor->property(CEditorUtils::getObjectUserProperty(editor)), shown);
        // A second refresh with the editor already in place. Setting its value again must not be
        // taken for a change by the user.
        f->window->updateRowDetails();
        QCOMPARE(f->editor.stack.count(), 0);
        QCOMPARE(f->editor.outsideChanges, 0);
        // Compared with the stored argument, not with what is shown: 150 has to survive although
        // the editor says 99.
        QCOMPARE(f->argument(0).toString(), stored.toString());
    }

    void offeredValues()
    {
        // The pages, refilled at every showing.
        CScriptEntry e = f->entry(f->mag, "eventOpenedProject", f->mag, "actionShowObjectById");
        e.setArgument(0, CScriptArgument::createConstArg(QVariant(f->q->id())));
        f->show(e);
        auto *pages = editorOf<QComboBox>(0);
        QCOMPARE(items(pages), (QStringList{"1 - One", "2 - Sub", "3 - Two"}));
        QCOMPARE(pages->currentText(), QStringLiteral("3 - Two"));
        QCOMPARE(f->editor.stack.count(), 0);

        // A marker: it can only vanish if the refresh fills the list again.
        pages->setItemText(0, QStringLiteral("stale"));
        f->window->updateRowDetails();
        QCOMPARE(pages->itemText(0), QStringLiteral("1 - One"));

        pages->setCurrentIndex(0);
        // Picking is the first write of this case; the selection made while filling the list did
        // not count as one.
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->argument(0).value().toUInt(), f->p->id());

        // A page that is gone shows as missing and stays the target, through
        // any showing, until the author picks another page.
        CScriptEntry unknown = e;
        unknown.setArgument(0, CScriptArgument::createConstArg(QVariant(987654u)));
        // Both entries share the action, so switching between them tests what the page list
        // carries over from one row to the next. The stack is cleared to count from 0 again.
        f->mag->scriptAdaptor()->setEntries({unknown, e});
        f->editor.stack.clear();
        // Each announcement covers a single message, and QtTest fails the case if it does not
        // arrive. Hence one before each showing of the unknown page.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Const argument value is not in the DataList"));
        f->select(f->rowOf(unknown));
        pages = editorOf<QComboBox>(0);
        // The missing page is placed first and selected, which moves the real pages down by one.
        const QStringList missing{"Missing page (id 987654)", "1 - One", "2 - Sub", "3 - Two"};
        QCOMPARE(items(pages), missing);
        QCOMPARE(pages->currentIndex(), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Const argument value is not in the DataList"));
        f->window->updateRowDetails();
        QCOMPARE(items(pages), missing);
        QCOMPARE(f->editor.stack.count(), 0);
        QCOMPARE(f->editor.outsideChanges, 0);
        QCOMPARE(f->argument(0).value().toUInt(), 987654u);

        // Another row of that action offers the pages alone.
        f->select(f->rowOf(e));
        QCOMPARE(items(editorOf<QComboBox>(0)), (QStringList{"1 - One", "2 - Sub", "3 - Two"}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Const argument value is not in the DataList"));
        f->select(f->rowOf(unknown));
        pages = editorOf<QComboBox>(0);
        // Index 2 is "2 - Sub" because the missing page still takes index 0.
        pages->setCurrentIndex(2);
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->argument(0).value().toUInt(), f->s->id());
        // Once a real page is stored, the item for the missing one has to go.
        QCOMPARE(items(editorOf<QComboBox>(0)), (QStringList{"1 - One", "2 - Sub", "3 - Two"}));

        // Back to a constant from another kind: the first page offered.
        QComboBox *kind = f->kindBox(0);
        kind->setCurrentIndex(kind->findData(int(CScriptArgument::Property)));
        QCOMPARE(f->argument(0).type(), CScriptArgument::Property);
        kind->setCurrentIndex(kind->findData(int(CScriptArgument::Const)));
        QCOMPARE(f->argument(0).value().toUInt(), f->p->id());
        QCOMPARE(editorOf<QComboBox>(0)->currentText(), QStringLiteral("1 - One"));
        // Three steps since the stack was cleared: the picked page, the property and the constant
        // again.
        QCOMPARE(f->editor.stack.count(), 3);
    }

    void unknownActionsHideTheirPositions()
    {
        // An action the catalogue does not have for the target.
        CScriptEntry e = connection("t", "actionSetVisible", {true});
        CScriptMethod odd = e.action();
        // Keeps the real action's spec and changes only the name, so that the lookup fails on the
        // name and not on the type.
        odd = CScriptMethod(odd.spec(), false, false, QStringLiteral("actionVanished"), QString(), {"int"});
        QVERIFY(e.setAction(odd));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not find action descriptor for type and name: 3 "
                                                              "\"actionVanished\""));
        f->show(e);
        QVERIFY(f->kindBox(0)->isHidden());
        QVERIFY(f->widget("dataArgument1")->isHidden());
        QVERIFY(f->widget("frameSource1")->isHidden());
        // The label has to be emptied too, or it would still carry a text for a position that is
        // hidden.
        QCOMPARE(label(0), QString());

        // More positions stored than the catalogue names.
        CScriptEntry longer = connection("t", "actionSetOpacity", {0.5, 0.5});
        CScriptMethod twice = longer.action();
        // Two types make the entry store two positions, while the catalogue describes one for this
        // action.
        twice.setArgumentTypes({"double", "double"});
        QVERIFY(longer.setAction(twice));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid ActionDescriptor \"actionSetOpacity\""));
        f->show(longer);
        // The surplus position is hidden without taking the described one with it.
        QCOMPARE(className(0), QStringLiteral("QDoubleSpinBox"));
        QCOMPARE(className(1), QString());
        QCOMPARE(label(1), QString());
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void changingTheKind()
    {
        f->show(connection("t", "actionRotate", {30.0}));
        QComboBox *kind = f->kindBox(0);
        kind->setCurrentIndex(kind->findData(int(CScriptArgument::Property)));
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->argument(0).type(), CScriptArgument::Property);
        // A new reference starts at the entry's source with its first property. Source and target
        // are both t here; the orphan below shows that the source is the one that counts.
        QCOMPARE(f->argument(0).propertyObjId(), f->t->id());
        QCOMPARE(f->argument(0).propertyName(),
                 CIntrospection::getBasePropertiesInfo(f->t).first().name);
        QCOMPARE(kind->currentData().toInt(), int(CScriptArgument::Property));
        QVERIFY(baseBox(0));

        kind->setCurrentIndex(kind->findData(int(CScriptArgument::Const)));
        QVERIFY(f->widget("frameSource1")->isHidden());
        QCOMPARE(className(0), QStringLiteral("QDoubleSpinBox"));
        // The constant is the 0.0 the editor shows, in one step.
        QCOMPARE(f->editor.stack.count(), 2);
        // The 30.0 from before the property is not restored. The new constant is what the fresh
        // editor shows, so display and storage agree from the start.
        QCOMPARE(f->argument(0).toString(), CScriptArgument::createConstArg(0.0).toString());
        f->editor.stack.undo();
        // Undo has to bring back the property in one go. A separate step for the editor's 0.0
        // would still leave a constant here.
        QCOMPARE(f->table()->entryAt(0)->argument(0).type(), CScriptArgument::Property);
        f->editor.stack.redo();
        f->select(0);

        // A source that no longer exists has no properties to offer.
        CScriptEntry orphan = connection("t", "actionRotate", {30.0});
        // Only the source is unknown; the target t still exists.
        orphan.setSource(CScriptObject(CEnums::Block, CEnums::Self, 424242));
        f->t->scriptAdaptor()->addEntry(orphan);
        f->select(f->rowOf(orphan));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not resolve a base for id 424242 row"));
        f->kindBox(0)->setCurrentIndex(f->kindBox(0)->findData(int(CScriptArgument::Property)));
        // Still the two steps from before: without a base there is no reference to build, so the
        // change of kind is dropped and the constant stays.
        QCOMPARE(f->editor.stack.count(), 2);
        QCOMPARE(f->argument(0).type(), CScriptArgument::Const);
    }

    void propertyReferences()
    {
        CScriptEntry e = connection("t", "actionRotate");
        CScriptArgument reference = CScriptArgument::createPropertyArg(f->v->id(), QStringLiteral("width"));
        e.setArgument(0, reference);
        f->show(e);
        QComboBox *bases = baseBox(0);
        auto *names = editorOf<QComboBox>(0);
        QVERIFY(bases);
        QVERIFY(!f->widget("frameSource1")->isHidden());
        // Every object the model considers possible is offered, the referenced one being selected
        // by its id.
        QCOMPARE(bases->count(), f->table()->getPossibleBases().size());
        QCOMPARE(bases->currentData().toUInt(), f->v->id());
        QCOMPARE(names->currentData().value<CIntrospectionProperty>().name, QStringLiteral("width"));
        QCOMPARE(bases->minimumWidth() > 28, true);
        QCOMPARE(f->editor.stack.count(), 0);

        // Another block of the same kind: the names stay as they were
        // filled, the name is kept.
        const QString marker = QStringLiteral("kept");
        names->setItemText(0, marker);
        // A second video block has the same properties as v, so switching to it gives no reason to
        // fill the names again.
        CBlock *other = ScriptsFixture::block(f->p, CBlock::Video, "Clip two");
        // The block was made directly in the project, so the signal is sent by hand to make the
        // new block known.
        emit CProject::instance()->structureChanged(pathByBase(f->p));
        f->select(f->rowOf(e));
        bases = baseBox(0);
        names = editorOf<QComboBox>(0);
        // Marked again, as the structure change and the new selection may have refilled the box.
        names->setItemText(0, marker);
        bases->setCurrentIndex(bases->findData(other->id()));
        // One step that changes the object and keeps the property name.
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->argument(0).propertyObjId(), other->id());
        QCOMPARE(f->argument(0).propertyName(), QStringLiteral("width"));
        QCOMPARE(baseBox(0), bases);
        QCOMPARE(editorOf<QComboBox>(0), names);
        // The marker survives only if the names were not filled again.
        QCOMPARE(names->itemText(0), marker);
        QCOMPARE(names->currentData().value<CIntrospectionProperty>().name, QStringLiteral("width"));

        // A block of another kind: its own names.
        bases->setCurrentIndex(bases->findData(f->t->id()));
        QCOMPARE(f->editor.stack.count(), 2);
        // Text and video blocks differ in their properties, so now the marker has to be gone.
        QVERIFY(names->itemText(0) != marker);
        QCOMPARE(items(names).size(), CIntrospection::getBasePropertiesInfo(f->t).size());

        // Picking a property names it with its part.
        const int plainText = names->findText(QStringLiteral("Plain text"));
        QVERIFY(plainText >= 0);
        names->setCurrentIndex(plainText);
        QCOMPARE(f->editor.stack.count(), 3);
        QCOMPARE(f->argument(0).propertyName(), QStringLiteral("plainText"));
        // The reference needs the part as well as the name, since this property belongs to the
        // block's content and not to the block itself.
        QCOMPARE(f->argument(0).propertySubObject(), CEnums::BlockContent);
        QCOMPARE(f->argument(0).propertyObjId(), f->t->id());

        // A reference to an object that is gone: no base, no names.
        CScriptEntry gone = connection("t", "actionRotate");
        gone.setArgument(0, CScriptArgument::createPropertyArg(777777, QStringLiteral("width")));
        f->show(gone);
        // No selection instead of the first base: showing another object would misstate the stored
        // reference.
        QCOMPARE(baseBox(0)->currentIndex(), -1);
        QCOMPARE(editorOf<QComboBox>(0)->count(), 0);
        QCOMPARE(f->editor.stack.count(), 3);
    }

    void eventValues()
    {
        CScriptEntry e = f->entry(f->t, "eventItemClicked", f->p, "actionScrollToWidget");
        e.setEvent(eventWithValues(2));
        e.setArgument(0, CScriptArgument::createEventArg(1));
        f->show(e);
        // The third kind appears because the event now delivers two values.
        QCOMPARE(items(f->kindBox(0)), (QStringList{"Const", "Property", "Event"}));
        QCOMPARE(f->kindBox(0)->currentData().toInt(), int(CScriptArgument::Event));
        auto *values = editorOf<QComboBox>(0);
        QCOMPARE(values->count(), 2);
        // Event arguments count from 0, as the box does, so argument 1 selects the second value.
        QCOMPARE(values->currentIndex(), 1);
        QCOMPARE(f->editor.stack.count(), 0);
        values->setCurrentIndex(0);
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->argument(0).toString(), CScriptArgument::createEventArg(0).toString());

        // Without values to deliver the event offers no kind of its own.
        CScriptEntry plain = f->entry(f->t, "eventItemPressed", f->p, "actionScrollToWidget");
        plain.setArgument(0, CScriptArgument::createEventArg(0));
        f->show(plain);
        QCOMPARE(items(f->kindBox(0)), (QStringList{"Const", "Property"}));
        // The stored kind is not among those offered, so none is selected. The argument still
        // stays: the count below is the one step from before.
        QCOMPARE(f->kindBox(0)->currentIndex(), -1);
        QCOMPARE(f->editor.stack.count(), 1);
    }

    void kindsWithoutEditorsKeepNoneOfAnotherRow()
    {
        f->show(connection("t", "actionRotate", {10.0}));
        // A guarded pointer, since the next show() may replace this widget.
        QPointer<QWidget> previous = f->argumentEditor(0);
        QVERIFY(previous);
        CScriptEntry animated = connection("t", "actionRotate");
        // A kind the box does not list, standing for an argument the panel can display no editor
        // for.
        animated.setArgument(0, CScriptArgument(CScriptArgument::Animation, 3));
        f->show(animated);
        QCOMPARE(f->kindBox(0)->currentIndex(), -1);
        QVERIFY(f->widget("dataArgument1")->isHidden());
        // An editor left over from the previous row could write its number over the animation
        // argument.
        QVERIFY(!f->argumentEditor(0));
        // The old editor may be waiting for its deferred deletion, so it has to be hidden already.
        QVERIFY(previous->isHidden());
        QCOMPARE(f->editor.stack.count(), 0);
        QCOMPARE(f->argument(0).type(), CScriptArgument::Animation);
    }
};

QUILLON_TEST_MAIN(TestScriptsEditorArguments)
#include "tst_scriptseditorarguments.moc"
