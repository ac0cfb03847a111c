#pragma once

#include "ieditor.h"
#include "model/cundocommand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <functional>

class CBase;

// What the fuzz targets share: Qt started once, seeds written by the
// project's own writers, and the small project the targets work on.
namespace fuzz {

// The main window as far as the targets need it: the open project, the
// content model when set and an undo stack that takes every command;
// nothing is selected but currentBase.
class StandInEditor : public IEditor
{
public:
    ~StandInEditor() override { stack.clear(); }

    QUndoStack stack;
    CEditorContentModel *model = nullptr;
    CBase *current = nullptr;

    QString currentPath() const override { return QString(); }
    QStringList selectedPaths() const override { return {}; }
    bool isPathSelected(const QString &) const override { return false; }
    bool isTransposeRequired() const override;
    QStringList selectedPagePaths() const override { return {}; }
    QStringList selectedPageItemPaths() const override { return {}; }
    QStringList selectedBlockGroupPaths() const override { return {}; }
    QStringList selectedBlockPaths() const override { return {}; }
    bool currentPageHaveSelectedItem() const override { return false; }
    QStringList selectedDelegatePaths(int) const override { return {}; }
    CProject *project() const override;
    CMagazine *magazine() const override;
    CBase *currentBase() const override { return current; }
    CPagesContainer *currentPagesContainer() const override { return nullptr; }
    CPage *currentPage() const override { return nullptr; }
    CBlock *currentBlock() const override { return nullptr; }
    CEditorContentModel *contentModel() const override { return model; }
    double scale() const override { return 1.0; }
    void setScale(const double &) override {}
    QWidget *quickViewContainer() const override { return nullptr; }
    QWidget *mainWidget() override { return nullptr; }
    CBindingProcessor *bindingProcessor() const override { return nullptr; }
    CEditorDataProcessor *dataProcessor() const override { return nullptr; }
    CEditorProperties *properties() const override { return nullptr; }
    void showHelpUrl(const QString &) override {}
    void execCommand(CUndoCommand *command) override;
    void refactorLockBlockPlacementUpdate() override {}
    void refactorUnlockBlockPlacementUpdate() override {}
    void viewWarning(const QString &, const QString &) override {}
    void markModifiedOutsideHistory() override {}
};

// A QGuiApplication on the offscreen platform, made once.
void startQt();

// When QUILLON_FUZZ_SEEDS names a folder, runs write with it and ends the
// process: the test script asks each target for its seeds this way.
void writeSeedsWhenAsked(const std::function<void(const QString &folder)> &write);
// One seed file.
void writeSeed(const QString &folder, const QString &name, const QByteArray &bytes);

// Replaces the open project by one with a page of every widget kind, nested
// pages, a group, a master block with its shadows, styles, action entries
// and item lists.
void buildRichProject();

// Replaces the open project by the small tree the drag target drops into:
//   0 page P
//     0 page C: x, shadow of m, y
//     1 a, 2 m (master), 3 b, 4 group g (g0)
//   1 page Q: q0, q1, q2
void buildDragTree();

// The tree below the magazine: one line per base, indented by depth, and
// the shadows apart, sorted (the core puts shadows after a page's items).
QStringList treeLines();

// Every base below the magazine in tree order.
QList<CBase *> allBases();

} // namespace fuzz
