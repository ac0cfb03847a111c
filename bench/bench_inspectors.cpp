#include "bench.h"

#include "cblock.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "controls/cbindingprocessor.h"
#include "ieditor.h"
#include "inspectors/cinspector.h"

#include <QApplication>
#include <QVector>

#include <ctime>
#include <functional>
#include <memory>

namespace {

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

const int kinds = IInspector::AllInOne + 1;

// Processor seconds this thread spends in work: other programs on a busy
// machine then weigh less on a figure than in the wall-clock time.
double threadSeconds(const std::function<void()> &work)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
}

struct BuildCosts
{
    QVector<double> small = QVector<double>(kinds, 1e9);
    QVector<double> large = QVector<double>(kinds, 1e9);
};

// Seconds to build each kind's window, in kind order, over the open project
// of 10,000 widgets and over a magazine of 10 beside it, with a widget
// current: the best of nine rounds. The two are built one after the other
// for each kind, so that a slow moment of the machine falls on both.
BuildCosts buildCosts()
{
    bench::buildProject(10000);
    CMagazine smallMagazine;
    auto *smallPage = new CPage(&smallMagazine);
    for (int i = 0; i < 10; ++i)
        new CBlock(smallPage, CBlock::DelegateType(i));
    BenchEditor large;
    large.shown = large.project()->magazine();
    large.current = static_cast<CPage *>(large.shown->childAt(0))->blockAt(0);
    BenchEditor small;
    small.shown = &smallMagazine;
    small.current = smallPage->blockAt(0);

    BuildCosts costs;
    for (int round = 0; round < 9; ++round) {
        std::vector<std::unique_ptr<CInspector>> windows;
        for (int type = 0; type < kinds; ++type) {
            for (BenchEditor *editor : {&small, &large}) {
                // As in the editor, the event loop runs between two windows.
                QCoreApplication::processEvents();
                const double cost = threadSeconds([&] {
                    windows.emplace_back(new CInspector(editor, IInspector::Type(type), nullptr));
                });
                QVector<double> &best = editor == &small ? costs.small : costs.large;
                best[type] = qMin(best[type], cost);
            }
        }
        QCoreApplication::processEvents();
    }
    return costs;
}

// Seconds per window of one change of the current object, with the first
// count kinds' windows open.
double changeCost(int count)
{
    bench::buildProject(10000);
    BenchEditor editor;
    CPage *page = static_cast<CPage *>(editor.magazine()->childAt(0));
    CBase *objects[] = {page, page->blockAt(0), page->blockAt(1)};
    editor.current = objects[0];
    std::vector<std::unique_ptr<CInspector>> windows;
    for (int type = kinds - count; type < kinds; ++type) {
        windows.emplace_back(new CInspector(&editor, IInspector::Type(type), nullptr));
        windows.back()->show();
    }
    QCoreApplication::processEvents();
    const int changes = 300;
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        bench::evictCaches();
        const double cost = bench::seconds([&] {
            for (int i = 0; i < changes; ++i) {
                editor.current = objects[i % 3];
                editor.processor.whenCurrentBaseChanged();
                for (const auto &window : windows)
                    window->whenCurrentBaseChanged();
            }
        });
        best = qMin(best, cost);
        QCoreApplication::processEvents();
    }
    return best / changes / count;
}

} // namespace

QUILLON_BENCH(inspectors)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // The first window of a run loads the icons and styles every later one
    // reuses; it is not what is measured.
    {
        BenchEditor editor;
        CInspector first(&editor, IInspector::AllInOne, nullptr);
    }
    const BuildCosts costs = buildCosts();
    const QVector<double> &small = costs.small;
    const QVector<double> &large = costs.large;
    double worst = 0;
    for (int type = 0; type < kinds; ++type) {
        bench::report(QStringLiteral("window %1, 10000 widgets").arg(type), large.at(type) * 1e3, QStringLiteral("ms"));
        worst = qMax(worst, large.at(type) / small.at(type));
    }
    bench::ratio(QStringLiteral("twelfth window / first, 10000 widgets"), large.last() / large.first(), 1.5);
    bench::ratio(QStringLiteral("window cost, 10000 / 10 widgets (worst)"), worst, 1.2);

    const double one = changeCost(1);
    const double twelve = changeCost(kinds);
    bench::report(QStringLiteral("current object change, 1 window"), one * 1e6, QStringLiteral("us/window"));
    bench::report(QStringLiteral("current object change, 12 windows"), twelve * 1e6, QStringLiteral("us/window"));
    bench::ratio(QStringLiteral("change cost per window, 12 / 1 windows"), twelve / one, 1.5);
    CProject::instance()->reset();
}
