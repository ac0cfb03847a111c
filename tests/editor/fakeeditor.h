/*
 * Implements the editor interface on plain public members, so that a test sets the state it needs
 * and afterwards reads what was asked of the editor. Selection queries are answered from the list
 * of paths, with objects looked up in the global project. Commands go to a real undo stack and so
 * take effect, while warnings, help addresses and lock calls are merely recorded.
 */
#pragma once

#include "model/cblock.h"
#include "controls/cbindingprocessor.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "model/ceditorcontentmodel.h"
#include "model/cundocommand.h"
#include "ieditor.h"

#include <QDebug>
#include <QStringList>
#include <QUndoStack>

// A stand-in for the main window: an undo stack, a selection list, a
// binding processor, the placement lock and the page orientation of the
// project; it keeps the help addresses asked for. Tests hand it to what they
// test; it is never the main window.
class FakeEditor : public IEditor
{
public:
    // The stack is declared first and would be destroyed last. Clearing it here deletes the
    // commands while the processor and the other members still exist.
    ~FakeEditor() override { stack.clear(); }

    // The content model it hands out; its structural commands take the
    // placement lock here, as the main window's do there.
    void setModel(CEditorContentModel *contentModel)
    {
        // Null is accepted and leaves the fake without a model. The connection ends with the
        // model, but the lambda uses this object, so the fake must still exist whenever the model
        // asks for the lock.
        model = contentModel;
        if (contentModel)
            QObject::connect(contentModel, &CEditorContentModel::placementLockRequested, contentModel,
                             [this](bool locked) {
                                 if (locked)
                                     refactorLockBlockPlacementUpdate();
                                 else
                                     refactorUnlockBlockPlacementUpdate();
                             });
    }

    QUndoStack stack;
    QStringList selection;
    CBindingProcessor processor;
    CEditorDataProcessor *data = nullptr;
    QStringList helpUrls;
    CEditorProperties *editorProperties = nullptr;
    CEditorContentModel *model = nullptr;
    bool placementLocked = false;
    // Counts the locks taken and is not lowered by an unlock, so a test can still see afterwards
    // that a lock was held.
    int lockCount = 0;
    int refusedCommands = 0;

    // The first selected path is the current one; with nothing selected this is an empty string.
    QString currentPath() const override { return selection.value(0); }
    QStringList selectedPaths() const override { return selection; }
    bool isPathSelected(const QString &path) const override { return selection.contains(path); }
    bool isTransposeRequired() const override { return CProject::instance()->magazine()->isPortrait(); }
    QStringList selectedPagePaths() const override { return ofKind(CEnums::Page); }
    // Groups come before blocks whatever the order of selection: a block selected before a group
    // is listed after it.
    QStringList selectedPageItemPaths() const override
    {
        return ofKind(CEnums::Group) + ofKind(CEnums::Block);
    }
    QStringList selectedBlockGroupPaths() const override { return ofKind(CEnums::Group); }
    QStringList selectedBlockPaths() const override { return ofKind(CEnums::Block); }
    bool currentPageHaveSelectedItem() const override { return !selectedPageItemPaths().isEmpty(); }
    // Paths that lead to no block, such as those of pages, are skipped.
    QStringList selectedDelegatePaths(int delegateType) const override
    {
        QStringList paths;
        for (const QString &path : selection) {
            const CBlock *block = CProject::instance()->blockByPath(path);
            if (block && int(block->delegateType()) == delegateType)
                paths.append(path);
        }
        return paths;
    }
    CProject *project() const override { return CProject::instance(); }
    CMagazine *magazine() const override { return CProject::instance()->magazine(); }
    CBase *currentBase() const override { return CProject::instance()->baseByPath(currentPath()); }
    CPagesContainer *currentPagesContainer() const override { return nullptr; }
    CPage *currentPage() const override { return nullptr; }
    CBlock *currentBlock() const override { return CProject::instance()->blockByPath(currentPath()); }
    CEditorContentModel *contentModel() const override { return model; }
    double scale() const override { return 1.0; }
    void setScale(const double &) override {}
    QWidget *quickViewContainer() const override { return nullptr; }
    QWidget *mainWidget() override { return nullptr; }
    // The interface asks for a modifiable processor from a const method, hence the cast.
    CBindingProcessor *bindingProcessor() const override { return const_cast<CBindingProcessor *>(&processor); }
    CEditorDataProcessor *dataProcessor() const override { return data; }
    CEditorProperties *properties() const override { return editorProperties; }
    void showHelpUrl(const QString &url) override { helpUrls.append(url); }
    // The stack takes ownership and runs the command's redo() inside push(). A null command is
    // counted and logged instead, so a test can assert that none was passed.
    void execCommand(CUndoCommand *command) override
    {
        if (!command) {
            ++refusedCommands;
            qDebug() << "Error: execCommand(null)";
            return;
        }
        stack.push(command);
    }
    // A flag, not a depth: after two locks a single unlock clears it.
    void refactorLockBlockPlacementUpdate() override
    {
        placementLocked = true;
        ++lockCount;
    }
    void refactorUnlockBlockPlacementUpdate() override { placementLocked = false; }
    void viewWarning(const QString &text, const QString &) override { warnings.append(text); }
    // Counted apart from the stack, since these changes have no undo command.
    void markModifiedOutsideHistory() override { ++outsideChanges; }

    QStringList warnings;
    int outsideChanges = 0;

private:
    // Keeps the order of selection and leaves out paths that no longer lead to an object.
    QStringList ofKind(CEnums::ObjectType type) const
    {
        QStringList paths;
        for (const QString &path : selection) {
            const CBase *base = CProject::instance()->baseByPath(path);
            if (base && base->objectType() == type)
                paths.append(path);
        }
        return paths;
    }
};
