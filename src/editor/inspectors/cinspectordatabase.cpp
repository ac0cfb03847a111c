// The database tools of a table widget: the import wizard, the SQL designer
// and the field editor with its templates, opened from the widget
// inspector's table page and from the Interactive page. Each window makes
// its own, once, and shows them again for the widget that is current at
// each click.

#include "cinspector.h"

#include "cinspectorform.h"
#include "widget/cinspectorwidget.h"

#include "cblock.h"
#include "database/cformimportdatabase.h"
#include "database/cformsqldatasettings.h"
#include "database/cformsqlsettings.h"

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

void CInspector::on_delegateTableSelectDatabase_clicked()
{
    // The wizard fills a table widget's database: nothing for another kind.
    CBlock *block = currentBlock();
    if (!block || block->delegateType() != CBlock::Table)
        return;
    if (!m_importDatabaseForm) {
        m_importDatabaseForm = new CFormImportDatabase(editor(), this);
        m_importDatabaseForm->setModal(true);
    }
    m_importDatabaseForm->setBlock(block);
    showCentred(m_importDatabaseForm);
}

void CInspector::on_integrationSqlSettingsPushButton_clicked()
{
    showSqlSettings();
}

void CInspector::on_delegateTableSqlSettingsPushButton_clicked()
{
    showSqlSettings();
}

void CInspector::showSqlSettings()
{
    CBlock *block = currentBlock();
    if (!block)
        return;
    if (!m_sqlSettingsForm) {
        m_sqlSettingsForm = new CFormSqlSettings(editor(), this);
        m_sqlSettingsForm->setModal(true);
    }
    m_sqlSettingsForm->setBlock(block);
    showCentred(m_sqlSettingsForm);
}

void CInspector::on_sqlSettingsPushButton_clicked()
{
    showDatabaseSettings(0);
}

// clang-format off
void CInspector::on_pushButtonTemplate_1_clicked() { showDatabaseSettings(1); }
void CInspector::on_pushButtonTemplate_2_clicked() { showDatabaseSettings(2); }
void CInspector::on_pushButtonTemplate_3_clicked() { showDatabaseSettings(3); }
void CInspector::on_pushButtonTemplate_4_clicked() { showDatabaseSettings(4); }
void CInspector::on_pushButtonTemplate_5_clicked() { showDatabaseSettings(5); }
void CInspector::on_pushButtonTemplate_6_clicked() { showDatabaseSettings(6); }
void CInspector::on_pushButtonTemplate_7_clicked() { showDatabaseSettings(7); }
// clang-format on

void CInspector::showDatabaseSettings(int templateIndex)
{
    CBlock *block = currentBlock();
    if (!block)
        return;
    if (!m_sqlDataSettingsForm) {
        m_sqlDataSettingsForm = new CFormSqlDataSettings(editor(), this);
        // An applied template gives the table page its layout preset.
        connect(m_sqlDataSettingsForm, &CFormSqlDataSettings::templateSelected, m_inspectorWidget,
                &CInspectorWidget::whenSqlTemplateSelected);
    }
    m_sqlDataSettingsForm->setWindowModality(Qt::ApplicationModal);
    m_sqlDataSettingsForm->setBlock(block);
    m_sqlDataSettingsForm->setTemplateIndex(templateIndex);
    showCentred(m_sqlDataSettingsForm);
}
