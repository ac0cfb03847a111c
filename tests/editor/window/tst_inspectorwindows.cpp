/*
 * Drives a live editor through its actions and buttons under Qt Test, then checks which tool
 * windows are visible, where they stand and whether the entries and buttons agree. One fixture
 * starts the editor in initTestCase and the test slots share it, so window states carry over from
 * one slot to the next. Qt Test runs the slots in the order they are declared, and the check of
 * the start state has to come first. Several later slots begin with closeEverything() to get a
 * known state, and the small helpers reach the form and the windows through the shared editor
 * pointer.
 */
#include "testmain.h"

#include "editor/inspectors/editorfixture.h"

#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "window/cinspectorwindows.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "project/cprojectfiles.h"
#include "actions/cscriptseditor.h"
#include "inspectors/iinspector.h"
#include "ui_ceditor.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QUndoView>

// The tool windows of the main window: the inspectors by kind, the group
// that hides and shows, the actions editor and the split view.
class TestInspectorWindows : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    // Borrowed from the fixture and set once it has started; the helpers below dereference it
    // without a check, so they are valid only between initTestCase and cleanupTestCase.
    CEditor *m_editor = nullptr;

    Ui::CEditor *ui() const { return m_editor->form(); }
    CInspectorWindows *windows() const { return m_editor->inspectorWindows(); }
    QWidget *window(IInspector::Type type) const { return windows()->window(type); }

    // Tells whether the window is really visible, and is false for a kind that has no window yet.
    // This differs from isShown(), which stays true for a window that only the group has hidden.
    bool isOpen(IInspector::Type type) const { return window(type) && window(type)->isVisible(); }

    void closeEverything()
    {
        // The kinds are hidden one by one before the group is shown, so that ending a hiding left
        // by an earlier test has nothing to bring back. The loop relies on Widget and AllInOne
        // being the ends of the enum's range.
        for (int type = IInspector::Widget; type <= IInspector::AllInOne; ++type)
            m_editor->hideInspector(IInspector::Type(type));
        m_editor->showInspectors();
    }

private slots:
    void initTestCase()
    {
        // The settings' scope is the core's.
        CContentController::prepare(qApp, CContentController::Editing);
        // No window place stored by an earlier run.
        QSettings().clear();
        // QVERIFY returns from the slot when it fails, so m_editor is then never set; Qt Test runs
        // no test slots after a failed initTestCase.
        QVERIFY(m_fixture.start());
        m_editor = m_fixture.editor;
        // The window stands as a maximised one would on a wide screen when
        // the first turn of the event loop opens the all-in-one inspector.
        m_editor->setGeometry(0, 0, 1440, 877);
        m_editor->show();
    }

    void cleanupTestCase() { m_fixture.stop(); }

    void theAllInOneOpensAtStartBesideTheWindow()
    {
        // The inspector is opened from the event loop, not by show() itself, so this polls while
        // events are processed.
        QTRY_VERIFY(isOpen(IInspector::AllInOne));
        QVERIFY(ui()->actionInspector->isChecked());
        QVERIFY(ui()->buttonOpenInspector->isChecked());
        QWidget *inspector = window(IInspector::AllInOne);
        // Its left edge 3 pixels left of the window's, the bottoms level.
        QCOMPARE(inspector->pos(), QPoint(-3, 877 - inspector->height()));

        // Closing it with its own button unticks the entry and the button.
        inspector->close();
        QVERIFY(!ui()->actionInspector->isChecked());
        QVERIFY(!ui()->buttonOpenInspector->isChecked());
        QVERIFY(!windows()->isShown(IInspector::AllInOne));
        // Click and toggle each flip the present state: from closed, the button opens the window
        // and ticks the entry, and toggling the ticked entry then closes it and unticks the
        // button.
        ui()->buttonOpenInspector->click();
        QVERIFY(isOpen(IInspector::AllInOne));
        QVERIFY(ui()->actionInspector->isChecked());
        ui()->actionInspector->toggle();
        QVERIFY(!isOpen(IInspector::AllInOne));
        QVERIFY(!ui()->buttonOpenInspector->isChecked());
    }

    // The first all-in-one window of a 1440 x 877 window at x 0, 700 high,
    // opens at (-3, 177); other kinds keep clear of the content tree.
    void theFirstWindowsPlaces()
    {
        // A bare main window with its own CInspectorWindows keeps this check apart from the shared
        // editor. It is declared first and so destroyed last, which keeps the reference captured
        // by the factory valid.
        QMainWindow main;
        main.setGeometry(0, 0, 1440, 877);
        main.show();
        main.move(0, 0);
        CInspectorWindows windows(
            &main,
            [&main](IInspector::Type) {
                // The main window is the parent and deletes the inspectors with itself.
                auto *inspector = new QWidget(&main, Qt::Tool);
                inspector->resize(300, 700);
                return inspector;
            },
            nullptr, nullptr, nullptr, CInspectorWindows::Controls());
        QCOMPARE(windows.getInspector(IInspector::AllInOne)->pos(), QPoint(-3, 177));
        QCOMPARE(windows.getInspector(IInspector::AllInOne), windows.window(IInspector::AllInOne));
        QWidget *font = windows.getInspector(IInspector::Font);
        // QRect::right() is left + width - 1, so with the window at x 0 and 1440 wide this is 1439
        // - 300 - 10 = 1129.
        QCOMPARE(font->x(), main.geometry().right() - 300 - 10);
        // The factory above makes a widget for whatever kind it is given, so a null here shows
        // that getInspector() itself turns 12 down.
        QVERIFY(!windows.getInspector(IInspector::Type(12)));
    }

    void anEntryOpensAndCloses_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("type");
        // Entry names and kinds do not always match: actionMenu opens Contents. AllInOne is absent
        // because its entry is ticked rather than triggered and has tests of its own.
        const QList<QPair<const char *, IInspector::Type>> entries = {
            {"actionWidget", IInspector::Widget},         {"actionGeometry", IInspector::Geometry},
            {"actionAppearance", IInspector::Appearance}, {"actionInteractive", IInspector::Interactive},
            {"actionPage", IInspector::Page},             {"actionPresentation", IInspector::Presentation},
            {"actionToolbar", IInspector::Toolbar},       {"actionMenu", IInspector::Contents},
            {"actionFont", IInspector::Font},             {"actionEmail", IInspector::Email},
            {"actionCirclemenu", IInspector::Circlemenu}};
        for (const auto &entry : entries)
            QTest::newRow(entry.first) << QString::fromLatin1(entry.first) << int(entry.second);
    }

    void anEntryOpensAndCloses()
    {
        QFETCH(QString, entry);
        QFETCH(int, type);
        auto *action = m_editor->findChild<QAction *>(entry);
        // A disabled QAction ignores trigger(), so this is checked before relying on it.
        QVERIFY(action && action->isEnabled());
        const auto kind = IInspector::Type(type);
        action->trigger();
        QVERIFY(isOpen(kind));
        QVERIFY(windows()->isShown(kind));
        // Checks that the window made for a kind is an inspector reporting that same kind.
        QCOMPARE(qobject_cast<IInspector *>(window(kind))->type(), kind);
        action->trigger();
        QVERIFY(!isOpen(kind));
        QVERIFY(!windows()->isShown(kind));
        // The window is kept for the next time.
        QVERIFY(window(kind));
    }

    void theGroupBringsBackExactlyTheOpenOnes()
    {
        closeEverything();
        m_editor->showInspector(IInspector::Geometry);
        m_editor->showInspector(IInspector::Font);
        m_editor->showInspector(IInspector::Email);
        // Closed by the user, it must leave the set that the group brings back.
        window(IInspector::Email)->close(); // its own close button
        ui()->actionHide_inspectors->trigger();
        QVERIFY(!isOpen(IInspector::Geometry) && !isOpen(IInspector::Font));
        // Hidden by the group it still counts as shown, which is how the group knows what to
        // restore.
        QVERIFY(windows()->isShown(IInspector::Geometry));
        QVERIFY(ui()->actionShow_inspectors->isEnabled());
        QVERIFY(!ui()->actionHide_inspectors->isEnabled());
        ui()->actionShow_inspectors->trigger();
        QVERIFY(isOpen(IInspector::Geometry) && isOpen(IInspector::Font));
        QVERIFY(!isOpen(IInspector::Email));
        QVERIFY(!ui()->actionShow_inspectors->isEnabled());
        QVERIFY(ui()->actionHide_inspectors->isEnabled());
    }

    // The bottom of the window's menus and toolbars on the screen.
    int menusBottom() const { return ui()->frame->mapToGlobal(QPoint(0, ui()->frame->height())).y(); }

    void noWindowOpensOverTheMenus()
    {
        closeEverything();
        QWidget *inspector = m_editor->getInspector(IInspector::Page);
        const QSize size = inspector->size();
        // The window is placed while still hidden, with its top at 10, so the correction must
        // happen as it is shown.
        inspector->setGeometry(QRect(QPoint(200, 10), size));
        m_editor->showInspector(IInspector::Page);
        // Its frame's top on the menus' bottom, the rest as it was.
        QCOMPARE(inspector->frameGeometry().top(), menusBottom());
        QCOMPARE(inspector->geometry().x(), 200);
        QCOMPARE(inspector->size(), size);
        m_editor->hideInspector(IInspector::Page);
        // Already 50 pixels clear of the menus, so the place must be kept unchanged.
        inspector->setGeometry(QRect(QPoint(200, menusBottom() + 50), size));
        m_editor->showInspector(IInspector::Page);
        QCOMPARE(inspector->geometry(), QRect(QPoint(200, menusBottom() + 50), size));
        m_editor->hideInspector(IInspector::Page);

        // Any tool window of the main window, such as a script editor that
        // an inspector makes.
        auto *script = new QWidget(m_editor, Qt::Tool);
        script->setGeometry(300, 5, 200, 100);
        script->show();
        QCOMPARE(script->frameGeometry().top(), menusBottom());
        delete script;
    }

    // The Inspector entry and its button are ticked exactly while the
    // all-in-one window shows, through the group's hiding and showing too.
    void theInspectorEntryFollowsTheWindow()
    {
        closeEverything();
        m_editor->showInspector(IInspector::AllInOne);
        m_editor->showInspector(IInspector::Geometry);
        QVERIFY(ui()->actionInspector->isChecked());
        ui()->actionHide_inspectors->trigger();
        QVERIFY(!isOpen(IInspector::AllInOne));
        QVERIFY(!ui()->actionInspector->isChecked());
        QVERIFY(!ui()->buttonOpenInspector->isChecked());
        // Ticking it shows the inspector alone; the group stays hidden.
        ui()->actionInspector->setChecked(true);
        QVERIFY(isOpen(IInspector::AllInOne));
        QVERIFY(!isOpen(IInspector::Geometry));
        // This takes effect only if showing the inspector alone has enabled the entry again. The
        // second hiding must also keep Geometry remembered, as the next step expects both windows
        // back.
        ui()->actionHide_inspectors->trigger();
        QVERIFY(!ui()->actionInspector->isChecked());
        ui()->actionShow_inspectors->trigger();
        QVERIFY(isOpen(IInspector::AllInOne) && isOpen(IInspector::Geometry));
        QVERIFY(ui()->actionInspector->isChecked());
        QVERIFY(ui()->buttonOpenInspector->isChecked());
        // Hidden with the group, a menu entry brings its window back.
        ui()->actionHide_inspectors->trigger();
        ui()->actionGeometry->trigger();
        QVERIFY(isOpen(IInspector::Geometry));
        // Ends the group's hiding so that the next test does not inherit it.
        ui()->actionShow_inspectors->trigger();
    }

    void hidingTheWindowClosesThePanels()
    {
        closeEverything();
        m_editor->showInspector(IInspector::Widget);
        m_editor->showInspector(IInspector::Toolbar);
        m_editor->showInspector(IInspector::AllInOne);
        ui()->actionShowUndoActions->setChecked(true);
        QVERIFY(m_editor->undoView()->isVisible());
        m_editor->hide();
        QVERIFY(!isOpen(IInspector::Toolbar));
        QVERIFY(!windows()->isShown(IInspector::Toolbar));
        QVERIFY(!isOpen(IInspector::AllInOne));
        QVERIFY(!m_editor->undoView()->isVisible());
        // The Widget inspector is not closed with the window, unlike the toolbar, the all-in-one
        // inspector and the undo view.
        QVERIFY(isOpen(IInspector::Widget));
        m_editor->show();
    }

    void theActionsEditorFollowsItsEntry()
    {
        m_editor->projectFiles()->replaceByNewProject();
        // The new project is not ready when the call returns; selecting before the reset ends
        // would act on an unsettled editor.
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
        m_editor->setSelectedPaths({});
        QCOMPARE(m_editor->currentBase(), static_cast<CBase *>(m_editor->magazine()));
        ui()->actionActions->setChecked(true);
        CScriptsEditor *actions = m_editor->scriptsEditor();
        QVERIFY(actions && actions->isVisible());
        QVERIFY(ui()->buttonOpenActions->isChecked());
        QCOMPARE(actions->size(), QSize(640, 490));
        // With the magazine current it shows the page the view shows.
        QCOMPARE(actions->base(), static_cast<CBase *>(CContentController::instance()->m_currentPage));
        // The open editor must follow the selection without being closed and opened again.
        m_editor->setSelectedPath(QStringLiteral("0"));
        QCOMPARE(actions->base(), m_editor->currentBase());
        actions->close();
        QVERIFY(!ui()->actionActions->isChecked());
        QVERIFY(!ui()->buttonOpenActions->isChecked());
        ui()->buttonOpenActions->click();
        // The pointer from before the closing is used again, so closing must hide the editor and
        // not delete it.
        QVERIFY(actions->isVisible());
        ui()->actionActions->setChecked(false);
        QVERIFY(!actions->isVisible());
    }

    void splitAndBack()
    {
        // Leaves any maximised state so that the geometry set next, and compared at the end, is
        // the window's own.
        m_editor->showNormal();
        m_editor->setGeometry(0, 0, 1440, 877);
        const QSize before = m_editor->size();
        ui()->actionSingle_windows->setChecked(true);
        QVERIFY(windows()->isSplit());
        // Centres a width of 1400: on a screen 1920 wide x is 260, and the presentation frame runs
        // from 360 to 1660, level with the window's right edge.
        const int x = (QGuiApplication::primaryScreen()->geometry().width() - 1400) / 2;
        QCOMPARE(m_editor->geometry(), QRect(x, 30, 1400, 120));
        QVERIFY(ui()->presentationFrame->isWindow() && ui()->presentationFrame->isVisible());
        QVERIFY(ui()->frameNavigation->isWindow() && ui()->frameNavigation->isVisible());
        QCOMPARE(ui()->presentationFrame->geometry(), QRect(x + 100, 220, 1300, 760));
        QCOMPARE(ui()->frameNavigation->geometry(), QRect(10, 220, 330, 760));

        ui()->actionSingle_windows->setChecked(false);
        QVERIFY(!windows()->isSplit());
        QVERIFY(!ui()->presentationFrame->isWindow() && ui()->presentationFrame->isVisible());
        QVERIFY(!ui()->frameNavigation->isWindow());
        // The split window was only 120 high, so the minimum of 480 has to be lifted for the split
        // and put back afterwards.
        QCOMPARE(m_editor->minimumHeight(), 480);
        QCOMPARE(m_editor->size(), before);
        QVERIFY(ui()->centralwidget->isAncestorOf(ui()->presentationFrame));
    }
};

// The Q_OBJECT class is defined in this source file, so the generated moc code is included below,
// after the definition it needs.
QUILLON_TEST_MAIN(TestInspectorWindows)
#include "tst_inspectorwindows.moc"
