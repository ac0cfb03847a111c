/*
 * Gives the pages of the widget inspector their common ground: the kind they edit, access to the
 * editor's current block and selection, and one way to change a property, which is to emit a
 * command and not to write to the block.
 */
#include "cinspectorwidgetpage.h"

#include "controls/ceditorutils.h"
#include "ieditor.h"
#include "model/cdelegatepropertycommand.h"

#include <QComboBox>
#include <QCoreApplication>

CInspectorWidgetPage::CInspectorWidgetPage(IEditor *editor, int kind, QWidget *holder)
    : CInspectorPageBase(editor, holder)
    , m_kind(kind)
{
}

// Empty by default, so a page overrides this only if it has something to update.
void CInspectorWidgetPage::whenCurrentBlockChanged(CBlock *)
{
}

void CInspectorWidgetPage::whenContentBound(CBlock *)
{
}

CBlock *CInspectorWidgetPage::currentBlock() const
{
    return editor()->currentBlock();
}

QStringList CInspectorWidgetPage::selectedPaths() const
{
    return editor()->selectedPaths();
}

void CInspectorWidgetPage::setDelegateProperty(const QStringList &paths, int property, const QVariant &value)
{
    if (!currentBlock())
        return;
    // The value is set before the signal, as the receiver may run the command at once.
    auto *command = new CDelegatePropertyCommand(editor()->magazine(), paths, m_kind);
    command->setProperty(property, value);
    emit execCommand(command);
}

void CInspectorWidgetPage::setupListViewOrientations(QComboBox *box)
{
    box->clear();
    box->addItem(QCoreApplication::translate("CInspectorWidget", "Horizontal", "ListView orientations"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "Vertical", "ListView orientations"));
    // The values follow the order of the rows: row 0 stands for Qt::Horizontal, row 1 for
    // Qt::Vertical. Reordering one list means reordering the other.
    box->setProperty(CEditorUtils::uiValuesListProperty(), QVariantList{int(Qt::Horizontal), int(Qt::Vertical)});
}
