/*
 * Checks the rectangles that page layouts generate and the commands that put them on the items of
 * a page or group. The generator is called directly with a count, a layout and a page size, and
 * answers in fractions of the page; fixed layouts are compared with tables, random ones by the
 * properties of a tiling. The other tests send layout commands through the fake editor and look at
 * the items after execution, undo and redo. Setup builds the page tree first and the content model
 * on top of it, as some tests find their page by a model path.
 */
#include "testmain.h"

#include "editor/model/treefakeeditor.h"

#include "layout/cblockplacer.h"
#include "model/cplacementcommands.h"
#include "model/ceditorcontentmodel.h"
#include "model/cupdatepagelayoutcommand.h"

using namespace treetest;

using Rects = QList<QRectF>;

// Fixture: a landscape magazine (1920 x 1080) with page P holding blocks
// b0, b1, b2 and a group G of two blocks; page S holds only a shadow.
class TestBlockPlacer : public QObject
{
    Q_OBJECT

private:
    TreeFakeEditor *editor = nullptr;
    CEditorContentModel *model = nullptr;
    CMagazine *mag = nullptr;
    CPage *p = nullptr;
    CBlockGroup *g = nullptr;

    // Read anew on each call, so a test can change the magazine's width or height first and the
    // next layout sees it.
    QSize pageSize() const { return QSize(mag->width(), mag->height()); }

    static QRectF rect(const CPageItem *item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

    static bool near(const QRectF &a, const QRectF &b)
    {
        const double e = 1e-9;
        return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e && std::abs(a.width() - b.width()) < e
               && std::abs(a.height() - b.height()) < e;
    }

    // The rectangles lie in the unit square, do not overlap and cover it.
    static void verifyTiling(const Rects &rects, int count)
    {
        // A failed check returns from this helper only: the test is marked as failed, but its
        // caller goes on.
        QCOMPARE(rects.size(), count);
        double area = 0;
        for (int i = 0; i < rects.size(); ++i) {
            const QRectF &r = rects.at(i);
            QVERIFY(r.width() > 0 && r.height() > 0);
            QVERIFY(r.left() > -1e-9 && r.top() > -1e-9 && r.right() < 1 + 1e-9 && r.bottom() < 1 + 1e-9);
            area += r.width() * r.height();
            // Compares each pair once. Slivers below the tolerance pass, since neighbouring edges
            // may differ by rounding.
            for (int j = i + 1; j < rects.size(); ++j) {
                const QRectF overlap = r.intersected(rects.at(j));
                QVERIFY(overlap.isEmpty() || overlap.width() * overlap.height() < 1e-9);
            }
        }
        // Rectangles inside the unit square that do not overlap can only add up to an area of 1 by
        // covering it, so no search for holes is needed.
        QVERIFY(std::abs(area - 1) < 1e-9);
    }

private slots:
    void init()
    {
        CProject::instance()->reset();
        editor = new TreeFakeEditor;
        mag = CProject::instance()->magazine();
        mag->setWidth(1920);
        mag->setHeight(1080);
        p = page(mag, "P");
        // Creation order is child order, which the tests rely on: b0, b1 and b2 are children 0 to
        // 2 and the group is child 3.
        block(p, "b0", 0.1, 0.1, 0.1, 0.1);
        block(p, "b1", 0.2, 0.2, 0.1, 0.1);
        block(p, "b2", 0.3, 0.3, 0.1, 0.1);
        g = new CBlockGroup(p);
        block(g, "g0", 0.2, 0.4, 0.1, 0.1);
        block(g, "g1", 0.5, 0.6, 0.1, 0.2);
        CPage *s = page(mag, "S");
        CPage *child = page(s, "child");
        CBlock *master = block(s, "master");
        // Marking the block as a master gives the child page, path "1 0", its shadow, which is the
        // only item there.
        master->setMasterBlock(true);
        Q_UNUSED(child)
        model = new CEditorContentModel(CProject::instance());
        // Done after the whole tree exists, so that paths looked up through the model find these
        // pages.
        model->reset();
        editor->setModel(model);
    }

    void cleanup()
    {
        // The editor was handed the model, so it is deleted before it, and both go before the
        // project is emptied.
        delete editor;
        delete model;
        CProject::instance()->reset();
    }

    void generate_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<Rects>("expected");
        const double third = double(1.0f / 3.0f);
        // A single item gets the whole page whatever the layout, even for the number 12. With two
        // items an unknown number gives no rectangles at all.
        QTest::newRow("one item fills the page") << int(CEnums::Table3ToX) << 1 << false << Rects{{0, 0, 1, 1}};
        QTest::newRow("one item, unknown layout") << 12 << 1 << false << Rects{{0, 0, 1, 1}};
        QTest::newRow("free") << int(CEnums::Free) << 3 << false << Rects{};
        QTest::newRow("unknown layout") << 9 << 2 << false << Rects{};
        QTest::newRow("no items") << int(CEnums::Symmetric) << 0 << false << Rects{};
        // Two items are split along the longer side of the page: side by side in landscape,
        // stacked in portrait.
        QTest::newRow("symmetric 2") << int(CEnums::Symmetric) << 2 << false
                                     << Rects{{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}};
        QTest::newRow("symmetric 2 portrait") << int(CEnums::Symmetric) << 2 << true
                                              << Rects{{0, 0, 1, 0.5}, {0, 0.5, 1, 0.5}};
        // Three items take cells of a two by two grid row by row, and the fourth cell stays empty.
        QTest::newRow("symmetric 3") << int(CEnums::Symmetric) << 3 << false
                                     << Rects{{0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}};
        // The steps are single-precision: a third as a float, widened, is
        // 1e-8 off the double third, ten times what near() lets pass.
        QTest::newRow("table x to 1") << int(CEnums::TableXTo1) << 3 << false
                                      << Rects{{0, 0, 0.3333333432674408, 1},
                                               {0.3333333432674408, 0, 0.3333333432674408, 1},
                                               {0.6666666865348816, 0, 0.3333333432674408, 1}};
        // Fills downwards first, two to a column, so the third item starts the second column.
        // "table 2 to x" fills across first and puts it at the start of the second row.
        QTest::newRow("table x to 2") << int(CEnums::TableXTo2) << 3 << false
                                      << Rects{{0, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}};
        QTest::newRow("table 2 to x") << int(CEnums::Table2ToX) << 3 << false
                                      << Rects{{0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}};
        QTest::newRow("table 1 to x portrait") << int(CEnums::Table1ToX) << 2 << true
                                               << Rects{{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}};
        // Rows of three. Columns are computed in double and rows in float, and the difference is
        // larger than near() allows, so each must be written as it is here. Item 6 is in column 0
        // and row 2.
        Rects seven;
        for (int i = 0; i < 7; ++i)
            seven.append(QRectF((i % 3) * (1.0 / 3), double(float(i / 3) * (1.0f / 3.0f)), 1.0 / 3, third));
        QTest::newRow("table 3 to x, seven") << int(CEnums::Table3ToX) << 7 << false << seven;
    }

    void generate()
    {
        QFETCH(int, layout);
        QFETCH(int, count);
        QFETCH(bool, portrait);
        QFETCH(Rects, expected);
        // Must come before pageSize() is read below.
        if (portrait) {
            mag->setWidth(1080);
            mag->setHeight(1920);
        }
        const Rects rects = CBlockPlacer::generateLayout(count, CEnums::PageLayout(layout), pageSize());
        // Stops on a wrong count before expected.at(i) could be read past its end.
        QCOMPARE(rects.size(), expected.size());
        for (int i = 0; i < rects.size(); ++i)
            QVERIFY2(near(rects.at(i), expected.at(i)), qPrintable(QStringLiteral("rectangle %1").arg(i)));
    }

    void randomTilesThePage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("portrait");
        for (int count : {2, 3, 5, 8, 17, 40})
            QTest::addRow("%d", count) << count << false;
        QTest::newRow("portrait 9") << 9 << true;
    }

    void randomTilesThePage()
    {
        QFETCH(int, count);
        QFETCH(bool, portrait);
        if (portrait)
            mag->setHeight(4000);
        // One draw could pass by chance, so each count is tried twenty times.
        for (int round = 0; round < 20; ++round)
            verifyTiling(CBlockPlacer::generateLayout(count, CEnums::Random, pageSize()), count);
    }

    void randomPieces()
    {
        // The rectangle is 100 by 50 at level 2. The pieces divide its longer side: they keep the
        // height of 50, their widths add up to 100, and each is one level deeper.
        const CBlockPlacerBlockSet pieces = RandomHelper::divideBlock(CBlockPlacerRect(0, 0, 100, 50, 2), 3, 5);
        QVERIFY(pieces.size() >= 2 && pieces.size() <= 3);
        double width = 0;
        for (const CBlockPlacerRect &r : pieces) {
            QCOMPARE(r.level, 3u);
            QCOMPARE(r.height, 50.0);
            width += r.width;
        }
        QCOMPARE(width, 100.0);
        // A rectangle too small for the requested cut gives an empty set.
        QVERIFY(RandomHelper::divideBlock(CBlockPlacerRect(0, 0, 1, 1, 0), 5, 6).empty());
    }

    // A page without area places nothing and issues nothing.
    void zeroPageSizePlacesNothing()
    {
        mag->setWidth(0);
        QVERIFY(CBlockPlacer::generateLayout(4, CEnums::Random, pageSize()).isEmpty());
        QVERIFY(!CPlacementCommands::setLayout(p, CEnums::Random, pageSize()));
        QCOMPARE(rect(static_cast<CPageItem *>(p->childAt(0))), QRectF(0.1, 0.1, 0.1, 0.1));
    }

    void pageLayoutIsOneUndoStep()
    {
        // Four items go into two columns of two: b1 is second and gets the lower left cell, the
        // group is fourth and gets the lower right one.
        editor->execCommand(CPlacementCommands::setLayout(p, CEnums::TableXTo2, pageSize()));
        QCOMPARE(editor->stack.count(), 1);
        QVERIFY(near(rect(g), QRectF(0.5, 0.5, 0.5, 0.5)));
        QVERIFY(near(rect(static_cast<CPageItem *>(p->childAt(1))), QRectF(0, 0.5, 0.5, 0.5)));
        editor->stack.undo();
        QCOMPARE(rect(static_cast<CPageItem *>(p->childAt(1))), QRectF(0.2, 0.2, 0.1, 0.1));
    }

    void nothingToPlaceIssuesNothing()
    {
        // This page holds nothing but a shadow, which does not count as an item to place.
        QVERIFY(
            !CPlacementCommands::setLayout(model->itemsContainerByPath("1 0"), CEnums::Symmetric, pageSize()));
        QVERIFY(!CPlacementCommands::setLayout(p, CEnums::Free, pageSize()));
        // The cast selects the overload for a container; the call after it uses the one for a
        // list.
        QVERIFY(
            !CPlacementCommands::setLayout(static_cast<CItemsContainer *>(nullptr), CEnums::Symmetric, pageSize()));
        QVERIFY(!CPlacementCommands::setLayout(QList<CPageItem *>(), CEnums::Symmetric, pageSize()));
    }

    void groupStaysInItsBox()
    {
        // The group's box is the union of its blocks, (0.2, 0.4) with size 0.4 by 0.4. The two
        // columns are scaled into it: each is 0.5 * 0.4 = 0.2 wide and the second starts at 0.2 +
        // 0.2 = 0.4.
        editor->execCommand(CPlacementCommands::setLayout(g, CEnums::TableXTo1, pageSize()));
        QCOMPARE(editor->stack.count(), 1);
        QVERIFY(near(rect(static_cast<CPageItem *>(g->childAt(0))), QRectF(0.2, 0.4, 0.2, 0.4)));
        QVERIFY(near(rect(static_cast<CPageItem *>(g->childAt(1))), QRectF(0.4, 0.4, 0.2, 0.4)));
    }

    void transposeSkipsShadows()
    {
        CPage *child = model->pageByPath("1 0");
        CBlock *own = block(child, "own", 0.1, 0.2, 0.3, 0.4);
        auto *shadow = static_cast<CBlock *>(child->childAt(0));
        QVERIFY(shadow->isShadow());
        const QRectF shadowRect = rect(shadow);
        // Swaps x with y and width with height directly on the items, without a command, so there
        // is nothing to undo.
        CBlockPlacer::transpose(child);
        QCOMPARE(rect(own), QRectF(0.2, 0.1, 0.4, 0.3));
        QCOMPARE(rect(shadow), shadowRect);
    }

    void boundingBox()
    {
        // Copied into a list of the base type, which the free functions take.
        QList<CPageItem *> items;
        for (CPageItem *item : g->items())
            items.append(item);
        QCOMPARE(getLeft(items), 0.2);
        QCOMPARE(getTop(items), 0.4);
        QCOMPARE(getRight(items), 0.6);
        QVERIFY(qFuzzyCompare(getBottom(items), 0.8));
        QCOMPARE(getMaxHeight(items), 0.2);
        QCOMPARE(getLeft({}), 0.0);
    }

    // The random rectangles are drawn once: redo after undo repeats them.
    void placementCommandRepeatsItsLayout()
    {
        const QRectF before = rect(static_cast<CPageItem *>(p->childAt(0)));
        editor->execCommand(CUpdatePageLayoutCommand::updatePlacement(model, p, CEnums::Random));
        // Kept because random positions cannot be stated in advance; redo is compared with what
        // the first run produced.
        Rects placed;
        for (int i = 0; i < 3; ++i)
            placed.append(rect(static_cast<CPageItem *>(p->childAt(i))));
        editor->stack.undo();
        QCOMPARE(rect(static_cast<CPageItem *>(p->childAt(0))), before);
        editor->stack.redo();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rect(static_cast<CPageItem *>(p->childAt(i))), placed.at(i));
        QVERIFY(!CUpdatePageLayoutCommand::updatePlacement(model, nullptr, CEnums::Random));
    }

    void placementOfWrongCountChangesNothing()
    {
        // Free yields no rectangles for the page's four items, so the counts differ. Unlike
        // setLayout, this factory still returns a command, which warns when it runs. The
        // expectation must be set before that, and the test fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Block geometry list is not correct"));
        editor->execCommand(CUpdatePageLayoutCommand::updatePlacement(model, p, CEnums::Free));
        QCOMPARE(rect(static_cast<CPageItem *>(p->childAt(0))), QRectF(0.1, 0.1, 0.1, 0.1));
        // An undo whose redo saved nothing leaves the page alone.
        CUpdatePageLayoutCommand neverRun(model);
        neverRun.undo();
        QCOMPARE(rect(static_cast<CPageItem *>(p->childAt(0))), QRectF(0.1, 0.1, 0.1, 0.1));
    }
};

QUILLON_TEST_MAIN(TestBlockPlacer)
#include "tst_blockplacer.moc"
