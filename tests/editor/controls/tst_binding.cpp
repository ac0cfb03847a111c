/*
 * Checks the bindings between widgets and model objects in both directions, with a fake editor
 * whose undo stack the tests can count. A test binds widgets through the processor or straight
 * through CEditorBinder, then changes one end and compares the other. A model change has to reach
 * the widget without an undo entry, while an unmarked widget change becomes one command on the
 * selection. Binders find the editor through a static pointer, so it is set before the first
 * binding. Value conversion, refused bindings and the lifetime of binders are covered as well.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "controls/cbindingprocessor.h"
#include "model/cblock.h"
#include "controls/ceditorbinder.h"
#include "ceditorproperties.h"
#include "controls/ceditorutils.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "model/cstylefont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

using Helper = CEditorUtils::ChangeHelper;

// Fixture: magazine
//   0 page P
//     0 block t0 (text)
//     1 block t1 (text)
//     2 block c0 (chart)
// with t0 and t1 selected.
class TestBinding : public QObject
{
    Q_OBJECT

    FakeEditor *editor = nullptr;
    // Owns the binders given to it. One test deletes it early and sets the pointer to null, so
    // that cleanup does not delete it twice.
    CBindingProcessor *processor = nullptr;
    CMagazine *m = nullptr;
    CPage *p = nullptr;
    CBlock *t0 = nullptr, *t1 = nullptr, *c0 = nullptr;

    // A user's edit: the widget changes with no mark on it.
    static void userSets(QSpinBox *spin, int value) { spin->setValue(value); }

private slots:
    // Runs before each test function and each data row. The project is reset before the magazine
    // is fetched, so the pointers kept here belong to the new state.
    void init()
    {
        CProject::instance()->reset();
        m = CProject::instance()->magazine();
        p = new CPage(m);
        t0 = new CBlock(p, CBlock::Text);
        t1 = new CBlock(p, CBlock::Text);
        c0 = new CBlock(p, CBlock::Chart);
        editor = new FakeEditor;
        // A path is a page index, then a block index: "0 1" is t1, and a lone "0" is the page
        // itself. Tests that need another selection overwrite this list.
        editor->selection = QStringList{"0 0", "0 1"};
        CEditorBinder::editor = editor;
        processor = new CBindingProcessor;
    }

    void cleanup()
    {
        // The binders go with the processor while the editor and the model still exist. The static
        // pointer is cleared before its editor is deleted, and the model objects are left to the
        // project reset.
        delete processor;
        CEditorBinder::editor = nullptr;
        delete editor;
        CProject::instance()->reset();
    }

    void modelToWidget()
    {
        // Property 30 is the z order. It is 4 before the binding exists, so the first value check
        // proves that binding writes the present value at once, not only later changes.
        t0->setZOrder(4);
        QSpinBox spin;
        spin.setRange(-100, 100);
        processor->bindGeneratedClassToUiComponent(t0, 30, &spin, CBindingProcessor::BindingCurrentBase);
        QCOMPARE(processor->binders(CBindingProcessor::BindingCurrentBase).size(), 1);
        QCOMPARE(spin.value(), 4);
        t0->setZOrder(7);
        QCOMPARE(spin.value(), 7);
        // Written by the program: no edit came of it.
        QCOMPARE(editor->stack.count(), 0);
    }

    void userEditBecomesOneCommandOnTheSelection()
    {
        QSpinBox spin;
        spin.setRange(-100, 100);
        processor->bindUiToBaseSelection(&spin, 3, 30);
        QCOMPARE(processor->binders(CBindingProcessor::BindingUiToModel).size(), 1);

        userSets(&spin, 9);
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(t0->zOrder(), 9);
        QCOMPARE(t1->zOrder(), 9);
        QCOMPARE(c0->zOrder(), 0);
        // A run of steps of one spin box is one entry.
        userSets(&spin, 10);
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(t1->zOrder(), 10);

        // The edits to 9 and 10 share one entry, so a single undo goes back past both to 0 and a
        // single redo lands on 10.
        editor->stack.undo();
        QCOMPARE(t0->zOrder(), 0);
        QCOMPARE(t1->zOrder(), 0);
        editor->stack.redo();
        QCOMPARE(t0->zOrder(), 10);
    }

    // The widget that made the edit keeps what the user typed; the others
    // show the model.
    void originatingWidgetIsSkipped()
    {
        // Both boxes show the z order times 10. Typing 47 gives 4.7, which the integer z order
        // stores as 5. The other box then shows 50, while the edited one keeps 47 instead of
        // jumping under the user's hands.
        QSpinBox edited, other;
        for (QSpinBox *spin : {&edited, &other}) {
            spin->setRange(-1000, 1000);
            spin->setProperty("uiValueFactor", 10);
            processor->bindGeneratedClassToUiComponent(t0, 30, spin, CBindingProcessor::BindingCurrentBase);
        }
        processor->bindUiToBaseSelection(&edited, 3, 30);

        userSets(&edited, 47);
        QCOMPARE(t0->zOrder(), 5);
        QCOMPARE(edited.value(), 47);
        QCOMPARE(other.value(), 50);
        QCOMPARE(editor->stack.count(), 1);
    }

    void programWritesMakeNoCommand()
    {
        QSpinBox spin;
        spin.setRange(-100, 100);
        processor->bindUiToBaseSelection(&spin, 3, 30);
        // The box goes from 0 to 3, 4 and 5 and signals each time, so the binder can tell only by
        // the mark that no user was at work. The plain setValue(5) relies on the outer mark, which
        // the inner call has to leave standing.
        Helper::setProgrammatically(&spin, 3);
        {
            Helper outer(&spin, Helper::ProgrammaticalChange);
            Helper::setProgrammatically(&spin, 4);
            // Still inside the outer write.
            spin.setValue(5);
        }
        QCOMPARE(editor->stack.count(), 0);
        QCOMPARE(t0->zOrder(), 0);
    }

    void nothingSelectedMakesNoCommand()
    {
        // With nothing selected the binder has to stop before it offers a command: neither the
        // stack nor the count of refused commands may rise.
        editor->selection.clear();
        QSpinBox spin;
        processor->bindUiToBaseSelection(&spin, 3, 30);
        userSets(&spin, 3);
        QCOMPARE(editor->stack.count(), 0);
        QCOMPARE(editor->refusedCommands, 0);
    }

    void delegatesOfOneKind()
    {
        editor->selection = QStringList{"0 0", "0 2"};
        QLineEdit line;
        processor->bindUiToSelectedDelegates(&line, CBlock::Text, 0);
        line.setText(QStringLiteral("hello"));
        QCOMPARE(t0->delegate()->getProperty(0), QStringLiteral("hello"));
        QCOMPARE(c0->delegate()->getProperty(0), QStringLiteral("2"));
        QCOMPARE(editor->stack.count(), 1);
    }

    void fontBindings_data()
    {
        QTest::addColumn<int>("font");
        QTest::addColumn<bool>("pageChanged");
        QTest::addColumn<bool>("blockChanged");
        QTest::newRow("page font, pages only") << 0 << true << false;
        QTest::newRow("block font, everything selected") << 1 << true << true;
    }

    void fontBindings()
    {
        QFETCH(int, font);
        QFETCH(bool, pageChanged);
        QFETCH(bool, blockChanged);
        // Selects the page and its first block together, so that one edit shows which of the two a
        // font reaches: font 0 the page alone, font 1 both.
        editor->selection = QStringList{"0", "0 0"};
        QSpinBox spin;
        spin.setRange(0, 100);
        processor->bindUiToFontStyleOfSelection(&spin, font, 1);
        userSets(&spin, 44);
        QCOMPARE(p->style()->font(font)->size() == 44, pageChanged);
        QCOMPARE(t0->style()->font(font)->size() == 44, blockChanged);
    }

    void heldObject_data()
    {
        QTest::addColumn<int>("commandType");
        QTest::addColumn<int>("entries");
        QTest::newRow("through a command") << int(CommandEditorProperty) << 1;
        QTest::newRow("straight into the object") << -1 << 0;
    }

    void heldObject()
    {
        QFETCH(int, commandType);
        QFETCH(int, entries);
        CEditorProperties settings;
        QComboBox combo;
        // Adding items to an empty combo box moves its index from -1 to 0. Done before the
        // binding, that step cannot count as an edit, and the move to index 2 is the only one.
        combo.addItems({"fit", "100", "75"});
        processor->bindUiToGeneratedClass(&combo, &settings, 2, commandType);
        combo.setCurrentIndex(2);
        QCOMPARE(settings.getProperty(2), QStringLiteral("2"));
        QCOMPARE(editor->stack.count(), entries);
    }

    void conversions_data()
    {
        QTest::addColumn<QVariant>("list");
        QTest::addColumn<QVariant>("factor");
        QTest::addColumn<QVariant>("addendum");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("model");
        QTest::addColumn<QVariant>("ui");
        QTest::addColumn<QVariant>("uiIn");
        QTest::addColumn<QVariant>("modelOut");

        const QVariant none;
        const QVariant list = QVariantList{33, 36};
        QTest::newRow("list") << list << none << none << int(QMetaType::Int) << QVariant(36) << QVariant(1)
                              << QVariant(0) << QVariant(33);
        // 40 is not in the list and -1, the index of an empty combo box, is no position in it, so
        // both pass through unchanged.
        QTest::newRow("list, empty combo") << list << none << none << int(QMetaType::Int) << QVariant(40)
                                           << QVariant(40) << QVariant(-1) << QVariant(-1);
        QTest::newRow("percent") << none << QVariant(100.0) << none << int(QMetaType::Double) << QVariant(0.25)
                                 << QVariant(25.0) << QVariant(50) << QVariant(0.5);
        // Towards the widget the addendum comes off first: (3 - 1) * 10 = 20. The way back is 47 /
        // 10 + 1 = 5.7, rounded to 6 because the property is an int.
        QTest::newRow("factor and addendum") << none << QVariant(10) << QVariant(1) << int(QMetaType::Int)
                                             << QVariant(3) << QVariant(20.0) << QVariant(47) << QVariant(6.0);
        // Applied as it stands, 0 would wipe out the value one way and divide by zero the other
        // way. The next row expects the same pass-through for a factor that is no number.
        QTest::newRow("factor 0 is no factor") << none << QVariant(0) << none << int(QMetaType::Double)
                                               << QVariant(0.25) << QVariant(0.25) << QVariant(5.0)
                                               << QVariant(5.0);
        QTest::newRow("not a number") << none << QVariant("x") << none << int(QMetaType::Double) << QVariant(0.5)
                                      << QVariant(0.5) << QVariant(2.0) << QVariant(2.0);
        QTest::newRow("text property ignores the factor") << none << QVariant(10) << none
                                                          << int(QMetaType::QString) << QVariant("3")
                                                          << QVariant("3") << QVariant("4") << QVariant("4");
    }

    void conversions()
    {
        QFETCH(QVariant, list);
        QFETCH(QVariant, factor);
        QFETCH(QVariant, addendum);
        QFETCH(int, type);
        QFETCH(QVariant, model);
        QFETCH(QVariant, ui);
        QFETCH(QVariant, uiIn);
        QFETCH(QVariant, modelOut);
        QDoubleSpinBox widget;
        widget.setProperty("uiValuesList", list);
        widget.setProperty("uiValueFactor", factor);
        widget.setProperty("uiValueAddendum", addendum);
        // The processor does not get this binder, so the test owns it. Being declared after the
        // widget, it is destroyed first.
        QScopedPointer<CEditorBinder> binder(CEditorBinder::bindUiToStyleOfSelection(&widget, "value", 0));
        QCOMPARE(binder->generatedValueToUiValue(model, type), ui);
        QCOMPARE(binder->uiValueToGeneratedValue(uiIn, type), modelOut);
    }

    // Runs the factor 0 case through real bindings in both directions, not only through the
    // conversion calls. Property 5 is the width, which starts at 0.3 and has to take 0.5 as typed.
    void factorZeroThroughTheRoad()
    {
        editor->selection = QStringList{"0 0"};
        QDoubleSpinBox spin;
        spin.setRange(0, 100);
        spin.setProperty("uiValueFactor", 0);
        processor->bindGeneratedClassToUiComponent(t0, 5, &spin, CBindingProcessor::BindingCurrentBase);
        processor->bindUiToBaseSelection(&spin, 3, 5);
        QCOMPARE(spin.value(), 0.3);
        spin.setValue(0.5);
        QCOMPARE(t0->width(), 0.5);
    }

    void processorDropsTheOldSelectionsBindings()
    {
        QSpinBox base, page, permanent;
        for (QSpinBox *spin : {&base, &page, &permanent})
            spin->setRange(-100, 100);
        processor->bindGeneratedClassToUiComponent(t0, 30, &base, CBindingProcessor::BindingCurrentBase);
        processor->bindGeneratedClassToUiComponent(t0, 30, &page, CBindingProcessor::BindingCurrentPage);
        processor->bindGeneratedClassToUiComponent(t0, 30, &permanent, CBindingProcessor::BindingPermanent);
        // A QPointer turns null when its object is destroyed, so the check after the base change
        // proves that the binder was deleted and not merely taken off the list.
        QPointer<CEditorBinder> old = processor->binders(CBindingProcessor::BindingCurrentBase).value(0);

        // The new current base is t1: the processor goes first, then the
        // inspector binds anew.
        processor->whenCurrentBaseChanged();
        QVERIFY(!old);
        processor->bindGeneratedClassToUiComponent(t1, 30, &base, CBindingProcessor::BindingCurrentBase);
        QCOMPARE(processor->binders(CBindingProcessor::BindingCurrentBase).size(), 1);

        t0->setZOrder(3);
        QCOMPARE(base.value(), 0);
        QCOMPARE(page.value(), 3);
        QCOMPARE(permanent.value(), 3);
        t1->setZOrder(8);
        QCOMPARE(base.value(), 8);

        // The checks follow both calls, so they do not tell which one emptied the page list. With
        // its binder gone, the page box stays at 3 while the permanent box moves on to 5.
        processor->whenCurrentPagesContainerChanged();
        processor->whenCurrentPageChanged();
        t0->setZOrder(5);
        QCOMPARE(page.value(), 3);
        QCOMPARE(permanent.value(), 5);
        QVERIFY(processor->binders(CBindingProcessor::BindingCurrentPage).isEmpty());
        QCOMPARE(processor->binders(CBindingProcessor::BindingPermanent).size(), 1);
    }

    void destroyingTheProcessorDeletesEveryBinder()
    {
        QSpinBox spin;
        processor->bindGeneratedClassToUiComponent(t0, 30, &spin, CBindingProcessor::BindingPermanent);
        processor->bindUiToBaseSelection(&spin, 3, 30);
        processor->bindGeneratedClassToUiComponent(t0, 30, &spin, CBindingProcessor::BindingCurrentPage);
        QList<QPointer<CEditorBinder>> binders;
        for (int type = 0; type < 5; ++type) {
            for (CEditorBinder *binder : processor->binders(CBindingProcessor::BindingType(type)))
                binders.append(binder);
        }
        QCOMPARE(binders.size(), 3);
        delete processor;
        processor = nullptr;
        for (const QPointer<CEditorBinder> &binder : binders)
            QVERIFY(!binder);
    }

    void unknownBindingType_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
    }

    void unknownBindingType()
    {
        QFETCH(int, type);
        QSpinBox spin;
        QPointer<CEditorBinder> binder = CEditorBinder::bindGeneratedClassToUiComponent(t0, 30, &spin, "value");
        QVERIFY(binder);
        // The expectation has to stand before the call that logs, and the test fails if the
        // message does not come.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("addBinder.*Unknown binding type %1").arg(type)));
        // The binder is deleted although no list takes it, so the caller gives it up even when the
        // type is refused.
        processor->addBinder(binder, CBindingProcessor::BindingType(type));
        QVERIFY(!binder);
        for (int list = 0; list < 5; ++list)
            QVERIFY(processor->binders(CBindingProcessor::BindingType(list)).isEmpty());
    }

    void refusedBindings()
    {
        QSpinBox spin;
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("Editor: Can not bind property .*value.*QSpinBox.*to "
                                                               "property 99 of object")));
        processor->bindGeneratedClassToUiComponent(t0, 99, &spin, CBindingProcessor::BindingCurrentBase);

        // No value property: nothing bound, nothing said.
        QObject plain;
        processor->bindGeneratedClassToUiComponent(t0, 30, &plain, CBindingProcessor::BindingCurrentBase);
        processor->bindUiToBaseSelection(&plain, 3, 30);
        for (int list = 0; list < 5; ++list)
            QVERIFY(processor->binders(CBindingProcessor::BindingType(list)).isEmpty());
        QVERIFY(!CEditorBinder::bindUiComponentToSelection(&spin, "value", 4, 30));
        QVERIFY(!CEditorBinder::bindUiComponentToSelection(nullptr, "value", 3, 30));
    }

    // A binder outlived by neither its widget nor its object does nothing.
    void goneWidgetOrObject()
    {
        // On the heap, so that it can be deleted while its binders remain. The change to t1 would
        // otherwise be written to a dead widget.
        auto *spin = new QSpinBox;
        processor->bindGeneratedClassToUiComponent(t1, 30, spin, CBindingProcessor::BindingPermanent);
        processor->bindUiToBaseSelection(spin, 3, 30);
        delete spin;
        t1->setZOrder(2);
        QCOMPARE(editor->stack.count(), 0);

        QSpinBox other;
        auto *settings = new CEditorProperties;
        // Three binders refer to the object: one reads it, one writes straight into it and one
        // goes through a command. After the delete, the change to 3 may neither touch it nor push
        // anything.
        processor->bindGeneratedClassToUiComponent(settings, 2, &other, CBindingProcessor::BindingPermanent);
        processor->bindUiToGeneratedClass(&other, settings, 2, -1);
        processor->bindUiToGeneratedClass(&other, settings, 2, CommandEditorProperty);
        delete settings;
        other.setValue(3);
        QCOMPARE(editor->stack.count(), 0);
    }

    void objectToObject()
    {
        QSpinBox source, target;
        source.setValue(6);
        processor->bindObjectPropertyToProperty(&source, "value", &target, "value",
                                                CBindingProcessor::BindingPermanent);
        QCOMPARE(target.value(), 6);
        source.setValue(9);
        QCOMPARE(target.value(), 9);

        QPushButton button;
        QLineEdit line(QStringLiteral("text"));
        processor->bindObjectToObject(&button, SIGNAL(clicked()), &line, SLOT(clear()),
                                      CBindingProcessor::BindingPermanent);
        button.click();
        QCOMPARE(line.text(), QString());

        // SIGNAL and SLOT put a digit before the signature to tell the kind of method. The 9 is
        // neither, so the binding fails although clear() exists, with two warnings that each need
        // their own ignoreMessage.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unable to get type")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unable to find the dest method")));
        processor->bindObjectToObject(&button, SIGNAL(clicked()), &line, "9clear()",
                                      CBindingProcessor::BindingPermanent);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unable to find the dest method")));
        processor->bindObjectToObject(&button, SIGNAL(clicked()), &line, SLOT(noSuchSlot()),
                                      CBindingProcessor::BindingPermanent);
        // The refused bindings must not disturb the first one: a click still clears the line.
        line.setText(QStringLiteral("again"));
        button.click();
        QCOMPARE(line.text(), QString());
    }
};

QUILLON_TEST_MAIN(TestBinding)
#include "tst_binding.moc"
