/*
 * Checks copying, pasting, deleting and moving of project items by writing the project as a string
 * of titles and comparing it before and after each command. build() makes the same small project
 * for each test, and the tests then name its objects by row paths. The clipboard does not change
 * the tree itself: it emits a command, which run() hands to the fake editor's undo stack before it
 * updates the selection. Most checks therefore look at three things together: the tree, the number
 * of undo steps and the selected paths. The m_align flag decides whether a command also lays the
 * affected pages out again.
 */
#include "testmain.h"

#include "editor/selectionfixture.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "project/citemclipboard.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "actions/cscriptseditor.h"
#include "layout/cblockplacer.h"
#include "model/cmoveitemcommand.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>

// The item clipboard on a small project, checked on the tree after each
// command, its undo and its redo: what is copied, where pastes go, what a
// deletion takes and selects afterwards, and the moves.
class TestItemClipboard : public QObject
{
    Q_OBJECT

    SelectionFixture m_fixture;
    // The editor, model, selection and properties belong to m_fixture and are only borrowed here.
    // The window and the clipboard are created and deleted by this class.
    FakeEditor *m_editor = nullptr;
    CEditorContentModel *m_model = nullptr;
    CSelection *m_selection = nullptr;
    CEditorProperties *m_properties = nullptr;
    QMainWindow *m_window = nullptr;
    CItemClipboard *m_clipboard = nullptr;
    // Read by the clipboard through a query each time it needs the answer, so a test can switch
    // alignment on for a single command. build() does not reset it, so a test that sets it has to
    // clear it again.
    bool m_align = false;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }
    QUndoStack &stack() const { return m_editor->stack; }
    // A path lists the rows from the magazine downwards, separated by blanks: "0 3 0" is the first
    // child of the fourth child of the first page, which is w after build(). Rows shift when
    // something in front is inserted or deleted, so look an object up again after such a command.
    CBase *at(const QString &path) const { return CProject::instance()->baseByPath(path); }

    // What the main window does with a command: push it, then select what
    // was inserted or moved.
    void run(CUndoCommand *command)
    {
        // An insertion can be the command itself or a direct child of a composite step, for
        // example when a placement is recorded along with it. This has to be worked out before the
        // command is handed over, because an undo stack owns what is pushed and may delete it.
        bool insertion = command->id() == CommandInsertItem;
        for (int i = 0; i < command->childCount(); ++i)
            insertion = insertion || command->child(i)->id() == CommandInsertItem;
        m_editor->execCommand(command);
        if (insertion)
            m_selection->selectLastInserted();
    }

    static QString describe(const CBase *base)
    {
        // Child pages and page items share one list of children, so their relative order shows in
        // the result. An object without children is written without braces: once d is deleted, its
        // page is just "child", not "child{}".
        QStringList children;
        for (const CBase *child : base->children())
            children << describe(child);
        return children.isEmpty() ? base->title()
                                  : base->title() + QLatin1Char('{') + children.join(QLatin1Char(' ')) + QLatin1Char('}');
    }

    // The project as titles: first{a b c g{w}} second{child{d} e} third{x y z}
    QString tree() const
    {
        QStringList pages;
        for (const CBase *page : magazine()->children())
            pages << describe(page);
        return pages.join(QLatin1Char(' '));
    }

    static CBlock *block(CBase *parent, const QString &title, double x = 0.1)
    {
        // The container is passed as a plain CBase so that pages and groups can both be given. It
        // must be a CItemsContainer, or the cast yields null. Coordinates are fractions of the
        // page, where 0, 0, 1, 1 is the whole page.
        auto *b = new CBlock(dynamic_cast<CItemsContainer *>(parent), CBlock::Text);
        b->setTitle(title);
        b->setGeometry(x, 0.2, 0.1, 0.1);
        return b;
    }

    void build()
    {
        // The undo stack is emptied before the project is reset, so that no command is left that
        // refers to objects of the previous project.
        stack().clear();
        CProject::instance()->reset();
        CPage *first = magazine()->createPage();
        first->setTitle(QStringLiteral("first"));
        block(first, QStringLiteral("a"));
        block(first, QStringLiteral("b"));
        block(first, QStringLiteral("c"));
        auto *group = new CBlockGroup(first);
        group->setTitle(QStringLiteral("g"));
        block(group, QStringLiteral("w"));
        CPage *second = magazine()->createPage();
        second->setTitle(QStringLiteral("second"));
        // Created before e, which gives the child page row 0 and e row 1. The resulting paths are
        // "1 0" for child, "1 0 0" for d and "1 1" for e.
        CPage *child = second->createPage();
        child->setTitle(QStringLiteral("child"));
        block(child, QStringLiteral("d"));
        block(second, QStringLiteral("e"));
        CPage *third = magazine()->createPage();
        third->setTitle(QStringLiteral("third"));
        // These three get different x positions, so that a test can tell whether a layout has
        // moved them and whether undo has put them back. The tests rely on y being at 0.4, 0.2
        // with a size of 0.1 by 0.1.
        block(third, QStringLiteral("x"), 0.1);
        block(third, QStringLiteral("y"), 0.4);
        block(third, QStringLiteral("z"), 0.7);
        // The objects above were created directly, not through commands, so the model has to be
        // told to read the tree again before paths are selected.
        m_model->reset();
        m_clipboard->clear();
        m_selection->setSelectedPaths({});
        // A failed comparison here returns from build() only. The test is marked as failed, but
        // its function goes on.
        QCOMPARE(tree(), original());
    }

    static QString original()
    {
        return QStringLiteral("first{a b c g{w}} second{child{d} e} third{x y z}");
    }

    void copy(const QStringList &paths)
    {
        // Copying works on the selection, so this helper replaces it. A test has to select its
        // paste target after calling copy(), not before.
        m_selection->setSelectedPaths(paths);
        m_clipboard->copyItem();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_editor = m_fixture.editor;
        m_model = m_fixture.model;
        m_selection = m_fixture.selection;
        m_properties = m_fixture.properties;
        m_window = new QMainWindow;
        m_clipboard = new CItemClipboard(m_selection, m_model, magazine(), m_properties, m_window);
        m_clipboard->setAlignmentQuery([this] { return m_align; });
        connect(m_clipboard, &CItemClipboard::execCommand, this, &TestItemClipboard::run);
    }

    void cleanupTestCase()
    {
        // The clipboard was built on the fixture's selection, model and properties and on
        // m_window, so it goes first and the fixture is stopped last.
        delete m_clipboard;
        delete m_window;
        m_fixture.stop();
    }

    void copyTakesTheOutermostObjectsInTreeOrder()
    {
        build();
        // Created after build(), which clears the clipboard itself, so that the spy counts just
        // the three copies below.
        QSignalSpy changed(m_clipboard, &CItemClipboard::changed);
        // A page with one of its widgets: the page alone.
        copy({QStringLiteral("0 1"), QStringLiteral("0")});
        QCOMPARE(m_clipboard->state().objects.size(), 1);
        QCOMPARE(m_clipboard->state().objects.first()->title(), QStringLiteral("first"));
        QVERIFY(m_clipboard->state().hasPages && !m_clipboard->state().hasPageItems);
        // The clipboard holds a detached copy, not the page in the project, hence no parent.
        QVERIFY(!m_clipboard->state().objects.first()->parentBase());
        // Tree order, whatever the order of the selection.
        copy({QStringLiteral("2 2"), QStringLiteral("0 3 0"), QStringLiteral("2 0")});
        QStringList titles;
        for (const CBase *object : m_clipboard->state().objects)
            titles << object->title();
        // The selection was z, w, x. In the tree w comes first, inside the group of the first
        // page, followed by x and z of the third.
        QCOMPARE(titles, (QStringList{"w", "x", "z"}));
        QVERIFY(m_clipboard->state().hasPageItems && !m_clipboard->state().hasPages);
        // Nothing selected: the clipboard is emptied, and nothing is offered.
        copy({});
        QVERIFY(m_clipboard->state().isEmpty());
        QVERIFY(!m_clipboard->state().hasPageItems && !m_clipboard->state().hasPages);
        m_selection->setSelectedPath(QStringLiteral("2 0"));
        QVERIFY(!m_clipboard->canPasteInto() && !m_clipboard->canPasteAfter());
        // Copying an empty selection is announced as well, which makes three signals for three
        // copies. None of them adds an undo step.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(stack().count(), 0);
    }

    void pastes_data()
    {
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("into");
        QTest::addColumn<QString>("after"); // the tree; empty: refused
        QTest::addColumn<QString>("selected");

        QTest::newRow("pages into a group") << QStringList{"1"} << "0 3" << true << QString() << QString();
        // Child pages stay in front of the page's widgets: third goes in after child but before e,
        // so it gets row 1 and e moves to row 2.
        QTest::newRow("pages into a page, as child pages")
            << QStringList{"2"} << "1" << true
            << "first{a b c g{w}} second{child{d} third{x y z} e} third{x y z}"
            << "1 1";
        QTest::newRow("a widget into a group")
            << QStringList{"0 0"} << "0 3" << true << "first{a b c g{w a}} second{child{d} e} third{x y z}"
            << "0 3 1";
        QTest::newRow("a widget into a widget") << QStringList{"0 0"} << "0 1" << true << QString() << QString();
        QTest::newRow("a widget after a widget")
            << QStringList{"2 2"} << "0 0" << false << "first{a z b c g{w}} second{child{d} e} third{x y z}"
            << "0 1";
        // A child page pasted after a top-level page becomes a top-level page itself, at row 1,
        // and takes its widget d along.
        QTest::newRow("a page after a page")
            << QStringList{"1 0"} << "0" << false << "first{a b c g{w}} child{d} second{child{d} e} third{x y z}"
            << "1";
        QTest::newRow("a widget after a page") << QStringList{"0 0"} << "1" << false << QString() << QString();
        QTest::newRow("a page after a widget") << QStringList{"2"} << "0 0" << false << QString() << QString();
        // Pasting after an object needs copies of the same kind as that object. A mixture of a
        // page and a widget can match neither.
        QTest::newRow("pages and widgets never after anything")
            << QStringList{"1 0", "2 0"} << "2 1" << false << QString() << QString();
    }

    void pastes()
    {
        QFETCH(QStringList, copied);
        QFETCH(QString, current);
        QFETCH(bool, into);
        QFETCH(QString, after);
        QFETCH(QString, selected);
        build();
        copy(copied);
        m_selection->setSelectedPath(current);
        const bool done = into ? m_clipboard->pasteItemInto() : m_clipboard->pasteItemAfter();
        // The return value has to agree with the table: false exactly where no resulting tree is
        // given. A refused paste must also leave no empty step on the stack.
        QCOMPARE(done, !after.isEmpty());
        if (after.isEmpty()) {
            QCOMPARE(stack().count(), 0);
            QCOMPARE(tree(), original());
            return;
        }
        QCOMPARE(stack().count(), 1);
        QCOMPARE(tree(), after);
        QCOMPARE(m_selection->currentPath(), selected);
        stack().undo();
        QCOMPARE(tree(), original());
        stack().redo();
        QCOMPARE(tree(), after);
    }

    void everyPasteIsACopyOfItsOwn()
    {
        build();
        copy({QStringLiteral("2 0")});
        // Later edits of the original do not reach the clipboard.
        at(QStringLiteral("2 0"))->setTitle(QStringLiteral("x2"));
        // Each paste goes behind the object selected at that time: after z at "2 2" the first copy
        // becomes "2 3", and after that one the second becomes "2 4". Both carry the title x from
        // the time of copying, not x2.
        m_selection->setSelectedPath(QStringLiteral("2 2"));
        QVERIFY(m_clipboard->pasteItemAfter());
        m_selection->setSelectedPath(QStringLiteral("2 3"));
        QVERIFY(m_clipboard->pasteItemAfter());
        QCOMPARE(tree(), QStringLiteral("first{a b c g{w}} second{child{d} e} third{x2 y z x x}"));
        CBase *one = at(QStringLiteral("2 3"));
        CBase *two = at(QStringLiteral("2 4"));
        // Each pasted object needs an id of its own, different from the other paste and from the
        // original. The title change below then shows that the pastes share no data with each
        // other or with the clipboard's object.
        QVERIFY(one->id() != two->id());
        QVERIFY(one->id() != at(QStringLiteral("2 0"))->id());
        one->setTitle(QStringLiteral("changed"));
        QCOMPARE(two->title(), QStringLiteral("x"));
        QCOMPARE(m_clipboard->state().objects.first()->title(), QStringLiteral("x"));

        // With nothing selected the magazine is current, which holds no
        // widgets.
        m_selection->setSelectedPaths({});
        QVERIFY(!m_clipboard->pasteItemInto());
        QCOMPARE(stack().count(), 2);
    }

    void focusInAToolWindowKeepsCopyAndPaste()
    {
        build();
        auto *field = new QLineEdit(m_window);
        m_window->setCentralWidget(field);
        auto *actions = new CScriptsEditor(m_model, m_window);
        auto *actionsField = new QLineEdit(actions);
        m_window->show();
        actions->show();
        QApplication::setActiveWindow(actions);
        actionsField->setFocus();
        // Focus changes arrive through the event loop, so the test waits for them before it relies
        // on them.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(actionsField));
        QVERIFY(!CItemClipboard::isMainWindowInFocus(m_window));
        m_selection->setSelectedPath(QStringLiteral("0 0"));
        m_clipboard->whenCopyAction();
        QVERIFY(m_clipboard->state().isEmpty());
        // copyItem() does not look at the focus, unlike whenCopyAction(). Filling the clipboard
        // this way means that the focus alone can be the reason why the paste action does nothing.
        m_clipboard->copyItem();
        m_clipboard->whenPasteAction();
        QCOMPARE(stack().count(), 0);

        QApplication::setActiveWindow(m_window);
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
        QVERIFY(CItemClipboard::isMainWindowInFocus(m_window));
        // The current object is still a, which cannot hold a widget. The action falls back to
        // pasting after it, giving "a a b c".
        m_clipboard->whenPasteAction(); // not into a widget, so after it
        QCOMPARE(tree(), QStringLiteral("first{a a b c g{w}} second{child{d} e} third{x y z}"));
        delete actions;
        m_window->hide();
    }

    void whatIsSelectedAfterADeletion_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        // The selection goes to the object that takes over the deleted row, else to the one before
        // it, else to the parent. Deleting y at "2 1" moves z up to "2 1"; deleting z at "2 2"
        // leaves no such row, so y is selected; deleting d leaves its page.
        QTest::newRow("the last of three") << "2 2" << "2 1" << "third{x y}";
        QTest::newRow("the middle one") << "2 1" << "2 1" << "third{x z}";
        QTest::newRow("an only child") << "1 0 0" << "1 0" << "second{child e}";
    }

    void whatIsSelectedAfterADeletion()
    {
        QFETCH(QString, deleted);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        build();
        m_selection->setSelectedPath(deleted);
        m_clipboard->deleteSelectedItems();
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().text(0), QStringLiteral("Delete items"));
        QVERIFY2(tree().contains(after), qPrintable(tree()));
        QTRY_COMPARE(m_selection->selectedPaths(), QStringList{selected});
        stack().undo();
        QCOMPARE(tree(), original());
    }

    void deletionTakesWhatIsInsideAlong()
    {
        build();
        // The magazine is never deleted.
        m_selection->setSelectedPaths({QString(), QStringLiteral("0 1")});
        // Selecting the magazine stops the whole deletion: b, selected along with it, stays too.
        m_clipboard->deleteSelectedItems();
        QCOMPARE(stack().count(), 0);
        // A page and one of its widgets: one deletion, of the page.
        m_selection->setSelectedPaths({QStringLiteral("0 1"), QStringLiteral("0")});
        m_clipboard->deleteSelectedItems();
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().command(0)->childCount(), 1);
        QCOMPARE(tree(), QStringLiteral("second{child{d} e} third{x y z}"));
        // Named twice, deleted once: the next sibling stays.
        QVERIFY(m_clipboard->requestPathsToBeDeleted({QStringLiteral("1 0"), QStringLiteral("1 0")}));
        // With the first page gone, third is page 1, so "1 0" names x. Deleting by that path a
        // second time would have hit y, which has moved up to row 0.
        QCOMPARE(tree(), QStringLiteral("second{child{d} e} third{y z}"));
        stack().undo();
        stack().undo();
        QCOMPARE(tree(), original());
    }

    void aListWithABadPathIsRefusedWhole_data()
    {
        QTest::addColumn<QStringList>("paths");
        // Each row pairs a usable path with a bad one. The usable one comes first, so a deletion
        // that checked paths one by one would already have changed the tree.
        QTest::newRow("names nothing") << QStringList{"0 0", "7 7"};
        QTest::newRow("not a path") << QStringList{"0 1", "x"};
        QTest::newRow("the magazine") << QStringList{"2 0", ""};
    }

    void aListWithABadPathIsRefusedWhole()
    {
        QFETCH(QStringList, paths);
        build();
        // The expected warning is also required: a test fails if an ignored message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "requestPathsToBeDeleted.*Incorrect path in deletion list")));
        QVERIFY(!m_clipboard->requestPathsToBeDeleted(paths));
        QCOMPARE(stack().count(), 0);
        QCOMPARE(tree(), original());
    }

    void deletionReplacesEachPageOnce()
    {
        build();
        m_align = true;
        m_properties->setPageLayout(CEnums::Table1ToX);
        const CPageItem *e = static_cast<CPageItem *>(at(QStringLiteral("1 1")));
        // Deleting the first page moves second from row 1 to row 0 and third from row 2 to row 1.
        // A placement aimed at the wrong row could hit e instead of y, so its geometry is kept for
        // comparison.
        const QRectF untouched(e->x(), e->y(), e->width(), e->height());
        // Two widgets of the third page, and the first page in front of it.
        m_selection->setSelectedPaths({QStringLiteral("2 0"), QStringLiteral("0"), QStringLiteral("2 2")});
        m_clipboard->deleteSelectedItems();
        m_align = false;
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().text(0), QStringLiteral("Delete items"));
        // Three removals, for first, x and z, and one placement. The third page loses two widgets
        // but is laid out once, and a page that is itself deleted needs no layout.
        QCOMPARE(stack().command(0)->childCount(), 4);
        QCOMPARE(tree(), QStringLiteral("second{child{d} e} third{y}"));
        // The one widget left fills its page; the page that moved up in
        // front of it is not touched.
        const CPageItem *y = static_cast<CPageItem *>(at(QStringLiteral("1 0")));
        QCOMPARE(QRectF(y->x(), y->y(), y->width(), y->height()), QRectF(0, 0, 1, 1));
        QCOMPARE(QRectF(e->x(), e->y(), e->width(), e->height()), untouched);
        stack().undo();
        QCOMPARE(tree(), original());
        // Undo puts the first page and x back, so y is found at "2 1" again, with the geometry
        // build() gave it.
        y = static_cast<CPageItem *>(at(QStringLiteral("2 1")));
        QCOMPARE(QRectF(y->x(), y->y(), y->width(), y->height()), QRectF(0.4, 0.2, 0.1, 0.1));
        stack().redo();
        QCOMPARE(tree(), QStringLiteral("second{child{d} e} third{y}"));
        y = static_cast<CPageItem *>(at(QStringLiteral("1 0")));
        QCOMPARE(QRectF(y->x(), y->y(), y->width(), y->height()), QRectF(0, 0, 1, 1));
    }

    // With auto-alignment on, the pages that gain or lose widgets through a
    // paste or a move are laid out again inside the same step.
    void placementInTheSameStep_data()
    {
        QTest::addColumn<int>("kind"); // 0 paste into, 1 paste after, 2 move
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("placed");
        QTest::newRow("paste into a page") << 0 << "0" << "first{a b c g{w} x}" << QStringList{"0"};
        QTest::newRow("paste after a widget") << 1 << "1 1" << "second{child{d} e x}" << QStringList{"1"};
        // A move changes two pages: first loses a and third gains it at row 1, so both have to be
        // laid out.
        QTest::newRow("move to another page")
            << 2 << "0 0" << "first{b c g{w}} second{child{d} e} third{x a y z}" << QStringList{"0", "2"};
    }

    void placementInTheSameStep()
    {
        QFETCH(int, kind);
        QFETCH(QString, current);
        QFETCH(QString, after);
        QFETCH(QStringList, placed);
        build();
        m_properties->setPageLayout(CEnums::Table1ToX);
        copy({QStringLiteral("2 0")});
        m_align = true;
        m_selection->setSelectedPath(current);
        if (kind == 0)
            QVERIFY(m_clipboard->pasteItemInto());
        else if (kind == 1)
            QVERIFY(m_clipboard->pasteItemAfter());
        else
            m_clipboard->moveItem(current, QStringLiteral("2"), 1);
        m_align = false;
        QCOMPARE(stack().count(), 1);
        QVERIFY2(tree().contains(after), qPrintable(tree()));
        // The expected rectangles come from the placer itself, for the number of blocks the page
        // has now, not counting shadows. The block at index i must have the rectangle at index i.
        auto laidOut = [this](const QString &path) {
            const auto *page = static_cast<CPage *>(at(path));
            const QList<QRectF> expected =
                CBlockPlacer::generateLayout(page->blocksCountWithoutShadows(), CEnums::Table1ToX,
                                             QSize(page->magazine()->width(), page->magazine()->height()));
            for (int i = 0; i < expected.size(); ++i) {
                const CBlock *b = page->blockAtIndexWithoutShadows(i);
                if (QRectF(b->x(), b->y(), b->width(), b->height()) != expected.at(i))
                    return false;
            }
            return true;
        };
        for (const QString &page : qAsConst(placed))
            QVERIFY2(laidOut(page), qPrintable(page));
        stack().undo();
        QCOMPARE(tree(), original());
        // In the move case the third page had been laid out again, so this shows that undo takes
        // back the placement and not just the move.
        const CPageItem *y = static_cast<CPageItem *>(at(QStringLiteral("2 1")));
        QCOMPARE(QRectF(y->x(), y->y(), y->width(), y->height()), QRectF(0.4, 0.2, 0.1, 0.1));
        // Alignment is switched off by now, so the layout checked after redo can come only from
        // what the step recorded.
        stack().redo();
        for (const QString &page : qAsConst(placed))
            QVERIFY2(laidOut(page), qPrintable(page));
    }

    void moves_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("after"); // empty: no move
        QTest::addColumn<QString>("selected");
        QTest::newRow("the first child up") << "2 0" << false << QString() << QString();
        QTest::newRow("the last widget of a page down") << "2 2" << true << QString() << QString();
        QTest::newRow("a widget last in its group down") << "0 3 0" << true << QString() << QString();
        QTest::newRow("a group last among its siblings down") << "0 3" << true << QString() << QString();
        // Child pages and widgets do not change places with each other, although they are
        // neighbours in the same list. A group counts as a page item, so c and g can swap.
        QTest::newRow("the last child page down, onto a widget") << "1 0" << true << QString() << QString();
        QTest::newRow("a widget up, onto a child page") << "1 1" << false << QString() << QString();
        QTest::newRow("the magazine") << "" << true << QString() << QString();
        QTest::newRow("a widget up") << "2 1" << false << "third{y x z}" << "2 0";
        QTest::newRow("a widget down") << "2 1" << true << "third{x z y}" << "2 2";
        QTest::newRow("a widget down onto its group") << "0 2" << true << "first{a b g{w} c}" << "0 3";
        QTest::newRow("a page down") << "1" << true << "first{a b c g{w}} third{x y z} second{child{d} e}"
                                     << "2";
    }

    void moves()
    {
        QFETCH(QString, current);
        QFETCH(bool, down);
        QFETCH(QString, after);
        QFETCH(QString, selected);
        build();
        m_selection->setSelectedPath(current);
        if (down)
            m_clipboard->moveCurrentDown();
        else
            m_clipboard->moveCurrentUp();
        if (after.isEmpty()) {
            QCOMPARE(stack().count(), 0);
            QCOMPARE(tree(), original());
            return;
        }
        QCOMPARE(stack().count(), 1);
        QVERIFY2(tree().contains(after), qPrintable(tree()));
        // The selection follows the moved object to its new row.
        QCOMPARE(m_selection->selectedPaths(), QStringList{selected});
        stack().undo();
        QCOMPARE(tree(), original());
        stack().redo();
        QVERIFY(tree().contains(after));
    }

    void moveIntoAnotherParent()
    {
        build();
        // Two widgets are selected, but moveItem() takes its object from the path it is given.
        // Afterwards the moved widget alone is selected, and y, at "2 1" before, has gone to "2
        // 2".
        m_selection->setSelectedPaths({QStringLiteral("0 0"), QStringLiteral("2 1")});
        // Before the widget that has row 1 of the third page now.
        m_clipboard->moveItem(QStringLiteral("0 0"), QStringLiteral("2"), 1);
        QCOMPARE(tree(), QStringLiteral("first{b c g{w}} second{child{d} e} third{x a y z}"));
        QCOMPARE(m_selection->selectedPaths(), QStringList{QStringLiteral("2 1")});
        // A page never goes into a group, nor a group into its own item.
        m_clipboard->moveItem(QStringLiteral("1"), QStringLiteral("0 2"), 0);
        // Since a has left the first page, the group is at "0 2" and its widget w at "0 2 0". None
        // of these three calls may add a step, and the last asks for row 9 in a page that now has
        // four widgets.
        m_clipboard->moveItem(QStringLiteral("0 2"), QStringLiteral("0 2 0"), 0);
        m_clipboard->moveItem(QStringLiteral("2 0"), QStringLiteral("2"), 9);
        QCOMPARE(stack().count(), 1);
    }

    // A shadow goes where its master goes: no move of its own is made, up,
    // down or to another place.
    void aShadowStaysWithItsMaster()
    {
        build();
        // Making e a master block gives the child page of second a shadow of it, without a
        // command, so the model is reset afterwards.
        static_cast<CBlock *>(at(QStringLiteral("1 1")))->setMasterBlock(true);
        m_model->reset();
        const CBase *child = at(QStringLiteral("1 0"));
        QString shadow;
        // The shadow is searched for by its property, so the test does not depend on the row it
        // gets beside d.
        for (int row = 0; row < child->childrenCount(); ++row) {
            const auto *item = qobject_cast<const CPageItem *>(child->childAt(row));
            if (item && item->isShadow())
                shadow = CBasePath::ofBase(item).toString();
        }
        QVERIFY(!shadow.isEmpty());
        // Taken at this point because original() describes the project without a shadow.
        const QString before = tree();
        m_selection->setSelectedPath(shadow);
        m_clipboard->moveCurrentUp();
        m_clipboard->moveCurrentDown();
        m_clipboard->moveItem(shadow, QStringLiteral("2"), 0);
        // The command factory is asked directly too, so the refusal does not rest on the clipboard
        // alone. It must return no command for another page nor for the shadow's own page, "1 0".
        QVERIFY(!CMoveItemCommand::moveBases(m_model, {shadow}, QStringLiteral("2"), -1, nullptr));
        QVERIFY(!CMoveItemCommand::moveBases(m_model, {shadow}, QStringLiteral("1 0"), 0, nullptr));
        QCOMPARE(stack().count(), 0);
        QCOMPARE(tree(), before);
    }
};

QUILLON_TEST_MAIN(TestItemClipboard)
#include "tst_itemclipboard.moc"
