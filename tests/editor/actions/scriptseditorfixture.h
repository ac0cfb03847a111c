#pragma once

#include "editor/actions/scriptsfixture.h"

#include "actions/cscriptseditor.h"
#include "actions/cscriptsfiltermodel.h"
#include "controls/ctableview.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>

// The fixture project with an "Actions" window over it, on the first page;
// the window's commands go to the stand-in editor's stack.
class ScriptsEditorFixture : public ScriptsFixture
{
public:
    ScriptsEditorFixture()
    {
        window = new CScriptsEditor(content);
        QObject::connect(window, &CScriptsEditor::execCommand, window,
                         [this](CUndoCommand *command) { editor.execCommand(command); });
        window->setBase(p);
    }

    ~ScriptsEditorFixture() { delete window; }

    template <typename T = QWidget>
    T *widget(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("the window has no %s of that class", name);
        return found;
    }

    CScriptsModel *table() const { return window->findChild<CScriptsModel *>(); }
    CScriptsFilterModel *filter() const { return window->findChild<CScriptsFilterModel *>(); }
    CTableView *view() const { return widget<CTableView>("scriptTable"); }

    // Every entry of the table, in its rows.
    QStringList entries() const
    {
        QStringList texts;
        for (int r = 0; r < table()->rowCount(); ++r)
            texts.append(table()->entryAt(r)->toString());
        return texts;
    }

    // The table row of an entry, -1 when the table has none equal to it.
    int rowOf(const CScriptEntry &e) const { return entries().indexOf(e.toString()); }

    // Selects the view's row of a table row, as a click would.
    void select(int row) const
    {
        const QModelIndex index = filter()->mapFromSource(table()->index(row, CScriptsModel::SourceColumn));
        if (!index.isValid())
            qFatal("row %d is not shown", row);
        view()->setCurrentIndex(index);
    }

    // Adds the entry to its owner and makes it the current row.
    int show(const CScriptEntry &e)
    {
        add(e);
        const int row = rowOf(e);
        if (row < 0)
            qFatal("the table does not list the entry");
        select(row);
        return window->currentRow();
    }

    // The widget that a placeholder holds; null when it holds none.
    static QWidget *held(const QWidget *placeholder)
    {
        QLayout *layout = placeholder->layout();
        return layout && layout->count() > 0 ? layout->itemAt(0)->widget() : nullptr;
    }

    QWidget *argumentEditor(int position) const
    {
        return held(widget(position == 0 ? "dataArgument1" : "dataArgument2"));
    }

    QComboBox *kindBox(int position) const
    {
        return widget<QComboBox>(position == 0 ? "dataArgumentType1" : "dataArgumentType2");
    }

    // The stored argument of the current row at a position.
    CScriptArgument argument(int position) const
    {
        return table()->entryAt(window->currentRow())->argument(position);
    }

    CScriptsEditor *window = nullptr;
};
