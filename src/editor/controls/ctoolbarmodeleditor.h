#pragma once

#include "cmirrortablemodel.h"

#include "model/ctoolbarmodel.h"

#include <QSize>

class CUndoCommand;
class IEditor;

// The presentation's toolbar buttons as a table for the Toolbar page:
// the core model's rows, columns and data, hidden buttons on a dark
// background, a thumbnail of each button's image. Changes of alignment,
// image and visibility become toolbar commands handed out through
// execCommand; removals, moves and drops of rows act on the core model
// directly, outside the undo history, and mark the project modified.
class CToolBarModelEditor : public CMirrorTableModel
{
    Q_OBJECT

public:
    explicit CToolBarModelEditor(IEditor *editor, QObject *parent = nullptr);
    ~CToolBarModelEditor() override;

    void setModel(CToolBarModel *model);
    CToolBarModel *model() const;

    // Each emits one command; none needs a source.
    void setItemVerticalAlignment(int row, CToolBarModel::ToolBarItemVerticalAlignment alignment);
    void setItemHorizontalAlignment(int row, CToolBarModel::ToolBarItemHorizontalAlignment alignment);
    void setItemImage(int row, const QString &image);
    void setItemVisible(int row, bool visible);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A new command, not yet run; the receiver takes it.
    void execCommand(CUndoCommand *command);

public slots:
    void setPixmapSize(QSize newSize);

private:
    QSize m_pixmapSize = QSize(80, 80);
};
