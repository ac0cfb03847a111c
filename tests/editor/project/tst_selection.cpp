#include "queuedwork.h"
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "project/cselection.h"
#include "model/ceditorcontentmodel.h"
#include "model/cundocommand.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// A command of a given id, for what the selection follows after it.
class IdCommand : public CUndoCommand
{
public:
    explicit IdCommand(int id, CUndoCommand *parent = nullptr)
        : CUndoCommand(parent)
    {
        setId(id);
    }
};

} // namespace

// The selection on its own: the derived lists, the current objects, the
// content tree in step both ways, the delayed selection and the page view
// that follows the current object.
class TestSelection : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditorContentModel *m_model = nullptr;
    QTreeView *m_tree = nullptr;
    CSelection *m_selection = nullptr;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }
    CContentController *controller() const { return CContentController::instance(); }

    // Pages "0", "1" and "2"; "1" holds a block and a group with a block,
    // "2" one block.
    void threePages()
    {
        CProject *project = CProject::instance();
        project->reset();
        m_model->reset();
        magazine()->createPage()->setTitle(QStringLiteral("first"));
        CPage *second = magazine()->createPage();
        new CBlock(second, CBlock::Text);
        auto *group = new CBlockGroup(second);
        new CBlock(group, CBlock::Gallery);
        new CBlock(magazine()->createPage(), CBlock::Chart);
        m_model->reset();
        m_selection->setSelectedPaths({});
    }

    QStringList treePaths() const
    {
        QStringList paths;
        for (const QModelIndex &index : m_tree->selectionModel()->selectedRows())
            paths << m_model->pathByIndex(index);
        paths.sort();
        return paths;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        m_model = new CEditorContentModel(CProject::instance());
        m_tree = new QTreeView;
        m_tree->setModel(m_model);
        m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_selection = new CSelection(m_model, magazine());
        m_selection->setTreeSelectionModel(m_tree->selectionModel());
        m_selection->setContentController(controller());
    }

    void cleanupTestCase()
    {
        delete m_selection;
        delete m_tree;
        delete m_model;
        TestController::stop();
    }

    void listsByKind()
    {
        threePages();
        QSignalSpy paths(m_selection, &CSelection::selectedPathsChanged);
        QSignalSpy blocks(m_selection, &CSelection::selectedBlockPathsChanged);
        QSignalSpy groups(m_selection, &CSelection::selectedBlockGroupPathsChanged);
        const QStringList mix{QStringLiteral("0"), QStringLiteral("1 0"), QStringLiteral("1 1"),
                              QStringLiteral("1 1 0"), QStringLiteral("9 9")};
        m_selection->setSelectedPaths(mix);
        // The tree answers with its rows: a path that names nothing drops out.
        QCOMPARE(m_selection->selectedPaths(), mix.mid(0, 4));
        QCOMPARE(m_selection->selectedPagePaths(), QStringList{QStringLiteral("0")});
        QCOMPARE(m_selection->selectedBlockGroupPaths(), QStringList{QStringLiteral("1 1")});
        QCOMPARE(m_selection->selectedBlockPaths(), (QStringList{QStringLiteral("1 0"), QStringLiteral("1 1 0")}));
        QCOMPARE(m_selection->selectedPageItemPaths(),
                 (QStringList{QStringLiteral("1 0"), QStringLiteral("1 1"), QStringLiteral("1 1 0")}));
        QCOMPARE(m_selection->selectedDelegatePaths(CBlock::Gallery), QStringList{QStringLiteral("1 1 0")});
        QCOMPARE(blocks.count(), 1);
        QCOMPARE(groups.count(), 1);

        // The same selection again reports the selection, not the lists.
        paths.clear();
        blocks.clear();
        m_selection->setSelectedPaths(mix);
        QCOMPARE(paths.count(), 1);
        QCOMPARE(blocks.count(), 0);

        // Adding what is there and removing what is not change nothing.
        paths.clear();
        m_selection->addPathToSelection(QStringLiteral("0"));
        m_selection->removePathFromSelection(QStringLiteral("7"));
        QCOMPARE(paths.count(), 0);
        m_selection->removePathFromSelection(QStringLiteral("1 0"));
        QVERIFY(!m_selection->isPathSelected(QStringLiteral("1 0")));
    }

    void currentObjects()
    {
        threePages();
        QSignalSpy base(m_selection, &CSelection::currentBaseChanged);
        QSignalSpy page(m_selection, &CSelection::currentPageChanged);
        QSignalSpy container(m_selection, &CSelection::currentPagesContainerChanged);
        QVERIFY(m_selection->setCurrentPath(QStringLiteral("1 1 0")));
        auto *second = static_cast<CPage *>(magazine()->childAt(1));
        QCOMPARE(m_selection->currentPage(), second);
        QCOMPARE(m_selection->currentPagesContainer(), static_cast<CPagesContainer *>(second));
        QCOMPARE(m_selection->currentBlock()->delegateType(), CBlock::Gallery);
        QCOMPARE(m_selection->selectedPaths(), QStringList{QStringLiteral("1 1 0")});
        QCOMPARE(base.count(), 1);
        QCOMPARE(page.count(), 1);
        QCOMPARE(container.count(), 1);

        // Within the same page only the base changes.
        QVERIFY(m_selection->setCurrentPath(QStringLiteral("1 1")));
        QVERIFY(!m_selection->currentBlock());
        QCOMPARE(page.count(), 1);
        QCOMPARE(base.count(), 2);

        // A path that names nothing makes the magazine current.
        QVERIFY(!m_selection->setCurrentPath(QStringLiteral("5 5")));
        QCOMPARE(m_selection->currentBase(), static_cast<CBase *>(magazine()));
        QVERIFY(!m_selection->currentPage());
        QCOMPARE(m_selection->currentPagesContainer(), static_cast<CPagesContainer *>(magazine()));

        m_selection->setCurrentPath(QStringLiteral("2 0"));
        m_selection->selectCurrentPage();
        QCOMPARE(m_selection->selectedPaths(), QStringList{QStringLiteral("2")});
    }

    // A current object that goes without a word reads as null, and whatever
    // takes its place is announced anew.
    void deletedCurrentObjectsReadAsNull()
    {
        threePages();
        QVERIFY(m_selection->setCurrentPath(QStringLiteral("2 0")));
        delete m_selection->currentBlock();
        QVERIFY(!m_selection->currentBlock());
        QVERIFY(!m_selection->currentBase());
        CProject::instance()->reset();
        magazine()->createPage();
        m_model->reset();
        QSignalSpy base(m_selection, &CSelection::currentBaseChanged);
        m_selection->setSelectedPaths({QStringLiteral("0")});
        QCOMPARE(base.count(), 1);
        QCOMPARE(m_selection->currentPage(), static_cast<CPage *>(magazine()->childAt(0)));
    }

    void treeInStepBothWays()
    {
        threePages();
        m_selection->setSelectedPaths({QStringLiteral("2 0"), QStringLiteral("0")});
        QCOMPARE(treePaths(), (QStringList{QStringLiteral("0"), QStringLiteral("2 0")}));
        QCOMPARE(m_tree->selectionModel()->currentIndex(), m_model->indexByPath(QStringLiteral("2 0")));

        // What the author selects in the tree becomes the selection.
        m_tree->selectionModel()->select(m_model->indexByPath(QStringLiteral("1 1")),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(m_selection->selectedPaths(), QStringList{QStringLiteral("1 1")});
        QCOMPARE(m_selection->currentPath(), QStringLiteral("1 1"));

        // The magazine has no row: an empty selection makes it current and
        // leaves the tree without a selected row.
        m_selection->setSelectedPaths({});
        QCOMPARE(m_selection->currentBase(), static_cast<CBase *>(magazine()));
        QVERIFY(treePaths().isEmpty());
    }

    void pageViewShowsThePageOfTheCurrentObject()
    {
        threePages();
        CPage *first = static_cast<CPage *>(magazine()->childAt(0));
        CPage *second = static_cast<CPage *>(magazine()->childAt(1));
        CPage *third = static_cast<CPage *>(magazine()->childAt(2));
        QVERIFY(controller()->setCurrentPageNumber(0, false));
        QCOMPARE(controller()->m_currentPage, first);

        // A page chosen in the tree, then an item of another page.
        m_tree->selectionModel()->select(m_model->indexByPath(QStringLiteral("1")),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(controller()->m_currentPage, second);
        m_tree->selectionModel()->select(m_model->indexByPath(QStringLiteral("2 0")),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(controller()->m_currentPage, third);
        // The selected item stands on the shown page, so it is highlighted.
        QVERIFY(m_selection->currentPageHaveSelectedItem());
        QCOMPARE(m_selection->highlightedPaths(), QStringList{QStringLiteral("2 0")});

        // A group brings its blocks into the highlight.
        m_selection->setSelectedPaths({QStringLiteral("1 1")});
        QCOMPARE(controller()->m_currentPage, second);
        QCOMPARE(m_selection->highlightedPaths(), (QStringList{QStringLiteral("1 1"), QStringLiteral("1 1 0")}));

        // The magazine has no page of its own: the view stays where it is.
        m_selection->setSelectedPaths({});
        QCOMPARE(controller()->m_currentPage, second);
        QVERIFY(!m_selection->currentPageHaveSelectedItem());

        // The view turning by itself makes its page current.
        m_selection->setSelectedPaths({QStringLiteral("1 0")});
        QVERIFY(controller()->setCurrentPageNumber(0, false));
        QTRY_COMPARE(m_selection->selectedPaths(), QStringList{QStringLiteral("0")});
        QCOMPARE(m_selection->currentPage(), first);
    }

    void delayedSelection()
    {
        threePages();
        m_selection->doDelayedSelection(QStringLiteral("0"));
        m_selection->doDelayedSelection(QStringLiteral("1"));
        m_selection->doDelayedSelection(QStringLiteral("2"));
        QCOMPARE(m_selection->selectedPaths(), QStringList{QString()});
        QTRY_COMPARE(m_selection->selectedPaths(), QStringList{QStringLiteral("2")});

        // One that comes due during a reset is dropped.
        m_selection->setSelectedPaths({QStringLiteral("1")});
        m_selection->doDelayedSelection(QStringLiteral("0"));
        // The project announces a reset; the model follows it.
        emit CProject::instance()->resetInProgressChanged(true);
        QVERIFY(m_model->isResetInProgress());
        // It comes due on the next turn.
        QVERIFY(runQueuedWork());
        QCOMPARE(m_selection->selectedPaths(), QStringList{QStringLiteral("1")});
        emit CProject::instance()->resetInProgressChanged(false);
    }

    void afterCommands()
    {
        threePages();
        auto *block = new CBlock(static_cast<CPage *>(magazine()->childAt(0)), CBlock::Web);
        const unsigned int first = magazine()->childAt(2)->id();
        m_selection->selectByIds({block->id(), first});
        QCOMPARE(m_selection->selectedPaths(), (QStringList{QStringLiteral("0 0"), QStringLiteral("2")}));
        // An id that no longer resolves leaves the selection alone.
        m_selection->selectByIds({987654u});
        QCOMPARE(m_selection->selectedPaths(), (QStringList{QStringLiteral("0 0"), QStringLiteral("2")}));
    }

    void pathOnPageComparesWholeRows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("on");
        QTest::newRow("the page itself") << "1" << "1" << true;
        QTest::newRow("a block of it") << "1 2" << "1" << true;
        QTest::newRow("another page with the same digits") << "10 2" << "1" << false;
        QTest::newRow("the magazine") << "" << "1" << false;
        QTest::newRow("anything on the magazine") << "4 2" << "" << true;
        QTest::newRow("deeper page") << "1 0 3" << "1 0" << true;
        QTest::newRow("sibling") << "1 1" << "1 0" << false;
        QTest::newRow("not a path") << "1 x" << "1" << false;
    }

    void pathOnPageComparesWholeRows()
    {
        QFETCH(QString, path);
        QFETCH(QString, page);
        QFETCH(bool, on);
        QCOMPARE(CSelection::isPathOnPage(path, page), on);
    }

    void insertionsAreFollowed_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("childId");
        QTest::addColumn<bool>("insertion");
        QTest::newRow("plain") << -1 << 0 << false;
        QTest::newRow("item inserted") << int(CommandInsertItem) << 0 << true;
        QTest::newRow("page added") << int(CommandAddPage) << 0 << true;
        QTest::newRow("widget added") << int(CommandAddBlock) << 0 << true;
        QTest::newRow("group added") << int(CommandAddBlockGroup) << 0 << true;
        QTest::newRow("deletion") << int(CommandDeleteItem) << 0 << false;
        QTest::newRow("macro of an insertion") << -1 << int(CommandAddBlock) << true;
        QTest::newRow("macro of a deletion") << -1 << int(CommandDeleteItem) << false;
        // Only a move command knows what it moved.
        QTest::newRow("move id, no move") << int(CommandMoveItem) << 0 << false;
    }

    void insertionsAreFollowed()
    {
        QFETCH(int, id);
        QFETCH(int, childId);
        QFETCH(bool, insertion);
        IdCommand command(id);
        if (childId)
            new IdCommand(childId, &command);
        const CSelection::CommandFollowUp followUp = CSelection::followUpOf(&command);
        QCOMPARE(followUp.insertion, insertion);
        QVERIFY(followUp.movedIds.isEmpty());
    }
};

QUILLON_TEST_MAIN(TestSelection)
#include "tst_selection.moc"
