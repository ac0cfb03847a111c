/*
 * Runs geometry commands through an undo stack and checks position, size, angles, label and
 * whether two commands merge into one step. Commands find their items by path, a string of indexes
 * such as "0 1", so the tests depend on the order in which the fixture creates the page, the
 * blocks and the group. Tests that execute a command compare the items after execution, undo or
 * redo; the label test only reads text from commands that never run.
 */
#include "testmain.h"

#include "editor/model/treefakeeditor.h"

#include "model/cpageitemgeometrycommand.h"

using namespace treetest;

// Fixture: page 0 with blocks "0 0" at (0.2, 0.2, 0.4, 0.4) and "0 1" at
// (0.5, 0.1, 0.2, 0.2), and group "0 2" at (0.1, 0.6, 0.3, 0.3).
class TestGeometryCommand : public QObject
{
    Q_OBJECT

public:
    enum Change { SetX, SetY, Move, Rotate, AnchoredResize, PlainResize };
    Q_ENUM(Change)

private:
    TreeFakeEditor *editor = nullptr;
    CBlock *b0 = nullptr, *b1 = nullptr;
    CBlockGroup *group = nullptr;

    // Gathers the four values so that one comparison covers them; QRectF equality tolerates small
    // rounding errors.
    static QRectF rect(const CPageItem *item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

    // Passes the one value to each numeric argument, so Move with 0.1 shifts by 0.1 on both axes.
    // The command comes back unexecuted; the caller hands it to execCommand.
    static CPageItemGeometryCommand *make(Change change, const QStringList &paths, double value)
    {
        auto *command = new CPageItemGeometryCommand(CProject::instance()->magazine(), paths);
        switch (change) {
        case SetX: command->setX(value); break;
        case SetY: command->setY(value); break;
        case Move: command->relativeMove(value, value); break;
        case Rotate: command->setRotationZ(value); break;
        case AnchoredResize: command->resize(value, value, Qt::AlignRight | Qt::AlignBottom); break;
        // Without alignment flags the resize counts as another kind than the anchored one, which
        // the last row of merging_data relies on.
        case PlainResize: command->resize(value, value, Qt::Alignment()); break;
        }
        return command;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the geometry left by another.
    void init()
    {
        CProject::instance()->reset();
        editor = new TreeFakeEditor;
        CPage *p = page(CProject::instance()->magazine(), "P");
        b0 = block(p, "b0", 0.2, 0.2, 0.4, 0.4);
        b1 = block(p, "b1", 0.5, 0.1, 0.2, 0.2);
        // Created third on the page, which makes its path "0 2".
        group = new CBlockGroup(p);
        group->setGeometry(0.1, 0.6, 0.3, 0.3);
    }

    void cleanup()
    {
        delete editor;
        CProject::instance()->reset();
    }

    void merging_data()
    {
        QTest::addColumn<Change>("first");
        QTest::addColumn<Change>("second");
        QTest::addColumn<QStringList>("secondPaths");
        QTest::addColumn<bool>("merges");
        const QStringList both{"0 0", "0 1"};
        QTest::newRow("x and x") << SetX << SetX << both << true;
        QTest::newRow("x and y") << SetX << SetY << both << false;
        // Same two items, but the order of the paths counts, so the commands stay separate.
        QTest::newRow("x, other order of items") << SetX << SetX << QStringList{"0 1", "0 0"} << false;
        QTest::newRow("moves") << Move << Move << both << true;
        QTest::newRow("rotations") << Rotate << Rotate << both << true;
        QTest::newRow("anchored resizes") << AnchoredResize << AnchoredResize << both << true;
        QTest::newRow("anchored then plain resize") << AnchoredResize << PlainResize << both << false;
    }

    void merging()
    {
        QFETCH(Change, first);
        QFETCH(Change, second);
        QFETCH(QStringList, secondPaths);
        QFETCH(bool, merges);
        editor->execCommand(make(first, {"0 0", "0 1"}, 0.1));
        editor->execCommand(make(second, secondPaths, 0.2));
        // A merged command adds no step of its own, so the count stays at 1. Only the count
        // matters here; mergedMovesRedoTheSum and anchoredResize check the geometry after a merge.
        QCOMPARE(editor->stack.count(), merges ? 1 : 2);
    }

    // Merged relative moves redo as the sum of their offsets.
    void mergedMovesRedoTheSum()
    {
        const QRectF start = rect(b0);
        for (int i = 0; i < 3; ++i) {
            auto *command = new CPageItemGeometryCommand(CProject::instance()->magazine(), {"0 0", "0 2"});
            command->relativeMove(0.05, -0.1);
            editor->execCommand(command);
        }
        QCOMPARE(editor->stack.count(), 1);
        editor->stack.undo();
        QCOMPARE(rect(b0), start);
        QCOMPARE(rect(group), QRectF(0.1, 0.6, 0.3, 0.3));
        editor->stack.redo();
        // Three moves of (0.05, -0.1) add up to (0.15, -0.3): b0 goes from (0.2, 0.2) to (0.35,
        // -0.1), the group's x from 0.1 to 0.25. The negative y shows that a move may leave the
        // page.
        QVERIFY(qFuzzyCompare(b0->x(), 0.35));
        QVERIFY(qFuzzyCompare(b0->y(), -0.1));
        QVERIFY(qFuzzyCompare(group->x(), 0.25));
    }

    void anchoredResize()
    {
        auto *command = new CPageItemGeometryCommand(CProject::instance()->magazine(), {"0 0", "0 2"});
        command->resize(0.3, 0.3, Qt::AlignRight | Qt::AlignBottom);
        QCOMPARE(command->id(), int(CommandPageItemAnchoredResize));
        QCOMPARE(command->text(), QStringLiteral("Resize items"));
        editor->execCommand(command);
        // b0 spans 0.2 to 0.6 on both axes. With right and bottom fixed, a size of 0.3 puts its
        // origin at 0.6 - 0.3 = 0.3.
        QVERIFY(qFuzzyCompare(b0->x(), 0.3) && qFuzzyCompare(b0->y(), 0.3));
        QVERIFY(qFuzzyCompare(b0->width(), 0.3) && qFuzzyCompare(b0->height(), 0.3));
        auto *again = new CPageItemGeometryCommand(CProject::instance()->magazine(), {"0 0", "0 2"});
        // A different anchor does not keep two anchored resizes from merging.
        again->resize(0.2, 0.2, Qt::AlignLeft);
        editor->execCommand(again);
        QCOMPARE(editor->stack.count(), 1);
        editor->stack.undo();
        QCOMPARE(rect(b0), QRectF(0.2, 0.2, 0.4, 0.4));
        QCOMPARE(rect(group), QRectF(0.1, 0.6, 0.3, 0.3));
        // The merged step keeps the first anchor: right and bottom stay.
        editor->stack.redo();
        // 0.6 - 0.2 = 0.4, measured from the original right edge; a left anchor would have put x
        // back at 0.2.
        QVERIFY(qFuzzyCompare(b0->x(), 0.4) && qFuzzyCompare(b0->y(), 0.4));
        QVERIFY(qFuzzyCompare(b0->width(), 0.2));
    }

    void rotationUndoRestoresAllAngles()
    {
        b0->setRotationX(10);
        auto *command = new CPageItemGeometryCommand(CProject::instance()->magazine(), {"0 0", "0 2"});
        command->setRotationZ(45);
        command->setRotationY(30);
        editor->execCommand(command);
        QCOMPARE(b0->rotationZ(), 45.0);
        QCOMPARE(command->text(), QStringLiteral("Change items rotation"));
        // The command never set the x angle, yet its undo has to bring back 10 instead of leaving
        // 99: it restores all three angles as they were before it ran.
        b0->setRotationX(99);
        editor->stack.undo();
        QCOMPARE(b0->rotationX(), 10.0);
        QCOMPARE(b0->rotationY(), 0.0);
        QCOMPARE(b0->rotationZ(), 0.0);
        QCOMPARE(rect(group), QRectF(0.1, 0.6, 0.3, 0.3));
    }

    void names()
    {
        CPageItemGeometryCommand one(CProject::instance()->magazine(), {"0 0"});
        QCOMPARE(one.text(), QStringLiteral("Change block geometry"));
        one.setX(0.1);
        // Setters accumulate on one command: x alone names the x position, x and y together the
        // position as a whole.
        QCOMPARE(one.text(), QStringLiteral("Change item x position"));
        one.setY(0.1);
        QCOMPARE(one.text(), QStringLiteral("Change item position"));
        CPageItemGeometryCommand two(CProject::instance()->magazine(), {"0 0", "0 1"});
        two.setRotationXOriginX(0.2);
        // Two paths give the plural, and a rotation origin falls back to the general geometry
        // label.
        QCOMPARE(two.text(), QStringLiteral("Change items geometry"));
    }

    void geometriesNeedOneRectanglePerPath()
    {
        auto *command = new CPageItemGeometryCommand(CProject::instance()->magazine(), {"0 0", "0 9", "0 1"});
        // One rectangle for three paths is refused, and the command can still take a full list
        // afterwards.
        QVERIFY(!command->setGeometries({QRectF(0, 0, 1, 1)}));
        // "0 9" names no item but still uses up the second rectangle, so the third one reaches b1.
        QVERIFY(command->setGeometries({QRectF(0, 0, 0.5, 0.5), QRectF(0, 0, 1, 1), QRectF(0.5, 0.5, 0.5, 0.5)}));
        editor->execCommand(command);
        QCOMPARE(rect(b0), QRectF(0, 0, 0.5, 0.5));
        QCOMPARE(rect(b1), QRectF(0.5, 0.5, 0.5, 0.5));
        editor->stack.undo();
        QCOMPARE(rect(b0), QRectF(0.2, 0.2, 0.4, 0.4));
        QCOMPARE(rect(b1), QRectF(0.5, 0.1, 0.2, 0.2));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
QUILLON_TEST_MAIN(TestGeometryCommand)
#include "tst_geometrycommand.moc"
