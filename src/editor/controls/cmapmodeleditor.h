#pragma once

#include "cmirrortablemodel.h"

#include <QList>
#include <QSize>
#include <QString>

class CGenericMapModel;
class CUndoCommand;
class IEditor;

// The item list of a gallery or interactive-image widget as a table: x, y,
// text and a thumbnail of the image. Every edit becomes a map item command
// handed out through execCommand; the list changes only when the receiver
// runs it. Row moves and drops go straight to the core list, outside the
// undo history, and mark the project modified.
//
// Removals between beginDeletionSeries and endDeletionSeries are collected
// and become one command at the end (the model lists "deletion-series").
// The command slots name their block by base path and need no source list,
// so the page view reaches them through the main window's instance.
class CMapModelEditor : public CMirrorTableModel
{
    Q_OBJECT

public:
    explicit CMapModelEditor(IEditor *editor, QObject *parent = nullptr);
    ~CMapModelEditor() override;

    // The base path of the block whose list is shown: edits in a view
    // address it.
    void setPath(const QString &path);
    // The list shown; null leaves the table empty.
    void setMapModel(CGenericMapModel *model);
    CGenericMapModel *mapModel() const;
    // Rows already shown are not refreshed.
    void setPixmapSize(QSize size);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Edits of x, y (finite numbers) and text become commands; anything
    // else is refused.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Emits a removal command (or adds to the open series); the rows go
    // when it runs, so the answer is always false.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A new command, not yet run; the receiver takes it.
    void execCommand(CUndoCommand *command);

public slots:
    void addText(QString path, double x, double y, QString text);
    void addImage(QString path, double x, double y, QString image);
    void setItemText(QString path, int id, QString text);
    void setItemImage(QString path, int id, QString image);
    void moveItem(QString path, int id, double newX, double newY);
    void removeItem(QString path, int id);
    void removeItems(QString path, int id, int count);
    // False when a series is open already.
    bool beginDeletionSeries();
    // One command for the collected rows, also for none.
    void endDeletionSeries();

private:
    QList<int> m_deletionQueue;
    bool m_deletionSeriesOpen = false;
    QSize m_pixmapSize = QSize(80, 80);
    QString m_path;
};
