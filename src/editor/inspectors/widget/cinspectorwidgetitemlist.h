#pragma once

#include <QObject>

class CBlock;
class CMapModelEditor;
class CTableView;
class CUndoCommand;
class IEditor;
class QModelIndex;
class QPushButton;
class QTableView;

// The item list that galleries (their images) and interactive images
// (their handles) share: one table model per widget inspector over the
// current widget's items, shown by the list view of the page of its kind.
// A double click on an item's image replaces it through the import front.
class CInspectorWidgetItemList : public QObject
{
    Q_OBJECT

public:
    CInspectorWidgetItemList(IEditor *editor, QObject *parent);

    // A page's list view: rows can be deleted, remove deletes the selected
    // ones, a double click on an image replaces it.
    void setUp(CTableView *view, QPushButton *remove);
    // view shows block's items from now on.
    void show(QTableView *view, const CBlock *block);

signals:
    // A new command; the receiver runs and owns it.
    void execCommand(CUndoCommand *command);

private slots:
    void whenMapViewDoubleClicked(const QModelIndex &index);

private:
    CMapModelEditor *mapModelEditor();

    IEditor *m_editor;
    CMapModelEditor *m_mapModelEditor = nullptr;
};
