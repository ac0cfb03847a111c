#pragma once

#include "bench.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "controls/cbindingprocessor.h"
#include "ieditor.h"
#include "model/cundocommand.h"

#include <QUndoStack>

#include <functional>

namespace bench {

// The main window as the inspector windows see it: the project, a current
// object and the binding processor.
class BenchEditor : public IEditor
{
public:
    CBindingProcessor processor;
    CMagazine *shown = nullptr;
    CBase *current = nullptr;

    QString currentPath() const override { return pathByBase(current); }
    QStringList selectedPaths() const override { return {currentPath()}; }
    bool isPathSelected(const QString &path) const override { return path == currentPath(); }
    bool isTransposeRequired() const override { return false; }
    QStringList selectedPagePaths() const override { return {}; }
    QStringList selectedPageItemPaths() const override { return {}; }
    QStringList selectedBlockGroupPaths() const override { return {}; }
    QStringList selectedBlockPaths() const override { return {}; }
    bool currentPageHaveSelectedItem() const override { return false; }
    QStringList selectedDelegatePaths(int) const override { return {}; }
    CProject *project() const override { return CProject::instance(); }
    CMagazine *magazine() const override { return shown ? shown : CProject::instance()->magazine(); }
    CBase *currentBase() const override { return current; }
    CPagesContainer *currentPagesContainer() const override { return currentPage(); }
    CPage *currentPage() const override
    {
        if (current && current->objectType() == CEnums::Page)
            return static_cast<CPage *>(current);
        if (current && current->objectType() == CEnums::Block)
            return static_cast<CBlock *>(current)->page();
        return nullptr;
    }
    CBlock *currentBlock() const override
    {
        return current && current->objectType() == CEnums::Block ? static_cast<CBlock *>(current) : nullptr;
    }
    CEditorContentModel *contentModel() const override { return nullptr; }
    double scale() const override { return 1; }
    void setScale(const double &) override {}
    QWidget *quickViewContainer() const override { return nullptr; }
    QWidget *mainWidget() override { return nullptr; }
    CBindingProcessor *bindingProcessor() const override { return const_cast<CBindingProcessor *>(&processor); }
    CEditorDataProcessor *dataProcessor() const override { return nullptr; }
    CEditorProperties *properties() const override { return nullptr; }
    void showHelpUrl(const QString &) override {}
    void execCommand(CUndoCommand *) override {}
    void refactorLockBlockPlacementUpdate() override {}
    void refactorUnlockBlockPlacementUpdate() override {}
    void viewWarning(const QString &, const QString &) override {}
    void markModifiedOutsideHistory() override {}
};

// The inspectors' main window with a selection of its own, taken as
// widgets too, and an undo stack that runs the commands.
class SelectingEditor : public BenchEditor
{
public:
    QStringList selection;
    QUndoStack stack;

    QStringList selectedPaths() const override { return selection.isEmpty() ? QStringList{currentPath()} : selection; }
    QStringList selectedBlockPaths() const override { return selection; }
    bool isPathSelected(const QString &path) const override { return selectedPaths().contains(path); }
    void execCommand(CUndoCommand *command) override
    {
        if (command)
            stack.push(command);
    }
};

// Seconds per selected object of one edit through a spin box, with the
// first count of paths selected: the edits of a dragged spin box, each a
// command on every selected object, merged into one step. The best of five
// rounds.
template <class SpinBox>
double editCost(SelectingEditor &editor, SpinBox *control, const QStringList &paths, int count)
{
    editor.selection = paths.mid(0, count);
    const int edits = 20000 / count;
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        editor.stack.clear();
        evictCaches();
        const double cost = threadSeconds([&] {
            for (int i = 0; i < edits; ++i)
                control->setValue(1 + (round + i) % 40);
        });
        best = qMin(best, cost);
    }
    editor.selection.clear();
    return best / edits / count;
}

} // namespace bench
