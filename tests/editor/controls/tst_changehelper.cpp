/*
 * Checks how a widget is marked with the reason for a change, and how values are mapped to widget
 * positions and back. The reason can be seen only while a write is running, so a recorder on the
 * widget's signal and a recording undo command ask for it at that moment. Programmatic writes and
 * commands pushed for a user carry different reasons, and both marks have to end with the
 * outermost scope that set them. The remaining tests read metadata from the widgets' properties,
 * without an editor.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "controls/ceditorutils.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

using Helper = CEditorUtils::ChangeHelper;

namespace {

// Records what getReason says whenever the watched spin box changes.
struct ReasonRecorder
{
    QSpinBox *spin;
    QList<int> reasons;
    explicit ReasonRecorder(QSpinBox *box) : spin(box)
    {
        // The lambda keeps a pointer to this recorder, so the recorder has to stay where it was
        // built for as long as the box can still change.
        QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), spin,
                         [this] { reasons.append(Helper::getReason(spin)); });
    }
};

// Notes the widget's reason at the moment the command runs. After setFromUser returns the mark is
// gone, so asking later would show nothing.
class RecordingCommand : public CUndoCommand
{
public:
    RecordingCommand(QObject *widget, QList<int> *seen) : m_widget(widget), m_seen(seen) {}

protected:
    void redoImplementation() override { m_seen->append(Helper::getReason(m_widget)); }

private:
    QObject *m_widget;
    QList<int> *m_seen;
};

} // namespace

class TestChangeHelper : public QObject
{
    Q_OBJECT

private slots:
    void reasons()
    {
        QSpinBox spin;
        QCOMPARE(Helper::getReason(&spin), Helper::NoChangeReason);
        QVERIFY(Helper::setProgrammatically(&spin, 5));
        QCOMPARE(spin.value(), 5);
        QCOMPARE(Helper::getReason(&spin), Helper::NoChangeReason);
        // The property outlives the write even though the reason is back to none, so a leftover
        // property must not be read as an active mark.
        QVERIFY(spin.property("programmaticalChange").isValid());

        {
            Helper none(&spin, Helper::NoChangeReason);
            QVERIFY(!spin.property("reactiveChange").isValid());
        }
        QVERIFY(!spin.property("reactiveChange").isValid());

        Helper reactive(&spin, Helper::ReactiveChange);
        QCOMPARE(Helper::getReason(&spin), Helper::ReactiveChange);
        // Both marks are now active at once, and the programmatic one, set last, is the one
        // reported.
        Helper programmatical(&spin, Helper::ProgrammaticalChange);
        QCOMPARE(Helper::getReason(&spin), Helper::ProgrammaticalChange);
    }

    void programmaticWritesAreMarked()
    {
        QSpinBox spin;
        ReasonRecorder recorder(&spin);
        QVERIFY(Helper::setProgrammatically(&spin, "value", 7));
        QCOMPARE(recorder.reasons, QList<int>{Helper::ProgrammaticalChange});

        // The same value again: nothing is written, no signal.
        QVERIFY(Helper::setProgrammatically(&spin, 7));
        // The repeated write still returns true, so true does not mean that a signal went out.
        QCOMPARE(recorder.reasons.size(), 1);

        spin.setValue(8);
        QCOMPARE(recorder.reasons.last(), int(Helper::NoChangeReason));
    }

    // An inner write inside an outer mark must not end the outer mark.
    void marksNest()
    {
        QSpinBox spin;
        // A spin box signals only on a real change, so the values differ throughout: 3, 4, 5 and 6
        // give four entries, each the programmatic reason 1. If the inner scope cleared the mark,
        // the write of 6 would record no reason.
        ReasonRecorder recorder(&spin);
        {
            Helper outer(&spin, Helper::ProgrammaticalChange);
            Helper::setProgrammatically(&spin, 3);
            spin.setValue(4);
            {
                Helper inner(&spin, Helper::ProgrammaticalChange);
                spin.setValue(5);
            }
            spin.setValue(6);
        }
        QCOMPARE(recorder.reasons, QList<int>({1, 1, 1, 1}));
        QCOMPARE(Helper::getReason(&spin), Helper::NoChangeReason);
        spin.setValue(7);
        QCOMPARE(recorder.reasons.last(), int(Helper::NoChangeReason));
    }

    void userChangesRunMarked()
    {
        FakeEditor editor;
        QSpinBox spin;
        QList<int> seen;
        // Pushing the command runs its redo inside the call, under the reactive mark, and the mark
        // has ended when the call returns.
        QVERIFY(Helper::setFromUser(&editor, &spin, new RecordingCommand(&spin, &seen)));
        QCOMPARE(seen, QList<int>{Helper::ReactiveChange});
        QCOMPARE(editor.stack.count(), 1);
        QCOMPARE(Helper::getReason(&spin), Helper::NoChangeReason);

        // A write that the running command causes keeps the outer mark.
        {
            Helper outer(&spin, Helper::ReactiveChange);
            Helper::setFromUser(&editor, &spin, new RecordingCommand(&spin, &seen));
            QCOMPARE(Helper::getReason(&spin), Helper::ReactiveChange);
        }
        QCOMPARE(Helper::getReason(&spin), Helper::NoChangeReason);
    }

    void userChangeWithoutEditor()
    {
        QSpinBox spin;
        QList<int> seen;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setFromUser.*dropped")));
        QVERIFY(!Helper::setFromUser(nullptr, &spin, new RecordingCommand(&spin, &seen)));
        QVERIFY(seen.isEmpty());
        QCOMPARE(Helper::getReason(&spin), Helper::NoChangeReason);
    }

    void valuesList_data()
    {
        QTest::addColumn<QVariant>("list");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("ui");
        QTest::addColumn<int>("back");
        const QVariant list = QVariantList{33, 36, 40};
        QTest::newRow("in the list") << list << 36 << 1 << 36;
        QTest::newRow("not in the list") << list << 37 << 37 << 37;
        QTest::newRow("no list") << QVariant() << 36 << 36 << 36;
        // The number 7 is found although the list holds text, so entries are matched across types.
        QTest::newRow("string list") << QVariant(QStringList{"5", "7"}) << 7 << 1 << 7;
        QTest::newRow("position -1") << list << -1 << -1 << -1;
        QTest::newRow("position past the end") << list << 3 << 3 << 3;
    }

    void valuesList()
    {
        QFETCH(QVariant, list);
        QFETCH(int, value);
        QFETCH(int, ui);
        QFETCH(int, back);
        QComboBox combo;
        combo.setProperty(CEditorUtils::uiValuesListProperty(), list);
        QCOMPARE(CEditorUtils::valueToUiValue(&combo, value), ui);
        QCOMPARE(CEditorUtils::uiValueToValue(&combo, ui), back);
    }

    void eachWidgetItsOwnList()
    {
        QComboBox a, b;
        a.setProperty("uiValuesList", QVariantList{1, 2});
        b.setProperty("uiValuesList", QVariantList{2, 1});
        // The two lists are reversed and the calls alternate, so a list remembered from the
        // previous widget would give wrong positions: 2 is at 0 in b but at 1 in a.
        QCOMPARE(CEditorUtils::valueToUiValue(&b, 2), 0);
        QCOMPARE(CEditorUtils::valueToUiValue(&a, 2), 1);
        QCOMPARE(CEditorUtils::uiValueToValue(&a, 0), 1);
        QCOMPARE(CEditorUtils::uiValueToValue(&b, 0), 2);
    }

    void metadataNames()
    {
        QCOMPARE(CEditorUtils::uiValuesListProperty(), "uiValuesList");
        QCOMPARE(CEditorUtils::uiValueFactorProperty(), "uiValueFactor");
        QCOMPARE(CEditorUtils::uiValueAddendumProperty(), "uiValueAddendum");
        QCOMPARE(CEditorUtils::uiDataKey(), "uiDataKey");
    }

    void userProperty()
    {
        QFontComboBox fonts;
        QComboBox combo;
        QSpinBox spin;
        QLineEdit line;
        QObject plain;
        // QFontComboBox is also a QComboBox, so it has to be told apart before the general case. A
        // plain combo box answers with its index, which is what the positions of a values list
        // need.
        QCOMPARE(CEditorUtils::getObjectUserProperty(&fonts), "currentText");
        QCOMPARE(CEditorUtils::getObjectUserProperty(&combo), "currentIndex");
        QCOMPARE(CEditorUtils::getObjectUserProperty(&spin), "value");
        QCOMPARE(CEditorUtils::getObjectUserProperty(&line), "text");
        QCOMPARE(CEditorUtils::getObjectUserProperty(&plain), "");
        QCOMPARE(CEditorUtils::getObjectUserProperty(nullptr), "");
        // Nothing to write through.
        QVERIFY(!Helper::setProgrammatically(&plain, 3));
    }
};

QUILLON_TEST_MAIN(TestChangeHelper)
#include "tst_changehelper.moc"
