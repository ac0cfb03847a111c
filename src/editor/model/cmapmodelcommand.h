#pragma once

#include "cundocommand.h"

#include "model/cgenericmapmodel.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class CBlock;
class CMagazine;

// One change of the item list of a gallery or interactive-image widget: add
// a text or an image item, change one item's text or image, move one item,
// or remove several items. The block is named by its base path, or by a
// row-qualified path ("2 0 5:3") whose block part counts; block and list
// are looked up each time the command runs, and a row that the list does not
// hold (any more) is skipped.
class CMapModelCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CMapModelCommand)

public:
    enum Action {
        NoAction = -1,
        AddText = 0,
        AddImage = 1,
        SetItemText = 2,
        SetItemImage = 3,
        MoveItem = 4,
        RemoveItems = 5,
    };

    // The block is looked up below the magazine.
    CMapModelCommand(CMagazine *magazine, const QString &path, CUndoCommand *parent = nullptr);
    ~CMapModelCommand() override;

    // A builder calls exactly one of these.
    void addText(const double &x, const double &y, const QString &text);
    void addImage(const double &x, const double &y, const QString &image);
    void setItemText(int row, const QString &text);
    void setItemImage(int row, const QString &image);
    void moveItem(int row, const double &x, const double &y);
    // Each row once, removed from the highest down.
    void removeItems(QList<int> rows);
    // A plain base path adds an image item at (x, y); a row-qualified path
    // sets the image of that row. False, with no change made, for a row part
    // that is not a number.
    bool setOrAddImage(const QString &image, const double &x, const double &y);

    CBlock *getBlock() const;

    int action() const { return m_action; }
    int row() const { return m_row; }
    const QList<int> &rows() const { return m_rows; }

    bool mergeWith(const QUndoCommand *other) override;

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    QString blockPath() const;
    // The block's list, or null after the debug line of the function.
    CGenericMapModel *mapModel(const char *function) const;
    void saveItem(CGenericMapModel *model, int row, const char *function);

    CMagazine *m_magazine;
    QString m_path;
    int m_action = NoAction;
    int m_row = -1;
    QList<int> m_rows;
    QString m_value;
    double m_x = 0;
    double m_y = 0;
    // The records that the last redo changed or removed, each with its row.
    QVector<QPair<int, CGenericMapModel::MapModelItem>> m_savedItems;
};
