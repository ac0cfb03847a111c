// The actions window's drop data, dropped onto its table over a small
// project. Input: one byte whose lowest bit chooses the format (action
// entries or content-tree paths) and whose next two the drop action, one
// naming the table's scope (0 the magazine, n the n-th base in tree order),
// one byte each for the row and the column dropped on, then the bytes of
// the format. A drop makes one undo step or none; undo gives the project
// back, redo repeats the drop, and saving and opening keep what it made.

#include "fuzzsupport.h"

#include "actions/cscriptsmodel.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"
#include "io/cxmldata.h"
#include "model/ceditorcontentmodel.h"
#include "model/mimetype.h"

#include <QDataStream>
#include <QMimeData>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const Qt::DropAction actions[] = {Qt::CopyAction, Qt::MoveAction, Qt::IgnoreAction, Qt::LinkAction};

struct Editor
{
    fuzz::StandInEditor editor;
    CEditorContentModel content{CProject::instance()};

    Editor() { editor.model = &content; }
};

Editor &editor()
{
    static Editor *e = new Editor;
    return *e;
}

// Every action entry of the project by its owner, and the model file.
struct State
{
    QStringList entries;
    QByteArray model;

    static State now()
    {
        State state;
        CMagazine *m = CProject::instance()->magazine();
        for (const CBase *base : CBase::Container<const CBase *>(m)) {
            for (const CScriptEntry &entry : base->scriptAdaptor()->entries())
                state.entries.append(pathByBase(base) + QLatin1String(": ") + entry.toString());
        }
        state.model = CProject::instance()->generateXmlContent();
        return state;
    }
    bool operator==(const State &other) const { return entries == other.entries && model == other.model; }
};

void expect(const State &wanted, const char *when)
{
    const State now = State::now();
    if (now == wanted)
        return;
    fprintf(stderr, "the project %s differs:\n%s\n%s\n---- instead of ----\n%s\n%s\n", when,
            qPrintable(now.entries.join(QLatin1Char('\n'))), now.model.constData(),
            qPrintable(wanted.entries.join(QLatin1Char('\n'))), wanted.model.constData());
    std::abort();
}

std::unique_ptr<CScriptsModel> tableOver(int scope)
{
    fuzz::buildRichProject();
    editor().content.reset();
    std::unique_ptr<CScriptsModel> table(new CScriptsModel(&editor().content));
    QObject::connect(table.get(), &CScriptsModel::execCommand, table.get(),
                     [](CUndoCommand *command) { editor().editor.execCommand(command); });
    table->setMagazine(CProject::instance()->magazine());
    const QList<CBase *> bases = fuzz::allBases();
    if (scope > 0)
        table->setBase(bases.at((scope - 1) % bases.size()));
    return table;
}

QByteArray header(int format, Qt::DropAction action, int scope, int row, int column)
{
    int a = 0;
    while (actions[a] != action)
        ++a;
    return QByteArray(1, char(format | (a << 1))) + char(scope) + char(row) + char(column);
}

QByteArray paths(const QStringList &list)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint16(list.size());
    for (const QString &path : list)
        stream << path;
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    fuzz::writeSeedsWhenAsked([](const QString &folder) {
        int n = 0;
        // The table's own drag data: its rows, one and all.
        // Over the first page, which holds an action.
        std::unique_ptr<CScriptsModel> table = tableOver(1);
        QModelIndexList rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows.append(table->index(row, 0));
        if (rows.isEmpty())
            qFatal("the table over the first page shows no action");
        for (const QModelIndexList &drag : {rows.mid(0, 1), rows}) {
            std::unique_ptr<QMimeData> data(table->mimeData(drag));
            if (!data)
                continue;
            for (const int scope : {0, 1, 4})
                fuzz::writeSeed(folder, QStringLiteral("entries-%1.bin").arg(n++),
                                header(0, Qt::CopyAction, scope, 0, 0) + data->data(MimeType::ScriptEntries));
        }
        // Content-tree paths onto the object columns of the first row.
        const QList<CBase *> bases = fuzz::allBases();
        for (const int at : {0, 2, 4, 7}) {
            const QByteArray bytes = paths({pathByBase(bases.value(at))});
            for (const int column : {CScriptsModel::SourceColumn, CScriptsModel::TargetColumn})
                fuzz::writeSeed(folder, QStringLiteral("tree-%1.bin").arg(n++),
                                header(1, Qt::MoveAction, 1, 0, column) + bytes);
        }
        table.reset();
        CProject::instance()->reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    Editor &e = editor();
    const bool entries = (data[0] & 1) == 0;
    const Qt::DropAction action = actions[(data[0] >> 1) & 3];
    std::unique_ptr<CScriptsModel> table = tableOver(data[1]);
    const int rows = table->rowCount();
    const QModelIndex parent =
        rows > 0 ? table->index(data[2] % rows, data[3] % CScriptsModel::ColumnsCount) : QModelIndex();
    QMimeData mime;
    mime.setData(entries ? MimeType::ScriptEntries : MimeType::ContentTree,
                 QByteArray(reinterpret_cast<const char *>(data) + 4, int(size) - 4));

    const State before = State::now();
    const bool dropped = table->dropMimeData(&mime, action, -1, -1, parent);
    const int steps = e.editor.stack.count();
    if (steps > 1 || (dropped && steps == 0) || (!entries && dropped)) {
        fprintf(stderr, "the drop said %d and made %d undo steps\n", int(dropped), steps);
        std::abort();
    }
    if (steps == 0) {
        expect(before, "after a drop that made no undo step");
        return 0;
    }
    const State after = State::now();
    e.editor.stack.undo();
    expect(before, "after the undo");
    e.editor.stack.redo();
    expect(after, "after the redo");

    // Saved and opened again: the same entries, written the same.
    table.reset();
    e.editor.stack.clear();
    CProject::instance()->reset();
    if (!CXmlData::readProject(after.model, CProject::instance()->magazine())) {
        fprintf(stderr, "the saved project does not read:\n%s\n", after.model.constData());
        std::abort();
    }
    expect(after, "after saving and opening");
    CProject::instance()->reset();
    return 0;
}
