/*
 * Opens user scripts in one QML editor, made at first use, and attaches what it saves to the base
 * it was opened on. edit() remembers the base's id, and the editor's saved signal leads to
 * whenQmlEditorSaved(), which looks the base up again and hands the file to the data processor.
 * The calls about holding and running scripts pass through to the editor's CScriptTrust, if there
 * is one.
 */
#include "cinspectoruserscripts.h"

#include "model/cbase.h"
#include "model/cmagazine.h"
#include "controls/cqmleditor.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "project/cscripttrust.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>

CInspectorUserScripts::CInspectorUserScripts(IEditor *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    if (CScriptTrust *trust = m_editor ? m_editor->scriptTrust() : nullptr)
        connect(trust, &CScriptTrust::trustChanged, this, &CInspectorUserScripts::trustChanged);
}

void CInspectorUserScripts::showName(QLabel *label, QWidget *clear, const CBase *base)
{
    const QString name = base ? base->userQml() : QString();
    label->setText(name.isEmpty() ? QStringLiteral("-") : name);
    clear->setVisible(!name.isEmpty());
}

bool CInspectorUserScripts::areHeld() const
{
    // Without a CScriptTrust the answer is false: nothing is held.
    CScriptTrust *trust = m_editor ? m_editor->scriptTrust() : nullptr;
    return trust && !trust->isTrusted();
}

void CInspectorUserScripts::run()
{
    if (CScriptTrust *trust = m_editor ? m_editor->scriptTrust() : nullptr)
        trust->trust();
}

CQmlEditor *CInspectorUserScripts::qmlEditor()
{
    if (m_qmlEditor)
        return m_qmlEditor;
    m_qmlEditor = new CQmlEditor(m_editor, m_editor ? m_editor->mainWidget() : nullptr);
    // The editor has the main window as its parent; Qt::Tool makes it a window of its own instead
    // of a widget inside that one.
    m_qmlEditor->setWindowFlags(Qt::Tool);
    connect(m_qmlEditor, &CCodeEditor::saved, this, &CInspectorUserScripts::whenQmlEditorSaved);
    return m_qmlEditor;
}

void CInspectorUserScripts::edit(CBase *base)
{
    CQmlEditor *editor = qmlEditor();
    // base must not be null. There is one editor and one id, so opening a second script sends
    // later saves to the second base.
    m_qmlEditorBaseId = base->id();
    editor->setQmlFileName(base->userQml(), pathByBase(base));
    editor->showNormal();
    editor->raise();
    editor->activateWindow();
}

void CInspectorUserScripts::whenQmlEditorSaved(const QString &fileName)
{
    // Pages and items may have moved since the script was opened: the base
    // is found by its id, at the path it has now.
    CBase *base = CBase::findById(m_qmlEditorBaseId, m_editor->magazine());
    if (!base) {
        qWarning().noquote() << Q_FUNC_INFO << "The object of the script is gone; opened at"
                             << m_qmlEditor->basePath();
        m_editor->viewWarning(
            QCoreApplication::translate("CInspector", "The script was not attached."),
            QCoreApplication::translate("CInspector", "The page, group or widget whose script was being edited has "
                                                      "been deleted, so the saved script belongs to nothing."));
        return;
    }
    if (CEditorDataProcessor *processor = m_editor->dataProcessor())
        processor->cacheFiles(CEditorDataProcessor::QueriedUserQml, {pathByBase(base)}, {fileName});
}
