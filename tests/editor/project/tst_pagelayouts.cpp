/*
 * Runs CPageLayouts against a small project whose geometry and undo history can be counted
 * exactly. The fixture lends the editor, model, selection and properties, and build() refills the
 * project at the start of a test so that each counts undo steps from zero. Commands that
 * CPageLayouts emits pass through beginCommand, the editor's execCommand and endCommand, the same
 * bracket that some tests open by hand to act as a command. Questions are answered from m_answer
 * and recorded in m_questions, while UsageLog catches the usage reports. Most checks compare lists
 * of rectangles taken before a step, after it, and after undo or redo.
 */
#include "testmain.h"

#include "editor/selectionfixture.h"

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "project/cpagelayouts.h"
#include "io/cproject.h"
#include "controls/cactiongroup.h"
#include "model/cpageitemgeometrycommand.h"
#include "model/cupdatepagelayoutcommand.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

namespace {

// The usage reports written meanwhile.
class UsageLog
{
public:
    // Qt's message handler is a plain function without user data, so the list is reached through
    // the static pointer. Only one log may live at a time: a second would take over the pointer
    // and clear it when it ends.
    UsageLog()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&UsageLog::handle);
    }
    // A failing check returns from the test early; since the log is a local object, the former
    // handler is still put back.
    ~UsageLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    QStringList lines() const { return m_lines; }

private:
    // Keeps reports of the one category and cuts everything up to the first ") ", so "a(b) Menu x"
    // is stored as "Menu x". Other info and debug messages are dropped while the log lives;
    // warnings and worse still reach stderr.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_lines && qstrcmp(context.category, "core.analytics") == 0)
            s_lines->append(message.mid(message.indexOf(QLatin1String(") ")) + 2));
        else if (type != QtInfoMsg && type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    }
    static QStringList *s_lines;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

QStringList *UsageLog::s_lines = nullptr;

// The cast is unchecked, so base must really be a CPageItem. The rectangle is a copy, which lets
// lists taken before a command be compared after it.
QRectF rectOf(const CBase *base)
{
    const auto *item = static_cast<const CPageItem *>(base);
    return QRectF(item->x(), item->y(), item->width(), item->height());
}

} // namespace

// Page layouts on their own: what a chosen layout places, when a page is
// re-placed after a change, the question that goes with it, the
// orientation and the geometry copy, each checked after undo and redo.
class TestPageLayouts : public QObject
{
    Q_OBJECT

    SelectionFixture m_fixture;
    // This pointer and the next three are borrowed from m_fixture in initTestCase and are not
    // deleted here.
    FakeEditor *m_editor = nullptr;
    CEditorContentModel *m_model = nullptr;
    CSelection *m_selection = nullptr;
    CEditorProperties *m_properties = nullptr;
    // Parent of the box, the menu, the button and the two actions below, which are deleted with
    // it.
    QWidget *m_window = nullptr;
    QCheckBox *m_box = nullptr;
    QMenu *m_menu = nullptr;
    QToolButton *m_button = nullptr;
    QAction *m_portrait = nullptr;
    QAction *m_landscape = nullptr;
    CPageLayouts *m_layouts = nullptr;
    QStringList m_questions;
    // Read at the moment a question comes up, so a test sets it before the call that may ask.
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }
    QUndoStack &stack() const { return m_editor->stack; }
    // A path lists child positions from the magazine down, counted from 0: "0 3 1" is the second
    // member of the group that is the fourth item of the first page.
    CBase *at(const QString &path) const { return CProject::instance()->baseByPath(path); }

    // Positions and sizes are fractions of the page: a widget that fills it has the rectangle 0,
    // 0, 1, 1.
    static CBlock *block(CBase *parent, double x, double y, double w = 0.1, double h = 0.1)
    {
        auto *b = new CBlock(dynamic_cast<CItemsContainer *>(parent), CBlock::Text);
        b->setGeometry(x, y, w, h);
        return b;
    }

    // A page with three widgets and a group of two; a second page with
    // four widgets, a third with one.
    void build(int width = 1920, int height = 1080)
    {
        // The history goes first, because its commands belong to the project that is about to be
        // emptied.
        stack().clear();
        CProject::instance()->reset();
        magazine()->setWidth(width);
        magazine()->setHeight(height);
        CPage *first = magazine()->createPage();
        block(first, 0.1, 0.1);
        block(first, 0.3, 0.5);
        block(first, 0.6, 0.2);
        // The group is the fourth item, path "0 3", with members "0 3 0" and "0 3 1". The first
        // page thus has four direct items, as many as the second, which the geometry copy depends
        // on.
        auto *group = new CBlockGroup(first);
        group->setGeometry(0.5, 0.5, 0.4, 0.4);
        block(group, 0.5, 0.5);
        block(group, 0.7, 0.7);
        CPage *second = magazine()->createPage();
        block(second, 0.0, 0.0);
        block(second, 0.2, 0.2);
        block(second, 0.4, 0.4);
        block(second, 0.6, 0.6);
        // Four different numbers, so that swapping x with y and width with height is visible: 0.1,
        // 0.2, 0.3, 0.4 becomes 0.2, 0.1, 0.4, 0.3.
        block(magazine()->createPage(), 0.1, 0.2, 0.3, 0.4);
        // Reset after the pages are built, so that the model starts from the finished tree before
        // the selection is set.
        m_model->reset();
        // The old project's objects are gone: the selection starts anew.
        m_selection->setSelectedPaths({});
        m_selection->setSelectedPath(QStringLiteral("0"));
        // A "locked" row leaves this property set to true, which would keep later tests from
        // placing anything.
        m_window->setProperty("disablePlacementUpdate", false);
        m_properties->setPageLayout(CEnums::Random);
        // Cleared a second time to drop whatever the setup itself may have pushed; the tests count
        // steps from 0.
        stack().clear();
    }

    // The content model's reset, as a load drives it.
    void setModelReset(bool inProgress)
    {
        // Called by name through the meta-object. A failing QVERIFY leaves only this helper: the
        // failure is recorded, but the calling test runs on.
        QVERIFY(QMetaObject::invokeMethod(m_model, "setResetInProgress", Q_ARG(bool, inProgress)));
    }

    // Lists the direct children in their order. A group counts as one rectangle and its members
    // are not listed.
    QList<QRectF> geometries(const QString &pagePath) const
    {
        QList<QRectF> rects;
        for (const CBase *base : at(pagePath)->children())
            rects << rectOf(base);
        return rects;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // Answers stored by an earlier run, such as "alignment", would otherwise decide whether a
        // question is asked.
        QSettings().clear();
        m_editor = m_fixture.editor;
        m_model = m_fixture.model;
        m_selection = m_fixture.selection;
        m_properties = m_fixture.properties;
        m_window = new QWidget;
        m_box = new QCheckBox(m_window);
        m_menu = new QMenu(m_window);
        // An action's position in the menu stands for the layout's number: choosingALayout looks
        // up the button's default action by the enum value, so the values it uses must lie between
        // 0 and 8.
        for (int i = 0; i < 9; ++i)
            m_menu->addAction(QStringLiteral("layout %1").arg(i));
        m_button = new QToolButton(m_window);
        m_portrait = new QAction(m_window);
        m_landscape = new QAction(m_window);
        m_portrait->setCheckable(true);
        m_landscape->setCheckable(true);
        // The magazine is handed over once, while build() resets the project again and again, so
        // the tests depend on reset() leaving that object in place.
        m_layouts = new CPageLayouts(m_selection, m_model, magazine(), m_properties, m_window);
        m_layouts->setAlignmentBox(m_box);
        m_layouts->setupPageLayoutToolButton(m_button, m_menu);
        // Brackets each emitted command. Placement requests that arrive while it runs are held
        // back until endCommand, which keeps them from pushing a step in the middle of another
        // one.
        connect(m_layouts, &CPageLayouts::execCommand, this, [this](CUndoCommand *command) {
            m_layouts->beginCommand(command);
            m_editor->execCommand(command);
            m_layouts->endCommand();
        });
        // As the main window does: the group follows the magazine's shape.
        connect(magazine(), &CMagazine::widthChanged, m_layouts, &CPageLayouts::syncOrientation);
        connect(magazine(), &CMagazine::heightChanged, m_layouts, &CPageLayouts::syncOrientation);
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_questions << box.text;
            return m_answer;
        });
    }

    // The handler goes first because it captures this object. The layouts go before the window
    // that holds the controls they were given, and the fixture stops last because the layouts use
    // its model and selection.
    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        delete m_layouts;
        delete m_window;
        m_fixture.stop();
    }

    // The expected paths are in sorted order, since the test sorts the command's paths before
    // comparing. An empty list means that no command may be pushed, although the layout itself is
    // still taken over.
    void choosingALayout_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("placed"); // the paths of the one command; empty: none
        QTest::addColumn<bool>("reported");

        QTest::newRow("a page: its items") << QStringList{"0"} << int(CEnums::Symmetric)
                                           << QStringList{"0 0", "0 1", "0 2", "0 3"} << true;
        QTest::newRow("a group: its items") << QStringList{"0 3"} << int(CEnums::TableXTo2)
                                            << QStringList{"0 3 0", "0 3 1"} << true;
        // A single widget has nothing to be arranged with, yet the choice is kept and reported.
        QTest::newRow("one widget: nothing") << QStringList{"0 1"} << int(CEnums::Symmetric) << QStringList()
                                             << true;
        // Selected in reverse order, but expected sorted.
        QTest::newRow("two widgets") << QStringList{"0 2", "0 0"} << int(CEnums::Table1ToX)
                                     << QStringList{"0 0", "0 2"} << true;
        // The member "0 3 1" drops out because its group is selected too, which leaves "0 1" and
        // "0 3" to be placed.
        QTest::newRow("a group and a widget inside it: the group")
            << QStringList{"0 3 1", "0 3", "0 1"} << int(CEnums::Table2ToX) << QStringList{"0 1", "0 3"} << true;
        QTest::newRow("free moves nothing") << QStringList{"0"} << int(CEnums::Free) << QStringList() << true;
        // The one row without a report; the next row shows that another layout is reported even
        // with nothing selected.
        QTest::newRow("random without a current page") << QStringList() << int(CEnums::Random) << QStringList()
                                                       << false;
        QTest::newRow("symmetric without a current page")
            << QStringList() << int(CEnums::Symmetric) << QStringList() << true;
    }

    void choosingALayout()
    {
        QFETCH(QStringList, selected);
        QFETCH(int, layout);
        QFETCH(QStringList, placed);
        QFETCH(bool, reported);
        build();
        // No row chooses this layout, so the check of pageLayout() below can pass only if the call
        // changed it.
        m_properties->setPageLayout(CEnums::Table3ToX);
        m_selection->setSelectedPaths(selected);
        const QList<QRectF> before = geometries(QStringLiteral("0"));
        UsageLog log;
        m_layouts->choosePageLayout(CEnums::PageLayout(layout));
        QCOMPARE(int(m_properties->pageLayout()), layout);
        QCOMPARE(m_button->defaultAction(), m_menu->actions().at(layout));
        QCOMPARE(!log.lines().filter(QStringLiteral("Toolbar Layout")).isEmpty(), reported);
        if (placed.isEmpty()) {
            QCOMPARE(stack().count(), 0);
            QCOMPARE(geometries(QStringLiteral("0")), before);
            return;
        }
        QCOMPARE(stack().count(), 1);
        const auto *command = dynamic_cast<const CPageItemGeometryCommand *>(stack().command(0));
        QVERIFY(command);
        // The order in which the command holds its paths is left open; only the set matters.
        QStringList paths = command->paths();
        paths.sort();
        QCOMPARE(paths, placed);
        // Taken before undo, so that redo is compared with what the command first did and not with
        // computed positions.
        const QList<QRectF> after = geometries(QStringLiteral("0"));
        stack().undo();
        QCOMPARE(geometries(QStringLiteral("0")), before);
        stack().redo();
        QCOMPARE(geometries(QStringLiteral("0")), after);
    }

    void nothingDuringAReset()
    {
        build();
        m_properties->setPageLayout(CEnums::Symmetric);
        setModelReset(true);
        m_layouts->choosePageLayout(CEnums::Table1ToX);
        m_layouts->transposePagesLayout();
        // Ended before the checks: a failing check returns at once and would otherwise leave the
        // model in reset for the tests that follow.
        setModelReset(false);
        QCOMPARE(m_properties->pageLayout(), CEnums::Symmetric);
        QCOMPARE(stack().count(), 0);
    }

    void theQuestionIsAskedOnce()
    {
        build();
        // Without this key the question counts as not yet asked. The box starts checked and the
        // answer is No, so the unchecked box below must come from the answer.
        QSettings().remove(QStringLiteral("dontAskAlignment2"));
        m_box->setChecked(true);
        m_answer = QMessageBox::No;
        m_questions.clear();
        // Asked even with the free layout; the answer is kept either way.
        m_properties->setPageLayout(CEnums::Free);
        QVERIFY(!m_layouts->needAlignment());
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_questions.first().contains(QLatin1String("Automatically align?")));
        QVERIFY(!QSettings().value(QStringLiteral("alignment")).toBool());
        QVERIFY(!m_box->isChecked());
        m_properties->setPageLayout(CEnums::Symmetric);
        // The stored No decides now, with a layout that does place widgets, and no second question
        // appears.
        QVERIFY(!m_layouts->needAlignment());
        // Written straight to the settings: the next call must read the value anew instead of
        // remembering the earlier answer.
        QSettings().setValue(QStringLiteral("alignment"), true);
        QVERIFY(m_layouts->needAlignment());
        QCOMPARE(m_questions.size(), 1);
    }

    // Only the first row places anything. Each other row changes one condition: the window's lock
    // property, the free layout, or a request made outside beginCommand and endCommand, as undo
    // and redo make it.
    void aChangedPageIsReplacedAfterTheCommand_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("inCommand");
        QTest::addColumn<bool>("placed");
        QTest::newRow("on") << int(CEnums::Table1ToX) << false << true << true;
        QTest::newRow("locked") << int(CEnums::Table1ToX) << true << true << false;
        QTest::newRow("free") << int(CEnums::Free) << false << true << false;
        QTest::newRow("undo or redo") << int(CEnums::Table1ToX) << false << false << false;
    }

    void aChangedPageIsReplacedAfterTheCommand()
    {
        QFETCH(int, layout);
        QFETCH(bool, locked);
        QFETCH(bool, inCommand);
        QFETCH(bool, placed);
        build();
        // The question is settled beforehand with Yes, so no box comes up and alignment is wanted.
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        QSettings().setValue(QStringLiteral("alignment"), true);
        m_properties->setPageLayout(CEnums::PageLayout(layout));
        auto *page = static_cast<CPage *>(at(QStringLiteral("2")));
        m_window->setProperty("disablePlacementUpdate", locked);
        if (inCommand)
            m_layouts->beginCommand(nullptr);
        m_layouts->requestPlacement(page);
        // The repeated request must not add a second step; the count below stays at 1.
        m_layouts->requestPlacement(page);
        // Placement waits for the end of the command.
        QCOMPARE(stack().count(), 0);
        if (inCommand)
            m_layouts->endCommand();
        QCOMPARE(stack().count(), placed ? 1 : 0);
        // One widget in a one-row table takes the whole page, so 0.1, 0.2, 0.3, 0.4 turns into 0,
        // 0, 1, 1.
        if (placed)
            QCOMPARE(rectOf(at(QStringLiteral("2 0"))), QRectF(0, 0, 1, 1));
    }

    // Followed pages, sub-pages included, ask for their placement when their
    // count of widgets changes; following twice asks once, and nothing is
    // followed while the content model resets.
    void followedPagesAskForPlacement()
    {
        build();
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        QSettings().setValue(QStringLiteral("alignment"), true);
        m_properties->setPageLayout(CEnums::Table1ToX);
        auto *page = static_cast<CPage *>(at(QStringLiteral("2")));
        auto *sub = new CPage(page);
        // The widget is added directly and not by a command, so a step on the stack can come only
        // from the placement.
        const auto addWidget = [this](CPage *to, double at) {
            m_layouts->beginCommand(nullptr);
            block(to, at, at);
            m_layouts->endCommand();
        };
        setModelReset(true);
        m_layouts->followPages();
        setModelReset(false);
        addWidget(page, 0.5);
        // followPages was called during the reset and connected nothing, so this first widget goes
        // unnoticed.
        QCOMPARE(stack().count(), 0);
        m_layouts->followPages();
        m_layouts->followPages();
        addWidget(page, 0.6);
        QCOMPARE(stack().count(), 1);
        // The sub-page asks for itself: its first widget adds a step of its own, the second on the
        // stack.
        addWidget(sub, 0.2);
        QCOMPARE(stack().count(), 2);
    }

    // A command that lays the page out itself (a paste, a move, a deletion)
    // is not followed by a second step for that page.
    void aPagePlacedByTheCommandIsNotPlacedAgain()
    {
        build();
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        QSettings().setValue(QStringLiteral("alignment"), true);
        m_properties->setPageLayout(CEnums::Random);
        auto *page = static_cast<CPage *>(at(QStringLiteral("2")));
        auto *command = new CUndoCommand(QStringLiteral("Insert"));
        // Given the command as parent, the placement becomes part of "Insert" and is undone
        // together with it.
        CUpdatePageLayoutCommand::updatePlacement(m_model, page, CEnums::Random, command);
        m_layouts->beginCommand(command);
        m_editor->execCommand(command);
        // This request concerns a page the running command has already laid out, so endCommand
        // must drop it.
        m_layouts->requestPlacement(page);
        m_layouts->endCommand();
        QCOMPARE(stack().count(), 1);
        // The next command that changes the page is followed again.
        m_layouts->beginCommand(nullptr);
        m_layouts->requestPlacement(page);
        m_layouts->endCommand();
        // The exemption lasts for one command: the same request now leads to a second step.
        QCOMPARE(stack().count(), 2);
    }

    void orientationTurnsSizeAndWidgetsInOneStep()
    {
        build(1024, 768);
        m_layouts->setupOrientationUi(m_portrait, m_landscape);
        // Connected after the setup, so checking the first action there does not reach
        // whenOrientationChanged.
        connect(m_layouts->orientationGroup(), &CActionGroup::checkedActionIdChanged, m_layouts,
                &CPageLayouts::whenOrientationChanged);
        QVERIFY(m_landscape->isChecked());
        const QList<QRectF> before = geometries(QStringLiteral("1"));
        UsageLog log;
        m_portrait->trigger();
        QCOMPARE(magazine()->width(), 768);
        QCOMPARE(magazine()->height(), 1024);
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().text(0), QStringLiteral("Orientation changed"));
        QList<QRectF> turned;
        for (const QRectF &r : before)
            turned << QRectF(r.y(), r.x(), r.height(), r.width());
        QCOMPARE(geometries(QStringLiteral("1")), turned);
        // The second page's widgets are square and lie on the diagonal, so turning leaves them
        // equal. This widget has four different numbers and shows the swap.
        QCOMPARE(rectOf(at(QStringLiteral("2 0"))), QRectF(0.2, 0.1, 0.4, 0.3));
        const int reported = log.lines().count(QStringLiteral("Menu Orientation  0"));
        // Only a lower bound, since the changes of width and of height can each run
        // syncOrientation.
        QVERIFY(reported >= 1);

        // Undo gives back the size and the widgets; the group follows as the
        // program's change, which is reported and turns nothing.
        stack().undo();
        QCOMPARE(magazine()->width(), 1024);
        QCOMPARE(magazine()->height(), 768);
        QCOMPARE(geometries(QStringLiteral("1")), before);
        QVERIFY(m_landscape->isChecked());
        QCOMPARE(stack().count(), 1);
        // Count 1 with index 0 means the undone step still waits for redo. Had the group's change
        // pushed a command, that step would have been cut off.
        QCOMPARE(stack().index(), 0);
        QVERIFY(log.lines().count(QStringLiteral("Menu Orientation  0")) > reported);
        stack().redo();
        QCOMPARE(geometries(QStringLiteral("1")), turned);
        QVERIFY(m_portrait->isChecked());

        // During a reset the choice is taken back.
        setModelReset(true);
        // The click checks the landscape action, but the magazine may not change during a reset,
        // so the check has to return to portrait.
        m_landscape->trigger();
        setModelReset(false);
        QVERIFY(m_portrait->isChecked());
        QCOMPARE(magazine()->width(), 768);
        QCOMPARE(stack().count(), 1);
    }

    void squareIsLandscape()
    {
        // Equal sides are the tie between both shapes. Local layouts and actions keep the group
        // that m_layouts uses out of this test.
        build(800, 800);
        CPageLayouts layouts(m_selection, m_model, magazine(), m_properties, m_window);
        QAction portrait;
        QAction landscape;
        portrait.setCheckable(true);
        landscape.setCheckable(true);
        layouts.setupOrientationUi(&portrait, &landscape);
        QVERIFY(landscape.isChecked());
        QVERIFY(!portrait.isChecked());
    }

    void transpositionAndGeometryCopyAreOneStepEach()
    {
        build();
        const QList<QRectF> second = geometries(QStringLiteral("1"));
        m_layouts->transposePagesLayout();
        QCOMPARE(stack().count(), 1);
        QCOMPARE(geometries(QStringLiteral("1")).first(), QRectF(0, 0, 0.1, 0.1));
        QCOMPARE(rectOf(at(QStringLiteral("2 0"))), QRectF(0.2, 0.1, 0.4, 0.3));
        // Unlike a change of orientation, transposing turns only the widgets; the page size stays.
        QCOMPARE(magazine()->width(), 1920);
        stack().undo();
        QCOMPARE(rectOf(at(QStringLiteral("2 0"))), QRectF(0.1, 0.2, 0.3, 0.4));

        // The first and second pages both hold four items: the second takes
        // the first's geometry; the third is untouched.
        m_selection->setSelectedPath(QStringLiteral("0"));
        const QList<QRectF> first = geometries(QStringLiteral("0"));
        m_layouts->copyCurrentPageGeometry();
        // Pushing the copy discards the undone transposition, so the count is 1 and not 2.
        QCOMPARE(stack().count(), 1);
        QCOMPARE(geometries(QStringLiteral("1")), first);
        QCOMPARE(rectOf(at(QStringLiteral("2 0"))), QRectF(0.1, 0.2, 0.3, 0.4));
        stack().undo();
        QCOMPARE(geometries(QStringLiteral("1")), second);
        // Nothing like the current page: no step.
        m_selection->setSelectedPath(QStringLiteral("2"));
        m_layouts->copyCurrentPageGeometry();
        // The one step is the undone copy from above, still waiting for redo; a new push would
        // have moved the index to 1.
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().index(), 0);
    }
};

QUILLON_TEST_MAIN(TestPageLayouts)
#include "tst_pagelayouts.moc"
