#pragma once

#include "model/cundocommand.h"

#include <QMap>
#include <QModelIndex>
#include <QVariant>

class CBlock;

// Undo steps on a table widget's table database. Each command names its
// block by id and keeps the database name the block had when the command
// was filled, so it writes the same file whatever happens to the block
// later. Rows of "data" are addressed by their row id (column 0), rows of
// "settings" by their "id"; every value is a bound parameter and every
// column name one of the table's own, quoted by the driver.

// One cell of "settings".
class CSqlSettingsCommand : public CUndoCommand
{
public:
    CSqlSettingsCommand(CBlock *block, CUndoCommand *parent = nullptr);
    ~CSqlSettingsCommand() override;

    // Keeps the cell and its new value; reads the value before the edit
    // and the row's id from the index's model.
    void setValue(const QModelIndex &index, const QVariant &value);
    QString rowId() const { return m_rowId; }

protected:
    void undoImplementation() override;
    void redoImplementation() override;
    virtual void updateDatabase(const QModelIndex &index, const QVariant &value);

    unsigned int m_blockId = 0;
    QString m_database;
    QModelIndex m_index;
    int m_row = -1;
    int m_column = -1;
    QString m_rowId;
    QVariant m_previousValue;
    QVariant m_newValue;
};

// One cell of "data".
class CSqlDataCommand : public CSqlSettingsCommand
{
public:
    CSqlDataCommand(CBlock *block, CUndoCommand *parent = nullptr);
    ~CSqlDataCommand() override;

protected:
    void updateDatabase(const QModelIndex &index, const QVariant &value) override;
};

// One whole row of "data", appended or deleted. A deleted row comes back
// with its row id, so it takes its old place in the id order and later
// commands find it again.
class CSqlDataRowCommand : public CUndoCommand
{
public:
    CSqlDataRowCommand(CBlock *block, CUndoCommand *parent = nullptr);
    ~CSqlDataRowCommand() override;

    void insertRow();
    // row: the position in the id order; a position without a row makes a
    // command that changes nothing (isObsolete).
    void removeRow(int row);
    // The same for the row of that row id; the designer knows it from its
    // grid, which spares counting rows up to the position.
    void removeRowWithId(qint64 rowId);

protected:
    void undoImplementation() override;
    void redoImplementation() override;
    void updateDatabase(bool insert);

private:
    unsigned int m_blockId = 0;
    QString m_database;
    bool m_insert = false;
    int m_position = 0;
    qint64 m_rowId = -1;
    QList<QVariant> m_values;
};

// Several cells of "settings" in one transaction.
class CSqlSettingsTransactionCommand : public QUndoCommand
{
public:
    CSqlSettingsTransactionCommand(CBlock *block, QUndoCommand *parent = nullptr);
    ~CSqlSettingsTransactionCommand() override;

    void setValues(const QMap<QModelIndex, QVariant> &values);
    void undo() override;
    void redo() override;

protected:
    struct Cell
    {
        QString rowId;
        int column;
        QVariant value;
    };
    void updateDatabase(const QVector<Cell> &values);

private:
    unsigned int m_blockId = 0;
    QString m_database;
    QVector<Cell> m_previousValues;
    QVector<Cell> m_newValues;
};
