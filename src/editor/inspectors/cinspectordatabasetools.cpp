#include "cinspectordatabasetools.h"

#include "widget/cinspectorwidget.h"

#include "model/cblock.h"
#include "database/cformimportdatabase.h"
#include "database/cformsqldatasettings.h"
#include "database/cformsqlsettings.h"
#include "ieditor.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Moves tool to the middle of the primary screen, by its present size.
void centre(QDialog *tool)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        tool->move((size.width() - 1) / 2 - (tool->width() - 1) / 2,
                   (size.height() - 1) / 2 - (tool->height() - 1) / 2);
    }
}

// Shows tool centred on the primary screen. A tool shown for the first time
// may settle its size only while it shows: it is centred again then.
void showCentred(QDialog *tool)
{
    if (!tool->testAttribute(Qt::WA_Resized))
        tool->adjustSize();
    centre(tool);
    const QSize size = tool->size();
    tool->show();
    if (tool->size() != size)
        centre(tool);
}

} // namespace

CInspectorDatabaseTools::CInspectorDatabaseTools(IEditor *editor, QWidget *window, CInspectorWidget *widgetInspector)
    : QObject(window)
    , m_editor(editor)
    , m_window(window)
    , m_widgetInspector(widgetInspector)
{
}

void CInspectorDatabaseTools::showImportWizard()
{
    CBlock *block = m_editor->currentBlock();
    if (!block || block->delegateType() != CBlock::Table)
        return;
    if (!m_importDatabaseForm) {
        m_importDatabaseForm = new CFormImportDatabase(m_editor, m_window);
        m_importDatabaseForm->setModal(true);
    }
    m_importDatabaseForm->setBlock(block);
    showCentred(m_importDatabaseForm);
}

void CInspectorDatabaseTools::showSqlDesigner()
{
    CBlock *block = m_editor->currentBlock();
    if (!block)
        return;
    if (!m_sqlSettingsForm) {
        m_sqlSettingsForm = new CFormSqlSettings(m_editor, m_window);
        m_sqlSettingsForm->setModal(true);
    }
    m_sqlSettingsForm->setBlock(block);
    showCentred(m_sqlSettingsForm);
}

void CInspectorDatabaseTools::showFieldEditor(int templateIndex)
{
    CBlock *block = m_editor->currentBlock();
    if (!block)
        return;
    if (!m_sqlDataSettingsForm) {
        m_sqlDataSettingsForm = new CFormSqlDataSettings(m_editor, m_window);
        // An applied template gives the table page its layout preset.
        connect(m_sqlDataSettingsForm, &CFormSqlDataSettings::templateSelected, m_widgetInspector,
                &CInspectorWidget::whenSqlTemplateSelected);
    }
    m_sqlDataSettingsForm->setWindowModality(Qt::ApplicationModal);
    m_sqlDataSettingsForm->setBlock(block);
    m_sqlDataSettingsForm->setTemplateIndex(templateIndex);
    showCentred(m_sqlDataSettingsForm);
}
