#pragma once

class CEditor;

// The main window's menus as data: every entry of the menu bar and of the
// content tree's menu with its key and its handler, the tool buttons that
// share an entry's state, the undo stack's own Undo and Redo entries, and the
// menus' tool tips shown, so that a disabled entry says why.
//
// One of the main window's collaborators; it holds no state of its own and
// works on the window's form.
class CEditorMenus
{
public:
    // Once, after the form is built: connects every entry to its handler
    // and gives it its key, the standard key of the platform where there is
    // one.
    static void connectMenus(CEditor *editor);
    // Shows the menus' tool tips, so that a disabled entry says why.
    static void showToolTips(CEditor *editor);

private:
    static void installUndoActions(CEditor *editor);
};
