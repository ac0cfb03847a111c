#pragma once

#include "cblock.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "controls/cbindingprocessor.h"
#include "ieditor.h"

#include <ctime>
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

// Processor seconds this thread spends in work: other programs on a busy
// machine then weigh less on a figure than in the wall-clock time.
inline double threadSeconds(const std::function<void()> &work)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
}

} // namespace bench
