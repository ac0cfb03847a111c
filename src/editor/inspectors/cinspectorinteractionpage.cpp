/*
 * Shows and edits the user script and the interaction options of the current object. Options and
 * the controls style go through bindings, as on the other pages, while the script's name, the note
 * on stopped actions and the note on held scripts are recomputed by update methods. Each of these
 * runs once when its subject is set and again on a signal. Opening and running scripts is left to
 * the shared CInspectorUserScripts, which must outlive its use here.
 */
#include "cinspectorinteractionpage.h"

#include "cinspectorform.h"
#include "ui_cinspectorinteraction.h"

#include "cinspectorstylebindings.h"
#include "cinspectoruserscripts.h"

#include "model/cbase.h"
#include "model/cblock.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "model/cscriptadaptor.h"
#include "runtime/cscripttables.h"
#include "model/cstyle.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cbasepropertycommand.h"

CInspectorInteractionPage::CInspectorInteractionPage(IEditor *editor, CInspectorUserScripts *scripts,
                                                     QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorInteraction)
    , m_scripts(scripts)
{
    // The form must be built before anything below reaches for its controls.
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    setHeader(ui->labelInteraction, ui->pushButtonInfo_4);
    CEditorUtils::setupControls3DComboBox(ui->styleBlockControls);
    // Hidden until updateUserQmlWidgets() finds a script to remove.
    ui->interactionUserQmlClear->hide();
    // The scripts' names come from the project: text, never markup.
    ui->interactionUserQml->setTextFormat(Qt::PlainText);

    const CInspectorStyleBindings::Font style = CInspectorStyleBindings::NoFont;
    m_styles = new CInspectorStyleBindings(editor, this, {
        {ui->styleBlockControls, style, CStyle::BlockControlsProperty, true},
    });
}

CInspectorInteractionPage::~CInspectorInteractionPage()
{
    // Runs while the bindings and ui still exist. m_scripts is not deleted, as it was handed in
    // and does not belong to this page.
    releaseForm();
    delete m_styles;
    delete ui;
}

QVector<CInspectorTabPage::Row> CInspectorInteractionPage::widgetRows() const
{
    return {
        {ui->blockExpansible, CBlock::ExpansibleProperty},
        {ui->blockInteractive, CBlock::InteractiveProperty},
        {ui->blockStationary, CBlock::StationaryProperty},
        {ui->blockAction, CBlock::ActionProperty},
        {ui->blockNotUnload, CBlock::NotUnloadProperty},
    };
}

void CInspectorInteractionPage::bind()
{
    m_styles->bindToSelection();
    bindToSelection(widgetRows(), SelectedBlocks);
    // The signal reports changes only, so the present state is read once right after connecting. A
    // second call of bind() would add a second connection.
    connect(m_scripts, &CInspectorUserScripts::trustChanged, this,
            &CInspectorInteractionPage::updateScriptTrustWidgets);
    updateScriptTrustWidgets();
}

void CInspectorInteractionPage::whenCurrentBaseChanged()
{
    m_styles->show(editor()->currentBase(), CBindingProcessor::BindingCurrentBase);
    CBlock *widget = editor()->currentBlock();
    showUntilBaseChanges(widget, widgetRows());

    // Without a current base there is nothing to follow.
    CBase *base = editor()->currentBase();
    // The leading 2 and 1 in the strings below are what Qt's SIGNAL and SLOT macros put in front
    // of a signature. The names are matched at run time, so renaming a signal or slot means
    // changing these strings too.
    CBindingProcessor *processor = bindingProcessor();
    if (base && processor)
        processor->bindObjectToObject(base, "2userQmlChanged(QString)", this, "1updateUserQmlWidgets()",
                                      CBindingProcessor::BindingCurrentBase);
    // Needed even without a base, to clear the name of the previous one.
    updateUserQmlWidgets();

    // The note under "Actions" follows the widget's switch and its entries.
    if (widget && processor) {
        processor->bindObjectToObject(widget, "2actionChanged(bool)", this, "1updateActionsOffNote()",
                                      CBindingProcessor::BindingCurrentBase);
        // A widget may have no script adaptor; its own switch is followed all the same.
        if (widget->scriptAdaptor())
            processor->bindObjectToObject(widget->scriptAdaptor(), "2entriesChanged()", this,
                                          "1updateActionsOffNote()", CBindingProcessor::BindingCurrentBase);
    }
    // Called outside the condition so that the note also goes away when no widget is current.
    updateActionsOffNote();
}

void CInspectorInteractionPage::showWidgetOptions(bool shown)
{
    ui->interactionBlockOptionsFrame->setVisible(shown);
    ui->databaseConnectionFrame->setVisible(shown);
}

void CInspectorInteractionPage::updateUserQmlWidgets()
{
    CInspectorUserScripts::showName(ui->interactionUserQml, ui->interactionUserQmlClear, editor()->currentBase());
}

// Counts the widget's own entries that need the Actions switch while it is off. Each comparison
// adds 0 or 1: with three entries, two of them passing both tests, stopped is 2 and the plural
// text is used. With the switch on, or without a widget or adaptor, the count stays 0.
void CInspectorInteractionPage::updateActionsOffNote()
{
    const CBlock *widget = editor()->currentBlock();
    int stopped = 0;
    if (widget && !widget->action() && widget->scriptAdaptor()) {
        // A const copy, so the loop does not detach the list.
        const QList<CScriptEntry> entries = widget->scriptAdaptor()->entries();
        for (const CScriptEntry &entry : entries)
            stopped += entry.source().id() == widget->id() && CEventTable::needsActionSwitch(entry);
    }
    ui->labelActionsOff->setText(
        stopped == 1
            ? QCoreApplication::translate("CInspector", "1 action entry of this widget (press, click, double click) "
                                                        "does not run while Actions is off.")
            : QCoreApplication::translate("CInspector", "%1 action entries of this widget (press, click, double "
                                                        "click) do not run while Actions is off.")
                  .arg(stopped));
    // For a count of 0 the plural text has been set above, but it stays hidden.
    ui->labelActionsOff->setVisible(stopped > 0);
}

void CInspectorInteractionPage::updateScriptTrustWidgets()
{
    // Asks m_scripts each time instead of keeping a state of its own.
    ui->interactionScriptsHeld->setVisible(m_scripts->areHeld());
}

void CInspectorInteractionPage::on_interactionUserQmlAdd_clicked()
{
    // Adding a script serves the whole selection, while Edit and Remove below deal with the
    // current base alone.
    browseForFile(CEditorDataProcessor::QueriedUserQml, editor()->selectedPaths());
}

void CInspectorInteractionPage::on_interactionUserQmlEdit_clicked()
{
    if (CBase *base = editor()->currentBase())
        m_scripts->edit(base);
}

void CInspectorInteractionPage::on_interactionUserQmlClear_clicked()
{
    CBase *base = editor()->currentBase();
    if (!base)
        return;
    // Removing means setting an empty script name by command. The label and button are not touched
    // here; they follow userQmlChanged.
    auto *command = new CBasePropertyCommand(base);
    command->setProperty(CBase::UserQmlProperty, QVariant(QString()));
    emit execCommand(command);
}

void CInspectorInteractionPage::on_interactionScriptsRun_clicked()
{
    // The note on held scripts is left to trustChanged, which updates it.
    m_scripts->run();
}
