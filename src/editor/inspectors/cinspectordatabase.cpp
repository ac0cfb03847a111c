// The database tools of a table widget: the import wizard and the SQL
// designer, opened from the widget inspector's table page and from the
// Interactive page. Each window makes its own, once, and shows them again
// for the widget that is current at each click.

#include "cinspector.h"

#include "cinspectorform.h"
#include "widget/cinspectorwidget.h"

#include "cblock.h"
#include "database/cformimportdatabase.h"
#include "database/cformsqlsettings.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// The widget inspector's buttons that this window's tools answer.
const char *const databaseButtons[] = {"delegateTableSelectDatabase", "delegateTableSqlSettingsPushButton",
                                       "sqlSettingsPushButton"};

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

// The widget inspector opens tools of its own from these buttons when it
// stands alone; in a window, the window's tools answer them.
void CInspector::takeOverDatabaseButtons()
{
    for (const char *name : databaseButtons) {
        if (auto *button = m_inspectorWidget->findChild<QPushButton *>(QLatin1String(name)))
            disconnect(button, &QAbstractButton::clicked, m_inspectorWidget, nullptr);
    }
}

void CInspector::on_delegateTableSelectDatabase_clicked()
{
    // The wizard fills a table widget's database: nothing for another kind.
    CBlock *block = currentBlock();
    if (!block || block->delegateType() != CBlock::Table)
        return;
    if (!m_importDatabaseForm) {
        m_importDatabaseForm = new CFormImportDatabase(this);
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
        m_sqlSettingsForm = new CFormSqlSettings(this);
        m_sqlSettingsForm->setModal(true);
    }
    m_sqlSettingsForm->setBlock(block);
    showCentred(m_sqlSettingsForm);
}
