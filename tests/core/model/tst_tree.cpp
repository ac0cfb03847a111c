/*
 * Tests the tree of magazine, pages, groups and blocks: its shape, lookups, moves, copies, shadows
 * of master blocks, scripts and reset. The project is a single shared object, so the tests begin
 * by resetting it and building the same small tree again. Most checks then change that tree by
 * inserting, taking or deleting and compare rows, counts and signals afterwards. The tree deletes
 * whatever stands in it on reset, while a base that was taken out or never inserted belongs to the
 * test.
 */
#include "testmain.h"

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"

#include <QPointer>
#include <QSignalSpy>

// Fixture: magazine
//   0 page A
//     0 page A1
//     1 block a0 (text)
//     2 group g
//         0 block g0 (gallery)
//   1 page B
//     0 block b0 (chart)
class TestTree : public QObject
{
    Q_OBJECT

    CMagazine *m = nullptr;
    // These are plain pointers into the tree, which owns the objects. After a delete or a reset
    // they dangle until init() fills them again.
    CPage *a = nullptr, *a1 = nullptr, *b = nullptr;
    CBlock *a0 = nullptr, *g0 = nullptr, *b0 = nullptr;
    CBlockGroup *g = nullptr;

private slots:
    // The reset deletes what the previous test left in the tree, which is why no cleanup function
    // is needed. A child made with a parent goes behind its siblings of the same kind, so the
    // order of these lines fixes the rows.
    void init()
    {
        CProject::instance()->reset();
        m = CProject::instance()->magazine();
        a = new CPage(m);
        b = new CPage(m);
        a1 = new CPage(a);
        a0 = new CBlock(a, CBlock::Text);
        g = new CBlockGroup(a);
        g0 = new CBlock(g, CBlock::Gallery);
        b0 = new CBlock(b, CBlock::Chart);
    }

    void shapeAndCounts()
    {
        // The plain count takes direct child pages only, A and B. The absolute one goes through
        // the whole tree and adds A1.
        QCOMPARE(m->pagesCount(), 2);
        QCOMPARE(m->pagesCountAbs(), 3);
        // Absolute page numbers run depth first: A1 comes before B although it was made after it.
        QCOMPARE(m->pageAtAbs(0), a);
        QCOMPARE(m->pageAtAbs(1), a1);
        QCOMPARE(m->pageAtAbs(2), b);
        QCOMPARE(m->pageAtAbs(3), nullptr);
        QCOMPARE(a->pagesCount(), 1);
        // Counts a0 and the group itself, but neither the child page nor g0 inside the group.
        QCOMPARE(a->blocksCount(), 2);
        QCOMPARE(a->childAt(0), a1);
        // Two ways of counting: a0 is the first block of its page, yet stands in row 1 because
        // child pages come first.
        QCOMPARE(a0->blockIndexInPage(), 0);
        QCOMPARE(g->indexInParent(), 2);
        // The page is found through the group in between, not just by looking at the direct
        // parent.
        QCOMPARE(g0->page(), a);
        QCOMPARE(b->indexAbs(), 2);
        QCOMPARE(a1->indexAbs(), 1);
        QCOMPARE(m->childAt(5), nullptr);
        QVERIFY(g0->mapModel());
        QVERIFY(b0->chartModel());
        QVERIFY(!a0->mapModel());
    }

    void idsAreUnique()
    {
        QSet<unsigned int> ids;
        // Position 0 starts the walk and -1 makes the end mark. The walk includes the magazine
        // itself: 1 magazine, 3 pages, 1 group and 3 blocks make 8.
        for (CBase::Container<CBase *>::iterator it(m, 0), end(m, -1); it != end; ++it)
            ids.insert((*it)->id());
        QCOMPARE(ids.size(), 8);
    }

    // A path is a list of child rows separated by single blanks, followed from the magazine
    // downwards. "0 2 0" goes to A, then to the group in row 2, then to g0, and the empty path
    // stays at the magazine.
    void lookupByPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("magazine") << "" << "magazine";
        QTest::newRow("page") << "0" << "A";
        QTest::newRow("child page") << "0 0" << "A1";
        QTest::newRow("block") << "0 1" << "a0";
        QTest::newRow("in group") << "0 2 0" << "g0";
        QTest::newRow("past the end") << "0 7" << "";
        QTest::newRow("not a number") << "0 x" << "";
        // Anything but plain digits is refused, even where the number meant, here 0, would be a
        // valid row.
        QTest::newRow("signed") << "+0" << "";
        QTest::newRow("negative") << "-1" << "";
        // The empty part between the blanks makes the whole path invalid and is not skipped.
        QTest::newRow("double blank") << "0  1" << "";
    }

    void lookupByPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        m->setTitle(QStringLiteral("magazine"));
        a->setTitle(QStringLiteral("A"));
        a1->setTitle(QStringLiteral("A1"));
        a0->setTitle(QStringLiteral("a0"));
        g0->setTitle(QStringLiteral("g0"));
        CBase *base = CProject::instance()->baseByPath(path);
        QCOMPARE(base ? base->title() : QString(), title);
    }

    void typedLookups()
    {
        CProject *p = CProject::instance();
        QCOMPARE(p->blockByPath(QStringLiteral("0 1")), a0);
        // The path is valid but leads to a page. The typed lookups check the kind and answer null,
        // so callers must expect null for existing paths too.
        QCOMPARE(p->blockByPath(QStringLiteral("0")), nullptr);
        QCOMPARE(p->pageByPath(QStringLiteral("0 0")), a1);
        QCOMPARE(p->pageByPath(QStringLiteral("0 1")), nullptr);
        // A group holds items as a page does, while the magazine, reached by the empty path below,
        // does not.
        QCOMPARE(p->itemsContainerByPath(QStringLiteral("0 2"))->base(), g);
        QCOMPARE(p->itemsContainerByPath(QStringLiteral("")), nullptr);
        QCOMPARE(p->baseById(g0->id()), g0);
        QCOMPARE(p->baseById(g0->id(), b), g0); // the scope names the project, not a subtree
        QCOMPARE(p->baseById(g0->id(), a), g0);
    }

    void insertRefusals()
    {
        // Made without a parent, so it belongs to the test until an insert succeeds. Each refusal
        // must leave it detached, or the valid insert further down would fail.
        auto *loose = new CBlock(nullptr, CBlock::Text);
        QVERIFY(!m->insertChild(0, loose));                  // blocks never stand in the magazine
        QVERIFY(!a->insertChild(0, loose));                  // items come after the child pages
        QVERIFY(!a->insertChild(9, loose));                  // past the end
        QVERIFY(!a->insertChild(1, a0));                     // not detached
        // A has one child page, so row 1 is the first place for an item. Item positions leave the
        // child pages out, which makes row 1 item 0.
        QVERIFY(a->insertChild(1, loose));
        QCOMPARE(a->itemAt(0), loose);
        auto *page = new CPage(nullptr);
        QVERIFY(!g->insertChild(0, page));                   // pages never stand in a group
        QVERIFY(a->insertChild(1, page));                    // after the first child page
        QCOMPARE(a->pagesCount(), 2);
    }

    void insertRefusesCycles()
    {
        // Detach A, then try to put it below its own child page.
        CBase *taken = m->takeChild(0);
        QCOMPARE(taken, a);
        QVERIFY(!a1->insertChild(0, a));
        QVERIFY(!a->insertChild(0, a));
        QCOMPARE(a->parentBase(), nullptr);
        // Puts A back so that the tree owns it again and the next reset deletes it.
        QVERIFY(m->insertChild(0, a));
    }

    void insertRefusesTreesTooDeep()
    {
        // A chain of pages down to the deepest place a base may stand.
        CPage *deepest = b;
        // Each new page becomes the child of the one before, until the last one stands exactly at
        // the limit, where it may still stand but may have no children.
        while (deepest->depth() < CBase::maximumDepth)
            deepest = new CPage(deepest);
        QCOMPARE(deepest->depth(), CBase::maximumDepth);
        QVERIFY(!deepest->insertChild(0, new CPage(nullptr)));
        auto *loose = new CBlock(nullptr, CBlock::Text);
        QVERIFY(!deepest->insertChild(0, loose));
        // A master above shows no shadow where none may stand.
        CPage *parent = static_cast<CPage *>(deepest->parentBase());
        auto *master = new CBlock(parent, CBlock::Text);
        // The master stands one level above the limit's children, in the parent page, and its
        // shadow on the deepest page would be one level too low, so none is made.
        master->setMasterBlock(true);
        QCOMPARE(deepest->blocksCount(), 0);
        // A subtree that would reach below the deepest place.
        CBase *a1Taken = a->takeChild(0);
        QCOMPARE(a1Taken, a1);
        // With one page below it A1 has height 1, so it needs two levels wherever it goes.
        new CPage(a1);
        QCOMPARE(a1->height(), 1);
        // The parent stands at maximumDepth - 1. A1 would just fit at the limit, but its child
        // would be one below it, so the height has to be counted as well.
        QVERIFY(!parent->insertChild(0, a1));
        // One level higher, A1 lands at maximumDepth - 1 and its child at the limit.
        QVERIFY(parent->parentBase()->insertChild(0, a1));
        // This block was refused and never got a parent, so the test has to delete it.
        delete loose;
    }

    void takeKeepsSubtreeAndSignals()
    {
        QSignalSpy pages(m, &CMagazine::pagesCountAbsChanged);
        QSignalSpy blocks(a, &CPage::blocksCountChanged);
        // Remembered before the take, to show that the group leaves with the same child and not
        // with a copy.
        const unsigned int id = g0->id();
        CBase *taken = a->takeChild(2);
        QCOMPARE(taken, g);
        QCOMPARE(g->parentBase(), nullptr);
        QCOMPARE(g->childAt(0)->id(), id);
        // The group counts as one block of A, so its leaving is signalled once. It holds no pages,
        // so the magazine's page count stays quiet.
        QCOMPARE(blocks.count(), 1);
        QCOMPARE(pages.count(), 0);
        // Deletes g0 along with the group. Of A's three children only a0 is left once A1 is gone
        // too.
        delete taken;
        delete a1;
        QCOMPARE(pages.count(), 1);
        QCOMPARE(m->pagesCountAbs(), 2);
        QCOMPARE(a->childrenCount(), 1);
    }

    // Each base keeps its row; every change of a parent's children (an
    // insert or a take in the middle, a deletion, a taken base put back
    // elsewhere) must leave each row true.
    void rowsFollowEveryChange()
    {
        // Compares the row each child has stored with its real place, which is what goes wrong
        // when a change forgets to renumber the siblings behind it.
        const auto rowsTrue = [](const CBase *parent) {
            for (int row = 0; row < parent->childrenCount(); ++row) {
                if (parent->childAt(row)->indexInParent() != row)
                    return false;
            }
            return true;
        };
        QList<CBlock *> blocks;
        for (int i = 0; i < 6; ++i)
            blocks.append(new CBlock(b, CBlock::Text));
        auto *middle = new CBlock(nullptr, CBlock::Text);
        // Row 3 lies in the middle of seven blocks, so the four behind it have to move up by one.
        QVERIFY(b->insertChild(3, middle));
        QCOMPARE(middle->indexInParent(), 3);
        QVERIFY(rowsTrue(b));
        QCOMPARE(b->takeChild(1), blocks.at(0));
        // A detached base has no row and answers -1.
        QCOMPARE(blocks.at(0)->indexInParent(), -1);
        QVERIFY(rowsTrue(b));
        // Deleting in the middle must renumber as a take does. The list still holds the dead
        // pointer at position 2, which is not used again.
        delete blocks.at(2);
        QVERIFY(rowsTrue(b));
        // A base that was taken must get its row from the new parent, whose later children move
        // up.
        QVERIFY(a->insertChild(1, blocks.at(0)));
        QCOMPARE(blocks.at(0)->indexInParent(), 1);
        QVERIFY(rowsTrue(a));
        QVERIFY(rowsTrue(b));
        QCOMPARE(b->childAt(b0->indexInParent()), b0);
    }

    void deleteDetachesAtOnce()
    {
        // A base removes itself from its parent while it is being deleted, so the count is right
        // at once and no event loop has to run.
        delete a0;
        QCOMPARE(a->blocksCount(), 1);
        delete b;
        QCOMPARE(m->pagesCount(), 1);
    }

    void cloneKeepsIdsCopyRenews()
    {
        a0->setTitle(QStringLiteral("text"));
        a0->delegate()->setProperty(0, QStringLiteral("hello"));
        // A clone keeps the ids and is a detached tree of its own, so the test deletes it.
        // Original and clone share ids while both exist.
        CBase *clone = a->clone(true);
        QCOMPARE(clone->id(), a->id());
        QCOMPARE(clone->childrenCount(), a->childrenCount());
        QCOMPARE(clone->childAt(2)->childAt(0)->id(), g0->id());
        auto *cloned = static_cast<CBlock *>(clone->childAt(1));
        QCOMPARE(cloned->title(), QStringLiteral("text"));
        QCOMPARE(cloned->delegate()->getProperty(0), QStringLiteral("hello"));
        QCOMPARE(clone->parentBase(), nullptr);
        delete clone;

        QMap<unsigned int, unsigned int> map;
        CBase *copy = a->copy(&map);
        // The map leads from old id to new id and has one entry for each base copied: A, A1, a0,
        // the group and g0.
        QCOMPARE(map.size(), 5);
        QCOMPARE(map.value(a->id()), copy->id());
        QCOMPARE(map.value(g0->id()), copy->childAt(2)->childAt(0)->id());
        QSet<unsigned int> fresh;
        // Looping over a QMap gives its values, so this collects the new ids only.
        for (unsigned int id : map)
            fresh.insert(id);
        QVERIFY(!fresh.contains(a->id()));
        QVERIFY(!fresh.contains(g0->id()));
        delete copy;
    }

    void iterators()
    {
        QStringList order;
        a->setTitle(QStringLiteral("A"));
        a1->setTitle(QStringLiteral("A1"));
        a0->setTitle(QStringLiteral("a0"));
        g->setTitle(QStringLiteral("g"));
        g0->setTitle(QStringLiteral("g0"));
        // The walk is depth first with each parent before its children, starting with the base it
        // was given.
        for (CBase::Container<CBase *>::iterator it(a, 0), end(a, -1); it != end; ++it)
            order << (*it)->title();
        QCOMPARE(order, QStringList({"A", "A1", "a0", "g", "g0"}));
        order.clear();
        // With the flag set, child pages are left out but groups are still entered. Begin and end
        // are made with the same flag.
        for (CBase::Container<const CBase *>::iterator it(a, 0, true), end(a, -1, true); it != end; ++it)
            order << (*it)->title();
        QCOMPARE(order, QStringList({"A", "a0", "g", "g0"}));
        QVERIFY(CBase::Container<CBase *>::contains(a, g0));
        QVERIFY(!CBase::Container<CBase *>::contains(b, g0));
    }

    void masterBlocksShowOnChildPages()
    {
        a0->setMasterBlock(true);
        // The shadow stands on the child page as a block of its own and is counted like one. Only
        // the count without shadows leaves it out.
        QCOMPARE(a1->blocksCount(), 1);
        auto *shadow = static_cast<CBlock *>(a1->blockAt(0));
        QCOMPARE(shadow->master(), a0);
        QVERIFY(shadow->isShadow());
        QCOMPARE(a1->blocksCountWithoutShadows(), 0);
        // The shadow is not a frozen copy: a change of the master's title reaches it.
        a0->setTitle(QStringLiteral("moved"));
        QCOMPARE(shadow->title(), QStringLiteral("moved"));
        // A page made after the block became a master gets its shadow as well.
        auto *later = new CPage(a);
        QCOMPARE(later->blocksCount(), 1);
        // Takes the shadows off both pages, so the pointer to the shadow is not used after this
        // line.
        a0->setMasterBlock(false);
        QCOMPARE(a1->blocksCount(), 0);
        QCOMPARE(later->blocksCount(), 0);
    }

    // A page that moves keeps the shadows of the masters above it only
    // while it stands below them.
    void shadowsFollowMovedPages()
    {
        a0->setMasterBlock(true);
        QCOMPARE(a1->blocksCount(), 1);
        // Out from below A: the shadow goes.
        QCOMPARE(a->takeChild(0), a1);
        QCOMPARE(a1->blocksCount(), 0);
        // The magazine has no blocks, so a page directly below it has no master above it and stays
        // without shadows.
        QVERIFY(m->insertChild(m->pagesCount(), a1));
        QCOMPARE(a1->blocksCount(), 0);
        // Below a page below A, with a page of its own: both show a0.
        auto *inner = new CPage(a1);
        QCOMPARE(m->takeChild(a1->indexInParent()), a1);
        auto *between = new CPage(a);
        // Going back below A gives shadows to the whole moved subtree, not just to its top page.
        // Each page gets exactly one, and its master is a0 itself, not the shadow on the page
        // above.
        QVERIFY(between->insertChild(0, a1));
        for (CPage *p : {between, a1, inner}) {
            QCOMPARE(p->blocksCount(), 1);
            QCOMPARE(static_cast<CBlock *>(p->blockAt(0))->master(), a0);
        }
    }

    void scriptMapping()
    {
        CScriptEntry entry;
        entry.setType(CScriptEntry::Connection);
        // A connection whose two ends both lie inside page A, so a copy of A contains a
        // counterpart for each.
        entry.setSource(CScriptObject(CEnums::Block, CEnums::Self, a0->id()));
        entry.setTarget(CScriptObject(CEnums::Block, CEnums::Self, g0->id()));
        a0->scriptAdaptor()->addEntry(entry);
        // The script is stored with a0 but also counts for g0, which it names as its target.
        QCOMPARE(CScriptAdaptor::getAffectedScriptsCount(g0), 1);
        QCOMPARE(CScriptAdaptor::getAffectedScriptsCount(b0), 0);
        QMap<unsigned int, unsigned int> map;
        CBase *copy = a->copy(&map);
        // Copying alone renews the ids of the bases. This second step moves the copied scripts
        // over to them, so that they name the copied blocks and not the originals.
        CScriptAdaptor::recursiveApplyScriptMapping(copy, map);
        const CScriptEntry copied = copy->childAt(1)->scriptAdaptor()->entries().value(0);
        QCOMPARE(copied.source().id(), map.value(a0->id()));
        QCOMPARE(copied.target().id(), map.value(g0->id()));
        bool ok = false;
        // The text form must carry the whole entry: reading it back gives an equal one.
        QCOMPARE(CScriptEntry::fromStr(copied.toString(), &ok), copied);
        QVERIFY(ok);
        delete copy;
    }

    void resetEmptiesButKeepsMagazine()
    {
        // Rows in another order than the pages were made in, and a master
        // block whose shadows stand on pages deleted before and after it.
        auto *first = new CPage(nullptr);
        m->insertChild(0, first);
        auto *nested = new CPage(first);
        a0->setMasterBlock(true);
        auto *late = new CPage(a);
        QCOMPARE(late->blocksCount(), 1);
        // A QPointer becomes null when its object is deleted, so the list shows afterwards that
        // each base really went and was not just detached.
        QList<QPointer<CBase>> everything;
        for (CBase::Container<CBase *>::iterator it(m, 0), end(m, -1); it != end; ++it) {
            if (*it != m)
                everything.append(*it);
        }
        QVERIFY(everything.contains(nested));

        CProject *p = CProject::instance();
        CMagazine *before = p->magazine();
        QSignalSpy spy(p, &CProject::resetInProgressChanged);
        QSignalSpy counts(before, &CMagazine::pagesCountAbsChanged);
        // The flag must already have its new value when the signal arrives. The connection stays
        // after this test and also runs in the resets of later init() calls, so it captures only
        // the project.
        connect(p, &CProject::resetInProgressChanged, this,
                [p](bool on) { QCOMPARE(p->isResetInProgress(), on); });
        p->reset();
        // Only the content goes. The magazine object stays, and pointers and connections to it
        // remain good across a reset.
        QCOMPARE(p->magazine(), before);
        QCOMPARE(before->childrenCount(), 0);
        QCOMPARE(before->pagesCountAbs(), 0);
        for (const QPointer<CBase> &base : qAsConst(everything))
            QVERIFY(!base);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        // One recount for the whole reset, not one per page.
        QCOMPARE(counts.count(), 1);
        // Six pages are deleted, yet the one signal already carries the final count.
        QCOMPARE(counts.at(0).at(0).toInt(), 0);
    }

    void passwordIsHashed()
    {
        m->setApplicationPassword(QStringLiteral("s3cret"));
        QVERIFY(!m->applicationPasswordHash().contains(QStringLiteral("s3cret")));
        QVERIFY(m->checkApplicationPassword(QStringLiteral("s3cret")));
        // The check is case sensitive.
        QVERIFY(!m->checkApplicationPassword(QStringLiteral("S3cret")));
        m->setApplicationPassword(QString());
        QVERIFY(m->applicationPasswordHash().isEmpty());
        // With no password set the check fails for every input tried here, even for an empty one.
        QVERIFY(!m->checkApplicationPassword(QString()));
    }
};

// The class is defined in a source file, so the moc output is included below it, where the full
// definition is known.
QUILLON_TEST_MAIN(TestTree)
#include "tst_tree.moc"
