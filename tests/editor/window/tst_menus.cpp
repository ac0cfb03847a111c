/*
 * Checks the main window's menus against a table: buildRows() lists the entries with their place,
 * text, key and an Effect, and entries() runs as one data row per entry. Handlers set in
 * initTestCase() stand in for message boxes, file dialogs and the opening of addresses; they
 * record the call in members and answer at once. fresh() brings back a new project and empties
 * those records, so an effect can count from zero, but settings and open windows survive it and
 * are put back by the rows that change them. Separate tests cover the tree menu, real key presses,
 * alignment and zoom.
 */
#include "testmain.h"

#include "editor/inspectors/editorfixture.h"

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "ceditorproperties.h"
#include "seams/cfiledialogseam.h"
#include "window/cinspectorwindows.h"
#include "project/citemclipboard.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "project/cprojectfiles.h"
#include "dialogs/cformtemplates.h"
#include "project/cstylesets.h"
#include "seams/curlseam.h"
#include "window/cworkspacescale.h"
#include "actions/cscriptseditor.h"
#include "layout/cblockplacer.h"
#include "model/ccontenttreemenu.h"
#include "ui_ceditor.h"

#include <QMenuBar>
#include <QUndoStack>
#include <QUndoView>

#include <functional>

namespace {

// An entry's key: the platform's standard key, or a text.
// A standard key that the platform leaves unbound keeps the form's text.
struct Key
{
    // UnknownKey sends entries() straight to the text, without asking the platform.
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    // Points at a string literal, so nothing is owned or freed.
    const char *text = "";
};

// On a platform without a SaveAs binding, standard(QKeySequence::SaveAs, "Ctrl+Shift+S") makes
// entries() expect Ctrl+Shift+S. With form left out, an unbound key means that no shortcut is
// expected.
Key standard(QKeySequence::StandardKey key, const char *form = "")
{
    return {key, form};
}

// For keys fixed in the form, such as Ctrl+G, where no standard key is looked up.
Key text(const char *sequence)
{
    return {QKeySequence::UnknownKey, sequence};
}

// Both defaults together compare against an empty key sequence, so an entry marked with this must
// have no shortcut.
const Key none{};

} // namespace

// Every entry of the main window's menus: where it stands, its text, its
// key, its state at start and what choosing it does, on a fresh project with
// its first page selected.
class TestMenus : public QObject
{
    Q_OBJECT

    using Effect = std::function<void(QAction *)>;

    // The rows are written as brace lists in the order of these fields, so a field moved or
    // inserted here has to be moved or inserted in buildRows() too.
    struct Row
    {
        // The action's object name; it also names the data row, and entries() insists that exactly
        // one action in the window bears it.
        const char *entry;
        // The object name of the QMenu that holds the entry.
        const char *menu;
        // Zero-based place in the menu's action list, which counts separators and hidden actions
        // too; that is how Save as can be 4 and Run 14.
        int position;
        // Includes the ampersand that marks the mnemonic, because QAction::text() returns it as
        // well.
        const char *text;
        Key key;
        // Called last, with the action not yet triggered by the row.
        Effect effect;
    };

    EditorFixture m_fixture;
    // Borrowed from the fixture: set once start() has succeeded and not to be used after stop().
    CEditor *m_editor = nullptr;
    // Texts of the message boxes shown since the last fresh(), in order.
    QStringList m_boxes;
    // What the message box handler replies until it is changed; fresh() sets it back to Ok.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    QList<CFileDialogSeam::Mode> m_dialogs;
    QList<QUrl> m_urls;
    // entries() finds its row by index, so the table must not change once entries_data() has run.
    QVector<Row> m_rows;

    Ui::CEditor *ui() const { return m_editor->form(); }
    // Asked of the project at each call and not kept, so no member holds a pointer across the
    // replacement in fresh().
    CMagazine *magazine() const { return CProject::instance()->magazine(); }
    // Unchecked cast: the row has to hold a page.
    CPage *page(int row) const { return static_cast<CPage *>(magazine()->childAt(row)); }
    // QUndoStack::count() includes steps that were undone; use index() where the current position
    // matters.
    int steps() const { return m_editor->undoStack()->count(); }

    void fresh()
    {
        // Play mode is not part of the project, so the replacement is not relied on to end it.
        m_editor->setPlayMode(false);
        m_editor->projectFiles()->replaceByNewProject();
        // The replacement goes on after the call returns, and both flags have to drop before the
        // project can be used.
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
        // The rows assume the first page as the selection, and it may settle later than the reset
        // itself.
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("0")});
        // Comes after the wait because a reset can push a step of its own, such as a stored
        // default style; from here steps() is 0. The records are emptied afterwards for the same
        // reason, so boxes shown during the reset are not counted.
        m_editor->undoStack()->clear();
        m_boxes.clear();
        m_dialogs.clear();
        m_urls.clear();
        m_answer = QMessageBox::Ok;
    }

    // Widgets on the first page; the last one is current.
    void widgets(int count)
    {
        // Callers read the page right afterwards without waiting, so addBlock() has to have placed
        // the widget when it returns.
        for (int i = 0; i < count; ++i)
            m_editor->addBlock(CBlock::Text);
    }

    Effect addsWidget(CBlock::DelegateType expected)
    {
        // The expected type is captured by value, since the closure runs long after addsWidget()
        // has returned.
        return [this, expected](QAction *action) {
            action->trigger();
            // Checked first because the next line dereferences it.
            QVERIFY(m_editor->currentBlock());
            QCOMPARE(m_editor->currentBlock()->delegateType(), expected);
        };
    }

    Effect asksForAFile(CFileDialogSeam::Mode mode)
    {
        return [this, mode](QAction *action) {
            action->trigger();
            // Comparing the whole list also fails on a second dialog. The handler returns no file,
            // so the command ends as a cancelled one and nothing is opened or written.
            QCOMPARE(m_dialogs, QList<CFileDialogSeam::Mode>{mode});
        };
    }

    Effect choosesLayout(CEnums::PageLayout layout)
    {
        return [this, layout](QAction *action) {
            action->trigger();
            QCOMPARE(m_editor->properties()->pageLayout(), layout);
            // The tool button takes over the chosen action, so it shows the layout in use.
            QCOMPARE(ui()->buttonPageLayoutTool->defaultAction(), action);
        };
    }

    Effect togglesInspector(IInspector::Type type)
    {
        return [this, type](QAction *action) {
            action->trigger();
            // The inspector has to be hidden when the row begins, as the first trigger is expected
            // to show it. The null check covers an inspector that has not been built yet.
            QVERIFY(m_editor->inspector(type) && m_editor->inspector(type)->isVisible());
            // The second trigger also leaves the window as the row found it, because fresh() does
            // not close inspectors.
            action->trigger();
            QVERIFY(!m_editor->inspector(type)->isVisible());
        };
    }

    Effect opensUrl(const QString &path)
    {
        return [this, path](QAction *action) {
            action->trigger();
            // Checked before first(), which must not be called on an empty list.
            QCOMPARE(m_urls.size(), 1);
            // Compares the path alone, so the scheme and host are left open.
            QCOMPARE(m_urls.first().path(), path);
        };
    }

    // Modified work, and Cancel to the question before it goes.
    Effect asksBeforeTheWorkGoes()
    {
        return [this](QAction *action) {
            // fresh() leaves an empty undo stack, so this step is what makes the work modified and
            // brings up the question.
            m_editor->addPage();
            m_answer = QMessageBox::Cancel;
            action->trigger();
            QCOMPARE(m_boxes.size(), 1);
            // One page from the new project and one added give 2; a lower count would mean that
            // the work was dropped despite the Cancel.
            QCOMPARE(magazine()->pagesCount(), 2);
            QVERIFY(m_editor->isVisible());
        };
    }

    Effect opensTheWizard()
    {
        return [this](QAction *action) {
            action->trigger();
            QVERIFY(m_editor->templatesWizard()->isVisible());
            // Dismissed without a choice, so the wizard is not left open over the rows that
            // follow.
            m_editor->templatesWizard()->reject();
        };
    }

    // A style step on the current widget, then undone.
    Effect styleStep(const QString &text)
    {
        return [this, text](QAction *action) {
            widgets(1);
            // Cleared after the widget was added, so the title read below can come from the
            // triggered action alone.
            m_editor->undoStack()->clear();
            // Gives the paste something to apply; the step is left on the stack for the next
            // fresh() to clear.
            m_editor->copyStyle();
            action->trigger();
            QCOMPARE(m_editor->undoStack()->undoText(), text);
        };
    }

    void buildRows()
    {
        using B = CBlock;
        // The rows run in this order on one editor. An effect that changes something outside the
        // project, such as a setting or a split window, has to undo it unless a later row is meant
        // to.
        m_rows = {
            // File
            {"actionNew", "menu_File", 0, "&New", standard(QKeySequence::New, "Ctrl+N"), opensTheWizard()},
            {"actionOpen", "menu_File", 1, "&Open...", standard(QKeySequence::Open, "Ctrl+O"),
             asksForAFile(CFileDialogSeam::Open)},
            {"actionTemplates", "menu_File", 2, "Templates...", none, opensTheWizard()},
            {"actionSave", "menu_File", 3, "&Save", standard(QKeySequence::Save), asksForAFile(CFileDialogSeam::Save)},
            {"actionSaveAs", "menu_File", 4, "Sa&ve as...", standard(QKeySequence::SaveAs, "Ctrl+Shift+S"),
             asksForAFile(CFileDialogSeam::Save)},
            {"actionRun", "menu_File", 14, "&Run", standard(QKeySequence::FullScreen),
             [this](QAction *action) {
                 action->trigger();
                 QVERIFY(m_editor->playMode());
                 // The same action leaves play mode again, so one entry serves both ways.
                 action->trigger();
                 QVERIFY(!m_editor->playMode());
             }},
            {"actionPrint", "menu_File", 16, "&Print...", standard(QKeySequence::Print, "Ctrl+P"),
             [this](QAction *action) {
                 action->trigger();
                 // No page preview is set up in this test, so the command ends in this message and
                 // no print dialog is reached.
                 QCOMPARE(m_boxes, QStringList{QStringLiteral("There is no page preview to print.")});
             }},
            {"actionQuit", "menu_File", 18, "&Quit", standard(QKeySequence::Quit, "Ctrl+Shift+Q"), asksBeforeTheWorkGoes()},
            // An untitled project is named first.
            {"actionExport_to_mobile", "menuExport", 0, "Export to Mobile", none, asksForAFile(CFileDialogSeam::Save)},
            {"actionExport_to_windows", "menuExport", 1, "Export to Windows", none,
             asksForAFile(CFileDialogSeam::Save)},
            {"actionExport_to_mac", "menuExport", 2, "Export to Mac", none, asksForAFile(CFileDialogSeam::Save)},
            // Edit
            {"actionUndo", "menu_Edit", 0, "Undo", standard(QKeySequence::Undo),
             [this](QAction *action) {
                 m_editor->addPage();
                 // The entry shows the title of the step it would undo, while Redo has nothing to
                 // name yet.
                 QCOMPARE(action->text(), QStringLiteral("Undo: Add page"));
                 QCOMPARE(ui()->actionRedo->text(), QStringLiteral("Redo"));
                 action->trigger();
                 QCOMPARE(magazine()->pagesCount(), 1);
                 QCOMPARE(ui()->actionRedo->text(), QStringLiteral("Redo: Add page"));
                 // The added page was the only step, so after one undo there is nothing left to
                 // take back.
                 QVERIFY(!action->isEnabled());
             }},
            {"actionRedo", "menu_Edit", 1, "Redo", standard(QKeySequence::Redo),
             [this](QAction *action) {
                 // Disabled while nothing has been undone.
                 QVERIFY(!action->isEnabled());
                 m_editor->addPage();
                 ui()->actionUndo->trigger();
                 QVERIFY(action->isEnabled());
                 action->trigger();
                 QCOMPARE(magazine()->pagesCount(), 2);
             }},
            {"actionDeselect", "menu_Edit", 3, "&Deselect", text("Ctrl+D"),
             [this](QAction *action) {
                 widgets(1);
                 action->trigger();
                 // The selection falls back to the page of the widget and does not become empty.
                 QCOMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("0")});
             }},
            {"actionCopy", "menu_Edit", 5, "&Copy", standard(QKeySequence::Copy),
             [this](QAction *action) {
                 widgets(1);
                 action->trigger();
                 QCOMPARE(m_editor->clipboard()->state().objects.size(), 1);
             }},
            {"actionPaste", "menu_Edit", 6, "&Paste", standard(QKeySequence::Paste),
             [this](QAction *action) {
                 widgets(1);
                 m_editor->copyItem();
                 action->trigger();
                 QCOMPARE(page(0)->blocksCount(), 2);
                 // The copy goes in after the current widget: with "0 0" current it lands at "0 1"
                 // and becomes current itself.
                 QCOMPARE(m_editor->currentPath(), QStringLiteral("0 1"));
             }},
            {"actionDelete", "menu_Edit", 7, "D&elete", none,
             [this](QAction *action) {
                 widgets(2);
                 action->trigger();
                 // Of the 2 widgets only the current one, added last, is removed.
                 QCOMPARE(page(0)->blocksCount(), 1);
             }},
            {"actionConvert", "menuPreferences", 0, "&Video Format Compatibility", none,
             [](QAction *action) {
                 const bool on = action->isChecked();
                 action->trigger();
                 // The setting has to hold the new state: if the entry was checked, false is
                 // stored.
                 QCOMPARE(QSettings().value(QStringLiteral("mp4")).toBool(), !on);
                 // Switches back, since fresh() does not touch the settings.
                 action->trigger();
             }},
            {"actionUpdates", "menuPreferences", 1, "&Check for updates", none,
             [](QAction *action) {
                 const bool on = action->isChecked();
                 action->trigger();
                 QCOMPARE(QSettings().value(QStringLiteral("checkUpdate")).toBool(), !on);
                 // Restores the first state, as the setting outlives the row.
                 action->trigger();
             }},
            // Insert
            {"actionSelect", "menuInsert", 0, "&Select file", none, asksForAFile(CFileDialogSeam::OpenFiles)},
            {"actionAdd_page", "menuInsert", 2, "&Add page", none,
             [this](QAction *action) {
                 action->trigger();
                 QCOMPARE(magazine()->pagesCount(), 2);
             }},
            {"actionAddGroup", "menuInsert", 4, "Add group", none,
             [this](QAction *action) {
                 action->trigger();
                 // The new group has to become the current item.
                 QCOMPARE(m_editor->currentBase()->objectType(), CEnums::Group);
             }},
            {"actionCreateGroupFromSelection", "menuInsert", 5, "Group selection", text("Ctrl+G"),
             [this](QAction *action) {
                 widgets(2);
                 // addBlock() leaves just the last widget current, so both are selected by path
                 // here.
                 m_editor->setSelectedPaths({QStringLiteral("0 0"), QStringLiteral("0 1")});
                 action->trigger();
                 QCOMPARE(m_editor->currentBase()->objectType(), CEnums::Group);
                 // Both widgets move into the group as its children, and the group takes over as
                 // current.
                 QCOMPARE(m_editor->currentBase()->childrenCount(), 2);
             }},
            {"actionGallery", "menuInsert", 7, "&Gallery", none, addsWidget(B::Gallery)},
            {"actionVideo", "menuInsert", 8, "&Video", none, addsWidget(B::Video)},
            {"actionArticle", "menuInsert", 9, "Artic&le", none, addsWidget(B::Text)},
            {"actionPDF", "menuInsert", 10, "&PDF", none, addsWidget(B::Gallery)},
            {"actionWeb", "menuInsert", 11, "&Web", none, addsWidget(B::Web)},
            {"actionInteractive_image", "menuInsert", 12, "&Interactive image", none,
             addsWidget(B::InteractiveImage)},
            {"actionAudio", "menuInsert", 13, "A&udio", none, addsWidget(B::Audio)},
            {"actionAnimation", "menuInsert", 14, "A&nimation", none, addsWidget(B::Animation)},
            {"actionCamera", "menuInsert", 15, "&Camera", none, addsWidget(B::Camera)},
            {"actionYouTube", "menuInsert", 16, "&YouTube", none, addsWidget(B::OnlineVideo)},
            {"actionMap", "menuInsert", 17, "&Map", none, addsWidget(B::OnlineMap)},
            {"actionChart", "menuInsert", 18, "C&hart", none, addsWidget(B::Chart)},
            {"action3d_model", "menuInsert", 19, "&3d model", none,
             [this](QAction *action) {
                 action->trigger();
                 // The entry answers with one message box and leaves the page empty.
                 QCOMPARE(m_boxes.size(), 1);
                 QCOMPARE(page(0)->blocksCount(), 0);
             }},
            {"actionTable", "menuInsert", 20, "&Table", none, addsWidget(B::Table)},
            {"actionControls", "menuInsert", 21, "Controls", none, addsWidget(B::Controls)},
            {"actionCalendar", "menuInsert", 22, "Calendar", none,
             [this](QAction *action) {
                 action->trigger();
                 // Looks at the first block on the page, where addsWidget() would look at the
                 // current one.
                 QCOMPARE(static_cast<CBlock *>(page(0)->blockAt(0))->delegateType(), CBlock::Calendar);
             }},
            // Format
            {"actionCopy_style", "menuFormat", 0, "&Copy style", text("Ctrl+Shift+C"),
             [this](QAction *action) {
                 widgets(1);
                 action->trigger();
                 // The tree menu's paste has to become available through the Format menu's copy,
                 // as both work on one copied style.
                 QVERIFY(m_editor->contentTreeMenu()->pasteStyleAction->isEnabled());
             }},
            {"actionPaste_style", "menuFormat", 1, "&Paste style", text("Ctrl+Shift+V"), styleStep("Paste style")},
            {"actionApply_current_style_to_page", "menuFormat", 3, "&Apply current style to page", none,
             styleStep("Set page blocks style")},
            {"actionApply_current_style_to_presentation", "menuFormat", 4, "Apply current &style to presentation",
             none, styleStep("Set magazine style")},
            {"actionSet_style_as_default", "menuFormat", 5, "Set style as default", none,
             [](QAction *action) {
                 // The default stays stored after this row, and the next one removes it. The
                 // project made in between starts with that default, which is why fresh() clears
                 // the undo stack after the reset.
                 action->trigger();
                 QVERIFY(QSettings().childGroups().contains(QStringLiteral("defaultStyle")));
             }},
            {"actionClear_default_style", "menuFormat", 6, "Clear default style", none,
             [](QAction *action) {
                 // Puts a value there first, so the row has something to clear even when run
                 // alone. QSettings lists a group as long as it holds a key.
                 QSettings().setValue(QStringLiteral("defaultStyle/style/blockBorderRadius"), QStringLiteral("3"));
                 action->trigger();
                 QVERIFY(!QSettings().childGroups().contains(QStringLiteral("defaultStyle")));
             }},
            {"actionNew_style", "menuUsers_style", 0, "Create from Selection", none,
             [this](QAction *action) {
                 // The name is asked for; refused here, nothing is stored.
                 CModalSeam::setTextHandler(
                     [](QWidget *, const QString &, const QString &, const QString &, bool *ok) {
                         *ok = false;
                         // With ok set to false the returned text does not count, just as when a
                         // user cancels.
                         return QString();
                     });
                 action->trigger();
                 CModalSeam::setTextHandler({});
                 // The menu keeps its two actions, so no style entry was added.
                 QCOMPARE(ui()->menuUsers_style->actions().size(), 2);
             }},
            // Page
            {"actionForward", "menuPage", 0, "Turn &forward", standard(QKeySequence::Forward),
             [this](QAction *action) {
                 widgets(2);
                 m_editor->setSelectedPath(QStringLiteral("0 0"));
                 const CBase *first = m_editor->currentBase();
                 action->trigger();
                 // Compares pointers: the same widget is still current, and it is its row that
                 // went from 0 to 1.
                 QCOMPARE(m_editor->currentBase(), first);
                 QCOMPARE(m_editor->currentPath(), QStringLiteral("0 1"));
             }},
            {"actionBack", "menuPage", 1, "Turn &back", standard(QKeySequence::Back),
             [this](QAction *action) {
                 // The last widget added is current at "0 1", so no selection is needed before it
                 // is moved to "0 0".
                 widgets(2);
                 const CBase *last = m_editor->currentBase();
                 action->trigger();
                 QCOMPARE(m_editor->currentBase(), last);
                 QCOMPARE(m_editor->currentPath(), QStringLiteral("0 0"));
             }},
            {"actionPageLayoutFree", "menuAlignment_2", 0, "&Free", none, choosesLayout(CEnums::Free)},
            {"actionPageLayoutRandom", "menuAlignment_2", 1, "&Random", none, choosesLayout(CEnums::Random)},
            {"actionPageLayoutSymmetric", "menuAlignment_2", 2, "&Symmetric", none, choosesLayout(CEnums::Symmetric)},
            {"actionPageLayoutTable1ToX", "menuAlignment_2", 3, "&Vertically", none, choosesLayout(CEnums::Table1ToX)},
            {"actionPageLayoutTable2ToX", "menuAlignment_2", 4, "&Vertically by 2", none,
             choosesLayout(CEnums::Table2ToX)},
            {"actionPageLayoutTable3ToX", "menuAlignment_2", 5, "&Vertically by 3", none,
             choosesLayout(CEnums::Table3ToX)},
            {"actionPageLayoutTableXTo1", "menuAlignment_2", 6, "&Horizontally", none,
             choosesLayout(CEnums::TableXTo1)},
            {"actionPageLayoutTableXTo2", "menuAlignment_2", 7, "&Horizontally by 2", none,
             choosesLayout(CEnums::TableXTo2)},
            {"actionPageLayoutTableXTo3", "menuAlignment_2", 8, "&Horizontally by 3", none,
             choosesLayout(CEnums::TableXTo3)},
            // View
            {"actionSingle_windows", "menuView", 2, "&Separate windows", none,
             [this](QAction *action) {
                 action->trigger();
                 QVERIFY(m_editor->inspectorWindows()->isSplit());
                 // Split apart, the navigation frame is a top-level window; joined again, it is a
                 // plain child.
                 QVERIFY(ui()->frameNavigation->isWindow());
                 // Joins the windows again for the rows that follow.
                 action->trigger();
                 QVERIFY(!m_editor->inspectorWindows()->isSplit());
                 QVERIFY(!ui()->frameNavigation->isWindow());
             }},
            {"actionInspector", "menuView", 4, "&Inspector", text("Ctrl+I"),
             [this](QAction *action) {
                 // The starting state is read and not assumed, so the row works with the inspector
                 // open or closed.
                 const bool open = action->isChecked();
                 action->trigger();
                 QCOMPARE(m_editor->inspector(IInspector::AllInOne)->isVisible(), !open);
                 // The button on the window has to follow the menu entry.
                 QCOMPARE(ui()->buttonOpenInspector->isChecked(), !open);
                 action->trigger();
                 QCOMPARE(m_editor->inspector(IInspector::AllInOne)->isVisible(), open);
             }},
            {"actionActions", "menuView", 6, "&Actions", none,
             [this](QAction *action) {
                 action->trigger();
                 QVERIFY(m_editor->scriptsEditor()->isVisible());
                 QVERIFY(ui()->buttonOpenActions->isChecked());
                 // Closes the editor again, since the next fresh() would not.
                 action->trigger();
                 QVERIFY(!m_editor->scriptsEditor()->isVisible());
             }},
            {"actionShowUndoActions", "menuView", 7, "&Undo stack", none,
             [this](QAction *action) {
                 action->trigger();
                 QVERIFY(m_editor->undoView()->isVisible());
                 action->trigger();
                 QVERIFY(!m_editor->undoView()->isVisible());
             }},
            {"actionPortraitOrientation", "menuOrientation", 0, "&Portrait mode", none,
             [this](QAction *action) {
                 action->trigger();
                 // The sides are swapped from 1920 by 1080, and the whole change is a single undo
                 // step.
                 QCOMPARE(QSize(magazine()->width(), magazine()->height()), QSize(1080, 1920));
                 QCOMPARE(steps(), 1);
                 ui()->actionLandscapeOrientation->trigger();
                 QCOMPARE(QSize(magazine()->width(), magazine()->height()), QSize(1920, 1080));
             }},
            {"actionLandscapeOrientation", "menuOrientation", 1, "&Landscape mode", none,
             [this](QAction *action) {
                 // Landscape is the state of a new project, so choosing it again must not push a
                 // step.
                 QVERIFY(action->isChecked());
                 action->trigger();
                 QCOMPARE(steps(), 0);
             }},
            {"actionShow_inspectors", "menuInspectors", 0, "&Show inspectors", none,
             [this](QAction *action) {
                 // There is nothing to bring back until Hide has been used.
                 QVERIFY(!action->isEnabled());
                 ui()->actionHide_inspectors->trigger();
                 QVERIFY(action->isEnabled());
                 action->trigger();
                 QVERIFY(!action->isEnabled());
                 QVERIFY(ui()->actionHide_inspectors->isEnabled());
             }},
            {"actionHide_inspectors", "menuInspectors", 1, "&Hide inspectors", none,
             [this](QAction *action) {
                 // Opens one inspector so that hiding has a visible effect and showing has
                 // something to restore.
                 m_editor->showInspector(IInspector::Font);
                 action->trigger();
                 QVERIFY(!m_editor->inspector(IInspector::Font)->isVisible());
                 ui()->actionShow_inspectors->trigger();
                 QVERIFY(m_editor->inspector(IInspector::Font)->isVisible());
                 // The row for actionFont expects this inspector to be hidden when it starts.
                 m_editor->hideInspector(IInspector::Font);
             }},
            {"actionWidget", "menuInspectors", 3, "&Widget", none, togglesInspector(IInspector::Widget)},
            {"actionGeometry", "menuInspectors", 4, "&Geometry", none, togglesInspector(IInspector::Geometry)},
            {"actionAppearance", "menuInspectors", 5, "&Appearance", none, togglesInspector(IInspector::Appearance)},
            {"actionInteractive", "menuInspectors", 6, "&Interactive", none,
             togglesInspector(IInspector::Interactive)},
            {"actionPresentation", "menuInspectors", 7, "&Presentation", none,
             togglesInspector(IInspector::Presentation)},
            {"actionPage", "menuInspectors", 8, "Page", none, togglesInspector(IInspector::Page)},
            {"actionToolbar", "menuInspectors", 9, "&Toolbar", none, togglesInspector(IInspector::Toolbar)},
            {"actionMenu", "menuInspectors", 10, "&Contents", none, togglesInspector(IInspector::Contents)},
            {"actionFont", "menuInspectors", 11, "&Font", none, togglesInspector(IInspector::Font)},
            {"actionEmail", "menuInspectors", 12, "&Email", none, togglesInspector(IInspector::Email)},
            {"actionCirclemenu", "menuInspectors", 13, "Ci&rclemenu", none, togglesInspector(IInspector::Circlemenu)},
            // Help
            {"actionAbout", "menu_Help", 0, "&About Quillon", none,
             [this](QAction *action) {
                 action->trigger();
                 QList<QDialog *> boxes;
                 for (QDialog *dialog : m_editor->findChildren<QDialog *>()) {
                     // The class of the box is not included here, so it is picked out from the
                     // window's other dialogs by object name.
                     if (dialog->objectName() == QLatin1String("CFormAbout"))
                         boxes << dialog;
                 }
                 QCOMPARE(boxes.size(), 1);
                 // Closed at once, so the box does not stay open over later rows.
                 boxes.first()->close();
             }},
            {"actionQuillon_Help", "menu_Help", 1, "&Quillon Help", none, opensUrl(QStringLiteral("/"))},
            {"actionTutorials", "menu_Help", 2, "Tutorials", none, opensUrl(QStringLiteral("/learn/tutorials/"))},
            {"actionService_and_Support", "menu_Help", 3, "&Service and Support", none,
             opensUrl(QStringLiteral("/contacts/get-in-touch/"))},
        };
    }

private slots:
    void initTestCase()
    {
        // The settings' scope is the core's.
        CContentController::prepare(qApp, CContentController::Editing);
        // Has to follow prepare(), which sets the scope; cleared earlier, it would empty a
        // different store.
        QSettings().clear();
        // Stored before the editor starts, because singleThreadRenderIsHiddenYetRestored() checks
        // that the action comes up already checked.
        QSettings().setValue(QStringLiteral("basicRenderLoop"), true);
        QVERIFY(m_fixture.start());
        m_editor = m_fixture.editor;
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            // Recorded in place of a real box, which would stop the run until someone answered it.
            m_boxes << box.text;
            return m_answer;
        });
        CFileDialogSeam::setHandler(
            [this](CFileDialogSeam::Mode mode, QWidget *, const QString &, const QString &, const QString &) {
                m_dialogs << mode;
                // An empty list stands for a cancelled dialog.
                return QStringList();
            });
        CUrlSeam::setHandler([this](const QUrl &url) {
            // The address is kept for opensUrl() to check.
            m_urls << url;
            return true;
        });
        // Children of a hidden window report isVisible() as false, so the effects need the window
        // on screen.
        m_editor->show();
        // Qt Test calls entries_data() after this function, so the table is filled when the data
        // rows are made.
        buildRows();
    }

    void cleanupTestCase()
    {
        // These handlers write to members of this object, so they are removed before it is
        // destroyed.
        CFileDialogSeam::setHandler({});
        CUrlSeam::setHandler({});
        m_fixture.stop();
    }

    // Single-thread rendering is never offered, yet its stored choice holds.
    void singleThreadRenderIsHiddenYetRestored()
    {
        QAction *action = ui()->actionFix_fast_render;
        QVERIFY(!action->isVisible());
        // The state comes from the value stored before the editor was started.
        QVERIFY(action->isChecked());
        // A hidden action keeps its place in the list, so the index is still 2.
        QCOMPARE(ui()->menuPreferences->actions().indexOf(action), 2);
        action->trigger();
        QVERIFY(!QSettings().value(QStringLiteral("basicRenderLoop")).toBool());
    }

    void entries_data()
    {
        // The column carries just the index; the row itself holds a std::function and is read from
        // m_rows.
        QTest::addColumn<int>("row");
        for (int i = 0; i < m_rows.size(); ++i)
            QTest::newRow(m_rows.at(i).entry) << i;
    }

    void entries()
    {
        QFETCH(int, row);
        const Row &entry = m_rows.at(row);
        fresh();
        const QList<QAction *> found = m_editor->findChildren<QAction *>(QString::fromLatin1(entry.entry));
        // A missing action gives 0 and a duplicated name gives 2 or more, and both fail before
        // first() is called.
        QCOMPARE(found.size(), 1);
        QAction *action = found.first();
        auto *menu = m_editor->findChild<QMenu *>(QString::fromLatin1(entry.menu));
        QVERIFY(menu);
        // indexOf() returns -1 for an action that is not in the menu, so this also catches an
        // entry in the wrong one.
        QCOMPARE(menu->actions().indexOf(action), entry.position);
        QCOMPARE(action->text(), QString::fromUtf8(entry.text));
        // The platform's standard key replaces the form's.
        const QList<QKeySequence> bindings = entry.key.standard != QKeySequence::UnknownKey
                                                 ? QKeySequence::keyBindings(entry.key.standard)
                                                 : QList<QKeySequence>();
        // With a platform binding the whole shortcut list has to match, alternatives included.
        // Without one the form's text counts, and for an entry without a key that is the empty
        // sequence.
        if (!bindings.isEmpty())
            QCOMPARE(action->shortcuts(), bindings);
        else
            QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(entry.key.text)));
        QVERIFY(action->isVisible());
        // Three entries start disabled: Undo and Redo because the stack was just cleared, Show
        // inspectors because none have been hidden.
        QCOMPARE(action->isEnabled(), action != ui()->actionShow_inspectors && action != ui()->actionRedo
                                          && action != ui()->actionUndo);
        // Comes last, because triggering the action changes the state that the checks above read.
        entry.effect(action);
    }

    void treeMenuEntries()
    {
        fresh();
        CContentTreeMenu *menu = m_editor->contentTreeMenu();
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        // The empty strings are the separators, which have no text.
        QCOMPARE(texts, (QStringList{"Add page", "Attach page", "Add group", "Group blocks", "", "Copy item",
                                     "Paste item into selected", "Paste item after selected", "Delete item", "",
                                     "Copy style", "Paste style"}));
        // A key shown here as well as in the menu bar would belong to two actions, which Qt treats
        // as ambiguous.
        for (QAction *action : menu->actions())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));

        // Nothing copied: no paste is offered.
        QVERIFY(!menu->pasteItemIntoAction->isEnabled());
        QVERIFY(!menu->pasteItemAfterAction->isEnabled());
        widgets(2);
        menu->copyItemAction->trigger();
        // A widget current: after it, not into it.
        QVERIFY(!menu->pasteItemIntoAction->isEnabled());
        QVERIFY(menu->pasteItemAfterAction->isEnabled());
        menu->pasteItemAfterAction->trigger();
        // The 2 widgets and the pasted copy.
        QCOMPARE(page(0)->blocksCount(), 3);
        // The page current: into it, not after it.
        m_editor->setSelectedPath(QStringLiteral("0"));
        QVERIFY(menu->pasteItemIntoAction->isEnabled());
        QVERIFY(!menu->pasteItemAfterAction->isEnabled());
        menu->pasteItemIntoAction->trigger();
        QCOMPARE(page(0)->blocksCount(), 4);
        // Rows count from 0, so "0 3" is the fourth widget, the one just pasted into the page.
        m_editor->setSelectedPath(QStringLiteral("0 3"));
        menu->deleteItemAction->trigger();
        QCOMPARE(page(0)->blocksCount(), 3);
        menu->attachPageAction->trigger();
        // The new project begins with one page, the attached page makes 2, and the added one below
        // makes 3.
        QCOMPARE(magazine()->pagesCountAbs(), 2);
        menu->addPageAction->trigger();
        QCOMPARE(magazine()->pagesCountAbs(), 3);
        // A style is offered for pasting once one was copied.
        QVERIFY(menu->copyStyleAction->isEnabled());
        menu->copyStyleAction->trigger();
        QVERIFY(menu->pasteStyleAction->isEnabled());
    }

    void keysReachTheirEntries()
    {
        fresh();
        // Shortcuts are delivered in the active window, and activation may take a moment, hence
        // the wait on the next line.
        QApplication::setActiveWindow(m_editor);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_editor));
        widgets(2);
        // The Delete key in the main window deletes the selection.
        QTest::keyClick(m_editor, Qt::Key_Delete);
        QCOMPARE(page(0)->blocksCount(), 1);
        // Undo brings back the widget that the Delete key removed.
        QTest::keyClick(m_editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page(0)->blocksCount(), 2);
        // Chosen by path, so the copy does not depend on what the undo left selected.
        m_editor->setSelectedPath(QStringLiteral("0 0"));
        QTest::keyClick(m_editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(m_editor->clipboard()->state().objects.size(), 1);
        QTest::keyClick(m_editor, Qt::Key_V, Qt::ControlModifier);
        // The 2 widgets and the pasted one, all through the keyboard.
        QCOMPARE(page(0)->blocksCount(), 3);
    }

    // With auto-alignment on, a paste and its re-placement are one step.
    void aPasteWithAlignmentIsOneStep()
    {
        fresh();
        // Both values have to be stored before the paste; they are removed again ahead of the
        // checks on the page, since fresh() would leave them in place.
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        QSettings().setValue(QStringLiteral("alignment"), true);
        m_editor->properties()->setPageLayout(CEnums::Table1ToX);
        widgets(2);
        // The layout and the two widgets push steps too; without this, steps() would count more
        // than the paste.
        m_editor->undoStack()->clear();
        m_editor->setSelectedPath(QStringLiteral("0 0"));
        m_editor->copyItem();
        QVERIFY(m_editor->pasteItemAfter());
        QSettings().remove(QStringLiteral("dontAskAlignment2"));
        QSettings().remove(QStringLiteral("alignment"));
        QCOMPARE(page(0)->blocksCount(), 3);
        QCOMPARE(steps(), 1);
        const CPageItem *last = page(0)->blockAt(2);
        // The third widget has to sit exactly in the third cell of a layout for 3, which shows
        // that the re-placement really ran.
        QCOMPARE(QRectF(last->x(), last->y(), last->width(), last->height()),
                 CBlockPlacer::generateLayout(3, CEnums::Table1ToX, QSize(magazine()->width(), magazine()->height())).at(2));
        m_editor->undoStack()->undo();
        // One undo takes back the paste and the re-placement together.
        QCOMPARE(page(0)->blocksCount(), 2);
    }

    // A key that two entries share reaches neither: Qt reports it as
    // ambiguous and triggers nothing.
    void noTwoEntriesShareAKey()
    {
        QHash<QKeySequence, QString> owners;
        for (QAction *action : m_editor->findChildren<QAction *>()) {
            // Walks through every shortcut of the action, since a standard key can have several
            // bindings.
            for (const QKeySequence &key : action->shortcuts()) {
                // value() gives an empty string for a key not seen so far, which here means that
                // it is still free.
                const QString owner = owners.value(key);
                QVERIFY2(owner.isEmpty(), qPrintable(key.toString() + ": " + owner + ", " + action->objectName()));
                owners.insert(key, action->objectName());
            }
        }
        // Shows that the scan did collect keys; an empty table would pass the loop without a
        // single check.
        QCOMPARE(owners.value(QKeySequence(QStringLiteral("Ctrl+P"))), QStringLiteral("actionPrint"));
    }

    void alignmentThroughTheButtons()
    {
        fresh();
        widgets(3);
        // Positions and sizes are fractions of the page, so 0.5 is the middle and 1.0 the full
        // width or height.
        auto geometry = [this](int row) {
            const CPageItem *item = page(0)->blockAt(row);
            return QRectF(item->x(), item->y(), item->width(), item->height());
        };
        // Reads as an implication: if the bar is enabled, the current page must have a selected
        // item.
        QVERIFY(!ui()->frameAlign->isEnabled() || m_editor->currentPageHaveSelectedItem());
        page(0)->blockAt(0)->setGeometry(0.3, 0.1, 0.2, 0.2);
        page(0)->blockAt(1)->setGeometry(0.5, 0.4, 0.2, 0.1);
        page(0)->blockAt(2)->setGeometry(0.2, 0.7, 0.2, 0.2);
        // The geometry above was only preparation; steps() counts from here.
        m_editor->undoStack()->clear();

        m_editor->setSelectedPath(QStringLiteral("0 0"));
        QVERIFY(ui()->frameAlign->isEnabled());
        ui()->buttonAlignLeft->click();
        // A single widget is aligned to the page, so its left edge goes from 0.3 to 0.
        QCOMPARE(geometry(0).x(), 0.0);
        QCOMPARE(steps(), 1);

        m_editor->setSelectedPaths({QStringLiteral("0 1"), QStringLiteral("0 2")});
        ui()->buttonAlignLeft->click();
        // Several widgets align among themselves: of 0.5 and 0.2 the leftmost edge wins, and it is
        // not pulled to the page edge at 0.
        QCOMPARE(geometry(1).x(), 0.2);
        QCOMPARE(geometry(2).x(), 0.2);
        QCOMPARE(steps(), 2);

        // Selected in the order 2, 0, 1 on purpose of the check below: the result follows the
        // positions from top to bottom, y of 0.1, 0.4 and 0.7, and not the order of selection.
        m_editor->setSelectedPaths({QStringLiteral("0 2"), QStringLiteral("0 0"), QStringLiteral("0 1")});
        ui()->buttonFillBlockPageHeight->click();
        // The page height is shared in three equal parts, while x and width stay as they were.
        QCOMPARE(geometry(0), QRectF(0.0, 0.0, 0.2, 1.0 / 3));
        QCOMPARE(geometry(1), QRectF(0.2, 1.0 / 3, 0.2, 1.0 / 3));
        QCOMPARE(geometry(2), QRectF(0.2, 2.0 / 3, 0.2, 1.0 / 3));
        // The fill distributes the items first, a step of its own here.
        QCOMPARE(steps(), 4);
        // Goes back over both steps of the fill, so the first widget is at y 0.1 again.
        m_editor->undoStack()->setIndex(2);
        QCOMPARE(geometry(0).y(), 0.1);

        // Only pages selected: nothing to align, and the bar is off.
        m_editor->setSelectedPath(QStringLiteral("0"));
        QVERIFY(!ui()->frameAlign->isEnabled());
        // Called directly, since the disabled bar offers no button to click.
        m_editor->alignBlocks(Qt::AlignRight);
        // Compares the index because the two undone steps still count in count(); a new step would
        // have moved it to 3.
        QCOMPARE(m_editor->undoStack()->index(), 2);
    }

    void theZoomChooserZooms()
    {
        fresh();
        auto *container = new QWidget;
        // A plain widget takes the place of the page container, so its size shows the result of
        // the zoom alone.
        m_editor->workspaceScale()->setPageContainer(container);
        ui()->comboBoxScaleWindow->setCurrentIndex(CEditorProperties::Scale50);
        QCOMPARE(m_editor->properties()->scale(), CEditorProperties::Scale50);
        QCOMPARE(m_editor->scale(), 0.5);
        // Half of the 1920 by 1080 page.
        QCOMPARE(container->size(), QSize(960, 540));
        // Choosing a scale is a step that can be undone.
        QCOMPARE(steps(), 1);
        ui()->comboBoxRatio->setCurrentIndex(9);
        QCOMPARE(m_editor->previewWidth(), 1920);
        ui()->comboBoxRatio->setCurrentIndex(2);
        QCOMPARE(QSize(m_editor->previewWidth(), m_editor->previewHeight()), QSize(1024, 768));
        // The scale of 0.5 still holds and now applies to the new preview size: 1024 by 768
        // becomes 512 by 384.
        QCOMPARE(container->size(), QSize(512, 384));
        ui()->comboBoxScaleWindow->setCurrentIndex(CEditorProperties::ScaleToFit);
        QCOMPARE(m_editor->scale(), m_editor->scaleToFit());
        // QWIDGETSIZE_MAX is Qt's value for no limit, so the fixed size of the earlier scale has
        // to be lifted.
        QCOMPARE(container->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // The editor's own container goes back before the temporary one is deleted, so the scale
        // object is not left with a dangling pointer.
        m_editor->workspaceScale()->setPageContainer(m_editor->quickViewContainer());
        delete container;
    }
};

QUILLON_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
