/*
 * Exercises the object that shows the geometry and rotation of the selected page items and turns
 * edits into undoable commands. A test selects items by path, and the first one that resolves
 * supplies the values and signals. An edit does not touch the items itself: it emits a command,
 * which the fixture counts and passes to the fake editor, whose undo stack runs it on the selected
 * items. The changed item then reports back through the page item editor's signals. The tests
 * compare items, signals and stack after the edit, after undo and after redo, and cover edits that
 * merge, find no item or are refused.
 */
#include "testmain.h"

#include "editor/model/treefakeeditor.h"

#include "model/ceditorcontentmodel.h"
#include "model/cpageitemeditor.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace treetest;

// Fixture: page "0" with block "0 0" (b0) at (0.2, 0.2, 0.4, 0.4) turned by
// 30 degrees about z, block "0 1" (b1) at (0.5, 0.1, 0.2, 0.2) and group
// "0 2" at (0.1, 0.6, 0.3, 0.3). The page item editor hands its commands to
// the fake main window's undo stack.
class TestPageItemEditor : public QObject
{
    Q_OBJECT

public:
    // One value for each call in perform(), so that table rows can name an edit and
    // consecutiveEdits() can take lists of them. Q_ENUM makes the type usable in test data.
    enum Edit {
        SetX,
        SetY,
        SetWidth,
        SetHeight,
        Move,
        RelativeMove,
        AnchoredResize,
        ResizeFromCenter,
        PlainResize,
        SetGeometry,
        SetGeometryRect,
        RelativeMoveAndResize,
        RelativeMoveAndAnchoredResize,
        SetRotationZ,
        Reselect,
    };
    Q_ENUM(Edit)

private:
    TreeFakeEditor *editor = nullptr;
    CEditorContentModel *model = nullptr;
    CPageItemEditor *pie = nullptr;
    // The page owns the blocks and the group. destroyedActiveItemReadsZero() deletes b0 and clears
    // the pointer.
    CBlock *b0 = nullptr, *b1 = nullptr;
    CBlockGroup *group = nullptr;
    // Counts commands as they are emitted. The stack's count can be lower, because like commands
    // merge there: three drags emit three and leave one step.
    int emitted = 0;

    // The geometry init() gives b0 and the group. These have to be changed together with init(),
    // since undo is checked against them.
    static const QRectF b0Start;
    static const QRectF groupStart;

    static QRectF rect(const CPageItem *item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

    static bool near(const QRectF &a, const QRectF &b)
    {
        const double e = 1e-9;
        return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e && std::abs(a.width() - b.width()) < e
               && std::abs(a.height() - b.height()) < e;
    }

    static const char *describe(const QRectF &r)
    {
        // Static so that the returned pointer stays valid after the call. The next call overwrites
        // the text, so use only one result at a time.
        static QByteArray text;
        text = QByteArray::number(r.x()) + ", " + QByteArray::number(r.y()) + ", " + QByteArray::number(r.width())
               + ", " + QByteArray::number(r.height());
        return text.constData();
    }

    // The arguments are fixed here, and the expected rectangles in edits_data() are worked out
    // from them; changing a number here means changing its rows there.
    void perform(Edit edit)
    {
        switch (edit) {
        case SetX: pie->setX(0.5); break;
        case SetY: pie->setY(0.5); break;
        case SetWidth: pie->setWidth(0.25); break;
        case SetHeight: pie->setHeight(0.25); break;
        case Move: pie->move(0.3, 0.4); break;
        case RelativeMove: pie->relativeMove(0.1, -0.1); break;
        case AnchoredResize: pie->resize(0.2, 0.2, Qt::AlignRight | Qt::AlignBottom); break;
        case ResizeFromCenter: pie->resizeFromCenter(0.2, 0.2); break;
        case PlainResize: pie->resize(0.2, 0.2); break;
        case SetGeometry: pie->setGeometry(0.5, 0.5, 0.1, 0.2); break;
        case SetGeometryRect: pie->setGeometry(QRectF(0.5, 0.5, 0.1, 0.2)); break;
        case RelativeMoveAndResize: pie->relativeMoveAndResize(0.1, 0.1, 0.2, 0.2); break;
        case RelativeMoveAndAnchoredResize:
            pie->relativeMoveAndResize(0.1, 0.1, 0.2, 0.2, Qt::AlignRight | Qt::AlignBottom);
            break;
        case SetRotationZ: pie->setRotationZ(45); break;
        // Selects the same items in reverse order, which counts as a different selection and
        // therefore separates two runs of drags.
        case Reselect: {
            QStringList paths = pie->itemPaths();
            std::reverse(paths.begin(), paths.end());
            pie->setItemPaths(paths);
            break;
        }
        }
    }

private slots:
    void init()
    {
        CProject::instance()->reset();
        editor = new TreeFakeEditor;
        CPage *p = page(CProject::instance()->magazine(), "P");
        b0 = block(p, "b0", 0.2, 0.2, 0.4, 0.4);
        b0->setRotationZ(30);
        b1 = block(p, "b1", 0.5, 0.1, 0.2, 0.2);
        group = new CBlockGroup(p);
        group->setGeometry(0.1, 0.6, 0.3, 0.3);
        model = new CEditorContentModel(CProject::instance());
        // The selection paths are resolved through the model, so it is reset only when the page
        // and its items exist.
        model->reset();
        editor->setModel(model);
        pie = new CPageItemEditor(model, nullptr);
        emitted = 0;
        // The signal carries a bare pointer, and the fake editor takes the command from here.
        // Another receiver that did the same would get the same pointer.
        connect(pie, &CPageItemEditor::execCommand, this, [this](CUndoCommand *command) {
            ++emitted;
            editor->execCommand(command);
        });
    }

    void cleanup()
    {
        // Deleted before the model it was built on, and the editor before the model it was handed.
        delete pie;
        delete editor;
        delete model;
        CProject::instance()->reset();
    }

    void selection_data()
    {
        QTest::addColumn<QStringList>("paths");
        // Names the item whose values should be shown; empty means none, and then each value reads
        // zero.
        QTest::addColumn<QString>("active");
        QTest::newRow("first of two blocks") << QStringList{"0 0", "0 1"} << "b0";
        // There is no tenth child, so the search moves on to the next path.
        QTest::newRow("unresolvable path skipped") << QStringList{"0 9", "0 1"} << "b1";
        // A page resolves in the model but has no item geometry to show, so it is passed over as
        // well.
        QTest::newRow("page is no page item") << QStringList{"0", "0 1"} << "b1";
        // Spaces around and between the numbers do not matter for the lookup, though itemPaths()
        // returns the string unaltered.
        QTest::newRow("blanks collapsed") << QStringList{" 0  1 "} << "b1";
        QTest::newRow("group first") << QStringList{"0 2", "0 0"} << "group";
        // An empty path in front leaves nothing active, even though "0 0" follows. This differs
        // from a page in front, which is merely skipped.
        QTest::newRow("magazine first") << QStringList{"", "0 0"} << "";
        QTest::newRow("nothing resolves") << QStringList{"0 9", "7"} << "";
    }

    // The first resolving item is shown; the paths are stored as given.
    void selection()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, active);
        // The casts give the branches a common pointer type, which the conditional operator needs.
        CPageItem *expected = active == "b0" ? static_cast<CPageItem *>(b0)
                              : active == "b1" ? static_cast<CPageItem *>(b1)
                              : active == "group" ? static_cast<CPageItem *>(group)
                                                  : nullptr;
        QSignalSpy pathsSpy(pie, &CPageItemEditor::itemPathsChanged);
        QSignalSpy xSpy(pie, &CPageItemEditor::xChanged);
        pie->setItemPaths(paths);
        QCOMPARE(pie->itemPaths(), paths);
        QCOMPARE(pathsSpy.count(), 1);
        QCOMPARE(pathsSpy.at(0).at(0).toStringList(), paths);
        // Without an active item x stays at zero, and no change is signalled.
        QCOMPARE(xSpy.count(), expected ? 1 : 0);
        QCOMPARE(pie->x(), expected ? expected->x() : 0.0);
        QCOMPARE(pie->y(), expected ? expected->y() : 0.0);
        QCOMPARE(pie->width(), expected ? expected->width() : 0.0);
        QCOMPARE(pie->height(), expected ? expected->height() : 0.0);
        QCOMPARE(pie->rotationZ(), expected == b0 ? 30.0 : 0.0);
        // Blocks start with their rotation origin in the middle, 0.5. A group has no rotation
        // properties, so zero is shown.
        QCOMPARE(pie->rotationXOriginX(), expected == b0 || expected == b1 ? 0.5 : 0.0);
    }

    void unchangedSelectionIsQuiet()
    {
        QSignalSpy pathsSpy(pie, &CPageItemEditor::itemPathsChanged);
        QSignalSpy xSpy(pie, &CPageItemEditor::xChanged);
        pie->setItemPaths({"0 0", "0 1"});
        // Setting an equal list again emits nothing, so both counts stay at one.
        pie->setItemPaths({"0 0", "0 1"});
        QCOMPARE(pathsSpy.count(), 1);
        QCOMPARE(xSpy.count(), 1);
        // A selection that keeps its first item keeps the values as they are.
        pie->setItemPaths({"0 0", "0 1", "0 2"});
        QCOMPARE(pathsSpy.count(), 2);
        QCOMPARE(xSpy.count(), 1);
        // The same items in another order are another selection.
        pie->setItemPaths({"0 1", "0 0"});
        QCOMPARE(pathsSpy.count(), 3);
        QCOMPARE(pie->x(), 0.5);
        // An empty list is a change like the others: it is signalled once and the values fall back
        // to zero.
        pie->setItemPaths({});
        QCOMPARE(pathsSpy.count(), 4);
        QCOMPARE(pie->x(), 0.0);
        QCOMPARE(pie->itemPaths(), QStringList());
    }

    // Only the active item's changes reach the properties' signals.
    void followsActiveItem()
    {
        QSignalSpy xSpy(pie, &CPageItemEditor::xChanged);
        QSignalSpy widthSpy(pie, &CPageItemEditor::widthChanged);
        QSignalSpy rotationSpy(pie, &CPageItemEditor::rotationZChanged);
        pie->setItemPaths({"0 0"});
        QCOMPARE(xSpy.count(), 1);
        QCOMPARE(xSpy.takeFirst().at(0).toDouble(), 0.2);
        QCOMPARE(rotationSpy.count(), 1);
        QCOMPARE(rotationSpy.takeFirst().at(0).toDouble(), 30.0);
        // Changed on the block itself, not through the page item editor, to show that it listens
        // to the item. takeFirst() above emptied the spy, so exactly one new signal is expected.
        b0->setX(0.3);
        QCOMPARE(xSpy.count(), 1);
        QCOMPARE(xSpy.takeFirst().at(0).toDouble(), 0.3);

        pie->setItemPaths({"0 1"});
        // Switching items sends signals of its own; clearing the spies here leaves only those
        // caused by the lines below.
        xSpy.clear();
        rotationSpy.clear();
        // b0 is no longer active, so neither change may be passed on.
        b0->setX(0.35);
        b0->setRotationZ(5);
        QCOMPARE(xSpy.count(), 0);
        QCOMPARE(rotationSpy.count(), 0);
        b1->setX(0.6);
        b1->setRotationZ(7);
        QCOMPARE(xSpy.count(), 1);
        QCOMPARE(xSpy.at(0).at(0).toDouble(), 0.6);
        QCOMPARE(rotationSpy.count(), 1);
        QCOMPARE(pie->rotationZ(), 7.0);

        // A group shows its geometry and no rotation.
        QList<QSignalSpy *> rotationSpies;
        // Signals are given by signature so that a loop can create the spies. A spy cannot be
        // copied, so the list holds pointers, which qDeleteAll frees below.
        for (const char *signal : {SIGNAL(rotationXChanged(double)), SIGNAL(rotationYChanged(double)),
                                   SIGNAL(rotationZChanged(double)), SIGNAL(rotationXOriginXChanged(double)),
                                   SIGNAL(rotationXOriginYChanged(double)), SIGNAL(rotationYOriginXChanged(double))})
            rotationSpies.append(new QSignalSpy(pie, signal));
        QSignalSpy ySpy(pie, &CPageItemEditor::yChanged);
        QSignalSpy heightSpy(pie, &CPageItemEditor::heightChanged);
        xSpy.clear();
        widthSpy.clear();
        // The group differs from b1 in x, y, width and height, so each of the four signals must
        // come exactly once.
        pie->setItemPaths({"0 2"});
        QCOMPARE(xSpy.count(), 1);
        QCOMPARE(ySpy.count(), 1);
        QCOMPARE(widthSpy.count(), 1);
        QCOMPARE(heightSpy.count(), 1);
        QCOMPARE(heightSpy.at(0).at(0).toDouble(), 0.3);
        // The group replaced b1 as the active item, so a turn of b1 must stay silent. The loop
        // also covers the switch itself: it sends no rotation signal either.
        b1->setRotationZ(8);
        for (QSignalSpy *spy : qAsConst(rotationSpies))
            QCOMPARE(spy->count(), 0);
        qDeleteAll(rotationSpies);
        QCOMPARE(pie->rotationZ(), 0.0);
        QCOMPARE(pie->rotationYOriginX(), 0.0);
        group->setWidth(0.4);
        QCOMPARE(widthSpy.count(), 2);
        QCOMPARE(widthSpy.at(1).at(0).toDouble(), 0.4);
    }

    void destroyedActiveItemReadsZero()
    {
        pie->setItemPaths({"0 0"});
        QCOMPARE(pie->width(), 0.4);
        delete b0;
        // Cleared so that nothing later in the fixture uses the deleted block.
        b0 = nullptr;
        QCOMPARE(pie->x(), 0.0);
        QCOMPARE(pie->width(), 0.0);
        QCOMPARE(pie->rotationZ(), 0.0);
        // Leaving the destroyed item behind is safe.
        pie->setItemPaths({"0 1"});
        // With b0 gone, the remaining children move up by one: "0 1" is now the group, whose x is
        // 0.1, and no longer b1.
        QCOMPARE(pie->x(), 0.1);
    }

    void edits_data()
    {
        QTest::addColumn<Edit>("edit");
        // The expected rectangle of b0, followed by that of the group and the text of each undo
        // step in stack order.
        QTest::addColumn<QRectF>("block");
        QTest::addColumn<QRectF>("groupRect");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("x") << SetX << QRectF(0.5, 0.2, 0.4, 0.4) << QRectF(0.5, 0.6, 0.3, 0.3)
                           << QStringList{"Change items x position"};
        QTest::newRow("y") << SetY << QRectF(0.2, 0.5, 0.4, 0.4) << QRectF(0.1, 0.5, 0.3, 0.3)
                           << QStringList{"Change items y position"};
        QTest::newRow("width") << SetWidth << QRectF(0.2, 0.2, 0.25, 0.4) << QRectF(0.1, 0.6, 0.25, 0.3)
                               << QStringList{"Change items width"};
        QTest::newRow("height") << SetHeight << QRectF(0.2, 0.2, 0.4, 0.25) << QRectF(0.1, 0.6, 0.3, 0.25)
                                << QStringList{"Change items height"};
        // Both items go to the same absolute position, whereas the relative move below shifts each
        // from its own start: b0 from (0.2, 0.2) to (0.3, 0.1).
        QTest::newRow("move") << Move << QRectF(0.3, 0.4, 0.4, 0.4) << QRectF(0.3, 0.4, 0.3, 0.3)
                              << QStringList{"Change items position"};
        QTest::newRow("relative move") << RelativeMove << QRectF(0.3, 0.1, 0.4, 0.4) << QRectF(0.2, 0.5, 0.3, 0.3)
                                       << QStringList{"Change items position"};
        // The bottom right corner stays in place. For b0 it is (0.6, 0.6), so at size 0.2 the item
        // starts at 0.6 - 0.2 = 0.4; for the group it is (0.4, 0.9), giving (0.2, 0.7).
        QTest::newRow("resize about bottom right")
            << AnchoredResize << QRectF(0.4, 0.4, 0.2, 0.2) << QRectF(0.2, 0.7, 0.2, 0.2)
            << QStringList{"Resize items"};
        // The centre stays in place: b0's is (0.4, 0.4), so half of 0.2 less gives 0.3. The
        // group's is (0.25, 0.75), giving (0.15, 0.65).
        QTest::newRow("resize from centre") << ResizeFromCenter << QRectF(0.3, 0.3, 0.2, 0.2)
                                            << QRectF(0.15, 0.65, 0.2, 0.2) << QStringList{"Resize items"};
        QTest::newRow("plain resize") << PlainResize << QRectF(0.2, 0.2, 0.2, 0.2) << QRectF(0.1, 0.6, 0.2, 0.2)
                                      << QStringList{"Change items size"};
        // One call emits two commands, position first and then size, so it takes two undos to
        // reverse.
        QTest::newRow("geometry") << SetGeometry << QRectF(0.5, 0.5, 0.1, 0.2) << QRectF(0.5, 0.5, 0.1, 0.2)
                                  << QStringList{"Change items position", "Change items size"};
        QTest::newRow("geometry as rectangle")
            << SetGeometryRect << QRectF(0.5, 0.5, 0.1, 0.2) << QRectF(0.5, 0.5, 0.1, 0.2)
            << QStringList{"Change items position", "Change items size"};
        QTest::newRow("relative move and resize")
            << RelativeMoveAndResize << QRectF(0.3, 0.3, 0.2, 0.2) << QRectF(0.2, 0.7, 0.2, 0.2)
            << QStringList{"Change items geometry"};
        // The offset is added to the anchored result: b0 would start at 0.4 after the resize and
        // ends at 0.4 + 0.1 = 0.5. Without an anchor, as in the row above, the offset is added to
        // the old corner.
        QTest::newRow("relative move and anchored resize")
            << RelativeMoveAndAnchoredResize << QRectF(0.5, 0.5, 0.2, 0.2) << QRectF(0.3, 0.8, 0.2, 0.2)
            << QStringList{"Resize items"};
    }

    // Each edit reaches every selected item through the undo stack, and its
    // result comes back through the active item's signals.
    void edits()
    {
        QFETCH(Edit, edit);
        QFETCH(QRectF, block);
        QFETCH(QRectF, groupRect);
        QFETCH(QStringList, texts);
        // b0 comes first and is the active item, the group is selected with it, and b1 is left out
        // to show that edits spare unselected items.
        pie->setItemPaths({"0 0", "0 2"});
        QSignalSpy xSpy(pie, &CPageItemEditor::xChanged);
        QSignalSpy heightSpy(pie, &CPageItemEditor::heightChanged);
        perform(edit);
        QCOMPARE(emitted, texts.size());
        QCOMPARE(editor->stack.count(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(editor->stack.text(i), texts.at(i));
        QVERIFY2(near(rect(b0), block), describe(rect(b0)));
        QVERIFY2(near(rect(group), groupRect), describe(rect(group)));
        QVERIFY(near(rect(b1), QRectF(0.5, 0.1, 0.2, 0.2)));
        // A signal is required only where the row changes the value. The last one counts, as it
        // must carry the final result.
        if (!qFuzzyCompare(block.x(), b0Start.x()))
            QVERIFY(!xSpy.isEmpty() && std::abs(xSpy.last().at(0).toDouble() - block.x()) < 1e-9);
        if (!qFuzzyCompare(block.height(), b0Start.height()))
            QVERIFY(!heightSpy.isEmpty() && std::abs(heightSpy.last().at(0).toDouble() - block.height()) < 1e-9);

        // Undoes all steps of the row at once; setIndex(texts.size()) below redoes them.
        editor->stack.setIndex(0);
        QVERIFY2(near(rect(b0), b0Start), describe(rect(b0)));
        QVERIFY2(near(rect(group), groupStart), describe(rect(group)));
        QCOMPARE(pie->x(), b0Start.x());
        editor->stack.setIndex(texts.size());
        QVERIFY(near(rect(b0), block));
        QVERIFY(near(rect(group), groupRect));
    }

    void rotations_data()
    {
        // The page item editor and the blocks use the same property names, so one name reads and
        // writes both.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("x angle") << QByteArray("rotationX") << "Change items rotation";
        QTest::newRow("y angle") << QByteArray("rotationY") << "Change items rotation";
        QTest::newRow("z angle") << QByteArray("rotationZ") << "Change items rotation";
        QTest::newRow("x origin x") << QByteArray("rotationXOriginX") << "Change items geometry";
        QTest::newRow("x origin y") << QByteArray("rotationXOriginY") << "Change items geometry";
        QTest::newRow("y origin x") << QByteArray("rotationYOriginX") << "Change items geometry";
    }

    // Property writes, as QML makes them, become undoable commands that
    // turn the blocks and leave groups alone.
    void rotations()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        const char *property = name.constData();
        // The group stands between the two blocks, so the edit has to pass over it and still reach
        // b1.
        pie->setItemPaths({"0 0", "0 2", "0 1"});
        // Kept separately, since the blocks may start from different values, such as 30 and 0 for
        // the z angle, and undo must give each its own back.
        const double before = b0->property(property).toDouble();
        const double otherBefore = b1->property(property).toDouble();
        // setProperty returns false if no such property is declared. The value 0.25 differs from
        // the starting angles and origins, so the change is visible in each row.
        QVERIFY(pie->setProperty(property, 0.25));
        QCOMPARE(emitted, 1);
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(editor->stack.text(0), text);
        QCOMPARE(b0->property(property).toDouble(), 0.25);
        QCOMPARE(b1->property(property).toDouble(), 0.25);
        QCOMPARE(pie->property(property).toDouble(), 0.25);
        QCOMPARE(rect(group), groupStart);
        editor->stack.undo();
        QCOMPARE(b0->property(property).toDouble(), before);
        QCOMPARE(b1->property(property).toDouble(), otherBefore);
        QCOMPARE(pie->property(property).toDouble(), before);
    }

    void consecutiveEdits_data()
    {
        QTest::addColumn<QList<Edit>>("edits");
        QTest::addColumn<int>("steps");
        QTest::newRow("drags") << QList<Edit>{RelativeMove, RelativeMove, RelativeMove} << 1;
        // The second call sets the value already there, and still joins the first instead of
        // adding a step.
        QTest::newRow("x and x") << QList<Edit>{SetX, SetX} << 1;
        QTest::newRow("x and y") << QList<Edit>{SetX, SetY} << 2;
        QTest::newRow("anchored resizes") << QList<Edit>{AnchoredResize, AnchoredResize} << 1;
        // Both change the size, but they are different kinds of command and stay apart.
        QTest::newRow("anchored then plain resize") << QList<Edit>{AnchoredResize, PlainResize} << 2;
        QTest::newRow("rotations") << QList<Edit>{SetRotationZ, SetRotationZ} << 1;
        QTest::newRow("drags around a reselection") << QList<Edit>{RelativeMove, Reselect, RelativeMove} << 2;
        // The four commands alternate between position and size, so no two like ones are
        // neighbours and none merge.
        QTest::newRow("geometry twice") << QList<Edit>{SetGeometry, SetGeometry} << 4;
    }

    // Runs of like edits become one undo step that redoes their sum.
    void consecutiveEdits()
    {
        QFETCH(QList<Edit>, edits);
        QFETCH(int, steps);
        pie->setItemPaths({"0 0", "0 2"});
        for (Edit edit : qAsConst(edits))
            perform(edit);
        QCOMPARE(editor->stack.count(), steps);
        // The state after the run serves as the expected result of redo, so the same check fits
        // each row without stating coordinates.
        const QRectF blockAfter = rect(b0);
        const QRectF groupAfter = rect(group);
        const double rotationAfter = b0->rotationZ();
        editor->stack.setIndex(0);
        QVERIFY(near(rect(b0), b0Start));
        QVERIFY(near(rect(group), groupStart));
        QCOMPARE(b0->rotationZ(), 30.0);
        editor->stack.setIndex(steps);
        QVERIFY2(near(rect(b0), blockAfter), describe(rect(b0)));
        QVERIFY(near(rect(group), groupAfter));
        QCOMPARE(b0->rotationZ(), rotationAfter);
    }

    void mergedDragsMoveBySum()
    {
        // Three drags add up to (0.3, -0.3): b0 goes from (0.2, 0.2) to (0.5, -0.1) and the group
        // from (0.1, 0.6) to (0.4, 0.3). The negative y shows that a drag is not held at the
        // page's edge.
        pie->setItemPaths({"0 0", "0 2"});
        for (int i = 0; i < 3; ++i)
            pie->relativeMove(0.1, -0.1);
        QCOMPARE(editor->stack.count(), 1);
        // Undo and redo make the merged command run as a whole; until then the items only show the
        // effect of the separate drags.
        editor->stack.undo();
        editor->stack.redo();
        QVERIFY2(near(rect(b0), QRectF(0.5, -0.1, 0.4, 0.4)), describe(rect(b0)));
        QVERIFY2(near(rect(group), QRectF(0.4, 0.3, 0.3, 0.3)), describe(rect(group)));
    }

    // The single-item wording of the two steps of setGeometry.
    void geometryOfOneItem()
    {
        pie->setItemPaths({"0 1"});
        pie->setGeometry(0.1, 0.2, 0.3, 0.4);
        QCOMPARE(editor->stack.count(), 2);
        // With one path selected the text says "item", where edits() expects "items" for two.
        QCOMPARE(editor->stack.text(0), QStringLiteral("Change item position"));
        QCOMPARE(editor->stack.text(1), QStringLiteral("Change item size"));
        QVERIFY(near(rect(b1), QRectF(0.1, 0.2, 0.3, 0.4)));
    }

    // Edits without a resolving item still go out; running them is harmless.
    void editsWithoutItems()
    {
        // This path resolves to nothing, so the command has no item to change. It is still counted
        // and put on the stack.
        pie->setItemPaths({"0 9"});
        pie->setX(0.7);
        QCOMPARE(emitted, 1);
        QCOMPARE(editor->stack.count(), 1);
        editor->stack.undo();
        editor->stack.redo();
        QVERIFY(near(rect(b0), b0Start));
        QVERIFY(near(rect(group), groupStart));
    }

    void refusedEdits_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<double>("value");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("x not a number") << "x" << nan;
        QTest::newRow("width infinite") << "width" << inf;
        QTest::newRow("rotation not a number") << "rotation" << nan;
        QTest::newRow("drag infinite") << "drag" << -inf;
        // The position is not set alone when the size is bad.
        QTest::newRow("geometry with bad height") << "geometry" << nan;
    }

    // A value that is no finite number would corrupt the document.
    void refusedEdits()
    {
        QFETCH(QString, call);
        QFETCH(double, value);
        pie->setItemPaths({"0 0", "0 2"});
        // Besides keeping the expected warning out of the log, this makes the test fail if the
        // warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CPageItemEditor::.*not a finite number"));
        if (call == "x")
            pie->setX(value);
        else if (call == "width")
            pie->setWidth(value);
        else if (call == "rotation")
            pie->setRotationZ(value);
        else if (call == "drag")
            pie->relativeMove(0.1, value);
        else
            pie->setGeometry(0.3, 0.3, 0.2, value);
        // The value is checked before a command is made: nothing is emitted, so nothing could be
        // undone either.
        QCOMPARE(emitted, 0);
        QCOMPARE(editor->stack.count(), 0);
        QVERIFY(near(rect(b0), b0Start));
        QCOMPARE(b0->rotationZ(), 30.0);
    }

    // Nobody would own a command made without a receiver.
    void editWithoutReceiver()
    {
        // A second page item editor on the same model, with its execCommand signal left
        // unconnected. Reading works without a receiver.
        CPageItemEditor alone(model, nullptr);
        alone.setItemPaths({"0 0"});
        QCOMPARE(alone.x(), 0.2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CPageItemEditor::setX.*dropped"));
        alone.setX(0.5);
        // The value is not written to the item by another way: without a receiver for the command,
        // the block keeps its position.
        QCOMPARE(b0->x(), 0.2);
    }
};

// Defined outside the class because a static constant of a class type cannot be given its value in
// the declaration without constexpr or inline.
const QRectF TestPageItemEditor::b0Start(0.2, 0.2, 0.4, 0.4);
const QRectF TestPageItemEditor::groupStart(0.1, 0.6, 0.3, 0.3);

QUILLON_TEST_MAIN(TestPageItemEditor)
#include "tst_pageitemeditor.moc"
