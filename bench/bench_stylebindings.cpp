#include "bench.h"
#include "benchinspectors.h"

#include "controls/ceditorbinder.h"
#include "cstyle.h"
#include "inspectors/cinspector.h"
#include "model/cundocommand.h"

#include <QSpinBox>
#include <QUndoStack>

namespace {

// The inspectors' main window with a selection of its own and an undo stack
// that runs the commands.
class BenchEditor : public bench::BenchEditor
{
public:
    QStringList selection;
    QUndoStack stack;

    QStringList selectedPaths() const override { return selection.isEmpty() ? QStringList{currentPath()} : selection; }
    bool isPathSelected(const QString &path) const override { return selectedPaths().contains(path); }
    void execCommand(CUndoCommand *command) override
    {
        if (command)
            stack.push(command);
    }
};

// Seconds per selected widget of one style edit from the Appearance page,
// with the first count widgets of the open project selected: the edits of
// a dragged spin box, each a command on every selected style, merged into
// one step. The best of five rounds.
double editCost(BenchEditor &editor, QSpinBox *control, const QStringList &paths, int count)
{
    editor.selection = paths.mid(0, count);
    const int edits = 20000 / count;
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        editor.stack.clear();
        bench::evictCaches();
        const double cost = bench::threadSeconds([&] {
            for (int i = 0; i < edits; ++i)
                control->setValue(1 + (round + i) % 40);
        });
        best = qMin(best, cost);
    }
    return best / edits / count;
}

} // namespace

QUILLON_BENCH(stylebindings)
{
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    bench::buildProject(1000);
    CMagazine *magazine = CProject::instance()->magazine();
    QStringList paths;
    for (int page = 0; page < magazine->childrenCount(); ++page) {
        for (int block = 0; block < magazine->childAt(page)->childrenCount(); ++block)
            paths.append(QStringLiteral("%1 %2").arg(page).arg(block));
    }

    BenchEditor editor;
    editor.current = static_cast<CPage *>(magazine->childAt(0))->blockAt(0);
    IEditor *const previous = IEditor::instance;
    IEditor::instance = &editor;
    CEditorBinder::editor = &editor;
    {
        CInspector window(&editor, IInspector::Appearance, nullptr);
        window.whenCurrentBaseChanged();
        auto *radius = window.findChild<QSpinBox *>(QStringLiteral("styleBlockBorderRadius"));
        const double ten = editCost(editor, radius, paths, 10);
        const double thousand = editCost(editor, radius, paths, 1000);
        const bool reached = CProject::instance()->baseByPath(paths.last())->style()->blockBorderRadius() > 0;
        bench::report(QStringLiteral("style edit, 10 widgets selected"), ten * 1e6, QStringLiteral("us/widget"));
        bench::report(QStringLiteral("style edit, 1000 widgets selected"), thousand * 1e6, QStringLiteral("us/widget"));
        bench::ratio(QStringLiteral("style edit per widget, 1000 / 10 widgets"), reached ? thousand / ten : 1e9, 1.5);
        editor.stack.clear();
    }
    CEditorBinder::editor = nullptr;
    IEditor::instance = previous;
    CProject::instance()->reset();
}
