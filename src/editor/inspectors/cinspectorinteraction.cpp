// The Interactive page: the user script of the current page, group or
// widget, and the window's QML editor, which the presentation's script
// shares; with the Presentation page, the offer to run the scripts of a
// project whose scripts do not run. The widget options are bound with the
// Geometry page's rows.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cbase.h"
#include "cblock.h"
#include "cmagazine.h"
#include "cscriptadaptor.h"
#include "cscripttables.h"
#include "controls/cbindingprocessor.h"
#include "controls/cqmleditor.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cbasepropertycommand.h"
#include "project/cscripttrust.h"

#include <QDebug>

namespace {

// The label (plain text: the name comes from the project, never shown as
// markup) and the Remove button of a base's script.
void showScriptName(QLabel *label, QWidget *clear, const CBase *base)
{
    const QString name = base ? base->userQml() : QString();
    label->setText(name.isEmpty() ? QStringLiteral("-") : name);
    clear->setVisible(!name.isEmpty());
}

} // namespace

void CInspector::followCurrentUserQml()
{
    // Without a current base there is nothing to follow.
    CBase *base = currentBase();
    CBindingProcessor *processor = bindingProcessor();
    if (base && processor)
        processor->bindObjectToObject(base, "2userQmlChanged(QString)", this, "1updateUserQmlWidgets()",
                                      CBindingProcessor::BindingCurrentBase);
    updateUserQmlWidgets();
}

void CInspector::updateUserQmlWidgets()
{
    showScriptName(ui->interactionUserQml, ui->interactionUserQmlClear, currentBase());
}

void CInspector::followCurrentActionSwitch()
{
    CBlock *widget = currentBlock();
    CBindingProcessor *processor = bindingProcessor();
    if (widget && processor) {
        processor->bindObjectToObject(widget, "2actionChanged(bool)", this, "1updateActionsOffNote()",
                                      CBindingProcessor::BindingCurrentBase);
        if (widget->scriptAdaptor())
            processor->bindObjectToObject(widget->scriptAdaptor(), "2entriesChanged()", this,
                                          "1updateActionsOffNote()", CBindingProcessor::BindingCurrentBase);
    }
    updateActionsOffNote();
}

void CInspector::updateActionsOffNote()
{
    const CBlock *widget = currentBlock();
    int stopped = 0;
    if (widget && !widget->action() && widget->scriptAdaptor()) {
        const QList<CScriptEntry> entries = widget->scriptAdaptor()->entries();
        for (const CScriptEntry &entry : entries)
            stopped += entry.source().id() == widget->id() && CEventTable::needsActionSwitch(entry);
    }
    ui->labelActionsOff->setText(
        stopped == 1 ? tr("1 action entry of this widget (press, click, double click) does not run while Actions "
                          "is off.")
                     : tr("%1 action entries of this widget (press, click, double click) do not run while Actions "
                          "is off.")
                           .arg(stopped));
    ui->labelActionsOff->setVisible(stopped > 0);
}

void CInspector::on_interactionUserQmlAdd_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedUserQml, selectedPaths());
}

void CInspector::on_interactionUserQmlEdit_clicked()
{
    if (CBase *base = currentBase())
        editUserQml(base);
}

void CInspector::on_interactionUserQmlClear_clicked()
{
    CBase *base = currentBase();
    if (!base)
        return;
    auto *command = new CBasePropertyCommand(QStringList{pathByBase(base)});
    command->setProperty(CBase::UserQmlProperty, QVariant(QString()));
    emit execCommand(command);
}

void CInspector::followScriptTrust()
{
    if (CScriptTrust *trust = editor() ? editor()->scriptTrust() : nullptr)
        connect(trust, &CScriptTrust::trustChanged, this, &CInspector::updateScriptTrustWidgets);
    updateScriptTrustWidgets();
}

void CInspector::updateScriptTrustWidgets()
{
    CScriptTrust *trust = editor() ? editor()->scriptTrust() : nullptr;
    const bool held = trust && !trust->isTrusted();
    ui->interactionScriptsHeld->setVisible(held);
    ui->magazineScriptsHeld->setVisible(held);
}

void CInspector::on_interactionScriptsRun_clicked()
{
    if (CScriptTrust *trust = editor() ? editor()->scriptTrust() : nullptr)
        trust->trust();
}

void CInspector::on_magazineScriptsRun_clicked()
{
    on_interactionScriptsRun_clicked();
}

CQmlEditor *CInspector::getQmlEditor()
{
    if (m_qmlEditor)
        return m_qmlEditor;
    m_qmlEditor = new CQmlEditor(editor() ? editor()->mainWidget() : nullptr);
    m_qmlEditor->setWindowFlags(Qt::Tool);
    connect(m_qmlEditor, &CCodeEditor::saved, this, &CInspector::whenQmlEditorSaved);
    return m_qmlEditor;
}

void CInspector::editUserQml(CBase *base)
{
    CQmlEditor *qmlEditor = getQmlEditor();
    m_qmlEditorBaseId = base->id();
    qmlEditor->setQmlFileName(base->userQml(), pathByBase(base));
    qmlEditor->showNormal();
    qmlEditor->raise();
    qmlEditor->activateWindow();
}

void CInspector::whenQmlEditorSaved(const QString &fileName)
{
    auto *qmlEditor = qobject_cast<CQmlEditor *>(sender());
    if (!qmlEditor)
        return;
    // Pages and items may have moved since the script was opened: the base
    // is found by its id, at the path it has now.
    CBase *base = CBase::findById(m_qmlEditorBaseId, magazine());
    if (!base) {
        qWarning().noquote() << Q_FUNC_INFO << "The object of the script is gone; opened at" << qmlEditor->basePath();
        editor()->viewWarning(tr("The script was not attached."),
                              tr("The page, group or widget whose script was being edited has been deleted, "
                                 "so the saved script belongs to nothing."));
        return;
    }
    if (CEditorDataProcessor *processor = dataProcessor())
        processor->cacheFiles(CEditorDataProcessor::QueriedUserQml, {pathByBase(base)}, {fileName});
}
