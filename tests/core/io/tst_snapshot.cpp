/*
 * Compares the project bytes from takeSnapshot() and Snapshot::bytes() with those from
 * writeProject(). The tests share one project, the CProject singleton, so each loads or resets it
 * first, and the edits look up their targets through helpers when they run. A data row is a pair
 * of functions: prepare runs before a first snapshot, edit after it, and a second snapshot must
 * then match a full write. The other tests check which texts survive an edit, a snapshot read on
 * another thread, and one taken in slices with edits in between.
 */
#include "testmain.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cblockgroup.h"
#include "model/cchartmodel.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cscriptadaptor.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylefont.h"
#include "model/cstylemagazine.h"
#include "model/ctoolbarmodel.h"
#include "io/cproject.h"
#include "io/cxmldata.h"

#include <QFile>
#include <QSignalBlocker>
#include <QtConcurrent>

#include <functional>

// The model file made from the texts the writer keeps between writes: it
// must be what the whole writer gives, whatever changed since the last
// snapshot, and hold still while the project goes on.
namespace {

CMagazine *magazine()
{
    return CProject::instance()->magazine();
}

// A file that cannot be opened gives an empty array and no failure here; the callers verify what
// readProject() makes of it.
QByteArray storedProject()
{
    QFile file(QStringLiteral(QUILLON_TEST_DATA "/model/rich-project.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stored project, and below its first page a tree deeper than the
// writer indents, a block at its bottom.
void loadFixture()
{
    CProject::instance()->reset();
    QVERIFY(CXmlData::readProject(storedProject(), magazine()));
    // The cast is unchecked, so the first child of the magazine in the stored project must be a
    // page.
    auto *deepest = static_cast<CPage *>(magazine()->childAt(0));
    // Each new page is the parent of the next, so "deep 0" hangs below the first page and "deep
    // 39" forty levels below it.
    for (int i = 0; i < 40; ++i) {
        deepest = new CPage(deepest);
        deepest->setTitle(QStringLiteral("deep %1").arg(i));
    }
    new CBlock(deepest, CBlock::Text);
}

QByteArray snapshotBytes()
{
    CXmlData::Snapshot snapshot;
    // With -1 as the limit one call is expected to finish the snapshot. If it does not, the empty
    // result differs from any written project and the caller's comparison fails.
    if (!CXmlData::takeSnapshot(magazine(), -1, &snapshot))
        return QByteArray();
    return snapshot.bytes();
}

// The blocks of the project in tree order, but shadows.
QVector<CBlock *> blocks()
{
    // The list is built anew on each call and holds plain pointers, so an index or pointer taken
    // from it is good only until the tree changes.
    QVector<CBlock *> found;
    for (CBase::Container<CBase *>::iterator it(magazine(), 0), end(magazine(), -1); it != end; ++it) {
        // Shadows are made again from their masters, never written.
        if ((*it)->objectType() == CEnums::Block && !static_cast<CBlock *>(*it)->isShadow())
            found.append(static_cast<CBlock *>(*it));
    }
    return found;
}

// Asks the blocks in tree order and returns the first result that is not null. T cannot be deduced
// from a lambda, so callers name it. Null means no block had one; the edits use the result
// unchecked, so the fixture must hold a block of each kind they ask for.
template <typename T>
T *firstWith(const std::function<T *(CBlock *)> &get)
{
    for (CBlock *block : blocks()) {
        if (T *found = get(block))
            return found;
    }
    return nullptr;
}

CGenericMapModel *mapModel()
{
    return firstWith<CGenericMapModel>([](CBlock *b) { return b->mapModel(); });
}

CChartModel *chartModel()
{
    return firstWith<CChartModel>([](CBlock *b) { return b->chartModel(); });
}

CBlock *deepBlock()
{
    return blocks().constLast();
}

// The row must be that of a page, since the cast is not checked.
CPage *page(int row)
{
    return static_cast<CPage *>(magazine()->childAt(row));
}

using Edit = std::function<void()>;

// Done before the snapshot that the edit follows.
void nothing()
{
}

} // namespace

// Lets a std::function be stored in a test table column and fetched again by QFETCH. The macro has
// to stand outside the namespace.
Q_DECLARE_METATYPE(Edit)

class TestSnapshot : public QObject
{
    Q_OBJECT

private slots:
    // The stored file is what the writer writes: so is its snapshot.
    void storedBytesStay()
    {
        CProject::instance()->reset();
        const QByteArray stored = storedProject();
        QVERIFY(CXmlData::readProject(stored, magazine()));
        // Compared byte for byte, so any change in what the writer gives fails here until the
        // stored project is written again to match.
        QCOMPARE(snapshotBytes(), stored);
        CXmlData::Snapshot snapshot;
        QVERIFY(CXmlData::takeSnapshot(magazine(), -1, &snapshot));
        QCOMPARE(snapshot.size(), qint64(stored.size()));
    }

    void followsEveryChange_data()
    {
        QTest::addColumn<Edit>("prepare");
        QTest::addColumn<Edit>("edit");
        // Takes the edit first because prepare is often left out, then streams the two in column
        // order, prepare before edit.
        const auto row = [](const char *name, const Edit &edit, const Edit &prepare = nothing) {
            QTest::newRow(name) << prepare << edit;
        };
        // What a base writes itself.
        row("block title", [] { blocks().at(1)->setTitle(QStringLiteral("renamed <&>")); });
        // The title is set in prepare so that going back to the default is a real change, whatever
        // title the fixture has.
        row("value back to its default", [] { blocks().at(0)->setTitle(QString()); },
            [] { blocks().at(0)->setTitle(QStringLiteral("not the default")); });
        row("page title", [] { page(1)->setTitle(QStringLiteral("second")); });
        row("magazine value", [] { magazine()->setWidth(1024); });
        // No signal leaves the block here, so the kept text must be dropped by some way that does
        // not rely on the block's signals.
        row("changed with its signals blocked", [] {
            CBlock *block = blocks().at(2);
            const QSignalBlocker quiet(block);
            block->setRotationZ(12.5);
        });
        row("fresh id", [] { blocks().at(3)->renewId(); });
        // What it holds.
        row("delegate value", [] {
            auto *article = firstWith<CArticleDelegate>(
                [](CBlock *b) { return qobject_cast<CArticleDelegate *>(b->delegate()); });
            // Counted from the present value, so the edit changes something whatever the fixture
            // holds; followsEveryChange() insists on that.
            article->setColumns(article->columns() + 2);
        });
        row("gallery label font", [] {
            auto *delegate = firstWith<CGalleryDelegate>(
                [](CBlock *b) { return qobject_cast<CGalleryDelegate *>(b->delegate()); });
            // The font is an object plugged into the delegate, so its change has to reach the
            // block's text from two holders further down.
            auto *font = qobject_cast<CGeneratedClass *>(delegate->getPluggedObject(QStringLiteral("font")));
            font->setProperty(0, QStringLiteral("Serif"));
        });
        row("style value", [] { blocks().at(4)->style()->setBlockBorderWidth(3); });
        row("style marker of an inherited value", [] {
            page(0)->style()->setProperty(CStyle::PageBackgroundColorProperty,
                                          QString::fromLatin1(CStyle::inheritedValue));
        });
        // The stored value stays what it was; only the marker goes.
        row("inherited marker back to the value it hid",
            [] { page(0)->style()->setProperty(CStyle::PageShowTitleProperty, QStringLiteral("false")); },
            [] {
                // The order matters: "false" is stored first and the marker set over it. The edit
                // then sets a value equal to the stored one, so a check that compared values alone
                // would see no change.
                CStyle *style = page(0)->style();
                style->setProperty(CStyle::PageShowTitleProperty, QStringLiteral("false"));
                style->setProperty(CStyle::PageShowTitleProperty, QString::fromLatin1(CStyle::inheritedValue));
            });
        row("style font value", [] { blocks().at(5)->style()->font(1)->setSizeStr(QStringLiteral("31")); });
        row("action entry added", [] {
            CScriptEntry entry;
            entry.setType(CScriptEntry::Connection);
            entry.setSource(CScriptObject(CEnums::Page, CEnums::Self, page(1)->id()));
            entry.setTarget(CScriptObject(CEnums::Block, CEnums::Self, blocks().at(0)->id()));
            page(1)->scriptAdaptor()->addEntry(entry);
        });
        row("action entries cleared", [] {
            // Clears every base in the tree, so the row needs no knowledge of where entries are,
            // but the fixture must have at least one for the output to differ.
            for (CBase::Container<CBase *>::iterator it(magazine(), 0), end(magazine(), -1); it != end; ++it)
                (*it)->scriptAdaptor()->clear();
        });
        // Makes sure that rows 0 and 1 exist, so the edits below can move, change, remove or
        // reorder items without relying on the stored map.
        const Edit twoItems = [] {
            mapModel()->addData(0.2, 0.2, QStringLiteral("a"), QString());
            mapModel()->addData(0.3, 0.3, QStringLiteral("b"), QString());
        };
        row("map item added", [] { mapModel()->addData(0.25, 0.75, QStringLiteral("new"), QString()); });
        row("map item moved", [] { mapModel()->moveItem(0, 0.1, 0.9); }, twoItems);
        row("map item text", [] { mapModel()->setItemText(0, QStringLiteral("other")); }, twoItems);
        row("map item removed", [] { mapModel()->removeItem(0); }, twoItems);
        // In Qt's moveRows() the destination is the row to insert before, counted before the move:
        // 2 puts row 0 behind row 1, while 1 would leave it in place.
        row("map items reordered", [] { mapModel()->moveRows(QModelIndex(), 0, 1, QModelIndex(), 2); }, twoItems);
        row("chart cell", [] { chartModel()->setData(0, 1, 42.5); });
        row("chart rows", [] { chartModel()->insertRows(0, 2); });
        row("chart columns", [] { chartModel()->removeColumns(0, 1); });
        row("chart type", [] { chartModel()->setChartType(CChartModel::Pie); });
        row("chart labels", [] { chartModel()->setLabels({QStringLiteral("x"), QStringLiteral("y")}); });
        row("toolbar button", [] {
            CToolBarModel *model = magazine()->toolBarModel();
            // This is a copy, so flipping visible does nothing to the model until setItem() hands
            // it back.
            CToolBarModel::ToolBarItem item = model->items().at(0);
            item.visible = !item.visible;
            model->setItem(0, item);
        });
        row("toolbar reordered", [] { magazine()->toolBarModel()->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3); });
        // Two style objects change in one row, and the snapshot has to show both.
        row("magazine styles", [] {
            CStyleMagazine *style = magazine()->styleMagazine();
            style->setPageChangingDuration(style->pageChangingDuration() + 1);
            magazine()->styleBar()->setShowBars(!magazine()->styleBar()->showBars());
        });
        // Its parent is another object, as the editor's settings are.
        static QObject holder;
        // Static, so the lambdas can use it without a capture and it is still there when the row
        // runs, after this function has returned. It also outlives the project, which is why
        // prepare resets it before plugging it in.
        static CGalleryLabelFont *elsewhere = new CGalleryLabelFont(&holder);
        row("object plugged in from elsewhere", [] { elsewhere->setFamily(QStringLiteral("Mono")); }, [] {
            elsewhere->reset();
            magazine()->plugObject(elsewhere, QStringLiteral("elsewhere"));
        });
        // The tree.
        row("page added", [] { magazine()->createPage()->setTitle(QStringLiteral("added")); });
        // The page is empty when the first snapshot is taken, so the edit takes it from no
        // children to one; the next row goes the other way.
        row("block added to an empty page", [] { new CBlock(page(magazine()->pagesCount() - 1), CBlock::Video); },
            [] { magazine()->createPage(); });
        row("last block of a page removed", [] { delete page(magazine()->pagesCount() - 1)->childAt(0); },
            [] { new CBlock(magazine()->createPage(), CBlock::Text); });
        row("page removed", [] { delete page(1); });
        // Once row 0 is taken, the second page moves up to row 0, so inserting at 1 puts the old
        // first page right behind it.
        row("pages swapped", [] { magazine()->insertChild(1, magazine()->takeChild(0)); });
        // Taking row 1 leaves row 0 where it is, so page(0) is the same page before and after.
        row("page moved deeper", [] { page(0)->insertChild(0, magazine()->takeChild(1)); });
        row("deep tree moved up", [] {
            // The last page below the first one moves up a level with all it holds. Values stay
            // the same, but the indentation of the texts below it no longer fits their new depth.
            CBase *deep = page(0)->pageAt(page(0)->pagesCount() - 1);
            magazine()->insertChild(0, deep->parentBase()->takeChild(deep->indexInParent()));
        });
        row("block moved to a group", [] {
            // blocks() lists no groups, so the group is found as the parent of a block inside it.
            CBase *group = firstWith<CBase>([](CBlock *b) {
                return b->parentBase()->objectType() == CEnums::Group ? b->parentBase() : nullptr;
            });
            CBlock *block = blocks().at(0);
            group->insertChild(0, block->parentBase()->takeChild(block->indexInParent()));
        });
        row("block below the indented depth", [] { deepBlock()->setTitle(QStringLiteral("deep")); });
        row("master followed by its shadows", [] { blocks().at(0)->setTitle(QStringLiteral("followed")); },
            [] { blocks().at(0)->setMasterBlock(true); });
        row("project emptied", [] { CProject::instance()->reset(); });
        row("project read again", [] {
            const QByteArray written = CXmlData::writeProject(magazine());
            CProject::instance()->reset();
            CXmlData::readProject(written, magazine());
            // Reading back what was just written gives the same project, so without this title the
            // row would fail the check that the edit changed the output.
            magazine()->childAt(0)->setTitle(QStringLiteral("after the read"));
        });
    }

    void followsEveryChange()
    {
        QFETCH(Edit, prepare);
        QFETCH(Edit, edit);
        loadFixture();
        prepare();
        const QByteArray before = CXmlData::writeProject(magazine());
        // Besides comparing, this fills the kept texts that the edit must then make stale. Without
        // it the last snapshot would start with nothing kept, and the comparison would prove
        // little.
        QCOMPARE(snapshotBytes(), before);
        edit();
        const QByteArray after = CXmlData::writeProject(magazine());
        // Guards against a row whose edit does nothing and would pass without testing anything.
        QVERIFY(after != before);
        QCOMPARE(snapshotBytes(), after);
        CProject::instance()->reset();
    }

    // A change makes again the texts on its way to the root, and no other.
    void unchangedTextsAreKept()
    {
        loadFixture();
        // Called only for its effect: afterwards each block has a kept text to compare with.
        snapshotBytes();
        CBlock *changed = blocks().at(0);
        // Compared as addresses: an equal pointer means the text was reused, not made again with
        // the same contents.
        QVector<const CBase::WrittenText *> kept;
        for (CBlock *block : blocks())
            kept.append(block->writtenText().get());
        changed->setTitle(QStringLiteral("changed"));
        snapshotBytes();
        // The tree keeps its shape in this test, so index i is the same block in both lists.
        const QVector<CBlock *> all = blocks();
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i) == changed)
                QVERIFY(all.at(i)->writtenText().get() != kept.at(i));
            else
                QCOMPARE(all.at(i)->writtenText().get(), kept.at(i));
        }
        CProject::instance()->reset();
    }

    // A snapshot is the project at the moment it was taken: it stays so
    // while the project changes, read on another thread.
    void snapshotHoldsStill()
    {
        loadFixture();
        const QByteArray before = CXmlData::writeProject(magazine());
        CXmlData::Snapshot snapshot;
        QVERIFY(CXmlData::takeSnapshot(magazine(), -1, &snapshot));
        // The lambda holds its own copy of the snapshot and touches no project object, so the tree
        // stays with this thread.
        QFuture<QByteArray> elsewhere = QtConcurrent::run([snapshot] {
            QByteArray last;
            for (int i = 0; i < 200; ++i)
                last = snapshot.bytes();
            return last;
        });
        for (int i = 0; i < 200; ++i) {
            blocks().constFirst()->setTitle(QStringLiteral("edit %1").arg(i));
            // The first round removes the fixture's last page, later rounds the page added the
            // round before, so the number of pages stays the same.
            delete page(magazine()->childrenCount() - 1);
            new CBlock(magazine()->createPage(), CBlock::Text);
            // Replaces the kept texts while the other thread may still be reading the older ones.
            snapshotBytes();
        }
        // result() waits for the other thread, then gives the last of its 200 reads.
        QCOMPARE(elsewhere.result(), before);
        QCOMPARE(snapshot.bytes(), before);
        CProject::instance()->reset();
    }

    // Taken in slices, with changes between them, a snapshot is still the
    // project as it stands when the last slice ends.
    void slicesMeetChanges()
    {
        CProject::instance()->reset();
        // 60 pages of 20 blocks make 1200 blocks, enough work to be cut into many slices.
        for (int p = 0; p < 60; ++p) {
            CPage *newPage = magazine()->createPage();
            for (int b = 0; b < 20; ++b) {
                // The types run from 0 to 15, and the last four blocks of each page take 0 to 3
                // again.
                auto *block = new CBlock(newPage, CBlock::DelegateType(b % 16));
                block->setTitle(QStringLiteral("b%1").arg(b));
            }
        }
        CXmlData::Snapshot snapshot;
        int slices = 0;
        // A tenth of a millisecond at a time.
        while (!CXmlData::takeSnapshot(magazine(), 100000, &snapshot)) {
            // Counted before use, so the first edit hits row 1 and the twentieth row 0; the
            // remainder keeps the row within the 20 blocks of a page.
            ++slices;
            // One page made already, one not yet: both change.
            page(0)->childAt(slices % 20)->setTitle(QStringLiteral("slice %1").arg(slices));
            page(magazine()->childrenCount() - 1)->childAt(slices % 20)->setTitle(QStringLiteral("slice %1").arg(slices));
            if (slices == 5)
                delete page(30);
            // Ends the test if the edits between slices keep the snapshot from ever finishing.
            QVERIFY(slices < 10000);
        }
        // Makes sure the work really was interrupted; a snapshot done in a few slices would hardly
        // have met the edits.
        QVERIFY(slices > 10);
        QCOMPARE(snapshot.bytes(), CXmlData::writeProject(magazine()));
        CProject::instance()->reset();
    }
};

QUILLON_TEST_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
