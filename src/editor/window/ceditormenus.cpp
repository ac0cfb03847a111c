/*
 * Connects the main window's actions to their handlers by walking tables instead of repeating
 * connect calls. A row names an action by pointer to member, a key rule and a small connector
 * function; the loop in connectMenus looks the action up in the form, applies the key and runs the
 * connector. Undo and Redo take another path, since installUndoActions replaces the form's actions
 * with ones the undo stack creates. The form, the undo stack and the content tree's menu must
 * exist before connectMenus runs, because their pointers are read at once.
 */
#include "ceditormenus.h"

#include "cbinder.h"
#include "ceditor.h"
#include "ceditortexts.h"
#include "ui_ceditor.h"
#include "controls/ceditorutils.h"
#include "import/ceditordataprocessor.h"
#include "model/ccontenttreemenu.h"

#include <QSettings>
#include <QUndoStack>

namespace {

using Connector = void (*)(QAction *, CEditor *);

// The slot is a template argument, so each instantiation is a plain function of the one type
// Connector and fits in a table. The triggered signal comes from the user's activation, not from
// setChecked; code that restores a check mark must therefore apply the setting itself.
template <auto slot>
void onTriggered(QAction *action, CEditor *editor)
{
    QObject::connect(action, &QAction::triggered, editor, slot);
}

// Unlike triggered, toggled also fires when code changes the check mark, so the handler runs
// whether the change comes from the menu or from a bound tool button. It needs a checkable action;
// others never emit it.
template <auto slot>
void onToggled(QAction *action, CEditor *editor)
{
    QObject::connect(action, &QAction::toggled, editor, slot);
}

// Printing needs no editor, so the action itself is the context object and the connection ends
// with it.
void onPrint(QAction *action, CEditor *)
{
    QObject::connect(action, &QAction::triggered, action, [] { CEditorUtils::print(); });
}

// The receiver is the drop widget, not the editor, and its pointer is read here, when connecting;
// the form must already be built.
void onSelectFile(QAction *action, CEditor *editor)
{
    QObject::connect(action, &QAction::triggered, editor->form()->dndWidget, &CDnDWidget::showOpenFilesDialog);
}

// A lambda is needed because the on and off states call different methods with a fixed argument.
// The editor is captured as a plain pointer and has to outlive the action.
void onInspector(QAction *action, CEditor *editor)
{
    QObject::connect(action, &QAction::toggled, action, [editor](bool on) {
        if (on)
            editor->showInspector(IInspector::AllInOne);
        else
            editor->hideInspector(IInspector::AllInOne);
    });
}

// The key of an entry: the platform's standard key where there is one, else
// a text ("Ctrl+D" is the same in every language), else the form's own. A
// standard key the platform leaves unbound keeps the form's (Save as and
// Quit have none on some desktops).
struct Key
{
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    const char *text = nullptr;
    bool translated = false;
};

constexpr Key standard(QKeySequence::StandardKey key)
{
    return {key, nullptr, false};
}

constexpr Key translated(const char *text)
{
    return {QKeySequence::UnknownKey, text, true};
}

constexpr Key untranslated(const char *text)
{
    return {QKeySequence::UnknownKey, text, false};
}

// With no standard key and no text, applyKey changes nothing and the shortcut set in the form
// stays.
constexpr Key formKey{};

// The action is a pointer to member, not an action, so a row can be written without a form object
// and is resolved against the editor's form in the loop.
struct Entry
{
    QAction *Ui::CEditor::*action;
    Key key;
    Connector connect;
};

// Has no key field: shortcuts of the tree menu's actions are left as that menu set them.
struct TreeEntry
{
    QAction *CContentTreeMenu::*action;
    Connector connect;
};

// The standard key is tested first, so a text in the same Key would be ignored; the helper
// functions fill in one or the other.
void applyKey(QAction *action, const Key &key)
{
    if (key.standard != QKeySequence::UnknownKey) {
        // A platform may bind several sequences to one standard key, and all of them are set. An
        // empty list is skipped, because setShortcuts with it would remove the form's shortcut.
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(key.standard);
        if (!bindings.isEmpty())
            action->setShortcuts(bindings);
    } else if (key.text)
        action->setShortcut(QKeySequence(key.translated ? CEditorTexts::tr(key.text) : QString::fromLatin1(key.text),
                                         QKeySequence::NativeText));
}

} // namespace

// Call it once per editor: Qt does not merge repeated connections, so after a second call one
// click would run a handler twice. To add an entry, add a row; the loop needs no change.
void CEditorMenus::connectMenus(CEditor *editor)
{
    using Ui = Ui::CEditor;
    // Every menu bar entry, menu by menu in menu order.
    const Entry entries[] = {
        // File
        {&Ui::actionNew, standard(QKeySequence::New), &onTriggered<&CEditor::showTemplatesWizard>},
        {&Ui::actionOpen, standard(QKeySequence::Open), &onTriggered<&CEditor::openMagazineDialog>},
        {&Ui::actionTemplates, formKey, &onTriggered<&CEditor::showTemplatesWizard>},
        {&Ui::actionSave, standard(QKeySequence::Save), &onTriggered<&CEditor::saveMagazine>},
        {&Ui::actionSaveAs, standard(QKeySequence::SaveAs), &onTriggered<&CEditor::saveAsMagazine>},
        {&Ui::actionExport_to_mobile, formKey, &onTriggered<&CEditor::exportMagazineToMobile>},
        {&Ui::actionExport_to_windows, formKey, &onTriggered<&CEditor::exportMagazineWindows>},
        {&Ui::actionExport_to_mac, formKey, &onTriggered<&CEditor::exportMagazineMac>},
        {&Ui::actionRun, standard(QKeySequence::FullScreen), &onTriggered<&CEditor::on_commandLinkButtonPlay_clicked>},
        {&Ui::actionPrint, standard(QKeySequence::Print), &onPrint},
        {&Ui::actionQuit, standard(QKeySequence::Quit), &onTriggered<&QWidget::close>},
        // Edit; Undo and Redo are the undo stack's own
        {&Ui::actionDeselect, untranslated("Ctrl+D"), &onTriggered<&CEditor::selectCurrentPage>},
        {&Ui::actionCopy, standard(QKeySequence::Copy), &onTriggered<&CEditor::whenCopyAction>},
        {&Ui::actionPaste, standard(QKeySequence::Paste), &onTriggered<&CEditor::whenPasteAction>},
        {&Ui::actionDelete, formKey, &onTriggered<&CEditor::deleteSelectedItems>},
        {&Ui::actionConvert, formKey, &onTriggered<&CEditor::setVideoCompatibility>},
        {&Ui::actionUpdates, formKey, &onToggled<&CEditor::enableCheckForUpdates>},
        {&Ui::actionFix_fast_render, formKey, &onTriggered<&CEditor::setBasicRenderLoop>},
        // Insert
        {&Ui::actionSelect, formKey, &onSelectFile},
        {&Ui::actionAdd_page, formKey, &onTriggered<&CEditor::addPage>},
        {&Ui::actionAddGroup, formKey, &onTriggered<&CEditor::addBlockGroup>},
        {&Ui::actionCreateGroupFromSelection, translated(QT_TRANSLATE_NOOP("CEditor", "Ctrl+G")),
         &onTriggered<&CEditor::createBlockGroupFromSelection>},
        {&Ui::actionGallery, formKey, &onTriggered<&CEditor::on_pushButtonBlockGallery_clicked>},
        {&Ui::actionVideo, formKey, &onTriggered<&CEditor::on_pushButtonBlockVideo_clicked>},
        {&Ui::actionArticle, formKey, &onTriggered<&CEditor::on_pushButtonBlockText_clicked>},
        {&Ui::actionPDF, formKey, &onTriggered<&CEditor::on_pushButtonBlockPDF_clicked>},
        {&Ui::actionWeb, formKey, &onTriggered<&CEditor::on_pushButtonBlockWeb_clicked>},
        {&Ui::actionInteractive_image, formKey, &onTriggered<&CEditor::on_pushButtonBlockImgmap_clicked>},
        {&Ui::actionAudio, formKey, &onTriggered<&CEditor::on_pushButtonBlockSound_clicked>},
        {&Ui::actionAnimation, formKey, &onTriggered<&CEditor::on_pushButtonBlockDragVideo_clicked>},
        {&Ui::actionCamera, formKey, &onTriggered<&CEditor::on_pushButtonBlockCamera_clicked>},
        {&Ui::actionYouTube, formKey, &onTriggered<&CEditor::on_pushButtonBlockYoutube_clicked>},
        {&Ui::actionMap, formKey, &onTriggered<&CEditor::on_pushButtonBlockMap_clicked>},
        {&Ui::actionChart, formKey, &onTriggered<&CEditor::on_pushButtonBlockChart_clicked>},
        {&Ui::action3d_model, formKey, &onTriggered<&CEditor::on_pushButtonBlock3dModel_clicked>},
        {&Ui::actionTable, formKey, &onTriggered<&CEditor::on_pushButtonBlockTable_clicked>},
        {&Ui::actionControls, formKey, &onTriggered<&CEditor::on_pushButtonBlockControls_clicked>},
        {&Ui::actionCalendar, formKey, &onTriggered<&CEditor::on_pushButtonBlockCalendar_clicked>},
        // Format: the styles
        {&Ui::actionCopy_style, translated(QT_TRANSLATE_NOOP("CEditor", "Ctrl+Shift+C")),
         &onTriggered<&CEditor::copyStyle>},
        {&Ui::actionPaste_style, translated(QT_TRANSLATE_NOOP("CEditor", "Ctrl+Shift+V")),
         &onTriggered<&CEditor::pasteStyle>},
        {&Ui::actionApply_current_style_to_page, formKey, &onTriggered<&CEditor::applyCurrentBlockStyleToPage>},
        {&Ui::actionApply_current_style_to_presentation, formKey, &onTriggered<&CEditor::setCurrentStyleAsDefault>},
        {&Ui::actionSet_style_as_default, formKey, &onTriggered<&CEditor::saveStyleAsDefault>},
        {&Ui::actionClear_default_style, formKey, &onTriggered<&CEditor::clearSavedDefaultStyle>},
        {&Ui::actionNew_style, formKey, &onTriggered<&CEditor::setNewStyle>},
        // Page
        {&Ui::actionForward, standard(QKeySequence::Forward),
         &onTriggered<&CEditor::on_commandLinkButtonItemDown_clicked>},
        {&Ui::actionBack, standard(QKeySequence::Back), &onTriggered<&CEditor::on_commandLinkButtonItemUp_clicked>},
        {&Ui::actionPageLayoutFree, formKey, &onTriggered<&CEditor::setPageLayoutFree>},
        {&Ui::actionPageLayoutRandom, formKey, &onTriggered<&CEditor::setPageLayoutRandom>},
        {&Ui::actionPageLayoutSymmetric, formKey, &onTriggered<&CEditor::setPageLayoutSymmetric>},
        {&Ui::actionPageLayoutTable1ToX, formKey, &onTriggered<&CEditor::setPageLayoutTable1ToX>},
        {&Ui::actionPageLayoutTable2ToX, formKey, &onTriggered<&CEditor::setPageLayoutTable2ToX>},
        {&Ui::actionPageLayoutTable3ToX, formKey, &onTriggered<&CEditor::setPageLayoutTable3ToX>},
        {&Ui::actionPageLayoutTableXTo1, formKey, &onTriggered<&CEditor::setPageLayoutTableXTo1>},
        {&Ui::actionPageLayoutTableXTo2, formKey, &onTriggered<&CEditor::setPageLayoutTableXTo2>},
        {&Ui::actionPageLayoutTableXTo3, formKey, &onTriggered<&CEditor::setPageLayoutTableXTo3>},
        // View; the orientation entries answer through their group
        {&Ui::actionSingle_windows, formKey, &onToggled<&CEditor::setSplittedView>},
        {&Ui::actionInspector, formKey, &onInspector},
        {&Ui::actionActions, formKey, &onToggled<&CEditor::toggleActionsEditorVisible>},
        {&Ui::actionShow_inspectors, formKey, &onTriggered<&CEditor::showInspectors>},
        {&Ui::actionHide_inspectors, formKey, &onTriggered<&CEditor::hideInspectors>},
        {&Ui::actionWidget, formKey, &onTriggered<&CEditor::showInspectorWidget>},
        {&Ui::actionGeometry, formKey, &onTriggered<&CEditor::showInspectorGeometry>},
        {&Ui::actionAppearance, formKey, &onTriggered<&CEditor::showInspectorAppearance>},
        {&Ui::actionInteractive, formKey, &onTriggered<&CEditor::showInspectorInteractive>},
        {&Ui::actionPresentation, formKey, &onTriggered<&CEditor::showInspectorPresentation>},
        {&Ui::actionPage, formKey, &onTriggered<&CEditor::showInspectorPage>},
        {&Ui::actionToolbar, formKey, &onTriggered<&CEditor::showInspectorToolbar>},
        {&Ui::actionMenu, formKey, &onTriggered<&CEditor::showInspectorContents>},
        {&Ui::actionFont, formKey, &onTriggered<&CEditor::showInspectorFont>},
        {&Ui::actionEmail, formKey, &onTriggered<&CEditor::showInspectorEmail>},
        {&Ui::actionCirclemenu, formKey, &onTriggered<&CEditor::showInspectorCirclemenu>},
        // Help
        {&Ui::actionAbout, formKey, &onTriggered<&CEditor::aboutForm>},
        {&Ui::actionQuillon_Help, formKey, &onTriggered<&CEditor::showHelp>},
        {&Ui::actionTutorials, formKey, &onTriggered<&CEditor::showTutorials>},
        {&Ui::actionService_and_Support, formKey, &onTriggered<&CEditor::serviceSupport>},
    };
    Ui *ui = editor->form();
    for (const Entry &entry : entries) {
        // Resolves the row's member pointer to the real action. For the first row this is the same
        // as reading ui->actionNew.
        QAction *action = ui->*entry.action;
        applyKey(action, entry.key);
        entry.connect(action, editor);
    }
    // Undo and Redo are absent from the table above because this call deletes the form's two
    // actions; a connection made to them there would be lost.
    installUndoActions(editor);

    // Several rows share a handler with the menu bar, such as addPage and copyStyle, so both
    // routes behave alike. Copy does not: the menu bar calls whenCopyAction, the tree calls
    // copyItem.
    const TreeEntry treeEntries[] = {
        {&CContentTreeMenu::addPageAction, &onTriggered<&CEditor::addPage>},
        {&CContentTreeMenu::attachPageAction, &onTriggered<&CEditor::attachPage>},
        {&CContentTreeMenu::addGroupAction, &onTriggered<&CEditor::addBlockGroup>},
        {&CContentTreeMenu::groupBlocksAction, &onTriggered<&CEditor::createBlockGroupFromSelection>},
        {&CContentTreeMenu::copyItemAction, &onTriggered<&CEditor::copyItem>},
        {&CContentTreeMenu::pasteItemIntoAction, &onTriggered<&CEditor::pasteItemInto>},
        {&CContentTreeMenu::pasteItemAfterAction, &onTriggered<&CEditor::pasteItemAfter>},
        {&CContentTreeMenu::deleteItemAction, &onTriggered<&CEditor::deleteSelectedItems>},
        {&CContentTreeMenu::copyStyleAction, &onTriggered<&CEditor::copyStyle>},
        {&CContentTreeMenu::pasteStyleAction, &onTriggered<&CEditor::pasteStyle>},
    };
    CContentTreeMenu *treeMenu = editor->contentTreeMenu();
    for (const TreeEntry &entry : treeEntries)
        entry.connect(treeMenu->*entry.action, editor);

    // The entries and their tool buttons follow each other.
    CBinder::bindProperties(ui->actionInspector, "checked", ui->buttonOpenInspector, "checked", editor);
    // Each pair is bound in both directions, since one binding carries changes one way. The echo
    // dies out because setting checked to the value it already has emits no toggled signal.
    CBinder::bindProperties(ui->buttonOpenInspector, "checked", ui->actionInspector, "checked", editor);
    CBinder::bindProperties(ui->actionActions, "checked", ui->buttonOpenActions, "checked", editor);
    CBinder::bindProperties(ui->buttonOpenActions, "checked", ui->actionActions, "checked", editor);

    // The preferences as they were left; single-thread rendering is a
    // stored choice only, never offered.
    QSettings settings;
    // A missing key reads as false, so a first start has the entry unchecked.
    const bool mp4 = settings.value(QStringLiteral("mp4")).toBool();
    // This only sets the check mark. The entry's handler listens to triggered, which setChecked
    // does not emit, so the next line hands the value to the data processor directly.
    ui->actionConvert->setChecked(mp4);
    editor->dataProcessor()->setVideoCompatibility(mp4);
    if (settings.contains(QStringLiteral("basicRenderLoop")))
        ui->actionFix_fast_render->setChecked(settings.value(QStringLiteral("basicRenderLoop")).toBool());
    ui->actionFix_fast_render->setVisible(false);
}

// Puts the undo stack's actions in the places of the form's Undo and Redo. The stack enables and
// disables its own actions as steps come and go, so no code here does that.
void CEditorMenus::installUndoActions(CEditor *editor)
{
    Ui::CEditor *ui = editor->form();
    QUndoStack *stack = editor->undoStack();
    struct UndoEntry
    {
        // The address of the form's pointer, not its value, so the loop can make the form point to
        // the new action.
        QAction **formAction;
        QAction *stackAction;
        QString prefix;
        QString plain;
        // The signal to listen to, held as a member pointer so that one loop serves
        // undoTextChanged and redoTextChanged.
        void (QUndoStack::*textChanged)(const QString &);
        // The stack's text at this moment, used for the first label only; later texts arrive with
        // the signal.
        QString text;
        QKeySequence::StandardKey key;
    };
    const UndoEntry entries[] = {
        {&ui->actionUndo, stack->createUndoAction(editor, CEditorTexts::tr("Undo:")), CEditorTexts::tr("Undo:"),
         CEditorTexts::tr("Undo"), &QUndoStack::undoTextChanged, stack->undoText(), QKeySequence::Undo},
        {&ui->actionRedo, stack->createRedoAction(editor, CEditorTexts::tr("Redo:")), CEditorTexts::tr("Redo:"),
         CEditorTexts::tr("Redo"), &QUndoStack::redoTextChanged, stack->redoText(), QKeySequence::Redo}};
    for (const UndoEntry &entry : entries) {
        QAction *action = entry.stackAction;
        // Copied while the old action still exists, so a lookup by object name finds the
        // replacement.
        action->setObjectName((*entry.formAction)->objectName());
        action->setShortcuts(entry.key);
        // "Undo: Add page" while there is a step to undo, the plain word when
        // there is none.
        auto label = [action, prefix = entry.prefix, plain = entry.plain](const QString &command) {
            // With the command "Add page" the English text is "Undo:" plus a space plus "Add
            // page"; an empty command gives "Undo". The lambda holds copies of both strings,
            // because the entries array is gone when the signal fires.
            action->setText(command.isEmpty() ? plain : prefix + QLatin1Char(' ') + command);
        };
        // The stack's action also updates its own text on this signal. That connection was made
        // when the action was created, and Qt calls slots in connection order, so this label runs
        // later and its text stays. With the action as context, the connection ends when the
        // action is destroyed.
        QObject::connect(stack, entry.textChanged, action, label);
        // The signal reports changes only, so the first text has to be set by hand.
        label(entry.text);
        // The old action marks the position in the menu, so the new one goes in before the old one
        // is deleted.
        ui->menu_Edit->insertAction(*entry.formAction, action);
        // Deleting an action also takes it out of its menu. The form's pointer is then moved to
        // the new action, so later uses of actionUndo or actionRedo do not reach freed memory.
        delete *entry.formAction;
        *entry.formAction = action;
    }
}

void CEditorMenus::showToolTips(CEditor *editor)
{
    // Call this after the menus are built: the search below covers the QMenu objects under the
    // editor at that time, submenus included, and a menu made later keeps Qt's default of hidden
    // tool tips.
    CContentTreeMenu *treeMenu = editor->contentTreeMenu();
    // Menus show the tool tips, so that a disabled entry says why.
    for (QMenu *menu : editor->findChildren<QMenu *>())
        menu->setToolTipsVisible(true);
    // Set directly, so it does not depend on the tree menu being a child of the editor.
    treeMenu->setToolTipsVisible(true);
}
