/*
 * Checks that the circle menu page and the magazine's style follow each other: a change in the
 * style shows in the controls, and a change in a control becomes an undo step that writes the
 * style. Properties are addressed by number, 0 to 44, and travel as strings. All tests share one
 * editor and one project. Before each test init() empties the undo stack and enables the menu,
 * while other properties keep what an earlier test left. Some tests use the editor's own window,
 * others build one through the factory.
 */
#include "testmain.h"

#include "editorfixture.h"

#include "model/cstylecirclemenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QSpinBox>
#include <QTabWidget>

// The Circlemenu page over the real main window: its 45 controls bound
// both ways to the circle menu's style in the windows that show it, the
// presets, and the tabs that follow the enable flag.
class TestCircleMenuInspector : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;

    CEditor *editor() const { return m_fixture.editor; }
    QUndoStack *stack() const { return editor()->undoStack(); }
    CStyleCircleMenu *style() const { return m_fixture.magazine()->styleCircleMenu(); }
    // index() counts the steps in effect, so the one before it is the last applied; undone steps
    // are not considered. The result is null when there is no such step or it is not a
    // CUndoCommand.
    const CUndoCommand *lastCommand() const
    {
        return dynamic_cast<const CUndoCommand *>(stack()->command(stack()->index() - 1));
    }

    // A snapshot of the whole style, so one comparison covers every property.
    QStringList allProperties() const
    {
        QStringList values;
        for (int property = 0; property <= 44; ++property)
            values << style()->getProperty(property);
        return values;
    }

    // Acts like a user's choice: setCurrentIndex() emits nothing when the row stays the same,
    // while activated is emitted for a repeated choice too.
    static void choose(QComboBox *box, int row)
    {
        box->setCurrentIndex(row);
        emit box->activated(row);
    }

private slots:
    void initTestCase()
    {
        // start() creates the editor that freshProject() works on, so the order is fixed.
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
    }

    void cleanupTestCase() { m_fixture.stop(); }

    void init()
    {
        stack()->clear();
        // Property 16 is the enable flag. Setting it directly adds no undo step, so the stack
        // stays empty for the test.
        style()->setProperty(16, QStringLiteral("true"));
    }

    // A new window shows the style's values, "Content" current, and its
    // tabs enabled exactly while the menu is.
    void newWindowShowsTheStyle()
    {
        // The values are set before any window exists, so each window has to read them while it is
        // being built.
        style()->setProperty(9, QStringLiteral("60"));
        style()->setProperty(11, QStringLiteral("33.5"));
        style()->setProperty(0, QStringLiteral("#102030"));
        style()->setProperty(5, QStringLiteral("Sans Serif"));
        style()->setProperty(7, QStringLiteral("true"));
        style()->setProperty(41, QStringLiteral("false"));
        style()->setProperty(44, QStringLiteral("#405060"));
        style()->setProperty(16, QStringLiteral("false"));
        for (IInspector::Type type : {IInspector::Circlemenu, IInspector::AllInOne}) {
            // The test owns a window made by the factory; this one is destroyed at the end of each
            // round.
            std::unique_ptr<CInspector> w(CInspectorFactory::createInspector(editor(), type));
            QCOMPARE(child<QSpinBox>(w.get(), "circleMenuRadius")->value(), 60);
            QCOMPARE(child<QDoubleSpinBox>(w.get(), "circleMenuHeight")->value(), 33.5);
            // The colour is read as a Qt property, so the test needs no knowledge of the widget's
            // class.
            QCOMPARE(child<QWidget>(w.get(), "circleMenuColor")->property("color").value<QColor>(),
                     QColor(QStringLiteral("#102030")));
            QCOMPARE(child<QWidget>(w.get(), "circleMenuSliderBackgroundColor")->property("color").value<QColor>(),
                     QColor(QStringLiteral("#405060")));
            QCOMPARE(child<QFontComboBox>(w.get(), "circleMenuFontFamily")->currentText(), style()->getProperty(5));
            QVERIFY(child<QCheckBox>(w.get(), "circleMenuFontBold")->isChecked());
            QCOMPARE(child<QComboBox>(w.get(), "circleMenuVertical")->currentText(), QStringLiteral("Horizontal"));
            auto *tabs = child<QTabWidget>(w.get(), "tabWidgetCircleMenu");
            QCOMPARE(tabs->currentIndex(), 3);
            QVERIFY(!child<QCheckBox>(w.get(), "circleMenuEnabled")->isChecked());
            QVERIFY(!tabs->isEnabled());
        }
        style()->setProperty(16, QStringLiteral("true"));
        std::unique_ptr<CInspector> w(CInspectorFactory::createInspector(editor(), IInspector::Circlemenu));
        QVERIFY(child<QTabWidget>(w.get(), "tabWidgetCircleMenu")->isEnabled());
        // Neither building windows nor setting the style directly may leave an undo step.
        QCOMPARE(stack()->count(), 0);
    }

    // Unticking "enabled" is one step that disables the four tabs; undo
    // enables them again.
    void enableFlag()
    {
        CInspector *w = m_fixture.window(IInspector::Circlemenu);
        auto *enabled = child<QCheckBox>(w, "circleMenuEnabled");
        auto *tabs = child<QTabWidget>(w, "tabWidgetCircleMenu");
        QVERIFY(enabled->isChecked() && tabs->isEnabled());
        enabled->click();
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Set circle menu disabled"));
        QCOMPARE(style()->getProperty(16), QStringLiteral("false"));
        for (int tab = 0; tab < tabs->count(); ++tab)
            QVERIFY(!tabs->widget(tab)->isEnabled());
        stack()->undo();
        QVERIFY(enabled->isChecked());
        QVERIFY(tabs->isEnabled());
    }

    // Every choice of a preset is one step named by its row, also the same
    // choice again; undo restores every property.
    void presets()
    {
        CInspector *w = m_fixture.window(IInspector::Circlemenu);
        // Radius 17 and this colour are the marks looked for after the undo steps below.
        style()->setProperty(9, QStringLiteral("17"));
        style()->setProperty(0, QStringLiteral("#010203"));
        const QStringList before = allProperties();
        auto *geometry = child<QComboBox>(w, "circleMenuGeometryPresets");
        choose(geometry, 2);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(lastCommand()->id(), 21);
        QCOMPARE(stack()->text(0), QStringLiteral("Set circle menu geometry preset to 2"));
        QVERIFY(allProperties() != before);
        QCOMPARE(child<QSpinBox>(w, "circleMenuRadius")->value(), style()->getProperty(9).toInt());
        const QStringList afterFirst = allProperties();
        // QUndoStack offers consecutive commands with the same id for merging; the count of 2
        // shows that equal presets stay separate steps.
        choose(geometry, 2);
        QCOMPARE(stack()->count(), 2);
        stack()->undo();
        // Undoing the second step leads back to the result of the first, not to the values before
        // both.
        QCOMPARE(allProperties(), afterFirst);
        stack()->undo();
        QCOMPARE(allProperties(), before);
        QCOMPARE(child<QSpinBox>(w, "circleMenuRadius")->value(), 17);
        // The choice keeps showing.
        QCOMPARE(geometry->currentIndex(), 2);

        // The geometry preset is undone by now, so the earlier snapshot is still the right one to
        // compare with.
        stack()->clear();
        choose(child<QComboBox>(w, "circleMenuColorPresets"), 0);
        QCOMPARE(stack()->text(0), QStringLiteral("Set circle menu color preset to 0"));
        QVERIFY(style()->getProperty(0) != QLatin1String("#010203"));
        stack()->undo();
        QCOMPARE(allProperties(), before);
    }

    // "Vertical" is true, "Horizontal" false, in the model and the step's
    // name alike.
    void layout()
    {
        CInspector *w = m_fixture.window(IInspector::Circlemenu);
        // Starting from row 0 makes the switch to row 1 a real change; setting the current row
        // again would emit nothing.
        style()->setProperty(41, QStringLiteral("true"));
        auto *layout = child<QComboBox>(w, "circleMenuVertical");
        QCOMPARE(layout->currentIndex(), 0);
        // Changing the index is enough here, without the activated signal that choose() adds for
        // presets.
        layout->setCurrentIndex(1);
        QCOMPARE(style()->getProperty(41), QStringLiteral("false"));
        QCOMPARE(stack()->text(0), QStringLiteral("Set circle menu not vertical"));
        layout->setCurrentIndex(0);
        QCOMPARE(style()->getProperty(41), QStringLiteral("true"));
        // The second change is a step of its own at index 1, not merged into the first.
        QCOMPARE(stack()->text(1), QStringLiteral("Set circle menu vertical"));
        stack()->undo();
        QCOMPARE(layout->currentIndex(), 1);
    }

    // The angles wrap; a value outside a control's range shows clamped and
    // is not written back.
    void rangesAndWrapping()
    {
        CInspector *w = m_fixture.window(IInspector::Circlemenu);
        style()->setProperty(21, QStringLiteral("359"));
        auto *angle = child<QSpinBox>(w, "circleMenuAngle");
        QCOMPARE(angle->value(), 359);
        // 359 is the top of the range: one step up gives 0, and one step down from there gives 359
        // again.
        angle->stepBy(1);
        QCOMPARE(style()->getProperty(21), QStringLiteral("0"));
        angle->stepBy(-1);
        QCOMPARE(style()->getProperty(21), QStringLiteral("359"));
        // Removes the steps made by the angle, so the count of 0 below speaks for the clamped
        // values alone.
        stack()->clear();

        style()->setProperty(9, QStringLiteral("500"));
        // 500 is above the control's maximum and shows as 179; further down, 5 is below a minimum
        // and shows as 20. If the clamped number were written back, merely showing a project would
        // change it.
        QCOMPARE(child<QSpinBox>(w, "circleMenuRadius")->value(), 179);
        QCOMPARE(style()->getProperty(9), QStringLiteral("500"));
        style()->setProperty(10, QStringLiteral("5"));
        QCOMPARE(child<QSpinBox>(w, "circleMenuWidth")->value(), 20);
        QCOMPARE(style()->getProperty(10), QStringLiteral("5"));
        QCOMPARE(stack()->count(), 0);
        // Later tests share this style, so both values return to their controls' ranges.
        style()->setProperty(9, QStringLiteral("45"));
        style()->setProperty(10, QStringLiteral("40"));
    }

    // A window of another kind leaves the page unbound.
    void otherWindowsStayUnbound()
    {
        std::unique_ptr<CInspector> w(CInspectorFactory::createInspector(editor(), IInspector::Geometry));
        // This window contains the same controls, so they can be found here although nothing
        // connects them to the style.
        auto *radius = child<QSpinBox>(w.get(), "circleMenuRadius");
        const int shown = radius->value();
        // Picks a value that differs from the one shown: 90, or 91 if 90 is showing. An equal
        // value would prove nothing.
        style()->setProperty(9, QString::number(shown == 90 ? 91 : 90));
        QCOMPARE(radius->value(), shown);
        // The same precaution in the other direction, as setValue() with the current value emits
        // no signal.
        radius->setValue(shown == 10 ? 11 : 10);
        child<QComboBox>(w.get(), "circleMenuGeometryPresets")->setCurrentIndex(1);
        QCOMPARE(stack()->count(), 0);
    }
};

QUILLON_TEST_MAIN(TestCircleMenuInspector)
#include "tst_circlemenuinspector.moc"
