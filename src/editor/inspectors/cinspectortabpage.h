#pragma once

#include "cinspectorpagebase.h"

#include <QVector>

class CBase;
class CBindingProcessor;
class CGeneratedClass;
class CMagazine;
class QAbstractButton;
class QLabel;

// A page of the inspector window, in the tab of its kind. The window makes
// every page, whatever its kind; once it has taken its size it has each
// page bind itself to the model, and then tells the pages when the main
// window's current objects change.
class CInspectorTabPage : public CInspectorPageBase
{
    Q_OBJECT

public:
    // A control and the numbered property it edits or shows.
    struct Row
    {
        QObject *control;
        int property;
    };

    // The objects of the selection a writing binding reaches.
    enum Selection { SelectedPages = 1, SelectedGroups = 2, SelectedBlocks = 3 };

    CInspectorTabPage(IEditor *editor, QWidget *holder);

    // A window that shows this page alone says its name in its title.
    void hideHeader();

    // Once, after the window has taken its size: the page's bindings to the
    // model and the state they show at first.
    virtual void bind();
    virtual void whenCurrentBaseChanged();
    virtual void whenCurrentPagesContainerChanged();
    virtual void whenCurrentPageChanged();

signals:
    // The documentation of the page shown is asked for.
    void helpRequested();

protected:
    // header: hidden by hideHeader, if there is one; help: the page's help
    // button.
    void setHeader(QLabel *header, QAbstractButton *help);
    CBindingProcessor *bindingProcessor() const;
    CMagazine *magazine() const;
    // The object whose style the page-style controls show: the current
    // page, else the magazine.
    CBase *shownPagesContainer() const;
    // Every row writes to object by commands of commandType and shows it,
    // for the window's life.
    void bindBothWays(CGeneratedClass *object, int commandType, const QVector<Row> &rows);
    // Every row writes to the objects of selection, for the window's life.
    void bindToSelection(const QVector<Row> &rows, Selection selection);
    // Every row shows object until the current base changes.
    void showUntilBaseChanges(CGeneratedClass *object, const QVector<Row> &rows);
    // One command that empties style property of paths; none without paths,
    // so that no empty step lands in the history.
    void clearStyleMedia(int property, const QStringList &paths);

private:
    QLabel *m_header = nullptr;
};
