#pragma once

#include <QDialog>
#include <QPointer>

class CBase;
class CUndoCommand;
class QLabel;

// The actions editor window. Its table of actions and its panels come with
// the actions editor itself; the window already follows the object whose
// actions it will show.
class CScriptsEditor : public QDialog
{
    Q_OBJECT

public:
    explicit CScriptsEditor(QWidget *parent = nullptr);

    CBase *base() const { return m_base; }
    void setBase(CBase *base);

signals:
    void showed();
    void closed();
    void execCommand(CUndoCommand *command);
    void showHelp(const QString &url);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<CBase> m_base;
    QLabel *m_label;
};
