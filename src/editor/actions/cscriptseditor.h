#pragma once

#include "model/cbase.h"

#include <QDialog>
#include <QLoggingCategory>
#include <QModelIndex>
#include <QPointer>
#include <QVector>

#include <functional>

class CBlock;
class CContentModel;
class CScriptArgument;
class CScriptEntry;
class CScriptsEditorArgumentMenu;
class CScriptsFilterModel;
class CScriptsModel;
class CUndoCommand;
class QComboBox;
class QLabel;

namespace Ui {
class CScriptsEditor;
}

Q_DECLARE_LOGGING_CATEGORY(lcScriptsEditor)

// The "Actions" tool window: the actions of the project, the current page
// and its items as a table, a details panel for the entry of the current
// row (its two arguments, its animation and its delay), add and remove
// buttons, the "Show all" switch and a documentation button.
//
// The window changes no project data itself: every edit is a write into
// the actions table, which hands out one undo command; the window passes
// it on through execCommand. The argument editors of the details panel are
// in cscriptseditorarguments.cpp.
class CScriptsEditor : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(CBase *base READ base WRITE setBase NOTIFY baseChanged)

public:
    // Works on the content model's project; without one nothing can be
    // added.
    explicit CScriptsEditor(CContentModel *content, QWidget *parent = nullptr);
    ~CScriptsEditor() override;

    CBase *base() const;
    // The row of the actions table whose entry the details panel shows; -1
    // for none.
    int currentRow() const { return m_currentRow; }

    void addRow();
    void setCurrentRow(int row);
    void updateRowDetails();

signals:
    void execCommand(CUndoCommand *command);
    void baseChanged(CBase *newBase);
    void showed();
    void closed();
    void showHelp(const QString &url);

public slots:
    void setBase(CBase *newBase);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void on_showAll_toggled(bool checked);
    void on_pushButtonInfo_clicked();
    void whenModelLayoutChanged();
    void whenModelResetted();
    void whenSelectionRowChanged(QModelIndex index);
    void setActiveIndex(QModelIndex index);
    void whenContextMenuRequested(QPoint pos);
    void whenModelDataChanged(QModelIndex topLeft, QModelIndex bottomRight, QVector<int> roles);

private slots:
    void whenArgumentTypeIndexChanged();
    void onArgumentDataUiChanged();
    void applyArgumentDataFromUi(QObject *editor);
    void whenPropertyBaseChanged();
    void whenPropertyNameChanged();
    void on_dataAnimationType_currentIndexChanged(int index);
    void on_dataAnimationDuration_valueChanged(int newDuration);
    void on_dataDelay_valueChanged(int newDelay);

private:
    // The argument editors of one position: its label, kind box, editor
    // and base placeholders.
    void helper_setArgument(const CScriptEntry *entry, int position, const CScriptsModel *model, QLabel *label,
                            QComboBox *kindBox, QWidget *editorPlaceholder, QWidget *basePlaceholder);
    // The editor of class T in the placeholder: the one it holds when that
    // was made for the same kind, else a new one.
    template <typename T>
    T *getPlaceholderWidget(QWidget *placeholder, int position, int kind);
    QComboBox *getPropertyArgumentWidgets(QWidget *placeholder, int position, const char *slot);

    void setListEditor(const CScriptEntry &entry, int position, int kind, const QVariantList &data,
                       const CScriptsModel *model, QWidget *placeholder);
    void setEventEditor(const CScriptEntry &entry, int position, const CScriptsModel *model, QWidget *placeholder);
    void setTypedEditor(const CScriptEntry &entry, int position, int kind, const CScriptsModel *model,
                        QWidget *placeholder);
    void setPropertyEditor(const CScriptEntry &entry, int position, const CScriptsModel *model,
                           QWidget *editorPlaceholder, QWidget *basePlaceholder);
    // Changes the property reference that the sender of a base or property
    // change edits and writes it; without a reference to edit nothing is
    // written and the reason is logged under function.
    void writeReference(QObject *origin, const char *function,
                        const std::function<void(CScriptArgument *, const QComboBox *)> &change);
    // Writes value into a cell of the current row, as its raw value.
    bool writeCell(int column, const QVariant &value);
    // Says, below the details, whether the current entry's widget lets it
    // run or was switched for it, and follows that widget's switches.
    void updateActionsNote();
    static void clearPlaceholder(QWidget *placeholder);

    // Room for the arrow and the frame of a combo box beside its longest
    // text.
    static constexpr int comboBoxExtraWidth = 28;

    Ui::CScriptsEditor *ui;
    CScriptsEditorArgumentMenu *m_argumentMenu = nullptr;
    CScriptsModel *m_model;
    CScriptsFilterModel *m_filterModel;
    QPointer<CBase> m_base;
    QModelIndex m_activeIndex;
    int m_currentRow = -1;
    QPointer<CBlock> m_noteWidget;
    QVector<QMetaObject::Connection> m_noteConnections;

    // The texts of the argument kinds, "Invalid" to "Animation"; filled by
    // the first window.
    static QStringList s_argumentKindTexts;
};
