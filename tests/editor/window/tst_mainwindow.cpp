/*
 * Drives one real editor window through its actions, buttons, keys and pointer events, and checks
 * what arrives in the project model, the undo stack, the settings and the screen state. The window
 * is built once in initTestCase() and shared by the tests, which run in the order they are
 * declared, so each must leave it usable for the next. Message boxes, file dialogs and web
 * addresses are caught by handlers installed through the seams: the tests set the answer
 * beforehand and read afterwards what was asked. Tests that need a known project begin with
 * freshProject(). The test of the import index must come before the first such call, and the one
 * that deletes the window must come last.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "ceditorproperties.h"
#include "seams/cfiledialogseam.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "cpointersmodel.h"
#include "io/cproject.h"
#include "project/cprojectfiles.h"
#include "project/cselection.h"
#include "seams/curlseam.h"
#include "controls/ceditorbinder.h"
#include "controls/ceditorutils.h"
#include "import/cdatacollection.h"
#include "inspectors/iinspector.h"
#include "model/cbasepropertycommand.h"
#include "model/ccontenttreemenu.h"
#include "model/ceditorcontentmodel.h"
#include "ui_ceditor.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QMenuBar>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>

namespace {

// How many connections an object's signal has; receivers() is protected,
// and reached through a pointer to it (the object is no Receivers).
class Receivers : public QObject
{
public:
    // Naming receivers() through the derived class satisfies the access check. The member belongs
    // to QObject, so the resulting pointer has a QObject type and may be applied to an object of
    // another class without a cast.
    static int of(const QObject *object, const char *signal) { return (object->*(&Receivers::receivers))(signal); }
};

// Both signals count, since a checkable action may be handled through toggled() alone and a plain
// one through triggered().
int actionReceivers(const QAction *action)
{
    return Receivers::of(action, SIGNAL(triggered(bool))) + Receivers::of(action, SIGNAL(toggled(bool)));
}

// Connections beyond those that the menus, tool buttons and groups holding
// the action make for themselves.
int ownReceivers(QAction *action)
{
    // An empty action put into the same holders collects the connections they make by themselves,
    // which gives the number to subtract. If a menu and a group make one connection each, the
    // probe shows 2, and an action showing 3 has 1 of its own; an action showing 2 does nothing
    // when chosen.
    QAction probe;
    const QList<QWidget *> holders = action->associatedWidgets();
    for (QWidget *holder : holders)
        holder->addAction(&probe);
    // A group connects to its members as well, so without this step a grouped action with no
    // handler would still seem to have one.
    if (action->actionGroup())
        probe.setActionGroup(action->actionGroup());
    const int held = actionReceivers(&probe);
    // The probe leaves its group and holders again, so that the menus and buttons under test end
    // up as they were.
    probe.setActionGroup(nullptr);
    for (QWidget *holder : holders)
        holder->removeAction(&probe);
    return actionReceivers(action) - held;
}

// Gathers the entries at the ends of the menu tree, going down into submenus. An action that opens
// a submenu is not added itself, since it needs no handler of its own, and separators are left
// out.
void collectActions(const QMenu *menu, QList<QAction *> *actions)
{
    for (QAction *action : menu->actions()) {
        if (action->menu())
            collectActions(action->menu(), actions);
        else if (!action->isSeparator())
            actions->append(action);
    }
}

} // namespace

// The main window as the hub: its construction, the forwards to its
// collaborators, play mode, the Edit menu's undo entries, the connections of
// its controls, the window settings and its destruction.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase() and deleted by the last test, which sets it back to null so that
    // cleanupTestCase() may delete it again without harm.
    CEditor *m_editor = nullptr;
    // Texts of the message boxes in the order they came up. Tests that count boxes clear the list
    // first.
    QStringList m_boxes;
    // The reply given to each message box. A test that changes it puts Ok back, because the value
    // carries over to the tests that follow.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }
    CCacheController *cache() const { return CContentController::instance()->cacheController(); }

    // A fresh project with one page, selected, and nothing to undo.
    void freshProject()
    {
        // The replacement goes on after this call returns, so the helper waits until the reset is
        // over and the first page is selected. The undo stack and the box list are emptied last,
        // which lets tests count from zero: formInserts() expects exactly 3 steps.
        m_editor->projectFiles()->replaceByNewProject();
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("0")});
        m_editor->undoStack()->clear();
        m_boxes.clear();
    }

    // Makes an undoable edit of the page at path "0". The property is looked up by name on the
    // page itself, and the change goes through execCommand(), so the undo stack is no longer clean
    // afterwards.
    void retitleFirstPage(const QString &title)
    {
        auto *command = new CBasePropertyCommand(magazine(), QStringList{QStringLiteral("0")});
        command->setProperty(magazine()->childAt(0)->propertyIndex(QStringLiteral("title")), title);
        m_editor->execCommand(command);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the core starts and before the window is built, so that the working folder
        // lies in the temporary directory, which is removed with this object.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        // The settings' scope is the core's.
        CContentController::prepare(qApp, CContentController::Editing);
        // Values kept from an earlier run would otherwise decide how the window starts;
        // constructionSetsTheGlobals(), for one, expects the bounding boxes to be on.
        QSettings().clear();
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        // The handler reads m_answer when a box comes up, not when it is installed, so a test
        // changes the reply by just setting the member.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text;
            return m_answer;
        });
        // The import index of the working folder, for the editor to load.
        QDir().mkpath(CAppPaths::cachePath());
        // The name is joined without a separator, so the file lands inside the folder only if
        // cachePath() ends in one.
        QFile index(CAppPaths::cachePath() + QStringLiteral("collection.xml"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // One item, which is the count of 1 that theImportIndexIsLoadedAndClearedWithTheProject()
        // waits for.
        index.write("<collection><item><blockType>article</blockType>"
                    "<pathHash>0123456789abcdef0123456789abcdef</pathHash></item></collection>");
        // Closing writes out the buffered text, which must be on disk before the window is built
        // and reads the index.
        index.close();
        m_editor = new CEditor;
    }

    void cleanupTestCase()
    {
        // Takes things down in the reverse order of initTestCase(): the box handler, which
        // captures this object, then the window, and the core last, because the window works with
        // it.
        CModalSeam::setHandler({});
        delete m_editor;
        TestController::stop();
    }

    // Looks at the window as construction left it, before another test has selected or changed
    // anything. The casts are there because QCOMPARE takes two values of the same type.
    void constructionSetsTheGlobals()
    {
        QCOMPARE(IEditor::mainWindow(), static_cast<IEditor *>(m_editor));
        QCOMPARE(CEditorUtils::mainWindow, static_cast<QWidget *>(m_editor));
        QCOMPARE(CEditorBinder::editor, static_cast<IEditor *>(m_editor));
        QCOMPARE(m_editor->form()->contentsTree->model(), static_cast<QAbstractItemModel *>(m_editor->contentModel()));
        QCOMPARE(m_editor->currentBase(), static_cast<CBase *>(magazine()));
        QCOMPARE(magazine()->getPluggedObject(QStringLiteral("editorProperties")),
                 static_cast<QObject *>(m_editor->properties()));
        QVERIFY(m_editor->undoView());
        QVERIFY(m_editor->form()->errorStatus->isHidden());
        // The settings were cleared at the start, so a true found here was stored since then and
        // is not left from an earlier run.
        QVERIFY(QSettings().value(QStringLiteral("ShowBoundingBox")).toBool());
        QVERIFY(m_editor->showBoundingBoxes());
    }

    // Relies on running before the first freshProject(), which empties the collection. The wait
    // allows for an index that is loaded after the constructor has returned.
    void theImportIndexIsLoadedAndClearedWithTheProject()
    {
        QTRY_COMPARE(CDataCollection::instance()->count(), 1);
        freshProject();
        QCOMPARE(CDataCollection::instance()->count(), 0);
    }

    // The stack index must stay where it was: a null command neither crashes the window nor leaves
    // an undo step.
    void nullCommandIsRefused()
    {
        const int index = m_editor->undoStack()->index();
        m_editor->execCommand(nullptr);
        QCOMPARE(m_editor->undoStack()->index(), index);
    }

    void playModeHidesAndShows()
    {
        m_editor->show();
        QSignalSpy changed(m_editor, &CEditor::playModeChanged);
        m_editor->setPlayMode(true);
        // Setting the same mode again must not signal again, so the count stays 1. Leaving play
        // mode below brings it to 2.
        m_editor->setPlayMode(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_editor->form()->frame->isHidden());
        QVERIFY(m_editor->form()->frameStatus->isHidden());
        QVERIFY(m_editor->form()->frameNavigation->isHidden());
        QVERIFY(m_editor->menuBar()->isHidden());
        QCOMPARE(CContentController::instance()->appMode(), CContentController::EditorPlay);

        // The event is sent straight to the window, so the result does not depend on which widget
        // has the focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_editor, &escape);
        QVERIFY(!m_editor->playMode());
        QCOMPARE(changed.count(), 2);
        QVERIFY(!m_editor->form()->frame->isHidden());
        QVERIFY(!m_editor->menuBar()->isHidden());
        QCOMPARE(CContentController::instance()->appMode(), CContentController::Editing);
    }

    // Play mode shows the presentation: the editing keys change nothing in
    // the project, wherever they are typed.
    void playModeIgnoresEditingKeys_data()
    {
        // Key and modifiers travel as plain integers and are cast back to their Qt types when the
        // key is typed.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier);
    }

    // The page starts with one text block, which is also on the clipboard. Deleting or cutting
    // would leave 0 blocks and pasting would make 2, so a count of 1 together with an empty undo
    // stack shows that the key did nothing.
    void playModeIgnoresEditingKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        freshProject();
        m_editor->addBlock(CBlock::Text);
        m_editor->copyItem();
        m_editor->undoStack()->clear();
        m_editor->show();
        auto typeKey = [this, key, modifiers] {
            // Focus and shortcuts depend on the active window, so the key is typed only after the
            // activation has come through.
            QApplication::setActiveWindow(m_editor);
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_editor));
            // A key may be handled by the window or by the widget with the focus, so both get it.
            // There may be no focus widget, hence the null check.
            for (QWidget *target : {static_cast<QWidget *>(m_editor), QApplication::focusWidget()}) {
                if (target)
                    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            }
        };
        m_editor->setPlayMode(true);
        typeKey();
        m_editor->setPlayMode(false);
        QCOMPARE(m_editor->undoStack()->count(), 0);
        QCOMPARE(static_cast<CPage *>(magazine()->childAt(0))->blocksCount(), 1);

        // Out of play mode the keys that edit do so again.
        if (key == Qt::Key_Delete || key == Qt::Key_V) {
            // Shows that the typed keys do reach the editor, without which the zero above would
            // prove nothing. The check is for more than 0 steps because the key is typed to up to
            // two targets.
            typeKey();
            QVERIFY(m_editor->undoStack()->count() > 0);
        }
    }

    // Entering play mode moves the zoom chooser, and leaving it moves the chooser back. Neither
    // may look like an edit by the author: no undo step, no modified project, and the stored scale
    // stays at 50 %.
    void playModeMakesNoUndoStep()
    {
        freshProject();
        // The zoom at 50 %, as the project keeps it.
        m_editor->properties()->setScale(CEditorProperties::Scale50);
        QCOMPARE(m_editor->form()->comboBoxScaleWindow->currentIndex(), int(CEditorProperties::Scale50));
        // The signal has overloads for an index and for a text, so the string form with its
        // argument type picks the one meant.
        QSignalSpy zoom(m_editor->form()->comboBoxScaleWindow, SIGNAL(currentIndexChanged(int)));
        m_editor->setPlayMode(true);
        // The chooser really moved, so the empty undo stack checked below is not empty merely
        // because nothing happened.
        QVERIFY(zoom.count() > 0);
        m_editor->setPlayMode(false);
        QCOMPARE(m_editor->form()->comboBoxScaleWindow->currentIndex(), int(CEditorProperties::Scale50));
        QCOMPARE(m_editor->properties()->scale(), CEditorProperties::Scale50);
        QCOMPARE(m_editor->undoStack()->count(), 0);
        QVERIFY(!m_editor->isProjectModified());
        // The author's own choice in the chooser stays an undo step.
        m_editor->form()->comboBoxScaleWindow->setCurrentIndex(CEditorProperties::Scale100);
        QCOMPARE(m_editor->undoStack()->count(), 1);
    }

    void pointerInputReachesTheCore()
    {
        // As at start, the QML knows the editor by the name "editor".
        QQmlContext *context = CContentController::instance()->engine()->rootContext();
        // Has to be set before setSource() loads the QML, whose expressions look the name up in
        // this engine's root context.
        context->setContextProperty(QStringLiteral("editor"), m_editor);
        // A failed check returns from the function at once, so the guard resets the name on that
        // path too.
        auto cleanup = qScopeGuard([context] { context->setContextProperty(QStringLiteral("editor"), QVariant()); });
        auto *view = new QQuickView(CContentController::instance()->engine(), nullptr);
        view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
        m_editor->setViewer(view);
        QVERIFY(m_editor->quickViewContainer());
        CPointersModel *pointers = CContentController::instance()->pointersModel();
        // The pointers model holds one row per pressed pointer. The mouse goes from 1 to 0 rows,
        // the move in between adding none, and two fingers go from 2 to 0.
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
        QTest::mouseMove(view, QPoint(42, 31));
        QCOMPARE(pointers->rowCount(), 1);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(42, 31));
        QCOMPARE(pointers->rowCount(), 0);
        QTouchDevice *device = QTest::createTouchDevice();
        auto *window = static_cast<QWindow *>(view);
        // The touch sequence sends its points when the temporary object dies at the end of the
        // statement, so both fingers arrive in one event and the count may be checked right after.
        QTest::touchEvent(window, device).press(0, QPoint(10, 10), window).press(1, QPoint(60, 60), window);
        QCOMPARE(pointers->rowCount(), 2);
        QTest::touchEvent(window, device).release(0, QPoint(10, 10), window).release(1, QPoint(60, 60), window);
        QCOMPARE(pointers->rowCount(), 0);

        // The play overlay keeps the bars of the page view pressable under
        // the marker, so it must know that view.
        m_editor->setPlayMode(true);
        QObject *overlay = nullptr;
        // The overlay may appear some time after the mode is switched, so it is searched for again
        // until found. The inner parentheses mark the assignment as intended.
        QTRY_VERIFY((overlay = view->rootObject()->findChild<QObject *>(QStringLiteral("playOverlay"))));
        QCOMPARE(overlay->property("pageView").value<QObject *>(),
                 view->rootObject()->findChild<QObject *>(QStringLiteral("pageView")));

        // Escape in the view leaves play mode too.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &escape);
        QVERIFY(!m_editor->playMode());
    }

    void selectionThroughTheWindow()
    {
        freshProject();
        // Pages and blocks are numbered from 0 below their parent, so the first block on this
        // second page has the path "1 0". It is built directly in the model, before the spies
        // exist, so they count the selection alone.
        auto *second = magazine()->createPage();
        auto *block = new CBlock(second, CBlock::Text);
        QSignalSpy blocks(m_editor, &CEditor::selectedBlockPathsChanged);
        QSignalSpy page(m_editor, &CEditor::currentPageChanged);
        // The author picks the block in the tree: the window reports it and
        // the page view turns to the block's page.
        QTreeView *tree = m_editor->form()->contentsTree;
        tree->selectionModel()->select(m_editor->contentModel()->indexOfItem(block),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(m_editor->selectedBlockPaths(), QStringList{QStringLiteral("1 0")});
        QCOMPARE(m_editor->currentBlock(), block);
        QCOMPARE(blocks.count(), 1);
        QCOMPARE(page.count(), 1);
        QCOMPARE(CContentController::instance()->m_currentPage, second);
        QVERIFY(m_editor->currentPageHaveSelectedItem());
        QCOMPARE(m_editor->highlightedPaths(), QStringList{QStringLiteral("1 0")});
        QVERIFY(m_editor->form()->frameAlign->isEnabled());
        // The magazine current: the drop area has no page to fill.
        m_editor->setSelectedPaths({});
        QVERIFY(!m_editor->form()->dndWidget->isEnabled());
        m_editor->setSelectedPath(QStringLiteral("0"));
        QVERIFY(m_editor->form()->dndWidget->isEnabled());
    }

    // Up and down move one object; a shadow block moves only with its
    // master, so the buttons do not offer it.
    void shadowsHaveNoMoveButtons()
    {
        freshProject();
        auto *first = static_cast<CPage *>(magazine()->childAt(0));
        CPage *child = first->createPage();
        // Turning a block on a page with a subpage into a master gives the subpage a shadow of it,
        // so the empty child page now has exactly one child.
        auto *master = new CBlock(first, CBlock::Text);
        master->setMasterBlock(true);
        QCOMPARE(child->childrenCount(), 1);
        auto *shadow = static_cast<CBlock *>(child->childAt(0));
        QVERIFY(shadow->isShadow());
        QWidget *up = m_editor->form()->commandLinkButtonItemUp;
        QWidget *down = m_editor->form()->commandLinkButtonItemDown;
        m_editor->setSelectedPath(pathByBase(shadow));
        QCOMPARE(m_editor->currentBlock(), shadow);
        QVERIFY(!up->isEnabled());
        QVERIFY(!down->isEnabled());
        // The master is checked as the counterpart: the buttons come on for it, so they were off
        // because of the shadow.
        m_editor->setSelectedPath(pathByBase(master));
        QVERIFY(up->isEnabled());
        QVERIFY(down->isEnabled());
    }

    // Inserts through three kinds of control, a button, a menu action and a command link. Each
    // insert is one undo step, hence the count of 3 at the end.
    void formInserts()
    {
        freshProject();
        m_editor->form()->pushButtonBlockText->click();
        QCOMPARE(m_editor->currentPath(), QStringLiteral("0 0"));
        QCOMPARE(m_editor->currentBlock()->delegateType(), CBlock::Text);
        m_editor->form()->actionChart->trigger();
        QCOMPARE(m_editor->currentBlock()->delegateType(), CBlock::Chart);
        m_editor->form()->commandLinkAddPage->click();
        QCOMPARE(m_editor->currentPath(), QStringLiteral("0 0"));
        QCOMPARE(magazine()->pagesCountAbs(), 2);
        QCOMPARE(m_editor->undoStack()->count(), 3);
    }

    void undoEntriesAreTheStacks()
    {
        freshProject();
        QAction *undo = m_editor->form()->actionUndo;
        QAction *redo = m_editor->form()->actionRedo;
        const QList<QAction *> edit = m_editor->form()->menu_Edit->actions();
        QCOMPARE(edit.value(0), undo);
        QCOMPARE(edit.value(1), redo);
        // Finding a single action of this name shows that the stack's entry did not join a second
        // one left from the form.
        QCOMPARE(m_editor->findChildren<QAction *>(QStringLiteral("actionUndo")).size(), 1);
        QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
        QVERIFY(!undo->isEnabled());
        // With nothing to undo the entry carries the bare word. After a step it adds the command's
        // text, and undoing moves that text over to the redo entry while the page count goes from
        // 2 to 1 and, with redo, back to 2.
        QCOMPARE(undo->text(), QStringLiteral("Undo"));

        m_editor->addPage();
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("Undo: Add page"));
        QVERIFY(!redo->isEnabled());
        undo->trigger();
        QCOMPARE(magazine()->pagesCount(), 1);
        QCOMPARE(redo->text(), QStringLiteral("Redo: Add page"));
        QCOMPARE(undo->text(), QStringLiteral("Undo"));
        redo->trigger();
        QCOMPARE(magazine()->pagesCount(), 2);
    }

    // Nothing visible does nothing: every entry and button that is on is
    // connected to something.
    void everyControlIsConnected()
    {
        Ui::CEditor *ui = m_editor->form();
        freshProject();
        m_editor->setSelectedPath(QStringLiteral("0"));
        // After the menu bar was disabled and enabled again too.
        m_editor->setEditorBusy(true);
        m_editor->setEditorBusy(false);
        // These must be on at this point, because the loop further down skips disabled actions and
        // would pass over them silently.
        for (QAction *action : {ui->actionTemplates, ui->actionExport_to_mac, ui->actionUpdates, ui->actionCopy_style,
                                ui->actionClear_default_style, ui->actionAbout, ui->menuUsers_style->menuAction(),
                                m_editor->contentTreeMenu()->copyStyleAction})
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName() + action->text()));

        QList<QAction *> actions;
        for (QAction *top : m_editor->menuBar()->actions()) {
            if (top->menu())
                collectActions(top->menu(), &actions);
        }
        collectActions(m_editor->contentTreeMenu(), &actions);
        // Guards against an empty or badly shortened list, with which the loop below would succeed
        // without testing much.
        QVERIFY(actions.size() > 80);
        for (QAction *action : qAsConst(actions)) {
            if (action->isEnabled() && action->isVisible())
                QVERIFY2(ownReceivers(action) > 0, qPrintable(action->objectName() + action->text()));
        }
        // With one widget selected every button of the window is on.
        m_editor->addBlock(CBlock::Text);
        // Passed over are the buttons Qt creates inside its own widgets, whose names begin with
        // "qt_", those disabled or hidden, and those inside the drop area.
        for (QAbstractButton *button : ui->centralwidget->findChildren<QAbstractButton *>()) {
            if (button->objectName().startsWith(QLatin1String("qt_")) || !button->isEnabled()
                || button->isHidden() || ui->dndWidget->isAncestorOf(button))
                continue;
            // A tool button with an action of its own triggers that action.
            auto *tool = qobject_cast<QToolButton *>(button);
            QVERIFY2(Receivers::of(button, SIGNAL(clicked(bool))) + Receivers::of(button, SIGNAL(toggled(bool))) > 0
                         || (tool && tool->defaultAction() && ownReceivers(tool->defaultAction()) > 0),
                     qPrintable(button->objectName()));
        }
        // As with the actions above, these have to be enabled or the loop would have skipped them.
        // The list type is spelled out because the widgets are of different classes.
        for (QWidget *built : std::initializer_list<QWidget *>{
                 ui->buttonAlignLeft, ui->buttonFillBlockPageHeight, ui->commandLinkButtonItemUp,
                 ui->commandLinkButtonDeleteItem, ui->buttonPageLayoutTool, ui->toolButtonOpenMenu, ui->comboBoxRatio,
                 ui->buttonOpenWidgets})
            QVERIFY2(built->isEnabled(), qPrintable(built->objectName()));
    }

    void helpLinksGoThroughTheSeam()
    {
        QList<QUrl> opened;
        CUrlSeam::setHandler([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        m_editor->form()->actionQuillon_Help->trigger();
        m_editor->form()->actionService_and_Support->trigger();
        m_editor->form()->actionTutorials->trigger();
        // The handler refers to a local list and a failed check leaves the function, so it is
        // removed before the first comparison.
        CUrlSeam::setHandler({});
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened.at(0).path(), QStringLiteral("/"));
        QCOMPARE(opened.at(1).path(), QStringLiteral("/contacts/get-in-touch/"));
        QCOMPARE(opened.at(2).path(), QStringLiteral("/learn/tutorials/"));

        // Without a browser each says which address it could not open.
        m_boxes.clear();
        CUrlSeam::setHandler([&opened](const QUrl &url) {
            opened << url;
            return false;
        });
        m_editor->form()->actionQuillon_Help->trigger();
        m_editor->form()->actionTutorials->trigger();
        CUrlSeam::setHandler({});
        // The list of addresses goes on growing: the first round filled places 0 to 2, so the two
        // refused ones are at 3 and 4.
        QCOMPARE(m_boxes, (QStringList{QStringLiteral("The address %1 could not be opened.").arg(opened.at(3).toString()),
                                       QStringLiteral("The address %1 could not be opened.").arg(opened.at(4).toString())}));
    }

    void preferencesAreKept()
    {
        Ui::CEditor *ui = m_editor->form();
        // Unchecking first fixes the starting point, so the trigger turns the action on whatever
        // the stored setting was. The alignment box is tested the other way, by comparing with the
        // state read before the click.
        ui->actionConvert->setChecked(false);
        ui->actionConvert->trigger();
        QVERIFY(QSettings().value(QStringLiteral("mp4")).toBool());
        const bool alignment = ui->checkBoxAlignment->isChecked();
        ui->checkBoxAlignment->click();
        QCOMPARE(QSettings().value(QStringLiteral("alignment")).toBool(), !alignment);
    }

    // Hiding the window stores its placement and hides the inspector with it. The stored values
    // are then read back, and loading them must undo a later move and resize.
    void windowSettingsOnHideAndClose()
    {
        m_editor->showNormal();
        m_editor->setGeometry(100, 80, 1300, 760);
        m_editor->showInspector(IInspector::Geometry);
        IInspector *inspector = m_editor->inspector(IInspector::Geometry);
        inspector->move(333, 222);
        // Read back instead of computed, since move() places the window frame while geometry()
        // leaves the frame out.
        const QRect placed = inspector->geometry();
        if (m_editor->form()->checkBoxShowBoundingBox->isChecked())
            m_editor->form()->checkBoxShowBoundingBox->click();
        QVERIFY(!m_editor->showBoundingBoxes());
        m_editor->hide();
        QVERIFY(inspector->isHidden());

        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Window/Size")).toSize(), QSize(1300, 760));
        QVERIFY(settings.contains(QStringLiteral("Window/Position")));
        QVERIFY(settings.contains(QStringLiteral("Window/State")));
        QCOMPARE(settings.value(QStringLiteral("Window/Splitted")).toBool(), false);
        QVERIFY(!settings.value(QStringLiteral("Window/Inspector1")).toByteArray().isEmpty());
        QCOMPARE(settings.value(QStringLiteral("ShowBoundingBox")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("alignment")).toBool(),
                 m_editor->form()->checkBoxAlignment->isChecked());

        // At the next start the window and the inspector come back there.
        m_editor->resize(900, 700);
        inspector->move(10, 10);
        QVERIFY(m_editor->loadSettings());
        QCOMPARE(m_editor->size(), QSize(1300, 760));
        CWindowPlacement placement(m_editor);
        QVERIFY(placement.restoreToolWindow(IInspector::Geometry, inspector));
        QCOMPARE(inspector->geometry(), placed);
        // Turns the bounding boxes on again and shows the window, for the tests that follow.
        m_editor->form()->checkBoxShowBoundingBox->click();
        m_editor->show();
    }

    // Escape stops a load but never a save, whenever it comes: it is pressed
    // the moment the operation starts.
    void escapeStopsLoadsNotSaves()
    {
        freshProject();
        m_editor->addBlock(CBlock::Text);
        const QString package = m_dir.filePath(QStringLiteral("escape.qlp"));
        CFileDialogSeam::setHandler([package](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                              const QString &) { return QStringList{package}; });
        QList<CCacheController::CacheControllerState> pressedDuring;
        // Called on each change of the cache controller's state. States other than saving and
        // loading are ignored, so the list holds just the operations during which Escape was
        // pressed.
        auto pressEscape = [this, &pressedDuring](CCacheController::CacheControllerState state) {
            if (state != CCacheController::Saving && state != CCacheController::Loading)
                return;
            pressedDuring << state;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(m_editor, &escape);
        };
        QMetaObject::Connection hook = connect(cache(), &CCacheController::currentOperationChanged, this, pressEscape);
        QSignalSpy saved(cache(), &CCacheController::exportFinished);
        QVERIFY(m_editor->saveAsMagazine());
        // The save may be over before this line. Waiting then would look for a second signal, so
        // the count is checked first.
        QVERIFY(saved.count() == 1 || saved.wait(30000));
        QCOMPARE(pressedDuring, QList<CCacheController::CacheControllerState>{CCacheController::Saving});
        QVERIFY(QFile::exists(package));
        QTRY_VERIFY(!m_editor->isBusy());
        QCOMPARE(static_cast<CPage *>(magazine()->childAt(0))->blocksCount(), 1);

        // The load of another package stops, and the project that was open
        // stays as it was, with its edit and its name. The load waits for
        // the key before it would replace the working folder.
        m_editor->addBlock(CBlock::Text);
        const QString other = m_dir.filePath(QStringLiteral("escape-other.qlp"));
        QVERIFY(QFile::copy(package, other));
        CCacheController::setBeforeReplaceHook([](const CPackage::AbortFlag *abort) {
            // The limit of ten seconds lets the test fail instead of hanging if the abort never
            // comes.
            QDeadlineTimer deadline(10000);
            while (!abort->isAborted() && !deadline.hasExpired())
                QThread::msleep(1);
        });
        const auto unhook = qScopeGuard([] { CCacheController::setBeforeReplaceHook({}); });
        // The open project has an unsaved edit; this reply lets the load begin without saving it.
        // The edit must survive all the same, because the load is stopped.
        m_answer = QMessageBox::Discard;
        m_editor->openMagazine(other);
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isBusy() && !m_editor->isResetInProgress(), 10000);
        // The connected function refers to a local list, and the connection would otherwise last
        // as long as the test object.
        disconnect(hook);
        CFileDialogSeam::setHandler({});
        m_answer = QMessageBox::Ok;
        QCOMPARE(pressedDuring.last(), CCacheController::Loading);
        QCOMPARE(magazine()->pagesCount(), 1);
        QCOMPARE(static_cast<CPage *>(magazine()->childAt(0))->blocksCount(), 2);
        QCOMPARE(m_editor->fileName(), package);
        QVERIFY(m_editor->isProjectModified());
    }

    // A widget added to a named project without pages brings its page in
    // its own undo step: the project keeps its name and counts as changed
    // until that step is undone.
    void widgetIntoAProjectWithoutPages()
    {
        freshProject();
        const QString package = m_dir.filePath(QStringLiteral("no pages.qlp"));
        CFileDialogSeam::setHandler([package](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                              const QString &) { return QStringList{package}; });
        m_editor->setSelectedPath(QStringLiteral("0"));
        m_editor->deleteSelectedItems();
        QCOMPARE(magazine()->pagesCount(), 0);
        QVERIFY(m_editor->saveAsMagazine());
        // The save goes on in the background, so the name is compared only when the window is idle
        // and the project counts as unmodified.
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isBusy() && !m_editor->isProjectModified(), 30000);
        CFileDialogSeam::setHandler({});
        QCOMPARE(m_editor->fileName(), package);

        m_editor->addBlock(CBlock::Text);
        QCOMPARE(magazine()->pagesCount(), 1);
        QCOMPARE(static_cast<CPage *>(magazine()->childAt(0))->blocksCount(), 1);
        QCOMPARE(m_editor->fileName(), package);
        QVERIFY(m_editor->isProjectModified());
        QVERIFY(m_editor->isWindowModified());
        QVERIFY(m_editor->windowTitle().startsWith(package));
        // A single undo takes away the block together with the page made for it, which brings the
        // project back to its saved state.
        m_editor->undoStack()->undo();
        QCOMPARE(magazine()->pagesCount(), 0);
        QVERIFY(!m_editor->isProjectModified());
    }

    void closeAsksBeforeTheProjectGoes()
    {
        freshProject();
        retitleFirstPage(QStringLiteral("kept"));
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        // A close event starts out accepted, so finding it refused shows that the window turned it
        // down after the Cancel.
        QCloseEvent close;
        QCoreApplication::sendEvent(m_editor, &close);
        QVERIFY(!close.isAccepted());
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(magazine()->childAt(0)->title(), QStringLiteral("kept"));
        // A new project from the wizard asks the same.
        m_editor->newMagazine();
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(magazine()->childAt(0)->title(), QStringLiteral("kept"));
        m_answer = QMessageBox::Ok;
    }

    // The last test: a window with unsaved edits goes away in one piece.
    void destroyingWithUnsavedEdits()
    {
        freshProject();
        m_editor->addBlock(CBlock::Text);
        retitleFirstPage(QStringLiteral("unsaved"));
        QVERIFY(!m_editor->undoStack()->isClean());
        // These pointers turn null when their objects are destroyed, so they show that the stack
        // and the model went with the window.
        QPointer<QUndoStack> stack = m_editor->undoStack();
        QPointer<CEditorContentModel> model = m_editor->contentModel();
        QCOMPARE(IEditor::mainWindow(), static_cast<IEditor *>(m_editor));
        delete m_editor;
        m_editor = nullptr;
        QVERIFY(!stack);
        QVERIFY(!model);
        // Nothing may reach the window as the main window after it is gone.
        QVERIFY(!IEditor::mainWindow());
    }
};

// The test class is defined in a source file, so its generated meta-object code has to be included
// here, after the class.
QUILLON_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
