// The content tree's drag data, dropped into a small project. Input: one byte
// for the drop action, one for the row (signed), one naming the drop target
// (0 the magazine, n the n-th base in tree order), then the bytes of the drag
// format. A drop that makes a command must come back whole on undo, and
// again after a redo and a second undo.

#include "fuzzsupport.h"

#include "model/cmagazine.h"
#include "io/cproject.h"
#include "model/ceditorcontentmodel.h"
#include "model/cundocommand.h"

#include <QMimeData>

#include <cstdio>
#include <cstdlib>

namespace {

const Qt::DropAction actions[] = {Qt::MoveAction, Qt::CopyAction, Qt::IgnoreAction, Qt::LinkAction};

QByteArray header(Qt::DropAction action, int row, int target)
{
    int a = 0;
    while (actions[a] != action)
        ++a;
    return QByteArray(1, char(a)) + QByteArray(1, char(row)) + QByteArray(1, char(target));
}

struct Editor
{
    fuzz::StandInEditor editor;
    CEditorContentModel model{CProject::instance()};

    Editor()
    {
        editor.model = &model;
        QObject::connect(&model, &CEditorContentModel::execCommand, &model,
                         [this](CUndoCommand *command) { editor.execCommand(command); });
    }
};

Editor &editor()
{
    static Editor *e = new Editor;
    return *e;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    fuzz::writeSeedsWhenAsked([](const QString &folder) {
        fuzz::buildDragTree();
        CEditorContentModel &model = editor().model;
        model.reset();
        const QList<CBase *> bases = fuzz::allBases();
        // Drags as the view makes them: the model's own drag data.
        const QList<QList<int>> drags{{7}, {6, 8}, {1}, {9}, {1, 11}, {3, 10}};
        int n = 0;
        for (const QList<int> &drag : drags) {
            QModelIndexList indexes;
            for (int i : drag)
                indexes.append(model.indexOfItem(bases.at(i - 1)));
            QScopedPointer<QMimeData> data(model.mimeData(indexes));
            const QByteArray bytes = data->data(CEditorContentModel::contentTreeMimeType());
            for (const int target : {0, 1, 2, 4, 11}) {
                for (const Qt::DropAction action : {Qt::MoveAction, Qt::CopyAction})
                    fuzz::writeSeed(folder, QStringLiteral("drag-%1.bin").arg(n++), header(action, -1, target) + bytes);
            }
            fuzz::writeSeed(folder, QStringLiteral("drag-%1.bin").arg(n++), header(Qt::MoveAction, 1, 11) + bytes);
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    Editor &e = editor();
    fuzz::buildDragTree();
    e.model.reset();
    const QList<CBase *> bases = fuzz::allBases();
    const Qt::DropAction action = actions[data[0] % 4];
    const int row = int(static_cast<signed char>(data[1]));
    const int target = data[2] % (bases.size() + 1);
    const QModelIndex parent = target == 0 ? QModelIndex() : e.model.indexOfItem(bases.at(target - 1));
    QMimeData mime;
    mime.setData(CEditorContentModel::contentTreeMimeType(),
                 QByteArray(reinterpret_cast<const char *>(data) + 3, int(size) - 3));

    const QStringList before = fuzz::treeLines();
    // Says what differs, then stops.
    auto expect = [](const QStringList &wanted, const char *when) {
        const QStringList now = fuzz::treeLines();
        if (now == wanted)
            return;
        fprintf(stderr, "the tree %s differs:\n%s\n---- instead of ----\n%s\n", when,
                qPrintable(now.join(QLatin1Char('\n'))), qPrintable(wanted.join(QLatin1Char('\n'))));
        std::abort();
    };
    if (e.model.dropMimeData(&mime, action, row, 0, parent))
        std::abort();
    if (e.editor.stack.count() > 0) {
        const QStringList after = fuzz::treeLines();
        e.editor.stack.undo();
        expect(before, "after the undo");
        e.editor.stack.redo();
        expect(after, "after the redo");
        e.editor.stack.undo();
        expect(before, "after the second undo");
    } else {
        expect(before, "after a drop that made no command");
    }
    e.editor.stack.clear();
    return 0;
}
