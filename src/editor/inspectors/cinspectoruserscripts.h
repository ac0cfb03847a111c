#pragma once

#include <QObject>

class CBase;
class CQmlEditor;
class IEditor;
class QLabel;
class QWidget;

// The user scripts that the Interactive and Presentation pages of one
// window attach: the window's QML editor, which both pages open and whose
// save becomes the script of the base it was opened on, and whether the
// project's scripts run.
class CInspectorUserScripts : public QObject
{
    Q_OBJECT

public:
    CInspectorUserScripts(IEditor *editor, QObject *parent);

    // label shows the name of base's script ("-" for none; plain text: the
    // name comes from the project, never shown as markup), clear shows
    // while there is one.
    static void showName(QLabel *label, QWidget *clear, const CBase *base);

    // Opens base's script in the QML editor.
    void edit(CBase *base);
    // Whether the project's scripts are held back from running.
    bool areHeld() const;
    // Lets them run.
    void run();

signals:
    // Whether the scripts run has changed.
    void trustChanged();

private slots:
    void whenQmlEditorSaved(const QString &fileName);

private:
    CQmlEditor *qmlEditor();

    IEditor *m_editor;
    CQmlEditor *m_qmlEditor = nullptr;
    // The base whose script the QML editor holds: by id, so that a save
    // finds it wherever it has moved since.
    unsigned int m_qmlEditorBaseId = 0;
};
