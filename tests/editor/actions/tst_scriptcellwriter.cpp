/*
 * Checks that CScriptCellWriter puts a new cell value straight into a CScriptEntry, with no model
 * in between. The entries come from ScriptsFixture, and the writer works on a CScriptOffers,
 * either an empty one or one made from the fixture's project. The tests then look at the returned
 * bool and at the entry itself. One test covers objects, events and actions; the data-driven pair
 * covers delay, animation type and duration at the edges of their ranges.
 */
#include "testmain.h"

#include "editor/actions/scriptsfixture.h"

#include "actions/cscriptcellwriter.h"

#include <QEasingCurve>

#include <limits>

// A cell's new value written into a plain entry, with no table around it:
// the writer knows only the offers of the project it is handed.
class TestScriptCellWriter : public QObject
{
    Q_OBJECT

    ScriptsFixture *f = nullptr;

private slots:
    // Qt calls init and cleanup around each data row too, so no row sees what another one wrote.
    void init() { f = new ScriptsFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    // Objects, events and actions resolve in the project the offers hold,
    // and only there.
    void objectsOfTheProjectItIsHanded()
    {
        const CScriptEntry original = ScriptsFixture::entry(f->t, "eventItemClicked", f->v, "actionSetOpacity");
        const QString gt = ScriptsFixture::address(f->gt);

        // Offers made without a project resolve nothing, so even the event and the action the
        // entry already has are refused.
        const CScriptOffers none;
        CScriptEntry entry = original;
        QVERIFY(!CScriptCellWriter(none).writeObject(&entry, CScriptsModel::SourceColumn, gt));
        QVERIFY(!CScriptCellWriter(none).writeEvent(&entry, original.event().toString()));
        QVERIFY(!CScriptCellWriter(none).writeAction(&entry, original.action().toString()));

        const CScriptOffers offers(f->mag);
        const CScriptCellWriter writer(offers);
        QVERIFY(writer.writeObject(&entry, CScriptsModel::SourceColumn, gt));
        QCOMPARE(entry.source(), ScriptsFixture::object(f->gt));
        // Another text block raises the same click: the event stays.
        QCOMPARE(entry.event(), original.event());
        // The address of a page that is a block's id names no object.
        const QString wrongKind = CScriptObject(CEnums::Page, CEnums::Self, f->t->id()).toString();
        QVERIFY(!writer.writeObject(&entry, CScriptsModel::TargetColumn, wrongKind));
    }

    void wholeNumbersAtTheirLimits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Held in 64 bits so that adding one does not wrap: with 32-bit ints the two rows past the
        // limit read 4294967296 and 2147483648, which must be refused and not cut down to fit.
        const qlonglong maxUnsigned = std::numeric_limits<unsigned int>::max();
        const qlonglong maxInt = std::numeric_limits<int>::max();
        const int delay = CScriptsModel::DelayColumn;
        const int type = CScriptsModel::AnimationTypeColumn;
        const int duration = CScriptsModel::AnimationDurationColumn;
        QTest::newRow("delay: zero") << delay << "0" << true;
        QTest::newRow("delay: blanks around") << delay << " 12 " << true;
        QTest::newRow("delay: largest") << delay << QString::number(maxUnsigned) << true;
        QTest::newRow("delay: one past the largest") << delay << QString::number(maxUnsigned + 1) << false;
        QTest::newRow("delay: fraction") << delay << "1.5" << false;
        QTest::newRow("type: the first") << type << "-2" << true;
        QTest::newRow("type: below the first") << type << "-3" << false;
        // NCurveTypes counts the curves and is none itself, so the last type accepted is one less.
        QTest::newRow("type: the last curve") << type << QString::number(QEasingCurve::NCurveTypes - 1) << true;
        QTest::newRow("type: past the last curve") << type << QString::number(QEasingCurve::NCurveTypes) << false;
        QTest::newRow("duration: largest") << duration << QString::number(maxInt) << true;
        QTest::newRow("duration: one past the largest") << duration << QString::number(maxInt + 1) << false;
    }

    // Accepted values land in the entry; a refused one leaves it as it was.
    void wholeNumbersAtTheirLimits()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const CScriptOffers offers(f->mag);
        const CScriptCellWriter writer(offers);
        const CScriptEntry original = ScriptsFixture::entry(f->t, "eventItemClicked", f->v, "actionSetOpacity");
        // Without an animatable action the animation rows could be refused for a reason other than
        // their number.
        QVERIFY(original.action().isAnimatable());
        CScriptEntry entry = original;
        // Delay has a writer of its own; type and duration share writeAnimation, which tells them
        // apart by the column.
        const bool written = column == CScriptsModel::DelayColumn ? writer.writeDelay(&entry, text)
                                                                   : writer.writeAnimation(&entry, column, text);
        QCOMPARE(written, accepted);
        if (!accepted) {
            QCOMPARE(entry, original);
            return;
        }
        // Trimmed because " 12 " is accepted and has to be stored as 12.
        const qlonglong number = text.trimmed().toLongLong();
        if (column == CScriptsModel::DelayColumn)
            QCOMPARE(qlonglong(entry.delay()), number);
        else if (column == CScriptsModel::AnimationTypeColumn)
            QCOMPARE(qlonglong(entry.animationType()), number);
        else
            QCOMPARE(qlonglong(entry.animationDuration()), number);
    }
};

QUILLON_TEST_MAIN(TestScriptCellWriter)
#include "tst_scriptcellwriter.moc"
