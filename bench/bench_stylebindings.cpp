/*
 * Measures the cost per widget of editing the block border radius in the appearance window, with
 * 10 and then 1000 widgets selected. The edits go through a local editor, installed in
 * CEditorBinder while the window lives. The two costs are compared as a ratio with the limit 1.5.
 */
#include "bench.h"
#include "benchinspectors.h"

#include "controls/ceditorbinder.h"
#include "model/cstyle.h"
#include "inspectors/cinspector.h"

#include <QSpinBox>

using bench::editCost;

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

    bench::SelectingEditor editor;
    editor.current = static_cast<CPage *>(magazine->childAt(0))->blockAt(0);
    CEditorBinder::editor = &editor;
    {
        CInspector window(&editor, IInspector::Appearance, nullptr);
        window.whenCurrentBaseChanged();
        auto *radius = window.findChild<QSpinBox *>(QStringLiteral("styleBlockBorderRadius"));
        const double ten = editCost(editor, radius, paths, 10);
        const double thousand = editCost(editor, radius, paths, 1000);
        // A radius above zero on the last block shows that the edit got to the end of the paths;
        // if not, 1e9 replaces the ratio and exceeds the limit.
        const bool reached = CProject::instance()->baseByPath(paths.last())->style()->blockBorderRadius() > 0;
        bench::report(QStringLiteral("style edit, 10 widgets selected"), ten * 1e6, QStringLiteral("us/widget"));
        bench::report(QStringLiteral("style edit, 1000 widgets selected"), thousand * 1e6, QStringLiteral("us/widget"));
        bench::ratio(QStringLiteral("style edit per widget, 1000 / 10 widgets"), reached ? thousand / ten : 1e9, 1.5);
        editor.stack.clear();
    }
    // The editor is a local, so the static pointer must not outlive it.
    CEditorBinder::editor = nullptr;
    CProject::instance()->reset();
}
