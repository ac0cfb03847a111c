#pragma once

#include <QString>
#include <QStringList>

class CBase;
class CBindingProcessor;
class CBlock;
class CEditorContentModel;
class CEditorDataProcessor;
class CEditorProperties;
class CMagazine;
class CPage;
class CPagesContainer;
class CProject;
class CScriptTrust;
class CUndoCommand;
class QWidget;

// What the rest of the editor knows of the main window. Every part is handed
// the editor it works for; there is one main window per run.
class IEditor
{
public:
    virtual ~IEditor();

    // The main window, from early in its construction on until it is gone;
    // null before and after. Only for the QML surface and start-up, which
    // are not made by the window: everything else is handed its editor.
    static IEditor *mainWindow();

    virtual QString currentPath() const = 0;
    virtual QStringList selectedPaths() const = 0;
    virtual bool isPathSelected(const QString &path) const = 0;
    // Whether the magazine's page is portrait (height greater than width).
    virtual bool isTransposeRequired() const = 0;
    virtual QStringList selectedPagePaths() const = 0;
    virtual QStringList selectedPageItemPaths() const = 0;
    virtual QStringList selectedBlockGroupPaths() const = 0;
    virtual QStringList selectedBlockPaths() const = 0;
    virtual bool currentPageHaveSelectedItem() const = 0;
    // The selected blocks of one widget kind, in selection order.
    virtual QStringList selectedDelegatePaths(int delegateType) const = 0;
    virtual CProject *project() const = 0;
    virtual CMagazine *magazine() const = 0;
    virtual CBase *currentBase() const = 0;
    virtual CPagesContainer *currentPagesContainer() const = 0;
    virtual CPage *currentPage() const = 0;
    virtual CBlock *currentBlock() const = 0;
    virtual CEditorContentModel *contentModel() const = 0;
    virtual double scale() const = 0;
    virtual void setScale(const double &scale) = 0;
    virtual QWidget *quickViewContainer() const = 0;
    virtual QWidget *mainWidget() = 0;
    virtual CBindingProcessor *bindingProcessor() const = 0;
    virtual CEditorDataProcessor *dataProcessor() const = 0;
    virtual CEditorProperties *properties() const = 0;
    virtual void showHelpUrl(const QString &url) = 0;
    // Pushes the command on the undo stack, which owns it and runs its redo
    // before this returns. A null command is refused.
    virtual void execCommand(CUndoCommand *command) = 0;
    // The placement lock: a flag, not a counter.
    virtual void refactorLockBlockPlacementUpdate() = 0;
    virtual void refactorUnlockBlockPlacementUpdate() = 0;
    virtual void viewWarning(const QString &text, const QString &informativeText) = 0;
    // For the few edits that stay out of the undo history (row moves in item
    // tables, chart data, database writes): the project counts as modified
    // until its next save, and an autosave is scheduled.
    virtual void markModifiedOutsideHistory() = 0;
    // Whether the project's scripts run, and the user's say over it; null
    // where there is no such decision.
    virtual CScriptTrust *scriptTrust() const { return nullptr; }

protected:
    // The main window says so once, early in its construction; the
    // destructor takes it back.
    void becomeMainWindow() { instance = this; }

private:
    static IEditor *instance;
};

// The base path of base: the decimal rows from the magazine down, joined by
// single blanks; empty for the magazine and for a base outside the tree.
QString pathByBase(const CBase *base);
