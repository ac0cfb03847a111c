#pragma once

#include <QDialog>
#include <QItemSelection>
#include <QLoggingCategory>
#include <QPointer>

class CBlock;
class IEditor;
class CSqlDataModel;
class CSqlModel;
class CUndoCommand;
class QComboBox;
namespace Ui {
class CFormSqlSettings;
}

Q_DECLARE_LOGGING_CATEGORY(lcFormSqlSettings)

// "SQL Vurozire": binds a block to a table database of the project, builds
// or takes the block's stored query and shows its result, picks the cells
// the block shows, and edits the rows of a table widget's "data". Every
// change is an undo step, made at once; Ok and Cancel only close.
class CFormSqlSettings : public QDialog
{
    Q_OBJECT

public:
    // The query's edits run through the editor as undo steps.
    explicit CFormSqlSettings(IEditor *editor, QWidget *parent = nullptr);
    ~CFormSqlSettings() override;

    void setBlock(CBlock *block);
    CBlock *block() const { return m_block; }

protected:
    void showEvent(QShowEvent *event) override;

protected slots:
    void updateQuery();
    void on_whereFieldName_currentIndexChanged(int index);
    void on_whereOperator_currentIndexChanged(int index);
    void on_whereValue_textChanged(const QString &text);
    void on_orderFieldName_currentIndexChanged(int index);
    void on_orderType_currentIndexChanged(int index);
    void on_limitStart_valueChanged(int value);
    void on_limitCount_valueChanged(int value);
    void on_selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private slots:
    void on_selectDatabase_currentIndexChanged(int index);
    void on_buttonCleanUserQuery_clicked();
    void on_addRowButton_clicked();
    void on_deleteRowButton_clicked();
    void on_sqlQuery_textChanged();
    void on_pushButtonInfo_clicked();

private:
    // Hands the command to the editor, or deletes it without one.
    void execute(CUndoCommand *command);
    void setupWhereOperator(QComboBox *box);
    void setupOrderType(QComboBox *box);
    void setupDatabaseComboBox(QComboBox *box);
    void setupFieldNameComboBox(QComboBox *box);
    void updateTableView();
    void setQueryForBlock();
    void updateEditorView();

    Ui::CFormSqlSettings *ui;
    IEditor *m_editor;
    QPointer<CBlock> m_block;
    bool m_updateLock = true;
    CSqlModel *m_resultModel = nullptr;
    CSqlDataModel *m_dataModel = nullptr;
};
